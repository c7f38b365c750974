#pragma once

#include <string>

#include "foundation/save/binary_form.h"

namespace Orvane {

/// A value that can be reconciled with its copy on another device.
class ICloudSavableData {
public:
    virtual ~ICloudSavableData() = default;

    virtual std::string GetNameForCloud() const = 0;
    virtual std::string GetValueForCloud() const = 0;
    /// Merges and saves. Throws `ValueError` for a value of another kind.
    virtual void MergeWithCloudValue(const StoredValue& value) = 0;
};

}  // namespace Orvane
