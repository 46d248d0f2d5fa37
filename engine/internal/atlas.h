// Shared pages for the pictures that are made at run time, so that labels and their outlines batch together.
#pragma once

#include "engine/pictures/sprite_frame.h"

#include <SDL_rect.h>

#include <vector>

namespace engine {

struct AtlasPage;

/// Room in a page, given back when it dies. It holds a box of points at the scale the window had when it was made.
class AtlasSlot {
public:
    AtlasSlot(std::shared_ptr<AtlasPage> owner, SDL_Rect room, float pixelsPerPoint, int device);
    ~AtlasSlot();
    AtlasSlot(const AtlasSlot&) = delete;
    AtlasSlot& operator=(const AtlasSlot&) = delete;

    /// False once the window's scale has changed or the device was lost.
    bool suits(const Renderer& renderer) const;

    Texture* texture() const;
    Rect texels() const;
    /// With the clear pixel on each side that keeps neighbours from bleeding in.
    SDL_Rect withBorder() const { return place; }

    /// White, with one byte of alpha for each of `texels()`.
    void fill(Renderer& renderer, const std::vector<std::uint8_t>& coverage) const;
    /// One premultiplied ARGB pixel for each of `texels()`, top row first.
    void fill(Renderer& renderer, const std::vector<std::uint32_t>& colours) const;
    void draw(Renderer& renderer, DrawState state, Blend blend, Vec2 topLeft) const;

private:
    std::shared_ptr<AtlasPage> page;
    SDL_Rect place;
    float scale;
    int deviceId;
};

class Atlas {
public:
    /// The texels that a slot gives to so many points: what is painted for it must be of this size.
    static int texelsFor(float points, float pixelsPerPoint);

    std::unique_ptr<AtlasSlot> allocate(const Renderer& renderer, Size points);

private:
    std::vector<std::shared_ptr<AtlasPage>> pages;
};

} // namespace engine
