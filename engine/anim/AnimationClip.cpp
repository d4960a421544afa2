/*
 * Holds a clip's curves and timed events, samples them at a moment, and builds clips from JSON.
 * Playback works in unwrapped time, which may run past the end or below zero: LocalTime folds it
 * into the clip for SampleTrack, while CollectEvents takes the unwrapped span itself and splits it
 * into passes for CollectPass. Event collection relies on the constructor having sorted the
 * events. The text and file loaders both go through FromJson, which drops bad tracks, keys and
 * events with a warning and falls back to an empty clip when nothing can be read.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/anim/detail/AnimationJson.h"
#include "engine/anim/detail/NameTable.h"
#include "engine/core/FiniteNumbers.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop, std::vector<AnimationTrack> tracks,
                             std::vector<AnimationEventInfo> events)
    : m_name(std::move(name)), m_loop(loop), m_tracks(std::move(tracks)), m_events(std::move(events)) {
    // Stable, so events at the same time keep their authored order. CollectPass and the back()
    // call below depend on the sorting.
    std::stable_sort(
        m_events.begin(), m_events.end(),
        [](const AnimationEventInfo& a, const AnimationEventInfo& b) { return a.time < b.time; });
    // Zero is a valid explicit length; a negative one asks for the last key or event time. Curves
    // ending at 1.5 with an event at 2 give a length of 2.
    if (length >= 0) {
        m_length = length;
        return;
    }
    float end = 0;
    for (const AnimationTrack& t : m_tracks) {
        for (const AnimationCurve& c : t.curves) {
            end = std::max(end, c.EndTime());
        }
    }
    if (!m_events.empty()) {
        end = std::max(end, m_events.back().time);
    }
    m_length = end;
}

float AnimationClip::LocalTime(double unwrapped, bool loop) const {
    if (m_length <= 0) {
        return 0.0f;
    }
    if (loop) {
        // fmod keeps the sign of its input, so a negative time needs one length added: with length
        // 2, -0.25 becomes 1.75. A time of exactly 2 wraps to 0 here, but stays 2 when not
        // looping.
        double r = std::fmod(unwrapped, static_cast<double>(m_length));
        if (r < 0) {
            r += m_length;
        }
        return static_cast<float>(r);
    }
    return static_cast<float>(std::clamp(unwrapped, 0.0, static_cast<double>(m_length)));
}

// Writes just the components in the track's mask; the others keep what the caller put in out. A
// track with eulerRotation yields its three angles as keyed, not a quaternion. The index is not
// checked.
void AnimationClip::SampleTrack(size_t track, float localTime, AnimationValue& out) const {
    const AnimationTrack& t = m_tracks[track];
    for (int c = 0; c < 4; ++c) {
        if (t.componentMask & (1u << c)) {
            out.v[c] = t.curves[c].Evaluate(localTime);
        }
    }
}

// Appends the events between lo and hi, in clip time, in playing order. The pointers refer into
// m_events, so they last only as long as the clip and its event list stay in place.
void AnimationClip::CollectPass(double lo, double hi, bool includeLo, bool includeHi, bool descending,
                                std::vector<const AnimationEventInfo*>& out) const {
    auto inside = [&](double t) {
        return (t > lo || (includeLo && t == lo)) && (t < hi || (includeHi && t == hi));
    };
    if (descending) {
        for (auto it = m_events.rbegin(); it != m_events.rend(); ++it) {
            if (inside(it->time)) {
                out.push_back(&*it);
            }
        }
    } else {
        for (const AnimationEventInfo& e : m_events) {
            if (inside(e.time)) {
                out.push_back(&e);
            }
        }
    }
}

// Gathers the events passed while moving from one unwrapped time to another, in either direction.
// The end point always counts but the start only with includeFrom, so back-to-back calls that pass
// false do not report a shared boundary twice.
void AnimationClip::CollectEvents(double from, double to, bool includeFrom, bool loop,
                                  std::vector<const AnimationEventInfo*>& out) const {
    if (m_events.empty() || !std::isfinite(from) || !std::isfinite(to)) {
        return;
    }
    const double length = m_length;
    const bool forward = to >= from;
    if (!loop || length <= 0) {
        // Clamping also keeps a finished clip quiet. With length 2, moving from 1.8 to 2.5
        // collects (1.8, 2], and the next call collects (2, 2], which is empty.
        double a = std::clamp(from, 0.0, std::max(length, 0.0));
        double b = std::clamp(to, 0.0, std::max(length, 0.0));
        if (forward) {
            CollectPass(a, b, includeFrom, true, false, out);
        } else {
            CollectPass(b, a, true, includeFrom, true, out);
        }
        return;
    }
    // Pass k covers unwrapped times from k * length. With length 2, going from 1.5 to 4.5 visits
    // passes 0, 1 and 2 with windows (1.5, 4.5], [0, 2.5] and [0, 0.5]. Windows are not cut at the
    // clip's end, so no event may lie beyond the length.
    const double kFrom = std::floor(from / length);
    const double kTo = std::floor(to / length);
    if (forward) {
        // After a huge jump only the latest MAX_EVENT_PASSES passes are walked and older ones are
        // dropped. The pass holding the start may then be skipped, which is why first compares
        // with kFrom and not kStart.
        double kStart = std::max(kFrom, kTo - (MAX_EVENT_PASSES - 1));
        for (double k = kStart; k <= kTo; ++k) {
            const double base = k * length;
            const bool first = k == kFrom;
            CollectPass(first ? from - base : 0.0, to - base, first ? includeFrom : true, true, false, out);
        }
    } else {
        const double kEnd = std::max(kTo, kFrom - (MAX_EVENT_PASSES - 1));
        // Backwards, passes run downwards. With length 2, going from 0.5 to -0.5 gives [-0.5, 0.5)
        // in pass 0, then [1.5, 2.5) in pass -1, so an event at 1.75 is found second.
        for (double k = kFrom; k >= kEnd; --k) {
            const double base = k * length;
            const bool first = k == kFrom;
            CollectPass(to - base, from - base, true, first && includeFrom, true, out);
        }
    }
}

// ---- JSON ----

namespace {

const std::pair<std::string_view, CurveInterpolation> INTERPOLATIONS[] = {
    {"linear", CurveInterpolation::Linear},  {"constant", CurveInterpolation::Constant},
    {"step", CurveInterpolation::Constant},  {"smooth", CurveInterpolation::Smooth},
    {"hermite", CurveInterpolation::Smooth},
};

std::optional<CurveInterpolation> ParseInterpolation(std::string_view name) {
    return ValueOfName(INTERPOLATIONS, name);
}

// A number, or an array of `count` numbers, into out[0..count).
bool ReadComponents(const nlohmann::json& value, int count, float* out) {
    float v = 0;
    if (engine::JsonToFloat(value, v)) {
        // A lone number fills all components, so a scale key of 2 means 2, 2, 2.
        std::fill(out, out + count, v);
        return true;
    }
    if (!value.is_array() || static_cast<int>(value.size()) != count) {
        return false;
    }
    // A failure part way leaves the earlier numbers already written to out.
    for (int i = 0; i < count; ++i) {
        if (!engine::JsonToFloat(value[i], out[i])) {
            return false;
        }
    }
    return true;
}

std::optional<AnimationTrack> ParseTrack(const nlohmann::json& json, const AnimationJsonReader& reader,
                                         const std::string& where) {
    if (!json.is_object()) {
        reader.Warn(where + " is not an object; skipped");
        return std::nullopt;
    }
    AnimationTrack track;
    track.binding.path = reader.Text(json, "path", "");
    const std::string propertyName = reader.Text(json, "property", "");
    auto property = ParseAnimatedProperty(propertyName);
    if (!property) {
        reader.Warn(where + ": unknown property \"" + propertyName + "\"; skipped");
        return std::nullopt;
    }
    track.binding.property = *property;
    if (*property == AnimatedProperty::Float) {
        track.binding.channel = reader.Text(json, "channel", "");
        if (track.binding.channel.empty()) {
            reader.Warn(where + ": a float track needs a \"channel\"; skipped");
            return std::nullopt;
        }
    }
    const bool rotation = *property == AnimatedProperty::LocalRotation;
    // Rotations are keyed as three Euler angles unless the track sets "quaternion", which switches
    // it to four components.
    track.eulerRotation = rotation && !reader.Flag(json, "quaternion", false);
    const int count = track.eulerRotation ? 3 : ComponentCount(*property);
    const std::string_view letters =
        *property == AnimatedProperty::Color ? "rgba" : (count == 4 ? "xyzw" : "xyz");

    // Maps a position in the key arrays to a curve index. With "components" of "zx" this holds 2,
    // 0 and the mask is 5, so a key value of [7, 1] puts 7 on z and 1 on x.
    int components[4];
    int used = 0;
    const std::string wanted = count > 1 ? reader.Text(json, "components", letters.substr(0, count)) : "x";
    for (char c : wanted) {
        // Refusing repeated letters also bounds used by count, so components cannot overflow.
        size_t index = letters.substr(0, count).find(c);
        if (index == std::string_view::npos || (track.componentMask & (1u << index))) {
            reader.Warn(where + ": bad \"components\" \"" + wanted + "\"; skipped");
            return std::nullopt;
        }
        track.componentMask |= static_cast<uint8_t>(1u << index);
        components[used++] = static_cast<int>(index);
    }
    if (used == 0 || (rotation && !track.eulerRotation && used != 4)) {
        reader.Warn(where + ": a quaternion track keys all of x y z w; skipped");
        return std::nullopt;
    }

    const std::string interpolationName = reader.Text(json, "interpolation", "linear");
    auto trackInterpolation = ParseInterpolation(interpolationName);
    if (!trackInterpolation) {
        reader.Warn(where + ": unknown interpolation \"" + interpolationName + "\"; linear used");
        trackInterpolation = CurveInterpolation::Linear;
    }

    // Indexed by position in "components", like v, in and out below; the curve index is applied
    // only when the curves are built.
    std::vector<Keyframe> keys[4];
    const nlohmann::json& keyArray = reader.Array(json, "keys");
    for (size_t k = 0; k < keyArray.size(); ++k) {
        const nlohmann::json& key = keyArray[k];
        const std::string keyWhere = where + " key " + std::to_string(k);
        auto time = key.is_object() ? key.find("t") : key.end();
        auto value = key.is_object() ? key.find("v") : key.end();
        if (!key.is_object() || time == key.end() || !time->is_number() || value == key.end()) {
            reader.Warn(keyWhere + " needs \"t\" and \"v\"; skipped");
            continue;
        }
        float t = 0;
        float v[4] = {};
        if (!engine::JsonToFloat(*time, t) || t < 0 || !ReadComponents(*value, used, v)) {
            reader.Warn(keyWhere + " has a bad time or value; skipped");
            continue;
        }
        CurveInterpolation interpolation = *trackInterpolation;
        if (auto it = key.find("interp"); it != key.end()) {
            auto parsed = it->is_string() ? ParseInterpolation(it->get<std::string>()) : std::nullopt;
            if (parsed) {
                interpolation = *parsed;
            } else {
                reader.Warn(keyWhere + ": unknown \"interp\"; track default used");
            }
        }
        // Overrides even an explicit "interp": an on/off flag must not blend between keys.
        if (*property == AnimatedProperty::Active) {
            interpolation = CurveInterpolation::Constant;
        }
        float in[4] = {}, out[4] = {};
        auto inIt = key.find("in");
        auto outIt = key.find("out");
        bool hasIn = inIt != key.end() && ReadComponents(*inIt, used, in);
        bool hasOut = outIt != key.end() && ReadComponents(*outIt, used, out);
        if ((inIt != key.end() && !hasIn) || (outIt != key.end() && !hasOut)) {
            reader.Warn(keyWhere + ": bad tangents; automatic tangents used");
        }
        // A tangent given on one side serves both, so the slope carries straight through the key.
        if (hasIn && !hasOut) {
            std::copy(in, in + used, out);
        } else if (hasOut && !hasIn) {
            std::copy(out, out + used, in);
        }
        for (int i = 0; i < used; ++i) {
            Keyframe kf;
            kf.time = t;
            kf.value = v[i];
            kf.interpolation = interpolation;
            kf.autoTangents = !(hasIn || hasOut);
            kf.inTangent = in[i];
            kf.outTangent = out[i];
            keys[i].push_back(kf);
        }
    }
    // Each accepted key adds to all the used lists, so the first one speaks for the rest.
    if (keys[0].empty()) {
        reader.Warn(where + " has no valid keys; skipped");
        return std::nullopt;
    }
    for (int i = 0; i < used; ++i) {
        track.curves[components[i]] = AnimationCurve(std::move(keys[i]));
    }
    return track;
}

} // namespace

AnimationClip AnimationClip::FromJson(const nlohmann::json& json, std::string_view sourceName) {
    AnimationJsonReader reader(sourceName);
    if (!json.is_object()) {
        reader.Warn("a clip must be a JSON object; empty clip used");
        return {};
    }
    try {
        std::vector<AnimationTrack> tracks;
        const nlohmann::json& trackArray = reader.Array(json, "tracks");
        for (size_t i = 0; i < trackArray.size(); ++i) {
            if (auto track = ParseTrack(trackArray[i], reader, "track " + std::to_string(i))) {
                tracks.push_back(std::move(*track));
            }
        }
        std::vector<AnimationEventInfo> events;
        const nlohmann::json& eventArray = reader.Array(json, "events");
        for (size_t i = 0; i < eventArray.size(); ++i) {
            const std::string where = "event " + std::to_string(i);
            const nlohmann::json* object = reader.ObjectAt(eventArray, i, where);
            if (!object) {
                continue;
            }
            const nlohmann::json& e = *object;
            AnimationEventInfo info;
            // The default of -1 lets the check below catch a missing time and a negative one
            // alike.
            info.time = reader.Number(e, "time", -1);
            info.functionName = reader.Text(e, "function", "");
            if (info.time < 0 || info.functionName.empty()) {
                reader.Warn(where + " needs a \"time\" >= 0 and a \"function\"; skipped");
                continue;
            }
            info.stringParameter = reader.Text(e, "string", "");
            info.floatParameter = reader.Number(e, "float", 0);
            info.intParameter = reader.Integer(e, "int", 0);
            events.push_back(std::move(info));
        }
        float length = reader.Number(json, "length", -1);
        // A missing length is normal and stays silent; either way the negative value makes the
        // constructor derive it.
        if (json.contains("length") && length < 0) {
            reader.Warn("negative \"length\"; taken from the keys");
        }
        AnimationClip clip(reader.Text(json, "name", sourceName), length, reader.Flag(json, "loop", false),
                           std::move(tracks), std::move(events));
        // Done after construction because the length may only be known then. Order survives: with
        // length 2, events at 1, 2.5 and 3 become 1, 2 and 2.
        for (AnimationEventInfo& e : clip.m_events) {
            if (e.time > clip.m_length) {
                reader.Warn("event \"" + e.functionName + "\" lies past the clip's end; moved to the end");
                e.time = clip.m_length;
            }
        }
        return clip;
    } catch (const std::exception& ex) {
        reader.Warn(std::string("unreadable clip (") + ex.what() + "); empty clip used");
        return {};
    }
}

AnimationClip AnimationClip::FromJsonText(std::string_view text, std::string_view sourceName) {
    nlohmann::json json = AnimationJsonReader::ParseText(text, sourceName);
    if (json.is_discarded()) {
        return {};
    }
    return FromJson(json, sourceName);
}

AnimationClip AnimationClip::LoadFromFile(const std::string& path) {
    nlohmann::json json = AnimationJsonReader::ParseFile(path);
    if (json.is_discarded()) {
        return {};
    }
    // The path also becomes the clip's name when the JSON gives none.
    return FromJson(json, path);
}

} // namespace engine
