#pragma once
// A part attached to a game object.

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return transform_; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // the object's, kept here: updates reach it without a stop at the object
};

}  // namespace engine
