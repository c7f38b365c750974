/*
 * Enters four foundation types in the reflection registry under Module::Toolkit; a further type
 * that has to be found there must join the list of template arguments.
 */
#include "foundation/register_types.h"

#include "engine/reflect/registry.h"
#include "foundation/assets/data_asset_extended.h"
#include "foundation/editor/hierarchy_header.h"
#include "foundation/pooling/object_pool.h"
#include "foundation/pooling/pooled_particle.h"

namespace Orvane {

void RegisterFoundationTypes() {
    Registry::Add<DataAssetSuite::DataAssetExtended, EditorTools::HeaderEditor::HierarchyHeader,
                  Programming::Pooling::ObjectPool, Programming::Pooling::PooledParticle>(Module::Toolkit);
}

}  // namespace Orvane
