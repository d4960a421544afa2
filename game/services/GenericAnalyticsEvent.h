/*
 * Holds an event's name and its parameters in four maps, one per value kind, which
 * AnalyticsService reads back to build a JSON line. The kinds number their parameters
 * independently, so string 0 and bool 0 coexist.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace TQCore {

// An analytics event with numbered parameters of four kinds, as the callers fill them.
class GenericAnalyticsEvent {
public:
    GenericAnalyticsEvent() = default;
    explicit GenericAnalyticsEvent(std::string name) : m_name(std::move(name)) {}

    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& GetName() const { return m_name; }

    // Setting an index again replaces its value; indexes may have gaps.
    void SetInt(int index, std::int64_t value) { m_ints[index] = value; }
    void SetString(int index, std::string value) { m_strings[index] = std::move(value); }
    void SetFloat(int index, double value) { m_floats[index] = value; }
    void SetBool(int index, bool value) { m_bools[index] = value; }

    // Read-only views: at() throws for an index never set, so check count() or set it first.
    const std::map<int, std::int64_t>& GetInts() const { return m_ints; }
    const std::map<int, std::string>& GetStrings() const { return m_strings; }
    const std::map<int, double>& GetFloats() const { return m_floats; }
    const std::map<int, bool>& GetBools() const { return m_bools; }

private:
    std::string m_name;
    std::map<int, std::int64_t> m_ints;
    std::map<int, std::string> m_strings;
    std::map<int, double> m_floats;
    std::map<int, bool> m_bools;
};

} // namespace TQCore
