/*
 * Keeps the global list of enabled renderers, each storing its own index so that it can leave
 * without a search. Disable, destroy and the destructor all unlist, and repeats do nothing.
 */
#include "engine/render/components/RendererComponent.h"

namespace engine {

namespace {
std::vector<RendererComponent*>& List() {
    static std::vector<RendererComponent*> list;
    return list;
}
} // namespace

RendererComponent::~RendererComponent() {
    Unlist();
}

const std::vector<RendererComponent*>& RendererComponent::All() {
    return List();
}

void RendererComponent::OnEnable() {
    if (m_listIndex == NOT_LISTED) {
        m_listIndex = List().size();
        List().push_back(this);
    }
    OnRendererEnable();
}

void RendererComponent::OnDisable() {
    Unlist();
    OnRendererDisable();
}

void RendererComponent::OnDestroy() {
    Unlist();
    OnRendererDestroy();
}

void RendererComponent::Unlist() {
    if (m_listIndex == NOT_LISTED) {
        return;
    }
    // Swap with the last entry so removal stays constant time.
    auto& list = List();
    RendererComponent* last = list.back();
    // Removing A from [A, B, C] gives [C, B], with C's index now 0.
    list[m_listIndex] = last;
    last->m_listIndex = m_listIndex;
    list.pop_back();
    // Must come last: when this is the last entry, the line that updates last's index has just
    // written to it.
    m_listIndex = NOT_LISTED;
}

} // namespace engine
