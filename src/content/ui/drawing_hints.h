#pragma once

#include "content/ui/drawing_card.h"

/// On the opening levels, a hand that shows a useful shape on the pad, and a line about it. The hand goes
/// at the first touch of the pad, and the words when the first stroke ends.
void AddDrawingHints(const DrawingCard& card);
