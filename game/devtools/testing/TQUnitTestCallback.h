#pragma once
// What a marked test reports through: Success or Failed, each with where it was called from (filled in
// by the compiler), passed on to the reporting side when one is set. A test may report in the same
// call or frames later (from a routine it started).
#include <string>

namespace TQCore::UnitTest {

// Where a report was made from, filled in at the call by the compiler's built-ins (what
// std::source_location does, which the clang of the fuzz build cannot compile with this standard
// library).
struct CallSite {
    const char* function = "";
    const char* file = "";
    int line = 0;

    static constexpr CallSite Here(const char* function = __builtin_FUNCTION(),
                                   const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return {function, file, line};
    }
};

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
    void Success(CallSite where = CallSite::Here()) const;
    void Failed(CallSite where = CallSite::Here()) const;
    // Success when ok, else Failed: the check's outcome as the report.
    void Check(bool ok, CallSite where = CallSite::Here()) const;

private:
    IDelegate* m_delegate = nullptr;
};

} // namespace TQCore::UnitTest
