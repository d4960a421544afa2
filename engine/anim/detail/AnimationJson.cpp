/*
 * Reads single fields and whole files of animation JSON, so that bad content costs one field or
 * one element and not the load. Each field reader looks its key up with find, which on a value
 * that is no object also finds nothing, and so gives the fallback. A caller starts with ParseFile
 * or ParseText, checks the result for a discarded value, then walks it with the readers. Their
 * complaints go through Warn, which puts the source name in front.
 */
#include "engine/anim/detail/AnimationJson.h"

#include "engine/anim/detail/AnimationLog.h"
#include "engine/core/FiniteNumbers.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

void AnimationJsonReader::Warn(std::string_view message) const {
    std::string line(m_source);
    line += ": ";
    line += message;
    AnimationLog(line);
}

float AnimationJsonReader::Number(const nlohmann::json& object, const char* key, float fallback) const {
    auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    // On failure the fallback itself is returned, so it doesn't matter what the failed conversion
    // leaves in this variable.
    float value = fallback;
    if (!JsonToFloat(*it, value)) {
        Warn(std::string("field \"") + key + "\" should be a finite number a float can hold");
        return fallback;
    }
    return value;
}

int AnimationJsonReader::Integer(const nlohmann::json& object, const char* key, int fallback) const {
    // Just inside the int range, since casting a float beyond that range to int is undefined
    // behaviour. The cast drops the fraction: 2.7 gives 2, and 5e9 is cut to 2000000000.
    constexpr float LIMIT = 2.0e9f;
    return static_cast<int>(std::clamp(Number(object, key, static_cast<float>(fallback)), -LIMIT, LIMIT));
}

bool AnimationJsonReader::Flag(const nlohmann::json& object, const char* key, bool fallback) const {
    auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    if (!it->is_boolean()) {
        Warn(std::string("field \"") + key + "\" should be true or false");
        return fallback;
    }
    return it->get<bool>();
}

std::string AnimationJsonReader::Text(const nlohmann::json& object, const char* key,
                                      std::string_view fallback) const {
    auto it = object.find(key);
    if (it == object.end()) {
        return std::string(fallback);
    }
    if (!it->is_string()) {
        Warn(std::string("field \"") + key + "\" should be a string");
        return std::string(fallback);
    }
    return it->get<std::string>();
}

const nlohmann::json& AnimationJsonReader::Array(const nlohmann::json& object, const char* key) const {
    // Static because a reference is returned: a local array would be gone before the caller could
    // loop over it.
    static const nlohmann::json EMPTY = nlohmann::json::array();
    auto it = object.find(key);
    if (it == object.end()) {
        return EMPTY;
    }
    if (!it->is_array()) {
        Warn(std::string("field \"") + key + "\" should be an array");
        return EMPTY;
    }
    return *it;
}

const nlohmann::json* AnimationJsonReader::ObjectAt(const nlohmann::json& array, size_t i,
                                                    const std::string& where) const {
    // The const index operator checks no bounds, so i must be below array.size().
    if (!array[i].is_object()) {
        Warn(where + " is not an object; skipped");
        return nullptr;
    }
    return &array[i];
}

nlohmann::json AnimationJsonReader::ParseFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        AnimationLog(path + ": cannot open file");
        // The same discarded value that a parse failure gives, so callers test for one thing only.
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseText(text.str(), path);
}

nlohmann::json AnimationJsonReader::ParseText(std::string_view text, std::string_view source) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value
    // instead of a throw.
    nlohmann::json json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
        AnimationJsonReader(source).Warn("malformed JSON");
    }
    return json;
}

} // namespace engine
