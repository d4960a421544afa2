/*
 * Turns parsed JSON into game objects in two phases. BuildNode walks a node and its children depth
 * first, creating objects, applying their properties and filling components, while references to
 * other objects are only queued through Defer. ResolveAll then looks the queued references up in
 * the ids gathered from the same file, and only after that do the top objects get their active
 * flag. Each template instance runs through a nested builder with its own ids and queue, whose
 * error count is added to the outer one. Bad content is logged and counted, and building carries
 * on with what remains.
 */
#include "engine/core/ObjectBuilder.h"

#include "engine/core/FiniteNumbers.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ContentValidation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

namespace {
// Stops templates that include themselves, directly or in a circle. A builder made with the
// default depth 0 can nest inner builders at depths 1 to 16; the one at 16 refuses a further
// template.
constexpr int MAX_TEMPLATE_DEPTH = 16;
// Keys accepted on any component entry or override besides the component's own fields, so they are
// not reported as unknown.
const std::vector<std::string> COMPONENT_KEYS = {"type", "id", "enabled"};

// A single number fills all three parts, so 2 reads as (2, 2, 2). When an array fails part way,
// out may already hold some of its numbers, so callers use it only on true.
bool ReadVec3(const json& j, Vec3& out) {
    float s = 0;
    if (JsonToFloat(j, s)) {
        out = {s, s, s};
        return true;
    }
    return j.is_array() && j.size() == 3 && JsonToFloat(j[0], out.x) && JsonToFloat(j[1], out.y) &&
           JsonToFloat(j[2], out.z);
}

// The node's "name" when it is text; a name of another kind is reported where the object is made.
std::string NameOf(const json& node, const char* fallback) {
    const auto name = node.find("name");
    return name != node.end() && name->is_string() ? name->get<std::string>() : std::string(fallback);
}

std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}
} // namespace

ObjectBuilder::ObjectBuilder(std::string context, int depth)
    : m_context(std::move(context)), m_depth(depth) {}

// Climbs from go to the top, putting each name in front: "Arm", then "Pump/Arm", then
// "Site/Pump/Arm".
std::string ObjectBuilder::PathOf(const GameObject* go) const {
    std::string path;
    for (const GameObject* o = go; o;) {
        path = path.empty() ? o->GetName() : o->GetName() + "/" + path;
        // The top's own name is already in the path here. Climbing further would add the names of
        // parents that belong to the caller and not to this file.
        if (std::find(m_tops.begin(), m_tops.end(), o) != m_tops.end()) {
            break;
        }
        Transform* parent = o->GetTransform()->GetParent();
        o = parent ? parent->GetGameObject() : nullptr;
    }
    return path;
}

void ObjectBuilder::Error(const GameObject* at, const std::string& what) {
    Error(at ? PathOf(at) : std::string(), what);
}

void ObjectBuilder::Error(const std::string& path, const std::string& what) {
    ++m_errors;
    Log(m_context + ": " + (path.empty() ? what : path + ": " + what));
}

// References are resolved before the object is activated. Both the file's flag and the caller's
// must be true for it to end up active.
GameObject* ObjectBuilder::Build(const json& node, Transform* parent, Scene* scene, bool active) {
    bool authoredActive = true;
    GameObject* go = BuildNode(node, parent, scene, true, authoredActive);
    ResolveAll();
    if (go) {
        go->SetActive(authoredActive && active);
    }
    return go;
}

// All roots are built before any reference is resolved, so the first root may refer to an id in
// the last one. Activation comes in a separate pass, in file order, for the same reason.
void ObjectBuilder::BuildScene(const json& file, Scene* scene, bool activate) {
    const json* objects = file.is_object() && file.contains("objects") ? &file["objects"] : nullptr;
    if (!objects || !objects->is_array()) {
        Error(nullptr, "a scene needs an \"objects\" list");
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
        go->SetActive(a && activate);
    }
}

// The caller passes a ready-made path string because the object that names the template does not
// exist yet.
const json* ObjectBuilder::FindTemplate(const std::string& path, const std::string& where) {
    if (ContentValidation::IsStrict()) {
        // Asked first so a missing file is reported once, here, with the object that names it.
        ContentValidation::ResourceKind kind = ContentValidation::KindOf(path);
        if (kind != ContentValidation::ResourceKind::Template) {
            Error(where, kind == ContentValidation::ResourceKind::Missing
                             ? "template \"" + path + "\" not found"
                             : "\"" + path + "\" is not a template");
            return nullptr;
        }
    }
    const json* tree = Resources::LoadTemplate(path);
    if (!tree) {
        Error(where, "template \"" + path + "\" not found");
    }
    return tree;
}

// The active flag of a top object is handed back through authoredActive instead of being applied,
// because only the caller knows when linking is done. Callers set it to true beforehand, which is
// what a node without "active" gets. Null means this node made no object, and its siblings still
// get built.
GameObject* ObjectBuilder::BuildNode(const json& node, Transform* parent, Scene* scene, bool top,
                                     bool& authoredActive) {
    if (!node.is_object()) {
        Error(parent ? parent->GetGameObject() : nullptr, "an object entry should be a JSON object");
        return nullptr;
    }
    World& world = World::Current();
    GameObject* go = nullptr;
    // 1. The object itself: a template instance is built whole by a builder of its own (its ids and
    //    references are the template file's, resolved inside it), then treated like a plain object
    //    whose fields the node below may override.
    auto tpl = node.find("template");
    if (tpl != node.end()) {
        // Not built yet: named as the file names it.
        const std::string where =
            JoinPath(parent ? PathOf(parent->GetGameObject()) : std::string(), NameOf(node, "(unnamed)"));
        if (!tpl->is_string()) {
            Error(where, "\"template\" should be a resource path");
            return nullptr;
        }
        const std::string path = tpl->get<std::string>();
        if (m_depth >= MAX_TEMPLATE_DEPTH) {
            Error(where, "templates nested too deep at \"" + path + "\"");
            return nullptr;
        }
        const json* tree = FindTemplate(path, where);
        if (!tree) {
            return nullptr;
        }
        ObjectBuilder inner(path, m_depth + 1);
        bool innerActive = true;
        // Passing top on keeps a top-level instance inactive through the inner build too. The
        // inner builder has a nesting count of its own, so the template's root counts as a top
        // there.
        go = inner.BuildNode(*tree, parent, scene, top, innerActive);
        inner.ResolveAll();
        // Errors() on the outermost builder therefore covers nested templates as well.
        m_errors += inner.m_errors;
        if (!go) {
            return nullptr;
        }
        if (IContentObserver* observer = ContentValidation::Observer()) {
            observer->OnTemplateInstance(go, path);
        }
        if (!top) {
            go->SetActive(innerActive);
        }
        // The template's flag becomes the default, which this node's own "active" can still
        // replace in ApplyObjectProps.
        authoredActive = innerActive;
    } else {
        // A top object stays inactive until the whole file is built and linked, so no Awake runs
        // before every reference in the file resolves.
        go = world.CreateGameObject(NameOf(node, "GameObject"), parent);
        if (top) {
            go->SetActive(false);
        }
    }
    // 2. Where it belongs: its scene (for unloading) and, for the file's top objects, the list that
    //    ends reference paths.
    if (!parent && scene) {
        go->m_scene = scene;
    }
    // The nesting count is above zero while children are being built, so only the file's top nodes
    // get in. PathOf depends on this list.
    if (m_nesting == 0 && parent) {
        m_tops.push_back(go); // a top without a parent ends its paths anyway
    }
    // 3. What the node says of it: name, id, active flag, tag, layer, transform; then its
    //    components (references are only recorded here and resolved in ResolveAll), then the
    //    overrides a template instance's node applies to the template's own objects.
    ApplyObjectProps(go, node, top, authoredActive);
    if (auto c = node.find("components"); c != node.end()) {
        AddComponents(go, *c);
    }
    if (auto o = node.find("overrides"); o != node.end()) {
        ApplyOverrides(go, *o);
    }
    // 4. Its children, depth first; each gets its authored active flag once it is whole.
    if (auto ch = node.find("children"); ch != node.end()) {
        if (!ch->is_array()) {
            Error(go, "\"children\" should be a list");
        } else {
            // A count and not a flag, because children have children: it returns to zero only when
            // the outermost list is done.
            ++m_nesting;
            for (const json& child : *ch) {
                bool childActive = true;
                if (GameObject* c = BuildNode(child, go->GetTransform(), scene, false, childActive)) {
                    c->SetActive(childActive);
                }
            }
            --m_nesting;
        }
    }
    return go;
}

// A key that is absent leaves the object as it is, so the node of a template instance changes just
// the properties it names. A rejected value is logged and the remaining keys are still applied.
void ObjectBuilder::ApplyObjectProps(GameObject* go, const json& node, bool top, bool& authoredActive) {
    if (auto n = node.find("name"); n != node.end()) {
        if (n->is_string()) {
            go->SetName(n->get<std::string>());
        } else {
            Error(go, "\"name\" should be text");
        }
    }
    if (auto id = node.find("id"); id != node.end()) {
        if (id->is_string()) {
            // On a template instance this files the template's root under the outer file's id. The
            // template's own ids stay in the inner builder, so this file reaches deeper objects by
            // id and path, as in "pump/Arm". When an id occurs twice, the later object wins.
            m_ids[id->get<std::string>()] = go;
        } else {
            Error(go, "\"id\" should be a string");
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
        // A layer is given by name or whole number. Unknown names, fractions and other kinds
        // become -1, so one range check below reports them all: "Default" gives 0, while 1.5 and
        // 32 are errors.
        int layer = -1;
        if (l->is_string()) {
            layer = Layers::NameToLayer(l->get<std::string>());
        } else if (!l->is_number_integer() || !JsonToInt(*l, layer)) {
            layer = -1;
        }
        if (layer < 0 || layer >= Layers::COUNT) {
            Error(go, "unknown layer " + l->dump());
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
            Error(go, "bad position");
        }
    }
    if (auto r = node.find("rotation"); r != node.end()) {
        if (ReadVec3(*r, v)) {
            // Rotation is authored as three Euler angles and stored as a quaternion.
            t->SetLocalRotation(Quat::Euler(v));
        } else {
            Error(go, "bad rotation");
        }
    }
    if (auto s = node.find("scale"); s != node.end()) {
        if (ReadVec3(*s, v)) {
            t->SetLocalScale(v);
        } else {
            Error(go, "bad scale");
        }
    }
}

// Adds the components in file order; a bad entry is logged and skipped, and those after it are
// still added.
void ObjectBuilder::AddComponents(GameObject* go, const json& list) {
    if (!list.is_array()) {
        Error(go, "\"components\" should be a list");
        return;
    }
    const std::string path = PathOf(go);
    for (const json& cj : list) {
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
            Error(path, "a component has no \"type\"");
            continue;
        }
        const std::string type = cj["type"].get<std::string>();
        // Checked first so that AddComponent is only asked for a registered type and its result
        // can be used directly.
        if (!ComponentRegistry::HasComponent(type)) {
            Error(path, "unknown component type \"" + type + "\"");
            continue;
        }
        Component* c = go->AddComponent(type);
        if (auto e = cj.find("enabled"); e != cj.end() && e->is_boolean()) {
            c->SetEnabled(e->get<bool>());
        }
        // Set before Fields runs, because Defer copies it into each reference queued meanwhile; a
        // later failure can then name the component it came from.
        m_owner = path + ": " + type;
        FieldSet fields(cj, this, m_context + ": " + m_owner);
        c->Fields(fields);
        // Asked after Fields has run, when the component has named the fields it knows; leftovers
        // are typically misspelled keys.
        for (const std::string& k : fields.UnknownKeys(COMPONENT_KEYS)) {
            Error(path, type + " has no field \"" + k + "\"");
        }
    }
}

// Keys have the form "path:Type", the path being relative to root. "Body/Lamp:Light" splits at
// index 9 into the path "Body/Lamp" and the type "Light"; a plain "Light" means a component on
// root itself. References set here join this builder's queue, so they use the ids of the file that
// holds the override, and they are assigned after the template's own.
void ObjectBuilder::ApplyOverrides(GameObject* root, const json& overrides) {
    if (!overrides.is_object()) {
        Error(root, "\"overrides\" should be an object");
        return;
    }
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const std::string& key = it.key();
        // The last colon splits the key, so object names in the path may contain colons.
        size_t colon = key.rfind(':');
        std::string path = colon == std::string::npos ? "" : key.substr(0, colon);
        std::string type = colon == std::string::npos ? key : key.substr(colon + 1);
        Transform* target = path.empty() ? root->GetTransform() : root->GetTransform()->Find(path);
        if (!target) {
            Error(root, "override target \"" + path + "\" not found");
            continue;
        }
        Component* comp = nullptr;
        for (const auto& c : target->GetGameObject()->GetComponentList()) {
            // The type name must match exactly, and when the object has several components of that
            // type the first one is overridden.
            if (type == c->GetTypeName()) {
                comp = c.get();
                break;
            }
        }
        const std::string targetPath = PathOf(target->GetGameObject());
        if (!comp) {
            Error(targetPath, "override of " + type + ", which the object does not have");
            continue;
        }
        if (auto e = it->find("enabled"); e != it->end() && e->is_boolean()) {
            comp->SetEnabled(e->get<bool>());
        }
        m_owner = targetPath + ": " + type;
        FieldSet fields(*it, this, m_context + ": " + m_owner);
        comp->Fields(fields);
        for (const std::string& k : fields.UnknownKeys(COMPONENT_KEYS)) {
            Error(targetPath, type + " has no field \"" + k + "\"");
        }
    }
}

// Keeps the address of the handle and copies the texts. The component holding the handle must
// still be there when ResolveAll writes through it.
void ObjectBuilder::Defer(HandleBase* target, const std::string& ref, ResolveFn fn, const char* field) {
    m_refs.push_back({target, ref, fn, field, m_owner});
}

// A reference is an id, optionally followed by a path below that object. "pump/Arm/Tip" looks up
// "pump" and then finds "Arm/Tip" beneath it; without a slash the whole text is the id.
void ObjectBuilder::ResolveAll() {
    for (const PendingRef& r : m_refs) {
        size_t slash = r.ref.find('/');
        std::string id = r.ref.substr(0, slash);
        auto it = m_ids.find(id);
        // The ids are held as handles, so an object destroyed since it was built reads as null and
        // not as a dangling pointer.
        GameObject* go = it == m_ids.end() ? nullptr : it->second.Get();
        if (go && slash != std::string::npos) {
            Transform* t = go->GetTransform()->Find(r.ref.substr(slash + 1));
            go = t ? t->GetGameObject() : nullptr;
        }
        // The field's own function picks what it needs from the object; a null from it counts as
        // unresolved too.
        Object* o = go ? r.fn(go) : nullptr;
        if (!o) {
            ++m_errors;
            Log(m_context + ": " + r.owner + ": field " + r.field + ": reference \"" + r.ref +
                "\" does not resolve");
        }
        // Assigned even when null, so a failed override clears the handle and does not leave the
        // template's target in it.
        r.target->Assign(o);
    }
    // Emptied so that another call cannot write through these handle addresses again.
    m_refs.clear();
}

} // namespace engine
