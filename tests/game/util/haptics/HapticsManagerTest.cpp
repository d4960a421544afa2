/*
 * Checks the haptics manager against a recorder that stores pulses in place of a device. The
 * fixture hands the recorder to the manager and registers the manager with Trellis, and the tests
 * then trigger pulses through Corvane, HapticHook or a pressed button. The recorder reads its
 * support flag from the fixture, so a test can take the device away midway. Bursts take time, so
 * they are followed by stepping frames until their callback has run.
 */
#include "game/util/haptics/HapticsManager.h"

#include "../PressRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/DeviceServices.h"
#include "game/services/Trellis.h"
#include "game/util/haptics/HapticHook.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using TQHaptics::Haptics::HapticsManager;
using TQHaptics::Haptics::HapticType;

// Counts the pulses a device would give.
class RecordingHaptics : public TQHaptics::Haptics::HapticsBase {
public:
    // Both pointers lead into the fixture, because the manager owns this object and the tests
    // cannot reach it later. The fixture's fields must outlive it, which holds since TearDown
    // destroys the world first.
    RecordingHaptics(std::vector<HapticType>* pulses, const bool* supported)
        : m_pulses(pulses), m_supported(supported) {}
    bool IsSupported() override { return *m_supported; }
    void Trigger(HapticType type) override { m_pulses->push_back(type); }

private:
    std::vector<HapticType>* m_pulses;
    const bool* m_supported;
};

class HapticsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Corvane::Init(m_dir.Path());
        m_world = std::make_unique<engine::World>();
        engine::GameObject* go = engine::GameObject::Create(HapticsManager::OBJECT_NAME);
        m_haptics = go->AddComponent<HapticsManager>();
        m_haptics->Initialise(std::make_unique<RecordingHaptics>(&m_pulses, &m_supported));
        Trellis::SetHaptics(m_haptics);
    }
    void TearDown() override {
        // The time scale and the support flag of DeviceServices are static and would carry over
        // into the next test, so both are put back here.
        engine::Time::SetTimeScale(1.0f);
        m_world.reset();
        Corvane::ResetForTests();
        TQCore::DeviceServices::SetSupportsHaptics(false);
    }
    // Frames until `done`, at most `seconds` of game time.
    bool FramesUntil(const std::function<bool()>& done, double seconds) {
        // The condition is checked before each frame and once more after the last; 0.5 s allows 30
        // frames.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) {
                return true;
            }
            m_world->Frame(1.0 / 60.0);
        }
        return done();
    }

    testsupport::TempDir m_dir;
    std::unique_ptr<engine::World> m_world;
    HapticsManager* m_haptics = nullptr;
    std::vector<HapticType> m_pulses;
    bool m_supported = true;
};

} // namespace

TEST_F(HapticsManagerTest, PulsesAndBurstsVibrateOnlyWhenEnabledButABurstAlwaysCompletes) {
    EXPECT_TRUE(m_haptics->Supported());
    EXPECT_TRUE(TQCore::DeviceServices::SupportsHaptics());
    Corvane::TriggerHaptics(HapticType::HEAVY);
    HapticHook::Trigger(HapticPulse::LIGHT); // the game's own pulses reach the service
    EXPECT_EQ(m_pulses, (std::vector<HapticType>{HapticType::HEAVY, HapticType::LIGHT}));

    int done = 0;
    Corvane::TriggerHapticsBurst(5, 0.1f, HapticType::MEDIUM, false, [&] { ++done; });
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(FramesUntil([&] { return done == 1; }, 0.6)) << "five gaps of less than 0.1 s";
    // The two single pulses from above plus the five of the burst.
    EXPECT_EQ(m_pulses.size(), 7u);

    m_haptics->SetEnabled(false);
    // The fallback is true, so this passes only if the switch was really saved as off.
    EXPECT_FALSE(Corvane::GetBool(SaveKeys::HAPTIC_ENABLED, true));
    m_pulses.clear();
    Corvane::TriggerHaptics(HapticType::HEAVY);
    Corvane::TriggerHapticsBurst(5, 0.1f, HapticType::MEDIUM, false, [&] { ++done; });
    EXPECT_EQ(done, 1) << "the gaps are still waited out";
    EXPECT_TRUE(FramesUntil([&] { return done == 2; }, 0.6));
    EXPECT_TRUE(m_pulses.empty());

    // The switch is still off here, and the callback has run before the call returns, without a
    // frame in between.
    Corvane::TriggerHapticsBurst(0, 0.1f, HapticType::MEDIUM, false, [&] { ++done; });
    EXPECT_EQ(done, 3) << "no pulses: done at once";
}

TEST_F(HapticsManagerTest, ARealTimeBurstRunsWhileGameTimeStands) {
    engine::Time::SetTimeScale(0.0f);
    int scaled = 0, real = 0;
    Corvane::TriggerHapticsBurst(3, 0.1f, HapticType::LIGHT, false, [&] { ++scaled; });
    // Three gaps of 0.1 s fit into the 30 frames allowed below. The scaled burst started first
    // with the same length, so only the standing game time can hold it back.
    Corvane::TriggerHapticsBurst(3, 0.1f, HapticType::LIGHT, true, [&] { ++real; });
    EXPECT_TRUE(FramesUntil([&] { return real == 1; }, 0.5));
    EXPECT_EQ(scaled, 0);
}

TEST_F(HapticsManagerTest, SupportFollowsThePadAndTheSelectionPulseSkipsTaggedControls) {
    PressRig rig(*m_world);
    rig.Press();
    EXPECT_EQ(m_pulses, std::vector<HapticType>{HapticType::SELECTION});
    rig.button->SetTag(HapticsManager::DONT_TRIGGER_HAPTIC_TAG);
    rig.Press();
    EXPECT_EQ(m_pulses.size(), 1u);

    // The pad goes: nothing vibrates and the settings no longer offer the switch.
    rig.button->SetTag("");
    // The tag was cleared first, so a press that gives no pulse below can only be due to the lost
    // support.
    m_supported = false;
    // The manager notices the change while a frame runs, so one has to pass before support is read
    // again.
    m_world->Frame(1.0 / 60.0);
    EXPECT_FALSE(m_haptics->Supported());
    EXPECT_FALSE(TQCore::DeviceServices::SupportsHaptics());
    rig.Press();
    Corvane::TriggerHaptics(HapticType::HEAVY);
    EXPECT_EQ(m_pulses.size(), 1u);
}
