#pragma once
// Owns the objects, scenes and routines of a run and advances them one frame per Tick.
//
// Frame order: input -> fixed steps -> Update -> routines -> LateUpdate -> tweens -> skeletons -> render
// -> end-of-frame routines -> deferred destroys -> scene loads and unloads.

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;
class Scene;
class Transform;

enum class FramePhase { Input, Tweens, Skeletons, Render };

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one application of this run (tests make a new one per case).
    static Application& Current();
    static bool Exists();

    // Advances one frame by the given unscaled seconds (tests pass a fixed step; the game passes the wall clock).
    void Tick(float unscaledDeltaSeconds);
    void Tick(int frames, float unscaledDeltaSeconds) {
        for (int i = 0; i < frames; ++i) Tick(unscaledDeltaSeconds);
    }

    // Engine subsystems hook into their place in the frame.
    [[nodiscard]] Subscription AddFrameHook(FramePhase phase, std::function<void()> hook);

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    void Destroy(Object* object, float delaySeconds = 0);
    // Only outside the frame's own loops: tests and tear-down.
    void DestroyImmediate(Object* object);

    // Components added inside a build scope wake up together when the outermost scope ends.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    template <typename T>
    T* FindObjectOfType() const {
        for (auto& o : objects_)
            if (o && IsFindable(*o))
                if (T* t = o->template GetComponent<T>()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (auto& o : objects_)
            if (o && IsFindable(*o))
                for (T* t : o->template GetComponents<T>()) out.push_back(t);
        return out;
    }
    GameObject* Find(std::string_view name) const;

    RoutineScheduler& Routines() { return routines_; }

    // Application lifecycle, from the platform: delivered to every active behaviour.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // Scenes (through SceneManager).
    void RegisterSceneBuilder(int buildIndex, std::string name, SceneManager::Builder builder);
    Scene* LoadScene(int buildIndex, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    Scene* ActiveScene() const { return activeScene_; }
    bool SetActiveScene(Scene* scene);
    Scene* SceneByBuildIndex(int buildIndex) const;
    int LoadedSceneCount() const;
    Scene* DontDestroyOnLoadScene();
    void DontDestroyOnLoad(GameObject* object);
    std::vector<GameObject*> RootsOf(const Scene* scene) const;

    std::size_t ObjectCount() const;

    // Called by the object model.
    void OnComponentAdded(Component* component);
    void OnHierarchyActiveMaybeChanged(GameObject* object, bool wasActive);
    void OnBehaviourEnabledChanged(Behaviour* behaviour);

private:
    struct SceneRequest {
        bool load;
        int buildIndex;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
    };
    struct TimedDestroy {
        std::shared_ptr<LifeToken> life;
        Object* object;
        double due;
    };
    struct WeakObject {
        std::shared_ptr<LifeToken> life;
        Object* object;
        Object* get() const { return life && life->alive ? object : nullptr; }
    };
    struct SceneEntry {
        std::string name;
        SceneManager::Builder builder;
    };

    bool IsFindable(const GameObject& o) const;
    void Wake(Behaviour* b);
    void SetHierarchyActive(GameObject* object, bool active);
    void EnableBehaviour(Behaviour* b);
    void DisableBehaviour(Behaviour* b);
    bool EnsureStarted(Behaviour* b);
    template <typename F>
    void ForEachLiveBehaviour(F&& f);
    void RunFixedSteps();
    void RunHooks(FramePhase phase);
    void ProcessDestroys();
    void DestroyGameObjectNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void ReleaseBehaviour(Behaviour* b);
    void ProcessSceneRequests();
    void UnloadSceneNow(Scene* scene);
    void Compact();

    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null where destroyed
    std::vector<Behaviour*> behaviours_;                 // creation order; null where destroyed
    // Beside each behaviour: whether it runs (started, enabled, active, not being destroyed) as of a structure
    // stamp, so the frame's passes need not reach into the behaviour and its object while nothing changed.
    struct RunCheck {
        std::uint64_t stamp = 0;
        bool runs = false;
    };
    std::vector<RunCheck> runChecks_;
    std::vector<Behaviour*> pendingWake_;
    std::vector<Object*> pendingDestroy_;
    // Stacks for SetHierarchyActive's snapshots: each call (nested ones too) uses the part above where it began.
    std::vector<Ref<Behaviour>> activationBehaviours_;
    std::vector<Ref<GameObject>> activationChildren_;
    std::vector<TimedDestroy> timedDestroy_;
    std::vector<TimedDestroy> dueDestroys_;  // scratch of the end-of-frame pass, kept for its capacity
    std::vector<WeakObject> destroyingNow_;  // the same
    std::vector<SceneRequest> sceneRequests_;
    std::map<int, SceneEntry> sceneBuilders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* dontDestroyScene_ = nullptr;
    std::map<FramePhase, Event<>> hooks_;
    RoutineScheduler routines_;
    int buildDepth_ = 0;
    bool quitRequested_ = false;
    bool dirty_ = false;  // holes in the lists to compact
};

// Short forms for game code.
GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
void Destroy(Object* object, float delaySeconds = 0);
template <typename T>
T* FindObjectOfType() {
    return Application::Current().FindObjectOfType<T>();
}

}  // namespace engine
