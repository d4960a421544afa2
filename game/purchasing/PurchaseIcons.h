#pragma once
// What a purchase area buys, drawn as icons beside the goods its bubble still asks for: a machine, a
// pump jack, a turbine (windmills and pumps), a worker and a stack (a pile's capacity). Their silhouettes
// live in the engine's custom icon slots, filled before main like the goods' own (ResourceIcons).
#include "engine/render/RenderTypes.h"

namespace PurchaseIcons {
// Slot numbers are authored in content ("m_icon": 16 is a machine): never move them.
constexpr engine::IconShape MACHINE = engine::IconShape::Custom3;
constexpr engine::IconShape PUMP_JACK = engine::IconShape::Custom4;
constexpr engine::IconShape TURBINE = engine::IconShape::Custom5;
constexpr engine::IconShape WORKER = engine::IconShape::Custom6;
constexpr engine::IconShape STACK = engine::IconShape::Custom7;

// Idempotent; names the shapes "Machine", "PumpJack", "Turbine", "Worker" and "Stack".
void RegisterShapes();
} // namespace PurchaseIcons
