#pragma once
// Tolerant field readers for authored data records: a missing field keeps its default; a field of the
// wrong kind or out of range keeps its default and is reported in one log line. Nothing throws.
#include "engine/core/Math.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace RecordJson {

// True when j is an object; otherwise logs and returns false.
bool ExpectObject(const nlohmann::json& j, const char* record);

// The array field when present; a field that is not an array is logged and reads as absent.
const nlohmann::json* FindArray(const nlohmann::json& j, const char* key, const char* record);

void ReadInt(const nlohmann::json& j, const char* key, int& out, const char* record);
void ReadString(const nlohmann::json& j, const char* key, std::string& out, const char* record);
// A colour is [r, g, b] or [r, g, b, a] in 0..1.
void ReadColor(const nlohmann::json& j, const char* key, engine::Color& out, const char* record);
void ReadIntArray(const nlohmann::json& j, const char* key, std::vector<int>& out, const char* record);
void ReadColorArray(const nlohmann::json& j, const char* key, std::vector<engine::Color>& out,
                    const char* record);
// Accepts integers from 0 to maxValue.
void ReadEnumValue(const nlohmann::json& j, const char* key, std::int32_t& out, std::int32_t maxValue,
                   const char* record);

template <class E>
void ReadEnum(const nlohmann::json& j, const char* key, E& out, E maxValue, const char* record) {
    auto value = static_cast<std::int32_t>(out);
    ReadEnumValue(j, key, value, static_cast<std::int32_t>(maxValue), record);
    out = static_cast<E>(value);
}

nlohmann::json ColorToJson(const engine::Color& c);

} // namespace RecordJson
