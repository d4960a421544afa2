#pragma once
#include "engine/core/Asset.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Authored content under one root folder: resources/ (templates and data assets by path),
// scenes/ and any other file read by a relative path. Everything loaded is cached for the run.
// Process-wide: the program sets the root once at start-up; every loader reads through it, so a
// content file is parsed once however many scenes name it.
class Resources {
public:
    static void SetRoot(const std::string& assetsDir);
    static const std::string& GetRoot();
    // Full path of a file under the root.
    static std::string PathOf(const std::string& relative);

    // No real content file nests deeper than a score of levels; what is deeper is refused as malformed.
    static constexpr int MAX_JSON_DEPTH = 64;

    // Parsed JSON of a file under the root (cached); null and one log line when missing, malformed or
    // nested deeper than MAX_JSON_DEPTH.
    static const nlohmann::json* LoadJson(const std::string& relative);
    // Text of a file under the root; false when missing.
    static bool ReadText(const std::string& relative, std::string& out);

    // "Prefabs/Popups/X" is resources/Prefabs/Popups/X.json.
    static Asset* LoadAsset(const std::string& path);
    template <class T> static T* Load(const std::string& path) { return dynamic_cast<T*>(LoadAsset(path)); }
    // Every data asset of type T (or derived) under a folder of resources/, in path order.
    template <class T> static std::vector<T*> LoadAll(const std::string& folder) {
        std::vector<T*> out;
        for (Asset* a : LoadAllAssets(folder)) {
            if (T* t = dynamic_cast<T*>(a)) {
                out.push_back(t);
            }
        }
        return out;
    }
    static std::vector<Asset*> LoadAllAssets(const std::string& folder);
    // The object tree of a template, or null.
    static const nlohmann::json* LoadTemplate(const std::string& path);
    static bool TemplateExists(const std::string& path);
    // Resource paths (without .json) of every file under a folder of resources/.
    static std::vector<std::string> ListFolder(const std::string& folder);

    // Drops the caches; for tests.
    static void Clear();
};

// Builds a template's objects under parent (or in the active scene). Inactive when active is false.
// Null when the template cannot be loaded.
GameObject* Instantiate(const TemplateRef& ref, Transform* parent = nullptr, bool active = true);
GameObject* Instantiate(const std::string& path, Transform* parent = nullptr, bool active = true);

} // namespace engine
