#pragma once
#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Asset;

// Creates components and data assets by their registered type names.
// Process-wide, filled before main by WC_REGISTER_COMPONENT lines in each component's .cpp (programs
// link the libraries whole so every registrar runs); scenes and templates name types as text.
class ComponentRegistry {
public:
    using ComponentFactory = std::unique_ptr<Component> (*)();
    using AssetFactory = std::unique_ptr<Asset> (*)();

    static bool RegisterComponent(const char* name, ComponentFactory f);
    static bool RegisterAsset(const char* name, AssetFactory f);
    static std::unique_ptr<Component> Create(const std::string& name);
    static std::unique_ptr<Asset> CreateAsset(const std::string& name);
    static bool HasComponent(const std::string& name);
    static bool HasAsset(const std::string& name);
    static std::vector<std::string> ComponentNames();

    template <class T> static bool Register() {
        return RegisterComponent(T::TYPE_NAME, []() -> std::unique_ptr<Component> {
            auto c = std::make_unique<T>();
            SetCallbacks(*c, CallbackMaskOf<T>());
            return c;
        });
    }
    static void SetCallbacks(Component& c, uint8_t mask);
    template <class T> static bool RegisterAssetType() {
        return RegisterAsset(T::TYPE_NAME, []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); });
    }
};

} // namespace engine

// In the component's .cpp file. Programs link every module whole, so these always run.
#define WC_REGISTER_COMPONENT(T)                                                                             \
    static const bool WC_REGISTERED_##T [[maybe_unused]] = ::engine::ComponentRegistry::Register<T>()
// T is pasted into the variable's name, so it must be a plain identifier: a qualified name such as
// a::B would not compile.
#define WC_REGISTER_ASSET(T)                                                                                 \
    static const bool WC_REGISTERED_##T [[maybe_unused]] = ::engine::ComponentRegistry::RegisterAssetType<T>()
