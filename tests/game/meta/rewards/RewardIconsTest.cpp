// The collectables' icons share the engine's custom slots with the goods and the purchase bubbles;
// content names them all by slot number, so each must still hold its own shape once every part of
// the game has registered before main.
#include <gtest/gtest.h>

#include "engine/render/IconShapes.h"
#include "game/meta/rewards/RewardIcons.h"
#include "game/purchasing/PurchaseIcons.h"
#include "game/resources/ResourceIcons.h"

#include <set>
#include <string_view>
#include <utility>

TEST(RewardIcons, EveryGameShapeKeepsASlotOfItsOwn) {
    const std::pair<engine::IconShape, std::string_view> shapes[] = {
        {RewardIcons::KEY, "Key"},
        {RewardIcons::SHIRT, "Shirt"},
        {RewardIcons::HAT, "Hat"},
        {PurchaseIcons::MACHINE, "Machine"},
        {PurchaseIcons::PUMP_JACK, "PumpJack"},
        {PurchaseIcons::TURBINE, "Turbine"},
        {PurchaseIcons::WORKER, "Worker"},
        {PurchaseIcons::STACK, "Stack"},
        {ResourceIcons::BARREL, "Barrel"},
        {ResourceIcons::JERRY_CAN, "JerryCan"},
        {ResourceIcons::CANISTER, "Canister"},
    };
    std::set<engine::IconShape> slots;
    for (const auto& [slot, name] : shapes) {
        EXPECT_TRUE(slots.insert(slot).second) << name << " shares slot " << static_cast<int>(slot);
        EXPECT_EQ(engine::IconShapes::NameOf(slot), name);
        EXPECT_EQ(engine::IconShapes::Find(name, engine::IconShape::Count), slot) << name;
    }
}
