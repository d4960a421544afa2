/*
 * Feeds pointer, steering and back events into Input and checks what a frame sees of them. Input
 * is static state shared by the tests, so each one begins with Reset. BeginFrame moves things on:
 * it ages phases, drops ended pointers and lets injected events in.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Input, PointerPhasesFollowPressMoveReleaseAcrossFrames) {
    Input::Reset();
    Input::BeginFrame();
    Input::PointerDown(3, {10, 10});
    Input::PointerMove(3, {15, 12});
    ASSERT_NE(Input::GetPointer(3), nullptr);
    EXPECT_EQ(Input::GetPointer(3)->phase, PointerPhase::BEGAN)
        << "a press moved in its first frame is still a press";
    Input::BeginFrame();
    EXPECT_EQ(Input::GetPointer(3)->phase, PointerPhase::STATIONARY);
    Input::PointerMove(3, {20, 12});
    EXPECT_EQ(Input::GetPointer(3)->phase, PointerPhase::MOVED);
    // Measured from the last frame's position, 15 to 20, and not from the press at 10.
    EXPECT_EQ(Input::GetPointer(3)->delta, (Vec2{5, 0}));
    Input::BeginFrame();
    Input::PointerUp(3, {20, 12});
    EXPECT_FALSE(Input::IsPointerDown(3));
    EXPECT_NE(Input::GetPointer(3), nullptr) << "an ended pointer is seen for the frame it ended in";
    Input::BeginFrame();
    EXPECT_EQ(Input::GetPointer(3), nullptr);
}

TEST(Input, SteeringPrefersInjectedThenKeysThenPadAndStaysInTheUnitCircle) {
    Input::Reset();
    Input::SetPadSteering({0, -0.5f});
    EXPECT_EQ(Input::GetSteering(), (Vec2{0, -0.5f}));
    Input::SetKeySteering({1, 1});
    // The keys replace the pad's value instead of adding to it, and (1,1), of length 1.414, is cut
    // back to length 1.
    EXPECT_NEAR(Input::GetSteering().Length(), 1.0f, 1e-5);
    Input::SetInjectedSteering({0.3f, 0});
    EXPECT_EQ(Input::GetSteering(), (Vec2{0.3f, 0}));
    // Zero injected steering gives way to the keys, which are still held.
    Input::SetInjectedSteering({});
    EXPECT_NEAR(Input::GetSteering().x, 0.7071f, 1e-3);
}

TEST(Input, InjectedPressesArriveWithTheNextFrameLikeATouchOrAKey) {
    Input::Reset();
    Input::InjectPointerDown(90, {40, 50});
    EXPECT_EQ(Input::GetPointer(90), nullptr) << "not before the frame begins";
    Input::BeginFrame();
    ASSERT_NE(Input::GetPointer(90), nullptr);
    EXPECT_EQ(Input::GetPointer(90)->phase, PointerPhase::BEGAN);
    Input::InjectPointerUp(90, {40, 50});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetPointer(90)->phase, PointerPhase::ENDED) << "released in the frame after the press";
    Input::BeginFrame();
    EXPECT_EQ(Input::GetPointer(90), nullptr);

    // Like the press above, the injected back button waits for BeginFrame.
    Input::InjectBack();
    EXPECT_FALSE(Input::BackPressed());
    Input::BeginFrame();
    EXPECT_TRUE(Input::BackPressed()) << "the back button, for one frame";
    Input::BeginFrame();
    EXPECT_FALSE(Input::BackPressed());
}
