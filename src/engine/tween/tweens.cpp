/*
 * Creates tweens, keeps them in one list and plays them each frame. The functions below pair a way
 * to read a value with a way to write it, and a ValueTween calls both. The list keeps a tween
 * alive, handles do not; once a sequence takes a tween over, Advance drops it from the list and
 * the sequence keeps it.
 */
#include "engine/tween/tweens.h"

#include <optional>

#include "engine/core/service.h"
#include "engine/tween/tween_state.h"

namespace Tweens {
namespace {

/// The tweens of the run, oldest first.
struct Playlist {
    std::vector<std::shared_ptr<TweenState>> tweens;
};

/// Leaves out the tweens that `visit` itself starts.
template <class Visitor>
void ForEachPlaying(Visitor visit) {
    const auto& tweens = Service<Playlist>().tweens;
    // Goes by index because a visit may start a tween and so move the vector's storage. Only
    // Advance shrinks the list, after its loop, so `count` stays in range.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (tweens[i]->IsPlaying()) visit(*tweens[i]);
    }
}

/// Calls `read()` when it first runs, and `write(start, progress)` each time.
template <class Read, class Write>
class ValueTween final : public TweenState {
public:
    ValueTween(const Tracked& owner, float seconds, Read read, Write write)
        : TweenState(owner, seconds), read(std::move(read)), write(std::move(write)) {}

private:
    void Apply(float progress) override {
        // Reading this late lets a step of a sequence start from what the step before it left.
        // Later passes reuse the same start.
        if (!start) start = read();
        write(*start, progress);
    }

    Read read;
    Write write;
    std::optional<std::invoke_result_t<Read>> start;
};

template <class Read, class Write>
Tween Start(const Tracked& owner, float seconds, Read read, Write write) {
    auto tween = std::make_shared<ValueTween<Read, Write>>(owner, seconds, std::move(read), std::move(write));
    return Tween(Service<Playlist>().tweens.emplace_back(std::move(tween)));
}

// The object is also the owner, and a tween without its owner is no longer applied, so the
// captured reference is not used after the object is gone.
Tween StartVector(SceneObject& object, Vec3 (SceneObject::*get)() const, void (SceneObject::*set)(Vec3),
                  Vec3 target, float seconds) {
    return Start(object, seconds, std::bind_front(get, &object),
                 [&object, set, target](Vec3 start, float t) { (object.*set)(glm::mix(start, target, t)); });
}

}  // namespace

Tween Move(SceneObject& object, Vec3 worldPosition, float seconds) {
    return StartVector(object, &SceneObject::Position, &SceneObject::SetPosition, worldPosition, seconds);
}

Tween MoveLocal(SceneObject& object, Vec3 localPosition, float seconds) {
    return StartVector(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, localPosition,
                       seconds);
}

Tween Scale(SceneObject& object, Vec3 localScale, float seconds) {
    return StartVector(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, localScale, seconds);
}

Tween RotateLocal(SceneObject& object, Quat localRotation, float seconds) {
    const auto write = [&object, localRotation](Quat start, float t) {
        // For nearly equal rotations slerp falls back to a plain mix, whose result is not quite of
        // unit length.
        object.SetLocalRotation(glm::normalize(glm::slerp(start, localRotation, t)));
    };
    return Start(object, seconds, std::bind_front(&SceneObject::LocalRotation, &object), write);
}

Tween RotateBy(SceneObject& object, Vec3 degrees, float seconds) {
    const auto write = [&object, degrees](Quat start, float t) {
        // Scales the angles before making a rotation of them: 720 degrees at 0.25 is a half turn,
        // whereas blending towards the final rotation would show no turn at all.
        object.SetLocalRotation(start * Euler(degrees * t));
    };
    return Start(object, seconds, std::bind_front(&SceneObject::LocalRotation, &object), write);
}

Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrations, float elasticity) {
    // Each swing is half a sine wave: 10 a second for 0.3 seconds make 3. At least 2 are played,
    // one each way.
    const float swings = std::max(std::round(static_cast<float>(vibrations) * seconds), 2.0f);
    const auto write = [&object, punch, swings, elasticity](Vec3 start, float t) {
        // The swings shrink as time runs out. With 3 swings and an elasticity of 0.5, the middle
        // one at t = 0.5 is -1 * 0.5, cut to -0.25.
        const float swing = std::sin(kPi * swings * t) * (1 - t);
        object.SetLocalScale(start + punch * (swing < 0 ? swing * elasticity : swing));
    };
    return Start(object, seconds, std::bind_front(&SceneObject::LocalScale, &object), write)
        .SetEase(Ease::Linear);
}

// What `get` and `set` refer to must live as long as `owner`, as they may be called until then.
Tween Number(const Tracked& owner, std::function<float()> get, std::function<void(float)> set, float target,
             float seconds) {
    auto write = [set = std::move(set), target](float start, float t) { set(std::lerp(start, target, t)); };
    return Start(owner, seconds, std::move(get), std::move(write));
}

// An empty sequence has no length and would complete in the next Advance, so its steps must be
// added before that.
Sequence NewSequence(const Tracked& owner) {
    return Sequence(Service<Playlist>().tweens.emplace_back(std::make_shared<SequenceState>(owner)));
}

void KillAll(const Tracked& owner) {
    ForEachPlaying([&](TweenState& tween) {
        if (tween.IsOwnedBy(owner)) tween.Kill();
    });
}

void CompleteAll(const Tracked& owner) {
    ForEachPlaying([&](TweenState& tween) {
        // Callbacks run in here; tweens that they start for the same owner are left playing.
        if (tween.IsOwnedBy(owner)) tween.Complete();
    });
}

int LiveCount() {
    int count = 0;
    ForEachPlaying([&](const TweenState&) { ++count; });
    return count;
}

void Advance() {
    ForEachPlaying([](TweenState& tween) { tween.Advance(); });
    // Ended tweens leave only here, after the loop, as erasing during it would shift the indices.
    std::erase_if(Service<Playlist>().tweens, [](const auto& tween) { return !tween->IsPlaying(); });
}

}  // namespace Tweens
