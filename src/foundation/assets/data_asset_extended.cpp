/*
 * Fills and empties asset fields by reflection, guided by the LoadOnDemand markers on their
 * companion info fields. Load and Unload both go through ForEachOnDemand, which pairs the name in
 * the marker with the name of the marked field. Unload leaves the info field alone, so a later
 * Load can fill the asset again.
 */
#include "foundation/assets/data_asset_extended.h"

#include "engine/reflect/access.h"
#include "engine/scene/resources.h"

namespace Orvane::DataAssetSuite {

void LoadOnDemandInfo::Reflect(Type<LoadOnDemandInfo>& type) {
    type.Field("EditorGUID", &LoadOnDemandInfo::EditorGUID);
    type.Field("ResourcePath", &LoadOnDemandInfo::ResourcePath);
}

void DataAssetExtended::Reflect(Type<DataAssetExtended>& type) {
    type.Field("FileName", &DataAssetExtended::FileName);
}

std::string DataAssetExtended::AssetToResourcePath(const std::string& assetPath) {
    constexpr std::string_view FOLDER = "Resources/";
    const std::size_t folder = assetPath.find(FOLDER);
    if (folder == assetPath.npos) return assetPath;
    const std::string inside = assetPath.substr(folder + FOLDER.size());
    // Without a dot `rfind` gives `npos`, and the whole rest is kept.
    return inside.substr(0, inside.rfind('.'));
}

void DataAssetExtended::Load(const std::optional<std::string>& fieldName, bool /*async*/) {
    ForEachOnDemand(fieldName, [this](const std::string& assetField, const std::string& infoField) {
        const Value info = GetPath(SlotOf(*this), infoField);
        // An info value that is not a map is skipped, and its asset field keeps what it had. The
        // key must match the name registered in LoadOnDemandInfo::Reflect.
        if (info.IsMap()) SetPath(SlotOf(*this), assetField, info.At("ResourcePath"), SceneResolver());
    });
}

void DataAssetExtended::Unload(const std::optional<std::string>& fieldName) {
    ForEachOnDemand(fieldName, [this](const std::string& assetField, const std::string&) {
        SetPath(SlotOf(*this), assetField, Value());
    });
}

void DataAssetExtended::ForEachOnDemand(const std::optional<std::string>& fieldName, Visitor visit) {
    SlotOf(*this).type->ForEachField([&](const TypeInfo&, const FieldInfo& field) {
        const auto* marker = field.FindAttribute<LoadOnDemand>();
        // Without a `fieldName` every marked field is visited. The name is compared with the asset
        // field in the marker, not with the info field.
        if (marker && (!fieldName || fieldName == marker->FieldName)) visit(marker->FieldName, field.name);
    });
}

}  // namespace Orvane::DataAssetSuite
