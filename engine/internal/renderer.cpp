/*
 * Quads for the window are only recorded while a frame is drawn. `endFrame` then goes through them
 * from front to back to find what opaque quads hide, and from back to front to put what is left
 * into batches, which `flush` sends to SDL or to the diversion. Painting into an atlas slot skips
 * the recording: its quads are batched at once and flushed before `paintInto` returns. Colours are
 * premultiplied throughout, and the blend modes rely on it.
 */
#include "engine/internal/renderer.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace engine {
namespace {

// Two triangles that share the edge between corners 1 and 2, for corners in the order top left,
// top right, bottom left, bottom right of the texels.
constexpr int kQuadIndices[] = {0, 1, 2, 2, 1, 3};

Renderer* currentRenderer = nullptr;
// Counts over all renderers and all losses, so an id is not used twice and tells which device
// something was made for.
int lastDeviceId = 0;

SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode blendMode(Blend blend) {
    switch (blend) {
    case Blend::Additive: return blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE);
    // The source is scaled by the alpha already in the target, and the old colour is dropped: over
    // an alpha of 128 about half of it remains.
    case Blend::Masked: return blendMode(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ZERO);
    case Blend::Normal: break;
    }
    return blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_Rect wholePixels(const Rect& box) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    // Edges are rounded, not sizes, so boxes that share an edge still meet: 0 to 10.4 and 10.4 to
    // 20.6 become 0 to 10 and 10 to 21.
    const int left = round(box.minX());
    const int top = round(box.minY());
    return {left, top, round(box.maxX()) - left, round(box.maxY()) - top};
}

Rect around(const Rect& a, const Rect& b) {
    const Vec2 corner{std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY())};
    return {corner, {std::max(a.maxX(), b.maxX()) - corner.x, std::max(a.maxY(), b.maxY()) - corner.y}};
}

Rect around(std::span<const SDL_Vertex> corners) {
    // Starts from the first corner, so `corners` must not be empty.
    Vec2 low{corners.front().position.x, corners.front().position.y};
    Vec2 high = low;
    for (const SDL_Vertex& corner : corners) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

Rect pixelsOf(const SDL_Rect& box) {
    return {box.x, box.y, box.w, box.h};
}

/// The pixels that lie wholly within `box`: a quad over it fills them all, whatever the rounding at its edges.
Rect wholePixelsWithin(const Rect& box) {
    const float left = std::ceil(box.minX());
    const float top = std::ceil(box.minY());
    // A box within one pixel, such as 3.2 to 3.9, would have a width of 3 - 4, so it is held at
    // zero.
    return {left, top, std::max(0.0f, std::floor(box.maxX()) - left), std::max(0.0f, std::floor(box.maxY()) - top)};
}

} // namespace

Renderer::ClipScope::ClipScope(Renderer& target, const Rect& pixels) : renderer(target), outer(target.clip) {
    // An intersection, so a nested scope can narrow the clip but not widen it.
    renderer.setClip(outer.intersection(pixels));
}

Renderer::Renderer(SDL_Renderer* device)
    : sdl(device), firstId(++lastDeviceId), id(firstId), pages(std::make_unique<Atlas>()) {
    currentRenderer = this;
}

Renderer::~Renderer() {
    currentRenderer = nullptr;
}

Renderer* Renderer::current() {
    return currentRenderer;
}

void Renderer::loseDevice() {
    // A new id marks what was made on the old device as out of date. Slots still alive keep their
    // old pages through their shared pointers, while new ones come from a fresh atlas.
    id = ++lastDeviceId;
    pages = std::make_unique<Atlas>();
}

void Renderer::beginFrame(const Affine& toPixels, Size design) {
    ++frames;
    view = toPixels;
    counts = {};
    // Nothing is drawn outside the design area, even where the window is larger.
    setClip(view.bounds({{}, design}));
    if (!diversion)
        clearTarget(nullptr, kOpaque);
}

void Renderer::endFrame() {
    // Fills the batches, so it must come before the flush.
    drawRecorded();
    flush();
}

void Renderer::clearTarget(SDL_Texture* target, std::uint8_t alpha) {
    SDL_SetRenderTarget(sdl, target);
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, alpha);
    SDL_RenderClear(sdl);
}

void Renderer::setClip(const Rect& pixels) {
    // The three forms of the clip must agree, so every change goes through here.
    clip = pixels;
    deviceClip = wholePixels(clip);
    deviceClipBox = pixelsOf(deviceClip);
}

void Renderer::drawQuad(Texture* texture, const Rect& texels, const Rect& box, const DrawState& state, Blend blend,
                        const Rect& opaque) {
    const Affine& m = state.transform;
    const Rect bounds = m.bounds(box);
    // Quads out of sight leave before anything is recorded or counted.
    const Rect inClip = bounds.intersection(clip);
    if (inClip.isEmpty())
        return;

    const Color4 tint = state.tint;
    SDL_Color color{multiply(tint.r, tint.a), multiply(tint.g, tint.a), multiply(tint.b, tint.a), tint.a};
    // Not done offscreen, because there the alpha of the target matters later, and a glow drawn
    // with none would not raise it.
    if (blend == Blend::Additive && !offscreen) {
        // With no alpha the normal blend adds, so glows need no batch of their own.
        color.a = 0;
        blend = Blend::Normal;
    }

    // Stands in for the size when there is no texture, so that the divisions below hold.
    const Size whole = texture ? texture->getSize() : Size{1, 1};
    const float left = texels.minX() / whole.width;
    const float right = texels.maxX() / whole.width;
    const float top = texels.minY() / whole.height;
    const float bottom = texels.maxY() / whole.height;
    const auto corner = [&](float x, float y, float u, float v) {
        const Vec2 pixel = m.apply({x, y});
        return SDL_Vertex{{pixel.x, pixel.y}, color, {u, v}};
    };
    // Built in place, since a frame may hold many thousands.
    Quad& quad = offscreen ? offscreenQuad : recorded.emplace_back();
    quad.texture = texture;
    quad.blend = blend;
    // Neither turned nor skewed; scaling and mirroring are allowed. Only such a quad can be cut or
    // can cover others.
    quad.upright = m.b == 0 && m.c == 0;
    quad.clip = deviceClip;
    // The box has y upwards and texels have it downwards, so the top of the texels goes with
    // `maxY`.
    quad.corners = {corner(box.minX(), box.maxY(), left, top), corner(box.maxX(), box.maxY(), right, top),
                    corner(box.minX(), box.minY(), left, bottom), corner(box.maxX(), box.minY(), right, bottom)};
    // The box around a turned quad is too large. A 10 by 10 square turned by 45 degrees has bounds
    // of 200 pixels, but the determinant gives its true 100.
    quad.pixels = std::min(inClip.area(), std::abs((m.a * m.d - m.b * m.c) * box.area()));
    // Parts of an upright quad meet its own edges exactly.
    quad.shown = (quad.upright ? around(quad.corners) : bounds).intersection(deviceClipBox);
    if (offscreen) {
        add(quad, quad.corners, quad.shown, quad.pixels);
        return;
    }
    if (quad.upright && color.a == kOpaque && blend == Blend::Normal) {
        // A textured quad covers only with its `opaque` part. The cover is rounded inwards, so it
        // claims no pixel that the quad fills in part.
        quad.cover = wholePixelsWithin(m.bounds(texture ? opaque : box)).intersection(deviceClipBox);
        anyCover = anyCover || !quad.cover.isEmpty();
    }
}

void Renderer::drawRecorded() {
    // The search is skipped when no quad of the frame can hide another.
    if (std::exchange(anyCover, false))
        findWhatIsSeen();
    for (const Quad& quad : recorded) {
        switch (quad.seen) {
        case Seen::Whole: add(quad, quad.corners, quad.shown, quad.pixels); break;
        case Seen::InParts:
            for (const Rect& part : std::span(seenParts).subspan(quad.firstSeen, quad.seenCount))
                drawPart(quad, part);
            break;
        case Seen::Hidden: break;
        }
    }
    recorded.clear();
}

void Renderer::findWhatIsSeen() {
    occlusion.clear();
    seenParts.clear();
    // Backwards, since the last quad recorded lies in front.
    for (auto quad = recorded.rbegin(); quad != recorded.rend(); ++quad) {
        if (occlusion.touches(quad->shown)) {
            const std::span<const Rect> parts = occlusion.visibleParts(quad->shown, quad->upright);
            if (parts.empty()) {
                quad->seen = Seen::Hidden;
            } else if (parts.size() > 1 || parts.front() != quad->shown) {
                quad->seen = Seen::InParts;
                quad->firstSeen = static_cast<std::uint32_t>(seenParts.size());
                quad->seenCount = static_cast<std::uint32_t>(parts.size());
                // Copied, because the next call to `visibleParts` overwrites the span. Quads keep
                // an index and not a pointer, since this vector may move as it grows.
                seenParts.insert(seenParts.end(), parts.begin(), parts.end());
            }
        }
        // Added after the quad's own test. An empty cover is dropped there as too small.
        occlusion.add(quad->cover);
    }
}

void Renderer::drawPart(const Quad& quad, const Rect& part) {
    // Upright, so x follows the texels across and y the texels down.
    const SDL_Vertex& origin = quad.corners[0];
    const SDL_Vertex& across = quad.corners[1];
    const SDL_Vertex& down = quad.corners[2];
    const auto corner = [&](float x, float y) {
        // The part's place along the quad gives its place in the texture. With x from 100 to 300
        // and u from 0 to 0.5, a part that starts at 150 has s = 0.25 and u = 0.125. In a mirrored
        // quad both differences are negative, so it works as well.
        const float s = (x - origin.position.x) / (across.position.x - origin.position.x);
        const float t = (y - origin.position.y) / (down.position.y - origin.position.y);
        return SDL_Vertex{{x, y},
                          origin.color,
                          {origin.tex_coord.x + s * (across.tex_coord.x - origin.tex_coord.x),
                           origin.tex_coord.y + t * (down.tex_coord.y - origin.tex_coord.y)}};
    };
    const std::array corners{corner(part.minX(), part.minY()), corner(part.maxX(), part.minY()),
                             corner(part.minX(), part.maxY()), corner(part.maxX(), part.maxY())};
    add(quad, corners, part, part.area());
}

void Renderer::add(const Quad& quad, std::span<const SDL_Vertex, kQuadCorners> corners, const Rect& box,
                   float pixelCount) {
    Batch& batch = batchFor(quad.texture, quad.blend, quad.clip, box);
    batch.vertices.insert(batch.vertices.end(), corners.begin(), corners.end());
    ++counts.quads;
    counts.pixels += pixelCount;
}

Renderer::Batch& Renderer::batchFor(Texture* texture, Blend blend, const SDL_Rect& batchClip, const Rect& pixels) {
    // All open batches share one clip, so looking at the last is enough.
    if (openCount > 0 && !SDL_RectEquals(&batches[openCount - 1].clip, &batchClip))
        flush();
    // A quad may be drawn ahead of what it does not touch. So a list of boxes and captions takes two calls in all.
    for (std::size_t i = openCount; i-- > 0;) {
        Batch& batch = batches[i];
        // Tested before the overlap: a quad may touch others of its own batch, which keeps them in
        // order.
        if (batch.texture == texture && batch.blend == blend) {
            batch.bounds = around(batch.bounds, pixels);
            return batch;
        }
        // This batch must be drawn before the quad, so no earlier one can take it. Bounds are a
        // box around all the quads of a batch, so this may stop sooner than the quads themselves
        // require.
        if (!batch.bounds.intersection(pixels).isEmpty())
            break;
    }
    // With every batch in use, all are sent, and the new one starts again at the first place.
    if (openCount == batches.size())
        flush();
    Batch& batch = batches[openCount++];
    batch.texture = texture;
    batch.blend = blend;
    batch.clip = batchClip;
    batch.bounds = pixels;
    return batch;
}

void Renderer::flush() {
    // The count is reset as the span is taken, so the loop still sees the batches that were open.
    for (Batch& batch : std::span(batches).first(std::exchange(openCount, 0))) {
        ++counts.drawCalls;
        // Offscreen painting goes to the device even under a diversion, since its pixels are
        // needed in the atlas.
        if (diversion && !offscreen)
            diversion(batch);
        else
            submit(batch);
        // Clearing keeps the memory for the next use of this batch.
        batch.vertices.clear();
        batch.texture = nullptr;
    }
}

void Renderer::submit(const Batch& quads) {
    if (SDL_RectEmpty(&quads.clip))
        return;
    const int vertexCount = static_cast<int>(quads.vertices.size());
    const std::size_t indexCount = quads.vertices.size() / kQuadCorners * std::size(kQuadIndices);
    // The indices are the same for every batch, so the list only grows. The third quad starts at
    // 12 / 6 * 4 = 8 and adds 8, 9, 10, 10, 9, 11.
    while (indices.size() < indexCount) {
        const int first = static_cast<int>(indices.size() / std::size(kQuadIndices)) * kQuadCorners;
        for (const int corner : kQuadIndices)
            indices.push_back(first + corner);
    }

    SDL_Texture* texture = quads.texture ? quads.texture->onDevice(*this) : nullptr;
    // A batch whose texture is not on the device is skipped, or it would be drawn as plain
    // coloured boxes.
    if (texture)
        SDL_SetTextureBlendMode(texture, blendMode(quads.blend));
    else if (quads.texture)
        return;
    // SDL uses this mode for geometry without a texture, and the texture's own mode otherwise.
    SDL_SetRenderDrawBlendMode(sdl, blendMode(quads.blend));
    SDL_RenderSetClipRect(sdl, &quads.clip);
    SDL_RenderGeometry(sdl, texture, quads.vertices.data(), vertexCount, indices.data(), static_cast<int>(indexCount));
}

void Renderer::paintInto(const AtlasSlot& slot, const std::function<void()>& paint) {
    const Rect outerClip = clip;
    const SDL_Rect place = slot.withBorder();
    // `paint` draws from the origin, wherever the slot lies in its page.
    setClip({{}, slot.texels().size});

    // What is painted may itself lie in the slot's page, which cannot be read and written at once.
    const Size room = scratch ? scratch->getSize() : Size{};
    // The scratch texture only grows, each way on its own: after 200 by 50, a slot of 100 by 80
    // makes it 200 by 80.
    if (room.width < static_cast<float>(place.w) || room.height < static_cast<float>(place.h)) {
        scratch = Texture::target(std::max(place.w, static_cast<int>(room.width)),
                                  std::max(place.h, static_cast<int>(room.height)));
    }
    SDL_Texture* canvas = scratch->onDevice(*this);
    clearTarget(canvas, 0);
    offscreen = true;
    paint();
    // Must come while `offscreen` is still set and the canvas is still the target. Quads for the
    // window are waiting in `recorded`, so they are not sent along.
    flush();
    setClip(outerClip);
    offscreen = false;

    const SDL_Rect inner = wholePixels(slot.texels());
    const SDL_Rect painted{0, 0, inner.w, inner.h};
    SDL_SetRenderTarget(sdl, slot.texture()->onDevice(*this));
    // Writes zeros over the whole place instead of blending, which also clears the border that the
    // copy below leaves alone.
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
    SDL_RenderFillRect(sdl, &place);
    // The canvas is already premultiplied and blended, so it is copied as it is.
    SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(sdl, canvas, &painted, &inner);
    SDL_SetRenderTarget(sdl, nullptr);
}

} // namespace engine
