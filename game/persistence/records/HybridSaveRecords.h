#pragma once

// The typed record operations of HybridSaveManager and helpers for writing tolerant from_json
// functions. Records use nlohmann's to_json/from_json for their type.

#include "engine/platform/NumberText.h"
#include "engine/platform/PlatformLog.h"
#include "game/persistence/records/HybridSaveManager.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace SaveJson {

// Assigns `field` from `record[name]` when that member exists and has a fitting kind; otherwise the
// field keeps what it had (its default), so one bad member does not lose the whole record.
template <class T> void ReadField(const nlohmann::json& record, const char* name, T& field) {
    if (!record.is_object()) {
        return;
    }
    auto it = record.find(name);
    if (it == record.end()) {
        return;
    }
    try {
        T value = it->template get<T>();
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) {
                return;
            }
        }
        field = std::move(value);
    } catch (const nlohmann::json::exception&) {
    }
}

// A float as JSON: finite, written in its shortest form.
inline nlohmann::json Float(float value) {
    return std::isfinite(value) ? nlohmann::json(engine::FloatToShortestDouble(value)) : nlohmann::json(0.0);
}

} // namespace SaveJson

template <class T>
void HybridSaveManager::SaveDataUsingKey(const std::string& dataKey, const T& jsonDataSet,
                                         int levelOverride) {
    nlohmann::json record = jsonDataSet;
    SaveJsonUsingKey(dataKey, record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                     levelOverride);
}

template <class T>
std::optional<T> HybridSaveManager::GetSavedDataFromKey(const std::string& dataKey, int levelOverride) {
    std::string text = GetSavedJsonFromKey(dataKey, levelOverride);
    if (text.empty()) {
        return std::nullopt;
    }
    nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    if (record.is_discarded()) {
        engine::PlatformLog("save: record " + RecordSubKey(dataKey, levelOverride) +
                            " is not JSON; starting fresh");
        return std::nullopt;
    }
    try {
        return record.template get<T>();
    } catch (const nlohmann::json::exception& e) {
        engine::PlatformLog("save: record " + RecordSubKey(dataKey, levelOverride) + " does not fit (" +
                            e.what() + "); starting fresh");
        return std::nullopt;
    }
}
