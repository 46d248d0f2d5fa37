#include "lobby/pets/pet_rules.h"

#include <SDL2/SDL_image.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace jolvak {
namespace {

/// Where a frame's picture covers the frame, in pixels of the untrimmed frame.
struct Shadow {
    int width = 0;
    std::vector<bool> covered;
};

/// A sheet as the build baked it.
class BakedSheet {
public:
    explicit BakedSheet(const std::string& name)
        : image_(IMG_Load(fmt::format("{}/Images/{}.png", JOLVAK_RESOURCE_DIR, name).c_str()), SDL_FreeSurface) {
        plist_.load_file(fmt::format("{}/Images/{}.plist", JOLVAK_RESOURCE_DIR, name).c_str());
        if (image_)
            image_.reset(SDL_ConvertSurfaceFormat(image_.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }

    /// What a frame tinted black, as the pet book shows a legend that is not owned, would cover: every pixel that
    /// is at least half opaque.
    Shadow shadow(const std::string& frame) const {
        SDL_Rect place{};
        SDL_FRect kept{};
        int pointsWide = 0, pointsHigh = 0;
        std::sscanf(field(frame, "frame").c_str(), "{{%d,%d},{%d,%d}}", &place.x, &place.y, &place.w, &place.h);
        std::sscanf(field(frame, "sourceColorRect").c_str(), "{{%f,%f},{%f,%f}}", &kept.x, &kept.y, &kept.w, &kept.h);
        std::sscanf(field(frame, "sourceSize").c_str(), "{%d,%d}", &pointsWide, &pointsHigh);
        const int density = kept.w > 0 ? static_cast<int>(std::lround(place.w / kept.w)) : 0;
        Shadow shadow{pointsWide * density, std::vector<bool>(pointsWide * pointsHigh * density * density)};
        if (!image_ || density == 0)
            return shadow;
        const auto left = static_cast<int>(std::lround(kept.x * density));
        const auto top = static_cast<int>(std::lround(kept.y * density));
        const auto* pixels = static_cast<const uint32_t*>(image_->pixels);
        for (int y = 0; y < place.h; ++y)
            for (int x = 0; x < place.w; ++x) {
                constexpr uint32_t kHalfOpaque = 0x80;
                if (pixels[(place.y + y) * image_->w + place.x + x] >> 24 >= kHalfOpaque)
                    shadow.covered[(top + y) * shadow.width + left + x] = true;
            }
        return shadow;
    }

private:
    std::string field(const std::string& frame, const std::string& key) const {
        const std::string path = fmt::format("//key[.='{}']/following-sibling::*[1]/key[.='{}']", frame, key);
        return plist_.select_node(path.c_str()).node().next_sibling().child_value();
    }

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image_;
    pugi::xml_document plist_;
};

/// The part of the two shadows' union that both cover: 1 for the same shape.
double overlap(const Shadow& a, const Shadow& b) {
    int both = 0, either = 0;
    for (size_t i = 0; i < a.covered.size() && i < b.covered.size(); ++i) {
        both += a.covered[i] && b.covered[i];
        either += a.covered[i] || b.covered[i];
    }
    return either > 0 ? static_cast<double>(both) / either : 1;
}

// A legend that the player lacks is a black shadow in the pet book, so its outline alone must say which family it
// crowns: no two legends may share one glowing shape.
TEST(PetFigures, EveryLegendCastsAShadowOfItsOwn) {
    const BakedSheet sheet("Pet");
    constexpr int kFirstLegend = (kPetGrades - 1) * kPetFamilies + 1;
    std::vector<Shadow> legends;
    for (int family = 0; family < kPetFamilies; ++family) {
        legends.push_back(sheet.shadow(fmt::format("pet_{:02}_01.png", kFirstLegend + family)));
        ASSERT_GT(std::count(legends.back().covered.begin(), legends.back().covered.end(), true), 0);
    }

    // Two different figures of one size and place still share much of their middle.
    constexpr double kMostShared = 0.85;
    for (int a = 0; a < kPetFamilies; ++a)
        for (int b = a + 1; b < kPetFamilies; ++b)
            EXPECT_LT(overlap(legends[a], legends[b]), kMostShared)
                << "pets " << kFirstLegend + a << " and " << kFirstLegend + b;
}

} // namespace
} // namespace jolvak
