/*
 * Switches between two moods, each lasting a random number of frames: misbehaving, with random
 * input on several pointers, and racing in earnest through a scripted player. Both draw on one
 * seeded generator for their choice and length.
 */
#include "autoplay/monkey.h"

#include "drawing/ui_path_drawer.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"

namespace {

constexpr int kFingers = 3;
constexpr int kFramesPerAct = 8;

bool HasPad() {
    return static_cast<bool>(Scenes::FindFirst<Brendix::Draw::UIPathDrawer>());
}

}  // namespace

void Monkey::Play() {
    // The count starts at 0, so the first call already picks a mood. A quarter of the moods are
    // earnest, and releasing all pointers keeps a press from lasting into the next one.
    if (--framesInThisMood <= 0) {
        earnest.reset();
        if (random.Int(0, 4) == 0) earnest.emplace();
        framesInThisMood = earnest ? random.Int(600, 2400) : random.Int(100, 600);
        Input::QueueReleaseAll();
    }
    if (!earnest) {
        finger.Update();
        if (random.Int(0, kFramesPerAct) == 0) Misbehave();
    } else if (HasPad()) {
        earnest->Play();
    }
}

Vec2 Monkey::AnyPoint() {
    return Vec2{random.Float(-0.1f, 1.1f), random.Float(-0.1f, 1.1f)} * Screen::Size();
}

void Monkey::Misbehave() {
    const int pointer = random.Int(0, kFingers);
    // Of 16 equal chances, 6 go to loose presses, moves and releases, 1 to a key, 1 to a resize, 4
    // to scrawls and 4 to buttons.
    switch (random.Int(0, 16)) {
        case 0:
        case 1: return Input::QueuePress(AnyPoint(), pointer);
        case 2:
        case 3: return Input::QueueMove(AnyPoint(), pointer);
        case 4:
        case 5: return Input::QueueRelease(AnyPoint(), pointer);
        case 6: return Input::QueueKey(random.Int(0, 2) == 0 ? Key::Back : Key::M);
        case 7: return Screen::Resize({random.Int(1, 1200), random.Int(1, 1200)});
        case 8:
        case 9:
        case 10:
        case 11: return Scrawl();
        default: return PressAnyButton();
    }
}

void Monkey::Scrawl() {
    if (!HasPad()) return;
    const float reach = random.Float(0.01f, 1.2f);
    Stroke stroke(random.Int(1, 30));
    for (Vec2& point : stroke) point = Vec2{random.Float(-500, 500), random.Float(-250, 250)} * reach;
    // Half the time the first factor is 0, and the whole stroke arrives at once.
    finger.Draw(stroke, random.Int(0, 2) * random.Float(0, 0.5f));
}

void Monkey::PressAnyButton() {
    const std::vector<Ref<Button>> buttons = Scenes::FindAll<Button>();
    if (buttons.empty()) return;

    const Button& button = *buttons[random.Int(0, std::ssize(buttons))];
    const Vec2 center = button.Object().Get<UiRect>().ScreenRect().Center();
    const int pointer = random.Int(0, kFingers);
    for (int presses = random.Int(1, 3); presses > 0; --presses) {
        Input::QueuePress(center, pointer);
        Input::QueueRelease(center, pointer);
    }
}
