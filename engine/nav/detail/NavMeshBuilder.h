#pragma once
// Voxelises the bake input and builds one Detour tile from it.
#include "engine/nav/NavBakeInput.h"

#include <string>

namespace engine {

struct NavTileData {
    unsigned char* data = nullptr; // owned by Detour's allocator; hand to dtNavMesh with DT_TILE_FREE_DATA
    int size = 0;
    int polygons = 0;
};

// False with a reason when nothing walkable comes out.
bool BuildNavTile(const NavBakeInput& input, const NavBakeSettings& settings, NavTileData& out,
                  std::string& error);

} // namespace engine
