/*
 * Stores a gate's factor and rewrites each label, so 3 reads "x3".
 */
#include "menus/level_end_factor.h"

namespace Brendix::LevelEndFactors {

void LevelEndFactor::UpdateFactor(int value) {
    factor = value;
    for (const Ref<Text3D>& label : texts) label->text = fmt::format("x{}", factor);
}

}  // namespace Brendix::LevelEndFactors
