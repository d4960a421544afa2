/*
 * Lists the data key fields that components declare, reads their values through ReadStringFields
 * and tests them. Read keeps no state and also serves LevelOrderCheck. Check remembers keys and
 * object pointers from call to call, so one instance serves one world and is not to be used after
 * it.
 */
#include "game/devtools/content/DataKeyCheck.h"

#include "engine/core/DataKeyFields.h"
#include "engine/core/GameObject.h"
#include "game/devtools/content/FieldReader.h"
#include "game/persistence/records/HybridSaveManager.h"

namespace devtools {

std::vector<DataKeyCheck::KeyField> DataKeyCheck::Read(const engine::GameObject& go) {
    std::vector<KeyField> keys;
    for (const auto& c : go.GetComponentList()) {
        const std::vector<std::string> fields = engine::DataKeyFields::For(*c);
        if (fields.empty()) {
            continue;
        }
        const std::map<std::string, std::string> values = ReadStringFields(*c, fields);
        for (const std::string& field : fields) {
            // A declared field that the probe never heard is missing from the map, which is how
            // Check learns that it is no string field.
            auto v = values.find(field);
            keys.push_back({std::string(c->GetTypeName()) + " field " + field,
                            v == values.end() ? std::string() : v->second, v != values.end()});
        }
    }
    return keys;
}

void DataKeyCheck::Check(const engine::GameObject& go, ObjectProblems& out) {
    for (const KeyField& field : Read(go)) {
        if (!field.isString) {
            out.push_back({&go, field.where + " is declared a data key but is not a string field"});
            continue;
        }
        const std::string& key = field.key;
        if (key.empty()) {
            continue; // not saved
        }
        // With a trailing digit two records could meet: "pump1" on level 2 and "pump" on level 12
        // both give "pump12".
        if (!HybridSaveManager::IsValidDataKey(key)) {
            out.push_back({&go, field.where + ": data key \"" + key +
                                    "\" ends in a digit; records are stored under key + level number"});
        }
        // Searched before this key is added, so a field never matches itself. A third user of a
        // key is reported against the first.
        for (const Seen& s : m_keys) {
            if (s.key == key) {
                out.push_back({&go, field.where + ": data key \"" + key + "\" is also the key of " +
                                        ObjectPath(s.at) + " (" + s.where + ")"});
                break;
            }
        }
        m_keys.push_back({key, &go, field.where});
    }
}

} // namespace devtools
