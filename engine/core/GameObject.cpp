/*
 * Builds an object around its transform, attaches further components, and answers questions that
 * depend on the chain of parents. The effective active state is cached per object against one
 * global structure stamp, so a structural change anywhere makes the cached answers stale together,
 * and each is recomputed when next asked for.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Application.h"
#include "engine/scene/Scene.h"

namespace engine {

const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

GameObject::GameObject(std::string name, Scene* scene) : scene_(scene) {
    SetName(std::move(name));
    // The transform is wired by hand, without Attach and its notice to the application; as a
    // component, its own transform is itself.
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    transform_->gameObject_ = this;
    transform_->Component::transform_ = transform_;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    component->transform_ = transform_;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    // Must follow the insertion: an earlier lookup may have cached null for this type and would
    // keep hiding the new component.
    ForgetLookups();
    Application::Current().OnComponentAdded(raw);
}

bool GameObject::activeInHierarchy() const {
    if (activeStamp_ == structureStamp_) return activeInHierarchy_;
    const Transform* parent = transform_->parent();
    activeInHierarchy_ = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy());
    activeStamp_ = structureStamp_;
    return activeInHierarchy_;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Taken before the flag changes, since the application is handed the old effective state.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    StructureChanged();
    Application::Current().OnHierarchyActiveMaybeChanged(this, was);
}

Scene* GameObject::scene() const {
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject()->scene_;
}

int GameObject::RootIndex() const {
    Scene* s = scene();
    // Zero also covers an object with no scene or one not found among the roots.
    if (!s) return 0;
    auto roots = s->GetRootGameObjects();
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (roots[i] == this) return static_cast<int>(i);
    return 0;
}

}  // namespace engine
