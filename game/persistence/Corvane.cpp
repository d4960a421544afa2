/*
 * Forwards static calls to the services that Trellis holds, looking the service up anew on each
 * call and keeping no pointer between calls. Where a service is absent, reads answer a fallback,
 * writes do nothing, and the advert and haptics-burst calls run their completion callback at once
 * so that the game flow goes on. Save values pass through Store(), and SetX calls reach the disk
 * only with a later flush. Invoke and InvokeRepeating wrap the action in a coroutine and hand it
 * to the shared routine runner, apart from Trellis.
 */
#include "game/persistence/Corvane.h"

#include "engine/core/Routine.h"
#include "game/persistence/settings/BuiltInGameSettings.h"
#include "game/persistence/settings/GameSettingsManager.h"
#include "game/services/AdService.h"
#include "game/services/AnalyticsService.h"
#include "game/services/Trellis.h"
#include "game/services/TrellisCore.h"
#include "game/util/audio/AudioManager.h"
#include "game/util/audio/AudioSoundList.h"
#include "game/util/haptics/HapticsManager.h"
#include "game/util/tweens/RoutineRunner.h"

namespace {

// The store is reached through the core, so without a core there is none. Callers ask again each
// time, which lets a stop or restart between two calls take effect.
TQCore::SaveData::SaveDataManager* Store() {
    TQCore::TrellisCore* core = Trellis::Core();
    return core ? &core->GetSaveData() : nullptr;
}

} // namespace

bool Corvane::Init(const std::string& dataDir, const std::string& settingsPath) {
    return Trellis::Start(dataDir, settingsPath);
}

const std::string& Corvane::InitError() {
    return Trellis::StartError();
}

// The flag asks for the flush; it is the only difference from ResetForTests.
void Corvane::Shutdown() {
    Trellis::Stop(true);
}

void Corvane::ResetForTests() {
    Trellis::Stop(false);
}

bool Corvane::IsReady() {
    return Trellis::IsStarted();
}

std::int32_t Corvane::GetInt(std::string_view bucketKey, std::int32_t defaultValue, std::string_view subKey) {
    auto* store = Store();
    return store ? store->GetInt(bucketKey, defaultValue, subKey) : defaultValue;
}

void Corvane::SetInt(std::string_view bucketKey, std::int32_t value, std::string_view subKey) {
    if (auto* store = Store()) {
        store->SetInt(bucketKey, value, subKey);
    }
}

// Without a store the answer is what an unset key would give, but nothing is kept: default 5 and
// increment 2 return 7, and the same call returns 7 again.
std::int32_t Corvane::IncrementAndSetInt(std::string_view bucketKey, std::int32_t defaultValue,
                                         std::string_view subKey, std::int32_t increment) {
    auto* store = Store();
    return store ? store->IncrementAndSetInt(bucketKey, defaultValue, subKey, increment)
                 : defaultValue + increment;
}

float Corvane::GetFloat(std::string_view bucketKey, float defaultValue, std::string_view subKey) {
    auto* store = Store();
    return store ? store->GetFloat(bucketKey, defaultValue, subKey) : defaultValue;
}

void Corvane::SetFloat(std::string_view bucketKey, float value, std::string_view subKey) {
    if (auto* store = Store()) {
        store->SetFloat(bucketKey, value, subKey);
    }
}

bool Corvane::GetBool(std::string_view bucketKey, bool defaultValue, std::string_view subKey) {
    auto* store = Store();
    return store ? store->GetBool(bucketKey, defaultValue, subKey) : defaultValue;
}

void Corvane::SetBool(std::string_view bucketKey, bool value, std::string_view subKey) {
    if (auto* store = Store()) {
        store->SetBool(bucketKey, value, subKey);
    }
}

std::int64_t Corvane::GetLong(std::string_view bucketKey, std::int64_t defaultValue,
                              std::string_view subKey) {
    auto* store = Store();
    return store ? store->GetLong(bucketKey, defaultValue, subKey) : defaultValue;
}

void Corvane::SetLong(std::string_view bucketKey, std::int64_t value, std::string_view subKey) {
    if (auto* store = Store()) {
        store->SetLong(bucketKey, value, subKey);
    }
}

// The fallback copies the default into a string of its own, so the result does not depend on how
// long the caller's buffer lives.
std::string Corvane::GetString(std::string_view bucketKey, std::string_view defaultValue,
                               std::string_view subKey) {
    auto* store = Store();
    return store ? store->GetString(bucketKey, defaultValue, subKey) : std::string(defaultValue);
}

void Corvane::SetString(std::string_view bucketKey, std::string value, std::string_view subKey) {
    if (auto* store = Store()) {
        store->SetString(bucketKey, std::move(value), subKey);
    }
}

// No default stands in here: without a store the result is nullopt.
std::optional<std::string> Corvane::GetStoredText(std::string_view bucketKey, std::string_view subKey) {
    auto* store = Store();
    return store ? store->GetStoredText(bucketKey, subKey) : std::nullopt;
}

void Corvane::DeleteKey(std::string_view bucketKey, std::string_view subKey) {
    if (auto* store = Store()) {
        store->DeleteKey(bucketKey, subKey);
    }
}

bool Corvane::Save() {
    auto* store = Store();
    return store ? store->Save() : false;
}

bool Corvane::SaveAndWait() {
    auto* store = Store();
    return store ? store->SaveAndWait() : false;
}

// Settings hear of both pause and resume, while the flush happens on pause only. They are told
// first, so anything they put in the store during that call would go out with this flush.
void Corvane::OnApplicationPause(bool paused) {
    if (auto* settings = Trellis::GameSettings()) {
        settings->DoOnApplicationPause(paused);
    }
    if (paused) {
        Save();
    }
}

// Waits for the disk because the process may end before a background write is through.
void Corvane::OnApplicationQuit() {
    SaveAndWait();
}

// Ask again instead of holding the reference: once settings are running, the answer is a different
// object from the built-in one.
const TQGameSettings::GameSettings& Corvane::GetGameSettings() {
    if (auto* settings = Trellis::GameSettings()) {
        return settings->GetGameSettings();
    }
    // Built on the first call that needs it and kept until the program ends, so the returned
    // reference stays valid.
    static const TQGameSettings::GameSettings builtIn = TQGameSettings::MakeBuiltInGameSettings();
    return builtIn;
}

// Without a core play is allowed and closeCallback is not run.
bool Corvane::CheckCanPlay(const Action& closeCallback) {
    TQCore::TrellisCore* core = Trellis::Core();
    return core ? core->CheckCanPlay(closeCallback) : true;
}

bool Corvane::IsInAirplaneMode() {
    TQCore::TrellisCore* core = Trellis::Core();
    return core ? core->IsInAirplaneMode() : false;
}

void Corvane::RecordNewPlay() {
    if (TQCore::TrellisCore* core = Trellis::Core()) {
        core->RecordNewPlay();
    }
}

void Corvane::IncreaseRewardAdOfferedCount() {
    if (auto* analytics = Trellis::Analytics()) {
        analytics->IncreaseRewardAdOfferedCount();
    }
}

// Answers true without an advert service, which matches ShowRewardAd: it then grants the reward
// straight away.
bool Corvane::CanShowRewardAd(const std::string& placement) {
    auto* ads = Trellis::Ads();
    return ads ? ads->CanShowRewardAd(placement) : true;
}

bool Corvane::CanShowInterstitialAd(const std::string& placement) {
    auto* ads = Trellis::Ads();
    return ads ? ads->CanShowInterstitialAd(placement) : true;
}

// Without an advert service success runs inside the call and fail never does. The check on success
// matters because calling an empty std::function throws.
void Corvane::ShowRewardAd(const std::string& location, const Action& success, const Action& fail) {
    if (auto* ads = Trellis::Ads()) {
        ads->ShowRewardAd(location, success, fail);
    } else if (success) {
        success();
    }
}

// As with rewarded adverts, a missing service counts as an advert already finished, so the
// caller's flow does not stall.
void Corvane::ShowInterstitialAd(const std::string& location, const Action& finished) {
    if (auto* ads = Trellis::Ads()) {
        ads->ShowInterstitialAd(location, finished);
    } else if (finished) {
        finished();
    }
}

// Without an audio manager the callback is dropped, unlike the advert callbacks, so nothing that
// must happen should hang on it alone.
void Corvane::PlaySFX(const TQAudio::AudioClipReference& clipRef, std::uint64_t delay, bool force,
                      bool looping, const Action& callback, int channel, float pitch) {
    if (TQAudio::AudioManager* audio = Trellis::Audio()) {
        audio->Play(clipRef, channel, delay, force, looping, callback, pitch);
    }
}

// Differs from PlaySFX only in its default channel, 1 instead of 2; a channel passed explicitly
// makes the two calls equal.
void Corvane::PlayMusic(const TQAudio::AudioClipReference& clipRef, std::uint64_t delay, bool force,
                        bool looping, const Action& callback, int channel, float pitch) {
    PlaySFX(clipRef, delay, force, looping, callback, channel, pitch);
}

// The manager takes the channel before the volume, the reverse of this signature. Int and float
// convert to each other silently, so a swapped pair would still compile.
void Corvane::PlayOneShotSFX(const TQAudio::AudioClipReference& clip, float volume, int channel,
                             float pitch) {
    if (TQAudio::AudioManager* audio = Trellis::Audio()) {
        audio->PlayOneShot(clip, channel, volume, pitch);
    }
}

void Corvane::PlayRandomOneShotSFX(const std::vector<TQAudio::AudioClipReference>& clips, float volume,
                                   int channel, float pitch) {
    if (TQAudio::AudioManager* audio = Trellis::Audio()) {
        audio->PlayRandomOneShot(clips, channel, volume, pitch);
    }
}

void Corvane::StopSFX(int channel) {
    if (TQAudio::AudioManager* audio = Trellis::Audio()) {
        audio->Stop(channel);
    }
}

TQAudio::AudioChannel* Corvane::GetChannel(int channel) {
    TQAudio::AudioManager* audio = Trellis::Audio();
    return audio ? audio->GetChannel(channel) : nullptr;
}

// Shares the timed path with a time of 0, so it also replaces a fade still running on the channel.
void Corvane::SetChannelVolume(int channel, float volume) {
    SetChannelVolumeInTime(channel, volume, 0.0f);
}

void Corvane::SetChannelVolumeInTime(int channel, float volume, float time) {
    if (TQAudio::AudioManager* audio = Trellis::Audio()) {
        audio->SetChannelVolumeInTime(channel, volume, time);
    }
}

// One shared empty list answers both for audio that is not running and for a manager that has no
// list, so callers never have to test for null.
const TQAudio::AudioSoundList& Corvane::GetAudioSoundList() {
    static const TQAudio::AudioSoundList empty;
    const TQAudio::AudioManager* audio = Trellis::Audio();
    const TQAudio::AudioSoundList* list = audio ? audio->GetAudioSoundList() : nullptr;
    return list ? *list : empty;
}

void Corvane::TriggerHaptics(TQHaptics::Haptics::HapticType type) {
    if (auto* haptics = Trellis::Haptics()) {
        haptics->Trigger(type);
    }
}

void Corvane::TriggerHapticsBurst(int hapticBurstAmount, float timeBetweenHapticsBurst,
                                  TQHaptics::Haptics::HapticType hapticType, bool useRealTime,
                                  const Action& onComplete) {
    if (auto* haptics = Trellis::Haptics()) {
        haptics->TriggerBurst(hapticBurstAmount, timeBetweenHapticsBurst, hapticType, useRealTime,
                              onComplete);
    } else if (onComplete) {
        // No haptics service: nothing to wait out.
        onComplete();
    }
}

namespace {
// The action is taken by value because the coroutine outlives the call that made it: the copy
// lives in the coroutine's frame, where a reference would dangle after the wait.
engine::Routine InvokeAfter(Corvane::Action action, float delay) {
    co_await engine::WaitSeconds{delay};
    if (action) {
        action();
    }
}

engine::Routine InvokeEvery(Corvane::Action action, float delay, float repeatRate, int repetitions) {
    co_await engine::WaitSeconds{delay};
    for (;;) {
        if (action) {
            action();
        }
        // With 3 repetitions the count goes 2, 1, 0 after the three runs. The test comes after the
        // wait, so the routine ends one repeatRate after its last run. A negative count starts
        // below 0 and moves away from it, so it repeats like 0.
        --repetitions;
        co_await engine::WaitSeconds{repeatRate};
        // Counting down from 0 never reaches 0 again: that one repeats for good.
        if (repetitions == 0) {
            co_return;
        }
    }
}
} // namespace

// Without a runner the action is discarded and never runs; the empty handle is the only sign of
// it.
engine::RoutineHandle Corvane::Invoke(Action action, float delay) {
    TQCore::RoutineRunner* runner = TQCore::RoutineRunner::Instance();
    return runner ? runner->Run(InvokeAfter(std::move(action), delay)) : engine::RoutineHandle{};
}

// The coroutine is created only when there is a runner to take it, so otherwise not even the first
// run happens.
engine::RoutineHandle Corvane::InvokeRepeating(Action action, float delay, float repeatRate,
                                               int repetitions) {
    TQCore::RoutineRunner* runner = TQCore::RoutineRunner::Instance();
    return runner ? runner->Run(InvokeEvery(std::move(action), delay, repeatRate, repetitions))
                  : engine::RoutineHandle{};
}
