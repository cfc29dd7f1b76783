#pragma once
// Scenes built by registered builder functions; loaded alone or additively, unloaded, one of them active.

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Scene;

// Completes at the end of the frame in which it was asked for.
struct AsyncOperation {
    bool isDone = false;
    bool succeeded = false;
};

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterBuilder(int buildIndex, std::string name, Builder builder);
    // Builds the scene now; Single first unloads every loaded scene except the one kept across loads.
    static Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static int sceneCount();
};

}  // namespace engine
