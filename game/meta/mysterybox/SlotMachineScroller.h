#pragma once
// The slot-machine reel of the mystery-box pop-up: an endless vertical scroll list of reward
// pictures. It spins at a speed that follows an authored curve, recycling the element that leaves
// one end of the view to the other end, then slips one more element showing the chosen picture in
// just ahead of the recycling end and eases the content until that element sits at the centre of the
// view. Filled once per pop-up; spin -> land -> settle -> stopped.
//
// The reel's scroll view must let its content run free (unrestricted movement, inertia on) and its
// content must be a vertical layout whose pivot is at its top.
//
// Authored: "m_scrollRect", "m_scrollElement" (element template: an image tile; the picture goes
// inside it), "m_repeatOffset", "m_scrollLoopPos" (the loop point), "m_animatorHelper" (the reel
// frame's "Select", "Spin", "Idle"; defaults to the one on this object), "m_startParticles" (played
// when the reel stops), "m_spinTimeMS", "m_spinSpeed" (canvas units a second), "m_speedAnimCurve"
// (flat [time, value, ...] pairs over the spin's normalised time).
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/util/math/RandomSource.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class RectTransform;
class ScrollRect;
} // namespace engine::ui
namespace TQCore {
class AnimatorHelper;
}

class SlotMachineScroller : public engine::Component {
    WC_TYPE_NAME(SlotMachineScroller)
public:
    using Callback = std::function<void()>;

    static constexpr const char* ANIM_SELECT = "Select";
    static constexpr const char* ANIM_SPIN = "Spin";
    static constexpr const char* ANIM_IDLE = "Idle";
    // The settle divides the distance left by the speed left; a curve that ends near zero must not
    // leave the reel creeping for ever.
    static constexpr float MIN_SETTLE_SPEED_SHARE = 0.15f;
    static constexpr float MAX_SETTLE_SECONDS = 2.0f;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;

    // One element per picture, in a shuffled order; `pictures` is the reward controller's ordered
    // list, which the landing reads the chosen picture from.
    void SetupScrollSpin(const std::vector<engine::TemplateRef>& pictures);
    // Spins and lands on pictures[targetIndex]; direction -1 scrolls the content down.
    void SpinScrollRect(int targetIndex, int direction = -1, Callback completeCallback = nullptr);

    bool IsSpinning() const { return m_spinning; }
    bool HasStopped() const { return m_stopped; }
    // The picture of each element, in the content's current child order.
    std::vector<std::string> GetElementPictures() const;
    // The picture of the element the reel landed on ("" before it has).
    const std::string& GetLandedPicture() const { return m_landedPicture; }
    engine::Transform* GetLandedElement() const;
    int GetRecycleCount() const { return m_recycled; }
    void SetRandomSeed(std::uint64_t seed) { m_random = TQCore::SeededRandom(seed); }
    void SetSpin(int spinTimeMS, float spinSpeed) {
        m_spinTimeMS = spinTimeMS;
        m_spinSpeed = spinSpeed;
    }

private:
    engine::Transform* Content() const;
    engine::GameObject* CreateElement(const engine::TemplateRef& picture);
    // The element at the recycling end for the current direction.
    void PickLastScrollElement();
    void Recycle();
    float ElementSpan(engine::Transform* element) const;
    engine::Routine SpinRoutine(int targetIndex, Callback completeCallback);
    void PlayFrame(const char* state);

    engine::Handle<engine::ui::ScrollRect> m_scrollRect;
    engine::TemplateRef m_scrollElement;
    float m_repeatOffset = 0;
    engine::Handle<engine::ui::RectTransform> m_scrollLoopPos;
    engine::Handle<TQCore::AnimatorHelper> m_animatorHelper;
    engine::Handle<engine::GameObject> m_startParticles;
    int m_spinTimeMS = 2000;
    float m_spinSpeed = 3000;
    std::vector<float> m_speedCurveKeys;
    engine::AnimationCurve m_speedAnimCurve;

    std::vector<engine::TemplateRef> m_pictures;
    std::vector<engine::Handle<engine::GameObject>> m_spawnedScrollElements;
    std::vector<std::string> m_elementPictures; // parallel to m_spawnedScrollElements
    engine::Handle<engine::Transform> m_lastScrollElement;
    engine::Handle<engine::Transform> m_landedElement;
    std::string m_landedPicture;
    int m_scrollDirection = -1;
    float m_elementSpacing = 0;
    int m_recycled = 0;
    bool m_spinning = false;
    bool m_stopped = false;
    TQCore::SeededRandom m_random{0x5107ull};
};
