#pragma once
// A loaded scene: objects whose root belongs to it are unloaded with it.

#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    // Root objects in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class Application;
    int buildIndex_;
    std::string name_;
    bool loaded_ = true;
};

}  // namespace engine
