// The pilot's finger presses interface buttons through the same routing as a touch.
#include "game/devtools/pilot/PilotFinger.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Ages the frame's pointers and lets injected presses in, as the input system does.
struct InjectedInput : ISystem {
    void OnInput() override { Input::BeginFrame(); }
};

struct ButtonRig {
    World world;
    InjectedInput input;
    ui::UiSystem ui;
    ui::Button* button = nullptr;
    GameObject* cover = nullptr;
    int clicks = 0;

    ButtonRig() {
        Input::Reset();
        world.AddSystem(&input);
        world.AddSystem(&ui);
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<ui::RectTransform>();
        canvas->AddComponent<ui::Canvas>();
        GameObject* go = GameObject::Create("Button", canvas->GetTransform());
        go->AddComponent<ui::RectTransform>()->SetSizeDelta({200, 100});
        go->AddComponent<ui::Image>();
        button = go->AddComponent<ui::Button>();
        button->OnClick().AddListener([this] { ++clicks; });
        cover = GameObject::Create("Cover", canvas->GetTransform());
        auto* rect = cover->AddComponent<ui::RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        cover->AddComponent<ui::Image>()->SetColor(Color::Clear());
        cover->SetActive(false);
        world.Frame(1.0 / 60); // laid out
    }
    ~ButtonRig() { Input::Reset(); }

    // The press, one frame, the release, one frame; false when the finger could not press.
    bool Tap(PilotFinger& finger) {
        ui.Layout(); // as inside a frame, where the pilot presses
        if (!finger.Down(*button)) {
            return false;
        }
        world.Frame(1.0 / 60);
        finger.Up();
        world.Frame(1.0 / 60);
        return true;
    }
};

TEST(PilotFinger, PressesOnlyAButtonAPersonCouldPress) {
    const struct {
        const char* what;
        bool covered, hidden, disabled;
        bool pressed;
    } cases[] = {
        {"in plain view", false, false, false, true},
        {"under something that takes presses", true, false, false, false},
        {"hidden", false, true, false, false},
        {"not interactable", false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ButtonRig rig;
        rig.cover->SetActive(c.covered);
        rig.button->GetGameObject()->SetActive(!c.hidden);
        rig.button->SetInteractable(!c.disabled);
        rig.world.Frame(1.0 / 60);
        PilotFinger finger;
        EXPECT_EQ(rig.Tap(finger), c.pressed);
        EXPECT_EQ(rig.clicks, c.pressed ? 1 : 0);
        EXPECT_FALSE(finger.IsDown());
    }
}

} // namespace
