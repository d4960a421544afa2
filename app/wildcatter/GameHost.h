#pragma once
#include "Options.h"

#include <memory>

namespace engine {
class World;
}

// Owns the world for one run of the game: set-up, the frame loop, the report, shutdown.
class GameHost {
public:
    explicit GameHost(const Options& options);
    ~GameHost();
    // The process exit status.
    int Run();

private:
    bool SetUp();
    void WriteReport(double wallSeconds) const;

    Options m_options;
    std::unique_ptr<engine::World> m_world;
    int64_t m_frames = 0;
};
