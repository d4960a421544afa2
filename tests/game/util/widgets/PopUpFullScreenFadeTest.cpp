/*
 * Opens the full-screen fade pop-up from its template and follows it through covering, uncovering
 * and removal. Each callback appends to one log, together with the alpha at that moment, so a
 * single string comparison checks the order of the calls and whether the screen was covered. The
 * tests also check that the count of active pop-ups drops back to zero.
 */
#include "game/util/widgets/PopUpFullScreenFade.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/services/ServiceCanvas.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using TQCore::PopUpFullScreenFade;
using TQCore::UI::PopUpBase;

namespace {

constexpr double FPS60 = 1.0 / 60.0;

// The authored pop-up opened on a service canvas; records the order of the callbacks.
struct FadeRig {
    World world;
    AnimationSystem animation;
    PopUpFullScreenFade* popUp = nullptr;
    // Tests false once the pop-up is gone, which the raw pointer cannot show, so the alpha and the
    // removal are checked through this.
    Handle<PopUpFullScreenFade> handle;
    std::string log;

    FadeRig() {
        Resources::SetRoot(WC_ASSETS_DIR);
        world.AddSystem(&animation);
        GameObject::Create("ServiceCanvas")->AddComponent<TQCore::UI::ServiceCanvas>();
        popUp = PopUpBase::ShowPopup<PopUpFullScreenFade>(PopUpFullScreenFade::TEMPLATE_PATH,
                                                          [this] { log += "closed;"; });
        handle = popUp;
        world.Frame(FPS60);
    }
    PopUpBase::Callback Mark(const char* what) {
        // A call made under full cover logs "covered@1;". The text is kept as a pointer until
        // then, so it must outlive the pop-up, as a string literal does.
        return [this, what] { log += std::string(what) + "@" + std::to_string(Alpha()) + ";"; };
    }
    int Alpha() const {
        // Rounds to the nearest whole alpha, so 0.98 gives 1 and 0.02 gives 0, while -1 marks a
        // pop-up that no longer exists.
        return handle ? static_cast<int>(handle->GetComponent<ui::Image>()->GetAlpha() + 0.5f) : -1;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.Frame(FPS60);
        }
    }
};

} // namespace

TEST(PopUpFullScreenFade, DoFadeCoversCallsBackUncoversAndCloses) {
    FadeRig rig;
    ASSERT_NE(rig.popUp, nullptr);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
    EXPECT_EQ(rig.Alpha(), 0) << "opens clear";
    rig.popUp->DoFade(rig.Mark("covered"), rig.Mark("finished"));
    rig.Run(10);
    // A second fade requested while one is running is ignored: "again" must not appear in the log.
    rig.popUp->DoFade(rig.Mark("again"), rig.Mark("again"));
    EXPECT_TRUE(rig.popUp->IsDoingFade());
    rig.Run(20);
    EXPECT_EQ(rig.log, "covered@1;");
    rig.Run(40);
    EXPECT_EQ(rig.log, "covered@1;finished@0;closed;");
    EXPECT_FALSE(rig.handle) << "closed and removed";
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
}

TEST(PopUpFullScreenFade, UpFadeStaysCoveredUntilTheDownFade) {
    for (bool close : {true, false}) {
        SCOPED_TRACE(close ? "closed" : "removed");
        FadeRig rig;
        ASSERT_NE(rig.popUp, nullptr);
        rig.popUp->DoUpFade(rig.Mark("up"));
        rig.Run(60);
        EXPECT_EQ(rig.log, "up@1;");
        EXPECT_EQ(rig.Alpha(), 1) << "stays covering";
        rig.popUp->DoDownFade(rig.Mark("down"), close);
        rig.Run(40);
        // Removing without closing skips the closed callback; either way the pop-up is uncounted.
        EXPECT_EQ(rig.log, close ? "up@1;down@0;closed;" : "up@1;down@0;");
        EXPECT_FALSE(rig.handle);
        EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    }
}
