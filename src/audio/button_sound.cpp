/*
 * Subscribes once, at the first frame, but looks up the manager at each click, so a replaced
 * manager is picked up.
 */
#include "audio/button_sound.h"

#include "audio/audio_mrg.h"
#include "engine/scene/scene_object.h"

void ButtonSound::OnFirstFrame() {
    button = Object().Find<Button>();
    if (button) button->OnClick.Add(*this, &ButtonSound::OnButtonClick);
}

void ButtonSound::OnButtonClick() {
    AudioMrg::instance->PlayButtonClick();
}
