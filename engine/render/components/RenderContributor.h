#pragma once
#include <algorithm>
#include <vector>

namespace engine {

struct RenderFrame;

// Something that adds to the frame being built: the scene's renderers, the interface canvases.
// Contributors run in ascending order (scene first, interface last) once the frame's camera is set.
class IRenderContributor {
public:
    virtual ~IRenderContributor() = default;
    virtual int RenderOrder() const { return 0; }
    virtual void Contribute(RenderFrame& frame) = 0;
};

// The contributors of the running world; the render system walks them each frame.
class RenderContributors {
public:
    static void Add(IRenderContributor* c) {
        auto& l = List();
        if (std::find(l.begin(), l.end(), c) == l.end()) {
            l.push_back(c);
            std::stable_sort(l.begin(), l.end(),
                             [](const IRenderContributor* a, const IRenderContributor* b) {
                                 return a->RenderOrder() < b->RenderOrder();
                             });
        }
    }
    static void Remove(IRenderContributor* c) {
        auto& l = List();
        l.erase(std::remove(l.begin(), l.end(), c), l.end());
    }
    static const std::vector<IRenderContributor*>& All() { return List(); }

private:
    static std::vector<IRenderContributor*>& List() {
        static std::vector<IRenderContributor*> list;
        return list;
    }
};

} // namespace engine
