/*
 * Checks that animation code can look up a MeshRenderer's main colour and alpha by index, then
 * read and write them, with a written value becoming a colour override.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/components/MeshRenderer.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(MeshRendererAnimatable, ClipsDriveTheMainColourAndItsAlphaOnly) {
    World world;
    auto* r = GameObject::Create("r")->AddComponent<MeshRenderer>();
    r->SetBaseColor({0.2f, 0.4f, 0.6f, 1.0f});
    const int color = r->FindAnimatable(AnimatableKind::Color, "");
    const int alpha = r->FindAnimatable(AnimatableKind::Alpha, "");
    ASSERT_GE(color, 0);
    ASSERT_GE(alpha, 0);
    // A kind this component does not offer gives -1, while valid indices start at 0.
    EXPECT_EQ(r->FindAnimatable(AnimatableKind::FillAmount, ""), -1);
    float out[4];
    r->ReadAnimatable(color, out);
    EXPECT_FLOAT_EQ(out[1], 0.4f) << "reads the base colour before any override";
    // A single-valued track uses only the first of the four floats: 0.5 becomes the alpha and the
    // zeros are ignored.
    const float half[4] = {0.5f, 0, 0, 0};
    r->WriteAnimatable(alpha, half);
    Color c;
    ASSERT_TRUE(r->TryGetColor("_Color", c));
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    EXPECT_FLOAT_EQ(c.b, 0.6f) << "an alpha track keeps red, green and blue";
}
