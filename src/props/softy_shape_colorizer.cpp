#include "props/softy_shape_colorizer.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Brendix::Softy {

void SoftyShapeColorizer::SetupFragmentColors() const {
    // Each place is read once: a fragment's world position is worked out through all its parents.
    std::vector<std::pair<float, Ref<SoftyFragment>>> ordered;
    for (const Ref<SoftyFragment>& fragment : softyShape->Fragments())
        ordered.emplace_back(fragment->Object().Position()[orderByY ? 1 : 0], fragment);
    std::ranges::stable_sort(ordered, {}, &std::pair<float, Ref<SoftyFragment>>::first);
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        const float place = static_cast<float>(i) / static_cast<float>(ordered.size());
        const SoftyFragment& fragment = *ordered[i].second;
        if (!fragment.HasMaterialTexture()) fragment.SetColor(gradient.Evaluate(place));
    }
}

}  // namespace Brendix::Softy
