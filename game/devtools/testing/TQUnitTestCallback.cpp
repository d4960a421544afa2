/*
 * Forwards test reports to the delegate given to Initialise; while none is set, reports are
 * dropped silently.
 */
#include "game/devtools/testing/TQUnitTestCallback.h"

namespace TQCore::UnitTest {

void TQUnitTestCallback::Success(CallSite where) const {
    if (m_delegate) {
        m_delegate->OnSuccess(where.function, where.file, where.line);
    }
}

void TQUnitTestCallback::Failed(CallSite where) const {
    if (m_delegate) {
        m_delegate->OnFailure(where.function, where.file, where.line);
    }
}

void TQUnitTestCallback::Check(bool ok, CallSite where) const {
    if (ok) {
        // Passing where on keeps the caller's own position; without it the report would name this
        // line.
        Success(where);
    } else {
        Failed(where);
    }
}

} // namespace TQCore::UnitTest
