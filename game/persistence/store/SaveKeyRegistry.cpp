/*
 * Keeps the table that describes the save store's bucket keys and answers questions about it. A
 * row ties one bucket key to the kind of its value, a default, the storage key of its bucket and a
 * note on who uses it. All hands out the table for walking, while Find looks up one key. Both
 * answer from the constant rows alone, without looking at which buckets were created, and what
 * they return stays valid for the whole run.
 */
#include "game/persistence/store/SaveKeyRegistry.h"

#include "game/persistence/store/SaveKeys.h"

namespace TQCore::SaveData {
namespace {

using T = SaveValueType;
using namespace SaveKeys;
// Fills the default column where the row has no fixed default: the variant then holds its empty
// alternative, so code reading a default must check which alternative is held before taking a
// value out.
constexpr std::monostate CALLER{};

const SaveKeyInfo KEYS[] = {
    // Service layer.
    {PROGRESS_MANAGER_LEVEL_INDEX, T::INT, 0, BUCKET_GAME_CORE, "progress counters"},
    {PROGRESS_MANAGER_STAGE_INDEX, T::INT, 0, BUCKET_GAME_CORE, "progress counters"},
    {TOTAL_NUMBER_OF_PLAYS, T::INT, 0, BUCKET_USE_STATS, "use statistics"},
    {MUSIC_ENABLED, T::BOOL, true, BUCKET_USER_SETTINGS, "audio manager"},
    {SFX_ENABLED, T::BOOL, true, BUCKET_USER_SETTINGS, "audio manager"},
    {HAPTIC_ENABLED, T::BOOL, true, BUCKET_USER_SETTINGS, "haptics"},
    {GRAPHICS_QUALITY, T::INT, -1, BUCKET_USER_SETTINGS, "graphics quality"},

    // Gameplay submodule, in registration order.
    {SIMPLE_BANK_MONEY, T::LONG, std::int64_t{0}, BUCKET_GAMEPLAYSUBMODULE, "bank"},
    {BEST_SCORE, T::INT, 0, BUCKET_GAMEPLAYSUBMODULE, "score manager (unused)"},
    {CURRENT_XP, T::INT, 0, BUCKET_GAMEPLAYSUBMODULE, "experience manager"},
    {CURRENT_LEVEL, T::INT, 0, BUCKET_GAMEPLAYSUBMODULE, "experience manager"},
    {PROGRESS_MANAGER_LEVEL, T::INT, -1, BUCKET_GAMEPLAYSUBMODULE, "old progress key, migrated"},
    {PROGRESS_MANAGER_STAGE, T::INT, -1, BUCKET_GAMEPLAYSUBMODULE, "old progress key, migrated"},
    {UPGRADE_MANAGER_UPGRADE, T::INT, CALLER, BUCKET_GAMEPLAYSUBMODULE, "upgrades"},
    {WHILE_AWAY_TIME_STAMP, T::INT, CALLER, BUCKET_GAMEPLAYSUBMODULE, "upgrades, offline earnings"},
    {UPGRADE_PURCHASED, T::BOOL, false, BUCKET_GAMEPLAYSUBMODULE, "upgrade buttons"},
    {UPGRADE_UNAFFORD_COST, T::INT, CALLER, BUCKET_GAMEPLAYSUBMODULE, "upgrade buttons"},
    {UPGRADE_AFFORD_COST, T::INT, 0, BUCKET_GAMEPLAYSUBMODULE, "upgrade buttons"},
    {UPGRADE_DECAY, T::FLOAT, 0.0f, BUCKET_GAMEPLAYSUBMODULE, "upgrades"},
    {UNLOCKED_ITEMS, T::LIST, CALLER, BUCKET_GAMEPLAYSUBMODULE, "item inventories"},
    {SKIPPED_ITEMS, T::LIST, CALLER, BUCKET_GAMEPLAYSUBMODULE, "item inventories"},
    {EQUIPED_ITEMS, T::LIST, CALLER, BUCKET_GAMEPLAYSUBMODULE, "item inventories"},
    {SEEN_COSMETICS, T::LIST, CALLER, BUCKET_GAMEPLAYSUBMODULE, "item inventories"},
    {PRIZE_BOX_KEYS, T::INT, 0, BUCKET_GAMEPLAYSUBMODULE, "prize boxes"},
    {PRIZE_BOX_CURRENT_INDEX, T::INT, 0, BUCKET_GAMEPLAYSUBMODULE, "prize boxes"},
    {VISITS_TO_PRIZE_BOX_SCREEN, T::INT, 0, BUCKET_GAMEPLAYSUBMODULE, "prize boxes"},
    {VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC, T::INT, 0, BUCKET_GAMEPLAYSUBMODULE, "prize boxes"},
    {PROGRESS_REWARD_CURRENT_PROGRESS, T::FLOAT, 0.0f, BUCKET_GAMEPLAYSUBMODULE, "progress rewards"},
    {CURRENT_COSMETIC, T::STRING, CALLER, BUCKET_GAMEPLAYSUBMODULE, "cosmetics"},
    {COSMETIC_UNLOCK_INDEX, T::INT, 0, BUCKET_GAMEPLAYSUBMODULE, "cosmetics"},
    {DOUBLE_BUTTON_IGNORE_COUNT, T::INT, 0, BUCKET_GAMEPLAYSUBMODULE, "earnings buttons"},
    {OBJECT_CUSTOMISATION_UNLOCKED_ITEMS, T::LIST, CALLER, BUCKET_GAMEPLAYSUBMODULE, "object customisation"},
    {OBJECT_CUSTOMISATION_EQUIPPED_ITEMS, T::LIST, CALLER, BUCKET_GAMEPLAYSUBMODULE, "object customisation"},
    {OBJECT_CUSTOMISATION_RANDOM_UNLOCK_INDEX, T::INT, 0, BUCKET_GAMEPLAYSUBMODULE, "object customisation"},

    {SAMPLE_LEY, T::UNUSED, CALLER, BUCKET_GAMEPLAY, "registered, unused"},

    {LEVEL_DURATION, T::INT, 0, BUCKET_HYBRID, "level time"},
    {JSON_DATA, T::STRING, "", BUCKET_HYBRID, "per-level records"},
    {BOOL_VALUE, T::BOOL, false, BUCKET_HYBRID, "several"},
    {INTS_WATCHED, T::INT, 0, BUCKET_HYBRID, "interstitial handler"},
    {PLAYER_ADDITIONAL_SPEED, T::FLOAT, 0.0f, BUCKET_HYBRID, "player, level-up"},
    {PLAYER_ADDITIONAL_CAPACITY, T::INT, 0, BUCKET_HYBRID, "player's bag, level-up"},
    {WORKER_ADDITIONAL_CAPACITY, T::INT, 0, BUCKET_HYBRID, "workers' bags"},
    {MACHINE_ADDITIONAL_SPEED, T::FLOAT, 0.0f, BUCKET_HYBRID, "machines"},
    {LEVEL_NAME_INDEX, T::INT, 0, BUCKET_HYBRID, "level names"},
    {GAINED_EXTRA_RESOURCES_RV, T::BOOL, false, BUCKET_HYBRID, "extra-resources drop zone"},
    {FTUE_EXTRA_RESOURCES_RV, T::STRING, "", BUCKET_HYBRID, "extra-resources tutorial step"},
    {SHOTWN_FTUE_EXTRA_RESOURCES_RV, T::BOOL, CALLER, BUCKET_HYBRID, "extra-resources station"},
    {REWARD_INDEX, T::INT, 0, BUCKET_HYBRID, "reward controller"},

    {KEY_LEVEL_PROGRESS_BAR_LEVEL_NUMBER, T::INT, 1, BUCKET_LEVEL_UP, "level progress bar"},
    {KEY_LEVEL_PROGRESS_BAR_FILL_AMOUNT, T::FLOAT, 0.0f, BUCKET_LEVEL_UP, "level progress bar"},
    {KEY_LEVEL_UP_PURCHASE_LEVEL_SPEED, T::INT, 0, BUCKET_LEVEL_UP, "level-up purchases"},
    {KEY_LEVEL_UP_PURCHASE_LEVEL_CARRY, T::INT, 0, BUCKET_LEVEL_UP, "level-up purchases"},
    {KEY_LEVEL_UP_PURCHASE_LEVEL_PRODUCTION, T::INT, 0, BUCKET_LEVEL_UP, "level-up purchases"},
    {KEY_LEVEL_UP_PURCHASE_LEVEL_SPEED_MAX, T::BOOL, false, BUCKET_LEVEL_UP, "level-up purchases"},
    {KEY_LEVEL_UP_PURCHASE_LEVEL_CARRY_MAX, T::BOOL, false, BUCKET_LEVEL_UP, "level-up purchases"},
    {KEY_LEVEL_UP_PURCHASE_LEVEL_PRODUCTION_MAX, T::BOOL, false, BUCKET_LEVEL_UP, "level-up purchases"},
    {KEY_LEVEL_UP_PURCHASE_LEVEL_CURRENT_RV, T::INT, 2, BUCKET_LEVEL_UP, "level-up purchases"},

    {CURRENT_TOURNAMENT_INDEX, T::INT, 0, BUCKET_TOURNAMENT, "tournaments"},
    {HIGHEST_BEATEN_TOURNAMENT_INDEX, T::INT, -1, BUCKET_TOURNAMENT, "tournaments"},
    {CURRENT_TOURNAMENT_TITLE, T::STRING, CALLER, BUCKET_TOURNAMENT, "tournaments"},
    {CURRENT_TOURNAMENT_ELIMINATION_AMOUNT, T::INT, 0, BUCKET_TOURNAMENT, "tournaments"},
    {CURRENT_TOURNAMENT_CURRENT_ROUND, T::INT, 1, BUCKET_TOURNAMENT, "tournaments"},
    {CURRENT_TOURNAMENT_FINAL_ROUND, T::INT, 1, BUCKET_TOURNAMENT, "tournaments"},
    {CURRENT_TOURNAMENT_COMPETITORS, T::LIST, CALLER, BUCKET_TOURNAMENT, "tournaments"},
};

} // namespace

// The span takes its length from the static array, so adding or removing a row needs no change
// here.
std::span<const SaveKeyInfo> SaveKeyRegistry::All() {
    return KEYS;
}

// Matches a bucket key alone, without a sub key: "bool_value" finds its row, but the joined full
// key "bool_value_intro_completed" finds none.
const SaveKeyInfo* SaveKeyRegistry::Find(std::string_view bucketKey) {
    for (const SaveKeyInfo& info : KEYS) {
        // Compares the text, not the pointers, since the left side is a string_view. Case counts:
        // "music_enabled" does not match "MUSIC_ENABLED".
        if (bucketKey == info.bucketKey) {
            return &info;
        }
    }
    // Null means an unknown key. A known key without a fixed default still gives a row, with
    // monostate in it.
    return nullptr;
}

} // namespace TQCore::SaveData
