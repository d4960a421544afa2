/*
 * Collects declarations of key fields and reads their current values from a component. ValuesOf
 * asks For which fields apply, then runs the component's own Fields() with a probe listening, so
 * it needs no access to the members themselves.
 */
#include "engine/core/DataKeyFields.h"

#include "engine/core/Fields.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

namespace engine {

namespace {
// A function-local static, so it exists before the first declaration is added during static
// initialisation.
std::vector<DataKeyFields::Declaration>& All() {
    static std::vector<DataKeyFields::Declaration> all;
    return all;
}
} // namespace

bool DataKeyFields::Add(Declaration declaration) {
    All().push_back(std::move(declaration));
    return true;
}

std::vector<std::string> DataKeyFields::For(const Component& c) {
    std::vector<std::string> out;
    for (const Declaration& d : All()) {
        if (!d.matches(c)) {
            continue;
        }
        for (const std::string& f : d.fields) {
            // A base and a subclass may both declare the same field; it is listed once, at its
            // first place.
            if (std::find(out.begin(), out.end(), f) == out.end()) {
                out.push_back(f);
            }
        }
    }
    return out;
}

namespace {
class KeyProbe final : public IFieldProbe {
public:
    explicit KeyProbe(const std::vector<std::string>& names) : m_names(names) {}
    void OnValue(const char* name, const std::string& value) override {
        if (std::find(m_names.begin(), m_names.end(), name) != m_names.end()) {
            m_values[name] = value;
        }
    }
    const std::map<std::string, std::string>& Values() const { return m_values; }

private:
    // Held by reference: the list must outlive the probe, as the local in ValuesOf does.
    const std::vector<std::string>& m_names;
    std::map<std::string, std::string> m_values;
};
} // namespace

std::vector<std::string> DataKeyFields::ValuesOf(Component& c) {
    const std::vector<std::string> fields = For(c);
    if (fields.empty()) {
        return {};
    }
    // Over an empty record Fields() changes nothing; the probe hears each field's current value.
    static const nlohmann::json EMPTY = nlohmann::json::object();
    KeyProbe probe(fields);
    FieldSet set(EMPTY, nullptr, c.GetTypeName());
    set.SetProbe(&probe);
    c.Fields(set);
    std::vector<std::string> out;
    // Goes through the fields and not the probe's map, which sorts by name: fields declared as
    // "b", "a" give their values in that order.
    for (const std::string& f : fields) {
        auto it = probe.Values().find(f);
        if (it != probe.Values().end() && !it->second.empty()) {
            out.push_back(it->second);
        }
    }
    return out;
}

} // namespace engine
