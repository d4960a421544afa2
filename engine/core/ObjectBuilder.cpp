#include "engine/core/ObjectBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

namespace {
constexpr int MAX_TEMPLATE_DEPTH = 16;
const std::vector<std::string> COMPONENT_KEYS = {"type", "id", "enabled"};

bool ReadVec3(const json& j, Vec3& out) {
    if (j.is_number()) {
        float s = j.get<float>();
        out = {s, s, s};
        return true;
    }
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number()) {
        return false;
    }
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    return out.IsFinite();
}
} // namespace

ObjectBuilder::ObjectBuilder(std::string context, int depth)
    : m_context(std::move(context)), m_depth(depth) {}

void ObjectBuilder::Error(const std::string& line) {
    ++m_errors;
    Log(m_context + ": " + line);
}

GameObject* ObjectBuilder::Build(const json& node, Transform* parent, Scene* scene, bool active) {
    bool authoredActive = true;
    GameObject* go = BuildNode(node, parent, scene, true, authoredActive);
    ResolveAll();
    if (go) {
        go->SetActive(authoredActive && active);
    }
    return go;
}

void ObjectBuilder::BuildScene(const json& file, Scene* scene) {
    const json* objects = file.is_object() && file.contains("objects") ? &file["objects"] : nullptr;
    if (!objects || !objects->is_array()) {
        Error("a scene needs an \"objects\" list");
        return;
    }
    std::vector<std::pair<GameObject*, bool>> roots;
    for (const json& node : *objects) {
        bool authoredActive = true;
        if (GameObject* go = BuildNode(node, nullptr, scene, true, authoredActive)) {
            roots.emplace_back(go, authoredActive);
        }
    }
    ResolveAll();
    for (auto& [go, a] : roots) {
        go->SetActive(a);
    }
}

GameObject* ObjectBuilder::BuildNode(const json& node, Transform* parent, Scene* scene, bool top,
                                     bool& authoredActive) {
    if (!node.is_object()) {
        Error("an object entry should be a JSON object");
        return nullptr;
    }
    World& world = World::Current();
    GameObject* go = nullptr;
    auto tpl = node.find("template");
    if (tpl != node.end()) {
        if (!tpl->is_string()) {
            Error("\"template\" should be a resource path");
            return nullptr;
        }
        const std::string path = tpl->get<std::string>();
        const json* tree = Resources::LoadTemplate(path);
        if (!tree) {
            Error("template \"" + path + "\" not found");
            return nullptr;
        }
        if (m_depth >= MAX_TEMPLATE_DEPTH) {
            Error("templates nested too deep at \"" + path + "\"");
            return nullptr;
        }
        ObjectBuilder inner(path, m_depth + 1);
        bool innerActive = true;
        go = inner.BuildNode(*tree, parent, scene, top, innerActive);
        inner.ResolveAll();
        m_errors += inner.m_errors;
        if (!go) {
            return nullptr;
        }
        if (!top) {
            go->SetActive(innerActive);
        }
        authoredActive = innerActive;
    } else {
        go = world.CreateGameObject(node.value("name", std::string("GameObject")), parent);
        if (top) {
            go->SetActive(false);
        }
    }
    if (!parent && scene) {
        go->m_scene = scene;
    }
    ApplyObjectProps(go, node, top, authoredActive);
    if (auto c = node.find("components"); c != node.end()) {
        AddComponents(go, *c);
    }
    if (auto o = node.find("overrides"); o != node.end()) {
        ApplyOverrides(go, *o);
    }
    if (auto ch = node.find("children"); ch != node.end()) {
        if (!ch->is_array()) {
            Error("\"children\" of " + go->GetName() + " should be a list");
        } else {
            for (const json& child : *ch) {
                bool childActive = true;
                if (GameObject* c = BuildNode(child, go->GetTransform(), scene, false, childActive)) {
                    c->SetActive(childActive);
                }
            }
        }
    }
    return go;
}

void ObjectBuilder::ApplyObjectProps(GameObject* go, const json& node, bool top, bool& authoredActive) {
    if (auto n = node.find("name"); n != node.end() && n->is_string()) {
        go->SetName(n->get<std::string>());
    }
    if (auto id = node.find("id"); id != node.end()) {
        if (id->is_string()) {
            m_ids[id->get<std::string>()] = go;
        } else {
            Error("\"id\" of " + go->GetName() + " should be a string");
        }
    }
    if (auto a = node.find("active"); a != node.end() && a->is_boolean()) {
        authoredActive = a->get<bool>();
    }
    if (!top) {
        go->SetActive(authoredActive);
    }
    if (auto t = node.find("tag"); t != node.end() && t->is_string()) {
        go->SetTag(t->get<std::string>());
    }
    if (auto l = node.find("layer"); l != node.end()) {
        int layer = l->is_string() ? Layers::NameToLayer(l->get<std::string>())
                                   : (l->is_number_integer() ? l->get<int>() : -1);
        if (layer < 0 || layer >= Layers::COUNT) {
            Error("unknown layer on " + go->GetName());
        } else {
            go->SetLayer(layer);
        }
    }
    Transform* t = go->GetTransform();
    Vec3 v;
    if (auto p = node.find("position"); p != node.end()) {
        if (ReadVec3(*p, v)) {
            t->SetLocalPosition(v);
        } else {
            Error("bad position on " + go->GetName());
        }
    }
    if (auto r = node.find("rotation"); r != node.end()) {
        if (ReadVec3(*r, v)) {
            t->SetLocalRotation(Quat::Euler(v));
        } else {
            Error("bad rotation on " + go->GetName());
        }
    }
    if (auto s = node.find("scale"); s != node.end()) {
        if (ReadVec3(*s, v)) {
            t->SetLocalScale(v);
        } else {
            Error("bad scale on " + go->GetName());
        }
    }
}

void ObjectBuilder::AddComponents(GameObject* go, const json& list) {
    if (!list.is_array()) {
        Error("\"components\" of " + go->GetName() + " should be a list");
        return;
    }
    for (const json& cj : list) {
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
            Error("a component of " + go->GetName() + " has no \"type\"");
            continue;
        }
        const std::string type = cj["type"].get<std::string>();
        Component* c = go->AddComponent(type);
        if (!c) {
            ++m_errors;
            continue;
        }
        if (auto e = cj.find("enabled"); e != cj.end() && e->is_boolean()) {
            c->SetEnabled(e->get<bool>());
        }
        FieldSet fields(cj, this, m_context + ": " + go->GetName() + "/" + type);
        c->Fields(fields);
        for (const std::string& k : fields.UnknownKeys(COMPONENT_KEYS)) {
            Error(go->GetName() + "/" + type + " has no field \"" + k + "\"");
        }
    }
}

void ObjectBuilder::ApplyOverrides(GameObject* root, const json& overrides) {
    if (!overrides.is_object()) {
        Error("\"overrides\" should be an object");
        return;
    }
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const std::string& key = it.key();
        size_t colon = key.rfind(':');
        std::string path = colon == std::string::npos ? "" : key.substr(0, colon);
        std::string type = colon == std::string::npos ? key : key.substr(colon + 1);
        Transform* target = path.empty() ? root->GetTransform() : root->GetTransform()->Find(path);
        if (!target) {
            Error("override target \"" + path + "\" not found under " + root->GetName());
            continue;
        }
        Component* comp = nullptr;
        for (const auto& c : target->GetGameObject()->GetComponentList()) {
            if (type == c->GetTypeName()) {
                comp = c.get();
                break;
            }
        }
        if (!comp) {
            Error("override: " + target->GetGameObject()->GetName() + " has no " + type);
            continue;
        }
        if (auto e = it->find("enabled"); e != it->end() && e->is_boolean()) {
            comp->SetEnabled(e->get<bool>());
        }
        FieldSet fields(*it, this, m_context + ": override " + key);
        comp->Fields(fields);
        for (const std::string& k : fields.UnknownKeys(COMPONENT_KEYS)) {
            Error("override " + key + " has no field \"" + k + "\"");
        }
    }
}

void ObjectBuilder::Defer(HandleBase* target, const std::string& ref, ResolveFn fn, const char* field) {
    m_refs.push_back({target, ref, fn, field});
}

void ObjectBuilder::ResolveAll() {
    for (const PendingRef& r : m_refs) {
        size_t slash = r.ref.find('/');
        std::string id = r.ref.substr(0, slash);
        auto it = m_ids.find(id);
        GameObject* go = it == m_ids.end() ? nullptr : it->second.Get();
        if (go && slash != std::string::npos) {
            Transform* t = go->GetTransform()->Find(r.ref.substr(slash + 1));
            go = t ? t->GetGameObject() : nullptr;
        }
        Object* o = go ? r.fn(go) : nullptr;
        if (!o) {
            Error("reference \"" + r.ref + "\" of field " + r.field + " does not resolve");
        }
        r.target->Assign(o);
    }
    m_refs.clear();
}

} // namespace engine
