#pragma once
// The marked test methods of the program, recorded as it starts: every TQ_UNIT_TEST adds one entry
// before main runs, so the node manager finds them all without a list kept by hand.
//
//     class SplineChecks {
//     public:
//         static void Ends(TQCore::UnitTest::TQUnitTestCallback& callback);
//     };
//     TQ_UNIT_TEST(SplineChecks, Ends, TQCore::UnitTest::UnitTestType::EDIT_MODE, "Splines", "Ends", 1);
//
// Only a static method taking the callback can be marked: anything else does not compile. Put the
// marks in a source file of a library the program links whole, or the linker drops them.
#include "game/devtools/testing/TQUnitTestAttribute.h"
#include "game/devtools/testing/TQUnitTestCallback.h"

#include <string>
#include <vector>

namespace TQCore::UnitTest {

using TQUnitTestMethod = void (*)(TQUnitTestCallback& callback);

struct TQUnitTestRegistration {
    TQUnitTestAttribute attribute;
    std::string className;
    std::string methodName;
    TQUnitTestMethod method = nullptr;
};

class TQUnitTestRegistry {
public:
    // Every marked method, in the order the program recorded them.
    static const std::vector<TQUnitTestRegistration>& All();
    static void Add(TQUnitTestRegistration registration);
};

// One mark; lives as a static object next to the method it marks.
struct TQUnitTestRegistrar {
    TQUnitTestRegistrar(TQUnitTestAttribute attribute, const char* className, const char* methodName,
                        TQUnitTestMethod method) {
        TQUnitTestRegistry::Add({std::move(attribute), className, methodName, method});
    }
};

} // namespace TQCore::UnitTest

#define TQ_UNIT_TEST_JOIN2(a, b) a##b
#define TQ_UNIT_TEST_JOIN(a, b) TQ_UNIT_TEST_JOIN2(a, b)
// Marks CLASS::METHOD (static, taking TQUnitTestCallback&) as a test of the given mode, group, name
// and priority.
#define TQ_UNIT_TEST(CLASS, METHOD, TYPE, GROUP, NAME, PRIORITY)                                             \
    static const ::TQCore::UnitTest::TQUnitTestRegistrar TQ_UNIT_TEST_JOIN(s_tqUnitTest_, __LINE__)(         \
        ::TQCore::UnitTest::TQUnitTestAttribute(TYPE, GROUP, NAME, PRIORITY), #CLASS, #METHOD,               \
        static_cast<::TQCore::UnitTest::TQUnitTestMethod>(&CLASS::METHOD))
