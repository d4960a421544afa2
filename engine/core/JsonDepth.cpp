/*
 * Parses JSON with a nesting limit, using a parser callback that raises a flag when a value lies
 * too deep.
 */
#include "engine/core/JsonDepth.h"

namespace engine {

nlohmann::json::parser_callback_t JsonDepthGuard(int maxDepth, bool& tooDeep) {
    return [maxDepth, &tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > maxDepth) {
            tooDeep = true;
            return false;
        }
        return true;
    };
}

nlohmann::json ParseJsonWithinDepth(std::string_view text, int maxDepth, bool* tooDeep) {
    bool deep = false;
    nlohmann::json parsed =
        nlohmann::json::parse(text.begin(), text.end(), JsonDepthGuard(maxDepth, deep), false);
    if (tooDeep) {
        *tooDeep = deep;
    }
    // A refused value is merely dropped by the parser, so the whole result is discarded rather
    // than returned with pieces gone.
    return deep ? nlohmann::json(nlohmann::json::value_t::discarded) : parsed;
}

} // namespace engine
