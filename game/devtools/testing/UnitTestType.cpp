/*
 * Names a mode; a value other than PLAY_MODE gives "EDIT_MODE".
 */
#include "game/devtools/testing/UnitTestType.h"

namespace TQCore::UnitTest {

const char* UnitTestTypeName(UnitTestType type) {
    return type == UnitTestType::PLAY_MODE ? "PLAY_MODE" : "EDIT_MODE";
}

} // namespace TQCore::UnitTest
