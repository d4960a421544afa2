#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace engine {

// Position, rotation and scale relative to a parent; every game object has exactly one.
class Transform final : public Component {
    WC_TYPE_NAME(Transform)
public:
    Transform() = default;

    Vec3 GetLocalPosition() const { return m_localPosition; }
    Quat GetLocalRotation() const { return m_localRotation; }
    Vec3 GetLocalScale() const { return m_localScale; }
    Vec3 GetLocalEulerAngles() const { return m_localRotation.EulerAngles(); }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& q);
    void SetLocalScale(const Vec3& s);
    void SetLocalEulerAngles(const Vec3& e) { SetLocalRotation(Quat::Euler(e)); }

    Vec3 GetPosition() const;
    Quat GetRotation() const;
    Vec3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    Vec3 GetLossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    void SetEulerAngles(const Vec3& e) { SetRotation(Quat::Euler(e)); }
    void SetPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 Forward() const { return GetRotation() * Vec3::Forward(); }
    Vec3 Right() const { return GetRotation() * Vec3::Right(); }
    Vec3 Up() const { return GetRotation() * Vec3::Up(); }
    void LookAt(const Vec3& worldTarget, const Vec3& up = Vec3::Up());
    // The delta is in world axes, whatever the rotation of this transform or its parent.
    void Translate(const Vec3& worldDelta) { SetPosition(GetPosition() + worldDelta); }

    const Mat4& GetLocalToWorldMatrix() const;
    // Kept until the world matrix goes stale, so moving many children of one parent inverts it once.
    const Mat4& GetWorldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const { return GetLocalToWorldMatrix().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return GetRotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return GetRotation().Inverse() * world; }

    Transform* GetParent() const { return m_parent; }
    // Keeps the world pose when worldPositionStays, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    // This is the live list. SetParent and SetSiblingIndex modify it, so copy it before moving
    // children in a loop.
    const std::vector<Transform*>& GetChildren() const { return m_children; }
    // Child by name path ("a/b/c"); null when absent.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // The large index relies on SetSiblingIndex clamping to the end of the list.
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    Transform* GetRoot();
    bool IsChildOf(const Transform* other) const;

    // Set when anything in this subtree that an interface layout reads may have changed: a pose, a
    // parent, the sibling order, an object's activity, a component added, switched or destroyed, an
    // interface component's values. Once set it stays set on every ancestor, so marking stops at the
    // first transform already marked; a canvas clears its own subtree as it lays it out.
    void MarkTreeChanged();
    bool IsTreeChanged() const { return m_treeChanged; }
    // Marked itself (its own values, components or children), not only through a descendant.
    bool IsSelfChanged() const { return m_selfChanged; }
    void ClearTreeChanged();
    // Grows whenever any transform changes parent; for answers that depend on who is above whom.
    static uint64_t ParentingVersion();

    // Changes whenever the world pose of this transform may have changed (its own values, an
    // ancestor's, or its parent). Only compare it for equality.
    uint32_t GetVersion() const;

private:
    friend class World;
    // A local change: a fresh stamp here, and the world matrices of this subtree go stale.
    void Changed();
    void MarkDirty();

    Vec3 m_localPosition{};
    Quat m_localRotation{};
    Vec3 m_localScale{1, 1, 1};
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    mutable Mat4 m_world;
    // The world matrix is stale. A stale transform's whole subtree is stale too (matrices are only
    // rebuilt from the root down), so marking stops at a transform that is already stale.
    mutable bool m_dirty = true;
    mutable Mat4 m_worldInverse;
    mutable bool m_inverseValid = false;
    // When this transform's own values or parent last changed, on one counter shared by all
    // transforms; the version is the newest stamp along the way to the root.
    uint64_t m_stamp = 0;
    bool m_treeChanged = true;
    bool m_selfChanged = true;
};

} // namespace engine
