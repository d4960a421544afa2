#pragma once
// Helpers of the audio tests: authored fields read from JSON text, and the engine's log lines.
#include "engine/core/Fields.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace audiotest {

template <class T> void LoadFields(T& asset, const char* text) {
    const nlohmann::json node = nlohmann::json::parse(text);
    engine::FieldSet f(node, nullptr, "test");
    asset.Fields(f);
}

// Collects log lines while it lives.
struct LogLines {
    std::vector<std::string> lines;
    LogLines() {
        engine::SetLogSink([this](const std::string& l) { lines.push_back(l); });
    }
    ~LogLines() { engine::SetLogSink({}); }
};

} // namespace audiotest
