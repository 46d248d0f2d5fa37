// Turns quads into as few draw calls as their order allows. All colours are premultiplied.
#pragma once

#include "engine/internal/atlas.h"
#include "engine/node.h"
#include "engine/sprite_frame.h"

#include <SDL_render.h>

#include <array>

namespace engine {

inline std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a * b / kOpaque);
}

inline Color4 modulate(Color4 tint, Color3 color, std::uint8_t opacity) {
    return {multiply(tint.r, color.r), multiply(tint.g, color.g), multiply(tint.b, color.b), multiply(tint.a, opacity)};
}

class Renderer {
public:
    /// Quads of one texture, blend mode and clip.
    struct Batch {
        Ref<Texture> texture;
        Blend blend = Blend::Normal;
        SDL_Rect clip{};
        std::vector<SDL_Vertex> vertices;
        Rect bounds;
    };

    struct Statistics {
        int drawCalls = 0;
        int quads = 0;
        double pixels = 0;
    };

    /// Narrows the clip, in the target's pixels, while it lives.
    class ClipScope {
    public:
        ClipScope(Renderer& target, const Rect& pixels);
        ~ClipScope() { renderer.setClip(outer); }

    private:
        Renderer& renderer;
        Rect outer;
    };

    /// The device outlives it.
    explicit Renderer(SDL_Renderer* device);
    ~Renderer();

    /// Null when there is no window.
    static Renderer* current();

    SDL_Renderer* device() const { return sdl; }
    /// Differs for every renderer, and changes when the device is lost.
    int deviceId() const { return id; }
    bool owns(int otherId) const { return otherId >= firstId; }
    void loseDevice();
    Atlas& atlas() { return *pages; }

    void beginFrame(const Affine& toPixels, Size design);
    void endFrame();
    std::int64_t frameNumber() const { return frames; }
    const Affine& designToPixels() const { return view; }
    float pixelsPerPoint() const { return view.a; }
    bool shows(const Rect& pixels) const { return !pixels.intersection(clip).isEmpty(); }

    /// Stretches `texels` (y from the top) over `box`. With no texture, fills it with the tint.
    void drawQuad(Texture* texture, const Rect& texels, const Rect& box, const DrawState& state, Blend blend);
    /// Replaces the slot's pixels with what `paint` draws. Its pixel (0, 0) is the slot's top left.
    void paintInto(const AtlasSlot& slot, const std::function<void()>& paint);

    /// Of the last frame.
    const Statistics& statistics() const { return counts; }
    /// Hands batches to `sink` in place of the device; an empty function ends that. For measuring.
    void divert(std::function<void(const Batch&)> sink) { diversion = std::move(sink); }
    void submit(const Batch& quads);

private:
    static constexpr std::size_t kMaxOpenBatches = 32;

    void setClip(const Rect& pixels);
    Batch& batchFor(Texture* texture, Blend blend, const Rect& pixels);
    void flush();
    void clearTarget(SDL_Texture* target, std::uint8_t alpha);

    SDL_Renderer* sdl;
    int firstId;
    int id;
    std::unique_ptr<Atlas> pages;
    Ref<Texture> scratch;
    std::int64_t frames = 0;
    bool offscreen = false;
    Affine view;
    Rect clip;
    /// The first `openCount` wait to be drawn, in order; the rest only keep their memory.
    std::array<Batch, kMaxOpenBatches> batches;
    std::size_t openCount = 0;
    std::vector<int> indices;
    Statistics counts;
    std::function<void(const Batch&)> diversion;
};

} // namespace engine
