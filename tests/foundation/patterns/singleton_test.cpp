/*
 * Follows two kinds of single instance: a scene component that is looked up when asked for, and a
 * plain object that is made on demand. The first remembers what it found until that is destroyed
 * or forgotten, and the second starts afresh after a relaunch.
 */
#include "foundation/patterns/singleton.h"

#include "foundation/patterns/singleton_behaviour.h"
#include "support/engine_test.h"

namespace Orvane {

// Kept out of the unnamed namespace because its qualified name appears in the expected warning.
class TestManager : public Programming::Patterns::SingletonBehaviour<TestManager> {};

namespace {

struct Hub : Programming::Patterns::Singleton<Hub> {
    int uses = 0;
};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, RemembersTheFirstManagerAndFindsItsSuccessor) {
    EXPECT_FALSE(TestManager::Instance());
    const Ref<TestManager> first = Spawn<TestManager>();
    const Ref<TestManager> second = Spawn<TestManager>();
    // IsCreated reports what is remembered and does not search, so two spawned managers still
    // count as none.
    EXPECT_FALSE(TestManager::IsCreated());

    EXPECT_EQ(TestManager::Instance(), first);
    EXPECT_EQ(TestManager::Instance(), first);
    // One warning for two calls: the second call returns the remembered manager without searching
    // again.
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre("[Singleton] Something went really wrong with "
                                                     "Orvane.TestManager - there should never be more than 1 "
                                                     "singleton! Reopening the scene might fix it."));

    first->Destroy();
    RunFrames();
    EXPECT_FALSE(TestManager::IsCreated());
    EXPECT_EQ(TestManager::Instance(), second);

    second->GetObject().SetActive(false);
    EXPECT_TRUE(TestManager::IsCreated());
    // Passing true also drops an inactive manager, which is why the plain call after it turns
    // false.
    EXPECT_FALSE(TestManager::IsCreated(true));
    EXPECT_FALSE(TestManager::IsCreated());
}

TEST_F(SingletonTest, APlainOneLastsForOneRun) {
    ++Hub::Instance().uses;
    EXPECT_EQ(Hub::Instance().uses, 1);
    Relaunch();
    EXPECT_EQ(Hub::Instance().uses, 0);
}

}  // namespace
}  // namespace Orvane
