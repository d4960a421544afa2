#pragma once
#include "engine/core/Fields.h"

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Scene;

// Builds object trees from scene and template files. Local "id"s and references are resolved per file;
// the top object stays inactive until everything is built and linked, so Awake sees finished objects.
class ObjectBuilder : public IRefResolver {
public:
    explicit ObjectBuilder(std::string context, int depth = 0);

    // Builds node under parent, or as a root of scene. Returns null when nothing could be built.
    GameObject* Build(const nlohmann::json& node, Transform* parent, Scene* scene, bool active = true);
    // Builds every root of a scene file ({"objects": [...]}).
    void BuildScene(const nlohmann::json& file, Scene* scene);

    void Defer(HandleBase* target, const std::string& ref, ResolveFn fn, const char* field) override;
    int Errors() const { return m_errors; }

private:
    GameObject* BuildNode(const nlohmann::json& node, Transform* parent, Scene* scene, bool top,
                          bool& authoredActive);
    void ApplyObjectProps(GameObject* go, const nlohmann::json& node, bool top, bool& authoredActive);
    void AddComponents(GameObject* go, const nlohmann::json& list);
    void ApplyOverrides(GameObject* root, const nlohmann::json& overrides);
    void ResolveAll();
    void Error(const std::string& line);

    struct PendingRef {
        HandleBase* target;
        std::string ref;
        ResolveFn fn;
        std::string field;
    };
    std::string m_context;
    int m_depth;
    std::map<std::string, Handle<GameObject>> m_ids;
    std::vector<PendingRef> m_refs;
    int m_errors = 0;
};

} // namespace engine
