#pragma once
// Lenient field readers shared by the clip and controller loaders: a missing field takes its
// default, a field of the wrong type is logged (naming the file) and takes its default.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine {

class AnimationJsonReader {
public:
    explicit AnimationJsonReader(std::string_view source) : m_source(source) {}

    void Warn(std::string_view message) const;

    float Number(const nlohmann::json& object, const char* key, float fallback) const;
    // A number cut to the int range.
    int Integer(const nlohmann::json& object, const char* key, int fallback) const;
    bool Flag(const nlohmann::json& object, const char* key, bool fallback) const;
    std::string Text(const nlohmann::json& object, const char* key, std::string_view fallback) const;
    // The array under `key`, or an empty array (logged when present but not an array).
    const nlohmann::json& Array(const nlohmann::json& object, const char* key) const;

    // Element i of an array when it is an object; else logs "<where> is not an object" and answers null.
    const nlohmann::json* ObjectAt(const nlohmann::json& array, size_t i, const std::string& where) const;

    // Reads a whole file and parses it; logs and answers a discarded value on any failure.
    static nlohmann::json ParseFile(const std::string& path);
    static nlohmann::json ParseText(std::string_view text, std::string_view source);

private:
    std::string_view m_source;
};

} // namespace engine
