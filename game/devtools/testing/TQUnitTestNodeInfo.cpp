/*
 * Copies a registration into a test node and turns the reports arriving through the node's own
 * callback into a result, a finished flag and a detail text.
 */
#include "game/devtools/testing/TQUnitTestNodeInfo.h"

#include <filesystem>

namespace TQCore::UnitTest {

namespace {
std::string Where(const std::string& path, int line) {
    return std::filesystem::path(path).filename().string() + ":" + std::to_string(line);
}
} // namespace

TQUnitTestNodeInfo::TQUnitTestNodeInfo(const TQUnitTestRegistration& registration)
    : m_priotity(registration.attribute.Priority()), m_groupName(registration.attribute.GroupName()),
      m_testName(registration.attribute.TestName()), m_className(registration.className),
      m_methodName(registration.methodName), m_methodInfo(registration.method),
      m_unitTestType(registration.attribute.TestType()) {
    // The callback stores this address, so the node must stay alive and in place while a copy of
    // the callback may still report.
    m_callback.Initialise(this);
}

void TQUnitTestNodeInfo::OnSuccess(const std::string&, const std::string& callerPath, int callerLineNumber) {
    // After a reported failure, a later success neither turns the result true nor replaces the
    // recorded place of the failure.
    m_outputCallback = !m_failed;
    m_onFinishedCallback = true;
    if (!m_failed) {
        m_detail = Where(callerPath, callerLineNumber);
    }
}

void TQUnitTestNodeInfo::OnFailure(const std::string&, const std::string& callerPath, int callerLineNumber) {
    m_failed = true;
    m_outputCallback = false;
    m_onFinishedCallback = true;
    m_detail = "failed at " + Where(callerPath, callerLineNumber);
}

} // namespace TQCore::UnitTest
