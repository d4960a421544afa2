#pragma once
// Stricter reading of authored content, for the content check: nested record fields nobody reads,
// template and data asset paths that lead nowhere, and which objects came from which template. Off in
// the game, where the extra file lookups would run at every instantiation.
#include <string>

namespace engine {

class GameObject;

class IContentObserver {
public:
    virtual ~IContentObserver() = default;
    // root was just built from the template at path, before the instance's own overrides.
    virtual void OnTemplateInstance(GameObject* root, const std::string& path) = 0;
};

class ContentValidation {
public:
    enum class ResourceKind { Missing, Template, DataAsset, Other };

    // Strict until End(); the observer (may be null) hears of every template instance built meanwhile.
    static void Begin(IContentObserver* observer = nullptr);
    static void End();
    static bool IsStrict();
    static IContentObserver* Observer();

    // What resources/<path>.json holds, without logging a missing file.
    static ResourceKind KindOf(const std::string& resourcePath);
};

} // namespace engine
