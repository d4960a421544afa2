/*
 * Reads typed values out of JSON for the data records without letting bad input throw or half-fill
 * a field. The readers look the key up, check the kind and range of what they find, and assign the
 * output only once the value has passed. A missing key is silent, while a wrong value goes through
 * Reject, which names the record and field in the log.
 */
#include "game/core/data/RecordJson.h"

#include "engine/core/FiniteNumbers.h"
#include "game/core/GameLog.h"

#include <nlohmann/json.hpp>

namespace RecordJson {
namespace {

using nlohmann::json;

void Reject(const char* record, const char* key, const char* expected) {
    GameLog(std::string(record) + ": field \"" + key + "\" is not " + expected + "; default kept");
}

// The field when present, else nullptr.
const json* Field(const json& j, const char* key) {
    if (!j.is_object()) {
        return nullptr;
    }
    auto it = j.find(key);
    // A key holding JSON null counts as present, so the readers reject and log it instead of
    // treating it as missing.
    return it == j.end() ? nullptr : &*it;
}

bool IsInt32(const json& v) {
    // Unsigned values must be tested first, because the library's is_number_integer is true for
    // them too. Read as signed, 18446744073709551615 would become -1 and pass.
    if (v.is_number_unsigned()) {
        return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX);
    }
    if (v.is_number_integer()) {
        auto i = v.get<std::int64_t>();
        return i >= INT32_MIN && i <= INT32_MAX;
    }
    // Floating-point numbers end here, so 3.0 is refused although its value is whole.
    return false;
}

bool ParseColor(const json& v, engine::Color& out) {
    if (!v.is_array() || v.size() < 3 || v.size() > 4) {
        return false;
    }
    // Alpha starts at 1 and is overwritten only when the array has a fourth element.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!engine::JsonToFloat(v[i], channels[i])) {
            return false;
        }
    }
    // Assigned only after the channels have parsed, so a failure midway leaves the caller's colour
    // untouched.
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

} // namespace

bool ExpectObject(const json& j, const char* record) {
    if (j.is_object()) {
        return true;
    }
    GameLog(std::string(record) + ": expected a JSON object; defaults kept");
    return false;
}

const json* FindArray(const json& j, const char* key, const char* record) {
    const json* v = Field(j, key);
    if (v && !v->is_array()) {
        Reject(record, key, "an array");
        return nullptr;
    }
    return v;
}

void ReadInt(const json& j, const char* key, int& out, const char* record) {
    const json* v = Field(j, key);
    if (!v) {
        return;
    }
    if (!IsInt32(*v)) {
        Reject(record, key, "a 32-bit integer");
        return;
    }
    out = v->get<int>();
}

void ReadString(const json& j, const char* key, std::string& out, const char* record) {
    const json* v = Field(j, key);
    if (!v) {
        return;
    }
    if (!v->is_string()) {
        Reject(record, key, "a string");
        return;
    }
    out = v->get<std::string>();
}

void ReadColor(const json& j, const char* key, engine::Color& out, const char* record) {
    const json* v = Field(j, key);
    if (v && !ParseColor(*v, out)) {
        Reject(record, key, "a colour [r, g, b(, a)]");
    }
}

void ReadIntArray(const json& j, const char* key, std::vector<int>& out, const char* record) {
    const json* v = FindArray(j, key, record);
    if (!v) {
        return;
    }
    // Collected aside so that a bad element late in the array cannot leave out partly replaced:
    // [1, 2, "x"] changes nothing. An empty array is valid and clears out.
    std::vector<int> values;
    for (const json& e : *v) {
        if (!IsInt32(e)) {
            Reject(record, key, "an array of integers");
            return;
        }
        values.push_back(e.get<int>());
    }
    out = std::move(values);
}

void ReadColorArray(const json& j, const char* key, std::vector<engine::Color>& out, const char* record) {
    const json* v = FindArray(j, key, record);
    if (!v) {
        return;
    }
    std::vector<engine::Color> values(v->size());
    for (std::size_t i = 0; i < v->size(); ++i) {
        if (!ParseColor((*v)[i], values[i])) {
            Reject(record, key, "an array of colours");
            return;
        }
    }
    out = std::move(values);
}

void ReadEnumValue(const json& j, const char* key, std::int32_t& out, std::int32_t maxValue,
                   const char* record) {
    const json* v = Field(j, key);
    if (!v) {
        return;
    }
    // The IsInt32 test must come first: get on a string would throw, and a larger number would be
    // narrowed before the range check.
    if (!IsInt32(*v) || v->get<std::int32_t>() < 0 || v->get<std::int32_t>() > maxValue) {
        Reject(record, key, ("an integer from 0 to " + std::to_string(maxValue)).c_str());
        return;
    }
    out = v->get<std::int32_t>();
}

json ColorToJson(const engine::Color& c) {
    return json::array({c.r, c.g, c.b, c.a});
}

} // namespace RecordJson
