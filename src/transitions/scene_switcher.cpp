/*
 * Carries itself into scene 1 and plays the chosen effect when its button is pressed; a press
 * during a transition is ignored.
 */
#include "transitions/scene_switcher.h"

#include "engine/scene/scenes.h"
#include "transitions/transition_screen.h"

namespace ScreenTransitions {

void SceneSwitcher::OnImmediateUi(ImmediateUi& ui) {
    if (ui.Button("Animate Transition")) TransitionScreen::Instance()->StartTransition(*transitionEffect);
}

void SceneSwitcher::OnCreate() {
    // Must precede the load, which would otherwise take this object down with its scene.
    Object().KeepAcrossScenes();
    Scenes::Load(1);
}

}  // namespace ScreenTransitions
