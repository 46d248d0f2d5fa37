// A picture made by drawing other nodes off screen.
#pragma once

#include "engine/nodes/node.h"

namespace engine {

class AtlasSlot;

/// What a render texture's painter draws on. Its origin is the texture's lower left corner.
class Canvas {
public:
    Canvas(Renderer& target, const DrawState& initial) : renderer(target), state(initial) {}

    /// Draws the node as it is now, as though the canvas were its parent.
    void draw(Node& node) { node.visit(renderer, state); }

private:
    Renderer& renderer;
    DrawState state;
};

/// Anchored at its centre. The painter runs when the picture is first shown, and again when the window's scale changes
/// or the graphics device was lost; so it must keep alive, by `Ref`, what it draws.
class RenderTexture : public Creatable<RenderTexture, Node> {
public:
    using Painter = std::function<void(Canvas&)>;

    RenderTexture();
    ~RenderTexture() override;
    bool init(Size size, Painter paint);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Size canvasSize;
    Painter painter;
    std::unique_ptr<AtlasSlot> slot;
};

} // namespace engine
