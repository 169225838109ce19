/*
 * Composes each sound effect as a score of synthesised notes, timed in seconds from its start.
 * Single notes go straight into the score, while tunes pass through `PlayLine` and scattered
 * debris through `Sprinkle`. Parts added one after another sound together unless their `at` sets
 * them apart. A note's `slide` is the ratio of its last pitch to its first, reached only when the
 * instrument's release has run out.
 */
#include "content/sounds/effects.h"

#include "content/sounds/instruments.h"
#include "content/sounds/notation.h"
#include "engine/core/random.h"

namespace Effects {
namespace {

using namespace Synth;

const Instrument kChime{
    .overtones = {{1, 1, 11}, {2, 0.25f, 18}, {3, 0.08f, 30}}, .attack = 0.002f, .release = 0.2f};
// A decay of 0 holds the level until the release, and noise in both overtones blurs the pitch.
const Instrument kWind{
    .overtones = {{1, 1, 0, 0.9f}, {2.3f, 0.45f, 0, 0.8f}}, .attack = 0.12f, .release = 0.35f};
// The vibrato swings the pitch 14 percent up and down, 19 times a second, which makes the wobble.
const Instrument kSpring{.overtones = {{1, 1, 7}, {2, 0.35f, 10}, {3, 0.12f, 14}},
                         .release = 0.12f,
                         .vibrato = 0.14f,
                         .vibratoRate = 19};
const Instrument kRumble{.overtones = {{1, 1, 7, 1.4f}, {3.7f, 0.5f, 11, 1.2f}}, .release = 0.2f};
const Instrument kGraphite{.overtones = {{1, 1, 0, 0.9f}, {2.1f, 0.45f, 0, 0.7f}, {0.37f, 0.4f, 0, 1.2f}},
                           .attack = 0.025f,
                           .release = 0.035f};

// Every line starts at 0, so lines played into one score with the same step run in parallel.
void PlayLine(Score& score, const Instrument& instrument, std::string_view line, float step, float level) {
    for (Note note : Phrase(line, step)) {
        note.level = level;
        score.Play(instrument, note);
    }
}

/// Plays `count` notes like `first` over `seconds`, here and there in pitch and place, and ever fainter.
void Sprinkle(Score& score, const Instrument& instrument, const Note& first, int count, float seconds) {
    // Seeding with the count makes an effect come out the same each time.
    Random random(count);
    for (int i = 0; i < count; ++i) {
        // Each note falls at random within its own slot, so the notes keep their order and cannot
        // all bunch up: 13 over 0.6 seconds get slots of about 0.046.
        const float progress = (static_cast<float>(i) + random.Float()) / static_cast<float>(count);
        Note note = first;
        note.at += progress * seconds;
        note.pitch *= random.Float(0.65f, 1.5f);
        note.level *= 1 - 0.7f * progress;
        note.pan = random.Float(-0.6f, 0.6f);
        score.Play(instrument, note);
    }
}

}  // namespace

Score Click() {
    return Score()
        .Play(kDrop, {.length = 0.04f, .pitch = 700, .slide = 1.4f, .level = 0.22f})
        .Play(kTap, {.length = 0.01f, .pitch = 2600, .level = 0.05f});
}

Score Pop() {
    return Score()
        .Play(kDrop, {.length = 0.07f, .pitch = 280, .slide = 2.8f, .level = 0.24f})
        .Play(kDrop, {.at = 0.07f, .length = 0.07f, .pitch = 520, .slide = 2.2f, .level = 0.15f});
}

Score Coin() {
    Score score;
    PlayLine(score, kChime, "G5 D6 G6", 0.04f, 0.11f);
    return score;
}

Score Gain() {
    Score score;
    PlayLine(score, kChime, "C5 G5 A5 C6 E6 -", 0.055f, 0.12f);
    return score;
}

// Sliding by 4 is two octaves, so the flute climbs from G3 to G5 and ends in key.
Score Boost() {
    return Score()
        .Play(kWind, {.length = 0.3f, .pitch = 450, .slide = 5, .level = 0.17f})
        .Play(kFlute, {.length = 0.35f, .pitch = Pitch("G3"), .slide = 4, .level = 0.08f});
}

Score Bounce() {
    return Score()
        .Play(kDrop, {.length = 0.05f, .pitch = 150, .slide = 0.6f, .level = 0.12f})
        .Play(kSpring, {.at = 0.02f, .length = 0.32f, .pitch = 190, .slide = 2.8f, .level = 0.2f});
}

Score Burn() {
    Score score;
    score.Play(kWind, {.length = 0.25f, .pitch = 320, .slide = 0.6f, .level = 0.13f});
    score.Play(kWind, {.length = 0.3f, .pitch = 3600, .slide = 0.8f, .level = 0.05f});
    Sprinkle(score, kTap, {.length = 0.005f, .pitch = 2600, .level = 0.1f}, 13, 0.6f);
    return score;
}

Score Freeze() {
    Score score;
    PlayLine(score, kBell, "E7 C7 A6 G6 E6 D6 A5 -", 0.06f, 0.06f);
    score.Play(kWind, {.length = 0.4f, .pitch = 4200, .slide = 0.4f, .level = 0.05f});
    return score;
}

Score Crash() {
    Score score;
    score.Play(kDrop, {.length = 0.15f, .pitch = 140, .slide = 0.4f, .level = 0.16f});
    score.Play(kRumble, {.length = 0.3f, .pitch = 260, .slide = 0.6f, .level = 0.18f});
    Sprinkle(score, kDrop, {.at = 0.05f, .length = 0.03f, .pitch = 430, .slide = 0.8f, .level = 0.1f}, 9,
             0.45f);
    return score;
}

Score Win() {
    constexpr float kStep = 0.1f;
    Score score;
    // The words of the four lines must stay aligned, 16 to a line: flutes and bass rest for three
    // steps and join the bell on its G5, at 0.3 seconds.
    PlayLine(score, kBell, "G4 C5 E5 G5 -  E5 A5 -  B5 -  C6 - - - - -", kStep, 0.12f);
    PlayLine(score, kFlute, ".  .  .  E5 -  .  F5 -  G5 -  G5 - - - - -", kStep, 0.06f);
    PlayLine(score, kFlute, ".  .  .  C5 -  .  C5 -  D5 -  E5 - - - - -", kStep, 0.05f);
    PlayLine(score, kBass, ".  .  .  C3 -  .  F3 -  G3 -  C3 - - - - -", kStep, 0.08f);
    return score;
}

Score Lose() {
    constexpr float kStep = 0.19f;
    Score score;
    PlayLine(score, kFlute, "E5 D5 B4 A4 - - -", kStep, 0.12f);
    PlayLine(score, kMarimba, "C4 B3 G3 E4 - - -", kStep, 0.1f);
    PlayLine(score, kBass, ".  .  .  A2 - - -", kStep, 0.09f);
    return score;
}

Score Pencil(int variant) {
    Random random(variant);
    Score score;
    float at = 0;
    for (const float slide : {1.25f, 0.8f, 1.15f}) {
        const float length = random.Float(0.06f, 0.13f);
        const float pitch = random.Float(1900, 2700);
        score.Play(kGraphite, {.at = at,
                               .length = length,
                               .pitch = pitch,
                               .slide = slide,
                               .level = random.Float(0.08f, 0.12f)});
        // The gap is shorter than the release of 0.035 seconds, so a stroke is still fading as the
        // next begins.
        at += length + 0.015f;
    }
    return score;
}

}  // namespace Effects
