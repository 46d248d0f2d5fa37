/*
 * Paints nodes once into a slot of the renderer's atlas and then draws that slot like a picture.
 * Painting waits until the node is on screen, and is repeated when the slot no longer suits the
 * renderer.
 */
#include "engine/pictures/render_texture.h"

#include "engine/internal/renderer.h"

namespace engine {

RenderTexture::RenderTexture() {
    setAnchorPoint({0.5f, 0.5f});
}

RenderTexture::~RenderTexture() = default;

bool RenderTexture::init(Size size, Painter paint) {
    setContentSize(size);
    canvasSize = size;
    painter = std::move(paint);
    return true;
}

void RenderTexture::draw(Renderer& renderer, const DrawState& state) {
    if (!renderer.shows(state.transform.bounds({{}, canvasSize})))
        return;
    if (!slot || !slot->suits(renderer)) {
        slot.reset();
        slot = renderer.atlas().allocate(renderer, canvasSize);
        const float scale = renderer.pixelsPerPoint();
        // The slot's y runs downwards: at height 100 and scale 2, y = 0 lands on 200 and y = 100
        // on 0.
        Canvas canvas(renderer, {Affine{scale, 0, 0, -scale, 0, canvasSize.height * scale}});
        renderer.paintInto(*slot, [&] { painter(canvas); });
    }
    slot->draw(renderer, state, Blend::Normal, {0, canvasSize.height});
}

} // namespace engine
