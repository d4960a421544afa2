/*
 * Keeps a tree of local poses and derives world poses from it on demand. A setter compares with
 * the stored value and, on a difference, goes through Changed(), which stamps the transform, makes
 * the matrices of its subtree stale and flags the way up to the root. Matrix reads rebuild what is
 * stale, ancestors first, while world rotation and scale are composed by walking up the parents on
 * each call. Setters of world values convert into the parent's space and then use the local
 * setters. The stamp and parenting counters are shared by all transforms.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

namespace {
uint64_t g_lastStamp = 0;
uint64_t g_parentingVersion = 0;
} // namespace

void Transform::Changed() {
    m_stamp = ++g_lastStamp;
    MarkDirty();
    MarkTreeChanged();
}

void Transform::MarkTreeChanged() {
    // Set outside the walk, as a descendant may already have put the tree mark here while this
    // transform itself was unchanged.
    m_selfChanged = true;
    for (Transform* t = this; t && !t->m_treeChanged; t = t->m_parent) {
        t->m_treeChanged = true;
    }
}

void Transform::ClearTreeChanged() {
    // An unmarked transform has no marked descendant, so unchanged branches are skipped whole.
    // Ancestors keep their marks.
    if (!m_treeChanged) {
        return;
    }
    m_treeChanged = false;
    m_selfChanged = false;
    for (Transform* c : m_children) {
        c->ClearTreeChanged();
    }
}

uint64_t Transform::ParentingVersion() {
    return g_parentingVersion;
}

void Transform::MarkDirty() {
    if (m_dirty) {
        return;
    }
    m_dirty = true;
    m_inverseValid = false;
    for (Transform* c : m_children) {
        c->MarkDirty();
    }
}

// Readers notice a move above them without being told: with stamp 5 here and 9 on the parent the
// version is 9, and the next change to either gives at least 10.
uint32_t Transform::GetVersion() const {
    uint64_t newest = m_stamp;
    for (const Transform* p = m_parent; p; p = p->m_parent) {
        newest = std::max(newest, p->m_stamp);
    }
    // Equality is all readers ask; the low bits of a counter that only grows serve.
    return static_cast<uint32_t>(newest);
}

// Writes that change nothing do nothing: no new version, no stale matrices.
void Transform::SetLocalPosition(const Vec3& p) {
    if (p.x == m_localPosition.x && p.y == m_localPosition.y && p.z == m_localPosition.z) {
        return;
    }
    m_localPosition = p;
    Changed();
}

void Transform::SetLocalRotation(const Quat& q) {
    // Normalized before the comparison, because that is the form this setter stores.
    Quat n = q.Normalized();
    if (n.x == m_localRotation.x && n.y == m_localRotation.y && n.z == m_localRotation.z &&
        n.w == m_localRotation.w) {
        return;
    }
    m_localRotation = n;
    Changed();
}

void Transform::SetLocalScale(const Vec3& s) {
    if (s.x == m_localScale.x && s.y == m_localScale.y && s.z == m_localScale.z) {
        return;
    }
    m_localScale = s;
    Changed();
}

const Mat4& Transform::GetLocalToWorldMatrix() const {
    if (m_dirty) {
        Mat4 local = Mat4::TRS(m_localPosition, m_localRotation, m_localScale);
        m_world = m_parent ? m_parent->GetLocalToWorldMatrix() * local : local;
        m_dirty = false;
    }
    return m_world;
}

const Mat4& Transform::GetWorldToLocalMatrix() const {
    const Mat4& world = GetLocalToWorldMatrix();
    if (!m_inverseValid) {
        m_worldInverse = world.Inverse();
        m_inverseValid = true;
    }
    return m_worldInverse;
}

Vec3 Transform::GetPosition() const {
    const Mat4& m = GetLocalToWorldMatrix();
    return {m.At(0, 3), m.At(1, 3), m.At(2, 3)};
}

Quat Transform::GetRotation() const {
    Quat q = m_localRotation;
    for (const Transform* p = m_parent; p; p = p->m_parent) {
        // Parents multiply on the left, the root last.
        q = p->m_localRotation * q;
    }
    return q;
}

Vec3 Transform::GetLossyScale() const {
    Vec3 s = m_localScale;
    for (const Transform* p = m_parent; p; p = p->m_parent) {
        // A product per axis that ignores rotation between levels: 2 under a parent of 3 gives 6.
        // A rotated child of an unevenly scaled parent has a skew in its matrix that this value
        // cannot express.
        s = Vec3::Scale(s, p->m_localScale);
    }
    return s;
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return GetWorldToLocalMatrix().MultiplyPoint(world);
}

void Transform::SetPosition(const Vec3& p) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quat& q) {
    // Solves parent * local = world for the local rotation.
    SetLocalRotation(m_parent ? m_parent->GetRotation().Inverse() * q : q);
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
    Vec3 d = worldTarget - GetPosition();
    // A target at this transform's own position gives no direction, so the rotation is kept.
    if (d.SqrLength() > EPSILON) {
        SetRotation(Quat::LookRotation(d, up));
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Parenting to itself or to a descendant would close a loop, and the walks up to the root
    // would never end.
    if (parent == m_parent || parent == this || (parent && parent->IsChildOf(this))) {
        return;
    }
    // Read before the link changes, since all three getters go through the old parent.
    Vec3 pos = GetPosition();
    Quat rot = GetRotation();
    Vec3 scale = GetLossyScale();
    GameObject* go = GetGameObject();
    ++g_parentingVersion;
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        m_parent->MarkTreeChanged();
    }
    m_parent = parent;
    if (parent) {
        // Marked before the change below, whose own walk would otherwise stop at this transform.
        parent->MarkTreeChanged();
    }
    if (parent) {
        parent->m_children.push_back(this);
        go->m_scene = nullptr;
    }
    // These fields are written directly. The one Changed() below is needed even when no number
    // differs, because the new parent alone can move the world pose.
    if (worldPositionStays) {
        m_localPosition = parent ? parent->InverseTransformPoint(pos) : pos;
        m_localRotation = parent ? (parent->GetRotation().Inverse() * rot).Normalized() : rot;
        Vec3 ps = parent ? parent->GetLossyScale() : Vec3::One();
        // Dividing by a parent scale near zero would blow up, so the world scale is kept instead:
        // 6 under 2 gives 3, 6 under 0 stays 6.
        auto div = [](float a, float b) { return std::fabs(b) > EPSILON ? a / b : a; };
        m_localScale = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
    }
    Changed();
    if (go) {
        // A root has nothing above it that could switch it off, hence true.
        go->UpdateActiveInHierarchy(parent ? parent->GetGameObject()->IsActiveInHierarchy() : true);
    }
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < GetChildCount() ? m_children[static_cast<size_t>(index)] : nullptr;
}

// Each round takes the first child, in sibling order, named like the part before the next slash:
// "a/b" finds a here, then b under it. An empty path returns this transform, and inactive objects
// match too.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->m_children) {
            if (c->GetGameObject()->GetName() == part) {
                next = c;
                break;
            }
        }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    if (!m_parent) {
        return 0;
    }
    auto& s = m_parent->m_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) {
        return;
    }
    auto& s = m_parent->m_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // This transform is already out of the list, so the index counts only the others: among 4
    // siblings, 1 << 30 clamps to 3, the end.
    size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(s.size())));
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), this);
    // Order does not affect the pose, so the tree is marked but the version stays.
    m_parent->MarkTreeChanged();
}

Transform* Transform::GetRoot() {
    Transform* t = this;
    while (t->m_parent) {
        t = t->m_parent;
    }
    return t;
}

// A transform counts as a child of itself; a null argument gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->m_parent) {
        if (t == other) {
            return true;
        }
    }
    return false;
}

} // namespace engine
