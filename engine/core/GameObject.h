#pragma once
// A named object in a scene: a transform, components, a tag, a layer and an active flag.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Scene;

class GameObject : public Object {
public:
    ~GameObject() override;

    Transform* transform() const { return transform_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    // A lookup in the object's small cache of answers; the scan runs once per type until components change.
    template <typename T>
    T* GetComponent() const {
        const void* key = &kComponentKey<T>;
        for (const CachedLookup& l : lookups_)
            if (l.key == key) return static_cast<T*>(l.component);
        T* found = FindComponent<T>();
        lookups_.push_back({key, found});
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    // Depth-first, this object first; inactive objects are skipped unless asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_->children())
            if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (Transform* t = transform_; t; t = t->parent())
            if (T* found = t->gameObject()->GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Bumped whenever activity, parents or components change anywhere: what caches of them compare against.
    static std::uint64_t StructureStamp() { return structureStamp_; }
    static void StructureChanged() { ++structureStamp_; }

    // The scene of the root of this object's hierarchy.
    Scene* scene() const;
    int RootIndex() const;

private:
    friend class Application;
    friend class Transform;
    GameObject(std::string name, Scene* scene);
    void Attach(std::unique_ptr<Component> component);
    // After a component was added or removed.
    void ForgetLookups() {
        lookups_.clear();
        StructureChanged();
    }

    // One address per component type: the key of the lookup cache.
    template <typename T>
    static constexpr char kComponentKey = 0;
    struct CachedLookup {
        const void* key;
        void* component;  // already cast to the type of the key; null when the object has none
    };
    template <typename T>
    T* FindComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        for (Transform* c : transform_->children()) c->gameObject()->CollectInChildren<T>(out, includeInactive);
    }

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    mutable bool activeInHierarchy_ = true;
    mutable std::uint64_t activeStamp_ = 0;  // the structure stamp activeInHierarchy_ was computed at
    mutable std::vector<CachedLookup> lookups_;
    inline static std::uint64_t structureStamp_ = 1;
    Scene* scene_ = nullptr;  // set on roots only
    std::size_t slot_ = 0;    // place in the application's object list
};

template <typename T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const { return gameObject_->GetComponentInChildren<T>(includeInactive); }
template <typename T>
T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

}  // namespace engine
