/*
 * Packs pictures into shared texture pages and draws them from there. An atlas tries its pages in
 * order and adds one when none has room. The slot it hands out shares ownership of its page and
 * gives its place back when destroyed, so a page outlives the slots on it even after the atlas has
 * dropped it. A slot has to be filled before it is drawn, and it fits only the scale and device it
 * was allocated for.
 */
#include "engine/internal/atlas.h"

#include "engine/internal/renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kPageSide = 1024;
// Fill leaves this ring transparent around each picture, so that smooth sampling at the edge
// doesn't pick up a neighbour.
constexpr int kBorder = 1;
// Shelf heights are rounded up to a multiple of this, so that pictures of similar height can share
// a shelf: 17 and 23 both fit one of 24.
constexpr int kShelfStep = 8;

} // namespace

/// Filled in shelves from the top.
struct AtlasPage {
    struct Shelf {
        int y = 0;
        int height = 0;
        // The width of each taken place by its left edge. firstGap relies on the order from left
        // to right.
        std::map<int, int> widthAt;
    };

    AtlasPage(int pageWidth, int pageHeight)
        : width(pageWidth), height(pageHeight), texture(Texture::target(pageWidth, pageHeight)) {}

    std::optional<SDL_Rect> take(int w, int h) {
        for (Shelf& shelf : shelves) {
            // Passes over a shelf that is too low, and one in use that is far too high: for a
            // height of 10, that means 28 or more. An empty shelf is taken however high it is.
            if (shelf.height < h || (shelf.height >= 2 * h + kShelfStep && !shelf.widthAt.empty()))
                continue;
            // The gap found may run past the right edge of the page, hence the check.
            if (const int x = firstGap(shelf, w); x + w <= width) {
                shelf.widthAt[x] = w;
                return SDL_Rect{x, shelf.y, w, h};
            }
        }
        const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (w > width || y + h > height)
            return std::nullopt;
        // The rounded height must not leave the page. A place 1030 high gets a page of that
        // height, where its shelf would round up to 1032 and is cut to 1030.
        shelves.push_back({y, std::min(height - y, (h + kShelfStep - 1) / kShelfStep * kShelfStep), {{0, w}}});
        return SDL_Rect{0, y, w, h};
    }

    void giveBack(const SDL_Rect& place) {
        // The y alone identifies the shelf, since each begins where the one before it ends. The
        // place must be one that take returned and that has not been given back yet.
        std::ranges::find(shelves, place.y, &Shelf::y)->widthAt.erase(place.x);
        // Only empty shelves at the end are removed, which frees their height for new ones. An
        // empty one between others keeps its height and waits for reuse.
        while (!shelves.empty() && shelves.back().widthAt.empty())
            shelves.pop_back();
    }

    // The leftmost x with room for the width, or the end of the last place. With 0 to 10 and 15 to
    // 20 taken, a width of 5 goes to 10 and one of 6 to 20.
    static int firstGap(const Shelf& shelf, int w) {
        int x = 0;
        for (const auto& [left, taken] : shelf.widthAt) {
            if (left - x >= w)
                break;
            x = left + taken;
        }
        return x;
    }

    int width;
    int height;
    Ref<Texture> texture;
    std::vector<Shelf> shelves;
};

int Atlas::texelsFor(float points, float pixelsPerPoint) {
    return static_cast<int>(std::ceil(points * pixelsPerPoint));
}

std::unique_ptr<AtlasSlot> Atlas::allocate(const Renderer& renderer, Size points) {
    const float scale = renderer.pixelsPerPoint();
    const int w = texelsFor(points.width, scale) + 2 * kBorder;
    const int h = texelsFor(points.height, scale) + 2 * kBorder;
    // Empty pages are dropped from the end only, and the first page is kept.
    while (pages.size() > 1 && pages.back()->shelves.empty())
        pages.pop_back();

    // Ends at the latest on a new page, which is made at least as large as the place and so has
    // room for it.
    for (std::size_t i = 0;; ++i) {
        if (i == pages.size())
            pages.push_back(std::make_shared<AtlasPage>(std::max(w, kPageSide), std::max(h, kPageSide)));
        if (const std::optional<SDL_Rect> place = pages[i]->take(w, h))
            return std::make_unique<AtlasSlot>(pages[i], *place, scale, renderer.deviceId());
    }
}

AtlasSlot::AtlasSlot(std::shared_ptr<AtlasPage> owner, SDL_Rect room, float pixelsPerPoint, int device)
    : page(std::move(owner)), place(room), scale(pixelsPerPoint), deviceId(device) {}

AtlasSlot::~AtlasSlot() {
    page->giveBack(place);
}

bool AtlasSlot::suits(const Renderer& renderer) const {
    return scale == renderer.pixelsPerPoint() && deviceId == renderer.deviceId();
}

Texture* AtlasSlot::texture() const {
    return page->texture;
}

Rect AtlasSlot::texels() const {
    // A place of 12 by 22 holds a picture of 10 by 20.
    return {place.x + kBorder, place.y + kBorder, place.w - 2 * kBorder, place.h - 2 * kBorder};
}

void AtlasSlot::fill(Renderer& renderer, const std::vector<std::uint8_t>& coverage) const {
    constexpr std::uint32_t kEachChannel = 0x01010101;
    std::vector<std::uint32_t> colours(coverage.size());
    // Repeats the coverage in all four bytes, so 0x80 becomes 0x80808080: white already multiplied
    // by its alpha.
    std::ranges::transform(coverage, colours.begin(), [](std::uint8_t alpha) { return alpha * kEachChannel; });
    fill(renderer, colours);
}

void AtlasSlot::fill(Renderer& renderer, const std::vector<std::uint32_t>& colours) const {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(place.w) * place.h);
    // There must be one colour for each texel inside the border, row by row. The border itself
    // keeps the zeros that pixels starts with.
    auto colour = colours.begin();
    for (int y = kBorder; y < place.h - kBorder; ++y) {
        for (int x = kBorder; x < place.w - kBorder; ++x)
            pixels[y * place.w + x] = *colour++;
    }
    // The whole place is uploaded, border included, which wipes what an earlier slot left there.
    SDL_UpdateTexture(texture()->onDevice(renderer), &place, pixels.data(),
                      place.w * static_cast<int>(sizeof pixels[0]));
}

void AtlasSlot::draw(Renderer& renderer, DrawState state, Blend blend, Vec2 topLeft) const {
    const Rect source = texels();
    const Size points{source.size.width / scale, source.size.height / scale};

    // At its own scale it goes onto whole pixels, which keeps text crisp.
    Affine& m = state.transform;
    // An upright transform that enlarges or shrinks is left alone, while a flip passes. A corner
    // at x = 10.3 moves tx by -0.3. The state is a copy, so the caller's transform doesn't change.
    if (std::abs(m.a) == scale && std::abs(m.d) == scale) {
        const Vec2 corner = m.apply(topLeft);
        m.tx += std::round(corner.x) - corner.x;
        m.ty += std::round(corner.y) - corner.y;
    }
    // With y up, the box starts at its lower-left corner, one height below topLeft.
    renderer.drawQuad(texture(), source, {topLeft - Vec2{0, points.height}, points}, state, blend);
}

} // namespace engine
