#include <ebur128.h>

#include "audio/audio_mrg.h"
#include "autoplay/race_runner.h"
#include "benchmarks.h"
#include "content/game.h"
#include "engine/app/engine.h"
#include "engine/core/error.h"
#include "figures.h"

namespace {

/// The first level, and a later one with coins, lava and a win for the scripted player.
constexpr int kFirstLevel = 1;
constexpr int kBusyLevel = 30;
/// Long enough for the win's fanfare to ring out after the result.
constexpr float kAfterResultSeconds = 4;

enum class Heard { Everything, MusicAlone, EffectsAlone };

/// The mix of a whole race by the scripted player, from its first drawing to the end of the result's sound,
/// as the loopback device makes it: the same mixer and limiter that feed the speakers.
struct RaceMix {
    std::vector<Sample> mix;
    std::vector<float> limiterGains;  ///< One for each sample of the mix.
    float loudestQueued = 0;  ///< Of the samples that the sounds handed to the output, before their gains.
};

RaceMix HearRace(int level, Heard heard, float frameSeconds = kFrameSeconds) {
    Engine engine({.sound = SoundMode::Loopback});
    StartGame();
    StartAtLevel(level);
    RaceRunner runner([&] { engine.Step(frameSeconds); });
    runner.WaitForTrack();
    if (heard == Heard::MusicAlone) AudioMrg::ToggleSound();
    if (heard == Heard::EffectsAlone) AudioMrg::ToggleMusic();
    SoundOutput::TakeMix();

    ScriptedPlayer player;
    // A loss ends with a sound of its own, which counts as much.
    Require(runner.Race(player).result != RaceResult::None, "level {} had no result", level);
    runner.Wait(kAfterResultSeconds);
    std::vector<float> limiterGains = SoundOutput::LimiterGains();
    return {SoundOutput::TakeMix(), std::move(limiterGains), SoundOutput::LoudestQueued()};
}

/// EBU R128 figures of a stereo mix.
struct Loudness {
    double integrated = 0;  ///< LUFS.
    double truePeak = 0;    ///< dBTP.
    double samplePeak = 0;  ///< dBFS.
};

double Decibels(double factor) {
    return 20 * std::log10(factor);
}

Loudness Measure(std::span<const Sample> mix) {
    ebur128_state* meter =
        ebur128_init(2, kSampleRate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK | EBUR128_MODE_SAMPLE_PEAK);
    Require(meter != nullptr, "cannot start the loudness meter");
    static_assert(sizeof(Sample) == 2 * sizeof(float));
    ebur128_add_frames_float(meter, reinterpret_cast<const float*>(mix.data()), mix.size());

    Loudness measured;
    ebur128_loudness_global(meter, &measured.integrated);
    double truePeak = 0;
    double samplePeak = 0;
    for (unsigned speaker = 0; speaker < 2; ++speaker) {
        double peak = 0;
        ebur128_true_peak(meter, speaker, &peak);
        truePeak = std::max(truePeak, peak);
        ebur128_sample_peak(meter, speaker, &peak);
        samplePeak = std::max(samplePeak, peak);
    }
    ebur128_destroy(&meter);
    measured.truePeak = Decibels(truePeak);
    measured.samplePeak = Decibels(samplePeak);
    return measured;
}

/// Samples at or past full scale.
std::size_t CountClipped(std::span<const Sample> mix) {
    return std::ranges::count_if(
        mix, [](Sample sample) { return std::max(std::abs(sample.x), std::abs(sample.y)) >= 1; });
}

/// How often and how deep the limiter acted: each stretch in which it held the mix down by more than a tenth
/// of a decibel counts once.
void PrintLimiting(const std::string& race, std::span<const float> gains) {
    constexpr float kActing = 0.988f;  // -0.1 dB
    int stretches = 0;
    std::size_t samplesActing = 0;
    float deepest = 1;
    bool acting = false;
    for (const float gain : gains) {
        const bool now = gain < kActing;
        stretches += now && !acting;
        samplesActing += now;
        acting = now;
        deepest = std::min(deepest, gain);
    }
    const double seconds = static_cast<double>(gains.size()) / kSampleRate;
    PrintFigure(fmt::format("{}: limiter, times it acts per minute", race), stretches * 60 / seconds, "/min");
    PrintFigure(fmt::format("{}: limiter, share of the time it acts", race),
                100.0 * static_cast<double>(samplesActing) / static_cast<double>(gains.size()), "%");
    PrintFigure(fmt::format("{}: limiter, deepest", race), Decibels(deepest), "dB");
}

void BenchRace(const std::string& race, int level) {
    const RaceMix everything = HearRace(level, Heard::Everything);
    const Loudness whole = Measure(everything.mix);
    const Loudness music = Measure(HearRace(level, Heard::MusicAlone).mix);
    const Loudness effects = Measure(HearRace(level, Heard::EffectsAlone).mix);

    PrintFigure(fmt::format("{}: seconds of mix", race),
                static_cast<double>(everything.mix.size()) / kSampleRate, "s");
    PrintFigure(fmt::format("{}: integrated loudness", race), whole.integrated, "LUFS");
    PrintFigure(fmt::format("{}: true peak", race), whole.truePeak, "dBTP");
    PrintFigure(fmt::format("{}: sample peak", race), whole.samplePeak, "dBFS");
    PrintFigure(fmt::format("{}: samples at or past full scale", race),
                static_cast<double>(CountClipped(everything.mix)), "samples");
    PrintFigure(fmt::format("{}: loudest sample stored, before its gains", race),
                Decibels(everything.loudestQueued), "dBFS");
    PrintFigure(fmt::format("{}: music alone", race), music.integrated, "LUFS");
    PrintFigure(fmt::format("{}: effects alone", race), effects.integrated, "LUFS");
    PrintFigure(fmt::format("{}: effects over music", race), effects.integrated - music.integrated, "LU");
    PrintLimiting(race, everything.limiterGains);
}

/// The integrated loudness and true peak of whole races over the levels and frame rates that players meet,
/// as their spread.
void BenchSpread() {
    std::vector<double> loudness;
    std::vector<double> truePeaks;
    std::size_t clipped = 0;
    for (const int level : {1, 5, 10, 20, 30, 45, 60, 80, 100, 130, 160, 200}) {
        for (const float framesASecond : {30.0f, 60.0f, 144.0f}) {
            const RaceMix heard = HearRace(level, Heard::Everything, 1 / framesASecond);
            const Loudness measured = Measure(heard.mix);
            loudness.push_back(measured.integrated);
            truePeaks.push_back(measured.truePeak);
            clipped += CountClipped(heard.mix);
        }
    }
    fmt::print("mix of {} races, 12 levels from 1 to 200, at 30, 60 and 144 frames a second:\n",
               loudness.size());
    PrintFigure("  quietest", Percentile(loudness, 0), "LUFS");
    PrintFigure("  median", Percentile(loudness, 0.5), "LUFS");
    PrintFigure("  loudest", Percentile(loudness, 1), "LUFS");
    PrintFigure("  highest true peak", Percentile(truePeaks, 1), "dBTP");
    PrintFigure("  samples at or past full scale", static_cast<double>(clipped), "samples");
}

}  // namespace

void BenchLoudness() {
    BenchRace(fmt::format("level {} mix", kFirstLevel), kFirstLevel);
    BenchRace(fmt::format("level {} mix", kBusyLevel), kBusyLevel);
    BenchSpread();
}
