// The window-sized nodes: scenes, layers that take input, and layers filled with a colour.
#pragma once

#include "engine/nodes/node.h"

namespace engine {

/// The finger, in the window's design points.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
};

class Scene : public Creatable<Scene, Node> {
public:
    Scene();
};

/// Placed by its corner and scaled about its centre. Once enabled it gets input while running, hidden or not.
class Layer : public Creatable<Layer, Node> {
public:
    Layer();
    ~Layer() override;

    /// Every enabled layer gets the `ccTouches...` calls of every touch, in the order in which they were enabled.
    void setTouchEnabled(bool enabled);
    virtual void ccTouchesBegan(const Touch&) {}
    virtual void ccTouchesMoved(const Touch&) {}
    virtual void ccTouchesEnded(const Touch&) {}

    /// Targeted layers are asked first, the lowest priority first, and one whose `ccTouchBegan` returns true has
    /// that touch to itself. No priority ends this.
    void setTargetedTouchPriority(std::optional<int> priority);
    virtual bool ccTouchBegan(const Touch&) { return false; }
    virtual void ccTouchMoved(const Touch&) {}
    virtual void ccTouchEnded(const Touch&) {}
    virtual void ccTouchCancelled(const Touch&) {}

    void setKeypadEnabled(bool enabled);
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}

    void onEnter() override;
    void onExit() override;

private:
    void updateRegistration();

    bool touchEnabled = false;
    bool keypadEnabled = false;
    std::optional<int> targetedPriority;
};

class LayerColor : public Creatable<LayerColor, Layer> {
public:
    bool init(Color4 fill = {});
    bool init(Color4 fill, Size size);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

} // namespace engine
