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
// Problems are logged as "<file>: <object path in the file>: <what>".
class ObjectBuilder : public IRefResolver {
public:
    explicit ObjectBuilder(std::string context, int depth = 0);

    // Builds node under parent, or as a root of scene. Returns null when nothing could be built.
    GameObject* Build(const nlohmann::json& node, Transform* parent, Scene* scene, bool active = true);
    // Builds every root of a scene file ({"objects": [...]}); without activate the roots stay inactive,
    // so no Awake runs (for checking content).
    void BuildScene(const nlohmann::json& file, Scene* scene, bool activate = true);

    void Defer(HandleBase* target, const std::string& ref, ResolveFn fn, const char* field) override;
    int Errors() const { return m_errors; }

private:
    GameObject* BuildNode(const nlohmann::json& node, Transform* parent, Scene* scene, bool top,
                          bool& authoredActive);
    void ApplyObjectProps(GameObject* go, const nlohmann::json& node, bool top, bool& authoredActive);
    void AddComponents(GameObject* go, const nlohmann::json& list);
    void ApplyOverrides(GameObject* root, const nlohmann::json& overrides);
    void ResolveAll();
    const nlohmann::json* FindTemplate(const std::string& path, const std::string& where);
    // Path of go from the top object this builder made, e.g. "Site/Pump/Arm".
    std::string PathOf(const GameObject* go) const;
    void Error(const GameObject* at, const std::string& what);
    void Error(const std::string& path, const std::string& what);

    struct PendingRef {
        HandleBase* target;
        std::string ref;
        ResolveFn fn;
        std::string field;
        std::string owner; // "path: Type" of the component whose field it is
    };
    std::string m_context;
    int m_depth;
    int m_nesting = 0;
    std::vector<const GameObject*> m_tops; // objects built here at the top that have a parent
    std::string m_owner;
    std::map<std::string, Handle<GameObject>> m_ids;
    std::vector<PendingRef> m_refs;
    int m_errors = 0;
};

} // namespace engine
