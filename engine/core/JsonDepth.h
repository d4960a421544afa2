#pragma once
// JSON that later code walks by recursion (scenes, templates, content checks): a document nested far
// deeper than any real one would overflow the stack there. These parse it with a bound on the depth,
// dropping anything below it as it is read, so no deep tree is ever built.
#include <nlohmann/json.hpp>

#include <string_view>

namespace engine {

// A parser callback that drops values nested deeper than `maxDepth` and sets `tooDeep` when it does;
// `tooDeep` must outlive the parse.
nlohmann::json::parser_callback_t JsonDepthGuard(int maxDepth, bool& tooDeep);

// The parsed text; discarded when it is not JSON or is nested deeper than `maxDepth` (then `tooDeep`,
// when given, is set).
nlohmann::json ParseJsonWithinDepth(std::string_view text, int maxDepth, bool* tooDeep = nullptr);

} // namespace engine
