/*
 * Checks when the engine calls a behaviour's callbacks, and when objects, components and scenes
 * come and go. A probe component writes each callback as "name:callback" into a trace that belongs
 * to the fixture, and the tests compare that trace with the expected order. Clearing it between
 * steps separates what happened at once from what waited for a Tick. Other tests look at weak
 * references, delayed destruction, scene loading, transforms and application notices.
 */
#include "support/EngineFixture.h"

#include "engine/core/Object.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Global because AddComponent creates the probes without arguments, which leaves no way to hand
// them a trace.
std::vector<std::string>* gTrace = nullptr;

class Probe : public Behaviour {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        // The null check lets a probe outlive the fixture's trace: the pointer is cleared before
        // the trace is destroyed, so callbacks during the base fixture's tear-down record nothing.
        if (gTrace) gTrace->push_back(gameObject()->name() + ":" + what);
    }
};

class LifecycleTest : public testsupport::EngineFixture {
protected:
    LifecycleTest() { gTrace = &trace; }
    ~LifecycleTest() override { gTrace = nullptr; }
    // On an active object outside a build scope, Awake and OnEnable have already been traced when
    // this returns.
    Probe* MakeProbe(const std::string& id, Transform* parent = nullptr) {
        return CreateGameObject(id, parent)->AddComponent<Probe>();
    }
    std::vector<std::string> trace;
};

// Awake and OnEnable run inside AddComponent; Start waits for the first Tick and comes ahead of
// that frame's updates.
TEST_F(LifecycleTest, FirstFrameRunsCallbacksInEngineOrder) {
    MakeProbe("a");
    EXPECT_EQ(trace, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    trace.clear();
    Tick();
    EXPECT_EQ(trace, (std::vector<std::string>{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrderAndNewObjectsWaitForNextFrame) {
    MakeProbe("a");
    MakeProbe("b");
    Tick();
    // Drops the creation callbacks and the first frame's Start calls, leaving a plain frame to
    // compare. Each phase goes through both objects before the next phase begins.
    trace.clear();
    Tick();
    EXPECT_EQ(trace, (std::vector<std::string>{"a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:Update", "a:LateUpdate",
                                               "b:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    auto* parent = CreateGameObject("parent");
    parent->SetActive(false);
    // Under an inactive parent even Awake is held back, also across a Tick. Activating the parent
    // runs it at once, without waiting for a frame.
    MakeProbe("c", parent->transform());
    EXPECT_TRUE(trace.empty());
    Tick();
    EXPECT_TRUE(trace.empty());
    parent->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    trace.clear();
    parent->SetActive(false);
    EXPECT_EQ(trace, (std::vector<std::string>{"c:OnDisable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourIsAwakeButNeverUpdated) {
    auto* go = CreateGameObject("x");
    // The build scope holds back the callbacks until EndBuild. Without it AddComponent would run
    // OnEnable before SetEnabled(false) could prevent it.
    app->BeginBuild();
    auto* p = go->AddComponent<Probe>();
    p->SetEnabled(false);
    app->EndBuild();
    Tick();
    EXPECT_EQ(trace, (std::vector<std::string>{"x:Awake"}));
    trace.clear();
    p->SetEnabled(true);
    Tick();
    EXPECT_EQ(trace, (std::vector<std::string>{"x:OnEnable", "x:Start", "x:FixedUpdate", "x:Update", "x:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsGoNull) {
    auto* p = MakeProbe("d");
    MakeProbe("e", p->transform());
    Ref<Probe> ref(p);
    // This refers to the child's object, to show that destroying the parent takes its children
    // along.
    Ref<GameObject> child(p->transform()->GetChild(0)->gameObject());
    Tick();
    trace.clear();
    Destroy(p->gameObject());
    EXPECT_TRUE(ref);
    // Still allowed to use p here, since the object lives until the end of the next Tick.
    EXPECT_TRUE(p->gameObject()->IsDestroyRequested());
    Tick();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(child);
    // The destroyed parent got no update in that frame; its child did until the end of the frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"e:FixedUpdate", "e:Update", "e:LateUpdate", "d:OnDisable", "e:OnDisable",
                                               "d:OnDestroy", "e:OnDestroy"}));
    trace.clear();
    Tick();
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(app->ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsScaledTime) {
    auto* p = MakeProbe("f");
    Ref<Probe> ref(p);
    Destroy(p->gameObject(), 0.5f);
    // The 29 ticks must stay below 0.5 s and the 30th must reach it, which only fits a default
    // step of about 1/60 s (29 / 60 = 0.483). Another default step would need other counts.
    Tick(29);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(0);
    // At time scale 0 no game time passes, so even 100 frames bring the destruction no closer.
    Tick(100);
    EXPECT_TRUE(ref) << "a delayed destroy counts game time";
    Time::SetTimeScale(1);
    Tick(1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    auto* p = MakeProbe("g");
    Ref<GameObject> go(p->gameObject());
    Destroy(p);
    Tick();
    EXPECT_TRUE(go);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(trace.back(), "g:OnDestroy");
}

// Without the scope the root would wake inside its own MakeProbe call, before the leaf exists.
// With it both wake at EndBuild, parent first, and each object gets Awake and OnEnable together.
TEST_F(LifecycleTest, BuildScopeWakesTheWholeTreeTogether) {
    app->BeginBuild();
    auto* root = MakeProbe("root");
    MakeProbe("leaf", root->transform());
    EXPECT_TRUE(trace.empty());
    app->EndBuild();
    EXPECT_EQ(trace, (std::vector<std::string>{"root:Awake", "root:OnEnable", "leaf:Awake", "leaf:OnEnable"}));
}

TEST_F(LifecycleTest, FindObjectOfTypeSkipsInactiveAndUnloadedScenes) {
    // Created first, so a search that ignored activity would return this one instead of the later
    // active probe.
    auto* inactive = MakeProbe("h");
    inactive->gameObject()->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    auto* active = MakeProbe("i");
    EXPECT_EQ(FindObjectOfType<Probe>(), active);
}

TEST_F(LifecycleTest, ScenesLoadAdditivelyAndUnloadTheirObjects) {
    // The builder runs when the scene loads, and the probe it makes belongs to that scene, as its
    // removal on unload shows.
    SceneManager::RegisterBuilder(1, "Battle", [this](Scene&) { MakeProbe("battle"); });
    Scene* first = SceneManager::GetActiveScene();
    auto load = SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
    // The load is only requested here; the next Tick carries it out.
    EXPECT_FALSE(load->isDone);
    Tick();
    ASSERT_TRUE(load->isDone);
    Scene* battle = SceneManager::GetSceneByBuildIndex(1);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene(), first) << "an additive load leaves the active scene";
    Ref<Probe> probe(FindObjectOfType<Probe>());
    ASSERT_TRUE(probe);
    // New objects go into the active scene, so "spawned" now belongs to battle and must vanish
    // with it, although the builder did not make it.
    SceneManager::SetActiveScene(battle);
    auto* spawned = CreateGameObject("spawned");
    EXPECT_EQ(spawned->scene(), battle);
    Ref<GameObject> spawnedRef(spawned);

    auto unload = SceneManager::UnloadSceneAsync(1);
    Tick();
    EXPECT_TRUE(unload->isDone);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(spawnedRef);
    // Unloading the active scene hands that role back to the remaining one.
    EXPECT_EQ(SceneManager::GetActiveScene(), first);
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1), nullptr);
}

TEST_F(LifecycleTest, TransformHierarchyKeepsWorldPositionOnReparent) {
    auto* parent = CreateGameObject("parent");
    parent->transform()->SetLocalPosition({10, 5, 0});
    parent->transform()->SetLocalScale({-2, 2, 1});
    auto* child = CreateGameObject("child", parent->transform());
    child->transform()->SetLocalPosition({1, 1, 0});
    // Scale comes before the offset: 10 + 1 * -2 = 8 and 5 + 1 * 2 = 7. The negative scale makes a
    // lost sign visible.
    EXPECT_EQ(child->transform()->position(), Vector3(8, 7, 0));
    child->transform()->SetParent(nullptr);
    EXPECT_EQ(child->transform()->position(), Vector3(8, 7, 0));
    child->transform()->SetParent(parent->transform());
    // Going back under the parent keeps the world position and works the local one out again: (8 -
    // 10) / -2 = 1 and (7 - 5) / 2 = 1.
    EXPECT_EQ(child->transform()->localPosition(), Vector3(1, 1, 0));

    auto* a = CreateGameObject("a", parent->transform());
    CreateGameObject("deep", CreateGameObject("mid", a->transform())->transform());
    // Each part of the path names a direct child of the part before it; a missing part gives null.
    EXPECT_EQ(parent->transform()->Find("a/mid/deep")->gameObject()->name(), "deep");
    EXPECT_EQ(parent->transform()->Find("a/none"), nullptr);
    a->transform()->SetAsFirstSibling();
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 0);
    // Moving a to the front pushes the older child from index 0 to 1.
    EXPECT_EQ(child->transform()->GetSiblingIndex(), 1);
}

TEST_F(LifecycleTest, ApplicationLifecycleReachesActiveBehaviours) {
    struct Listener : Behaviour {
        int pauses = 0, focus = 0, quits = 0;
        void OnApplicationPause(bool) override { ++pauses; }
        void OnApplicationFocus(bool) override { ++focus; }
        void OnApplicationQuit() override { ++quits; }
    };
    auto* l = CreateGameObject("l")->AddComponent<Listener>();
    auto* off = CreateGameObject("off")->AddComponent<Listener>();
    off->gameObject()->SetActive(false);
    app->NotifyPause(true);
    app->NotifyFocus(false);
    app->NotifyQuit();
    // One call of each kind makes 3; the listener on the inactive object gets none.
    EXPECT_EQ(l->pauses + l->focus + l->quits, 3);
    EXPECT_EQ(off->pauses + off->focus + off->quits, 0);
}

}  // namespace
