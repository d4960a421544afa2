#pragma once
// Meshes, materials and the default font, shared by whichever renderer runs (GL or null).
#include <memory>

#include "engine/render/Font.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/mesh/MeshCache.h"

namespace engine {

struct RenderResources {
    MeshCache meshes;
    MaterialLibrary materials;

    // Loaded on first use; null (logged once) when no font file can be read.
    Font* DefaultFont();

private:
    std::unique_ptr<Font> m_font;
    bool m_fontTried = false;
};

} // namespace engine
