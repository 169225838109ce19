#pragma once

#include <vector>

#include "engine/sound/audio_clip.h"

/// A small additive synthesiser: instruments play notes, and a score of notes becomes a clip.
namespace Synth {

/// One sine in an instrument's sound.
struct Overtone {
    float ratio = 1;  ///< Of the note's pitch.
    float level = 1;
    float decay = 0;  ///< Per second: at 10 it falls to a third in a tenth of a second.
    float noise = 0;  ///< Above 0, a band of noise instead, this wide as a fraction of its pitch.
};

struct Instrument {
    std::vector<Overtone> overtones;
    float attack = 0.003f;  ///< Seconds to swell.
    float release = 0.05f;  ///< Seconds to die away once the note is let go.
    float vibrato = 0;      ///< The waver, as a fraction of the pitch.
    float vibratoRate = 5;  ///< In hertz.
};

struct Note {
    float at = 0;         ///< Seconds into the score.
    float length = 0.1f;  ///< Seconds for which it is held.
    float pitch = 440;    ///< In hertz.
    float slide = 1;      ///< The pitch at its end, over the pitch at its start.
    float level = 0.1f;   ///< As the player hears it; 1 is all that the speakers have.
    float pan = 0;        ///< From -1, left, to 1, right.
};

class Score {
public:
    /// The instrument must outlive every clip of the score.
    Score& Play(const Instrument& instrument, const Note& note);

    // Both are quieter by `mixerDecibels`, which the mixer will add again.

    /// A clip that lasts until the last note has died away.
    AudioClip Once(float mixerDecibels) const;
    /// A clip in which the notes that ring past its end are heard at its start.
    AudioClip Looped(float seconds, float mixerDecibels) const;

private:
    struct Entry {
        const Instrument* instrument;
        Note note;

        float End() const { return note.at + note.length + instrument->release; }
    };

    std::vector<Entry> entries;
};

}  // namespace Synth
