#include "engine/label_outline.h"

#include "engine/internal/font.h"
#include "engine/internal/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int kChannels = 4; // alpha, red, green, blue: the order of the page's pixels, from the top byte down

/// What one stamp adds to a channel, for each value of the label's coverage: the coverage times the channel's value,
/// rounded as the device rounds.
using Ramp = std::array<std::uint8_t, kOpaque + 1>;

Ramp rampTo(std::uint8_t value) {
    Ramp ramp{};
    for (int coverage = 0; coverage <= kOpaque; ++coverage)
        ramp[coverage] = static_cast<std::uint8_t>((coverage * value + kOpaque / 2) / kOpaque);
    return ramp;
}

/// Adds one stamp of `text`, with its top left corner at `corner`, to the sums of each channel.
void stamp(const Coverage& text, SDL_Point corner, const std::array<Ramp, kChannels>& ramps,
           std::vector<std::array<int, kChannels>>& sums, SDL_Point size) {
    for (int y = std::max(0, -corner.y); y < text.height && corner.y + y < size.y; ++y) {
        const int left = std::max(0, -corner.x);
        const int right = std::min(text.width, size.x - corner.x);
        const std::uint8_t* row = text.alpha.data() + static_cast<std::size_t>(y) * text.width;
        std::array<int, kChannels>* out = sums.data() + static_cast<std::size_t>(corner.y + y) * size.x + corner.x;
        for (int x = left; x < right; ++x) {
            for (int channel = 0; channel < kChannels; ++channel)
                out[x][channel] += ramps[channel][row[x]];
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

    // Premultiplied, and summed as a device sums what it blends additively, saturating at full.
    const auto premultiplied = [&](std::uint8_t channel) { return multiply(channel, inkOpacity); };
    const std::array<Ramp, kChannels> ramps{rampTo(inkOpacity), rampTo(premultiplied(ink.r)),
                                            rampTo(premultiplied(ink.g)), rampTo(premultiplied(ink.b))};
    std::vector<std::array<int, kChannels>> sums(static_cast<std::size_t>(size.x) * size.y);

    // Each stamp lands on whole pixels, as the label itself would.
    const Affine canvas{scale, 0, 0, -scale, 0, getHeight() * scale};
    const Vec2 textCorner{text->getTextBox().minX(), text->getTextBox().maxY()};
    for (int k = 0; k < kStamps; ++k) {
        const double angle = 2 * std::numbers::pi * k / kStamps;
        const Vec2 origin = Vec2(margin, margin) + Vec2(std::sin(angle), std::cos(angle)) * margin;
        const Vec2 corner = (canvas * Affine{1, 0, 0, 1, origin.x, origin.y}).apply(textCorner);
        stamp(coverage, {static_cast<int>(std::lround(corner.x)), static_cast<int>(std::lround(corner.y))}, ramps, sums,
              size);
    }

    std::vector<std::uint32_t> pixels(sums.size());
    std::ranges::transform(sums, pixels.begin(), [](const std::array<int, kChannels>& sum) {
        std::uint32_t pixel = 0;
        for (const int channel : sum)
            pixel = pixel << 8 | static_cast<std::uint32_t>(std::min<int>(channel, kOpaque));
        return pixel;
    });
    slot->fill(renderer, pixels);
}

} // namespace engine
