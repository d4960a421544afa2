#include "PurchaseFixture.h"

#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "game/purchasing/SpeechBubbleAnimator.h"
#include "game/purchasing/SpeechBubbleFraction.h"
#include "game/purchasing/TextBubbleAnimator.h"
#include "game/resources/ResourceIcons.h"
#include "game/util/animation/AnimatorHelper.h"

#include <gmock/gmock.h>

using namespace purchasetest;

namespace {

class SpeechBubbleTest : public PurchaseFixture {
protected:
    SpeechBubble* MakeBubble() {
        engine::GameObject* go = engine::Instantiate("Prefabs/Purchasing/SpeechBubble");
        EXPECT_NE(go, nullptr);
        return go ? go->GetComponent<SpeechBubble>() : nullptr;
    }
    // Frames until done() or two seconds.
    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 120 && !done(); ++i) {
            Step();
        }
        return done();
    }
};

TEST_F(SpeechBubbleTest, RowsShowTheirCount) {
    const struct {
        const char* path;
        int quantity;
        const char* text;
    } cases[] = {{"Prefabs/Purchasing/SpeechBubbleRow", 12, "12"},
                 {"Prefabs/Purchasing/SpeechBubbleRow", 0, "0"},
                 {"Prefabs/Purchasing/SpeechBubbleRowRV", 5, "+5"},
                 {"Prefabs/Purchasing/SpeechBubbleRowRV", 12, "+12"}};
    for (const auto& c : cases) {
        engine::GameObject* go = engine::Instantiate(c.path);
        ASSERT_NE(go, nullptr) << c.path;
        SpeechBubbleRow* row = go->GetComponent<SpeechBubbleRow>();
        ASSERT_TRUE(row && row->GetQuantityText()) << c.path;
        row->SetQuantity(c.quantity);
        EXPECT_EQ(row->GetQuantityText()->GetText(), c.text) << c.path;
    }
}

TEST_F(SpeechBubbleTest, OneRowPerTypeUnderTheRowParent) {
    SpeechBubble* bubble = MakeBubble();
    SpeechBubbleRow* barrels = bubble->CreateRow(carrytest::DataOf(RT::OIL_BARREL), 4);
    ASSERT_NE(barrels, nullptr);
    EXPECT_EQ(barrels->GetTransform()->GetParent()->GetGameObject()->GetName(), "Panel");
    EXPECT_EQ(barrels->GetQuantityText()->GetText(), "4");
    ASSERT_NE(bubble->CreateRow(carrytest::DataOf(RT::CANISTER), 2), nullptr);
    EXPECT_EQ(bubble->GetRowCount(), 2);

    // A second row for a type replaces the first rather than leaving it behind.
    SpeechBubbleRow* again = bubble->CreateRow(carrytest::DataOf(RT::OIL_BARREL), 7);
    EXPECT_EQ(bubble->GetRowCount(), 2);
    EXPECT_EQ(bubble->GetRow(RT::OIL_BARREL), again);
    EXPECT_FALSE(barrels->GetGameObject()->IsActiveSelf());
    EXPECT_THAT(m_log, ::testing::Contains(::testing::HasSubstr("replaces the first")));

    bubble->RemoveRow(RT::JERRY_CAN); // none: nothing happens
    EXPECT_EQ(bubble->GetRowCount(), 2);
    bubble->ClearAllRows();
    EXPECT_EQ(bubble->GetRowCount(), 0);
    EXPECT_EQ(bubble->GetRow(RT::CANISTER), nullptr);
}

// Without the level's colour records a barrel row shows the plain barrel; each type its own shape.
TEST_F(SpeechBubbleTest, RowsDrawTheirResourcesIcon) {
    SpeechBubble* bubble = MakeBubble();
    const struct {
        RT type;
        const char* sprite;
        engine::IconShape shape;
    } cases[] = {{RT::OIL_BARREL, "icon_oil_barrel", ResourceIcons::BARREL},
                 {RT::JERRY_CAN, "icon_jerry_can", ResourceIcons::JERRY_CAN},
                 {RT::CANISTER, "icon_canister", ResourceIcons::CANISTER}};
    for (const auto& c : cases) {
        SpeechBubbleRow* row = bubble->CreateRow(carrytest::DataOf(c.type), 1);
        ASSERT_TRUE(row && row->GetIconImage()) << c.sprite;
        EXPECT_EQ(row->GetIcon(), c.sprite);
        EXPECT_TRUE(row->GetIconImage()->HasIcon()) << c.sprite;
        EXPECT_EQ(row->GetIconImage()->GetIcon(), c.shape) << c.sprite;
    }
}

TEST_F(SpeechBubbleTest, DisappearingRunsOnceAndNeverOnAHiddenBubble) {
    SpeechBubble* bubble = MakeBubble();
    SpeechBubbleAnimator* animator = bubble->GetAnimator();
    ASSERT_NE(animator, nullptr);
    engine::GameObject* go = bubble->GetGameObject();
    ASSERT_FALSE(go->IsActiveSelf()) << "authored hidden";

    int gone = 0;
    animator->PlayDisappear([&] { ++gone; });
    animator->ScaleUp();
    Step(30);
    EXPECT_EQ(gone, 0);
    EXPECT_FALSE(go->IsActiveSelf());
    EXPECT_EQ(animator->GetRequestedState(), "");

    bool shown = false;
    animator->PlayAppear([&] { shown = true; });
    EXPECT_TRUE(go->IsActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return shown; }));

    animator->PlayDisappear([&] { ++gone; });
    animator->PlayDisappear([&] { gone += 10; }); // still disappearing: ignored
    ASSERT_TRUE(StepUntil([&] { return !go->IsActiveSelf(); }));
    Step(10);
    EXPECT_EQ(gone, 1);
}

TEST_F(SpeechBubbleTest, ScalingDownSettlesInIdleOrPulse) {
    SpeechBubble* bubble = MakeBubble();
    SpeechBubbleAnimator* animator = bubble->GetAnimator();
    animator->PlayAppear(nullptr);
    Step(30);
    for (bool pulsing : {false, true}) {
        animator->ScaleUp();
        Step(20);
        EXPECT_EQ(animator->GetRequestedState(), SpeechBubbleAnimator::ANIM_INCREASESIZE);
        animator->ScaleDown(pulsing);
        EXPECT_TRUE(StepUntil(
            [&] { return animator->GetRequestedState() != SpeechBubbleAnimator::ANIM_DECREASESIZE; }));
        EXPECT_EQ(animator->GetRequestedState(),
                  pulsing ? SpeechBubbleAnimator::ANIM_PULSE : SpeechBubbleAnimator::ANIM_IDLE);
    }
}

TEST_F(SpeechBubbleTest, AnAreasBubbleComesWithItsRequirementsAndGoesWhenBought) {
    auto* area = MakeArea(MakeOwner(), {Level({{RT::JERRY_CAN, 1}})});
    engine::GameObject* bubble = area->GetSpeechBubble()->GetGameObject();
    EXPECT_FALSE(bubble->IsActiveSelf());
    area->EnableSpeechBubble(true);
    EXPECT_TRUE(bubble->IsActiveSelf());
    Carrier* carrier = MakeCarrier();
    Carry(carrier, {RT::JERRY_CAN});
    StandIn(area, carrier, 60);
    EXPECT_TRUE(area->IsFullyPurchased());
    EXPECT_FALSE(bubble->IsActiveSelf());
}

TEST_F(SpeechBubbleTest, TextBubbleFlashesAndHidesAgain) {
    engine::GameObject* go = engine::Instantiate("Prefabs/Purchasing/TextBubble");
    ASSERT_NE(go, nullptr);
    auto* text = go->GetComponent<TextBubbleAnimator>();
    auto* helper = go->GetComponent<TQCore::AnimatorHelper>();
    ASSERT_TRUE(text && helper);
    for (void (TextBubbleAnimator::*play)() :
         {&TextBubbleAnimator::PlayWarning, &TextBubbleAnimator::PlayNotification}) {
        (text->*play)();
        Step(20);
        const std::string flashing = helper->GetCurrentStateName(0);
        EXPECT_TRUE(flashing == "Warning" || flashing == "Notification") << flashing;
        EXPECT_TRUE(
            StepUntil([&] { return helper->GetCurrentStateName(0) == TextBubbleAnimator::ANIM_HIDDEN; }));
    }
}

TEST_F(SpeechBubbleTest, FractionShowsCurrentAndMaximum) {
    engine::GameObject* go = engine::Instantiate("Prefabs/Purchasing/SpeechBubbleFraction");
    ASSERT_NE(go, nullptr);
    auto* fraction = go->GetComponent<SpeechBubbleFraction>();
    ASSERT_NE(fraction, nullptr);
    EXPECT_EQ(fraction->GetResourceType(), RT::OIL_BARREL);
    fraction->SetCurrentAmountText(3);
    fraction->SetMaxAmountText(12);
    std::vector<engine::ui::Text*> texts;
    go->GetComponentsInChildren(texts, true);
    std::vector<std::string> shown;
    for (engine::ui::Text* t : texts) {
        shown.push_back(t->GetText());
    }
    EXPECT_THAT(shown, ::testing::ElementsAre("3", "/", "12"));
}

} // namespace
