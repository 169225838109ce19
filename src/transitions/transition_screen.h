#pragma once

#include "engine/render/camera.h"
#include "transitions/transition_effect.h"

namespace ScreenTransitions {

/// Hides a change of the screen behind an animated picture of the last frame, drawn over everything else.
class TransitionScreen : public Component {
public:
    static constexpr int overlayLayer = 31;
    static constexpr std::string_view Progress = "_Progress";

    bool dontDestroy = true;
    Shader defaultShader;
    bool useUnscaledDeltaTime = false;
    bool autoEnd = false;  ///< Goes on to the second half without waiting for `EndTransition`.
    float endDelay = 0;    ///< Game seconds between the end signal and the second half.

    // The names of these two read the wrong way round.
    Event<> OnTransitionStarted;  ///< Raised when a transition has finished, just before the overlay goes.
    Event<> OnTransitionEnded;    ///< Raised when the overlay is in place, before the first half.

    static Ref<TransitionScreen> Instance() { return instance; }

    /// Takes the picture at the end of this frame. Ignored while a transition runs.
    void StartTransition(TransitionEffect& transitionEffect);
    /// Also sets `autoEnd` and `endDelay`, even if the start is ignored.
    void StartTransition(TransitionEffect& transitionEffect, bool autoFinish, float autoFinishDelay);
    /// Tells a running transition that the work behind it is done.
    void EndTransition();
    bool IsAnimating() const { return animating; }

    // For the effects.

    ::Material& Material() const;
    float DeltaTime() const;
    /// Takes a property of the material from one value to another, slowly at first.
    Routine TickProperty(std::string_view property, float from, float to, float duration) const;
    Routine TickProgressPropertyInMaterial(float duration, bool reverseDirection) const;
    /// Drops the picture, so that the way back reveals the new screen.
    void MakeTextureTransparent() const;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnLateFrame() override;

    void Initialize();
    void FitMeshToScreen();
    void SetCameraSettings();
    Routine Run();
    Routine PlayEffect();
    void Cleanup();

    static inline Ref<TransitionScreen> instance;

    MaterialPtr material;
    Ref<TransitionEffect> _transitionEffect;
    Ref<Camera> overlayCamera;
    float meshAspect = 0;
    bool mustEndTransition = false;
    bool animating = false;
};

}  // namespace ScreenTransitions
