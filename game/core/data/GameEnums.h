#pragma once
// The vocabulary shared by every subsystem. Resource, mystery-box and level-up values are stored in
// saves and authored data as integers: never renumber them.
#include <cstdint>

class GameEnums {
public:
    enum class ResourceType : std::int32_t {
        OIL_BARREL = 0,
        JERRY_CAN = 1,
        CANISTER = 2,
        COUNT = 3, // as a storage count filter: every type together
    };

    enum class MachineType : std::int32_t {
        CENTRAL_OIL_STATION = 0,
        DISTILLATION_PLANT = 1,
        FURNACE_STATION = 2,
    };

    enum class ExtensionType : std::int32_t {
        OIL_PUMP = 0,
        WIND_MILL = 1,
        CENTRIFUGAL_PUMP = 2,
        NONE = 3, // on a machine: accepts no extension
    };

    enum class MysteryBoxType : std::int32_t {
        HOVERBOARD = 0,
        SEGWAY = 1,
        PRODUCTION = 2,
        CARRY = 3,
        RESOURCES = 4,
    };

    enum class LevelUpPurchaseType : std::int32_t {
        SPEED = 0,
        CARRY = 1,
        PRODUCTION = 2,
    };

    enum class CharacterHoldingType : std::int32_t {
        NOTHING = 0,
        EXTENSION = 1,
    };

    enum class CharacterMovementType : std::int32_t {
        FOOT = 0,
        SEGWAY = 1,
        HOVERBOARD = 2,
        ROLLERBLADES = 3,
    };

    enum class ThemeType : std::int32_t {
        DESERT = 0,
        SNOW = 1,
        JUNGLE = 2,
        NUM_THEMES = 3,
    };

    enum class BarrelColour : std::int32_t {
        DEFAULT = 0,
        RED = 1,
        PURPLE = 2,
        PINK = 3,
        GREEN = 4,
        ORANGE = 5,
        YELLOW = 6,
    };
};
