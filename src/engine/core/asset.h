#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"

namespace Engine {

/// Data that objects share through `std::shared_ptr`: settings, meshes, pictures, clips.
class Asset : public Object {
public:
    using Family = Asset;

    std::string Describe() const override { return name; }

    std::string name;  ///< The name it was loaded by; free to choose for one made in code.
};

}  // namespace Engine
