#pragma once
// Authored fields, declared once per class in a Fields(FieldSet&) function:
//     void Fields(FieldSet& f) override { f.Field("m_speed", m_speed); f.Field("m_target", m_target); }
// The same declaration reads scenes, templates and data assets and names the fields for the content check.
#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Resolves "id" or "id/child/path" references inside one scene or template file.
class IRefResolver {
public:
    using ResolveFn = Object* (*)(GameObject*);
    virtual ~IRefResolver() = default;
    virtual void Defer(HandleBase* target, const std::string& ref, ResolveFn fn, const char* field) = 0;
};

// Hears the current value of each top-level string, template and data asset field (the asset's path)
// as Fields() declares it; for tools that read fields back by name.
class IFieldProbe {
public:
    virtual ~IFieldProbe() = default;
    virtual void OnValue(const char* name, const std::string& value) = 0;
};

namespace detail {
Object* ResolveGameObject(GameObject* go);
Object* ResolveTransform(GameObject* go);
template <class T> Object* ResolveComponent(GameObject* go);
Asset* LoadAssetForField(const std::string& path);
} // namespace detail

// The values a field can hold where that is less than its type allows (sizes a solver can handle).
struct FieldRange {
    float min;
    float max;
    bool Holds(float value) const;
    std::string Describe() const; // "a number from 0 to 1000"
};

class FieldSet {
public:
    // Reads from node; refs go to resolver (may be null: refs then stay empty).
    FieldSet(const nlohmann::json& node, IRefResolver* resolver, std::string context);

    // Numbers are range-checked against what the field can hold; a value outside is reported (a
    // content error) and the field keeps its default.
    void Field(const char* name, bool& v);
    void Field(const char* name, int& v);
    void Field(const char* name, int& v, int lo, int hi);
    void Field(const char* name, int64_t& v);
    void Field(const char* name, float& v);
    void Field(const char* name, float& v, const FieldRange& range);
    void Field(const char* name, Vec3& v, const FieldRange& range);
    void Field(const char* name, std::string& v);
    void Field(const char* name, Vec2& v);
    void Field(const char* name, Vec3& v);
    void Field(const char* name, Quat& v);  // euler degrees [x, y, z]
    void Field(const char* name, Color& v); // [r, g, b, a] in 0..1 or "#RRGGBB"/"#RRGGBBAA"
    void Field(const char* name, TemplateRef& v);
    void Field(const char* name, std::vector<int>& v);
    void Field(const char* name, std::vector<float>& v);
    void Field(const char* name, std::vector<std::string>& v);
    void Field(const char* name, std::vector<Vec3>& v);
    void Field(const char* name, std::vector<Color>& v);
    void Field(const char* name, std::vector<TemplateRef>& v);

    // An enumeration with a COUNT member holds the values below it.
    template <class E>
    requires std::is_enum_v<E>
    void Field(const char* name, E& e) {
        int v = static_cast<int>(e);
        if constexpr (requires { E::COUNT; }) {
            Field(name, v, 0, static_cast<int>(E::COUNT) - 1);
        } else {
            Field(name, v);
        }
        e = static_cast<E>(v);
    }

    // A reference to an object or component in the same file.
    template <class T> void Field(const char* name, Handle<T>& h) { Ref(name, h, ResolverFor<T>()); }
    template <class T> void Field(const char* name, std::vector<Handle<T>>& v) {
        size_t n = EnterArray(name);
        if (n == NOT_PRESENT) {
            return;
        }
        v.assign(n, Handle<T>());
        for (size_t i = 0; i < n; ++i) {
            ElementRef(name, i, v[i], ResolverFor<T>());
        }
        LeaveArray();
    }
    // A data asset by resource path.
    template <class A>
    requires std::is_base_of_v<Asset, A>
    void Field(const char* name, A*& a) {
        std::string path;
        if (ReadString(name, path)) {
            a = path.empty() ? nullptr : AssetAs<A>(name, path);
        }
        if (m_probe && m_stack.size() == 1) {
            m_probe->OnValue(name, a ? a->GetPath() : std::string());
        }
    }
    template <class A>
    requires std::is_base_of_v<Asset, A>
    void Field(const char* name, std::vector<A*>& v) {
        std::vector<std::string> paths;
        size_t before = m_missing;
        Field(name, paths);
        if (m_missing != before) {
            return;
        }
        v.clear();
        for (const auto& p : paths) {
            v.push_back(p.empty() ? nullptr : AssetAs<A>(name, p));
        }
    }
    // A nested plain record with its own Fields(FieldSet&).
    template <class S> void Struct(const char* name, S& s) {
        if (EnterObject(name)) {
            s.Fields(*this);
            LeaveObject();
        }
    }
    template <class S> void StructList(const char* name, std::vector<S>& v) {
        size_t n = EnterArray(name);
        if (n == NOT_PRESENT) {
            return;
        }
        v.assign(n, S{});
        for (size_t i = 0; i < n; ++i) {
            if (EnterElement(i)) {
                v[i].Fields(*this);
                LeaveObject();
            }
        }
        LeaveArray();
    }

    // Field names the node has that no declaration read (typos in authored files).
    std::vector<std::string> UnknownKeys(const std::vector<std::string>& ignore) const;
    const std::string& GetContext() const { return m_context; }
    // Over an empty node Fields() changes nothing, so a probe reads every value back.
    void SetProbe(IFieldProbe* probe) { m_probe = probe; }

    static constexpr size_t NOT_PRESENT = static_cast<size_t>(-1);

private:
    template <class T> static IRefResolver::ResolveFn ResolverFor() {
        if constexpr (std::is_same_v<T, GameObject>) {
            return &detail::ResolveGameObject;
        } else if constexpr (std::is_same_v<T, Transform>) {
            return &detail::ResolveTransform;
        } else {
            return &detail::ResolveComponent<T>;
        }
    }
    template <class A> A* AssetAs(const char* name, const std::string& path) {
        Asset* raw = LoadAssetField(name, path);
        A* a = dynamic_cast<A*>(raw);
        if (raw && !a) {
            WrongAssetType(name, *raw);
        }
        return a;
    }
    Asset* LoadAssetField(const char* name, const std::string& path);
    void WrongAssetType(const char* name, const Asset& asset);
    void CheckTemplatePath(const char* name, const std::string& path);
    // "levels[2].scenes" for a field read inside nested records.
    std::string FieldPath(const char* name) const;
    bool ReadString(const char* name, std::string& out);
    void Ref(const char* name, HandleBase& h, IRefResolver::ResolveFn fn);
    void ElementRef(const char* name, size_t i, HandleBase& h, IRefResolver::ResolveFn fn);
    bool EnterObject(const char* name);
    bool EnterElement(size_t i);
    void LeaveObject();
    size_t EnterArray(const char* name);
    void LeaveArray();
    const nlohmann::json* Get(const char* name);
    void Bad(const char* name, const char* expected);

    std::vector<const nlohmann::json*> m_stack;
    std::vector<std::string> m_seen;
    std::vector<std::string> m_where;                   // label of each nested entry of m_stack
    std::vector<std::vector<std::string>> m_nestedSeen; // per nested record, while validating strictly
    IRefResolver* m_resolver;
    IFieldProbe* m_probe = nullptr;
    std::string m_context;
    size_t m_missing = 0;
};

} // namespace engine

#include "engine/core/GameObject.h"

namespace engine::detail {
template <class T> Object* ResolveComponent(GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}
} // namespace engine::detail
