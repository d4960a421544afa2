/*
 * Reads authored JSON into C++ variables by field name. Get looks the name up in the record on top
 * of a stack, and the typed overloads check and convert what it finds, logging a value of the
 * wrong shape with its full path. Nested records and lists are read by entering them, which pushes
 * onto the stack, and leaving them again. Get also notes the names asked for, from which
 * UnknownKeys reports unread keys of the root and LeaveObject, in strict mode, those of nested
 * records.
 */
#include "engine/core/Fields.h"

#include "engine/core/ContentValidation.h"
#include "engine/core/FiniteNumbers.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

namespace detail {
Object* ResolveGameObject(GameObject* go) {
    return go;
}
Object* ResolveTransform(GameObject* go) {
    return go ? go->GetTransform() : nullptr;
}
Asset* LoadAssetForField(const std::string& path) {
    return Resources::LoadAsset(path);
}
} // namespace detail

namespace {
bool ReadFloat(const json& j, float& out) {
    return JsonToFloat(j, out);
}

bool ReadFloats(const json& j, float* out, size_t n) {
    if (!j.is_array() || j.size() != n) {
        return false;
    }
    // Room for four, the largest n passed in this code. Going through a copy leaves the output
    // untouched when a later element is bad, so [1, 2, "x"] changes nothing.
    float tmp[4];
    for (size_t i = 0; i < n; ++i) {
        if (!ReadFloat(j[i], tmp[i])) {
            return false;
        }
    }
    std::copy(tmp, tmp + n, out);
    return true;
}

// Takes "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a]; the forms without alpha are opaque. The
// colour is written only once the whole value has been read.
bool ReadColor(const json& j, Color& c) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') {
            return false;
        }
        char* end = nullptr;
        unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
        // Parsing stops at the first character that is not a hex digit, so "#12G456" is refused
        // here.
        if (*end != '\0') {
            return false;
        }
        if (s.size() == 7) {
            c = Color::Hex(static_cast<uint32_t>(v));
        } else {
            // The lowest byte is alpha: "#FF800080" splits into colour FF8000 and 0x80 / 255,
            // about 0.5.
            c = Color::Hex(static_cast<uint32_t>(v >> 8), (v & 0xff) / 255.0f);
        }
        return true;
    }
    if (j.is_array() && j.size() == 3) {
        float f[3];
        if (!ReadFloats(j, f, 3)) {
            return false;
        }
        c = {f[0], f[1], f[2], 1.0f};
        return true;
    }
    float f[4];
    if (!ReadFloats(j, f, 4)) {
        return false;
    }
    c = {f[0], f[1], f[2], f[3]};
    return true;
}
} // namespace

FieldSet::FieldSet(const json& node, IRefResolver* resolver, std::string context)
    : m_resolver(resolver), m_context(std::move(context)) {
    // Only the address is kept, so the JSON must outlive this object.
    m_stack.push_back(&node);
}

const json* FieldSet::Get(const char* name) {
    const json* top = m_stack.back();
    // Names are noted before the lookup, so a field counts as known even where the record leaves
    // it out. Nested names have a list to go to only in strict mode.
    if (m_stack.size() == 1) {
        m_seen.emplace_back(name);
    } else if (!m_nestedSeen.empty()) {
        m_nestedSeen.back().emplace_back(name);
    }
    if (!top->is_object()) {
        return nullptr;
    }
    auto it = top->find(name);
    if (it == top->end()) {
        // Counted so that a caller can tell an absent key from one with an empty value; the
        // template list overload depends on this.
        ++m_missing;
        return nullptr;
    }
    return &*it;
}

void FieldSet::Bad(const char* name, const char* expected) {
    Log(m_context + ": field " + FieldPath(name) + " should be " + expected + "; default kept");
}

// Builds the path shown in logs. Inside "waves" and its element "[2]", the name "count" gives
// "waves[2].count": an index is joined without a dot, a name with one.
std::string FieldSet::FieldPath(const char* name) const {
    std::string path;
    for (const std::string& w : m_where) {
        if (!path.empty() && w[0] != '[') {
            path += '.';
        }
        path += w;
    }
    // An empty name means the current record itself, and an index label attaches directly to what
    // precedes it.
    if (*name == '\0' || *name == '[') {
        return path + name;
    }
    return path.empty() ? std::string(name) : path + "." + name;
}

Asset* FieldSet::LoadAssetField(const char* name, const std::string& path) {
    // Strict mode looks at what the path holds first, so a missing file and a file of another kind
    // get separate messages and neither is loaded.
    if (ContentValidation::IsStrict()) {
        ContentValidation::ResourceKind kind = ContentValidation::KindOf(path);
        if (kind == ContentValidation::ResourceKind::Missing) {
            Log(m_context + ": field " + FieldPath(name) + " names data asset \"" + path +
                "\", which does not exist");
            return nullptr;
        }
        if (kind != ContentValidation::ResourceKind::DataAsset) {
            Log(m_context + ": field " + FieldPath(name) + " names \"" + path +
                "\", which is not a data asset");
            return nullptr;
        }
    }
    return detail::LoadAssetForField(path);
}

void FieldSet::WrongAssetType(const char* name, const Asset& asset) {
    Log(m_context + ": field " + FieldPath(name) + " names \"" + asset.GetPath() + "\", a " +
        asset.GetTypeName() + ", which does not fit; left empty");
}

// Only logs: the caller keeps the path either way. An empty path means no template and passes.
void FieldSet::CheckTemplatePath(const char* name, const std::string& path) {
    if (path.empty() || !ContentValidation::IsStrict()) {
        return;
    }
    ContentValidation::ResourceKind kind = ContentValidation::KindOf(path);
    if (kind == ContentValidation::ResourceKind::Missing) {
        Log(m_context + ": field " + FieldPath(name) + " names template \"" + path +
            "\", which does not exist");
    } else if (kind != ContentValidation::ResourceKind::Template) {
        Log(m_context + ": field " + FieldPath(name) + " names \"" + path + "\", which is not a template");
    }
}

void FieldSet::Field(const char* name, bool& v) {
    if (const json* j = Get(name)) {
        if (j->is_boolean()) {
            v = j->get<bool>();
        } else if (j->is_number_integer()) {
            v = j->get<int64_t>() != 0;
        } else {
            Bad(name, "a boolean");
        }
    }
}

void FieldSet::Field(const char* name, int& v) {
    Field(name, v, INT_MIN, INT_MAX);
}

void FieldSet::Field(const char* name, int& v, int lo, int hi) {
    if (const json* j = Get(name)) {
        if (!JsonToInt(*j, v, lo, hi)) {
            Bad(name, ("a whole number from " + std::to_string(lo) + " to " + std::to_string(hi)).c_str());
        }
    }
}

void FieldSet::Field(const char* name, int64_t& v) {
    if (const json* j = Get(name)) {
        // 2^63 is the first double past the range.
        constexpr double LIMIT = 9.2233720368547758e18;
        // The JSON parser stores non-negative integers as unsigned, so they come through here and
        // need only the upper bound; the next branch takes the signed ones.
        if (j->is_number_unsigned() && j->get<uint64_t>() <= uint64_t(INT64_MAX)) {
            v = static_cast<int64_t>(j->get<uint64_t>());
        } else if (j->is_number_integer() && !j->is_number_unsigned()) {
            v = j->get<int64_t>();
        } else if (j->is_number_float() && std::isfinite(j->get<double>()) && j->get<double>() < LIMIT &&
                   j->get<double>() >= -LIMIT && j->get<double>() == std::trunc(j->get<double>())) {
            // A whole double is accepted: 5.0 reads as 5, while 5.5 is refused. The range is
            // tested first because converting a double outside it is undefined. The lower bound is
            // inclusive since -2^63 itself fits.
            v = static_cast<int64_t>(j->get<double>());
        } else {
            Bad(name, "a whole number a 64-bit integer can hold");
        }
    }
}

void FieldSet::Field(const char* name, float& v) {
    if (const json* j = Get(name)) {
        if (!ReadFloat(*j, v)) {
            Bad(name, "a number a float can hold");
        }
    }
}

void FieldSet::Field(const char* name, float& v, const FieldRange& range) {
    if (const json* j = Get(name)) {
        // Read into a local first, so a number that parses but lies outside the range does not
        // reach the variable.
        float read = 0;
        if (!ReadFloat(*j, read) || !range.Holds(read)) {
            Bad(name, range.Describe().c_str());
        } else {
            v = read;
        }
    }
}

void FieldSet::Field(const char* name, Vec3& v, const FieldRange& range) {
    if (const json* j = Get(name)) {
        float f[3];
        // One bad or out-of-range component refuses the whole vector; the others are not applied
        // on their own.
        if (!ReadFloats(*j, f, 3) || !range.Holds(f[0]) || !range.Holds(f[1]) || !range.Holds(f[2])) {
            Bad(name, ("[x, y, z], each " + range.Describe()).c_str());
        } else {
            v = {f[0], f[1], f[2]};
        }
    }
}

bool FieldRange::Holds(float value) const {
    // Both ends are included, and NaN fails both comparisons.
    return value >= min && value <= max;
}

std::string FieldRange::Describe() const {
    char text[96];
    // %g keeps six significant digits, so a limit of 1234567 is shown as 1.23457e+06.
    std::snprintf(text, sizeof text, "a number from %g to %g", min, max);
    return text;
}

// True means the output now holds the authored text, with null read as an empty string. False
// means the key is absent or not a string, and the output is as before.
bool FieldSet::ReadString(const char* name, std::string& out) {
    const json* j = Get(name);
    if (!j) {
        return false;
    }
    if (j->is_null()) {
        out.clear();
        return true;
    }
    if (!j->is_string()) {
        Bad(name, "a string");
        return false;
    }
    out = j->get<std::string>();
    return true;
}

void FieldSet::Field(const char* name, std::string& v) {
    ReadString(name, v);
    // The probe hears the value whether or not the key was present, so over an empty record it
    // gets what the variable already held. DataKeyFields::ValuesOf relies on that. Fields of
    // nested records are not reported, since their names could clash with those of the root.
    if (m_probe && m_stack.size() == 1) {
        m_probe->OnValue(name, v);
    }
}

void FieldSet::Field(const char* name, TemplateRef& v) {
    if (ReadString(name, v.path)) {
        CheckTemplatePath(name, v.path);
    }
    if (m_probe && m_stack.size() == 1) {
        m_probe->OnValue(name, v.path);
    }
}

void FieldSet::Field(const char* name, Vec2& v) {
    if (const json* j = Get(name)) {
        float f[2];
        if (ReadFloats(*j, f, 2)) {
            v = {f[0], f[1]};
        } else {
            Bad(name, "[x, y]");
        }
    }
}

void FieldSet::Field(const char* name, Vec3& v) {
    if (const json* j = Get(name)) {
        float f[3];
        if (ReadFloats(*j, f, 3)) {
            v = {f[0], f[1], f[2]};
        } else {
            Bad(name, "[x, y, z]");
        }
    }
}

void FieldSet::Field(const char* name, Quat& v) {
    if (const json* j = Get(name)) {
        float f[3];
        if (ReadFloats(*j, f, 3)) {
            // Rotations are authored as three angles in degrees and converted here, not given as
            // four quaternion components.
            v = Quat::Euler(f[0], f[1], f[2]);
        } else {
            Bad(name, "euler degrees [x, y, z]");
        }
    }
}

void FieldSet::Field(const char* name, Color& v) {
    if (const json* j = Get(name)) {
        if (!ReadColor(*j, v)) {
            Bad(name, "a colour [r, g, b, a] or \"#RRGGBB\"");
        }
    }
}

namespace {
// Reads a list all or nothing: elements collect in a new vector that replaces the old one only
// when each has been read. One bad element therefore keeps the old list, while an authored []
// empties it.
template <class T, class F>
void ReadList(const json* j, std::vector<T>& v, F&& readOne, const std::function<void()>& bad) {
    if (!j) {
        return;
    }
    if (!j->is_array()) {
        bad();
        return;
    }
    std::vector<T> out;
    out.reserve(j->size());
    for (const json& e : *j) {
        T t{};
        if (!readOne(e, t)) {
            bad();
            return;
        }
        out.push_back(std::move(t));
    }
    v = std::move(out);
}
} // namespace

void FieldSet::Field(const char* name, std::vector<int>& v) {
    // The integer test comes on top of the range check, so 3.0 is refused in a list of ints
    // although it is whole.
    ReadList(
        Get(name), v, [](const json& e, int& t) { return e.is_number_integer() && JsonToInt(e, t); },
        [&] { Bad(name, "a list of whole numbers an int can hold"); });
}

void FieldSet::Field(const char* name, std::vector<float>& v) {
    ReadList(
        Get(name), v, [](const json& e, float& t) { return ReadFloat(e, t); },
        [&] { Bad(name, "a list of numbers a float can hold"); });
}

void FieldSet::Field(const char* name, std::vector<std::string>& v) {
    ReadList(
        Get(name), v,
        [](const json& e, std::string& t) {
            // A null element stays in the list as an empty string, so the elements after it keep
            // their positions.
            if (e.is_null()) {
                return true;
            }
            if (!e.is_string()) {
                return false;
            }
            t = e.get<std::string>();
            return true;
        },
        [&] { Bad(name, "a list of strings"); });
}

void FieldSet::Field(const char* name, std::vector<Vec3>& v) {
    ReadList(
        Get(name), v,
        [](const json& e, Vec3& t) {
            float f[3];
            if (!ReadFloats(e, f, 3)) {
                return false;
            }
            t = {f[0], f[1], f[2]};
            return true;
        },
        [&] { Bad(name, "a list of [x, y, z]"); });
}

void FieldSet::Field(const char* name, std::vector<Color>& v) {
    ReadList(
        Get(name), v, [](const json& e, Color& t) { return ReadColor(e, t); },
        [&] { Bad(name, "a list of colours"); });
}

void FieldSet::Field(const char* name, std::vector<TemplateRef>& v) {
    std::vector<std::string> paths;
    size_t before = m_missing;
    Field(name, paths);
    // An absent key has raised the count, and the existing list stays. An authored [] leaves the
    // count alone and goes on to clear it.
    if (m_missing != before) {
        return;
    }
    v.clear();
    for (auto& p : paths) {
        CheckTemplatePath(name, p);
        v.push_back({p});
    }
}

// Null or "" clears the handle, while an absent key leaves it alone.
void FieldSet::Ref(const char* name, HandleBase& h, IRefResolver::ResolveFn fn) {
    const json* j = Get(name);
    if (!j) {
        return;
    }
    if (j->is_null() || (j->is_string() && j->get_ref<const std::string&>().empty())) {
        h.Reset();
        return;
    }
    if (!j->is_string()) {
        Bad(name, "a reference \"id\" or \"id/child\"");
        return;
    }
    // The resolver gets the address of the handle itself, so the handle must not move or die while
    // the resolver still holds it. Without a resolver the handle keeps its value.
    if (m_resolver) {
        m_resolver->Defer(&h, j->get<std::string>(), fn, name);
    }
}

// Needs the list on top of the stack, so call it between EnterArray and LeaveArray with i below
// the size returned. Null, empty and non-string elements leave the handle as it is.
void FieldSet::ElementRef(const char* name, size_t i, HandleBase& h, IRefResolver::ResolveFn fn) {
    const json& e = (*m_stack.back())[i];
    if (e.is_string() && !e.get_ref<const std::string&>().empty() && m_resolver) {
        m_resolver->Defer(&h, e.get<std::string>(), fn, name);
    }
}

// Call LeaveObject only after a true result: on false nothing was pushed, and leaving would pop
// the enclosing record.
bool FieldSet::EnterObject(const char* name) {
    const json* j = Get(name);
    if (!j) {
        return false;
    }
    if (!j->is_object()) {
        Bad(name, "an object");
        return false;
    }
    m_stack.push_back(j);
    m_where.emplace_back(name);
    // Each record entered in strict mode gets its own list of names, which LeaveObject pops.
    // Strictness must therefore not change between entering and leaving.
    if (ContentValidation::IsStrict()) {
        m_nestedSeen.emplace_back();
    }
    return true;
}

// Like ElementRef, needs the list on top of the stack and i within its size. A true result has to
// be matched by LeaveObject, which also drops the index label from the path.
bool FieldSet::EnterElement(size_t i) {
    const json& e = (*m_stack.back())[i];
    std::string label(1, '['); // appended, not "[" + ..., which g++ 12 misreads as an overlapping copy
    label += std::to_string(i);
    label += ']';
    if (!e.is_object()) {
        Log(m_context + ": " + FieldPath(label.c_str()) + " should be an object");
        return false;
    }
    m_stack.push_back(&e);
    m_where.push_back(label);
    if (ContentValidation::IsStrict()) {
        m_nestedSeen.emplace_back();
    }
    return true;
}

void FieldSet::LeaveObject() {
    // The check comes before the pops below, because it needs the record on top of the stack and
    // its name still in the path. It must also follow the reading of the record's fields, or they
    // would be logged as unknown.
    if (!m_nestedSeen.empty()) {
        const json& record = *m_stack.back();
        const std::vector<std::string>& seen = m_nestedSeen.back();
        for (auto it = record.begin(); it != record.end(); ++it) {
            if (std::find(seen.begin(), seen.end(), it.key()) == seen.end()) {
                Log(m_context + ": " + FieldPath(it.key().c_str()) + " is not a field");
            }
        }
        m_nestedSeen.pop_back();
    }
    m_where.pop_back();
    m_stack.pop_back();
}

// An empty list returns 0 and has been entered, so it still needs LeaveArray; NOT_PRESENT means
// nothing was pushed.
size_t FieldSet::EnterArray(const char* name) {
    const json* j = Get(name);
    if (!j) {
        return NOT_PRESENT;
    }
    if (!j->is_array()) {
        Bad(name, "a list");
        return NOT_PRESENT;
    }
    // A list has no named fields, so no list of seen names is pushed for it and LeaveArray pops
    // none.
    m_stack.push_back(j);
    m_where.emplace_back(name);
    return j->size();
}

void FieldSet::LeaveArray() {
    m_where.pop_back();
    m_stack.pop_back();
}

// Looks only at the root record, even if called while inside a nested one. Meaningful once the
// fields have been read, since names not yet asked for count as unknown; "ignore" holds keys to be
// left out of the result.
std::vector<std::string> FieldSet::UnknownKeys(const std::vector<std::string>& ignore) const {
    std::vector<std::string> out;
    const json& root = *m_stack.front();
    if (!root.is_object()) {
        return out;
    }
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string& k = it.key();
        if (std::find(m_seen.begin(), m_seen.end(), k) == m_seen.end() &&
            std::find(ignore.begin(), ignore.end(), k) == ignore.end()) {
            out.push_back(k);
        }
    }
    return out;
}

} // namespace engine
