#pragma once
// The advert placements the game asks the ad service for, by name. The mystery-box reel asks with the
// placement its reward carries and the earnings buttons with the ones in their settings.

namespace AdLocations {

namespace Int {
inline constexpr const char* MID_GAMEPLAY = "during_level";
} // namespace Int

namespace Reward {
inline constexpr const char* EXTRA_RESOURCES = "extra_resources";
inline constexpr const char* PLAYER_UPGRADE_SEGWAY = "player_segway";
inline constexpr const char* PLAYER_UPGRADE_ROBOT_ARM = "player_robot_hand";
inline constexpr const char* CARRY_UPGRADE = "capacity";
inline constexpr const char* SPEED_UPGRADE = "speed";
inline constexpr const char* WORKER_TEMP_SPEED_INCREASE = "worker_boost";
} // namespace Reward

namespace Type {
inline constexpr const char* PLAYER = "player_";
inline constexpr const char* WORKER = "worker_";
} // namespace Type

} // namespace AdLocations
