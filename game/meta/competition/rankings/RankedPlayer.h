#pragma once
// One competitor of a ranking: a name, points and whether it is the local player. It joins the
// scene's RankingManager when it is created and leaves when it is destroyed. Changing the points
// asks the manager for a re-sort at the end of the frame; Init and Reset do not.
//
// Authored: "m_name", "m_points", "m_isPlayer".
#include "engine/core/Component.h"

#include <string>

namespace TQGameplay {

class RankedPlayer : public engine::Component {
    WC_TYPE_NAME(RankedPlayer)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnDestroy() override;

    void Init(const std::string& name, bool isPlayer);
    void ChangeName(const std::string& name) { m_name = name; }
    const std::string& GetName() const { return m_name; }
    void AddPoints(int points);
    void SetPoints(int points);
    void Reset() { m_points = 0; }
    // 0-based place in the manager's sorted list; −1 when not registered.
    int GetPosition() const;

    const std::string& Name() const { return m_name; }
    int Points() const { return m_points; }
    bool IsPlayer() const { return m_isPlayer; }

private:
    int m_points = 0;
    std::string m_name;
    bool m_isPlayer = false;
};

} // namespace TQGameplay
