/*
 * Names the texts under which the save store keeps its values, so that the code using a value and
 * the registry row describing it share one spelling. Storage keys name a bucket's preference
 * entry, bucket keys name values inside a bucket, and sub keys are joined behind a bucket key. The
 * text, not the C++ name, is what gets saved: a constant can be renamed freely, while changing its
 * string leaves values saved under the old one unread unless they are migrated.
 */
#pragma once

// Bucket keys of the save store and the storage keys of the buckets that own them.
namespace SaveKeys {

// Storage keys (one preference entry each).
inline constexpr const char* BUCKET_GAME_CORE = "BUCKET_GAME_CORE";
inline constexpr const char* BUCKET_USE_STATS = "BUCKET_USE_STATS";
inline constexpr const char* BUCKET_USER_SETTINGS = "BUCKET_USER_SETTINGS";
inline constexpr const char* BUCKET_GAMEPLAYSUBMODULE = "BUCKET_GAMEPLAYSUBMODULE";
// Begins like the storage key above it; the two stay apart because the manager looks storage keys
// up whole, in a hash map.
inline constexpr const char* BUCKET_GAMEPLAY = "BUCKET_GAMEPLAY";
inline constexpr const char* BUCKET_HYBRID = "BUCKET_HYBRID";
// This text does not follow the constant's name, and it is also the start of bucket keys such as
// "key_level_up_purchase_level_speed". They do not clash, as storage keys and bucket keys are
// looked up in separate tables.
inline constexpr const char* BUCKET_LEVEL_UP = "key_level_up";
inline constexpr const char* BUCKET_TOURNAMENT = "BUCKET_TOURNAMENT";

// Service layer.
inline constexpr const char* PROGRESS_MANAGER_LEVEL_INDEX = "progress_manager_level_index";
inline constexpr const char* PROGRESS_MANAGER_STAGE_INDEX = "progress_manager_stage_index";
inline constexpr const char* TOTAL_NUMBER_OF_PLAYS = "total_number_of_plays";
inline constexpr const char* MUSIC_ENABLED = "MUSIC_ENABLED";
inline constexpr const char* SFX_ENABLED = "SFX_ENABLED";
inline constexpr const char* HAPTIC_ENABLED = "haptic_enabled";
// The graphics quality the first windowed run measured for this machine (0 low, 1 medium, 2 high).
inline constexpr const char* GRAPHICS_QUALITY = "graphics_quality";

// Gameplay library.
inline constexpr const char* SIMPLE_BANK_MONEY = "simple_bank_money";
inline constexpr const char* BEST_SCORE = "best_score";
inline constexpr const char* CURRENT_XP = "current_xp";
inline constexpr const char* CURRENT_LEVEL = "current_level";
// With the sub key "_index" this would join to the same full key as PROGRESS_MANAGER_LEVEL_INDEX.
// The registry puts the two in different buckets, so they would still be separate values.
inline constexpr const char* PROGRESS_MANAGER_LEVEL = "progress_manager_level";
inline constexpr const char* PROGRESS_MANAGER_STAGE = "progress_manager_stage";
inline constexpr const char* UPGRADE_MANAGER_UPGRADE = "upgrade_manager_upgrade";
inline constexpr const char* WHILE_AWAY_TIME_STAMP = "while_away_time_stamp";
inline constexpr const char* UPGRADE_PURCHASED = "upgrade_purchased";
inline constexpr const char* UPGRADE_UNAFFORD_COST = "upgrade_unafford_cost";
inline constexpr const char* UPGRADE_AFFORD_COST = "upgrade_afford_cost";
inline constexpr const char* UPGRADE_DECAY = "upgrade_decay";
inline constexpr const char* UNLOCKED_ITEMS = "unlocked_items";
inline constexpr const char* SKIPPED_ITEMS = "skipped_items";
// The spelling is part of the saved full key, so it has to stay as it is for existing saves to be
// found.
inline constexpr const char* EQUIPED_ITEMS = "equiped_items";
inline constexpr const char* SEEN_COSMETICS = "seen_cosmetics";
inline constexpr const char* PRIZE_BOX_KEYS = "prize_box_keys";
inline constexpr const char* PRIZE_BOX_CURRENT_INDEX = "prize_box_current_index";
inline constexpr const char* VISITS_TO_PRIZE_BOX_SCREEN = "visits_to_prize_box_screen";
// Starts with the whole text of the key above and shares its bucket, so DeleteKeysWhere on
// "visits_to_prize_box_screen" offers this one too, with "_no_cosmetic" as the rest; the match
// function must refuse it if the value is to be kept.
inline constexpr const char* VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC =
    "visits_to_prize_box_screen_no_cosmetic";
inline constexpr const char* PROGRESS_REWARD_CURRENT_PROGRESS = "progress_reward_current_progress";
inline constexpr const char* CURRENT_COSMETIC = "current_cosmetic";
inline constexpr const char* COSMETIC_UNLOCK_INDEX = "cosmetic_unlock_index";
inline constexpr const char* DOUBLE_BUTTON_IGNORE_COUNT = "double_button_ignore_count";
// The text has a "tqgameplay_" lead that the constant's name lacks, as has the equipped list
// below; the random unlock index has none.
inline constexpr const char* OBJECT_CUSTOMISATION_UNLOCKED_ITEMS =
    "tqgameplay_object_customisation_unlocked_items";
inline constexpr const char* OBJECT_CUSTOMISATION_EQUIPPED_ITEMS =
    "tqgameplay_object_customisation_equipped_items";
inline constexpr const char* OBJECT_CUSTOMISATION_RANDOM_UNLOCK_INDEX =
    "object_customisation_random_unlock_index";
inline constexpr const char* SAMPLE_LEY = "sample_ley";

// The game.
inline constexpr const char* LEVEL_DURATION = "level_duration";
inline constexpr const char* JSON_DATA = "json_data";
// One bucket key shared by several flags that only their sub keys tell apart: with
// SUB_INTRO_COMPLETED the full key is "bool_value_intro_completed". Two users with the same sub
// key would share one flag.
inline constexpr const char* BOOL_VALUE = "bool_value";
inline constexpr const char* INTS_WATCHED = "ints_watched";
inline constexpr const char* PLAYER_ADDITIONAL_SPEED = "player_additional_speed";
inline constexpr const char* PLAYER_ADDITIONAL_CAPACITY = "player_additional_capacity";
inline constexpr const char* WORKER_ADDITIONAL_CAPACITY = "worker_additional_capacity";
inline constexpr const char* MACHINE_ADDITIONAL_SPEED = "machine_additional_speed";
inline constexpr const char* LEVEL_NAME_INDEX = "level_name_index";
inline constexpr const char* GAINED_EXTRA_RESOURCES_RV = "gained_extra_resources_rv";
inline constexpr const char* FTUE_EXTRA_RESOURCES_RV = "ftue_extra_resources_rv";
inline constexpr const char* SHOTWN_FTUE_EXTRA_RESOURCES_RV = "shotwn_ftue_extra_resources_rv";
inline constexpr const char* REWARD_INDEX = "reward_index";

// Level-up.
inline constexpr const char* KEY_LEVEL_PROGRESS_BAR_LEVEL_NUMBER = "key_level_progress_bar_level_number";
inline constexpr const char* KEY_LEVEL_PROGRESS_BAR_FILL_AMOUNT = "key_level_progress_bar_fill_amount";
inline constexpr const char* KEY_LEVEL_UP_PURCHASE_LEVEL_SPEED = "key_level_up_purchase_level_speed";
inline constexpr const char* KEY_LEVEL_UP_PURCHASE_LEVEL_CARRY = "key_level_up_purchase_level_carry";
inline constexpr const char* KEY_LEVEL_UP_PURCHASE_LEVEL_PRODUCTION =
    "key_level_up_purchase_level_production";
// The speed level's key is the start of this one and both live in the same bucket, so a sub key
// "_max" under the level key would write over this flag.
inline constexpr const char* KEY_LEVEL_UP_PURCHASE_LEVEL_SPEED_MAX = "key_level_up_purchase_level_speed_max";
inline constexpr const char* KEY_LEVEL_UP_PURCHASE_LEVEL_CARRY_MAX = "key_level_up_purchase_level_carry_max";
inline constexpr const char* KEY_LEVEL_UP_PURCHASE_LEVEL_PRODUCTION_MAX =
    "key_level_up_purchase_level_production_max";
inline constexpr const char* KEY_LEVEL_UP_PURCHASE_LEVEL_CURRENT_RV =
    "key_level_up_purchase_level_current_rv";

// Tournaments (their bucket is defined but not created, so these never persist).
inline constexpr const char* CURRENT_TOURNAMENT_INDEX = "CURRENT_TOURNAMENT_INDEX";
inline constexpr const char* HIGHEST_BEATEN_TOURNAMENT_INDEX = "HIGHEST_BEATEN_TOURNAMENT_INDEX";
inline constexpr const char* CURRENT_TOURNAMENT_TITLE = "CURRENT_TOURNAMENT_TITLE";
inline constexpr const char* CURRENT_TOURNAMENT_ELIMINATION_AMOUNT = "CURRENT_TOURNAMENT_ELIMINATION_AMOUNT";
inline constexpr const char* CURRENT_TOURNAMENT_CURRENT_ROUND = "CURRENT_TOURNAMENT_CURRENT_ROUND";
inline constexpr const char* CURRENT_TOURNAMENT_FINAL_ROUND = "CURRENT_TOURNAMENT_FINAL_ROUND";
inline constexpr const char* CURRENT_TOURNAMENT_COMPETITORS = "CURRENT_TOURNAMENT_COMPETITORS";

// Sub keys under BOOL_VALUE (each followed by the parts their owners append).
inline constexpr const char* SUB_RESOURCES_USED = "_resources_used";
inline constexpr const char* SUB_INTRO_COMPLETED = "_intro_completed";
inline constexpr const char* SUB_INTRO_LEVEL_COMPLETED = "_intro_level_completed";
inline constexpr const char* SUB_FTUE_COMPLETE = "_ftue_complete";
// Has no leading underscore, so the full key runs on as "bool_valuearrow_shown_first_"; the
// trailing one keeps the appended part apart.
inline constexpr const char* SUB_ARROW_SHOWN_FIRST = "arrow_shown_first_";
inline constexpr const char* SUB_INTERSTITIAL_FTUE_TIMER_USED = "interstitial_ftue_timer_used";

} // namespace SaveKeys
