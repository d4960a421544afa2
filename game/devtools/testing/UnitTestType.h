#pragma once
// Whether a marked test runs in the editing tool (one after another, by the node manager) or in play.
namespace TQCore::UnitTest {

enum class UnitTestType { EDIT_MODE = 0, PLAY_MODE = 1 };

// "EDIT_MODE" or "PLAY_MODE": the mode's name as results files spell it.
const char* UnitTestTypeName(UnitTestType type);

} // namespace TQCore::UnitTest
