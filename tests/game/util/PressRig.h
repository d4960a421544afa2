#pragma once
// A world with the interface running and one button on a screen canvas, for the automatic click and
// the selection pulse: Press() puts a pointer down on the button for one frame.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

struct PressRig {
    static constexpr engine::Vec2 SCREEN{540, 960};

    engine::World& world;
    engine::ui::UiSystem ui;
    engine::GameObject* button = nullptr;

    explicit PressRig(engine::World& w) : world(w) {
        world.AddSystem(&ui);
        engine::Input::Reset();
        engine::Input::SetScreenSize(SCREEN);
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        button = engine::GameObject::Create("Button", canvas->GetTransform());
        auto* rect = button->AddComponent<engine::ui::RectTransform>();
        rect->SetSizeDelta({200, 100});
        button->AddComponent<engine::ui::Image>();
        button->AddComponent<engine::ui::Button>();
    }
    ~PressRig() { world.RemoveSystem(&ui); }

    // A frame with a press at `at` (the button's middle by default), then a frame with its release.
    void Press(engine::Vec2 at = {SCREEN.x / 2, SCREEN.y / 2}) {
        engine::Input::BeginFrame();
        engine::Input::PointerDown(engine::Input::MOUSE_POINTER_ID, at);
        world.Frame(1.0 / 60.0);
        engine::Input::BeginFrame();
        engine::Input::PointerUp(engine::Input::MOUSE_POINTER_ID, at);
        world.Frame(1.0 / 60.0);
        engine::Input::BeginFrame();
    }
};
