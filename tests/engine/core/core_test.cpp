/*
 * Pins down rules of the engine's core: references that outlive their object, events whose
 * listeners change them while they are raised, state that each run resets, seeded random numbers,
 * the sense of rotations and the winding of built meshes. The event tests log what listeners
 * receive in `heard`, so they check the order too.
 */
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/geometry/mesh_builder.h"
#include "support/engine_test.h"

namespace {

using CoreTest = EngineTest;

TEST_F(CoreTest, ARefStaysNoneWhenItsSlotIsReused) {
    auto first = std::make_unique<Tracked>();
    const Ref<Tracked> stale = *first;
    first.reset();
    Tracked second;
    EXPECT_FALSE(stale);
    EXPECT_NE(stale, Ref<Tracked>(second));
    EXPECT_THROW(*stale, Error);
}

TEST_F(CoreTest, ListenersMayComeGoAndFailWhileAnEventIsRaised) {
    Event<int> event;
    Tracked removed;
    auto destroyed = std::make_unique<Tracked>();
    // Acts in the first raise only. The value listener still hears 1 although this one fails, and
    // the listener added here first hears the second raise, after 2.
    event.Add(*this, [&, first = true]() mutable {
        if (!std::exchange(first, false)) return;
        event.Remove(removed);
        destroyed.reset();
        Record(event, "added");
        Fail("oops");
    });
    event.Add(removed, [] { ADD_FAILURE(); });
    event.Add(*destroyed, [] { ADD_FAILURE(); });
    event.Add(*this, [&](int value) { heard.push_back(std::to_string(value)); });

    event.Raise(1);
    event.Raise(2);
    ExpectError("oops");
    EXPECT_THAT(heard, ElementsAre("1", "2", "added"));
}

TEST_F(CoreTest, AListenerMayDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    event->Add(*this, [&] { event.reset(); });
    Record(*event, "too late");
    event->Raise();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(CoreTest, EachRunStartsAfresh) {
    static PerRun<int> counter{7};
    const int firstDraw = Random::Shared().Int(0, 1000000);
    counter = 8;
    Relaunch();
    // The static is built once for the process, so only the new run can have turned 8 back into 7.
    EXPECT_EQ(counter, 7);
    EXPECT_EQ(Random::Shared().Int(0, 1000000), firstDraw);
}

TEST(RandomTest, NeighbouringSeedsSpreadEvenly) {
    std::array<int, 4> counts{};
    // One draw for each seed; `at` throws if a draw lies outside 0 to 3.
    for (int seed = 1; seed <= 4000; ++seed) ++counts.at(Random(seed).Int(0, 4));
    for (const int count : counts) EXPECT_NEAR(count, 1000, 100);
}

TEST(MathTest, RotationsFollowTheLeftHandedContract) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
    // Right turns to up about z, up to forward about x, and forward to right about y.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight)) << "z first, then x, then y";
    for (const Vec3 angles : {Vec3(10, 200, 350), Vec3(0, 0, 180), Vec3(90, 30, 0)}) {
        EXPECT_THAT(EulerAngles(Euler(angles)), IsNear(angles, 0.1f));
    }
    for (const Vec3 direction : {kUp, kDown, -kForward, Vec3(0.6f, 0, 0.8f)}) {
        EXPECT_THAT(LookRotation(direction) * kForward, IsNear(direction));
    }
}

TEST(MeshBuilderTest, EverySolidFacesOutwards) {
    const MeshPtr solids[] = {
        MeshBuilder().Box({}, {1, 2, 3}).Build(),
        MeshBuilder().BevelledBox({}, {1, 2, 3}, 0.2f).Build(),
        MeshBuilder().Ball({}, 1).Build(),
        MeshBuilder().Cone(kDown, kUp, 1, 0).Build(),
    };
    for (const MeshPtr& solid : solids) {
        const auto& vertices = solid->Vertices();
        const auto indices = solid->Triangles();
        ASSERT_FALSE(indices.empty());
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vec3 a = vertices[indices[i]];
            // The origin lies inside each solid, so an outward normal has a positive product with
            // a corner of its triangle. A triangle without area gives 0 and fails.
            EXPECT_GT(Dot(Cross(vertices[indices[i + 1]] - a, vertices[indices[i + 2]] - a), a), 0);
        }
    }
}

}  // namespace
