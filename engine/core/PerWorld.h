#pragma once
// Finds the one instance of a per-world service (a physics or navigation system) for the current world.
#include "engine/core/World.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

template <class T> class PerWorld {
public:
    static void Add(World& world, T& service) { Entries().emplace_back(&world, &service); }
    static void Remove(World& world, T& service) {
        auto& e = Entries();
        e.erase(std::remove(e.begin(), e.end(), std::make_pair(&world, &service)), e.end());
    }
    // Null when the current world has none (or there is no world).
    static T* Current() {
        if (!World::HasCurrent()) {
            return nullptr;
        }
        World* w = &World::Current();
        for (auto& [world, service] : Entries()) {
            if (world == w) {
                return service;
            }
        }
        return nullptr;
    }

private:
    static std::vector<std::pair<World*, T*>>& Entries() {
        static std::vector<std::pair<World*, T*>> entries;
        return entries;
    }
};

} // namespace engine
