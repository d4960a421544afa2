/*
 * Keeps two lists in step: the drop points that are free and the crates now lying on points.
 * DropNewPackage draws a free point, builds the crate under it, moves the point out of the free
 * list and starts the fall. The way back goes through the crate's parent: ReleaseDroppable and
 * ClearAllDroppedPackages read the point from there, so a crate has to stay parented to its point
 * until then. Both lists hold handles that may go empty when their object is destroyed, hence the
 * checks before use.
 */
#include "game/vehicles/drops/PackageDropController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/core/GameLog.h"
#include "game/util/math/GameRandom.h"
#include "game/vehicles/drops/DroppablePackage.h"

#include <algorithm>

WC_REGISTER_COMPONENT(PackageDropController);

void PackageDropController::Fields(engine::FieldSet& f) {
    f.Field("m_droppablePackageTemplate", m_droppablePackageTemplate);
    f.Field("m_packageDropTransforms", m_packageDropTransforms);
    f.Field("m_dropHeight", m_dropHeight);
    f.Field("m_dropTimeMS", m_dropTimeMS);
}

void PackageDropController::Awake() {
    // A seeded run lands its crates where that seed says; each station draws its own sequence.
    if (TQCore::GameRandom::RunSeed()) {
        // Folds the station's name into the salt byte by byte, so stations with the same name draw
        // the same sequence. The unsigned cast keeps bytes above 127 from being sign-extended.
        std::uint64_t salt = 14695981039346656037ull;
        for (const char c : GetGameObject()->GetName()) {
            salt = (salt ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
        // Replaces a seed given through SetRandomSeed before waking; without a run seed the
        // generator is left as it was.
        m_random = TQCore::SeededRandom(TQCore::GameRandom::SeedFor(FIXED_SEED, salt));
    }
    FreeAllPoints();
}

void PackageDropController::FreeAllPoints() {
    // Every point starts free; the references are linked before any object of the file wakes.
    m_unusedDropZones.clear();
    for (const auto& point : m_packageDropTransforms) {
        if (point) {
            m_unusedDropZones.push_back(point);
        }
    }
}

// Crates already on the ground are not consulted: a listed point counts as free even with one on
// it.
void PackageDropController::SetDropPoints(std::vector<engine::GameObject*> points) {
    m_packageDropTransforms.clear();
    for (engine::GameObject* p : points) {
        m_packageDropTransforms.emplace_back(p);
    }
    FreeAllPoints();
}

void PackageDropController::SetTemplate(engine::TemplateRef crate, float dropHeight, int dropTimeMS) {
    m_droppablePackageTemplate = std::move(crate);
    m_dropHeight = dropHeight;
    m_dropTimeMS = dropTimeMS;
}

void PackageDropController::Prune() {
    // A point destroyed with its stage object is no place to drop onto.
    std::erase_if(m_unusedDropZones, [](const auto& p) { return !p; });
    std::erase_if(m_activePackages, [](const auto& p) { return !p; });
}

bool PackageDropController::CanDrop() const {
    // Tests the handles, not the size, because destroyed points stay listed until the next Prune.
    // Unlike a drop, this never refills the list, so a caller that wants one crate per point asks
    // here first.
    return std::any_of(m_unusedDropZones.begin(), m_unusedDropZones.end(),
                       [](const auto& p) { return static_cast<bool>(p); });
}

engine::GameObject* PackageDropController::GetNextRandomPoint() {
    Prune();
    if (m_unusedDropZones.empty()) {
        for (const auto& point : m_packageDropTransforms) {
            if (point) {
                m_unusedDropZones.push_back(point);
            }
        }
    }
    if (m_unusedDropZones.empty()) {
        return nullptr;
    }
    const size_t n = m_unusedDropZones.size();
    // With 4 free points a draw of 0.6 gives 2.4, so index 2; the min keeps a product that reaches
    // 4 at index 3.
    const size_t pick = std::min(n - 1, static_cast<size_t>(m_random.NextFloat() * static_cast<float>(n)));
    return m_unusedDropZones[pick].Get();
}

DroppablePackage* PackageDropController::DropNewPackage(Callback packageOpenedCallback) {
    engine::GameObject* point = GetNextRandomPoint();
    if (!point) {
        GameLog(GetGameObject()->GetName() + ": no drop point to drop a crate onto");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(m_droppablePackageTemplate, point->GetTransform());
    DroppablePackage* crate = go ? go->GetComponent<DroppablePackage>() : nullptr;
    if (!crate) {
        GameLog(GetGameObject()->GetName() + ": crate template \"" + m_droppablePackageTemplate.path +
                "\" has no crate");
        if (go) {
            engine::Destroy(go);
        }
        return nullptr;
    }
    // Taken only once the crate exists, so a failed template leaves the point free.
    std::erase_if(m_unusedDropZones, [point](const auto& p) { return p.Get() == point; });
    m_activePackages.emplace_back(crate);
    crate->Drop(this, m_dropHeight, m_dropTimeMS, std::move(packageOpenedCallback));
    return crate;
}

std::vector<DroppablePackage*> PackageDropController::GetAllActiveDroppables() const {
    std::vector<DroppablePackage*> active;
    for (const auto& p : m_activePackages) {
        if (DroppablePackage* crate = p.Get()) {
            active.push_back(crate);
        }
    }
    return active;
}

void PackageDropController::FreePoint(engine::GameObject* point) {
    if (!point) {
        return;
    }
    const bool known = std::any_of(m_unusedDropZones.begin(), m_unusedDropZones.end(),
                                   [point](const auto& p) { return p.Get() == point; });
    // After a refill the point of a lying crate is already listed; a second entry would double its
    // chance of being drawn.
    if (!known) {
        m_unusedDropZones.emplace_back(point);
    }
}

void PackageDropController::ClearAllDroppedPackages() {
    for (const auto& p : m_activePackages) {
        if (DroppablePackage* crate = p.Get()) {
            // Freed here too: left taken, a later refill would let two crates share one point.
            engine::Transform* parent = crate->GetTransform()->GetParent();
            FreePoint(parent ? parent->GetGameObject() : nullptr);
            engine::Destroy(crate->GetGameObject());
        }
    }
    m_activePackages.clear();
}

// Leaves the crate itself alive; destroying it is up to the caller.
void PackageDropController::ReleaseDroppable(DroppablePackage* droppable) {
    if (!droppable) {
        return;
    }
    std::erase_if(m_activePackages, [droppable](const auto& p) { return !p || p.Get() == droppable; });
    engine::Transform* parent = droppable->GetTransform()->GetParent();
    FreePoint(parent ? parent->GetGameObject() : nullptr);
}
