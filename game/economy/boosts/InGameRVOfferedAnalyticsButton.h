#pragma once
// Reports an offer button: from its first frame on screen an "in_game_rv_offered" event is open
// (current level and stage); a click on the button beside it marks the offer taken; when the button
// goes, the event is closed with the offered reward and whether it was taken.
//
// Authored: "m_offerReward" (what the offer gives; owners that know better set it at run time).
#include "engine/core/Component.h"
#include "game/util/widgets/ClickListener.h"

#include <string>

namespace TQGameplay {

class InGameRVOfferedAnalyticsButton : public engine::Component {
    WC_TYPE_NAME(InGameRVOfferedAnalyticsButton)
public:
    static constexpr const char* EVENT_NAME = "in_game_rv_offered";

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetOfferReward(const std::string& offerReward) { m_offerReward = offerReward; }
    const std::string& GetOfferReward() const { return m_offerReward; }
    bool IsAccepted() const { return m_accepted; }
    bool HasOpenEvent() const { return m_evKey >= 0; }

private:
    void OnClicked() { m_accepted = true; }

    std::string m_offerReward;
    bool m_accepted = false;
    int m_evKey = -1;
    ClickListener m_click;
};

} // namespace TQGameplay
