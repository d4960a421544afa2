#include "PurchaseFixture.h"

#include "engine/core/ObjectBuilder.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/components/CameraComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/purchasing/PurchaseIcons.h"
#include "game/purchasing/SpeechBubbleAnimator.h"
#include "game/purchasing/SpeechBubbleFraction.h"
#include "game/purchasing/TextBubbleAnimator.h"
#include "game/resources/ResourceIcons.h"
#include "game/util/animation/AnimatorHelper.h"
#include "game/util/widgets/TopBandPanel.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace purchasetest;
using engine::Vec3;

namespace {

class SpeechBubbleTest : public PurchaseFixture {
protected:
    // Uses EXPECT and not ASSERT because ASSERT cannot be used in a function that returns a value;
    // a missing template is passed on as null.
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
        // Asked once more after the loop, so a condition met by the very last step still counts.
        // As done() runs many times, it should only look and not change anything.
        return done();
    }
};

TEST_F(SpeechBubbleTest, RowsShowTheirCount) {
    // The two templates differ in their prefix: 5 reads "+5" on the RV row, while the plain row
    // shows the bare number. Zero is written out and not left blank.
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
    // Rows belong under the bubble's inner panel, not directly under its root object.
    EXPECT_EQ(barrels->GetTransform()->GetParent()->GetGameObject()->GetName(), "Panel");
    EXPECT_EQ(barrels->GetQuantityText()->GetText(), "4");
    ASSERT_NE(bubble->CreateRow(carrytest::DataOf(RT::CANISTER), 2), nullptr);
    EXPECT_EQ(bubble->GetRowCount(), 2);

    // A second row for a type replaces the first rather than leaving it behind.
    SpeechBubbleRow* again = bubble->CreateRow(carrytest::DataOf(RT::OIL_BARREL), 7);
    // Still two rows, barrels and canisters, because the new barrel row took the place of the old
    // one and GetRow now finds the new one.
    EXPECT_EQ(bubble->GetRowCount(), 2);
    EXPECT_EQ(bubble->GetRow(RT::OIL_BARREL), again);
    // The old row can still be read here because no frame has run since it was replaced; it must
    // already be switched off, or both would show until the next frame.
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
    // On a hidden bubble the request is dropped, not postponed: if this callback were kept and
    // fired later, the final count would be 2 and not 1.
    animator->PlayDisappear([&] { ++gone; });
    animator->ScaleUp();
    Step(30);
    EXPECT_EQ(gone, 0);
    EXPECT_FALSE(go->IsActiveSelf());
    EXPECT_EQ(animator->GetRequestedState(), "");

    bool shown = false;
    animator->PlayAppear([&] { shown = true; });
    // The object is switched on within the call, before any frame runs; the callback comes only
    // once the animation has played.
    EXPECT_TRUE(go->IsActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return shown; }));

    animator->PlayDisappear([&] { ++gone; });
    // Adds 10 so that the total tells what happened: 1 means only the first request counted, 10
    // that the second replaced it, 11 that both ran.
    animator->PlayDisappear([&] { gone += 10; }); // still disappearing: ignored
    ASSERT_TRUE(StepUntil([&] { return !go->IsActiveSelf(); }));
    // Extra frames after the bubble has hidden give a late second callback the chance to show up.
    Step(10);
    EXPECT_EQ(gone, 1);
}

TEST_F(SpeechBubbleTest, ScalingDownSettlesInIdleOrPulse) {
    SpeechBubble* bubble = MakeBubble();
    SpeechBubbleAnimator* animator = bubble->GetAnimator();
    animator->PlayAppear(nullptr);
    Step(30);
    // Both endings run on the same bubble, so the second pass starts from the idle state that the
    // first one left.
    for (bool pulsing : {false, true}) {
        animator->ScaleUp();
        Step(20);
        // The enlarged state holds by itself; it is still the requested one after 20 frames and
        // ends only with ScaleDown.
        EXPECT_EQ(animator->GetRequestedState(), SpeechBubbleAnimator::ANIM_INCREASESIZE);
        animator->ScaleDown(pulsing);
        // Waits for the shrinking state to end, not for the expected state, so a wrong follow-up
        // is reported by name in the next check.
        EXPECT_TRUE(StepUntil(
            [&] { return animator->GetRequestedState() != SpeechBubbleAnimator::ANIM_DECREASESIZE; }));
        EXPECT_EQ(animator->GetRequestedState(),
                  pulsing ? SpeechBubbleAnimator::ANIM_PULSE : SpeechBubbleAnimator::ANIM_IDLE);
    }
}

TEST_F(SpeechBubbleTest, AnAreasBubbleComesWithItsRequirementsAndGoesWhenBought) {
    auto* area = MakeArea(MakeOwner(), {Level({{RT::JERRY_CAN, 1}})});
    // Kept from before the purchase and read after it, which works because a bought area's bubble
    // is switched off and not destroyed.
    engine::GameObject* bubble = area->GetSpeechBubble()->GetGameObject();
    EXPECT_FALSE(bubble->IsActiveSelf());
    area->EnableSpeechBubble(true);
    EXPECT_TRUE(bubble->IsActiveSelf());
    Carrier* carrier = MakeCarrier();
    Carry(carrier, {RT::JERRY_CAN});
    // One second of standing must cover handing over the can, completing the purchase and the
    // bubble's disappearance.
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
    // Runs the same check for both calls. Each pass ends back in the hidden state, so the second
    // flash also starts from there.
    for (void (TextBubbleAnimator::*play)() :
         {&TextBubbleAnimator::PlayWarning, &TextBubbleAnimator::PlayNotification}) {
        (text->*play)();
        Step(20);
        const std::string flashing = helper->GetCurrentStateName(0);
        // Either name is accepted for either call, so this shows that the bubble left its hidden
        // state, not which state belongs to which call.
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
    // Nothing has set the type yet, so this value comes from the template.
    EXPECT_EQ(fraction->GetResourceType(), RT::OIL_BARREL);
    fraction->SetCurrentAmountText(3);
    fraction->SetMaxAmountText(12);
    std::vector<engine::ui::Text*> texts;
    go->GetComponentsInChildren(texts, true);
    std::vector<std::string> shown;
    for (engine::ui::Text* t : texts) {
        shown.push_back(t->GetText());
    }
    // The slash is part of the template, as the test sets only the two numbers. The order matters
    // too: current amount, separator, maximum.
    EXPECT_THAT(shown, ::testing::ElementsAre("3", "/", "12"));
}

} // namespace

namespace {

// A purchase's bubble says what it buys: the icon its owner gave it, with an arrow once it sells an
// upgrade; a bubble with no icon shows none. Scaled up for someone standing at its spot, it rises over
// them, and settles back when they leave.
TEST_F(SpeechBubbleTest, APurchasesBubbleShowsWhatItBuysAndRisesOverWhoeverStandsThere) {
    nlohmann::json node = {
        {"template", "Prefabs/Purchasing/SpeechBubble"},
        {"overrides", {{"SpeechBubble", {{"m_subjectIcon", 16}, {"m_subjectColor", "#E67E22"}}}}}};
    engine::ObjectBuilder builder("test");
    engine::GameObject* go = builder.Build(node, nullptr, nullptr);
    ASSERT_NE(go, nullptr);
    SpeechBubble* bubble = go->GetComponent<SpeechBubble>();
    SpeechBubbleAnimator* animator = bubble->GetAnimator();
    animator->PlayAppear(nullptr); // authored hidden: it wakes when it first appears
    Step(30);
    engine::GameObject* subject = go->GetTransform()->Find("Canvas/Panel/Subject")->GetGameObject();
    engine::GameObject* mark = subject->GetTransform()->Find("UpgradeMark")->GetGameObject();
    EXPECT_TRUE(subject->IsActiveSelf());
    EXPECT_EQ(subject->GetComponent<engine::ui::Image>()->GetIcon(), PurchaseIcons::MACHINE);
    EXPECT_FALSE(mark->IsActiveSelf());
    bubble->SetUpgradeMark(true);
    EXPECT_TRUE(mark->IsActiveSelf());
    bubble->CreateRow(carrytest::DataOf(RT::OIL_BARREL), 15);
    EXPECT_EQ(subject->GetTransform()->GetSiblingIndex(), 0) << "what is bought comes before the goods";

    SpeechBubble* plain = MakeBubble();
    plain->GetAnimator()->PlayAppear(nullptr);
    Step(1);
    EXPECT_FALSE(plain->GetTransform()->Find("Canvas/Panel/Subject")->GetGameObject()->IsActiveSelf());
    plain->SetUpgradeMark(true);
    EXPECT_FALSE(
        plain->GetTransform()->Find("Canvas/Panel/Subject/UpgradeMark")->GetGameObject()->IsActiveSelf());

    const float base = go->GetTransform()->GetLocalPosition().y;
    animator->ScaleUp();
    Step(30);
    // Not knowing who stands there, it rises all the way: enough to clear a worker on the pad's far side.
    EXPECT_GE(go->GetTransform()->GetLocalPosition().y, base + 2.0f - 1e-4f);
    const float risen = go->GetTransform()->GetLocalPosition().y;
    Step(30);
    EXPECT_EQ(go->GetTransform()->GetLocalPosition().y, risen) << "it stays up while someone stands there";
    animator->ScaleDown(false);
    Step(30);
    EXPECT_NEAR(go->GetTransform()->GetLocalPosition().y, base, 1e-4f);
}

// Over a camera looking down at the pad, the bubble rises only as far as it must for its tail to be drawn
// above the head of whoever stands there: more for someone on the far side of the pad, whom the tilt
// draws higher up the screen, nothing for someone in front of it, and back down once they leave.
TEST_F(SpeechBubbleTest, ABubbleRisesAsFarAsTheCameraNeedsToSeeItsTailOverTheHead) {
    engine::CameraComponent::SetScreenSize({540, 960});
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->GetTransform()->SetPosition({0, 12, -10});
    cameraObject->GetTransform()->LookAt({0, 0, 0});
    engine::CameraComponent* camera = cameraObject->AddComponent<engine::CameraComponent>();
    SpeechBubble* bubble = MakeBubble();
    ASSERT_NE(bubble, nullptr);
    engine::Transform* t = bubble->GetTransform();
    SpeechBubbleAnimator* animator = bubble->GetAnimator();
    animator->PlayAppear(nullptr);
    Step(30);
    const float rest = t->GetPosition().y;
    engine::Transform* stander = engine::GameObject::Create("Worker")->GetTransform();
    // The grown bubble's tail tip hangs this far under its middle, in the bubble's plane.
    const float tail = 1.25f * 0.01f * (62 + 17 * 1.414f);
    const auto tailClearsHead = [&] {
        const float tip =
            camera->WorldToScreenPoint(t->GetPosition() - cameraObject->GetTransform()->Up() * tail).y;
        return tip > camera->WorldToScreenPoint(stander->GetPosition() + Vec3(0, 2.0f, 0)).y;
    };
    const auto riseFor = [&](Vec3 at) {
        stander->SetPosition(at);
        animator->ScaleUp(stander);
        Step(30);
        const float rise = t->GetPosition().y - rest;
        EXPECT_TRUE(tailClearsHead()) << "standing at z " << at.z;
        animator->ScaleDown(false);
        Step(30);
        EXPECT_NEAR(t->GetPosition().y, rest, 1e-4f) << "back down after z " << at.z;
        return rise;
    };
    const float middle = riseFor({0, 0, 0});
    const float farSide = riseFor({0, 0, 1.5f});
    EXPECT_GT(middle, 0.0f);
    EXPECT_GT(farSide, middle + 0.5f);
    EXPECT_EQ(riseFor({0, 0, -4.0f}), 0.0f) << "someone well in front is drawn below the bubble anyway";
}

// Near the top of the view a bubble sinks so that its top stays under the interface's top band (the
// level, the rank bar and the tutorial's line), also when grown over someone; never below its spot, and
// back up to its height once the camera has come round to it or the band's panel has gone.
TEST_F(SpeechBubbleTest, NearTheTopOfTheViewABubbleSinksUnderTheInterfacesBand) {
    engine::CameraComponent::SetScreenSize({540, 960});
    // A panel across the top 250 pixels of the screen.
    engine::GameObject* hud = engine::GameObject::Create("Hud");
    hud->AddComponent<engine::ui::RectTransform>();
    hud->AddComponent<engine::ui::Canvas>();
    engine::GameObject* panel = engine::GameObject::Create("RankBar", hud->GetTransform());
    auto* rect = panel->AddComponent<engine::ui::RectTransform>();
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({540, 250});
    panel->AddComponent<TopBandPanel>();
    engine::ui::UiSystem ui;
    ui.SetScreenSize({540, 960});
    ui.Layout();
    const float band = 960 - 250;
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->GetTransform()->SetPosition({0, 12, -10});
    cameraObject->GetTransform()->LookAt({0, 0, 0});
    engine::CameraComponent* camera = cameraObject->AddComponent<engine::CameraComponent>();
    engine::Transform* pad = engine::GameObject::Create("Pad")->GetTransform();
    pad->SetPosition({0, 0, 3}); // up the screen
    SpeechBubble* bubble = MakeBubble();
    ASSERT_NE(bubble, nullptr);
    engine::Transform* t = bubble->GetTransform();
    t->SetParent(pad, false);
    SpeechBubbleAnimator* animator = bubble->GetAnimator();
    animator->PlayAppear(nullptr);
    const float rest = t->GetLocalPosition().y;
    const auto topOnScreen = [&] {
        return camera->WorldToScreenPoint(t->GetPosition() + cameraObject->GetTransform()->Up() * 1.05f).y;
    };
    ASSERT_GT(camera->WorldToScreenPoint(pad->GetPosition() + Vec3(0, rest + 1.05f, 0)).y, band)
        << "the fixture must put the bubble under the band";
    Step(30);
    EXPECT_LE(topOnScreen(), band + 0.5f);
    EXPECT_LT(t->GetLocalPosition().y, rest);
    EXPECT_GE(t->GetLocalPosition().y, -1e-4f);

    engine::Transform* stander = engine::GameObject::Create("Worker")->GetTransform();
    stander->SetPosition(pad->GetPosition());
    animator->ScaleUp(stander);
    Step(30);
    EXPECT_LE(topOnScreen(), band + 0.5f) << "grown and risen over the worker";

    // So far up that even sitting on its spot it reaches the band: it sits on its spot.
    pad->SetPosition({0, 0, 30});
    Step(2);
    EXPECT_NEAR(t->GetLocalPosition().y, 0, 1e-4f);

    animator->ScaleDown(false);
    pad->SetPosition({0, 0, 3});
    panel->SetActive(false);
    Step(30);
    EXPECT_NEAR(t->GetLocalPosition().y, rest, 1e-4f) << "no panel shown, nothing to keep under";
    panel->SetActive(true);
    Step(30);
    EXPECT_LT(t->GetLocalPosition().y, rest);
    cameraObject->GetTransform()->SetPosition({0, 12, 20});
    cameraObject->GetTransform()->LookAt(pad->GetPosition());
    Step(30);
    EXPECT_NEAR(t->GetLocalPosition().y, rest, 1e-4f);
}

} // namespace
