#pragma once
// One discovered test: what its mark says, where it is declared, the method, and its outcome. The
// node is also the reporting side of its callback: Success marks it passed and finished, Failed
// failed and finished (a failure stays, whatever is reported after it).
#include "game/devtools/testing/TQUnitTestCallback.h"
#include "game/devtools/testing/TQUnitTestRegistry.h"

#include <string>

namespace TQCore::UnitTest {

class TQUnitTestNodeInfo final : public IDelegate {
public:
    explicit TQUnitTestNodeInfo(const TQUnitTestRegistration& registration);
    TQUnitTestNodeInfo(const TQUnitTestNodeInfo&) = delete;
    TQUnitTestNodeInfo& operator=(const TQUnitTestNodeInfo&) = delete;

    int Priority() const { return m_priotity; }
    const std::string& GroupName() const { return m_groupName; }
    const std::string& TestName() const { return m_testName; }
    const std::string& ClassName() const { return m_className; }
    const std::string& MethodName() const { return m_methodName; }
    UnitTestType TestType() const { return m_unitTestType; }
    TQUnitTestMethod MethodInfo() const { return m_methodInfo; }
    TQUnitTestCallback& Callback() { return m_callback; }

    bool OutputCallback() const { return m_outputCallback; }
    void SetOutputCallback(bool result) { m_outputCallback = result; }
    bool OnFinishedCallback() const { return m_onFinishedCallback; }
    void SetOnFinishedCallback(bool finished) { m_onFinishedCallback = finished; }
    // Where the test last reported from ("file:line"), or why it failed without reporting.
    const std::string& Detail() const { return m_detail; }
    void SetDetail(std::string detail) { m_detail = std::move(detail); }

    void OnSuccess(const std::string& callerName, const std::string& callerPath,
                   int callerLineNumber) override;
    void OnFailure(const std::string& callerName, const std::string& callerPath,
                   int callerLineNumber) override;

private:
    int m_priotity = 0;
    std::string m_groupName;
    std::string m_testName;
    std::string m_className;
    std::string m_methodName;
    bool m_outputCallback = false;
    bool m_onFinishedCallback = false;
    bool m_failed = false;
    TQUnitTestCallback m_callback;
    TQUnitTestMethod m_methodInfo = nullptr;
    UnitTestType m_unitTestType = UnitTestType::EDIT_MODE;
    std::string m_detail;
};

} // namespace TQCore::UnitTest
