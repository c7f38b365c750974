#pragma once

#include <optional>
#include <string>

#include "engine/core/asset.h"
#include "foundation/orvane.h"

namespace Orvane::DataAssetSuite {

struct LoadOnDemandInfo {
    static void Reflect(Type<LoadOnDemandInfo>& type);

    std::string EditorGUID;
    std::string ResourcePath;  ///< The asset's name.
};

/// Marks a field of type `std::optional<LoadOnDemandInfo>` with the asset field that it fills.
struct LoadOnDemand : Attribute {
    explicit LoadOnDemand(std::string fieldName) : FieldName(std::move(fieldName)) {}

    std::string FieldName;
};

/// Designer data whose heavy assets are loaded only when asked for. A subclass lists two fields for each:
///
///     type.Field("icon", &Item::icon);
///     type.Field("iconInfo", &Item::iconInfo).Mark(LoadOnDemand("icon"));
class DataAssetExtended : public Asset {
public:
    static void Reflect(Type<DataAssetExtended>& type);

    /// "Assets/Art/Resources/Icons/coin.png" gives "Icons/coin". A path outside "Resources/" stays as it is.
    static std::string AssetToResourcePath(const std::string& assetPath);

    /// Fills that asset field, or all of them. They are there on return, even with `async`.
    void Load(const std::optional<std::string>& fieldName = {}, bool async = false);
    /// Empties that asset field, or all of them.
    void Unload(const std::optional<std::string>& fieldName = {});

    std::string FileName;

private:
    using Visitor = FunctionRef<void(const std::string& assetField, const std::string& infoField)>;

    void ForEachOnDemand(const std::optional<std::string>& fieldName, Visitor visit);
};

}  // namespace Orvane::DataAssetSuite
