/*
 * Stores lists and dictionaries as JSON text inside ordinary string values of the save store. The
 * setters build a JSON object and pass it to SetString; the getters parse the text from
 * GetStoredText and answer an empty container when it is absent, malformed or of the wrong shape.
 */
#pragma once

// The list and dictionary operations of Corvane; they need the JSON library, so they live apart.

#include "game/persistence/Corvane.h"

#include <nlohmann/json.hpp>

#include <algorithm>

template <class T> std::vector<T> Corvane::GetList(std::string_view bucketKey, std::string_view subKey) {
    std::optional<std::string> text = GetStoredText(bucketKey, subKey);
    if (!text) {
        return {};
    }
    nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (!root.is_object() || !root.contains("savedList")) {
        return {};
    }
    // One element that does not convert to T throws, and the whole list then reads as empty rather
    // than cut short.
    try {
        return root["savedList"].get<std::vector<T>>();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

template <class T>
void Corvane::SetList(std::string_view bucketKey, const std::vector<T>& value, std::string_view subKey) {
    nlohmann::json root = {{"savedList", value}};
    // Writes compact text; invalid UTF-8 inside a string is replaced, where the default handler
    // would throw.
    SetString(bucketKey, root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), subKey);
}

// Pairs up to the shorter of the two arrays; a later duplicate key wins.
template <class K, class V>
std::map<K, V> Corvane::GetDictionary(std::string_view bucketKey, std::string_view subKey) {
    std::map<K, V> result;
    std::optional<std::string> text = GetStoredText(bucketKey, subKey);
    if (!text) {
        return result;
    }
    nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (!root.is_object() || !root.contains("key") || !root.contains("value")) {
        return result;
    }
    const nlohmann::json& keys = root["key"];
    const nlohmann::json& values = root["value"];
    if (!keys.is_array() || !values.is_array()) {
        return result;
    }
    try {
        for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
            result[keys[i].get<K>()] = values[i].get<V>();
        }
    } catch (const nlohmann::json::exception&) {
        // Pairs already copied into the result are given up too, so a caller never sees part of a
        // dictionary.
        return {};
    }
    return result;
}

template <class K, class V>
void Corvane::SetDictionary(std::string_view bucketKey, const std::map<K, V>& value,
                            std::string_view subKey) {
    nlohmann::json keys = nlohmann::json::array();
    nlohmann::json values = nlohmann::json::array();
    for (const auto& [k, v] : value) {
        keys.push_back(k);
        values.push_back(v);
    }
    // The map 1 to "a", 2 to "b" is stored as key [1,2] and value ["a","b"]; position alone ties a
    // key to its value.
    nlohmann::json root = {{"key", std::move(keys)}, {"value", std::move(values)}};
    SetString(bucketKey, root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), subKey);
}
