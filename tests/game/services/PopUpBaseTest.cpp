/*
 * Runs pop-ups in a real engine world with a service canvas and a store in a temporary folder, and
 * steps the frames by hand. A pop-up is either built in code through the fixture or opened from
 * its template, then closed by a call, its close button or the back button. Closing and
 * disappearing are separate moments: the callback marks the first, while the count of active
 * pop-ups falls only once the object is destroyed at the end of a frame. So the tests check both
 * around each batch of frames.
 */
#include "game/services/PopUpBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/core/screens/PopUpSettings.h"
#include "game/persistence/Corvane.h"
#include "game/services/AlphaStateAnimator.h"
#include "game/services/AnalyticsService.h"
#include "game/services/CoreEvents.h"
#include "game/services/ServiceCanvas.h"
#include "game/services/Trellis.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

using TQCore::CoreEvents;
using TQCore::UI::AlphaStateAnimator;
using TQCore::UI::PopUpBase;

namespace {

// Differs from the base only in refusing the back button. It also serves as a second pop-up type,
// for the template mismatch and for the type name in the analytics records.
class StubbornPopUp : public PopUpBase {
    WC_TYPE_NAME(StubbornPopUp)
public:
    bool AllowHardBackButtonPress() const override { return false; }
};

class PopUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(WC_ASSETS_DIR);
        Corvane::Init(m_dir.Path());
        m_canvas = engine::GameObject::Create("ServiceCanvas");
        m_canvas->AddComponent<TQCore::UI::ServiceCanvas>();
    }
    void TearDown() override {
        // The world goes first, so its objects are destroyed while the store and services are
        // still up.
        m_world.reset();
        Corvane::ResetForTests();
    }

    // A pop-up made in code, as a template copy would be; outro > 0 gives it an "Outro" of that length.
    template <class T = PopUpBase> T* Open(int* closed, float outro = 0) {
        engine::GameObject* go = engine::GameObject::Create("PopUp");
        go->AddComponent<T>();
        // Without an animator there is no outro to wait for, and Close runs the callback before it
        // returns.
        if (outro > 0) {
            go->AddComponent<AlphaStateAnimator>()->AddState(
                {PopUpBase::ANIM_OUTRO, 1, 0, outro, TQCore::TQEase::Type::LINEAR});
        }
        // The callback writes through the caller's pointer, so the counter must outlive the
        // pop-up's closing. Several pop-ups may share one counter.
        return PopUpBase::InitialisePopup<T>(go, [closed] { ++*closed; });
    }
    // Frames last 1/60 s, so 30 of them make half a second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            m_world->Frame(1.0 / 60);
        }
    }

    testsupport::TempDir m_dir;
    // Built with the fixture, before SetUp runs, because GameObject::Create takes no world and
    // needs one to exist.
    std::unique_ptr<engine::World> m_world = std::make_unique<engine::World>();
    engine::GameObject* m_canvas = nullptr;
};

TEST_F(PopUpTest, TheCountFallsOnlyWhenTheObjectIsDestroyedAfterItsOutro) {
    int closed = 0;
    PopUpBase* popUp = Open(&closed, 0.5f);
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->GetTransform()->GetParent(), m_canvas->GetTransform());
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
    // The handle turns false once the pop-up is destroyed; the raw pointer must not be used after
    // that.
    engine::Handle<PopUpBase> handle(popUp);
    popUp->Close();
    // Further requests during the outro must neither close it again nor add a second callback.
    popUp->Close();
    popUp->OnClosedPopUpPressed();
    // 15 frames are 0.25 s, half of the 0.5 s outro. The 20 that follow bring it to 35 frames,
    // about 0.58 s, which is past its end.
    Frames(15);
    EXPECT_EQ(closed, 0) << "still playing Outro";
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
    Frames(20);
    EXPECT_EQ(closed, 1) << "the closed callback runs once";
    EXPECT_FALSE(handle);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
}

TEST_F(PopUpTest, WithoutOutroTheCallbackRunsInCloseAndTheCountFallsAtTheEndOfTheFrame) {
    int closed = 0;
    PopUpBase* popUp = Open(&closed);
    popUp->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1) << "the object is only gone at the end of the frame";
    Frames(1);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
}

TEST_F(PopUpTest, TheBackButtonClosesOnlyALonePopUpThatAllowsIt) {
    int closed = 0;
    PopUpBase* first = Open(&closed);
    Open(&closed);
    CoreEvents::SendSystemBackPressed();
    Frames(1);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 2) << "with two open the back button closes none";
    first->Close();
    // The closed pop-up counts until this frame ends. Without the frame, the next back press would
    // still find two open and close none.
    Frames(1);
    CoreEvents::SendSystemBackPressed();
    Frames(1);
    // One from the direct Close and one from the back button; the press made with two open added
    // nothing.
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);

    // Alone this time, so only its own refusal can keep it open.
    Open<StubbornPopUp>(&closed);
    CoreEvents::SendSystemBackPressed();
    Frames(1);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
}

TEST_F(PopUpTest, ACopyThatCannotBeShownIsRemovedAndNeverCounted) {
    int closed = 0;
    engine::GameObject* plain = engine::GameObject::Create("NotAPopUp");
    // Watches the object itself: a failed InitialisePopup must also destroy what it was given, not
    // just return null.
    engine::Handle<engine::GameObject> copy(plain);
    EXPECT_EQ(PopUpBase::InitialisePopup<PopUpBase>(plain), nullptr);
    EXPECT_EQ(PopUpBase::ShowPopup<StubbornPopUp>(TQUserInterface::PopUpSettings::PREFAB_NAME), nullptr)
        << "the template holds another kind of pop-up";
    EXPECT_EQ(PopUpBase::ShowPopup<PopUpBase>("Prefabs/Popups/Missing"), nullptr);
    engine::Destroy(m_canvas);
    // Destruction waits for the end of the frame, so the canvas is gone only after this one.
    Frames(1);
    EXPECT_EQ(Open(&closed), nullptr) << "no service canvas";
    Frames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    EXPECT_EQ(m_world->FindObjectOfType<PopUpBase>(true), nullptr);
}

TEST_F(PopUpTest, TheSettingsPopUpOpensFromItsTemplateAndFlipsTheSoundSwitch) {
    auto* settings =
        PopUpBase::ShowPopup<TQUserInterface::PopUpSettings>(TQUserInterface::PopUpSettings::PREFAB_NAME);
    ASSERT_NE(settings, nullptr);
    Frames(1);
    EXPECT_FALSE(settings->GetTransform()->Find("Card/FeedbackButton")->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(
        settings->GetTransform()->Find("Card/Rows/HapticToggleGroup")->GetGameObject()->IsActiveSelf())
        << "no haptics on this device";
    EXPECT_FALSE(settings->GetTransform()->Find("Card/PrivacyPolicy")->GetGameObject()->IsActiveSelf())
        << "no page to open";
    engine::GameObject* mark =
        settings->GetTransform()->Find("Card/Rows/SoundRow/Dot/OffMark")->GetGameObject();
    // The mark is hidden while sound is on, which is the state in a fresh folder.
    EXPECT_FALSE(mark->IsActiveSelf());
    settings->OnSoundTogglePressed();
    // The default passed is true, so false can only come from a value the press stored.
    EXPECT_FALSE(Corvane::GetBool("SFX_ENABLED", true));
    Frames(30);
    EXPECT_TRUE(mark->IsActiveSelf()) << "the sound's icon shows it is off";
    settings->OnClosePressed();
    Frames(30);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0) << "its Outro played and it went";
}

TEST_F(PopUpTest, TheCloseButtonRecordsCloseUnlessThePopUpSetACloseType) {
    int closed = 0;
    PopUpBase* collected = Open(&closed);
    collected->CreateSchema();
    ASSERT_NE(collected->GetSchema(), nullptr);
    // Set before the button is pressed: closing must keep this value and fill in "Close" only
    // where none was set.
    collected->GetSchema()->SetString(PopUpBase::SCHEMA_CLOSE_TYPE, "Collect");
    collected->OnClosedPopUpPressed();
    EXPECT_EQ(collected->GetSchema(), nullptr) << "the record is closed with the pop-up";
    // Refusing the back button does not stop the pop-up's own close button.
    PopUpBase* dismissed = Open<StubbornPopUp>(&closed);
    dismissed->CreateSchema();
    dismissed->OnClosedPopUpPressed();
    EXPECT_EQ(closed, 2);

    // Ends the analytics session before its file is read.
    Corvane::Shutdown();
    std::vector<std::pair<std::string, std::string>> records;
    std::istringstream lines(testsupport::ReadText(m_dir.File(Trellis::ANALYTICS_FILE)));
    for (std::string line; std::getline(lines, line);) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        // The file may hold other events too; only the pop-up records are compared.
        if (j.value("event", "") == PopUpBase::ANALYTICS_EVENT) {
            // Slot 0 holds the pop-up's type name and slot 1 its close type.
            records.emplace_back(j["string"]["0"], j["string"]["1"]);
        }
    }
    using Record = std::pair<std::string, std::string>;
    EXPECT_EQ(records, (std::vector<Record>{{"PopUpBase", "Collect"}, {"StubbornPopUp", "Close"}}));
    // Services are up again for TearDown, as after the other tests.
    Corvane::Init(m_dir.Path());
}

} // namespace
