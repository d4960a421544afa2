/*
 * Keeps one map of factories for components and one for assets; registration fills them by type
 * name and creation looks the name up and calls the factory found.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/Asset.h"
#include "engine/core/Component.h"

#include <map>

namespace engine {

namespace {
// Built on first use: registrars in other source files run during static initialisation in no
// fixed order, and a plain global map might not be constructed yet.
std::map<std::string, ComponentRegistry::ComponentFactory>& Components() {
    static std::map<std::string, ComponentRegistry::ComponentFactory> m;
    return m;
}
std::map<std::string, ComponentRegistry::AssetFactory>& Assets() {
    static std::map<std::string, ComponentRegistry::AssetFactory> m;
    return m;
}
} // namespace

bool ComponentRegistry::RegisterComponent(const char* name, ComponentFactory f) {
    // Registering a name again replaces the earlier factory.
    Components()[name] = f;
    return true;
}

// The registry is a friend of Component, so factories narrow the mask here from its CALLS_ALL
// default.
void ComponentRegistry::SetCallbacks(Component& c, uint8_t mask) {
    c.m_callbacks = mask;
}

bool ComponentRegistry::RegisterAsset(const char* name, AssetFactory f) {
    Assets()[name] = f;
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) {
    auto it = Components().find(name);
    return it == Components().end() ? nullptr : it->second();
}

std::unique_ptr<Asset> ComponentRegistry::CreateAsset(const std::string& name) {
    auto it = Assets().find(name);
    return it == Assets().end() ? nullptr : it->second();
}

bool ComponentRegistry::HasComponent(const std::string& name) {
    return Components().count(name) > 0;
}
bool ComponentRegistry::HasAsset(const std::string& name) {
    return Assets().count(name) > 0;
}

// The names come out sorted, as std::map keeps them.
std::vector<std::string> ComponentRegistry::ComponentNames() {
    std::vector<std::string> names;
    for (const auto& [n, f] : Components()) {
        names.push_back(n);
    }
    return names;
}

} // namespace engine
