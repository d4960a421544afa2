#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The game's command line.
struct Options {
    std::string dataDir;
    std::string settingsFile;
    std::optional<uint32_t> seed;
    int windowWidth = 540;
    int windowHeight = 960;
    bool fullscreen = false;
    bool headless = false;
    bool autoplay = false;
    int stages = -1;
    int64_t frames = -1;
    float speed = 1.0f;
    std::string screenshot;
    int64_t screenshotFrame = -1;
    std::string report;
    int completeStages = 0;
    // Development: each stage is filmed from its overview shot, the whole site at once.
    bool overview = false;
    // Development: start in another scene than the game's main one (e.g. the "Boot" demo site).
    std::string bootScene;
    // Development: a CSV of every frame's wall time and the save writer's activity.
    std::string frameTrace;
    bool help = false;
    bool version = false;
};

// Fills out from argv; on a bad argument returns false with a message in error.
bool ParseOptions(int argc, const char* const* argv, Options& out, std::string& error);
const char* UsageText();
