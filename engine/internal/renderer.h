// Turns quads into as few draw calls as their order allows, leaving out what opaque quads hide. All colours are
// premultiplied.
#pragma once

#include "engine/internal/atlas.h"
#include "engine/internal/occlusion.h"
#include "engine/nodes/node.h"
#include "engine/pictures/sprite_frame.h"

#include <SDL_render.h>

#include <array>
#include <span>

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

    /// Stretches `texels` (y from the top) over `box`. With no texture, fills it with the tint. `opaque` is a part of
    /// `box` where the texture is opaque and that bilinear filtering reads only opaque texels for; with an opaque
    /// tint, what it covers of earlier quads is not drawn.
    void drawQuad(Texture* texture, const Rect& texels, const Rect& box, const DrawState& state, Blend blend,
                  const Rect& opaque = {});
    /// Replaces the slot's pixels with what `paint` draws. Its pixel (0, 0) is the slot's top left.
    void paintInto(const AtlasSlot& slot, const std::function<void()>& paint);

    /// Of the last frame.
    const Statistics& statistics() const { return counts; }
    /// Hands batches to `sink` in place of the device; an empty function ends that. For measuring.
    void divert(std::function<void(const Batch&)> sink) { diversion = std::move(sink); }
    void submit(const Batch& quads);

private:
    static constexpr std::size_t kMaxOpenBatches = 32;
    static constexpr int kQuadCorners = 4;

    /// How much of a recorded quad is seen.
    enum class Seen : std::uint8_t { Whole, Hidden, InParts };

    /// A quad of the frame, kept until the frame ends so that what later quads hide of it is known.
    struct Quad {
        /// Held by the nodes that drew it, which the frame leaves as they are.
        Texture* texture = nullptr;
        Blend blend = Blend::Normal;
        /// Whether its edges run along the pixels' rows and columns.
        bool upright = false;
        Seen seen = Seen::Whole;
        SDL_Rect clip{};
        /// Left and right along the top edge of the texels, then along the bottom edge.
        std::array<SDL_Vertex, kQuadCorners> corners{};
        /// The pixels that it touches within its clip.
        Rect shown;
        /// The whole pixels that it paints opaque.
        Rect cover;
        /// Counted as drawn where nothing hides it.
        float pixels = 0;
        /// In parts, the parts that are seen, in `seenParts`.
        std::uint32_t firstSeen = 0;
        std::uint32_t seenCount = 0;
    };

    void setClip(const Rect& pixels);
    /// Leaves out what is hidden, then goes onto the device back to front.
    void drawRecorded();
    /// Front to back, marks what covers hide of each quad.
    void findWhatIsSeen();
    void drawPart(const Quad& quad, const Rect& part);
    /// Adds `corners`, of `quad` or of a part of it, to a batch. `box` is the box of pixels around them.
    void add(const Quad& quad, std::span<const SDL_Vertex, kQuadCorners> corners, const Rect& box, float pixelCount);
    Batch& batchFor(Texture* texture, Blend blend, const SDL_Rect& batchClip, const Rect& pixels);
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
    /// The clip as the device takes it, in whole pixels.
    SDL_Rect deviceClip{};
    Rect deviceClipBox;
    /// The first `openCount` wait to be drawn, in order; the rest only keep their memory.
    std::array<Batch, kMaxOpenBatches> batches;
    std::size_t openCount = 0;
    std::vector<Quad> recorded;
    /// What is drawn into a texture goes straight to the device.
    Quad offscreenQuad;
    /// Whether a quad of the frame hides anything, so that the frame needs going through from the front.
    bool anyCover = false;
    std::vector<Rect> seenParts;
    Occlusion occlusion;
    std::vector<int> indices;
    Statistics counts;
    std::function<void(const Batch&)> diversion;
};

} // namespace engine
