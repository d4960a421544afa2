#pragma once
#include "engine/core/Object.h"

namespace engine {

class FieldSet;

// An authored data record loaded by resource path; lives as long as the resource cache.
class Asset : public Object {
public:
    virtual const char* GetTypeName() const = 0;
    virtual void Fields(FieldSet&) {}
    const std::string& GetPath() const { return m_path; }

private:
    friend class Resources;
    std::string m_path;
};

// A template (a tree of objects) by resource path, instantiated with Instantiate().
struct TemplateRef {
    std::string path;
    bool IsSet() const { return !path.empty(); }
    bool operator==(const TemplateRef&) const = default;
};

} // namespace engine
