/*
 * Holds one shared strict flag with its observer, and sorts resource files into kinds by their
 * JSON content. Begin and End each replace the whole state, so calls do not nest: one End switches
 * strict reading off however many Begins came before.
 */
#include "engine/core/ContentValidation.h"

#include "engine/core/Resources.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
struct State {
    bool strict = false;
    IContentObserver* observer = nullptr;
};
State& S() {
    static State s;
    return s;
}
} // namespace

void ContentValidation::Begin(IContentObserver* observer) {
    S() = {true, observer};
}

void ContentValidation::End() {
    S() = {};
}

bool ContentValidation::IsStrict() {
    return S().strict;
}

IContentObserver* ContentValidation::Observer() {
    return S().observer;
}

ContentValidation::ResourceKind ContentValidation::KindOf(const std::string& resourcePath) {
    // TemplateExists only asks whether resources/<path>.json is a file, whatever it holds.
    if (!Resources::TemplateExists(resourcePath)) {
        return ResourceKind::Missing;
    }
    const nlohmann::json* j = Resources::LoadJson("resources/" + resourcePath + ".json");
    if (!j || !j->is_object()) {
        return ResourceKind::Other;
    }
    // Tested before "type", so a file with both keys counts as a template. A "type" that is not a
    // string does not make a data asset.
    if (j->contains("root")) {
        return ResourceKind::Template;
    }
    auto type = j->find("type");
    return type != j->end() && type->is_string() ? ResourceKind::DataAsset : ResourceKind::Other;
}

} // namespace engine
