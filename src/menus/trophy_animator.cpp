/*
 * Builds the whole animation up front as one sequence.
 */
#include "menus/trophy_animator.h"

#include "engine/tween/tweens.h"

void TrophyAnimator::Animate() {
    SceneObject& trophy = *trophyPivot;
    // The fall ends here, so call Animate while the trophy is at rest.
    const Vec3 rest = trophy.LocalPosition();

    const Tween squash = Tweens::Scale(trophy, downScale, downScaleDuration).SetEase(downScaleEase);
    const Tween stretch = Tweens::Scale(trophy, upScale, upScaleDuration).SetEase(upScaleEase);
    const Tween settle = Tweens::Scale(trophy, Vec3(1), upScaleDuration).SetEase(Ease::Linear);
    const Tween spin = Tweens::RotateBy(trophy, kUp * rotateAmount, rotateDuration).SetEase(rotateEase);
    const Tween hop = Tweens::MoveLocal(trophy, rest + kUp * jumpDistance, jumpDuration).SetEase(jumpEase);
    const Tween fall = Tweens::MoveLocal(trophy, rest, jumpDuration).SetEase(jumpBackEase);

    // By default the squash ends at 0.35 s, the stretch at 0.7 and the settling at 1.05. Spin and
    // hop start at 0.35, and the fall runs from 0.85 to 1.35.
    Tweens::NewSequence(trophy)
        .Append(squash)
        .Append(stretch)
        .Append(settle)
        .Insert(downScaleDuration, spin)
        .Insert(downScaleDuration, hop)
        .Insert(downScaleDuration + jumpDuration, fall);
    OnAnimated.Raise();
}
