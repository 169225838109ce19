#pragma once

#include <string_view>
#include <vector>

#include "content/sounds/synth.h"

namespace Synth {

/// The pitch of a note written as "A4" or "F#5", in hertz.
float Pitch(std::string_view name);

/// The notes of a line such as "C5 - E5 . | G5". Each word lasts `step` seconds: a name starts a note, "-"
/// holds it and "." rests. Bar lines are only for the eye.
std::vector<Note> Phrase(std::string_view line, float step);

}  // namespace Synth
