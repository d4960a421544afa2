/*
 * Loads the default font on first request, and never retries after a failure.
 */
#include "engine/render/RenderResources.h"

namespace engine {

Font* RenderResources::DefaultFont() {
    if (!m_fontTried) {
        m_fontTried = true;
        m_font = Font::LoadDefault();
    }
    return m_font.get();
}

} // namespace engine
