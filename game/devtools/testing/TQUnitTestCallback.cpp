#include "game/devtools/testing/TQUnitTestCallback.h"

namespace TQCore::UnitTest {

void TQUnitTestCallback::Success(std::source_location where) const {
    if (m_delegate) {
        m_delegate->OnSuccess(where.function_name(), where.file_name(), static_cast<int>(where.line()));
    }
}

void TQUnitTestCallback::Failed(std::source_location where) const {
    if (m_delegate) {
        m_delegate->OnFailure(where.function_name(), where.file_name(), static_cast<int>(where.line()));
    }
}

void TQUnitTestCallback::Check(bool ok, std::source_location where) const {
    if (ok) {
        Success(where);
    } else {
        Failed(where);
    }
}

} // namespace TQCore::UnitTest
