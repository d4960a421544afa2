/*
 * Gives audio tests a running but silent game whose time they step by hand. SetUp starts Corvane
 * on a temporary folder before it builds the world and initialises the manager, and TearDown drops
 * the world before it resets Corvane. Tests act through Audio or Corvane and read the result from
 * Source, SnapshotName or m_output.
 */
#pragma once
// A running service layer in a fresh data folder, a world with OpenAL's null output, and the audio
// manager initialised from the game's own authored settings (mixer, snapshots, sound list).
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/persistence/Corvane.h"
#include "game/services/Trellis.h"
#include "game/util/audio/AudioChannel.h"
#include "game/util/audio/AudioManager.h"
#include "game/util/audio/AudioManagerSettings.h"
#include "game/util/audio/AudioSoundList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(WC_ASSETS_DIR);
        Corvane::Init(m_dir.Path());
        m_world = std::make_unique<engine::World>();
        m_world->AddSystem(&m_output);
        m_settings = engine::Resources::Load<TQAudio::AudioManagerSettings>(SETTINGS);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with null
        // settings.
        ASSERT_NE(m_settings, nullptr);
        Audio().Initialise(m_settings);
        ASSERT_EQ(Audio().GetChannelCount(), 3);
    }
    void TearDown() override {
        m_world.reset();
        Corvane::ResetForTests();
    }

    static constexpr const char* SETTINGS = "Audio/AudioSettings";
    static TQAudio::AudioManager& Audio() { return *Trellis::Audio(); }
    static const TQAudio::AudioSoundList& Sounds() { return Corvane::GetAudioSoundList(); }
    engine::AudioSource* Source(int channel) { return Audio().GetAudioSourceForChannel(channel); }
    std::string SnapshotName() const {
        const engine::AudioMixerSnapshot* s = m_settings->GetAudioMixer()->GetCurrentSnapshot();
        return s ? s->name : std::string();
    }
    // Each step is a fixed 1/60 s, so 30 frames are half a second of game time on any machine.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            m_world->Frame(1.0 / 60.0);
        }
    }

    testsupport::TempDir m_dir;
    // The world is given only this object's address, so the output must outlive it: it is declared
    // before m_world and therefore destroyed after it.
    engine::AudioSystem m_output{engine::AudioSystem::Output::SILENT};
    std::unique_ptr<engine::World> m_world;
    TQAudio::AudioManagerSettings* m_settings = nullptr;
};
