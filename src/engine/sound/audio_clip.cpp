/*
 * Computes clips on demand and keeps a library that makes each named clip on its first Find and
 * shares it afterwards.
 */
#include "engine/sound/audio_clip.h"

#include <map>

#include "engine/core/error.h"
#include "engine/core/service.h"

namespace {

constexpr float kLongestClip = 3600;

struct Entry {
    std::function<AudioClip()> make;
    std::shared_ptr<AudioClip> clip;
};
using Library = std::map<std::string, Entry>;

int CountSamples(float seconds) {
    Require(seconds > 0 && seconds <= kLongestClip, "a clip cannot last {} seconds", seconds);
    // Half a second gives 22050 samples; 0.00001 seconds rounds to 0 and is raised to 1, so no
    // clip is empty.
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(seconds) * kSampleRate)));
}

}  // namespace

AudioClip::AudioClip(float seconds, Renderer render)
    : sampleCount(CountSamples(seconds)), render(std::move(render)) {}

void AudioClip::Read(int first, std::span<Sample> samples) const {
    std::ranges::fill(samples, Sample());
    render(first, samples);
}

void AudioClips::Add(const std::string& name, std::function<AudioClip()> make) {
    // Adding a name again also drops the clip made for it; whoever holds the old one keeps it.
    Service<Library>()[name] = {.make = std::move(make)};
}

std::shared_ptr<AudioClip> AudioClips::Find(const std::string& name) {
    Library& library = Service<Library>();
    const auto found = library.find(name);
    if (found == library.end()) return nullptr;
    Entry& entry = found->second;
    if (!entry.clip) entry.clip = std::make_shared<AudioClip>(entry.make());
    return entry.clip;
}
