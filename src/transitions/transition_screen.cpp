/*
 * Runs one transition at a time over the game. StartTransition prepares the mesh and material and
 * starts Run, which plays the effect and then cleans up, even after a failure. PlayEffect takes
 * the screenshot, puts up the camera, runs the first half, waits for the end signal and runs the
 * second. Cleanup deactivates the object, which leads to OnDisable, where the state is reset. The
 * animating flag guards all this: it blocks a second start, and while it is off EndTransition and
 * OnDisable do nothing.
 */
#include "transitions/transition_screen.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"

namespace ScreenTransitions {

namespace {

constexpr Vec3 kFarFromEveryScene{99999};

}  // namespace

void TransitionScreen::StartTransition(TransitionEffect& transitionEffect) {
    if (animating) return;
    // The last Cleanup deactivated the object, which has to be active again before it can run a
    // routine.
    SetEnabled(true);
    Object().SetActive(true);
    _transitionEffect = transitionEffect;
    Initialize();
    StartRoutine(Run());
}

void TransitionScreen::StartTransition(TransitionEffect& transitionEffect, bool autoFinish,
                                       float autoFinishDelay) {
    // The routine waits for the end of the frame before it reads either field, so setting them
    // afterwards still counts for this transition. They also stay set for later starts.
    StartTransition(transitionEffect);
    endDelay = autoFinishDelay;
    autoEnd = autoFinish;
}

void TransitionScreen::EndTransition() {
    // A signal during the first half is kept and ends the wait at once; one sent while idle is
    // dropped, so it cannot shorten the next transition.
    if (animating) mustEndTransition = true;
}

Material& TransitionScreen::Material() const {
    Require(material, "the overlay has no material before its first transition");
    return *material;
}

float TransitionScreen::DeltaTime() const {
    return useUnscaledDeltaTime ? Time::RealDelta() : Time::Delta();
}

Routine TransitionScreen::TickProperty(std::string_view property, float from, float to,
                                       float duration) const {
    // Squaring the fraction gives the slow start: halfway through, 0.5 * 0.5 = 0.25 of the range
    // is covered. A duration of 0 skips the loop and writes nothing.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += DeltaTime();
        const float fraction = elapsed / duration;
        Material().SetFloat(property, Lerp(from, to, fraction * fraction));
        co_await NextFrame();
    }
}

Routine TransitionScreen::TickProgressPropertyInMaterial(float duration, bool reverseDirection) const {
    return reverseDirection ? TickProperty(Progress, 1, 0, duration) : TickProperty(Progress, 0, 1, duration);
}

void TransitionScreen::MakeTextureTransparent() const {
    Material().mainTexture = std::make_shared<Texture>(IVec2(1), kTransparent);
}

void TransitionScreen::OnCreate() {
    // The first overlay stays the instance; a later one destroys itself before it can register.
    if (instance) return Object().Destroy();

    instance = *this;
    if (dontDestroy) Object().KeepAcrossScenes();
    Object().SetLayer(overlayLayer);
    Object().SetPosition(kFarFromEveryScene);
}

// This is also how a transition ends that is cut short, so the next one can always start.
void TransitionScreen::OnDisable() {
    if (!animating) return;
    StopAllRoutines();
    animating = false;
    mustEndTransition = false;
    _transitionEffect = nullptr;
    material->mainTexture = nullptr;
    if (const Ref<MeshFilter> filter = Object().Find<MeshFilter>()) filter->SetSharedMesh(nullptr);
    // A first transition that is cut short before its frame ends has no camera yet.
    if (overlayCamera) overlayCamera->SetEnabled(false);
}

void TransitionScreen::OnLateFrame() {
    // A new aspect needs a new quad, since the generated one is built for the aspect at that
    // moment.
    if (animating && meshAspect != Screen::Aspect()) FitMeshToScreen();
}

void TransitionScreen::Initialize() {
    FitMeshToScreen();
    material = Object().GetOrAdd<MeshRenderer>().OwnMaterial();
    material->shader = _transitionEffect->CustomShader() ? _transitionEffect->CustomShader() : defaultShader;
    material->blend = Blend::Transparent;
    // Effects such as FadeTransition change the colour, so each start resets it.
    material->color = kWhite;
}

void TransitionScreen::FitMeshToScreen() {
    Object().GetOrAdd<MeshFilter>().SetSharedMesh(_transitionEffect->CustomMesh());
    meshAspect = Screen::Aspect();
}

void TransitionScreen::SetCameraSettings() {
    overlayCamera = Object().GetOrAdd<Camera>();
    overlayCamera->orthographic = true;
    // The mesh hangs on the same object as the camera, at depth 0, so the near plane has to lie
    // behind it.
    overlayCamera->nearClip = -1;
    overlayCamera->farClip = 1;
    overlayCamera->depth = Camera::kTopmost;
    overlayCamera->cullingMask = {overlayLayer};
    overlayCamera->clear = Camera::Clear::Nothing;
    overlayCamera->SetEnabled(true);
}

Routine TransitionScreen::Run() {
    animating = true;
    try {
        co_await PlayEffect();
    } catch (const std::exception& failure) {
        // A broken effect must not leave its picture over the game for good.
        Log::Failure(this, failure);
    }
    Cleanup();
}

Routine TransitionScreen::PlayEffect() {
    co_await EndOfFrame();
    // Taken after the frame is drawn and before the overlay camera is switched on, so the overlay
    // is not in its own picture.
    material->mainTexture = _transitionEffect->CustomTexture();
    SetCameraSettings();
    TransitionEffect& effect = *_transitionEffect;
    OnTransitionEnded.Raise();
    // A listener may have set up the camera that it found here; the overlay still draws over the game.
    overlayCamera->clear = Camera::Clear::Nothing;
    co_await effect.AnimateOnLoadingStarted(*this);

    while (!mustEndTransition && !autoEnd) co_await NextFrame();
    co_await Seconds(endDelay);
    co_await effect.AnimateOnLoadingEnded(*this);
}

void TransitionScreen::Cleanup() {
    // The animating flag is still set for these listeners, so a start from one of them is ignored.
    OnTransitionStarted.Raise();
    Object().SetActive(false);
}

}  // namespace ScreenTransitions
