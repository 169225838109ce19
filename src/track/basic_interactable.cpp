/*
 * Decides by tag whether a contact passes and, if it is one-shot, retires the component after the
 * first that does.
 */
#include "track/basic_interactable.h"

namespace Brendix::Interactables {

bool BasicInteractable::CheckActorCollision(const SceneObject& actor) {
    if (_collided && oneShotCollision) return false;
    if (!tags.empty() && std::ranges::find(tags, actor.Tag()) == tags.end()) return false;

    _collided = true;
    if (oneShotCollision) {
        // Perform has tested Enabled by now, so switching off here does not hold back the contact
        // that caused it.
        SetEnabled(false);
        if (destroyThisComponentOnOneCollision) Destroy();
    }
    return true;
}

}  // namespace Brendix::Interactables
