#pragma once
// What the colour and alpha tweens write to. Interface graphics, sprites, materials and renderers
// expose themselves through these, so the tweens need not know them.
#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace TQCore {

// A colour a tween may read and write. A tween stops touching it once its owner is destroyed, so an
// adapter has to stay valid for as long as its owner lives (simplest: the owner implements it).
class IColourTarget {
public:
    virtual ~IColourTarget() = default;
    virtual engine::Color GetColour() const = 0;
    virtual void SetColour(engine::Color colour) = 0;
    // The object whose destruction ends tweens on this target; null counts as destroyed.
    virtual engine::Object* GetOwner() const = 0;
};

// The overall alpha of an interface group.
class IAlphaTarget {
public:
    virtual ~IAlphaTarget() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual engine::Object* GetOwner() const = 0;
};

} // namespace TQCore
