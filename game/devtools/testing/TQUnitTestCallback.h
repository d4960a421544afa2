#pragma once
// What a marked test reports through: Success or Failed, each with where it was called from (filled in
// by the compiler), passed on to the reporting side when one is set. A test may report in the same
// call or frames later (from a routine it started).
#include <source_location>
#include <string>

namespace TQCore::UnitTest {

class IDelegate {
public:
    virtual ~IDelegate() = default;
    virtual void OnSuccess(const std::string& callerName, const std::string& callerPath,
                           int callerLineNumber) = 0;
    virtual void OnFailure(const std::string& callerName, const std::string& callerPath,
                           int callerLineNumber) = 0;
};

class TQUnitTestCallback {
public:
    void Initialise(IDelegate* del) { m_delegate = del; }
    void Success(std::source_location where = std::source_location::current()) const;
    void Failed(std::source_location where = std::source_location::current()) const;
    // Success when ok, else Failed: the check's outcome as the report.
    void Check(bool ok, std::source_location where = std::source_location::current()) const;

private:
    IDelegate* m_delegate = nullptr;
};

} // namespace TQCore::UnitTest
