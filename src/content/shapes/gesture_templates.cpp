#include "content/shapes/gesture_templates.h"

#include "engine/core/asset_files.h"

void RegisterGestureTemplates() {
    for (const AssetReference& asset : GestureTemplates()) {
        AssetCatalog::AddText(asset.Address(), [path = asset.Address()] { return AssetFiles::Read(path); });
    }
}

std::vector<AssetReference> GestureTemplates() {
    return {AssetReference("gestures/prongs_30.xml"), AssetReference("gestures/prongs_60.xml"),
            AssetReference("gestures/prongs_120.xml"), AssetReference("gestures/prongs_150.xml")};
}
