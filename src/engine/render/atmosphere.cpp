/*
 * Picks the lighting to draw with from the enabled atmospheres, which enter and leave a shared
 * list as they are switched on and off.
 */
#include "engine/render/atmosphere.h"

#include "engine/render/enabled_list.h"
#include "engine/scene/scenes.h"

Lighting Atmosphere::Current() {
    const auto& all = EnabledList<Atmosphere>::All();
    for (const Ref<Atmosphere>& atmosphere : all) {
        // If the scene has several, the one enabled first wins.
        if (&atmosphere->Object().OwnScene() == &Scenes::Active()) return atmosphere->lighting;
    }
    return all.empty() ? Lighting() : all.back()->lighting;
}

void Atmosphere::OnEnable() {
    EnabledList<Atmosphere>::Add(*this);
}

void Atmosphere::OnDisable() {
    EnabledList<Atmosphere>::Remove(*this);
}
