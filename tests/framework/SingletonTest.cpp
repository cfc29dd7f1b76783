/*
 * Contrasts three kinds of singleton: one that finds or creates its scene object on demand, one
 * that only knows components already added, and a plain object outside the scene. Destroyed
 * objects go away with the next Tick, so the tests tick before looking again.
 */
#include "support/EngineFixture.h"

#include "framework/Singleton.h"

using namespace engine;

namespace {

class AutoManager : public Corvane::SingletonMono<AutoManager> {};
class Registered : public Corvane::ManualSingletonMono<Registered> {};

using SingletonTest = testsupport::EngineFixture;

TEST_F(SingletonTest, MissingSceneSingletonIsMadeOnceOnANamedObject) {
    // Asked before the first I(), which would create the object.
    EXPECT_FALSE(AutoManager::IsInstanceValid());
    AutoManager* first = AutoManager::I();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "[@AutoManager]");
    EXPECT_EQ(AutoManager::I(), first);
    EXPECT_EQ(app->ObjectCount(), 1u);
    EXPECT_TRUE(AutoManager::IsInstanceValid());
    Destroy(first->gameObject());
    Tick();
    EXPECT_FALSE(AutoManager::IsInstanceValid()) << "validity asks no lookup and makes nothing";
    EXPECT_EQ(app->ObjectCount(), 0u);
}

TEST_F(SingletonTest, SceneSingletonPrefersAnActiveObjectInTheScene) {
    // Created first, so taking simply the first object found would return the wrong one.
    auto* inactive = CreateGameObject("off")->AddComponent<AutoManager>();
    inactive->gameObject()->SetActive(false);
    auto* placed = CreateGameObject("placed")->AddComponent<AutoManager>();
    EXPECT_EQ(AutoManager::I(), placed);
}

TEST_F(SingletonTest, ManualSingletonKeepsTheFirstUntilItIsDestroyed) {
    // Unlike AutoManager, asking for the instance creates nothing and gives null.
    EXPECT_EQ(Registered::I(), nullptr);
    auto* first = CreateGameObject("first")->AddComponent<Registered>();
    auto* second = CreateGameObject("second")->AddComponent<Registered>();
    EXPECT_EQ(Registered::I(), first);
    // Removing the one that never became the instance must not clear the registered one.
    Destroy(second->gameObject());
    Tick();
    EXPECT_EQ(Registered::I(), first);
    Destroy(first->gameObject());
    Tick();
    EXPECT_EQ(Registered::I(), nullptr);
}

struct Plain : Corvane::Singleton<Plain> {
    int value = 0;
};

TEST(PlainSingletonTest, SameObjectEveryTime) {
    Plain::I().value = 7;
    EXPECT_EQ(&Plain::I(), &Plain::instance());
    EXPECT_EQ(Plain::I().value, 7);
}

}  // namespace
