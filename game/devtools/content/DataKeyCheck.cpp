#include "game/devtools/content/DataKeyCheck.h"

#include "engine/core/DataKeyFields.h"
#include "engine/core/GameObject.h"
#include "game/devtools/content/FieldReader.h"
#include "game/persistence/records/HybridSaveManager.h"

namespace devtools {

void DataKeyCheck::Check(const engine::GameObject& go, ObjectProblems& out) {
    for (const auto& c : go.GetComponentList()) {
        const std::vector<std::string> fields = engine::DataKeyFields::For(*c);
        if (fields.empty()) {
            continue;
        }
        const std::map<std::string, std::string> values = ReadStringFields(*c, fields);
        for (const std::string& field : fields) {
            const std::string where = std::string(c->GetTypeName()) + " field " + field;
            auto v = values.find(field);
            if (v == values.end()) {
                out.push_back({&go, where + " is declared a data key but is not a string field"});
                continue;
            }
            const std::string& key = v->second;
            if (key.empty()) {
                continue; // not saved
            }
            if (!HybridSaveManager::IsValidDataKey(key)) {
                out.push_back({&go, where + ": data key \"" + key +
                                        "\" ends in a digit; records are stored under key + level number"});
            }
            for (const Seen& s : m_keys) {
                if (s.key == key) {
                    out.push_back({&go, where + ": data key \"" + key + "\" is also the key of " +
                                            ObjectPath(s.at) + " (" + s.where + ")"});
                    break;
                }
            }
            m_keys.push_back({key, &go, where});
        }
    }
}

} // namespace devtools
