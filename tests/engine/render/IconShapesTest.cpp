/*
 * Checks the rules for registering custom icon shapes and the GLSL that Splice generates from
 * them. Registration goes through static calls, so Custom6 must still be free when the test
 * starts, and the later steps build on the slot filled by the earlier ones.
 */
#include <gtest/gtest.h>

#include "engine/render/IconShapes.h"

#include <string>

using engine::IconShape;
using engine::IconShapes;

// A program fills only the custom slots, under names nobody else holds; the shader template gets
// exactly the slots that were registered.
TEST(IconShapes, CustomSlotsAreRegisteredByNameAndSplicedIntoTheShader) {
    // The second argument is what Find returns for an unknown name. Count is no real shape, so a
    // miss could not pass for a hit.
    EXPECT_EQ(IconShapes::Find("Star", IconShape::Count), IconShape::Star);
    EXPECT_FALSE(IconShapes::Register(IconShape::Star, "MyStar", "return 0.0;")) << "built-in slot";
    EXPECT_FALSE(IconShapes::Register(IconShape::Custom6, "Coin", "return 0.0;")) << "name of another shape";
    EXPECT_FALSE(IconShapes::Register(IconShape::Custom6, "", "return 0.0;"));
    // The refused calls above must leave the slot without a name.
    EXPECT_EQ(IconShapes::NameOf(IconShape::Custom6), "");

    ASSERT_TRUE(IconShapes::Register(IconShape::Custom6, "Gear", "return length(p) - 0.5;"));
    // The same name in the same slot replaces the body; the search for 0.7 further down proves
    // that the second one won.
    EXPECT_TRUE(IconShapes::Register(IconShape::Custom6, "Gear", "return length(p) - 0.7;")) << "replaced";
    EXPECT_FALSE(IconShapes::Register(IconShape::Custom6, "Cog", "return 0.0;")) << "the slot is Gear's";
    EXPECT_EQ(IconShapes::Find("Gear", IconShape::Count), IconShape::Custom6);
    EXPECT_EQ(IconShapes::NameOf(IconShape::Custom6), "Gear");
    EXPECT_EQ(IconShapes::Find("NoSuchShape", IconShape::Circle), IconShape::Circle);

    // The small template holds one marker for each of the three places Splice fills.
    std::string shader =
        IconShapes::Splice("A\n// @CUSTOM_FUNCTIONS\nB\n// @CUSTOM_SILHOUETTES\nC\n// @CUSTOM_DETAILS\n");
    // The generated function names carry the enum's number, so they are built here instead of
    // being written out.
    const std::string id = std::to_string(static_cast<int>(IconShape::Custom6));
    EXPECT_NE(shader.find("float IconSilhouette" + id + "(vec2 p) {\nreturn length(p) - 0.7;"),
              std::string::npos);
    EXPECT_NE(shader.find("if (id == " + id + ") { return IconSilhouette" + id + "(p); }"),
              std::string::npos);
    EXPECT_EQ(shader.find("IconDetail" + id), std::string::npos) << "no detail was given";
    EXPECT_EQ(shader.find("@CUSTOM"), std::string::npos);
}
