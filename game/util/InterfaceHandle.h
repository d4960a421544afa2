#pragma once
// An interface pointer held the way handles hold objects. When what implements the interface is a
// scene object (a component), the pointer reads as null once that object has been destroyed, so a
// listener that went with its object is never called. Anything else is held as it is and must
// outlive the holder.
//
//     TQCore::InterfaceHandle<IGhostPlayer> m_aiController;  ...  if (IGhostPlayer* ai =
//     m_aiController.Get())
#include "engine/core/Object.h"

namespace TQCore {

template <class I> class InterfaceHandle {
public:
    InterfaceHandle() = default;
    explicit InterfaceHandle(I* target) { Assign(target); }

    void Assign(I* target) {
        m_target = target;
        const auto* object = dynamic_cast<const engine::Object*>(target);
        m_isObject = object != nullptr;
        m_object.Assign(object);
    }
    void Reset() { Assign(nullptr); }

    I* Get() const { return m_isObject && !m_object.GetObject() ? nullptr : m_target; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Is(const I* other) const { return Get() == other; }

private:
    I* m_target = nullptr;
    engine::HandleBase m_object;
    bool m_isObject = false;
};

} // namespace TQCore
