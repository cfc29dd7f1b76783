#pragma once
// Singleton bases: a plain object made once, a scene component found or made on demand,
// and a scene component that registers itself when created.

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace Corvane {

// The unqualified class name, for "[@Name]" objects.
template <typename T>
std::string TypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

template <typename T>
class Singleton {
public:
    static T& I() {
        static T instance;
        return instance;
    }
    static T& instance() { return I(); }

protected:
    Singleton() = default;
};

template <typename T>
class SingletonMono : public engine::Behaviour {
public:
    // Never null: found among the active objects of the loaded scenes, or made on a new object.
    static T* I() {
        if (T* cached = cache_.get()) return cached;
        T* found = engine::FindObjectOfType<T>();
        if (!found) found = engine::CreateGameObject("[@" + TypeName<T>() + "]")->template AddComponent<T>();
        cache_ = found;
        return found;
    }
    static T* instance() { return I(); }
    // No lookup and no creation.
    static bool IsInstanceValid() { return static_cast<bool>(cache_); }

private:
    static inline engine::Ref<T> cache_;
};

template <typename T>
class ManualSingletonMono : public engine::Behaviour {
public:
    // Null until an instance was created; never made on demand.
    static T* I() { return registered_.get(); }
    static T* instance() { return I(); }

    // The at-creation hook: subclasses chain to it.
    void Awake() override {
        if (!registered_) registered_ = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (registered_.get() == static_cast<T*>(this)) registered_.Reset();
    }

private:
    static inline engine::Ref<T> registered_;
};

}  // namespace Corvane
