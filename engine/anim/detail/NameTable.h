/*
 * Maps enum values to names and back by scanning a small fixed array, so the first matching entry
 * wins; an unknown name gives nullopt.
 */
#pragma once
// Authored names of enum values, looked up both ways.
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

template <class E, size_t N>
std::optional<E> ValueOfName(const std::pair<std::string_view, E> (&table)[N], std::string_view name) {
    for (const auto& [n, v] : table) {
        if (n == name) {
            return v;
        }
    }
    return std::nullopt;
}

template <class E, size_t N>
std::string_view NameOfValue(const std::pair<std::string_view, E> (&table)[N], E value) {
    for (const auto& [n, v] : table) {
        if (v == value) {
            return n;
        }
    }
    // A printable placeholder, so a value without an entry needs no check.
    return "?";
}

} // namespace engine
