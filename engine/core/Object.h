#pragma once
// Base of every scene object and component: a name, an id, and the life token that weak handles watch.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::uint64_t GetInstanceID() const { return id_; }

    // True once Destroy was asked for (the object still exists until the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested_; }
    // True once the object has been destroyed; a Ref reads null from then on.
    bool IsDestroyed() const { return destroyed_; }

    const std::shared_ptr<LifeToken>& Life() const { return life_; }

protected:
    void MarkDestroyed() {
        destroyed_ = true;
        life_->alive = false;
    }
    friend class Application;
    bool destroyRequested_ = false;

private:
    bool destroyed_ = false;  // the life token's answer, kept here so hot loops need not reach for the token
    std::string name_;
    std::uint64_t id_;
    std::shared_ptr<LifeToken> life_;
};

// A weak handle: reads as null once its object is destroyed. Keep these across frames, never raw pointers.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) life_ = static_cast<const Object*>(object)->Life();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

// True when the pointer is set and its object has not been destroyed.
inline bool IsAlive(const Object* o) { return o && !o->IsDestroyed(); }

}  // namespace engine
