/*
 * Starts 100 loads and counts how many finish in a frame: 16 at low priority, then the other 84
 * together at high priority.
 */
#include "engine/system/application.h"
#include "support/engine_test.h"

namespace {

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, ALowLoadingPrioritySpreadsLoadsOverFrames) {
    int finished = 0;
    for (int i = 0; i < 100; ++i) LoadHandle<int>::Start([&] { return ++finished; });

    Application::SetBackgroundLoadingPriority(LoadingPriority::Low);
    Step();
    EXPECT_EQ(finished, 16);
    Application::SetBackgroundLoadingPriority(LoadingPriority::High);
    Step();
    EXPECT_EQ(finished, 100);
}

}  // namespace
