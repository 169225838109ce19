/*
 * Both captions are written once, at the first frame, and don't follow later changes of level.
 */
#include "menus/level_number_text.h"

void LevelNumberText::OnFirstFrame() {
    Object().Get<Label>().text = fmt::format("关卡 {}", _levelSystem->CurrentLevelNumber());
}

void ProgressionLevelNumberText::OnFirstFrame() {
    textMesh->text = fmt::format("{} ", std::int64_t{levelSystem->CurrentLevelNumber()} + offset);
}
