/*
 * Fills one table row from a RankedPlayer and a 0-based position. Init can be called again on the
 * same row, as the live table does after a re-sort, so it sets texts, colours and size from its
 * arguments and the authored values, not from what the row showed before. Each text or image is
 * optional, and a missing one is skipped.
 */
#include "game/meta/competition/rankings/RankingCell.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/competition/rankings/RankedPlayer.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(RankingCell);

void RankingCell::Fields(engine::FieldSet& f) {
    f.Field("m_pointsFormat", m_pointsFormat);
    f.Field("m_background", m_background);
    f.Field("m_icon", m_icon);
    f.Field("m_nameText", m_nameText);
    f.Field("m_pointsText", m_pointsText);
    f.Field("m_positionText", m_positionText);
    f.Field("m_fontSizeChangePerPosition", m_fontSizeChangePerPosition);
    f.Field("m_colorLocalPlayerDifferent", m_colorLocalPlayerDifferent);
    f.Field("m_otherBackgroundColor", m_otherBackgroundColor);
    f.Field("m_playeBackgroundrColor", m_playeBackgroundrColor);
    f.Field("m_otherTextColor", m_otherTextColor);
    f.Field("m_playerTextColor", m_playerTextColor);
    f.Field("m_colorWinningPositions", m_colorWinningPositions);
    f.Field("m_firstColor", m_firstColor);
    f.Field("m_secondColor", m_secondColor);
    f.Field("m_thirdColor", m_thirdColor);
    f.Field("m_normalColor", m_normalColor);
}

std::string RankingCell::FormatPoints(const std::string& format, int points) {
    std::string out = format;
    const std::string value = std::to_string(points);
    // The search goes on after the inserted number, so a format may hold several placeholders:
    // "{0}/{0}" with 12 points gives "12/12".
    for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + value.size())) {
        out.replace(at, 3, value);
    }
    return out;
}

void RankingCell::Init(const RankedPlayer& player, int position) {
    engine::ui::Text* name = m_nameText.Get();
    if (name) {
        name->SetText(player.GetName());
    }
    if (engine::ui::Text* points = m_pointsText.Get()) {
        points->SetText(FormatPoints(m_pointsFormat, player.Points()));
    }
    if (m_colorLocalPlayerDifferent) {
        if (engine::ui::Image* background = m_background.Get()) {
            background->SetColor(player.IsPlayer() ? m_playeBackgroundrColor : m_otherBackgroundColor);
        }
        if (name) {
            name->SetColor(player.IsPlayer() ? m_playerTextColor : m_otherTextColor);
        }
    }
    if (engine::ui::Text* place = m_positionText.Get()) {
        place->SetText(std::to_string(position + 1));
    }
    if (name) {
        // The text's own size is the largest best fit may use; a row further down gets less.
        if (m_nameFontSize < 0) {
            // Read from the text once, on the first Init, with −1 meaning not read yet. Reading it
            // on later calls would pick up the already reduced size, and the name would shrink
            // further with every update.
            m_nameFontSize = name->GetFontSize();
        }
        // Position 0 keeps the full size. With a size of 40 and a change of 2, position 3 gets 40
        // − 6 = 34.
        name->SetFontSize(m_nameFontSize - static_cast<float>(position * m_fontSizeChangePerPosition));
    }
    if (m_colorWinningPositions) {
        if (engine::ui::Image* icon = m_icon.Get()) {
            icon->SetColor(position == 0   ? m_firstColor
                           : position == 1 ? m_secondColor
                           : position == 2 ? m_thirdColor
                                           : m_normalColor);
        }
    }
}

} // namespace TQGameplay
