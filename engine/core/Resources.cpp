/*
 * Loads content files from the root folder and keeps the results, failures included, in one
 * process-wide cache. Text goes through ReadText into LoadJson, on which both data assets and
 * templates are built. LoadAsset creates an object from the file's "type" and lets it read its
 * fields, while LoadTemplate returns the JSON tree that Instantiate hands to an ObjectBuilder. The
 * pointers returned belong to the cache and last until Clear or SetRoot.
 */
#include "engine/core/Resources.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
struct Cache {
    std::string root = "assets";
    std::map<std::string, std::unique_ptr<json>> files; // null entries remember failures
    std::map<std::string, std::unique_ptr<Asset>> assets;
    // Kept apart from files because a file can parse well and still not make an asset, for example
    // when its type is unknown.
    std::map<std::string, bool> failedAssets;
};
Cache& C() {
    static Cache c;
    return c;
}

// Refuses absolute paths and "..", so authored paths stay inside the content folder.
bool SafeRelative(const std::string& p) {
    if (p.empty() || p[0] == '/') {
        return false;
    }
    fs::path path(p);
    // Compares whole path parts, so "a/../b" is refused while a file called "a..b" is accepted.
    for (const auto& part : path) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}
} // namespace

// The caches are keyed by relative path, so entries from the old root would otherwise answer for
// files under the new one.
void Resources::SetRoot(const std::string& assetsDir) {
    Clear();
    C().root = assetsDir;
}

const std::string& Resources::GetRoot() {
    return C().root;
}

std::string Resources::PathOf(const std::string& relative) {
    return C().root + "/" + relative;
}

bool Resources::ReadText(const std::string& relative, std::string& out) {
    if (!SafeRelative(relative)) {
        return false;
    }
    // Binary mode keeps the bytes as they are, without newline conversion.
    std::ifstream in(PathOf(relative), std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

const json* Resources::LoadJson(const std::string& relative) {
    auto& cache = C().files;
    if (auto it = cache.find(relative); it != cache.end()) {
        // May be a remembered null: a file that failed is neither read nor logged a second time.
        return it->second.get();
    }
    std::string text;
    std::unique_ptr<json> parsed;
    if (!ReadText(relative, text)) {
        Log("content file \"" + relative + "\" not found");
    } else {
        bool tooDeep = false;
        json j = ParseJsonWithinDepth(text, MAX_JSON_DEPTH, &tooDeep);
        if (j.is_discarded()) {
            Log("content file \"" + relative + "\" " +
                (tooDeep ? "is nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels"
                         : std::string("is not valid JSON")));
        } else {
            parsed = std::make_unique<json>(std::move(j));
        }
    }
    // Taken before the move below empties parsed; the document itself stays at the same address.
    const json* result = parsed.get();
    cache[relative] = std::move(parsed);
    return result;
}

Asset* Resources::LoadAsset(const std::string& path) {
    Cache& c = C();
    if (auto it = c.assets.find(path); it != c.assets.end()) {
        return it->second.get();
    }
    if (c.failedAssets.count(path)) {
        return nullptr;
    }
    const json* j = LoadJson("resources/" + path + ".json");
    std::unique_ptr<Asset> asset;
    if (j && j->is_object() && j->contains("type") && (*j)["type"].is_string()) {
        const std::string type = (*j)["type"].get<std::string>();
        asset = ComponentRegistry::CreateAsset(type);
        if (!asset) {
            Log("data asset \"" + path + "\" has unknown type \"" + type + "\"");
        }
    } else if (j) {
        Log("data asset \"" + path + "\" has no \"type\"");
    }
    if (!asset) {
        // Remembered so that later requests return null at once and the reason is logged a single
        // time.
        c.failedAssets[path] = true;
        return nullptr;
    }
    asset->m_path = path;
    // The name is the last part of the path: "Prefabs/Popups/X" is named "X".
    asset->SetName(fs::path(path).filename().string());
    Asset* raw = asset.get();
    c.assets[path] = std::move(asset);
    // Read after caching so assets that refer to each other in a cycle terminate.
    FieldSet fields(*j, nullptr, "resources/" + path);
    raw->Fields(fields);
    for (const std::string& k : fields.UnknownKeys({"type"})) {
        Log("resources/" + path + ": " + raw->GetTypeName() + " has no field \"" + k + "\"");
    }
    return raw;
}

// Walks subfolders too. An empty folder name lists everything under resources/, and a missing or
// refused folder gives an empty list.
std::vector<std::string> Resources::ListFolder(const std::string& folder) {
    std::vector<std::string> out;
    if (!folder.empty() && !SafeRelative(folder)) {
        return out;
    }
    fs::path base = fs::path(PathOf("resources"));
    fs::path dir = folder.empty() ? base : base / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        return out;
    }
    for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (ec) {
            break;
        }
        if (it->is_regular_file() && it->path().extension() == ".json") {
            fs::path rel = fs::relative(it->path(), base, ec);
            // Produces the form LoadAsset and LoadTemplate take: "Popups/X.json" becomes
            // "Popups/X", with forward slashes on every platform.
            rel.replace_extension();
            out.push_back(rel.generic_string());
        }
    }
    // Directory iteration has no defined order; sorting makes the result the same on each run.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<Asset*> Resources::LoadAllAssets(const std::string& folder) {
    std::vector<Asset*> out;
    for (const std::string& p : ListFolder(folder)) {
        const json* j = LoadJson("resources/" + p + ".json");
        // Files without a "type", such as templates, share these folders. They are passed over
        // here because LoadAsset would log each one as an error.
        if (j && j->is_object() && j->contains("type")) {
            if (Asset* a = LoadAsset(p)) {
                out.push_back(a);
            }
        }
    }
    return out;
}

const json* Resources::LoadTemplate(const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    const json* j = LoadJson("resources/" + path + ".json");
    if (!j || !j->is_object() || !j->contains("root")) {
        if (j) {
            Log("template \"" + path + "\" has no \"root\" object");
        }
        return nullptr;
    }
    // Points into the cached document, so it is not the caller's to free.
    return &(*j)["root"];
}

// Looks for the file on disk only; nothing is parsed, cached or logged.
bool Resources::TemplateExists(const std::string& path) {
    std::error_code ec;
    return SafeRelative(path) && fs::is_regular_file(PathOf("resources/" + path + ".json"), ec);
}

// Leaves the root as it is. Pointers handed out earlier dangle afterwards, so callers must drop
// them first.
void Resources::Clear() {
    C().files.clear();
    C().assets.clear();
    C().failedAssets.clear();
}

GameObject* Instantiate(const std::string& path, Transform* parent, bool active) {
    const json* tree = Resources::LoadTemplate(path);
    if (!tree) {
        return nullptr;
    }
    // Each call gets a new builder, so ids from one instance never mix with those of another.
    ObjectBuilder builder(path);
    return builder.Build(*tree, parent, nullptr, active);
}

GameObject* Instantiate(const TemplateRef& ref, Transform* parent, bool active) {
    return Instantiate(ref.path, parent, active);
}

} // namespace engine
