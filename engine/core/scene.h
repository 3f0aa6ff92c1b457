// Scene: the root of what is on stage. Layer: a full-screen node that screens derive from.
// A scene may carry extensions (a physics world) that are stepped with the frame.
#pragma once

#include <memory>
#include <vector>

#include "node.h"

namespace eng {

class SceneExtension {
public:
    virtual ~SceneExtension() = default;
    virtual void step(float dt) = 0;
};

class Scene : public Node {
public:
    static std::shared_ptr<Scene> create();
    Scene();  // content size = the window size

    void addExtension(std::shared_ptr<SceneExtension> extension);
    template <class T>
    T* getExtension() const {
        for (auto& e : extensions_)
            if (auto* t = dynamic_cast<T*>(e.get())) return t;
        return nullptr;
    }
    void stepExtensions(float dt);
    bool hasExtensions() const { return !extensions_.empty(); }

private:
    std::vector<std::shared_ptr<SceneExtension>> extensions_;
};

class Layer : public Node {
public:
    static std::shared_ptr<Layer> create();
    Layer();  // content size = the window size, anchor (0, 0)
};

}  // namespace eng
