#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "sdk/channel_sdk.h"
#include "sdk/desktop_sdks.h"
#include "support/engine_test.h"
#include "support/pointer_helpers.h"

/// Looks at the desktop stand-ins as a tester does: through the screen and the log.
class StandInTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    static constexpr const char* kClose = "关闭 Close";
    static constexpr const char* kInterstitial = "插屏广告 Interstitial";
    static constexpr const char* kVideo = "激励视频 Rewarded video";
    static constexpr float kVideoSeconds = 3.1f;

    /// A channel with ads, on which each of `positions` is ready and succeeds.
    static ChannelConfig ChannelWith(const std::vector<std::string>& positions, std::string id = "huawei") {
        ChannelConfig config;
        config.channelId = std::move(id);
        for (const std::string& position : positions) config.positions[position] = {};
        return config;
    }

    static SceneObject& NewCanvas() { return Spawn<Canvas>().Object(); }
    static SceneObject& Named(const std::string& name) { return *Scenes::FindNamed(name); }
    static bool IsShown(const std::string& name) { return static_cast<bool>(Scenes::FindNamed(name)); }

    void Tap(const SceneObject& object) {
        Click(object);
        Step();
    }
    void Tap(const std::string& name) { Tap(Named(name)); }

    void Press(Key key) {
        Input::QueueKey(key);
        Step();
    }

    void ChangeScene() {
        Scenes::LoadAsync(
            "Next", [](Scene&) {}, LoadMode::Single);
        Step(2);
    }

    /// What the two SDKs were asked since the last call, in order.
    std::vector<std::string> TakeRequests() {
        std::vector<std::string> requests;
        for (const std::string& line : std::exchange(logged, {})) {
            if (line.starts_with("channel: ") || line.starts_with("publisher: ")) {
                requests.push_back(line.substr(line.find(' ') + 1));
            }
        }
        return requests;
    }
};
