/*
 * Gives each object a rising id and clears its shared tracker on destruction, emptying handles.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
uint64_t g_nextInstanceId = 1;
}

Object::Object() : m_instanceId(g_nextInstanceId++), m_tracker(std::make_shared<ObjectTracker>()) {
    m_tracker->object = this;
}

Object::~Object() {
    m_tracker->object = nullptr;
}

} // namespace engine
