#pragma once
// An RGBA8 picture, top row first, and PNG writing.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width * height * 4, row 0 is the top

    const uint8_t* Pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    bool Empty() const {
        return width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4;
    }
    // Swaps rows top to bottom (GL reads bottom row first).
    void FlipVertically();
};

// False (with a log line) when the image is empty or the file cannot be written.
bool WritePng(const std::string& path, const Bitmap& image);

} // namespace engine
