#pragma once
// An authored clip: keyframe tracks bound to (child path, property) and named events.
#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationCurve.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimationTrack {
    AnimationBindingKey binding;
    // Rotation tracks key euler degrees (x y z) unless this is false (quaternion x y z w).
    bool eulerRotation = true;
    uint8_t componentMask = 0; // bit i set: component i is keyed by curves[i]
    std::array<AnimationCurve, 4> curves;
};

// An authored event: at `time` the animated object's method `functionName` is called.
struct AnimationEventInfo {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

class AnimationClip {
public:
    AnimationClip() = default;
    // Events are sorted by time; a negative length means "up to the last key or event".
    AnimationClip(std::string name, float length, bool loop, std::vector<AnimationTrack> tracks,
                  std::vector<AnimationEventInfo> events);

    // Never throws: malformed input is logged and gives an empty clip; a bad track or event is
    // logged and left out.
    static AnimationClip FromJson(const nlohmann::json& json, std::string_view sourceName);
    static AnimationClip FromJsonText(std::string_view text, std::string_view sourceName);
    static AnimationClip LoadFromFile(const std::string& path);

    const std::string& Name() const { return m_name; }
    float Length() const { return m_length; }
    bool IsLooping() const { return m_loop; }
    const std::vector<AnimationTrack>& Tracks() const { return m_tracks; }
    const std::vector<AnimationEventInfo>& Events() const { return m_events; }
    bool IsEmpty() const { return m_tracks.empty() && m_events.empty() && m_length <= 0; }

    // Clip-local time of an unwrapped play time: wrapped when looping, clamped otherwise.
    float LocalTime(double unwrapped, bool loop) const;

    // Samples the keyed components of one track (euler rotation as degrees in v[0..2]).
    void SampleTrack(size_t track, float localTime, AnimationValue& out) const;

    // Appends the events swept when play time moves from `from` to `to` (unwrapped seconds, either
    // direction), once per pass; `includeFrom` also takes an event lying exactly at `from`.
    void CollectEvents(double from, double to, bool includeFrom, bool loop,
                       std::vector<const AnimationEventInfo*>& out) const;

    // Bound on loop passes collected in one call, so a huge time step cannot stall a frame.
    static constexpr int MAX_EVENT_PASSES = 1000;

private:
    void CollectPass(double lo, double hi, bool includeLo, bool includeHi, bool descending,
                     std::vector<const AnimationEventInfo*>& out) const;

    std::string m_name;
    float m_length = 0;
    bool m_loop = false;
    std::vector<AnimationTrack> m_tracks;
    std::vector<AnimationEventInfo> m_events;
};

} // namespace engine
