#pragma once
// A fault found on one object of a built scene or template.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace devtools {

struct ObjectProblem {
    const engine::GameObject* at;
    std::string what;
};

using ObjectProblems = std::vector<ObjectProblem>;

// "Site/Pump/Arm": the names from the object's root down.
std::string ObjectPath(const engine::GameObject* go);

} // namespace devtools
