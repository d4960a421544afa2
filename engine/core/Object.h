#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an object and every handle to it; cleared when the object is destroyed.
struct ObjectTracker {
    Object* object = nullptr;
};

// Base of game objects, components and assets: a name, a unique id and the tracker handles watch.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    uint64_t GetInstanceID() const { return m_instanceId; }
    const std::shared_ptr<ObjectTracker>& GetTracker() const { return m_tracker; }

protected:
    std::string m_name;

private:
    uint64_t m_instanceId;
    std::shared_ptr<ObjectTracker> m_tracker;
};

// A weak reference that reads as null once its target has been destroyed.
class HandleBase {
public:
    HandleBase() = default;
    explicit HandleBase(const Object* o) : m_tracker(o ? o->GetTracker() : nullptr) {}
    Object* GetObject() const { return m_tracker ? m_tracker->object : nullptr; }
    void Reset() { m_tracker.reset(); }
    void Assign(const Object* o) { m_tracker = o ? o->GetTracker() : nullptr; }
    bool operator==(const HandleBase& o) const { return GetObject() == o.GetObject(); }

protected:
    std::shared_ptr<ObjectTracker> m_tracker;
};

template <class T> class Handle : public HandleBase {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* o) : HandleBase(o) {}
    // Handles convert up the class tree, like pointers.
    template <class U> Handle(const Handle<U>& o) : HandleBase(o.Get()) {}

    T* Get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
};

} // namespace engine
