#pragma once
// Wherever a LevelRequirementsData is authored (a data asset or a record inside a component), its
// RequiredResourcesArray holds one count per resource type, so readers never index past its end.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace devtools {

class ContentReport;

void CheckRequiredResources(const nlohmann::json& file, const std::string& fileName, ContentReport& report);

} // namespace devtools
