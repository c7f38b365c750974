#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/asset.h"
#include "engine/core/ref.h"

namespace Engine::Gl {

/// The device's side of assets. Keeping it here leaves the assets themselves free of GL.
template <class Twin>
class AssetCache {
public:
    /// Made at the first call for that asset.
    Twin& Of(const Asset& asset) {
        Entry& entry = entries[&asset];
        if (!entry.asset) entry = {&asset, std::make_unique<Twin>()};
        return *entry.twin;
    }

    void DropDestroyed() {
        std::erase_if(entries, [](const auto& entry) { return !entry.second.asset; });
    }

private:
    struct Entry {
        Ref<const Asset> asset;
        std::unique_ptr<Twin> twin;
    };

    std::unordered_map<const Asset*, Entry> entries;
};

}  // namespace Engine::Gl
