#pragma once

#include <string>

#include "engine/core/shared_variable.h"
#include "engine/ui/label.h"

/// Shows the level's coins as they stand when its panel first opens.
class CollectedCoinsText : public Component {
public:
    SharedValue<int> collectedCoins;
    Ref<RichLabel> text;

private:
    void OnCreate() override { text->text = std::to_string(collectedCoins.Value()); }
};
