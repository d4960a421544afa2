/*
 * Turns events into JSON lines appended to one size-capped file. Send writes an event immediately;
 * a keyed event waits in m_open until CloseKeyedEvent passes it to Send. Append opens the file on
 * demand, rotates it and tracks its length in m_size, while m_failed turns later attempts to open
 * it into silent drops. Shutdown, also run by the destructor, writes the offer count before
 * closing the file.
 */
#include "game/services/AnalyticsService.h"

#include "engine/platform/PlatformLog.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>

namespace TQCore {
namespace {

using nlohmann::json;

// Indexes become string keys: an int map {0: 3} yields "int":{"0":3}, and an empty map adds no
// key.
template <class Map> void PutGroup(json& line, const char* name, const Map& values) {
    if (values.empty()) {
        return;
    }
    json group = json::object();
    for (const auto& [index, value] : values) {
        group[std::to_string(index)] = value;
    }
    line[name] = std::move(group);
}

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

AnalyticsService::AnalyticsService(std::string filePath, std::size_t maxBytes)
    : m_filePath(std::move(filePath)), m_maxBytes(maxBytes) {}

AnalyticsService::~AnalyticsService() {
    Shutdown();
}

std::string AnalyticsService::ToJsonLine(const GenericAnalyticsEvent& event, std::int64_t timeMs) {
    json line = {{"time_ms", timeMs}, {"event", event.GetName()}};
    PutGroup(line, "int", event.GetInts());
    PutGroup(line, "string", event.GetStrings());
    PutGroup(line, "float", event.GetFloats()); // a non-finite value is written as null
    PutGroup(line, "bool", event.GetBools());
    // The replace handler substitutes invalid UTF-8, which the default strict handler would throw
    // on.
    return line.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

bool AnalyticsService::Open() {
    if (m_file) {
        return true;
    }
    if (m_failed) {
        return false;
    }
    m_file = std::fopen(m_filePath.c_str(), "ab");
    if (!m_file) {
        m_failed = true;
        engine::PlatformLog("analytics: cannot open " + m_filePath + "; events are dropped");
        return false;
    }
    // Append mode keeps lines from earlier runs, so their bytes must count towards the cap.
    std::error_code ec;
    auto size = std::filesystem::file_size(m_filePath, ec);
    m_size = ec ? 0 : static_cast<std::size_t>(size);
    return true;
}

void AnalyticsService::Append(const std::string& line) {
    if (!Open()) {
        return;
    }
    // With a cap of 100, a file of 80 bytes and a line of 30 rotates first, since 110 exceeds 100;
    // an empty file is never rotated.
    if (m_size > 0 && m_size + line.size() > m_maxBytes) {
        std::fclose(m_file);
        m_file = nullptr;
        std::error_code ec;
        std::filesystem::rename(m_filePath, m_filePath + ".1", ec);
        if (ec) {
            // Without a rotation the file would grow without bound; start it again instead.
            std::filesystem::remove(m_filePath, ec);
        }
        if (!Open()) {
            return;
        }
    }
    // A single line longer than the cap is not kept.
    if (line.size() > m_maxBytes) {
        return;
    }
    std::fwrite(line.data(), 1, line.size(), m_file);
    std::fflush(m_file);
    m_size += line.size();
}

void AnalyticsService::Send(const GenericAnalyticsEvent& event) {
    Append(ToJsonLine(event, NowMs()));
}

int AnalyticsService::AddKeyedEvent(GenericAnalyticsEvent event) {
    int key = m_nextKey++;
    m_open.emplace(key, std::move(event));
    return key;
}

// The pointer stays valid while other events are added or closed, as std::map nodes do not move;
// closing this one ends it.
GenericAnalyticsEvent* AnalyticsService::GetKeyedEvent(int key) {
    auto it = m_open.find(key);
    return it == m_open.end() ? nullptr : &it->second;
}

void AnalyticsService::CloseKeyedEvent(int key) {
    auto it = m_open.find(key);
    if (it == m_open.end()) {
        return;
    }
    Send(it->second);
    m_open.erase(it);
}

void AnalyticsService::IncreaseRewardAdOfferedCount() {
    // Keys start at 1, so the initial 0 finds nothing and the first offer opens the event, seeds 0
    // and counts to 1.
    GenericAnalyticsEvent* event = GetKeyedEvent(m_rewardOfferedKey);
    if (!event) {
        m_rewardOfferedKey = AddKeyedEvent(GenericAnalyticsEvent(REWARD_AD_OFFERED_EVENT));
        event = GetKeyedEvent(m_rewardOfferedKey);
        event->SetInt(0, 0);
    }
    event->SetInt(0, event->GetInts().at(0) + 1);
}

// Other open events are discarded unwritten; a second call finds neither key nor file and does
// nothing.
void AnalyticsService::Shutdown() {
    CloseKeyedEvent(m_rewardOfferedKey);
    m_open.clear();
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
}

} // namespace TQCore
