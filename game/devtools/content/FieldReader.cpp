/*
 * Runs a component's own Fields() with a probe attached and keeps the values whose names were
 * asked for. The probe has to be set before that call, since it hears the values during it.
 */
#include "game/devtools/content/FieldReader.h"

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace devtools {

namespace {
class Probe final : public engine::IFieldProbe {
public:
    explicit Probe(const std::vector<std::string>& names) : m_names(names) {}
    void OnValue(const char* name, const std::string& value) override {
        if (std::find(m_names.begin(), m_names.end(), name) != m_names.end()) {
            values[name] = value;
        }
    }
    std::map<std::string, std::string> values;

private:
    // A reference, not a copy: the list must outlive the probe, as the caller's argument does
    // here.
    const std::vector<std::string>& m_names;
};
} // namespace

std::map<std::string, std::string> ReadStringFields(engine::Component& component,
                                                    const std::vector<std::string>& names) {
    static const nlohmann::json EMPTY = nlohmann::json::object();
    Probe probe(names);
    engine::FieldSet fields(EMPTY, nullptr, component.GetTypeName());
    fields.SetProbe(&probe);
    component.Fields(fields);
    return probe.values;
}

} // namespace devtools
