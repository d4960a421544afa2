/*
 * Covers how a colour is found by property: a material stores named colours and points at one of
 * them as its main colour, while a property block holds a small fixed number of overrides.
 * Property names are turned into ids first, and both sides are searched by id or name. The library
 * owns the materials and hands out handles, which it checks on lookup.
 */
#include <gtest/gtest.h>

#include "engine/render/MaterialLibrary.h"

using namespace engine;

TEST(Material, NamedColoursWithFallbacks) {
    EXPECT_EQ(PropertyIdOf("_Color"), ColorProperty());
    EXPECT_EQ(PropertyIdOf("_EmissionColor"), EmissionProperty());
    EXPECT_NE(PropertyIdOf("Color_505B04A0"), ColorProperty());
    EXPECT_EQ(PropertyName(PropertyIdOf("Color_505B04A0")), "Color_505B04A0");

    Material m("Water", Color::Hex(0x3366FF));
    EXPECT_TRUE(m.HasColor("_Color"));
    EXPECT_FALSE(m.HasColor("Color_505B04A0"));
    EXPECT_EQ(m.GetColor("Color_505B04A0", Color::Black()), Color::Black());
    m.SetColor("Color_505B04A0", Color::Hex(0x00FF00));
    m.SetColor("Color_505B04A0", Color::Hex(0x0000FF));
    EXPECT_EQ(m.GetColor("Color_505B04A0"), Color::Hex(0x0000FF));
    // One entry comes from the constructor's main colour and one from the custom name. The second
    // SetColor replaced its value instead of adding a third.
    EXPECT_EQ(m.Colors().size(), 2u);
    // Switching the main property makes the shader read the water colour as albedo.
    m.SetMainProperty(PropertyIdOf("Color_505B04A0"));
    EXPECT_EQ(m.MainColor(), Color::Hex(0x0000FF));
}

TEST(Material, PropertyBlockOverridesUpToCapacity) {
    PropertyBlock b;
    EXPECT_TRUE(b.Empty());
    for (int i = 0; i < PropertyBlock::CAPACITY; ++i) {
        EXPECT_TRUE(b.SetColor(PropertyIdOf("_P" + std::to_string(i)), Color::White()));
    }
    // A full block refuses a new property by returning false and keeps its contents, so a caller
    // that ignores the result loses the override silently.
    EXPECT_FALSE(b.SetColor("_Extra", Color::Black()));
    EXPECT_EQ(b.Find(PropertyIdOf("_Extra")), nullptr);
    EXPECT_TRUE(b.SetColor("_P0", Color::Black())); // replacing still works when full
    ASSERT_NE(b.Find(PropertyIdOf("_P0")), nullptr);
    EXPECT_EQ(*b.Find(PropertyIdOf("_P0")), Color::Black());
}

TEST(MaterialLibrary, CloneIsIndependentAndHandlesAreChecked) {
    MaterialLibrary lib;
    MaterialHandle shared = lib.Create("Barrel", Color::Hex(0xFF0000));
    MaterialHandle own = lib.Clone(shared);
    ASSERT_TRUE(own.IsValid());
    EXPECT_NE(own, shared);
    lib.Get(own)->SetMainColor(Color::Hex(0x00FF00));
    EXPECT_EQ(lib.Get(shared)->MainColor(), Color::Hex(0xFF0000));
    EXPECT_EQ(lib.Find("Barrel"), shared);
    EXPECT_FALSE(lib.Find("Tree").IsValid());
    EXPECT_EQ(lib.Get(MaterialHandle{}), nullptr);
    // The default handle and a number that was not handed out both give null, so the result needs
    // a check before use.
    EXPECT_EQ(lib.Get(MaterialHandle{99}), nullptr);
    EXPECT_FALSE(lib.Clone(MaterialHandle{99}).IsValid());
}
