#include "content/ui/loading_panel.h"

#include "content/ui/theme.h"
#include "menus/rotate_2d.h"

using namespace Theme;

SceneObject& AddLoadingPanel(Canvas& canvas) {
    auto& sky = AddUi<RoundedPanel>(canvas, "Loading panel", UiLayout::Fill(Vec2(-4)));
    sky.blocksRays = false;  // The pad takes a stroke from the very frame in which the track is laid.
    sky.cornerRadius = 0;
    sky.color = kBlue;
    sky.bottomColor = Rgb(0xb5e6ff);

    Outline(AddText(sky, "Vortano", UiLayout::Centered({900, 190}, {0, 200}), kWhite));
    AddText(sky, "画个轮子去比赛  Draw to race", UiLayout::Centered({900, 52}, {0, 40}), kWhite);
    AddText(sky, Icon::kSpinner, UiLayout::Centered(Vec2(120), {0, -220}), kWhite)
        .Object()
        .Add<Rotate2D>()
        .speed = -6;
    return sky.Object();
}
