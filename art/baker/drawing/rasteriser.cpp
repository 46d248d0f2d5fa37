/*
 * Draws a composed frame into a picture with librsvg. The first drawing is laid out alone and
 * decides the frame's size; the others are laid out against that size and drawn over it in order.
 * Where a size is missing or a drawing has to fit, its markup is rendered once on a trial image to
 * find its real extent. Layouts are in points, and density turns them into pixels only in the
 * final drawing.
 */
#include "art/baker/drawing/rasteriser.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace baker {
namespace {

constexpr int kLongestSide = 4096;
/// Around a drawing that sets its own size.
constexpr double kDefaultMargin = 1;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error, which is freed even when fail leaves the function.
void check(GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
    if (error)
        fail("{}", error->message);
}

Handle parse(const std::string& markup, int width, int height) {
    // There is no viewBox, so one unit of the markup is one pixel. The doubled braces are how fmt
    // writes single ones.
    const std::string document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="Noto Sans CJK SC" font-weight="bold" )"
        R"(stroke-linejoin="round" stroke-linecap="round"><style>text {{ paint-order: stroke }}</style>{}</svg>)",
        width, height, markup);
    GError* error = nullptr;
    // On failure the handle is null, and unique_ptr does not call its deleter for null.
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
                  g_object_unref);
    check(error);
    return handle;
}

Image blankImage(double width, double height) {
    // Checked before the conversion, as a figure too large for an int could not be converted.
    if (width < 1 || height < 1 || width > kLongestSide || height > kLongestSide)
        fail("cannot draw a picture of {} x {}", width, height);
    return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

/// The box around what the markup draws. The library's own figure is loose for text and leaves out blurs.
Rect measure(const std::string& markup) {
    constexpr int kRoomForBlurs = 32;
    constexpr uint32_t kFaintestAlpha = 3;
    const RsvgRectangle viewport{0, 0, kLongestSide, kLongestSide};
    RsvgRectangle rough{}, logical{};
    GError* error = nullptr;
    const Handle handle = parse(fmt::format(R"(<g id="all">{}</g>)", markup), kLongestSide, kLongestSide);
    rsvg_handle_get_geometry_for_layer(handle.get(), "#all", &viewport, &rough, &logical, &error);
    check(error);

    // The trial image starts 32 units up and left of the rough box, and the ink found is moved
    // back by the same amount. With rough.x at 10.6, left is -22, and ink at pixel 34 lies at 12
    // in the drawing.
    const int left = static_cast<int>(rough.x) - kRoomForBlurs;
    const int top = static_cast<int>(rough.y) - kRoomForBlurs;
    Image trial = blankImage(rough.width + 2 * kRoomForBlurs, rough.height + 2 * kRoomForBlurs);
    drawMarkup(fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", -left, -top, markup), trial);
    const Rect ink = trial.ink(kFaintestAlpha);
    // At least 1 on each side, because layOut divides by these.
    return {left + ink.x, top + ink.y, std::max(ink.width, 1), std::max(ink.height, 1)};
}

struct Layout {
    Pair size;
    Pair centre; ///< The point of the drawing that comes to lie on the frame's centre.
    double scale = 1;
};

Layout layOut(const Drawing& drawing) {
    const Placement& placement = drawing.placement;
    Layout layout{drawing.size};
    const bool hasWidth = drawing.size.x > 0;
    const bool hasHeight = drawing.size.y > 0;
    // A drawing with a full size and no margin to fit keeps its origin at the centre and a scale
    // of 1, and skips the trial rendering.
    if (drawing.markup.empty() || (hasWidth && hasHeight && !placement.fitMargin))
        return layout;

    const Rect ink = measure(drawing.markup);
    const double margins = 2 * placement.fitMargin.value_or(kDefaultMargin);
    // HUGE_VAL stands for a side that sets no limit. A size of 100 x 60 with a fitMargin of 5
    // around ink of 180 x 40 allows 0.5 and 1.25, so the scale is 0.5.
    if (placement.fitMargin && (hasWidth || hasHeight))
        layout.scale = std::min({hasWidth ? (drawing.size.x - margins) / ink.width : HUGE_VAL,
                                 hasHeight ? (drawing.size.y - margins) / ink.height : HUGE_VAL,
                                 placement.mayEnlarge ? HUGE_VAL : 1.0});
    // Without a fitMargin, only a side that has no size is centred on its ink.
    if (placement.fitMargin || !hasWidth)
        layout.centre.x = ink.x + ink.width / 2.0;
    if (placement.fitMargin || !hasHeight)
        layout.centre.y = ink.y + ink.height / 2.0;
    // The absolute value is needed because a negative scale mirrors the drawing. Ink 40 wide with
    // the default margin gives 42.
    if (!hasWidth)
        layout.size.x = std::ceil(ink.width * layout.scale * std::abs(placement.scale.x) + margins);
    if (!hasHeight)
        layout.size.y = std::ceil(ink.height * layout.scale * std::abs(placement.scale.y) + margins);
    return layout;
}

// Read the transform from right to left: the layout's centre goes to the origin, is scaled and
// turned there, and then goes to the middle of the image plus the move. The move is therefore not
// scaled by the placement, only by density.
void draw(const Drawing& drawing, const Layout& layout, double density, Image& image) {
    const Placement& place = drawing.placement;
    if (drawing.markup.empty() || place.scale.x == 0 || place.scale.y == 0)
        return;
    drawMarkup(
        fmt::format(
            R"svg(<g opacity="{}" transform="translate({} {}) rotate({}) scale({} {}) translate({} {})">{}</g>)svg",
            place.opacity, image.width / 2.0 + density * place.move.x, image.height / 2.0 + density * place.move.y,
            place.rotate, density * layout.scale * place.scale.x, density * layout.scale * place.scale.y,
            -layout.centre.x, -layout.centre.y, drawing.markup),
        image);
}

/// A layer with no size of its own keeps its origin on the frame's centre instead of being measured.
Layout layOutUpper(const Drawing& drawing, Pair frameSize) {
    if (drawing.placement.size || drawing.size.x > 0)
        return layOut(drawing);
    Drawing sized = drawing;
    // With both sides set, layOut returns at once or, given a fitMargin, fits the drawing into the
    // frame.
    sized.size = frameSize;
    return layOut(sized);
}

} // namespace

Picture rasterise(const ComposedFrame& frame) {
    return within(frame.where, [&] {
        // Needs at least one drawing in the frame.
        const Layout base = layOut(frame.drawings.front());
        const Pair size{std::round(base.size.x), std::round(base.size.y)};
        const Image exact = blankImage(size.x * frame.density, size.y * frame.density);
        // One more pixel all round shows what the edge cuts off.
        Image canvas(exact.width + 2, exact.height + 2);
        // The canvas has the same extra pixel on both sides, so its middle is still that of the
        // exact image.
        draw(frame.drawings.front(), base, frame.density, canvas);
        for (size_t i = 1; i < frame.drawings.size(); ++i)
            draw(frame.drawings[i], layOutUpper(frame.drawings[i], base.size), frame.density, canvas);

        constexpr uint32_t kSolidAlpha = 140;
        // Fainter pixels, such as soft shadows, do not count as cut off. For an exact width of 100
        // the canvas is 102 wide, so solid ink in column 0 or 101 lies outside the frame.
        const Rect solid = canvas.ink(kSolidAlpha);
        const bool overflows =
            solid.width > 0 && (solid.x == 0 || solid.y == 0 || solid.x + solid.width == canvas.width ||
                                solid.y + solid.height == canvas.height);
        return Picture{frame.name, canvas.cropped({1, 1, exact.width, exact.height}), size, overflows && !frame.bleeds};
    });
}

void drawMarkup(const std::string& markup, Image& image) {
    const RsvgRectangle viewport{0, 0, static_cast<double>(image.width), static_cast<double>(image.height)};
    GError* error = nullptr;
    // The temporary handle lives until the end of this statement, and so through the whole
    // rendering.
    rsvg_handle_render_document(parse(markup, image.width, image.height).get(), image.context().get(), &viewport,
                                &error);
    check(error);
}

} // namespace baker
