#pragma once
// Reads a component's string fields back by name, through its own Fields() declaration: over an empty
// record nothing changes, and a probe hears each value (a data asset field gives the asset's path).
#include <map>
#include <string>
#include <vector>

namespace engine {
class Component;
}

namespace devtools {

// Values of the named top-level fields; a name the component does not declare is absent.
std::map<std::string, std::string> ReadStringFields(engine::Component& component,
                                                    const std::vector<std::string>& names);

} // namespace devtools
