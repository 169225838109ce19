/*
 * Turns written notes into pitches and timed notes, and rejects text it cannot read through
 * `Require`.
 */
#include "content/sounds/notation.h"

#include <sstream>
#include <string>

#include "engine/core/error.h"

namespace Synth {

float Pitch(std::string_view name) {
    // A letter's place is its distance from C in semitones, and the dots are the sharps between.
    constexpr std::string_view kOctave = "C.D.EF.G.A.B";
    const bool sharp = name.size() == 3 && name[1] == '#';
    Require(name.size() == (sharp ? 3 : 2) && name[0] >= 'A' && name[0] <= 'G', "\"{}\" is no note", name);
    const int semitone = static_cast<int>(kOctave.find(name[0])) + (sharp ? 1 : 0);
    // A is 9 semitones above C, so A4 gives 0; C5 gives 12 + 0 - 9 = 3, or about 523 hertz.
    const int aboveA4 = (name.back() - '4') * 12 + semitone - 9;
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

std::vector<Note> Phrase(std::string_view line, float step) {
    std::vector<Note> notes;
    std::istringstream words{std::string(line)};
    float at = 0;
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (word == "-") {
            Require(!notes.empty(), "\"{}\" holds a note before it has one", line);
            notes.back().length += step;
        } else if (word != ".") {
            notes.push_back({.at = at, .length = step, .pitch = Pitch(word)});
        }
        at += step;
    }
    return notes;
}

}  // namespace Synth
