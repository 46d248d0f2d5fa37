#include "engine/text/label_outline.h"

#include "engine/internal/font.h"
#include "engine/internal/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// What one stamp adds to a channel, for each value of the label's coverage: the coverage times the channel's value,
/// rounded as the device rounds.
using Ramp = std::array<std::uint8_t, kOpaque + 1>;

/// One of the page's colour channels, summed over the stamps.
struct Channel {
    explicit Channel(std::uint8_t channelValue, std::size_t pixels) : value(channelValue), sums(value ? pixels : 0) {
        for (int coverage = 0; coverage <= kOpaque; ++coverage)
            ramp[coverage] = static_cast<std::uint8_t>((coverage * value + kOpaque / 2) / kOpaque);
    }

    std::uint8_t value;
    Ramp ramp{};
    std::vector<std::uint16_t> sums;
};

/// A place where stamps land, and how many land there.
struct Stamp {
    SDL_Point corner{};
    int count = 0;
};

/// Adds the stamps of `text`, each with its top left corner at its place, to the sums of a channel.
void stamp(const Coverage& text, const Stamp& stamps, Channel& channel, SDL_Point size) {
    const SDL_Point corner = stamps.corner;
    const int left = std::max(0, -corner.x);
    const int right = std::min(text.width, size.x - corner.x);
    for (int y = std::max(0, -corner.y); y < text.height && corner.y + y < size.y; ++y) {
        const std::uint8_t* row = text.alpha.data() + static_cast<std::size_t>(y) * text.width;
        std::uint16_t* out = channel.sums.data() + static_cast<std::size_t>(corner.y + y) * size.x + corner.x;
        // Full ink adds the coverage itself, in a loop that the compiler can widen.
        if (channel.value == kOpaque) {
            for (int x = left; x < right; ++x)
                out[x] = static_cast<std::uint16_t>(out[x] + stamps.count * row[x]);
        } else {
            for (int x = left; x < right; ++x)
                out[x] = static_cast<std::uint16_t>(out[x] + stamps.count * channel.ramp[row[x]]);
        }
    }
}

} // namespace

LabelOutline::LabelOutline() {
    setAnchorPoint({0.5f, 0.5f});
}

LabelOutline::~LabelOutline() = default;

bool LabelOutline::init(Label* label, float width, Color3 colour, std::uint8_t opacity) {
    text = Ref<Label>(label);
    margin = width;
    ink = colour;
    inkOpacity = opacity;
    setContentSize({label->getWidth() + 2 * width, label->getHeight() + 2 * width});
    return true;
}

void LabelOutline::draw(Renderer& renderer, const DrawState& state) {
    if (!renderer.shows(state.transform.bounds({{}, getContentSize()})))
        return;
    if (!slot || !slot->suits(renderer))
        paint(renderer);
    slot->draw(renderer, state, Blend::Normal, {0, getHeight()});
}

void LabelOutline::paint(Renderer& renderer) {
    slot.reset();
    slot = renderer.atlas().allocate(renderer, getContentSize());
    const float scale = renderer.pixelsPerPoint();
    const Coverage coverage = text->render(scale);
    const Size room = slot->texels().size;
    const SDL_Point size{static_cast<int>(room.width), static_cast<int>(room.height)};

    // Each stamp lands on whole pixels, as the label itself would; so several land on the same.
    const Affine canvas{scale, 0, 0, -scale, 0, getHeight() * scale};
    const Vec2 textCorner{text->getTextBox().minX(), text->getTextBox().maxY()};
    std::vector<Stamp> stamps;
    for (int k = 0; k < kStamps; ++k) {
        const double angle = 2 * std::numbers::pi * k / kStamps;
        const Vec2 origin = Vec2(margin, margin) + Vec2(std::sin(angle), std::cos(angle)) * margin;
        const Vec2 point = (canvas * Affine{1, 0, 0, 1, origin.x, origin.y}).apply(textCorner);
        const SDL_Point corner{static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y))};
        const auto same = std::ranges::find_if(
            stamps, [&](const Stamp& other) { return other.corner.x == corner.x && other.corner.y == corner.y; });
        if (same == stamps.end())
            stamps.push_back({corner, 1});
        else
            ++same->count;
    }

    // Premultiplied, in the order of the page's pixels from the top byte down, and summed as a device sums what it
    // blends additively, saturating at full.
    const std::size_t pixelCount = static_cast<std::size_t>(size.x) * size.y;
    const auto premultiplied = [&](std::uint8_t channel) { return multiply(channel, inkOpacity); };
    std::array<Channel, 4> channels{Channel(inkOpacity, pixelCount), Channel(premultiplied(ink.r), pixelCount),
                                    Channel(premultiplied(ink.g), pixelCount),
                                    Channel(premultiplied(ink.b), pixelCount)};
    std::vector<std::uint32_t> pixels(pixelCount, 0);
    for (Channel& channel : channels) {
        for (const Stamp& place : stamps) {
            if (channel.value)
                stamp(coverage, place, channel, size);
        }
        for (std::size_t i = 0; i < pixelCount; ++i) {
            const int sum = channel.value ? channel.sums[i] : 0;
            pixels[i] = pixels[i] << 8 | static_cast<std::uint32_t>(std::min<int>(sum, kOpaque));
        }
    }
    slot->fill(renderer, pixels);
}

} // namespace engine
