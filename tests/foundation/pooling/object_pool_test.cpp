/*
 * Takes copies out of a pool and watches how they are counted, returned and replaced. A pool is
 * filled when it gets its template, hands out copies from its free list and grows with a warning
 * once that list is empty. Copies come back through Clear or, for particle effects, when the
 * effect has ended. Warnings are captured as well, since they reveal whether a pool had to grow.
 */
#include "foundation/pooling/object_pool.h"

#include "engine/scene/resources.h"
#include "support/engine_test.h"

namespace Orvane::Programming::Pooling {
namespace {

using testing::ElementsAre;
using Method = ObjectPool::ExtensionMethod;

class ObjectPoolTest : public EngineTest {
protected:
    // The template has to be written before it is loaded, and SetPoolData then fills the pool with
    // count copies.
    Ref<ObjectPool> SpawnPool(int count, Method method, const std::string& item = R"({"name": "Item"})") {
        WriteData("templates/item.json", item);
        const Ref<ObjectPool> pool = Spawn<ObjectPool>();
        pool->SetPoolData(Resources::LoadTemplate("item"), count, method);
        return pool;
    }
};

TEST_F(ObjectPoolTest, AnEmptyPoolWarnsAndGrows) {
    // Each tuple holds the initial count, the method and the expected growth. Doubling an empty
    // pool would add nothing, so it adds one.
    for (const auto& [count, method, growth] :
         {std::tuple(3, Method::Add, 1), std::tuple(3, Method::Double, 3),
          std::tuple(0, Method::Double, 1)}) {
        const Ref<ObjectPool> pool = SpawnPool(count, method);
        int added = 0;
        pool->OnObjectAdded.Add(&owner, [&] { ++added; });
        // Takes one more than the pool holds, so the last round forces the growth. With 3 copies
        // and Double, 3 are added and one is taken at once: 2 stay free and 4 are busy.
        for (int i = 0; i <= count; ++i) EXPECT_TRUE(pool->PoolTake()->ActiveInHierarchy());
        EXPECT_EQ(added, growth);
        EXPECT_EQ(pool->AvailableCount(), growth - 1);
        EXPECT_EQ(pool->BusyCount(), count + 1);
        EXPECT_THAT(TakeWarnings(),
                    ElementsAre("Instanciating at runtime, you might want to increase initial count"));
    }
}

TEST_F(ObjectPoolTest, ClearReturnsTheLivingCopiesLastTakenFirst) {
    const Ref<ObjectPool> pool = SpawnPool(4, Method::Add);
    const Ref<SceneObject> a = pool->PoolTake(), b = pool->PoolTake(), c = pool->PoolTake();
    const Ref<SceneObject> untaken = pool->Pool().front();
    b->Destroy();
    RunFrames();
    pool->Clear();
    // The destroyed b is skipped. The others join the end of the free list in reverse order of
    // taking, behind the copy that never left.
    EXPECT_THAT(pool->Pool(), ElementsAre(untaken, c, a));
    EXPECT_FALSE(a->ActiveSelf());
}

TEST_F(ObjectPoolTest, ANewTemplateReplacesEveryCopy) {
    WriteData("templates/old.json", "{}");
    const Ref<ObjectPool> pool =
        Spawn(R"({"components": [{"type": "ObjectPool", "m_PooledObject": "old", "m_InitialCount": 3}]})")
            ->GetComponent<ObjectPool>();
    EXPECT_EQ(pool->AvailableCount(), 3);
    pool->PoolTake();
    pool->SetPoolData(Spawn(R"({"name": "New", "tag": "new"})"), 2);
    // Gives the old copies a frame to disappear before the children are counted.
    RunFrames();
    EXPECT_EQ(pool->GetTransform().ChildCount(), 2);
    EXPECT_EQ(pool->PoolTake()->tag, "new");
}

TEST_F(ObjectPoolTest, AParticleEffectComesBackByItself) {
    // A particle lives for 0.3 seconds, longer than the 0.1 seconds of emission. At 0.2 the effect
    // is still visible and its copy busy; at 0.5 it is over and the copy is back, despite the stop
    // action "Destroy".
    const Ref<ObjectPool> pool = SpawnPool(1, Method::Add, R"({"components": [
        {"type": "ParticleSystem", "burst": 1, "duration": 0.1, "lifetime": 0.3, "stopAction": "Destroy"},
        {"type": "PooledParticle"}]})");
    for (int use = 0; use < 2; ++use) {
        pool->PoolTake();
        RunSeconds(0.2);
        EXPECT_EQ(pool->AvailableCount(), 0);
        RunSeconds(0.3);
        EXPECT_EQ(pool->AvailableCount(), 1);
    }
    // No warning means that the second round reused the returned copy.
    EXPECT_TRUE(TakeWarnings().empty());

    pool->PoolTake();
    RunSeconds(0.2);
    // Takes the copy back while its particle is alive. If the end of the effect returned it again,
    // the free list would hold 2 entries.
    pool->Clear();
    RunSeconds(0.3);
    EXPECT_EQ(pool->AvailableCount(), 1) << "one that is taken back early must not come back again";
}

}  // namespace
}  // namespace Orvane::Programming::Pooling
