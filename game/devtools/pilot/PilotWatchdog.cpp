#include "game/devtools/pilot/PilotWatchdog.h"

bool PilotWatchdog::Observe(std::uint64_t fingerprint, float deltaTime) {
    if (!m_seen || fingerprint != m_last) {
        m_seen = true;
        m_last = fingerprint;
        m_idle = 0;
        return false;
    }
    m_idle += deltaTime;
    return m_idle >= m_limit;
}

std::uint64_t PilotWatchdog::Mix(std::uint64_t hash, std::int64_t value) {
    // FNV-1a over the value's bytes.
    for (int i = 0; i < 8; ++i) {
        hash ^= static_cast<std::uint64_t>(value >> (i * 8)) & 0xFF;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::uint64_t PilotWatchdog::Fingerprint(const pilot::StageView& view) {
    // Goods moving about are no progress by themselves (a worker can fetch and drop the same goods for
    // ever); goods landing where they are wanted are, and so is everything that opens or builds. A
    // machine's input counts as such a place: a long stretch of feeding a furnace can before the
    // vehicle is paid again. Once nothing is fed, the inputs empty or fill and then stand still.
    std::uint64_t h = 14695981039346656037ull;
    h = Mix(h, view.worker.present);
    h = Mix(h, view.worker.holdingExtension);
    h = Mix(h, static_cast<std::int64_t>(view.purchases.size()));
    for (const pilot::PurchaseInfo& p : view.purchases) {
        for (int t = 0; t < pilot::RESOURCE_TYPES; ++t) {
            h = Mix(h, p.remaining[t]);
        }
    }
    h = Mix(h, static_cast<std::int64_t>(view.inputs.size()));
    for (const pilot::InputInfo& in : view.inputs) {
        h = Mix(h, in.stored);
    }
    h = Mix(h, static_cast<std::int64_t>(view.deposits.size()));
    h = Mix(h, static_cast<std::int64_t>(view.extensions.size()));
    for (const pilot::SocketInfo& s : view.sockets) {
        h = Mix(h, static_cast<std::int64_t>(s.freeSpots.size()));
    }
    return h;
}
