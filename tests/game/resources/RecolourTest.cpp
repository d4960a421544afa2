#include "game/resources/CarryFixture.h"

#include "engine/render/components/MeshRenderer.h"
#include "game/core/data/MaterialColourData.h"
#include "game/resources/BarrelMaterialSwapper.h"
#include "game/resources/MaterialSwapper.h"

namespace {

class RecolourTest : public CarryFixture {};

TEST_F(RecolourTest, BarrelTakesTheColourMaterialOnItsBodyOnly) {
    engine::GameObject* barrel = engine::Instantiate("Prefabs/Items/OilBarrel");
    engine::Transform* shape = barrel->GetTransform()->Find("Model/Static/Shape");
    ASSERT_NE(shape, nullptr);
    shape->GetGameObject()->GetComponent<BarrelMaterialSwapper>()->Config("BarrelRed");
    EXPECT_EQ(shape->Find("Body")->GetGameObject()->GetComponent<engine::MeshRenderer>()->GetMaterialName(),
              "BarrelRed");
    EXPECT_EQ(shape->Find("RimTop")->GetGameObject()->GetComponent<engine::MeshRenderer>()->GetMaterialName(),
              "");
}

TEST_F(RecolourTest, EnvironmentTintSkipsTreesAndAlsoColoursWater) {
    engine::GameObject* root = engine::GameObject::Create("Environment");
    auto add = [root](const char* name, const char* material) {
        auto* r =
            engine::GameObject::Create(name, root->GetTransform())->AddComponent<engine::MeshRenderer>();
        r->SetMaterial(material);
        return r;
    };
    engine::MeshRenderer* rock = add("Rock", "");
    engine::MeshRenderer* tree = add("Palm", "TreeLeaves");
    engine::MeshRenderer* pond = add("Pond", "WaterPond");
    pond->SetColor(MaterialSwapper::WATER_COLOUR_PROPERTY, engine::Color::Black());
    auto* swapper = root->AddComponent<MaterialSwapper>();
    Step();

    MaterialColourData colours;
    colours.Colours = {engine::Color::Hex(0x112233), engine::Color::Hex(0xC2A272)};
    swapper->Config(&colours); // index 0
    engine::Color c;
    ASSERT_TRUE(rock->TryGetColor(MaterialSwapper::MAIN_COLOUR_PROPERTY, c));
    EXPECT_FLOAT_EQ(c.r, engine::Color::Hex(0x112233).r);
    EXPECT_FALSE(tree->TryGetColor(MaterialSwapper::MAIN_COLOUR_PROPERTY, c));
    ASSERT_TRUE(pond->TryGetColor(MaterialSwapper::WATER_COLOUR_PROPERTY, c));
    EXPECT_FLOAT_EQ(c.b, engine::Color::Hex(0x112233).b);

    // A colour set too short for the index changes nothing.
    colours.Colours.clear();
    rock->ClearColors();
    swapper->Config(&colours);
    EXPECT_FALSE(rock->TryGetColor(MaterialSwapper::MAIN_COLOUR_PROPERTY, c));
}

} // namespace
