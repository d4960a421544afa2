#pragma once
// One row of a ranking table: the competitor's name, points and 1-based position, the local player's
// row coloured apart when asked, the position badge tinted gold, silver and bronze for the first three,
// and the name's largest size shrinking a little with each place down.
//
// Authored: "m_pointsFormat" ("{0}pts"), "m_background", "m_icon", "m_nameText", "m_pointsText" (may be
// absent), "m_positionText", "m_fontSizeChangePerPosition" (0), "m_colorLocalPlayerDifferent",
// "m_otherBackgroundColor", "m_playeBackgroundrColor", "m_otherTextColor", "m_playerTextColor",
// "m_colorWinningPositions" (true), "m_firstColor", "m_secondColor", "m_thirdColor", "m_normalColor".
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace TQGameplay {

class RankedPlayer;

class RankingCell : public engine::Component {
    WC_TYPE_NAME(RankingCell)
public:
    void Fields(engine::FieldSet& f) override;

    // position is 0-based.
    void Init(const RankedPlayer& player, int position);
    // "{0}" in the format replaced by the points.
    static std::string FormatPoints(const std::string& format, int points);

private:
    std::string m_pointsFormat = "{0}pts";
    engine::Handle<engine::ui::Image> m_background;
    engine::Handle<engine::ui::Image> m_icon;
    engine::Handle<engine::ui::Text> m_nameText;
    engine::Handle<engine::ui::Text> m_pointsText;
    engine::Handle<engine::ui::Text> m_positionText;
    int m_fontSizeChangePerPosition = 0;
    bool m_colorLocalPlayerDifferent = false;
    engine::Color m_otherBackgroundColor{0, 0, 0, 1};
    engine::Color m_playeBackgroundrColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color m_otherTextColor{0, 0, 0, 1};
    engine::Color m_playerTextColor{0.5f, 0.5f, 0.5f, 1};
    bool m_colorWinningPositions = true;
    engine::Color m_firstColor{1, 0.92156863f, 0.015686275f, 1};
    engine::Color m_secondColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color m_thirdColor{1, 0, 1, 1};
    engine::Color m_normalColor{0, 0, 0, 1};
    // The name's authored size, the largest any row may use.
    float m_nameFontSize = -1;
};

} // namespace TQGameplay
