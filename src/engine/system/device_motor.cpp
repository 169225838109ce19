#include <SDL.h>

#include "engine/core/service.h"
#include "engine/system/haptics.h"

namespace {

/// The first device that can rumble, if there is one.
class Rumbler {
public:
    Rumbler() {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
        for (int index = 0; index < SDL_NumHaptics() && !device; ++index) {
            device = SDL_HapticOpen(index);
            if (device && SDL_HapticRumbleInit(device) != 0) SDL_HapticClose(std::exchange(device, nullptr));
        }
    }
    Rumbler(const Rumbler&) = delete;
    Rumbler& operator=(const Rumbler&) = delete;
    ~Rumbler() {
        // Shutting down the whole library closes the device with it.
        if (!SDL_WasInit(SDL_INIT_HAPTIC)) return;
        if (device) SDL_HapticClose(device);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void Run(float strength, float seconds) {
        if (device) SDL_HapticRumblePlay(device, strength, static_cast<Uint32>(seconds * 1000));
    }

private:
    SDL_Haptic* device = nullptr;
};

}  // namespace

Haptics::Motor Haptics::DeviceMotor() {
    return [](float strength, float seconds) { Service<Rumbler>().Run(strength, seconds); };
}
