#pragma once
// A mixer: named groups in a tree (every sound plays into one), and snapshots that each set every
// group's volume. Moving to a snapshot fades the groups to its volumes over real seconds. A sound's
// loudness is its own volume times the volume of its group and of each group above.
//
// Authored as {"type": "AudioMixer",
//   "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}, ...],
//   "snapshots": [{"name": "All", "volumes": [0, 0, 0]}, ...]}
// with one volume per group in decibels, in group order; -80 dB or less is silence. Until told
// otherwise the mixer stands at its first snapshot.
#include "engine/core/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioMixer;

class AudioMixerGroup : public Object {
public:
    AudioMixer* GetMixer() const { return m_mixer; }
    int GetIndex() const { return m_index; }
    AudioMixerGroup* GetParent() const { return m_parent; }

private:
    friend class AudioMixer;
    AudioMixer* m_mixer = nullptr;
    AudioMixerGroup* m_parent = nullptr;
    int m_index = 0;
};

struct AudioMixerSnapshot {
    std::string name;
    std::vector<float> volumes; // dB per group
    void Fields(class FieldSet& f);
};

class AudioMixer final : public Asset {
public:
    static constexpr const char* TYPE_NAME = "AudioMixer";
    static constexpr float SILENT_DB = -80.0f;

    const char* GetTypeName() const override { return TYPE_NAME; }
    void Fields(FieldSet& f) override;

    // In authored order.
    const std::vector<AudioMixerGroup*>& GetGroups() const { return m_groupList; }
    AudioMixerGroup* FindGroup(const std::string& name) const;
    const AudioMixerSnapshot* FindSnapshot(const std::string& name) const;
    const std::vector<AudioMixerSnapshot>& GetSnapshots() const { return m_snapshots; }

    // Fades to the snapshot over `seconds` of real time (0 = at once). Null is ignored.
    void TransitionTo(const AudioMixerSnapshot* snapshot, float seconds);
    // The snapshot last moved to (the first one until then); null when there are none.
    const AudioMixerSnapshot* GetCurrentSnapshot() const { return m_current; }
    // A group's own volume now, in decibels.
    float GetGroupVolume(const AudioMixerGroup* group) const;
    // Linear gain of a group with every group above it; 1 for a group of no mixer.
    static float EffectiveGain(const AudioMixerGroup* group);

private:
    struct GroupDef {
        std::string name;
        std::string parent;
        void Fields(FieldSet& f);
    };
    float VolumeAt(int index, double now) const;
    void Build(const std::string& context);

    std::vector<GroupDef> m_groupDefs;
    std::vector<std::unique_ptr<AudioMixerGroup>> m_groups;
    std::vector<AudioMixerGroup*> m_groupList;
    std::vector<AudioMixerSnapshot> m_snapshots;
    const AudioMixerSnapshot* m_current = nullptr;
    std::vector<float> m_from; // dB at the start of the running transition
    double m_transitionStart = 0;
    float m_transitionSeconds = 0;
};

} // namespace engine
