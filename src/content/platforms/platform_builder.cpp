#include "content/platforms/platform_builder.h"

#include "content/art/track_model.h"
#include "content/layers.h"
#include "content/platforms/pickups.h"

PlatformBuilder::PlatformBuilder(SceneObject& root)
    : platform(root.Add<Brendix::ParkourGeneration::Platform>()),
      playerLaneOnly(root.AddChild("Player's lane")) {
    playerLaneOnly.SetActive(false);
    platform.OnInitAsCenter.Add(playerLaneOnly, &SceneObject::SetActive, true);
}

PlatformBuilder& PlatformBuilder::Flat(float length) {
    Lay(length);
    return *this;
}

PlatformBuilder& PlatformBuilder::Stairs(const StairsSize& size) {
    for (int step = 0; step < size.steps; ++step) {
        cursor.y += size.rise;
        Lay(size.run);
    }
    return *this;
}

PlatformBuilder& PlatformBuilder::Slope(const SlopeSize& size) {
    Lay(size.length, size.rise);
    return *this;
}

PlatformBuilder& PlatformBuilder::Wall(const WallSize& size) {
    cursor.y += size.height;
    Lay(size.thickness, 0, Stretch::Look::Obstacle);
    cursor.y -= size.height;
    return *this;
}

PlatformBuilder& PlatformBuilder::Pit(const PitSize& size) {
    cursor.y -= size.depth;
    Lay(size.length);
    cursor.y += size.depth;
    return *this;
}

PlatformBuilder& PlatformBuilder::Tunnel(const TunnelSize& size) {
    constexpr float kTop = 6;  // Beyond the reach of the longest stroke.
    Lay(size.length);
    const Stretch& floor = ground.back();

    SceneObject& roof =
        platform.Object().AddChild("Tunnel roof", floor.Middle() + kUp * ((size.height + kTop) / 2));
    roof.SetLayer(Layer::kObstacle);
    auto& box = roof.Add<BoxCollider>();
    box.SetSize({kLaneWidth, kTop - size.height, size.length});
    box.SetSharedMaterial(MakePhysicMaterial({.friction = 0, .frictionCombine = Combine::Multiply}));
    AddTunnelModel(platform.Object(), floor, size.height, kTop);
    return *this;
}

PlatformBuilder& PlatformBuilder::Skip(float length) {
    cursor.z += length;
    return *this;
}

PlatformBuilder& PlatformBuilder::CoinRow(int count) {
    const Stretch& below = ground.back();
    for (int i = 0; i < count; ++i)
        AddCoin(playerLaneOnly, Lerp(below.from, below.to, (i + 0.5f) / count) + kUp);
    return *this;
}

void PlatformBuilder::Finish() {
    for (const Stretch& stretch : ground) AddGroundCollider(platform.Object(), stretch);
    AddGroundModel(platform.Object(), ground);
    platform.endPoint = platform.Object().AddChild("End", cursor);
}

void PlatformBuilder::Lay(float length, float rise, Stretch::Look look) {
    const Vec3 from = std::exchange(cursor, cursor + Vec3(0, rise, length));
    ground.push_back({from, cursor, look});
}
