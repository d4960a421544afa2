/*
 * Collects the report's lines and works out which file an engine log line belongs to. KnowScene
 * and KnowResource fill the map that SplitContext searches, so they have to run before the log
 * lines arrive. Everything ends in Add, which drops a line equal to an earlier one.
 */
#include "game/devtools/content/ContentReport.h"

#include <algorithm>

namespace devtools {

ContentReport::ContentReport(std::string assetsRoot) : m_root(std::move(assetsRoot)) {
    // SplitContext appends one slash of its own, so "assets//" has to become "assets" to match; a
    // lone "/" is kept.
    while (m_root.size() > 1 && m_root.back() == '/') {
        m_root.pop_back();
    }
}

void ContentReport::KnowScene(const std::string& name) {
    m_contextFiles["scenes/" + name] = "scenes/" + name + ".json";
}

void ContentReport::KnowResource(const std::string& path) {
    const std::string file = "resources/" + path + ".json";
    // A resource may be named with or without the leading folder, and both forms lead to the same
    // file.
    m_contextFiles[path] = file;
    m_contextFiles["resources/" + path] = file;
}

void ContentReport::Add(const std::string& file, const std::string& object, const std::string& what) {
    std::string line = file + ": " + (object.empty() ? what : object + ": " + what);
    if (m_seen.insert(line).second) {
        m_lines.emplace_back(file, std::move(line));
    }
}

bool ContentReport::SplitContext(const std::string& context, std::string& file, std::string& detail) const {
    // The animation module names files by their full path, sometimes followed by a part of the file.
    const std::string rootPrefix = m_root + "/";
    const size_t json = context.find(".json");
    if (context.compare(0, rootPrefix.size(), rootPrefix) == 0 && json != std::string::npos) {
        // With root "assets", "assets/animations/x.json state Intro" gives file
        // "animations/x.json" and detail "state Intro". The 5 is the length of ".json" and the 6
        // also skips the separator; min keeps substr from throwing when nothing follows.
        file = context.substr(rootPrefix.size(), json + 5 - rootPrefix.size());
        detail = context.substr(std::min(context.size(), json + 6));
        return true;
    }
    auto it = m_contextFiles.find(context);
    if (it == m_contextFiles.end()) {
        return false;
    }
    file = it->second;
    detail.clear();
    return true;
}

void ContentReport::AddLogLine(const std::string& file, const std::string& line) {
    const size_t colon = line.find(": ");
    std::string owner, detail;
    if (colon != std::string::npos && SplitContext(line.substr(0, colon), owner, detail)) {
        const std::string what = line.substr(colon + 2);
        Add(owner, "", detail.empty() ? what : detail + ": " + what);
        return;
    }
    Add(file, "", line);
}

std::vector<std::string> ContentReport::Lines() const {
    std::vector<std::pair<std::string, std::string>> sorted = m_lines;
    // The sort must be stable to keep the order of discovery within a file.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (auto& [file, line] : sorted) {
        out.push_back(std::move(line));
    }
    return out;
}

} // namespace devtools
