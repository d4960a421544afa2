// Scene and template files as the game builds them: no input may crash the builder, its reference
// and template resolution, or any component's field reading. Built as the content check builds them,
// with nothing awake, in a fresh world each time; templates named by the input come from the shipped
// assets.
//
// First byte even: the rest is a scene file ({"objects": [...]}). Odd: a template file ({"root": ...}).
#include "engine/core/Log.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformLog.h"
#include "game/core/GameLog.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Resources::SetRoot(WC_ASSETS_DIR);
    engine::SetLogSink([](const std::string&) {});
    engine::SetPlatformLogSink([](const std::string&) {});
    SetGameLogSink([](std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const nlohmann::json file = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (file.is_discarded()) {
        return 0;
    }
    engine::World world;
    engine::ObjectBuilder builder("fuzz");
    if (data[0] & 1) {
        const auto root = file.is_object() ? file.find("root") : file.end();
        builder.Build(root != file.end() ? *root : file, nullptr, nullptr, false);
    } else {
        builder.BuildScene(file, nullptr, false);
    }
    return 0;
}
