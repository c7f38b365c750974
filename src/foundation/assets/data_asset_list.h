/*
 * Holds a reflected list of shared data assets and finds one by its file name, leaving the order
 * of presentation to the subclass.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/assets/data_asset_extended.h"

namespace Orvane::DataAssetSuite {

template <std::derived_from<DataAssetExtended> T>
class DataAssetList : public Asset {
public:
    static void Reflect(Type<DataAssetList>& type) {
        type.Field("m_ObjectList", &DataAssetList::m_ObjectList);
    }

    // Returned by value, so a subclass can sort or filter its result without disturbing
    // `m_ObjectList`.
    virtual std::vector<std::shared_ptr<T>> GetOrderedObjectList() const = 0;

    /// The first with that `FileName`, or null.
    std::shared_ptr<T> GetObjectByName(std::string_view fileName) const {
        for (const std::shared_ptr<T>& object : m_ObjectList) {
            // Empty entries are allowed in the list and passed over.
            if (object && object->FileName == fileName) return object;
        }
        return nullptr;
    }

protected:
    std::vector<std::shared_ptr<T>> m_ObjectList;
};

}  // namespace Orvane::DataAssetSuite
