/*
 * Connects a particle simulation to an object: Fields fills the simulation's settings, LateUpdate
 * moves it to the object's pose and advances it, and AppendTo adds its particles to the frame.
 * Enabling can start playback, and disabling stops and clears it. The pose is pushed before
 * playing, emitting or updating, because the simulation knows only the position and rotation it
 * was last given. Mesh and material handles are looked up at draw time, when the resources are at
 * hand.
 */
#include "engine/render/components/ParticleSystemComponent.h"

#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/IconShapes.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderResources.h"

namespace engine {

WC_REGISTER_COMPONENT(ParticleSystemComponent);

namespace {

// These strings are what authored data contains, so renaming one makes existing data fall into the
// unknown-name branch of NamedField.
constexpr std::pair<const char*, EmitterShape> SHAPES[] = {
    {"Point", EmitterShape::Point},           {"Sphere", EmitterShape::Sphere},
    {"Hemisphere", EmitterShape::Hemisphere}, {"Cone", EmitterShape::Cone},
    {"Circle", EmitterShape::Circle},         {"Box", EmitterShape::Box},
};
constexpr std::pair<const char*, SimulationSpace> SPACES[] = {
    {"World", SimulationSpace::World},
    {"Local", SimulationSpace::Local},
};
constexpr std::pair<const char*, ParticleRenderMode> MODES[] = {
    {"Billboard", ParticleRenderMode::Billboard},
    {"Mesh", ParticleRenderMode::Mesh},
};

// An enum authored by name; an unknown name is logged and leaves the value as it was.
template <class E, size_t N>
void NamedField(FieldSet& f, const char* field, const std::pair<const char*, E> (&table)[N], E& value) {
    // The name starts as that of the current value, so if the field leaves it untouched the second
    // loop finds the same value again and nothing is logged.
    std::string name;
    for (const auto& [n, v] : table) {
        if (v == value) {
            name = n;
        }
    }
    f.Field(field, name);
    for (const auto& [n, v] : table) {
        if (name == n) {
            value = v;
            return;
        }
    }
    Log(f.GetContext() + ": " + field + " has no value \"" + name + "\"");
}

void RangeField(FieldSet& f, const char* name, MinMax& r) {
    Vec2 v{r.min, r.max};
    f.Field(name, v);
    // A reversed pair is put in order: 5, 2 becomes min 2 and max 5.
    r = {std::min(v.x, v.y), std::max(v.x, v.y)};
}

// Passes a curve through a flat list of times and values. The list 0, 1, 0.5, 2, 1 has five
// numbers, so the last is dropped and the keys (0, 1) and (0.5, 2) remain.
void CurveField(FieldSet& f, const char* name, ParticleCurve& curve, const std::string& context) {
    std::vector<float> flat;
    for (const auto& k : curve.keys) {
        flat.push_back(k.time);
        flat.push_back(k.value);
    }
    f.Field(name, flat);
    if (flat.size() % 2 != 0) {
        Log(context + ": " + name + " needs time, value pairs; the odd last number is ignored");
        flat.pop_back();
    }
    curve.keys.clear();
    for (size_t i = 0; i + 1 < flat.size(); i += 2) {
        curve.keys.push_back({flat[i], flat[i + 1]});
    }
    // Keys may be authored in any order. The stable sort leaves keys with equal times in the order
    // they were written.
    std::stable_sort(
        curve.keys.begin(), curve.keys.end(),
        [](const ParticleCurve::Key& a, const ParticleCurve::Key& b) { return a.time < b.time; });
}

// Wraps a burst to give it the Fields method that the struct list works through.
struct BurstFields {
    ParticleBurst burst;
    void Fields(FieldSet& f) {
        f.Field("m_time", burst.time);
        f.Field("m_count", burst.count);
        f.Field("m_cycles", burst.cycles);
        f.Field("m_interval", burst.interval);
    }
};

} // namespace

void ParticleSystemComponent::Fields(FieldSet& f) {
    ParticleSettings& s = m_system.Settings();
    f.Field("m_playOnEnable", m_playOnEnable);
    f.Field("m_duration", s.duration);
    f.Field("m_looping", s.looping);
    f.Field("m_startDelay", s.startDelay);
    RangeField(f, "m_startLifetime", s.startLifetime);
    RangeField(f, "m_startSpeed", s.startSpeed);
    RangeField(f, "m_startSize", s.startSize);
    RangeField(f, "m_startRotation", s.startRotation);
    RangeField(f, "m_angularVelocity", s.angularVelocity);
    f.Field("m_startColorA", s.startColorA);
    f.Field("m_startColorB", s.startColorB);
    f.Field("m_endTint", s.endTint);
    f.Field("m_gravityModifier", s.gravityModifier);
    f.Field("m_drag", s.drag);
    f.Field("m_rateOverTime", s.rateOverTime);
    // The bursts are wrapped, offered to the field set and then written back as a whole, so
    // entries can be added or removed as well as changed.
    std::vector<BurstFields> bursts;
    for (const ParticleBurst& b : s.bursts) {
        bursts.push_back({b});
    }
    f.StructList("m_bursts", bursts);
    s.bursts.clear();
    for (const BurstFields& b : bursts) {
        s.bursts.push_back(b.burst);
    }
    f.Field("m_maxParticles", s.maxParticles);
    NamedField(f, "m_shape", SHAPES, s.shape);
    f.Field("m_shapeAngle", s.shapeAngle);
    f.Field("m_shapeRadius", s.shapeRadius);
    f.Field("m_shapeBox", s.shapeBox);
    NamedField(f, "m_simulationSpace", SPACES, s.space);
    CurveField(f, "m_sizeOverLifetime", s.sizeOverLifetime, f.GetContext());
    CurveField(f, "m_alphaOverLifetime", s.alphaOverLifetime, f.GetContext());
    NamedField(f, "m_renderMode", MODES, s.renderMode);
    {
        // Built-in shapes and the ones the program registered, by name.
        std::string name(IconShapes::NameOf(s.billboardShape));
        f.Field("m_billboardShape", name);
        // Count is no real shape; as the fallback it marks a name that was not found, and the
        // current shape then stays.
        IconShape shape = IconShapes::Find(name, IconShape::Count);
        if (shape == IconShape::Count) {
            Log(f.GetContext() + ": m_billboardShape has no value \"" + name + "\"");
        } else {
            s.billboardShape = shape;
        }
    }
    f.Struct("m_mesh", m_meshShape);
    f.Field("m_material", m_material);
    // The field is a signed int, so the top bit is masked off to keep the number from turning
    // negative: a seed of 0x80000001 is offered as 1.
    int seed = static_cast<int>(s.seed & 0x7fffffffu);
    f.Field("m_seed", seed);
    s.seed = static_cast<uint32_t>(seed);
    // Negative numbers become 0, which leaves no particles or no steady emission.
    s.maxParticles = std::max(0, s.maxParticles);
    s.rateOverTime = std::max(0.0f, s.rateOverTime);
}

void ParticleSystemComponent::Awake() {
    SyncPose();
}

void ParticleSystemComponent::OnRendererEnable() {
    // The object may have moved while disabled, so the pose is refreshed before playback starts.
    SyncPose();
    if (m_playOnEnable) {
        m_system.Play();
    }
}

void ParticleSystemComponent::OnRendererDisable() {
    // Clearing as well as stopping keeps old particles from reappearing when the component is
    // enabled again.
    m_system.Stop(ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystemComponent::SyncPose() {
    Transform* t = GetTransform();
    // Scale is not passed on, so scaling the object does not reach the simulation through here.
    m_system.SetTransform(t->GetPosition(), t->GetRotation());
}

void ParticleSystemComponent::LateUpdate() {
    // The pose goes first so that this step works with where the object is now, not where it was a
    // frame ago.
    SyncPose();
    m_system.Update(Time::DeltaTime());
}

void ParticleSystemComponent::Play() {
    SyncPose();
    m_system.Play();
}

void ParticleSystemComponent::Stop() {
    // Ends emission without asking for the live particles to be cleared, unlike StopAndClear.
    m_system.Stop(ParticleStopBehavior::StopEmitting);
}

void ParticleSystemComponent::StopAndClear() {
    m_system.Stop(ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystemComponent::Emit(int count) {
    SyncPose();
    m_system.Emit(count);
}

void ParticleSystemComponent::SetStartColor(const Color& a, const Color& b) {
    m_system.Settings().startColorA = a;
    m_system.Settings().startColorB = b;
}

void ParticleSystemComponent::AppendTo(RenderFrame& frame, RenderResources& resources) {
    ParticleSettings& s = m_system.Settings();
    // Billboards skip the lookup, and m_resolvedIn stays unset for them, so a later switch to Mesh
    // mode still resolves. In Mesh mode the lookup runs once per resources object, and the handles
    // are kept in the settings.
    if (s.renderMode == ParticleRenderMode::Mesh && m_resolvedIn != &resources) {
        m_resolvedIn = &resources;
        MeshDesc desc;
        m_meshShape.ToDesc(desc);
        s.mesh = resources.meshes.Get(desc);
        s.material = m_material.empty() ? MaterialHandle{} : ResolveMaterial(resources.materials, m_material);
        // An empty material name and one that fails to resolve both end here with the built-in
        // material.
        if (!s.material.IsValid()) {
            s.material = BuiltinMaterial(resources.materials, false);
        }
    }
    m_system.AppendTo(frame.world, frame.meshes, frame.camera);
}

} // namespace engine
