/*
 * Binds each authored key to the member of the same name, so the data and the code refer to a
 * sound by one word.
 */
#include "game/util/audio/AudioSoundList.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace TQAudio {

WC_REGISTER_ASSET(AudioSoundList);

// A new sound needs both a member in the class and a line here; with the member alone its
// reference would stay empty. Renaming a key also means renaming it in the authored list.
void AudioSoundList::Fields(engine::FieldSet& f) {
    f.Struct("Example", Example);
    f.Struct("ButtonPositive", ButtonPositive);
    f.Struct("ButtonNegative", ButtonNegative);
    f.Struct("AutoButton", AutoButton);
    f.Struct("MusicMain", MusicMain);
    f.Struct("MusicMenu", MusicMenu);
    f.Struct("UpgradeButton", UpgradeButton);
    f.Struct("Talk", Talk);
    f.Struct("NewRecord", NewRecord);
    f.Struct("PrizeBoxCoins", PrizeBoxCoins);
    f.Struct("PrizeBoxTopReward", PrizeBoxTopReward);
    f.Struct("PrizeBoxKeyUnlocked", PrizeBoxKeyUnlocked);
    f.Struct("ProgressRewardTargetHit", ProgressRewardTargetHit);
    f.Struct("CoinWidgetTallyUp", CoinWidgetTallyUp);
    f.Struct("CoinWidgetTallyDown", CoinWidgetTallyDown);
    f.Struct("PickUp", PickUp);
    f.Struct("Deliver", Deliver);
    f.Struct("Drill", Drill);
    f.Struct("PurchaseComplete", PurchaseComplete);
    f.Struct("VehicleFull", VehicleFull);
    f.Struct("VehicleDepart", VehicleDepart);
    f.Struct("Firework", Firework);
}

} // namespace TQAudio
