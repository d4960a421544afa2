#pragma once
// Remembers which built objects are template instances, so a problem found on an object inside an
// instance can be matched with the same problem found in the template itself.
#include "engine/core/ContentValidation.h"

#include <map>
#include <string>

namespace devtools {

class TemplateOrigins final : public engine::IContentObserver {
public:
    struct Origin {
        std::string templatePath; // empty: not inside any instance
        std::string below;        // path below the instance root; empty for the root itself
    };

    void OnTemplateInstance(engine::GameObject* root, const std::string& path) override {
        m_roots[root] = path;
    }
    void Clear() { m_roots.clear(); }
    // The nearest instance holding go (go itself included).
    Origin Of(const engine::GameObject* go) const;

private:
    std::map<const engine::GameObject*, std::string> m_roots;
};

} // namespace devtools
