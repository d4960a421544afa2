#pragma once
// Crates from the sky: owns a set of drop points and the crates lying on them. Each new crate falls
// onto a free point chosen at random; the point stays taken until the crate is released. The
// stations (mystery boxes, extra resources) decide when to drop, each with its own controller.
//
// Authored: "m_droppablePackageTemplate" (a template whose root carries a DroppablePackage),
// "m_packageDropTransforms" (the drop points), "m_dropHeight" (units above the point the fall starts),
// "m_dropTimeMS" (the fall's duration).
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/util/math/RandomSource.h"

#include <functional>
#include <vector>

class DroppablePackage;

class PackageDropController : public engine::Component {
    WC_TYPE_NAME(PackageDropController)
public:
    using Callback = std::function<void()>;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;

    // A drop point is free.
    bool CanDrop() const;
    // A crate from the template onto a random free point; packageOpenedCallback runs when it has been
    // opened. Null when the template has no crate or there is no drop point at all.
    DroppablePackage* DropNewPackage(Callback packageOpenedCallback);
    // A uniformly random free point; when none is free every point counts as free again first.
    engine::GameObject* GetNextRandomPoint();
    std::vector<DroppablePackage*> GetAllActiveDroppables() const;
    // Destroys every crate on the ground and frees their points.
    void ClearAllDroppedPackages();
    // Forgets the crate and frees its point.
    void ReleaseDroppable(DroppablePackage* droppable);

    int GetFreePointCount() const { return static_cast<int>(m_unusedDropZones.size()); }
    // Every authored drop point, taken or not.
    const std::vector<engine::Handle<engine::GameObject>>& GetDropPoints() const {
        return m_packageDropTransforms;
    }
    void SetDropPoints(std::vector<engine::GameObject*> points);
    void SetTemplate(engine::TemplateRef crate, float dropHeight, int dropTimeMS);
    void SetRandomSeed(std::uint64_t seed) { m_random = TQCore::SeededRandom(seed); }

private:
    void FreeAllPoints();
    void FreePoint(engine::GameObject* point);
    void Prune();

    engine::TemplateRef m_droppablePackageTemplate;
    std::vector<engine::Handle<engine::GameObject>> m_packageDropTransforms;
    float m_dropHeight = 12.0f;
    int m_dropTimeMS = 2500;
    std::vector<engine::Handle<DroppablePackage>> m_activePackages;
    std::vector<engine::Handle<engine::GameObject>> m_unusedDropZones;
    static constexpr std::uint64_t FIXED_SEED = 0xC7A7E5ull;
    TQCore::SeededRandom m_random{FIXED_SEED};
};
