/*
 * Writes the tune as notes in a score and turns it into a looping clip. `MakeMusic` calls `Begin`
 * for a section, then the players, each of which adds its part to that section; since they return
 * the band, the calls chain. Melodies come from the section's text, the accompaniment from its
 * chords by way of `EachBar`. All of them count eighth notes up to the private `Play`, which adds
 * the swing, converts to seconds and hands the note to the score. `Begin` must come before any
 * player, because the band starts without a section.
 */
#include "content/sounds/music.h"

#include <array>

#include "audio/audio_mrg.h"
#include "content/sounds/instruments.h"
#include "content/sounds/notation.h"

namespace {

using namespace Synth;

// Times in this file count eighth notes, from the start of the tune.
constexpr float kEighthSeconds = 60.0f / 112 / 2;
constexpr float kBar = 8;
constexpr float kSwing = 0.12f;  ///< How late the off-beats come.

/// The upper notes are voiced close together, so that one chord slides into the next.
struct Chord {
    // Root and fifth stay between E2 and D3, so the fifth lies below some roots, as G2 under C3.
    const char* root;
    const char* fifth;
    // From low to high; `Pad` spreads them across the stereo field in this order.
    std::array<const char*, 3> voices;
};

constexpr Chord kC{"C3", "G2", {"G3", "C4", "E4"}};
constexpr Chord kDm{"D3", "A2", {"A3", "D4", "F4"}};
constexpr Chord kEm{"E2", "B2", {"G3", "B3", "E4"}};
constexpr Chord kF{"F2", "C3", {"A3", "C4", "F4"}};
constexpr Chord kG{"G2", "D3", {"G3", "B3", "D4"}};
constexpr Chord kAm{"A2", "E2", {"A3", "C4", "E4"}};

struct Section {
    std::array<Chord, 8> chords;
    // Must hold eight words for each chord, 64 in all: bar lines take no time, so one word too few
    // would pull the rest of the melody ahead of the chords.
    const char* melody;
};

constexpr Section kCall{{kC, kG, kAm, kF, kC, kAm, kDm, kG},
                        "E5 -  G5 E5 .  C5 D5 E5 | D5 -  B4 G4 -  .  B4 D5 | "
                        "C5 -  E5 C5 .  A4 B4 C5 | A4 -  -  .  F4 A4 C5 D5 | "
                        "E5 -  G5 E5 .  C5 E5 G5 | A5 -  G5 E5 -  .  C5 E5 | "
                        "F5 -  E5 D5 -  A4 C5 -  | D5 -  -  -  .  G4 C5 D5 | "};
constexpr Section kAnswer{{kC, kG, kAm, kF, kDm, kG, kC, kC},
                          "E5 -  G5 E5 .  C5 D5 E5 | G5 -  D5 B4 -  .  D5 G5 | "
                          "A5 -  E5 C5 .  E5 G5 A5 | C6 -  A5 F5 -  .  G5 A5 | "
                          "F5 -  A5 F5 .  D5 E5 F5 | G5 -  D5 B4 -  G4 B4 D5 | "
                          "C5 -  -  E5 G5 -  E5 -  | C5 -  -  -  .  .  G4 C5 | "};
constexpr Section kBridge{{kF, kG, kEm, kAm, kDm, kG, kC, kC},
                          "A4 -  -  C5 F5 -  -  -  | G5 -  F5 -  D5 -  B4 -  | "
                          "G4 -  -  B4 E5 -  -  -  | E5 -  D5 -  C5 -  A4 -  | "
                          "F4 -  -  A4 D5 -  F5 -  | G5 -  -  F5 D5 -  B4 -  | "
                          "C5 -  E5 -  G5 -  A5 -  | G5 -  -  -  -  -  .  .  | "};
constexpr Section kLull{{kAm, kF, kC, kG, kAm, kF, kDm, kG},
                        "E5 -  -  A5 -  -  E5 -  | F5 -  -  C5 -  -  A4 -  | "
                        "G4 -  -  C5 -  -  E5 -  | D5 -  -  -  -  -  .  .  | "
                        "E5 -  -  A5 -  -  C6 -  | A5 -  -  F5 -  -  C5 -  | "
                        "D5 -  F5 -  A5 -  F5 -  | G5 -  -  -  .  G4 C5 D5 | "};

/// Writes a tune one section after another. Each player's part goes into the section begun last.
class Band {
public:
    Band& Begin(const Section& next) {
        section = &next;
        // The old end becomes the new start, and the end moves on by 8 bars of 8: the first
        // section spans 0 to 64, the second 64 to 128.
        start = std::exchange(end, end + kBar * static_cast<float>(next.chords.size()));
        return *this;
    }

    Band& Melody(const Instrument& instrument, float level, float octaves = 0) {
        for (Note note : Phrase(section->melody, 1)) {
            note.at += start;
            note.length *= 0.9f;
            note.pitch *= std::exp2(octaves);
            note.level = IsOffBeat(note.at) ? level * 0.8f : level;
            // `Play` takes a copy, so the note still counts eighths when the echo is made from it.
            Play(instrument, note);
            // A faint echo to one side stands in for a room.
            note.at += 0.5f;
            note.level *= 0.16f;
            note.pan = 0.8f;
            Play(instrument, note);
        }
        return *this;
    }

    Band& Pad() {
        return EachBar([this](float bar, const Chord& chord) {
            float pan = -0.5f;
            for (const char* voice : chord.voices) {
                // Ends half an eighth early, but the release of 0.45 seconds outlasts that gap and
                // overlaps the next chord's slow attack.
                Play(kPad,
                     {.at = bar, .length = kBar - 0.5f, .pitch = Pitch(voice), .level = 0.014f, .pan = pan});
                pan += 0.5f;
            }
        });
    }

    Band& Strum() {
        return EachBar([this](float bar, const Chord& chord) {
            for (float at : {bar + 2, bar + 5, bar + 6}) {
                for (const char* voice : chord.voices) {
                    Play(kPluck,
                         {.at = at, .length = 0.7f, .pitch = Pitch(voice), .level = 0.018f, .pan = -0.45f});
                    // Strings follow each other by about 11 milliseconds. The shift is too small
                    // to reach the next eighth, so a whole strum swings or stays on the beat
                    // together.
                    at += 0.04f;
                }
            }
        });
    }

    Band& Arpeggio() {
        return EachBar([this](float bar, const Chord& chord) {
            float at = bar;
            for (const int voice : {0, 1, 2, 1, 0, 2, 1, 2}) {
                const float pitch = Pitch(chord.voices.at(voice));
                Play(kMarimba, {.at = at++, .length = 1, .pitch = pitch, .level = 0.032f, .pan = -0.4f});
            }
        });
    }

    Band& BouncingBass() {
        return EachBar([this](float bar, const Chord& chord) {
            Play(kBass, {.at = bar, .length = 2.2f, .pitch = Pitch(chord.root), .level = 0.07f});
            Play(kBass, {.at = bar + 3, .length = 0.6f, .pitch = Pitch(chord.root), .level = 0.045f});
            Play(kBass, {.at = bar + 4, .length = 2.2f, .pitch = Pitch(chord.fifth), .level = 0.06f});
            Play(kBass, {.at = bar + 7, .length = 0.6f, .pitch = Pitch(chord.root), .level = 0.04f});
        });
    }

    Band& HeldBass() {
        return EachBar([this](float bar, const Chord& chord) {
            for (const float at : {bar, bar + kBar / 2}) {
                Play(kBass, {.at = at, .length = 3.4f, .pitch = Pitch(chord.root), .level = 0.06f});
            }
        });
    }

    Band& Drums() {
        return EachBar([this](float bar, const Chord&) {
            for (const float at : {bar, bar + 4}) {
                Play(kDrop, {.at = at, .length = 0.4f, .pitch = 125, .slide = 0.35f, .level = 0.07f});
                Play(kTap, {.at = at + 2, .length = 0.3f, .pitch = 1700, .level = 0.045f, .pan = 0.2f});
            }
        });
    }

    Band& Shaker() {
        return EachBar([this](float bar, const Chord&) {
            for (int eighth = 0; eighth < static_cast<int>(kBar); ++eighth) {
                const float at = bar + static_cast<float>(eighth);
                const float level = IsOffBeat(at) ? 0.026f : 0.013f;
                Play(kShaker, {.at = at, .length = 0.2f, .pitch = 6500, .level = level, .pan = 0.5f});
            }
        });
    }

    // Five sections of 64 eighths make about 85.7 seconds. What rings on past the end sounds over
    // the start of the next pass instead of being cut off.
    AudioClip Loop() const { return score.Looped(end * kEighthSeconds, AudioMrg::kMusicDecibels); }

private:
    // Dropping the fraction gives the echo at 3.5 the same answer as its note at 3, so both swing
    // alike.
    static bool IsOffBeat(float at) { return static_cast<int>(at) % 2 == 1; }

    Band& EachBar(const std::function<void(float bar, const Chord&)>& play) {
        float bar = start;
        for (const Chord& chord : section->chords) play(std::exchange(bar, bar + kBar), chord);
        return *this;
    }

    void Play(const Instrument& instrument, Note note) {
        // Eighth 3 sounds at 3.12, about 0.84 seconds, instead of 0.80; even eighths stay put.
        note.at = (note.at + (IsOffBeat(note.at) ? kSwing : 0)) * kEighthSeconds;
        note.length *= kEighthSeconds;
        // The score keeps a pointer to the instrument, so it must outlive the clip; the shared
        // timbres are globals.
        score.Play(instrument, note);
    }

    Score score;
    const Section* section = nullptr;
    float start = 0;
    float end = 0;
};

}  // namespace

AudioClip MakeMusic() {
    Band band;
    band.Begin(kCall).Melody(kMarimba, 0.11f).Strum().BouncingBass().Shaker();
    band.Begin(kAnswer).Melody(kMarimba, 0.11f).Strum().Pad().BouncingBass().Drums().Shaker();
    band.Begin(kBridge).Melody(kFlute, 0.06f).Arpeggio().BouncingBass().Drums().Shaker();
    band.Begin(kLull).Melody(kBell, 0.075f).Arpeggio().Pad().HeldBass().Shaker();
    // The answer returns with the flute an octave below the bell.
    band.Begin(kAnswer)
        .Melody(kBell, 0.07f)
        .Melody(kFlute, 0.035f, -1)
        .Strum()
        .BouncingBass()
        .Drums()
        .Shaker();
    return band.Loop();
}
