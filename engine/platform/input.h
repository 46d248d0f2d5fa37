// Queues the finger and the keys, and hands them to the layers at the start of a frame.
#pragma once

#include "engine/nodes/layer.h"

#include <string>

namespace engine {

class EditBox;

class Input {
public:
    // In design points.
    void touchDown(Vec2 location);
    void touchMove(Vec2 location);
    void touchUp(Vec2 location);

    void pressBack();
    void pressMenu();

    // To the edit box that is being typed in, if any.
    void typeText(std::string text);
    void composeText(std::string unfinished);
    void pressBackspace();
    void pressReturn();

    EditBox* getFocus() const { return focus; }
    void setFocus(EditBox* box) { focus = box; }

    void dispatch();
    void reset();

private:
    friend class Layer;

    struct Targeted {
        Layer* layer;
        int priority;
    };

    void enrol(Layer* layer, bool touches, bool keys, std::optional<int> priority);
    void beginTouch(Vec2 location);
    void continueTouch(Vec2 location, bool ends);
    void toFocus(std::function<void(EditBox&)> event);

    std::vector<std::function<void()>> events;
    std::vector<Layer*> touchLayers;
    std::vector<Layer*> keyLayers;
    std::vector<Targeted> targetedLayers;
    std::optional<Vec2> finger;
    bool swallowed = false;
    Layer* claimant = nullptr;
    EditBox* focus = nullptr;
};

Input& input();

} // namespace engine
