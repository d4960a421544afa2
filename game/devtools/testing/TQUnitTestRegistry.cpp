/*
 * Keeps the registrations in a static local built on first use, so marks in other source files can
 * add to it whatever order static objects are constructed in.
 */
#include "game/devtools/testing/TQUnitTestRegistry.h"

namespace TQCore::UnitTest {

namespace {
std::vector<TQUnitTestRegistration>& Registrations() {
    static std::vector<TQUnitTestRegistration> all;
    return all;
}
} // namespace

const std::vector<TQUnitTestRegistration>& TQUnitTestRegistry::All() {
    return Registrations();
}

void TQUnitTestRegistry::Add(TQUnitTestRegistration registration) {
    Registrations().push_back(std::move(registration));
}

} // namespace TQCore::UnitTest
