/*
 * Presses a rigged button, or a spot beside it, and compares how many one-shots sound before and
 * after, to check when AudioAutoButton clicks.
 */
#include "AudioFixture.h"

#include "../PressRig.h"
#include "game/util/audio/AudioAutoButton.h"

namespace {
class AudioAutoButtonTest : public AudioFixture {};
} // namespace

TEST_F(AudioAutoButtonTest, PressesOfControlsClickUnlessTaggedOrEffectsAreOff) {
    PressRig rig(*m_world);
    engine::GameObject::Create("Clicker")->AddComponent<TQAudio::AudioAutoButton>();
    const struct {
        const char* tag;
        bool effects;
        bool onButton;
        int clicks;
    } cases[] = {{"", true, true, 1},
                 {TQAudio::AudioAutoButton::DONT_TRIGGER_AUTO_SOUND_TAG, true, true, 0},
                 {"", false, true, 0},
                 {"", true, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.effects ? " effects on" : " effects off") +
                     (c.onButton ? " on the button" : " beside it"));
        rig.button->SetTag(c.tag);
        Audio().SetSFXEnabled(c.effects);
        // The rows share one world and one output, so a click from an earlier row may still be
        // sounding; only the difference belongs to this press.
        const int before = m_output.GetPlayingOneShotCount();
        rig.Press(c.onButton ? engine::Vec2{270, 480} : engine::Vec2{20, 20});
        EXPECT_EQ(m_output.GetPlayingOneShotCount() - before, c.clicks);
    }
}
