// Ghost files: no input may crash the reader, and a recording it accepts must write back and read back
// as the same recording.
#include "game/meta/competition/ghosts/GhostDataJson.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using TQGameplay::GhostData;
using TQGameplay::GhostDataJson;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GhostData ghost;
    if (!GhostDataJson::Parse(std::string_view(reinterpret_cast<const char*>(data), size), ghost)) {
        return 0;
    }
    GhostData again;
    std::string why;
    if (!GhostDataJson::Parse(GhostDataJson::Write(ghost), again, &why) || !(again == ghost)) {
        std::abort(); // what was accepted does not read back as itself
    }
    return 0;
}
