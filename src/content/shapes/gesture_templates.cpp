#include "content/shapes/gesture_templates.h"

#include "engine/core/asset_files.h"

void RegisterGestureTemplates() {
    for (const AssetReference& asset : GestureTemplates()) {
        AssetCatalog::AddText(asset.Address(), [path = asset.Address()] { return AssetFiles::Read(path); });
    }
}

std::vector<AssetReference> GestureTemplates() {
    return {AssetReference("gestures/prongs_32.xml"), AssetReference("gestures/prongs_58.xml"),
            AssetReference("gestures/prongs_122.xml"), AssetReference("gestures/prongs_148.xml")};
}
