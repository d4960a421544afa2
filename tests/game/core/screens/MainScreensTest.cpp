// The main scene with its interface and animators running, headless: the screens, pop-up and stage
// sites build without a complaint, and their buttons work when pressed where they are drawn.
#include "game/core/FlowFixture.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/render/components/CameraComponent.h"
#include "engine/render/components/LightingSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/camera/VirtualCameraBrain.h"
#include "game/core/screens/GameScreen.h"
#include "game/core/screens/LevelCompleteScreen.h"
#include "game/core/screens/PopUpSettings.h"
#include "game/core/screens/ScreenButtonAction.h"
#include "game/core/screens/StageCompleteScreen.h"
#include "game/core/screens/StartScreen.h"
#include "game/core/ui/TextTarget.h"
#include "game/core/ui/ToggleSwitchAnimator.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/util/audio/AudioManager.h"
#include "game/util/audio/AudioSoundList.h"
#include "game/util/haptics/HapticsManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace {

using engine::Input;
using engine::Vec2;
using TQUserInterface::ScreenButtonAction;

// Half the canvas's reference resolution of 1080 by 1920 in both directions, so the layout keeps
// its proportions.
constexpr Vec2 SCREEN{540, 960};

class MainScreensTest : public FlowFixture {
protected:
    // The base set-up comes first because the lines after it use m_world. The log sink is
    // installed only then, so lines logged during the base set-up are not collected.
    void SetUp() override {
        FlowFixture::SetUp();
        engine::SetLogSink([this](const std::string& line) { m_log.push_back(line); });
        Input::SetScreenSize(SCREEN);
        m_world->AddSystem(&m_animation);
        m_world->AddSystem(&m_ui);
    }
    void TearDown() override {
        // The sink stays in place while the base tears down, and is cleared afterwards because it
        // writes into this fixture, which is about to go.
        FlowFixture::TearDown();
        engine::SetLogSink({});
    }
    // Frames run at 60 per second. Adding a half rounds to the nearest frame, so that 1.5 seconds
    // is 90 frames even if the product falls just below it.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    // The one button under the top screen (or pop-up) with that action.
    static ScreenButtonAction* ButtonAction(engine::GameObject* under, const std::string& action) {
        // Returns null when no button has the action, which tests also use to show that a row is
        // hidden. A second match fails the test but does not stop it, and the later button is
        // returned.
        std::vector<ScreenButtonAction*> all;
        under->GetComponentsInChildren(all);
        ScreenButtonAction* found = nullptr;
        for (ScreenButtonAction* a : all) {
            if (a->GetAction() == action) {
                EXPECT_EQ(found, nullptr) << "two buttons do " << action;
                found = a;
            }
        }
        return found;
    }
    // A press and release at the middle of the element as last laid out.
    void Tap(engine::GameObject* element) {
        // The ASSERT lines leave only this function and not the calling test, so a tap that failed
        // is followed by the caller's remaining checks.
        auto* rect = element->GetComponent<engine::ui::RectTransform>();
        ASSERT_NE(rect, nullptr);
        m_ui.Layout(); // the frame's layout is let go at its end
        const Vec2 at = rect->LocalToScreenPoint(rect->GetRect().Center());
        ASSERT_TRUE(at.x > 0 && at.x < SCREEN.x && at.y > 0 && at.y < SCREEN.y) << element->GetName();
        // Asks the interface what a pointer at this spot would hit before pressing, so a covered
        // or off-screen button fails with its name instead of as a press without effect.
        engine::GameObject* hit = m_ui.RaycastObject(at);
        ASSERT_NE(hit, nullptr) << element->GetName() << " takes no pointer";
        // The hit may be a label or image inside the button, so the nearest button above it is
        // compared and not the hit object itself.
        EXPECT_EQ(hit->GetComponentInParent<engine::ui::Button>(),
                  element->GetComponent<engine::ui::Button>())
            << element->GetName() << " is covered by " << hit->GetName();
        // Press and release are given to separate frames, as they would come from a player.
        Input::BeginFrame();
        Input::PointerDown(Input::MOUSE_POINTER_ID, at);
        Frames(1);
        Input::BeginFrame();
        Input::PointerUp(Input::MOUSE_POINTER_ID, at);
        Frames(1);
        Input::BeginFrame();
    }
    std::vector<std::string> Complaints() const {
        // Apart from the one exception below, a logged line of whatever kind counts as a
        // complaint. A new harmless message on these paths would fail the tests as well.
        std::vector<std::string> out;
        for (const std::string& line : m_log) {
            // The level progression map is another screen's; the level-complete screen goes on without it.
            if (line.find("PopUpLevelProgressionMap") == std::string::npos) {
                out.push_back(line);
            }
        }
        return out;
    }

    engine::AnimationSystem m_animation;
    engine::ui::UiSystem m_ui;
    std::vector<std::string> m_log;
};

TEST_F(MainScreensTest, ALevelRunsThroughEveryScreenWithoutAComplaint) {
    StartMain();
    ASSERT_TRUE(RunUntilPlaying());
    auto* scaler = Game().GetCanvas()->GetComponent<engine::ui::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->GetReferenceResolution(), (Vec2{1080, 1920}));
    ASSERT_NE(engine::LightingSettings::Active(), nullptr);
    EXPECT_TRUE(engine::LightingSettings::Active()->Lighting().shadows);
    engine::CameraComponent* camera = engine::CameraComponent::Main();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->GetComponent<CameraBrain>(), nullptr);
    EXPECT_EQ(camera->GetComponent<CameraBrain>()->GetLiveCamera()->GetGameObject()->GetName(), "StartShot");

    for (const char* stage : {"Desert_Stage1", "Desert_Stage2", "Desert_Stage3"}) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(RunUntilPlaying());
        EXPECT_TRUE(Loaded(stage));
        // The stage's site stands in front of the start shot, with room for the machines (seen
        // through the start shot itself: the last stage's tutorial may have sent the camera away).
        engine::GameObject* pad = m_world->Find("BuildArea");
        engine::GameObject* startShot = m_world->Find("StartShot");
        ASSERT_NE(pad, nullptr);
        ASSERT_NE(startShot, nullptr);
        // A copy of the camera's view. Placing it at the start shot leaves the real camera where
        // the game has put it.
        engine::Camera view = camera->GetCamera();
        view.position = startShot->GetTransform()->GetPosition();
        view.rotation = startShot->GetTransform()->GetRotation();
        const engine::Vec3 s = view.WorldToScreenPoint(pad->GetTransform()->GetPosition());
        // A positive depth means in front of the camera. On this screen the limits below put the
        // site within 5 pixels of x = 270 and between y = 288 and y = 672.
        EXPECT_GT(s.z, 0);
        EXPECT_NEAR(s.x, SCREEN.x / 2, 5.0f);
        EXPECT_GT(s.y, SCREEN.y * 0.3f);
        EXPECT_LT(s.y, SCREEN.y * 0.7f);
        Seconds(1);
        Game().StageComplete();
        Frames(2);
        // A finished stage leads to one of two screens, depending on whether the level is finished
        // with it. On the level-complete screen only the button's wiring is checked, and it is not
        // pressed.
        if (TopIs<LevelCompleteScreen>()) {
            ScreenButtonAction* next = ButtonAction(Top()->GetGameObject(), "ShowLevelProgressMap");
            ASSERT_NE(next, nullptr);
            EXPECT_TRUE(next->IsWired());
        } else {
            ASSERT_TRUE(TopIs<StageCompleteScreen>());
            Seconds(1.5);
            ASSERT_TRUE(DevCommands::PressStageCompleteButton());
        }
    }
    // This test pressed nothing on the level-complete screen, so the next level's first stage has
    // to load just from letting the game run.
    ASSERT_TRUE(RunUntil([this] { return Loaded("Snow_Stage1"); }));
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

TEST_F(MainScreensTest, TheStageCompleteButtonIsDrawnWiredAndLoadsTheNextStageWhenPressed) {
    StartMain();
    ASSERT_TRUE(RunUntilPlaying());
    Game().StageComplete();
    ASSERT_TRUE(TopIs<StageCompleteScreen>());
    ScreenButtonAction* next = ButtonAction(Top()->GetGameObject(), "ResetGame");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->IsWired());
    Seconds(1.5); // its entrance
    // The waiting time has passed without a tap, so a restart counted here would have come from
    // the screen itself.
    EXPECT_EQ(Count("RestartedGame"), 0u) << "nothing presses it for the player";
    Tap(next->GetGameObject());
    EXPECT_EQ(Count("RestartedGame"), 1u);
    EXPECT_TRUE(TopIs<StartScreen>());
    // The start screen is up right after the tap, but the new stage takes further frames to load
    // and so has to be waited for.
    ASSERT_TRUE(RunUntil([this] { return Loaded("Desert_Stage2"); }));
    EXPECT_FALSE(Loaded("Desert_Stage1"));
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// The button carries the same "ResetGame" action as the one on the stage-complete screen. Here it
// must raise no restart and leave the loaded stage in place.
TEST_F(MainScreensTest, TheGameOverButtonBringsBackTheStartScreenOverTheSameStage) {
    StartMain();
    ASSERT_TRUE(RunUntilPlaying());
    Game().GameOver();
    Seconds(1.5);
    ScreenButtonAction* again = ButtonAction(Top()->GetGameObject(), "ResetGame");
    ASSERT_NE(again, nullptr);
    Tap(again->GetGameObject());
    EXPECT_TRUE(TopIs<StartScreen>());
    EXPECT_TRUE(Loaded("Desert_Stage1"));
    EXPECT_EQ(Count("RestartedGame"), 0u) << "the stage is not reloaded";
}

TEST_F(MainScreensTest, TheGameScreenShowsTheLevelBannerOnceThroughItsAnimator) {
    StartMain();
    ASSERT_TRUE(RunUntilPlaying());
    Frames(1); // the screen's first update
    ASSERT_TRUE(TopIs<GameScreen>());
    auto* screen = dynamic_cast<GameScreen*>(Top());
    EXPECT_EQ(screen->GetLevelName(), "Dusty Flats");
    engine::Transform* banner = screen->GetTransform()->Find("LevelBanner");
    ASSERT_NE(banner, nullptr);
    auto* label = banner->Find("LevelText")->GetGameObject()->GetComponent<TQUserInterface::TextTarget>();
    EXPECT_EQ(label->GetText(), "DUSTY FLATS");
    // The saved flag is kept per level index, here for the first level.
    const std::string key = GameScreen::IntroLevelKey(0);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(banner->GetLocalScale().x, 1.0f) << "it has appeared";
    EXPECT_FALSE(Corvane::GetBool(SaveKeys::BOOL_VALUE, false, key));
    // Together with the half second before, the banner has had three seconds. The flag was still
    // false while it was showing, so leaving in the middle of the banner does not use it up.
    Seconds(2.5);
    EXPECT_FLOAT_EQ(banner->GetLocalScale().x, 0.0f) << "and gone again";
    EXPECT_TRUE(Corvane::GetBool(SaveKeys::BOOL_VALUE, false, key)) << "once its disappearance has played";
}

TEST_F(MainScreensTest, TheSettingsButtonOpensThePopUpWhoseSwitchesAndCloseButtonWork) {
    m_playerStartsPlay = false; // stays on the start screen
    StartMain();
    ASSERT_TRUE(RunUntil([] { return Count("IntroEvent") > 0; }));
    Seconds(1);
    ScreenButtonAction* open = ButtonAction(Top()->GetGameObject(), "OnPress");
    ASSERT_NE(open, nullptr);
    Tap(open->GetGameObject());
    auto* popUp = m_world->FindObjectOfType<TQUserInterface::PopUpSettings>();
    ASSERT_NE(popUp, nullptr);
    Seconds(0.5);
    ASSERT_TRUE(Corvane::GetBool(SaveKeys::MUSIC_ENABLED, true));
    engine::GameObject* music = ButtonAction(popUp->GetGameObject(), "OnMusicTogglePressed")->GetGameObject();
    Tap(music);
    // The fallback is true, so a false answer proves that the tap stored the setting; a missing
    // entry would read as on.
    EXPECT_FALSE(Corvane::GetBool(SaveKeys::MUSIC_ENABLED, true));
    Seconds(0.5);
    auto* musicSwitch = music->GetComponentInChildren<TQUserInterface::ToggleSwitchAnimator>();
    ASSERT_NE(musicSwitch, nullptr);
    EXPECT_FLOAT_EQ(musicSwitch->GetPosition(), 0.0f) << "slid to off";
    EXPECT_TRUE(Corvane::GetBool(SaveKeys::SFX_ENABLED, true)) << "the sound switch is its own";
    // The lookup finds only buttons that are showing, so null here means that the row is hidden.
    // The next test brings it back with a pad.
    EXPECT_EQ(ButtonAction(popUp->GetGameObject(), "OnHapticTogglePressed"), nullptr)
        << "no haptics on this device: its row is hidden";
    Tap(ButtonAction(popUp->GetGameObject(), "OnClosePressed")->GetGameObject());
    Seconds(0.5);
    EXPECT_EQ(m_world->FindObjectOfType<TQUserInterface::PopUpSettings>(true), nullptr);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

namespace {
// A gamepad that can rumble, counting its pulses.
class PadHaptics : public TQHaptics::Haptics::HapticsBase {
public:
    // The count lives in the test and is reached through a pointer, because the object itself is
    // handed over to the haptics manager and cannot be asked later.
    explicit PadHaptics(int* pulses) : m_pulses(pulses) {}
    bool IsSupported() override { return true; }
    void Trigger(TQHaptics::Haptics::HapticType) override { ++*m_pulses; }

private:
    int* m_pulses;
};
} // namespace

TEST_F(MainScreensTest, TheSoundSwitchSilencesEffectsAtOnceAndAPadBringsTheHapticsSwitch) {
    m_playerStartsPlay = false;
    StartMain();
    ASSERT_TRUE(RunUntil([] { return Count("IntroEvent") > 0; }));
    TQAudio::AudioManager* audio = Trellis::Audio();
    ASSERT_TRUE(audio && audio->GetChannel(TQAudio::AudioManager::CHANNEL_SFX))
        << "the main scene starts the sound";
    ASSERT_NE(Trellis::Haptics(), nullptr);
    int pulses = 0;
    // The pad is put in before the settings pop-up opens, so that the pop-up finds a device able
    // to rumble when it lays out its rows.
    Trellis::Haptics()->Initialise(std::make_unique<PadHaptics>(&pulses));
    Seconds(1);
    // Both helpers look up channel 2 anew on each call, so they report the clip and mixer snapshot
    // at that moment and not those from the start.
    const auto effectsClip = [&] { return audio->GetAudioSourceForChannel(2)->GetClip(); };
    const auto snapshot = [&] {
        engine::AudioMixer* mixer = audio->GetAudioSourceForChannel(2)->GetOutputGroup()->GetMixer();
        return mixer->GetCurrentSnapshot()->name;
    };
    const TQAudio::AudioSoundList& sounds = Corvane::GetAudioSoundList();

    Tap(ButtonAction(Top()->GetGameObject(), "OnPress")->GetGameObject());
    auto* popUp = m_world->FindObjectOfType<TQUserInterface::PopUpSettings>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(effectsClip(), sounds.ButtonPositive.audioClip) << "the pop-up opens with the positive sound";
    EXPECT_GE(pulses, 1) << "the press of the settings button gave a selection pulse";
    Seconds(0.5);
    Tap(ButtonAction(popUp->GetGameObject(), "OnSoundTogglePressed")->GetGameObject());
    EXPECT_FALSE(Corvane::GetBool(SaveKeys::SFX_ENABLED, true));
    // No time is run between the tap and this check, so a snapshot that changed only after a delay
    // would fail.
    EXPECT_EQ(snapshot(), "Music") << "effects are silenced at once";
    // The switch's own sound is still set as the channel's clip, even though the effects have just
    // been turned off.
    EXPECT_EQ(effectsClip(), sounds.ButtonNegative.audioClip);

    ScreenButtonAction* haptics = ButtonAction(popUp->GetGameObject(), "OnHapticTogglePressed");
    ASSERT_NE(haptics, nullptr) << "a pad that can rumble shows the haptics switch";
    Tap(haptics->GetGameObject());
    EXPECT_FALSE(Corvane::GetBool(SaveKeys::HAPTIC_ENABLED, true));
    // The count is taken after the tap, as pressing buttons gives pulses too. Only a pulse from
    // the call below could change it.
    const int before = pulses;
    Corvane::TriggerHaptics(TQHaptics::Haptics::HapticType::HEAVY);
    EXPECT_EQ(pulses, before) << "switched off";
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

} // namespace
