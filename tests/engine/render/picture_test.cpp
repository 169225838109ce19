#include "engine/render/graphics.h"
#include "support/pictures.h"
#include "toy_world.h"

TEST_F(PictureTest, DrawsAToyWorld) {
    BuildToyWorld();
    Run(1);
    SavePicture("toy-world");
}
