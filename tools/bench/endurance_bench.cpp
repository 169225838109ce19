#include "autoplay/endurance.h"
#include "benchmarks.h"
#include "figures.h"

namespace {

void PrintCensus(const char* when, const Census& census, double heapMegabytes) {
    fmt::print("  {}: {} objects, {} bodies, {} tweens, {} handles, {} GL objects, {:.1f} MB of heap\n", when,
               census.objects, census.bodies, census.tweens, census.loadHandles, census.glObjects,
               heapMegabytes);
}

void BenchMonkey() {
    Engine engine;
    const MonkeyTally tally = LetMonkeyPlay(engine, 1, 1'000'000);
    fmt::print("a million frames of the monkey: {} levels loaded, {} drawings, {} wins, {} losses\n",
               tally.levelsLoaded, tally.drawings, tally.wins, tally.losses);
}

void BenchWear() {
    Engine engine({.display = DisplayMode::Offscreen});
    const Wear wear = LoadAndDraw(engine, 500, 4);
    fmt::print("500 level loads and 2,000 drawings:\n");
    PrintCensus("before", wear.before, wear.heapMegabytesBefore);
    PrintCensus(" after", wear.after, wear.heapMegabytesAfter);
}

}  // namespace

void BenchEndurance() {
    BenchMonkey();
    BenchWear();
}
