/*
 * Runs the frame loop and owns the objects behind it: Tick advances the clock, calls the
 * behaviours, then carries out the destroys and scene changes queued meanwhile. Behaviours enter
 * through OnComponentAdded, get Awake and OnEnable from Wake, and Start just before their first
 * pass. Destroyed entries leave null holes in objects_ and behaviours_, so loops by index stay
 * valid until Compact closes the holes at the end of the frame. A structure stamp tells the passes
 * when their cached run checks are out of date.
 */
#include "engine/core/Application.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {
Application* gCurrent = nullptr;
// Caps the catch-up after a long frame, so that slow FixedUpdate work does not pile up more and
// more steps.
constexpr int kMaxFixedStepsPerFrame = 8;
// Rounding slack: with a step of 0.02, an accumulator of 0.0199999999 still counts as a full step.
constexpr double kStepEpsilon = 1e-9;


// Depth first, each object before its children; DestroyGameObjectNow walks the list backwards to
// reach children first.
void CollectSubtree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    for (Transform* c : root->transform()->children()) CollectSubtree(c->gameObject(), out);
}
}  // namespace

Application::Application() {
    assert(!gCurrent && "one application at a time");
    gCurrent = this;
    // Time is static, so without this reset a second application would go on with the clock of the
    // one before.
    Time::s = TimeState{};
    scenes_.push_back(std::make_unique<Scene>(-1, "Untitled"));
    activeScene_ = scenes_.back().get();
}

Application::~Application() {
    // Objects created by tear-down callbacks are torn down too.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        // Only roots are passed on, since each takes its whole subtree along.
        GameObject* o = objects_[i].get();
        if (o && !o->IsDestroyed() && !o->transform()->parent()) DestroyGameObjectNow(o);
    }
    routines_.Clear();
    objects_.clear();
    behaviours_.clear();
    runChecks_.clear();
    // Cleared last, because the tear-down above still reaches this object through Current(), for
    // example in StopAllRoutines.
    gCurrent = nullptr;
}

// Needs a live application; code that may run without one asks Exists() first, as StopAllRoutines
// does.
Application& Application::Current() {
    assert(gCurrent && "no application");
    return *gCurrent;
}

bool Application::Exists() { return gCurrent != nullptr; }

// The caller has to keep the returned Subscription, as the hook ends when it is destroyed.
Subscription Application::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    return hooks_[phase].Subscribe(std::move(hook));
}

void Application::RunHooks(FramePhase phase) {
    auto it = hooks_.find(phase);
    if (it != hooks_.end()) it->second.Invoke();
}

void Application::Tick(float unscaledDeltaSeconds) {
    auto& t = Time::s;
    ++t.frameCount;
    double udt = std::max(0.0, static_cast<double>(unscaledDeltaSeconds));
    t.unscaledDeltaTime = udt;
    t.unscaledTime += udt;
    t.realtime += udt;
    // The cap applies before the scale, and only to scaled time: a 0.5 s frame with a maximum of
    // 0.1 and a scale of 2 gives a deltaTime of 0.2, while unscaledTime still moves by 0.5.
    t.deltaTime = std::min(udt, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;

    RunHooks(FramePhase::Input);
    RunFixedSteps();
    ForEachLiveBehaviour([](Behaviour* b) { b->Update(); });
    routines_.RunFramePass();
    ForEachLiveBehaviour([](Behaviour* b) { b->LateUpdate(); });
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Skeletons);
    RunHooks(FramePhase::Render);
    routines_.RunEndOfFramePass();
    // Destroys wait until the passes are over, so an object given to Destroy during Update still
    // exists for the rest of the frame. Compact comes last because it moves entries, which would
    // upset a pass that is walking them by index.
    ProcessDestroys();
    ProcessSceneRequests();
    Compact();
}

void Application::RunFixedSteps() {
    auto& t = Time::s;
    t.fixedAccumulator += t.deltaTime;
    int steps = 0;
    // The remainder carries over to the next frame: 0.05 accumulated with a step of 0.02 runs two
    // steps and keeps 0.01.
    while (t.fixedAccumulator + kStepEpsilon >= t.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        ForEachLiveBehaviour([](Behaviour* b) { b->FixedUpdate(); });
        t.inFixedStep = false;
        ++steps;
    }
    // Drops the backlog once the cap is hit: 0.5 accumulated with a step of 0.02 leaves 0.34 after
    // eight steps, which is cut to 0.02. Time lost this way is never simulated.
    if (steps == kMaxFixedStepsPerFrame) t.fixedAccumulator = std::min(t.fixedAccumulator, t.fixedDeltaTime);
}

template <typename F>
void Application::ForEachLiveBehaviour(F&& f) {
    // The count is fixed up front, so behaviours added by a callback wait for the next pass. That
    // may be in the same frame: one added in Update gets its Start and LateUpdate in the
    // LateUpdate pass. Indexing matters too, as an addition may reallocate the vectors.
    std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (!b) continue;
        // The full check is repeated only when the stamp has moved, so whatever changes its
        // outcome must call GameObject::StructureChanged(), or a stale answer stays in use.
        if (runChecks_[i].stamp != GameObject::StructureStamp()) {
            bool runs = !b->destroyRequested_ && !b->gameObject()->IsDestroyRequested() && b->isActiveAndEnabled();
            if (runs && !EnsureStarted(b)) continue;
            runChecks_[i] = {GameObject::StructureStamp(), runs};  // read after Start, which may change things
        }
        if (runChecks_[i].runs) f(b);
    }
}

// The flag is set before the call, so Start runs once even if it leads back here. False means that
// Start itself disabled, deactivated or asked to destroy the behaviour, which then misses this
// pass.
bool Application::EnsureStarted(Behaviour* b) {
    if (b->started_) return true;
    b->started_ = true;
    b->Start();
    return b->isActiveAndEnabled() && !b->destroyRequested_;
}

GameObject* Application::CreateGameObject(std::string name, Transform* parent) {
    // No scene is active once the last one has been unloaded, and a root object needs one to
    // belong to.
    if (!activeScene_) {
        scenes_.push_back(std::make_unique<Scene>(-1, "Untitled"));
        activeScene_ = scenes_.back().get();
    }
    // A child gets no scene here; RootsOf compares scene_ on parentless objects only.
    auto* go = new GameObject(std::move(name), parent ? nullptr : activeScene_);
    // Taken before the object is appended, so it equals the object's index in objects_.
    go->slot_ = objects_.size();
    objects_.emplace_back(go);
    if (parent) {
        go->transform()->parent_ = parent;
        parent->children_.push_back(go->transform());
        ++Transform::changeStamp_;
        GameObject::StructureChanged();
    }
    return go;
}

void Application::OnComponentAdded(Component* component) {
    auto* b = dynamic_cast<Behaviour*>(component);
    if (!b) return;
    b->updateIndex_ = behaviours_.size();
    behaviours_.push_back(b);
    // Must grow together with behaviours_, since both are read with the same index.
    runChecks_.emplace_back();
    if (buildDepth_ > 0)
        pendingWake_.push_back(b);
    else
        Wake(b);
}

void Application::EndBuild() {
    // Only the outermost scope wakes anything: with depth 2 the first call just lowers it to 1,
    // the second wakes the list. An unmatched call does nothing.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    // The list moves to local weak references first, as an Awake may open another build scope or
    // destroy a behaviour further down.
    std::vector<Ref<Behaviour>> wake;
    for (Behaviour* b : pendingWake_) wake.emplace_back(b);
    pendingWake_.clear();
    for (auto& b : wake)
        if (b) Wake(b.get());
}

void Application::Wake(Behaviour* b) {
    // On an inactive object nothing happens yet; SetHierarchyActive calls again when the object
    // becomes active.
    if (b->awakened_ || b->IsDestroyed() || !b->gameObject()->activeInHierarchy()) return;
    b->awakened_ = true;
    GameObject::StructureChanged();
    b->Awake();
    // Checked afresh because Awake may have changed any of it. If Awake disables and re-enables
    // its behaviour, OnEnable has already run through OnBehaviourEnabledChanged, and enableCalled_
    // prevents a second call.
    if (!b->IsDestroyed() && b->enabled_ && !b->enableCalled_ && b->gameObject()->activeInHierarchy())
        EnableBehaviour(b);
}

void Application::EnableBehaviour(Behaviour* b) {
    // Set before the callback, so an OnEnable that disables its own behaviour still gets the
    // matching OnDisable.
    b->enableCalled_ = true;
    b->OnEnable();
}

void Application::DisableBehaviour(Behaviour* b) {
    b->enableCalled_ = false;
    b->OnDisable();
}

void Application::OnBehaviourEnabledChanged(Behaviour* b) {
    GameObject::StructureChanged();
    // Before Awake or on an inactive object only the flag changes; Wake or SetHierarchyActive
    // reads it later.
    if (!b->awakened_ || !b->gameObject()->activeInHierarchy()) return;
    if (b->enabled_ && !b->enableCalled_)
        EnableBehaviour(b);
    else if (!b->enabled_ && b->enableCalled_)
        DisableBehaviour(b);
}

// The caller passes the state from before its change; if the effective state is the same, no
// callbacks run.
void Application::OnHierarchyActiveMaybeChanged(GameObject* object, bool wasActive) {
    if (object->activeInHierarchy() != wasActive) SetHierarchyActive(object, !wasActive);
}

void Application::SetHierarchyActive(GameObject* object, bool active) {
    // Snapshots, as callbacks may add or remove components and children; by index, as nested calls may grow
    // the stacks (and move their items) before they shrink them back.
    std::size_t firstBehaviour = activationBehaviours_.size();
    for (auto& c : object->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) activationBehaviours_.emplace_back(b);
    std::size_t endBehaviours = activationBehaviours_.size();
    for (std::size_t i = firstBehaviour; i < endBehaviours; ++i) {
        Behaviour* b = activationBehaviours_[i].get();
        if (!b) continue;
        if (active) {
            // An earlier callback switched the object off again, and the nested call has already
            // handled that, so the rest must not be enabled.
            if (b->gameObject()->activeInHierarchy() != active) break;
            if (!b->awakened_ && buildDepth_ == 0)
                Wake(b);
            else if (b->awakened_ && b->enabled_ && !b->enableCalled_)
                EnableBehaviour(b);
        } else {
            if (b->enableCalled_) DisableBehaviour(b);
            // Deactivation also ends routines, whereas DisableBehaviour alone stops none.
            b->StopAllRoutines();
        }
    }
    activationBehaviours_.resize(firstBehaviour);
    // Children that are inactive by themselves do not change.
    std::size_t firstChild = activationChildren_.size();
    for (Transform* c : object->transform()->children())
        if (c->gameObject()->activeSelf()) activationChildren_.emplace_back(c->gameObject());
    // Nested calls push above this end and shrink back to it, so the entries between firstChild
    // and here stay in place.
    std::size_t endChildren = activationChildren_.size();
    for (std::size_t i = firstChild; i < endChildren; ++i) {
        GameObject* c = activationChildren_[i].get();
        // A callback may have switched the child meanwhile; only one whose effective state still
        // matches needs the visit.
        if (c && c->activeInHierarchy() == active) SetHierarchyActive(c, active);
    }
    activationChildren_.resize(firstChild);
}

void Application::Destroy(Object* object, float delaySeconds) {
    if (!object || object->IsDestroyed()) return;
    if (delaySeconds > 0) {
        // The life token lets ProcessDestroys drop the entry without touching the object if it is
        // gone by then.
        timedDestroy_.push_back({object->Life(), object, Time::timeAsDouble() + delaySeconds});
        return;
    }
    if (object->destroyRequested_) return;
    // Queues an object once, however often it is asked for; the new stamp makes later passes check
    // again and leave it out.
    object->destroyRequested_ = true;
    GameObject::StructureChanged();
    pendingDestroy_.push_back(object);
}

void Application::DestroyImmediate(Object* object) {
    if (!object || object->IsDestroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        DestroyGameObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(object))
        DestroyComponentNow(c);
}

void Application::ProcessDestroys() {
    double now = Time::timeAsDouble();
    std::vector<TimedDestroy>& due = dueDestroys_;
    due.clear();
    std::erase_if(timedDestroy_, [&](const TimedDestroy& d) {
        if (!d.life->alive) return true;
        // The tolerance absorbs rounding in summed time: due at 1.5 with the clock at 1.4999995
        // counts as due now, not one frame late.
        if (now + 1e-6 < d.due) return false;
        due.push_back(d);
        return true;
    });
    for (auto& d : due)
        if (d.life->alive) Destroy(d.object);
    due.clear();

    // Destroying may ask for more destroys; they are handled in the same pass.
    std::vector<WeakObject>& pending = destroyingNow_;
    while (!pendingDestroy_.empty()) {
        pending.clear();
        // Weak entries let the batch skip an object that went down with its parent earlier in the
        // same batch.
        for (Object* o : pendingDestroy_) pending.push_back({o->Life(), o});
        pendingDestroy_.clear();
        for (auto& w : pending)
            if (Object* o = w.get()) DestroyImmediate(o);
    }
    pending.clear();
}

void Application::DestroyGameObjectNow(GameObject* root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    std::vector<Ref<Behaviour>> behaviours;
    for (GameObject* go : subtree)
        for (auto& c : go->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
    // Two passes, so OnDisable has been called across the subtree before the first OnDestroy.
    for (auto& b : behaviours)
        if (b && b->enableCalled_) DisableBehaviour(b.get());
    for (auto& b : behaviours)
        if (b && b->awakened_) b->OnDestroy();

    // Callbacks may have reparented or destroyed parts of the tree: collect it again.
    if (root->IsDestroyed()) return;
    subtree.clear();
    CollectSubtree(root, subtree);
    root->transform()->Detach();
    // Backwards means children first: A with children B and C, and D under B, is collected as A,
    // B, D, C and marked as C, D, B, A.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* go = *it;
        for (auto& c : go->components()) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) ReleaseBehaviour(b);
            c->MarkDestroyed();
        }
        go->MarkDestroyed();
        go->ForgetLookups();
    }
    // Memory is released only after the whole subtree is marked, and the slots stay as holes so
    // other indices keep their meaning.
    for (GameObject* go : subtree) {
        std::size_t slot = go->slot_;
        if (slot < objects_.size() && objects_[slot].get() == go) objects_[slot].reset();
    }
    dirty_ = true;
}

void Application::DestroyComponentNow(Component* component) {
    if (dynamic_cast<Transform*>(component)) return;  // a transform goes with its object
    Ref<Component> ref(component);
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        if (b->enableCalled_) DisableBehaviour(b);
        if (b->awakened_ && ref) b->OnDestroy();
        if (!ref) return;
        ReleaseBehaviour(b);
    }
    component->MarkDestroyed();
    GameObject* owner = component->gameObject();
    // This frees the component, so the owner is read beforehand and ReleaseBehaviour has already
    // removed the raw pointers to it.
    std::erase_if(owner->components_, [component](const std::unique_ptr<Component>& c) { return c.get() == component; });
    owner->ForgetLookups();
}

void Application::ReleaseBehaviour(Behaviour* b) {
    b->StopAllRoutines();
    // Leaves a hole instead of erasing, because a pass may be walking the list right now.
    if (b->updateIndex_ < behaviours_.size() && behaviours_[b->updateIndex_] == b) behaviours_[b->updateIndex_] = nullptr;
    std::erase(pendingWake_, b);
    dirty_ = true;
}

void Application::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o; });
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
    // Closes the holes in place and keeps creation order: A, null, C becomes A, C, with C's
    // updateIndex_ going from 2 to 1. Each run check moves with its behaviour and so stays valid.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        if (!behaviours_[i]) continue;
        behaviours_[kept] = behaviours_[i];
        runChecks_[kept] = runChecks_[i];
        behaviours_[kept]->updateIndex_ = kept;
        ++kept;
    }
    behaviours_.resize(kept);
    runChecks_.resize(kept);
}

std::size_t Application::ObjectCount() const {
    return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(), [](auto& o) { return o && !o->IsDestroyed(); }));
}

bool Application::IsFindable(const GameObject& o) const {
    if (o.IsDestroyed() || !o.activeInHierarchy()) return false;
    const Scene* s = o.scene();
    return s && s->isLoaded();
}

// Linear search in creation order; the first match wins, and inactive objects are not found.
GameObject* Application::Find(std::string_view name) const {
    for (auto& o : objects_)
        if (o && IsFindable(*o) && o->name() == name) return o.get();
    return nullptr;
}

void Application::NotifyPause(bool paused) {
    std::size_t count = behaviours_.size();
    // Unlike the frame passes, this does not call Start first, so a behaviour may be notified
    // between its Awake and its Start.
    for (std::size_t i = 0; i < count; ++i)
        if (Behaviour* b = behaviours_[i]; b && b->isActiveAndEnabled()) b->OnApplicationPause(paused);
}

void Application::NotifyFocus(bool focused) {
    std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Behaviour* b = behaviours_[i]; b && b->isActiveAndEnabled()) b->OnApplicationFocus(focused);
}

void Application::NotifyQuit() {
    std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Behaviour* b = behaviours_[i]; b && b->isActiveAndEnabled()) b->OnApplicationQuit();
}

// ---- scenes ----

void Application::RegisterSceneBuilder(int buildIndex, std::string name, SceneManager::Builder builder) {
    sceneBuilders_[buildIndex] = {std::move(name), std::move(builder)};
}

Scene* Application::LoadScene(int buildIndex, LoadSceneMode mode) {
    auto it = sceneBuilders_.find(buildIndex);
    // Checked before anything is unloaded, so an unknown index leaves the current scenes as they
    // are.
    if (it == sceneBuilders_.end()) {
        Log::Error("Scene {} is not registered", buildIndex);
        return nullptr;
    }
    if (mode == LoadSceneMode::Single)
        for (auto& s : scenes_)
            if (s->isLoaded() && s.get() != dontDestroyScene_) UnloadSceneNow(s.get());
    scenes_.push_back(std::make_unique<Scene>(buildIndex, it->second.name));
    Scene* scene = scenes_.back().get();
    Scene* previous = activeScene_;
    activeScene_ = scene;  // what the builder creates belongs to the new scene
    // The build scope lets the whole scene exist before its first Awake, unless an outer scope is
    // open, which delays waking further.
    BeginBuild();
    it->second.builder(*scene);
    // An additive load gives the active role back to the previous scene if that is still loaded.
    // This is settled before EndBuild, so objects created in Awake go to the final active scene.
    activeScene_ = (mode == LoadSceneMode::Single || !previous || !previous->isLoaded()) ? scene : previous;
    EndBuild();
    return scene;
}

// Only queues the load; ProcessSceneRequests runs it near the end of a Tick and reports through
// the shared operation.
std::shared_ptr<AsyncOperation> Application::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    sceneRequests_.push_back({true, buildIndex, mode, op});
    return op;
}

std::shared_ptr<AsyncOperation> Application::UnloadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    // The mode is a filler here, as it is read only for loads.
    sceneRequests_.push_back({false, buildIndex, LoadSceneMode::Additive, op});
    return op;
}

void Application::ProcessSceneRequests() {
    // Taken out first, so requests made by callbacks during this work wait for the next frame.
    auto requests = std::move(sceneRequests_);
    sceneRequests_.clear();
    for (auto& r : requests) {
        if (r.load) {
            r.op->succeeded = LoadScene(r.buildIndex, r.mode) != nullptr;
        } else if (Scene* s = SceneByBuildIndex(r.buildIndex)) {
            UnloadSceneNow(s);
            r.op->succeeded = true;
        } else {
            Log::Warning("Scene {} is not loaded", r.buildIndex);
        }
        // Set on failure too, so waiting code must look at succeeded to learn the outcome.
        r.op->isDone = true;
    }
}

void Application::UnloadSceneNow(Scene* scene) {
    if (!scene->isLoaded() || scene == dontDestroyScene_) return;
    for (GameObject* root : RootsOf(scene))
        if (!root->IsDestroyed()) DestroyGameObjectNow(root);
    // The Scene object stays in scenes_, so pointers to it remain usable and isLoaded() tells its
    // state.
    scene->loaded_ = false;
    if (activeScene_ == scene) {
        // The earliest loaded scene takes over; if there is none, this stays null until the next
        // load or CreateGameObject.
        activeScene_ = nullptr;
        for (auto& s : scenes_)
            if (s->isLoaded() && s.get() != dontDestroyScene_) {
                activeScene_ = s.get();
                break;
            }
    }
}

bool Application::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded()) return false;
    activeScene_ = scene;
    return true;
}

// If the same index was loaded twice, the earlier one is returned.
Scene* Application::SceneByBuildIndex(int buildIndex) const {
    for (auto& s : scenes_)
        if (s->isLoaded() && s->buildIndex() == buildIndex && s.get() != dontDestroyScene_) return s.get();
    return nullptr;
}

int Application::LoadedSceneCount() const {
    return static_cast<int>(std::count_if(scenes_.begin(), scenes_.end(),
                                          [this](auto& s) { return s->isLoaded() && s.get() != dontDestroyScene_; }));
}

Scene* Application::DontDestroyOnLoadScene() {
    if (!dontDestroyScene_) {
        scenes_.push_back(std::make_unique<Scene>(-2, "DontDestroyOnLoad"));
        dontDestroyScene_ = scenes_.back().get();
    }
    return dontDestroyScene_;
}

void Application::DontDestroyOnLoad(GameObject* object) {
    // Children are ignored, since they follow their root; a root moves simply by changing scene_,
    // which keeps UnloadSceneNow from finding it.
    if (object && !object->transform()->parent()) object->scene_ = DontDestroyOnLoadScene();
}

std::vector<GameObject*> Application::RootsOf(const Scene* scene) const {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (o && !o->IsDestroyed() && !o->transform()->parent() && o->scene_ == scene) roots.push_back(o.get());
    return roots;
}

// A scene keeps no object list, so each call scans all objects.
std::vector<GameObject*> Scene::GetRootGameObjects() const { return Application::Current().RootsOf(this); }

// ---- SceneManager ----

void SceneManager::RegisterBuilder(int buildIndex, std::string name, Builder builder) {
    Application::Current().RegisterSceneBuilder(buildIndex, std::move(name), std::move(builder));
}
// Loads at once, even in the middle of a frame, unlike the queued form below.
Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { return Application::Current().LoadScene(buildIndex, mode); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Application::Current().LoadSceneAsync(buildIndex, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    return Application::Current().UnloadSceneAsync(buildIndex);
}
Scene* SceneManager::GetActiveScene() { return Application::Current().ActiveScene(); }
bool SceneManager::SetActiveScene(Scene* scene) { return Application::Current().SetActiveScene(scene); }
Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) { return Application::Current().SceneByBuildIndex(buildIndex); }
int SceneManager::sceneCount() { return Application::Current().LoadedSceneCount(); }

// ---- short forms ----

GameObject* CreateGameObject(std::string name, Transform* parent) {
    return Application::Current().CreateGameObject(std::move(name), parent);
}
void Destroy(Object* object, float delaySeconds) { Application::Current().Destroy(object, delaySeconds); }

}  // namespace engine
