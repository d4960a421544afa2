#pragma once
// The authored list of the game's sounds, one named entry per use; entries left out play nothing.
// Callers reach it through Corvane::GetAudioSoundList() and play an entry through the facade.
#include "engine/core/Asset.h"
#include "game/util/audio/AudioClipReference.h"

namespace TQAudio {

class AudioSoundList : public engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "AudioSoundList";
    const char* GetTypeName() const override { return TYPE_NAME; }
    void Fields(engine::FieldSet& f) override;

    AudioClipReference Example;
    AudioClipReference ButtonPositive;
    AudioClipReference ButtonNegative;
    AudioClipReference AutoButton;
    AudioClipReference MusicMain;
    AudioClipReference MusicMenu;
    AudioClipReference UpgradeButton;
    AudioClipReference Talk;
    AudioClipReference NewRecord;
    AudioClipReference PrizeBoxCoins;
    AudioClipReference PrizeBoxTopReward;
    AudioClipReference PrizeBoxKeyUnlocked;
    AudioClipReference ProgressRewardTargetHit;
    AudioClipReference CoinWidgetTallyUp;
    AudioClipReference CoinWidgetTallyDown;

    // The site's own sounds.
    AudioClipReference PickUp;           // an item lands on the player's stack
    AudioClipReference Deliver;          // an item leaves the stack into an input or purchase area
    AudioClipReference Drill;            // the drill bites into a deposit
    AudioClipReference PurchaseComplete; // a purchase area is paid in full
    AudioClipReference VehicleFull;      // the stage's vehicle is loaded
    AudioClipReference VehicleDepart;    // its engine starts and it leaves
    AudioClipReference Firework;         // each firework over the full vehicle
};

} // namespace TQAudio
