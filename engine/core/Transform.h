#pragma once
// Position (z for depth), z rotation and scale in a parent/child hierarchy with sibling order.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        ++changeStamp_;
    }
    float localRotation() const { return localRotation_; }  // degrees about z
    void SetLocalRotation(float degrees) {
        localRotation_ = degrees;
        ++changeStamp_;
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        ++changeStamp_;
    }
    // Bumped by every change of any transform's local values or parent: passes that mirror world placements
    // (the physics tree) skip their check while it stays the same.
    static std::uint64_t ChangeStamp() { return changeStamp_; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;  // world degrees about z
    void SetRotation(float worldDegrees);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector2 TransformDirection(Vector2 localDir) const;
    Vector2 right() const { return TransformDirection({1, 0}); }
    Vector2 up() const { return TransformDirection({0, 1}); }
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    Transform* parent() const { return parent_; }
    // Keeps the world position by default, like reparenting in an editor.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class Application;
    friend class GameObject;
    void Detach();
    Vector3 localPosition_{};
    float localRotation_ = 0;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    inline static std::uint64_t changeStamp_ = 1;
};

}  // namespace engine
