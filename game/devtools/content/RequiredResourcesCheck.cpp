/*
 * Searches a whole JSON file, at any depth, for RequiredResourcesArray fields and reports those
 * that are not a list with exactly one entry per resource type.
 */
#include "game/devtools/content/RequiredResourcesCheck.h"

#include "game/core/data/GameEnums.h"
#include "game/devtools/content/ContentReport.h"

#include <nlohmann/json.hpp>

namespace devtools {

namespace {
constexpr const char* FIELD = "RequiredResourcesArray";
// Taken from the enum, so the expected length follows when a type is added before COUNT.
constexpr size_t TYPES = static_cast<size_t>(GameEnums::ResourceType::COUNT);

void Walk(const nlohmann::json& j, const std::string& where, const std::string& fileName,
          ContentReport& report) {
    if (j.is_object()) {
        if (auto a = j.find(FIELD); a != j.end() && (!a->is_array() || a->size() != TYPES)) {
            const std::string count = a->is_array() ? std::to_string(a->size()) + " entries" : "no list";
            report.Add(fileName, where,
                       std::string(FIELD) + " has " + count + "; it needs " + std::to_string(TYPES) +
                           ", one per resource type");
        }
        // Goes on into every member, the field just tested included, so one fault does not hide
        // others further down.
        for (auto it = j.begin(); it != j.end(); ++it) {
            // Builds the place step by step: "steps", then "steps[2]", then "steps[2].cost".
            Walk(*it, where.empty() ? it.key() : where + "." + it.key(), fileName, report);
        }
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) {
            Walk(j[i], where + "[" + std::to_string(i) + "]", fileName, report);
        }
    }
}
} // namespace

void CheckRequiredResources(const nlohmann::json& file, const std::string& fileName, ContentReport& report) {
    Walk(file, "", fileName, report);
}

} // namespace devtools
