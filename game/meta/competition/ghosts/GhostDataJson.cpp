/*
 * Converts a GhostData to compact JSON text and back. Write builds an ordered tree and dumps it.
 * Parse checks the text's size, nesting and root first, then walks the tree with a Reader, whose
 * methods return false on the first problem and leave the reason in its shared string. The result
 * is built in a local recording and moved to the caller only when everything has passed.
 */
#include "game/meta/competition/ghosts/GhostDataJson.h"

#include "engine/core/JsonDepth.h"
#include "engine/platform/NumberText.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace TQGameplay {

namespace {

using Ordered = nlohmann::ordered_json;
using nlohmann::json;

// Deepest nesting the format has: the root, m_frames, a frame, metadata, an entry, its vector.
constexpr int MAX_DEPTH = 6;

double Num(float v) {
    return engine::FloatToShortestDouble(v);
}

// The ordered type keeps members in the order they are inserted; the plain json type would sort
// them by name.
Ordered Vector(const engine::Vec3& v) {
    Ordered o;
    o["x"] = Num(v.x);
    o["y"] = Num(v.y);
    o["z"] = Num(v.z);
    return o;
}

struct Reader {
    std::string why;

    // Keeps the first reason only, so an outer caller cannot replace the precise one. The constant
    // false lets callers report and leave in one statement.
    bool Fail(std::string reason) {
        if (why.empty()) {
            why = std::move(reason);
        }
        return false;
    }
    // The pointer leads into the parsed tree and is valid only while that tree lives. On null the
    // reason has already been recorded.
    const json* Member(const json& node, const char* name, const std::string& where) {
        auto it = node.find(name);
        if (it == node.end()) {
            Fail(where + " has no \"" + name + "\"");
            return nullptr;
        }
        return &*it;
    }
    bool Float(const json& node, const char* name, const std::string& where, float& out) {
        const json* v = Member(node, name, where);
        if (!v) {
            return false;
        }
        if (!v->is_number()) {
            return Fail(where + "." + name + " is not a number");
        }
        const double d = v->get<double>();
        // Checked as a double before narrowing, because converting a value outside float's range
        // is undefined. 1e39 is refused here.
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(FLT_MAX)) {
            return Fail(where + "." + name + " does not fit a float");
        }
        out = static_cast<float>(d);
        return true;
    }
    bool Integer(const json& node, const char* name, const std::string& where, std::int64_t min,
                 std::int64_t max, std::int64_t& out) {
        const json* v = Member(node, name, where);
        if (!v) {
            return false;
        }
        // The parser stores whole numbers without a minus sign as unsigned. They are compared
        // before the cast, since a value above the signed 64-bit range would otherwise turn
        // negative and slip under max. This branch does not look at min, so it relies on min being
        // zero or less, as it is for the callers here.
        if (v->is_number_unsigned()) {
            const std::uint64_t u = v->get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(max)) {
                return Fail(where + "." + name + " is out of range");
            }
            out = static_cast<std::int64_t>(u);
            return true;
        }
        // A number written with a fraction or exponent is refused even if its value is whole, such
        // as 3.0.
        if (!v->is_number_integer()) {
            return Fail(where + "." + name + " is not a whole number");
        }
        out = v->get<std::int64_t>();
        if (out < min || out > max) {
            return Fail(where + "." + name + " is out of range");
        }
        return true;
    }
    // On a wrong type, out still points at the member, so it may be used only after a true result.
    bool Object(const json& node, const char* name, const std::string& where, const json*& out) {
        out = Member(node, name, where);
        if (out && !out->is_object()) {
            return Fail(where + "." + name + " is not an object");
        }
        return out != nullptr;
    }
    bool Vector(const json& node, const char* name, const std::string& where, engine::Vec3& out) {
        const json* o = nullptr;
        const std::string at = where + "." + name;
        // The chain stops at the first failure, so o is dereferenced only once Object has
        // confirmed it. A failure can leave out partly filled.
        return Object(node, name, where, o) && Float(*o, "x", at, out.x) && Float(*o, "y", at, out.y) &&
               Float(*o, "z", at, out.z);
    }
    bool Metadata(const json& node, const std::string& where, GhostMetadata& out) {
        if (!node.is_object()) {
            return Fail(where + " is not an object");
        }
        std::int64_t key = 0;
        std::int64_t value = 0;
        constexpr std::int64_t MIN = std::numeric_limits<std::int32_t>::min();
        constexpr std::int64_t MAX = std::numeric_limits<std::int32_t>::max();
        if (!Integer(node, "key", where, MIN, MAX, key) ||
            !Vector(node, "vector3Value", where, out.vector3Value) ||
            !Integer(node, "integerValue", where, MIN, MAX, value) ||
            !Float(node, "floatValue", where, out.floatValue)) {
            return false;
        }
        // Both values were held to the 32-bit range above, so narrowing loses nothing.
        out.key = static_cast<int>(key);
        out.integerValue = static_cast<int>(value);
        return true;
    }
    bool Frame(const json& node, const std::string& where, GhostFrame& out) {
        if (!node.is_object()) {
            return Fail(where + " is not an object");
        }
        const json* rotation = nullptr;
        std::int64_t events = 0;
        const std::string at = where + ".rotation";
        // The rotation pointer is still null until Object succeeds, so that call has to stay ahead
        // of the four reads.
        if (!Vector(node, "position", where, out.position) || !Object(node, "rotation", where, rotation) ||
            !Float(*rotation, "x", at, out.rotation.x) || !Float(*rotation, "y", at, out.rotation.y) ||
            !Float(*rotation, "z", at, out.rotation.z) || !Float(*rotation, "w", at, out.rotation.w)) {
            return false;
        }
        // Written as a signed 32-bit set, so bit 31 comes back negative; both spellings are read.
        if (!Integer(node, "events", where, std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::uint32_t>::max(), events)) {
            return false;
        }
        // Conversion to unsigned works modulo 2^32, so -2147483648 and 2147483648 both become the
        // set with only bit 31.
        out.events = static_cast<std::uint32_t>(events);
        auto metadata = node.find("metadata");
        if (metadata == node.end() || metadata->is_null()) {
            return true;
        }
        if (!metadata->is_array()) {
            return Fail(where + ".metadata is not an array");
        }
        // The count is checked before the resize, so the text cannot ask for an arbitrarily large
        // allocation.
        if (metadata->size() > GhostDataJson::MAX_METADATA) {
            return Fail(where + ".metadata holds too many entries");
        }
        out.metadata.resize(metadata->size());
        for (size_t i = 0; i < metadata->size(); ++i) {
            // The path grows with each level, so a reason reads like "frame 3.metadata[1].key is
            // out of range".
            if (!Metadata((*metadata)[i], where + ".metadata[" + std::to_string(i) + "]", out.metadata[i])) {
                return false;
            }
        }
        return true;
    }
};

} // namespace

std::string GhostDataJson::Write(const GhostData& data) {
    Ordered root;
    root["m_fileName"] = data.m_fileName;
    root["m_recordingTime"] = Num(data.m_recordingTime);
    root["m_frameRate"] = Num(data.m_frameRate);
    Ordered frames = Ordered::array();
    for (const GhostFrame& frame : data.m_frames) {
        Ordered f;
        f["position"] = Vector(frame.position);
        Ordered rotation;
        rotation["x"] = Num(frame.rotation.x);
        rotation["y"] = Num(frame.rotation.y);
        rotation["z"] = Num(frame.rotation.z);
        rotation["w"] = Num(frame.rotation.w);
        f["rotation"] = std::move(rotation);
        // The bits are kept and only the sign reading changes: 0x80000001 is written as
        // -2147483647.
        f["events"] = static_cast<std::int32_t>(frame.events);
        Ordered metadata = Ordered::array();
        for (const GhostMetadata& m : frame.metadata) {
            Ordered entry;
            entry["key"] = m.key;
            entry["vector3Value"] = Vector(m.vector3Value);
            entry["integerValue"] = m.integerValue;
            entry["floatValue"] = Num(m.floatValue);
            metadata.push_back(std::move(entry));
        }
        f["metadata"] = std::move(metadata);
        frames.push_back(std::move(f));
    }
    root["m_frames"] = std::move(frames);
    // An indent of -1 puts everything on one line. The replace handler turns invalid UTF-8 in the
    // file name into the replacement character, where the default handler would throw.
    return root.dump(-1, ' ', false, Ordered::error_handler_t::replace);
}

bool GhostDataJson::Parse(std::string_view text, GhostData& out, std::string* why) {
    auto refuse = [why](std::string reason) {
        if (why) {
            *why = std::move(reason);
        }
        return false;
    };
    // Tested before parsing, so oversized text costs no parsing work.
    if (text.size() > MAX_TEXT_BYTES) {
        return refuse("the text is larger than a ghost file can be");
    }
    // Anything nested deeper than the format is dropped as it is read, so no deep tree is ever built.
    bool tooDeep = false;
    const json root = engine::ParseJsonWithinDepth(text, MAX_DEPTH, &tooDeep);
    // Depth is asked about before the discarded state, so text that is too deep is refused with
    // its own reason.
    if (tooDeep) {
        return refuse("the text is nested deeper than a ghost file");
    }
    if (root.is_discarded()) {
        return refuse("the text is not JSON");
    }
    if (!root.is_object()) {
        return refuse("the text is not a JSON object");
    }
    Reader r;
    GhostData data;
    const json* name = r.Member(root, "m_fileName", "the recording");
    if (name && !name->is_string()) {
        return refuse("m_fileName is not a string");
    }
    // A missing name was already recorded by Member, so r.why holds the reason in each of these
    // cases.
    if (!name || !r.Float(root, "m_recordingTime", "the recording", data.m_recordingTime) ||
        !r.Float(root, "m_frameRate", "the recording", data.m_frameRate)) {
        return refuse(r.why);
    }
    data.m_fileName = name->get<std::string>();
    // The upper limit itself is allowed: 1000 passes, while 0 and 1000.5 are refused.
    if (!(data.m_frameRate > 0) || data.m_frameRate > MAX_FRAME_RATE) {
        return refuse("m_frameRate is not a frame rate");
    }
    const json* frames = r.Member(root, "m_frames", "the recording");
    if (!frames) {
        return refuse(r.why);
    }
    if (!frames->is_array()) {
        return refuse("m_frames is not an array");
    }
    // This limit, too, has to come before the resize it bounds.
    if (frames->size() > MAX_FRAMES) {
        return refuse("m_frames holds more frames than a ghost file may");
    }
    data.m_frames.resize(frames->size());
    for (size_t i = 0; i < frames->size(); ++i) {
        if (!r.Frame((*frames)[i], "frame " + std::to_string(i), data.m_frames[i])) {
            return refuse(r.why);
        }
    }
    // The only write to out, reached after the last frame has been read, which is what leaves it
    // untouched on a refusal.
    out = std::move(data);
    return true;
}

} // namespace TQGameplay
