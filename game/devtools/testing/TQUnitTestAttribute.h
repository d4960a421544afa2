#pragma once
// What marks a test method: its mode, group, name and priority (lower runs first within its group).
// C++ has no attributes to read back at run time, so TQ_UNIT_TEST (TQUnitTestRegistry.h) stands for
// putting this on a method: it records the attribute beside the method when the program starts.
#include "game/devtools/testing/UnitTestType.h"

#include <string>

namespace TQCore::UnitTest {

class TQUnitTestAttribute {
public:
    TQUnitTestAttribute() = default;
    TQUnitTestAttribute(UnitTestType testType, std::string groupName, std::string testName, int priority)
        : m_groupName(std::move(groupName)), m_testName(std::move(testName)), m_priority(priority),
          m_testType(testType) {}

    const std::string& GroupName() const { return m_groupName; }
    const std::string& TestName() const { return m_testName; }
    int Priority() const { return m_priority; }
    UnitTestType TestType() const { return m_testType; }
    bool Output() const { return m_output; }
    void SetOutput(bool output) { m_output = output; }

private:
    std::string m_groupName;
    std::string m_testName;
    int m_priority = 0;
    bool m_output = false;
    UnitTestType m_testType = UnitTestType::EDIT_MODE;
};

} // namespace TQCore::UnitTest
