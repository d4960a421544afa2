/*
 * Builds the group tree and snapshots from authored fields and works out how loud a group is at a
 * given moment. No step advances a fade: a transition stores its start volumes, start time and
 * length, and VolumeAt interpolates whenever it is asked. EffectiveGain then walks from a group up
 * to its root and multiplies the gains.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

WC_REGISTER_ASSET(AudioMixer);

void AudioMixerSnapshot::Fields(FieldSet& f) {
    f.Field("name", name);
    f.Field("volumes", volumes);
}

void AudioMixer::GroupDef::Fields(FieldSet& f) {
    f.Field("name", name);
    f.Field("parent", parent);
}

void AudioMixer::Fields(FieldSet& f) {
    f.StructList("groups", m_groupDefs);
    f.StructList("snapshots", m_snapshots);
    Build(f.GetContext());
}

// Makes all groups anew, so group pointers handed out before are dead afterwards. Each group's
// index is its place in the authored list and also picks its volume in a snapshot.
void AudioMixer::Build(const std::string& context) {
    m_groups.clear();
    m_groupList.clear();
    for (size_t i = 0; i < m_groupDefs.size(); ++i) {
        auto group = std::make_unique<AudioMixerGroup>();
        group->SetName(m_groupDefs[i].name);
        group->m_mixer = this;
        group->m_index = static_cast<int>(i);
        m_groupList.push_back(group.get());
        m_groups.push_back(std::move(group));
    }
    // Parents come before their children, so the tree cannot loop.
    for (size_t i = 0; i < m_groupDefs.size(); ++i) {
        const std::string& parent = m_groupDefs[i].parent;
        if (parent.empty()) {
            continue;
        }
        for (size_t p = 0; p < i; ++p) {
            if (m_groupDefs[p].name == parent) {
                m_groups[i]->m_parent = m_groups[p].get();
            }
        }
        if (!m_groups[i]->m_parent) {
            Log(context + ": group \"" + m_groupDefs[i].name + "\" names parent \"" + parent +
                "\", which is not a group listed before it");
        }
    }
    for (AudioMixerSnapshot& s : m_snapshots) {
        if (s.volumes.size() != m_groups.size()) {
            Log(context + ": snapshot \"" + s.name + "\" has " + std::to_string(s.volumes.size()) +
                " volumes for " + std::to_string(m_groups.size()) + " groups");
            // Missing entries become 0 dB, which is unchanged loudness, and surplus ones are
            // dropped.
            s.volumes.resize(m_groups.size(), 0.0f);
        }
    }
    m_current = m_snapshots.empty() ? nullptr : &m_snapshots.front();
    m_from.assign(m_groups.size(), 0.0f);
    m_transitionSeconds = 0;
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
    for (AudioMixerGroup* g : m_groupList) {
        if (g->GetName() == name) {
            return g;
        }
    }
    return nullptr;
}

const AudioMixerSnapshot* AudioMixer::FindSnapshot(const std::string& name) const {
    for (const AudioMixerSnapshot& s : m_snapshots) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

float AudioMixer::VolumeAt(int index, double now) const {
    const auto i = static_cast<size_t>(index);
    const float target = m_current && i < m_current->volumes.size() ? m_current->volumes[i] : 0.0f;
    // Also keeps the division below from a zero length.
    if (m_transitionSeconds <= 0 || i >= m_from.size()) {
        return target;
    }
    // The fade runs in decibels: from -80 to 0 over 2 s, after 0.5 s x is 0.25 and the volume -60.
    // Past the end x stays 1, so the target holds.
    const double x = std::clamp((now - m_transitionStart) / m_transitionSeconds, 0.0, 1.0);
    return static_cast<float>(m_from[i] + (target - m_from[i]) * x);
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot* snapshot, float seconds) {
    if (!snapshot) {
        return;
    }
    const double now = Time::RealtimeAsDouble();
    // Freezes the volumes as they stand now, so a move during a fade goes on from there without a
    // jump. This must come before m_current changes, since VolumeAt still needs the old target and
    // times.
    for (size_t i = 0; i < m_from.size(); ++i) {
        m_from[i] = VolumeAt(static_cast<int>(i), now);
    }
    m_current = snapshot;
    m_transitionStart = now;
    m_transitionSeconds = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
}

float AudioMixer::GetGroupVolume(const AudioMixerGroup* group) const {
    // Null or another mixer's group answers 0 dB, not silence.
    return group && group->GetMixer() == this ? VolumeAt(group->GetIndex(), Time::RealtimeAsDouble()) : 0.0f;
}

float AudioMixer::EffectiveGain(const AudioMixerGroup* group) {
    float gain = 1.0f;
    for (const AudioMixerGroup* g = group; g; g = g->GetParent()) {
        const float db = g->GetMixer()->GetGroupVolume(g);
        if (db <= SILENT_DB) {
            // One silent group on the way up mutes the sound completely, where the formula would
            // leave a small remainder.
            return 0.0f;
        }
        // Gains multiply as decibels add: -20 dB under another -20 dB gives 0.1 * 0.1 = 0.01.
        gain *= std::pow(10.0f, db / 20.0f);
    }
    return gain;
}

} // namespace engine
