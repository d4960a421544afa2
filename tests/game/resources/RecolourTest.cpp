/*
 * Checks recolouring by reading material names and colours back from renderers and particle
 * systems. The barrel and environment tests set up their objects, hand a material name or a colour
 * set to a swapper through Config(), then look both at what changed and at what had to stay as it
 * was. The build dust test runs on FlowFixture instead, because it needs a level in play whose
 * palette it can compare with.
 */
#include "game/resources/CarryFixture.h"

#include "engine/render/components/MeshRenderer.h"
#include "engine/render/components/ParticleSystemComponent.h"
#include "game/core/FlowFixture.h"
#include "game/core/data/LevelPaletteData.h"
#include "game/core/data/MaterialColourData.h"
#include "game/core/levels/ClientLevelData.h"
#include "game/resources/BarrelMaterialSwapper.h"
#include "game/resources/BuildParticleRecolor.h"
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
    // The rim must still have no material name: the swap reaches the body and not its siblings
    // under the same shape.
    EXPECT_EQ(shape->Find("RimTop")->GetGameObject()->GetComponent<engine::MeshRenderer>()->GetMaterialName(),
              "");
}

TEST_F(RecolourTest, EnvironmentTintSkipsTreesAndAlsoColoursWater) {
    engine::GameObject* root = engine::GameObject::Create("Environment");
    // Each renderer sits on its own child object, so the swapper on the root has to go down the
    // hierarchy to tint it.
    auto add = [root](const char* name, const char* material) {
        auto* r =
            engine::GameObject::Create(name, root->GetTransform())->AddComponent<engine::MeshRenderer>();
        r->SetMaterial(material);
        return r;
    };
    engine::MeshRenderer* rock = add("Rock", "");
    engine::MeshRenderer* tree = add("Palm", "TreeLeaves");
    engine::MeshRenderer* pond = add("Pond", "WaterPond");
    // The pond starts black, so the blue read back below can only come from the swapper.
    pond->SetColor(MaterialSwapper::WATER_COLOUR_PROPERTY, engine::Color::Black());
    auto* swapper = root->AddComponent<MaterialSwapper>();
    Step();

    MaterialColourData colours;
    // Two different colours make a wrong index visible: index 0 gives 0x112233, index 1 would give
    // 0xC2A272.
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
    // Without this the rock would still hold the first tint, and the last check could not tell a
    // skipped tint from an old one.
    rock->ClearColors();
    swapper->Config(&colours);
    EXPECT_FALSE(rock->TryGetColor(MaterialSwapper::MAIN_COLOUR_PROPERTY, c));
}

} // namespace

namespace {

// The build dust of every machine and extension of a snow stage takes the snow palette's two colours.
TEST_F(FlowFixture, BuildParticlesTakeTheLevelsParticleColours) {
    StartMain(1, 0);
    ASSERT_TRUE(RunUntilPlaying());
    const LevelPaletteData* palette = ClientLevelData::ForCurrentLevel()->GetPaletteData();
    ASSERT_NE(palette, nullptr);
    std::vector<BuildParticleRecolor*> recolours;
    m_world->FindObjectsOfType(recolours);
    // An empty list would let the loop below pass without comparing anything.
    ASSERT_GE(recolours.size(), 3u);
    for (BuildParticleRecolor* recolour : recolours) {
        const auto& settings = recolour->GetComponent<engine::ParticleSystemComponent>()->System().Settings();
        EXPECT_EQ(settings.startColorA, palette->particleColor1) << recolour->GetGameObject()->GetName();
        EXPECT_EQ(settings.startColorB, palette->particleColor2) << recolour->GetGameObject()->GetName();
    }
}

} // namespace
