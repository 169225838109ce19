/*
 * Carries a race through its phases by binding events to methods. The laid track wakes the rival
 * and opens the pad; the first finished drawing starts the race; the finish lines or a fall lead
 * to a win or a loss. `GameStateManager` takes that result, and the listener in `race.results`
 * passes it on to the brakes, the cameras and the dancer through the shared game state events.
 */
#include "content/scenes/race_rules.h"

#include "content/game_assets.h"
#include "engine/tween/tweens.h"
#include "race/actor_crown.h"

using Brendix::Cameras::CameraStateController;
using Brendix::Vortano::WheelPlatform;

namespace {

constexpr float kBrakingDrag = 1.6f;

// `drive` is stored with both handlers, so forces and wheel motor are switched together when
// `event` fires.
void BindDriving(Event<>& event, const Vehicle& vehicle, bool drive) {
    event.Add(vehicle.drive, &WheelPlatform::ToggleForces, drive);
    event.Add(vehicle.drive, &WheelPlatform::ToggleWheelMotor, drive);
}

void BindBraking(Event<>& event, const Vehicle& vehicle) {
    BindDriving(event, vehicle, false);
    event.Add(vehicle.body, &RigidBody::SetDrag, kBrakingDrag);
}

// The generator draws from the shared random numbers over several frames. The rival and the sound of
// drawing use them too, so both wait for the track, which is then the same every time.
void BindGettingReady(const Race& race) {
    SharedEvent<>& trackLaid = Assets().trackLaid;
    race.generator.OnGenerationCompleted.Add(trackLaid, &SharedEvent<>::Raise);
    trackLaid.Add(race.rival.driver, &SceneObject::SetActive, true);
    // Until then the pad gets no touches, so no drawing can start the race before there is a
    // track.
    trackLaid.Add(race.card.group, [&group = race.card.group] { group.blocksRays = true; });
}

void BindStart(const Race& race) {
    // The pad raises the shared event and the starter listens to it, so others, such as the
    // publisher's menu, can hear the same signal.
    race.card.pad.OnDrawEnd.Add(Assets().drawEnded, &SharedEvent<>::Raise);
    race.starter.drawEndedEvent = Assets().drawEnded;

    Event<>& start = race.starter.StartGameEvent;
    for (const Vehicle& vehicle : {race.player.vehicle, race.rival.vehicle}) {
        start.Add(vehicle.body, &RigidBody::SetKinematic, false);
        // The braced list holds copies of the two vehicles that go when the loop ends, so the
        // handler binds to the stand and not to `vehicle`.
        start.Add(vehicle.stand, [&stand = vehicle.stand] { Tweens::Scale(stand, Vec3(0), 0.2f); });
        BindDriving(start, vehicle, true);
    }
    start.Add(race.cameras, &CameraStateController::SwitchToFollowCam);
}

void BindFinish(const Race& race) {
    Event<Collider&>& playerArrived = race.finish.playerLine.onTriggerEnter;
    playerArrived.Add(race.finisher, &LevelFinisher::OnPlayerFinished);
    // Past the line a fall no longer counts, or it could turn a finished run into a loss.
    playerArrived.Add(race.player.fall, &Component::SetEnabled, false);
    playerArrived.Add(race.cameras, &CameraStateController::SwitchToFinishCamera);
    race.finish.rivalLine.onTriggerEnter.Add(race.finisher, &LevelFinisher::OnEnemyFinished);

    race.finisher.OnPlayerWon.Add(race.state, &GameStateManager::Win);
    race.finisher.OnPlayerFailed.Add(race.state, &GameStateManager::GameOver);
    race.player.fall.OnFailed.Add(race.state, &GameStateManager::GameOver);
}

void BindResult(const Race& race) {
    // The main scene is built anew for every level, so its state manager must not outlive it.
    race.state.keepAlive = false;
    race.state.gameStateEvents = Assets().gameStateEvents;
    race.state.levelSystem = Assets().levelSystem;
    race.results.gameStateEvents = Assets().gameStateEvents;

    Event<>& finished = race.results.OnGameFinishedEvent;
    // The rival brakes whatever the result, but the player only on a loss: after a win the vehicle
    // keeps its drive.
    BindBraking(finished, race.rival.vehicle);
    finished.Add(race.rival.driver, &SceneObject::SetActive, false);
    finished.Add(race.finish.playerLine, &Component::SetEnabled, false);
    // Clears every handler, those of the screens and sounds too, so a gate passed after the result
    // can't change the bonus.
    finished.Add(race.finish.gates.Object(),
                 [&gates = race.finish.gates] { gates.OnPlayerTriggered.Clear(); });

    BindBraking(race.results.OnGameOverEvent, race.player.vehicle);

    // The winner jumps off to dance, crown and all, and the vehicle rolls on out of the picture.
    Event<>& won = race.results.OnGameWinEvent;
    won.Add(race.player.dancer, &PlayerAnimator::SwitchToLevelEndAnim);
    won.Add(race.player.vehicle.model.crown.Get<ActorCrown>(), &Component::SetEnabled, false);
    won.Add(race.cameras, &CameraStateController::SwitchToLevelEndCamera);
}

}  // namespace

void BindRaceRules(const Race& race) {
    BindGettingReady(race);
    BindStart(race);
    BindFinish(race);
    BindResult(race);
}
