/*
 * Ties sounds, vibrations and particles to events that the race already raises, and changes
 * nothing in the race itself. One "Feedback" object owns the pencil sound and most of the
 * handlers, while the particles are attached to the vehicles, the dancer or the finish. The three
 * binders don't depend on each other's order.
 */
#include "content/scenes/race_feedback.h"

#include "content/art/effects.h"
#include "content/game_assets.h"
#include "content/sounds/sounds.h"

namespace {

void BindDrawing(SceneObject& feedback, const Race& race) {
    Brendix::Draw::UIPathDrawer& pad = race.card.pad;
    DrawSfxGate& pencil = Sounds::AddDrawSfx(feedback);
    pad.OnDrawBegan.Add(pencil, &DrawSfxGate::Begin);
    pad.OnDrawEnd.Add(pencil, &DrawSfxGate::End);
    // The race can end in the middle of a stroke, and then no end of drawing need come to stop the
    // sound.
    race.results.OnGameFinishedEvent.Add(pencil, &DrawSfxGate::End);

    pad.OnDrawEnd.Add(Effects::Sparkles(race.player.vehicle.root, kPlayerLivery.body), &ParticleEffect::Play);
    pad.OnDrawEnd.Add(feedback, [] { Assets().haptics.TriggerLightImpact(); });
}

void BindPowers(SceneObject& feedback, const Race& race) {
    const Vehicle& player = race.player.vehicle;
    ParticleEffect& trail = Effects::BoostTrail(player.root);
    // The trail lasts as long as the boost, so it needs a stop as well as a start.
    player.drive.OnBoostStarted.Add(trail, &ParticleEffect::Play);
    player.drive.OnBoostEnded.Add(trail, &ParticleEffect::Stop);
    Sounds::PlayOn(player.drive.OnBoostStarted, feedback, Sounds::kBoost);

    FreezeActor& freeze = race.rival.freeze;
    Sounds::PlayOn(freeze.OnFreezeStarted, feedback, Sounds::kFreeze);
    ParticleEffect& frost = Effects::Sparkles(race.rival.vehicle.root, Rgb(0x9fe4ff));
    freeze.OnFreezeStarted.Add(frost, &ParticleEffect::Play);
    // Plays again on purpose: one burst marks the freezing and another the thaw.
    freeze.OnFreezeEnded.Add(frost, &ParticleEffect::Play);
}

void BindResults(SceneObject& feedback, const Race& race) {
    // This answers the crossing of the line, so it plays before the race has a result, and even if
    // the player then loses.
    race.finish.playerLine.onTriggerEnter.Add(Effects::Confetti(race.finish.root, {-1.5f, 1, 2}),
                                              &ParticleEffect::Play);
    Sounds::PlayOn(race.finish.gates.OnPlayerTriggered, feedback, Sounds::kGain);

    Event<>& won = race.results.OnGameWinEvent;
    won.Add(Effects::Confetti(race.player.dancer.Object(), {}), &ParticleEffect::Play);
    won.Add(feedback, [] { Assets().haptics.TriggerSuccess(); });
    Sounds::PlayOn(won, feedback, Sounds::kWin);

    Event<>& lost = race.results.OnGameOverEvent;
    lost.Add(feedback, [] { Assets().haptics.TriggerFailure(); });
    Sounds::PlayOn(lost, feedback, Sounds::kLose);
}

}  // namespace

void AddRaceFeedback(Scene& scene, const Race& race) {
    SceneObject& feedback = scene.AddObject("Feedback");
    BindDrawing(feedback, race);
    BindPowers(feedback, race);
    BindResults(feedback, race);
}
