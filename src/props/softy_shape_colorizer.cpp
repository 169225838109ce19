#include "props/softy_shape_colorizer.h"

namespace Brendix::Softy {

void SoftyShapeColorizer::SetupFragmentColors() const {
    std::vector<Ref<SoftyFragment>> ordered = softyShape->Fragments();
    std::ranges::stable_sort(ordered, {}, [this](const Ref<SoftyFragment>& fragment) {
        return fragment->Object().Position()[orderByY ? 1 : 0];
    });
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        const float place = static_cast<float>(i) / static_cast<float>(ordered.size());
        if (!ordered[i]->HasMaterialTexture()) ordered[i]->SetColor(gradient.Evaluate(place));
    }
}

}  // namespace Brendix::Softy
