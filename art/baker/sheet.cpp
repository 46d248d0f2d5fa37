/*
 * Trims each picture to its ink, packs the distinct results into one texture and describes every
 * frame in a property list. Trimming works in whole points, so a tile's sides are multiples of its
 * picture's density. Tiles, places and trimmed entries are tied together by index alone: a picture
 * leads to its entry, and the entry's tile number to both the tile and its place. Places include
 * the extruded border, which is taken off again wherever a tile is pasted or listed.
 */
#include "art/baker/sheet.h"

#include <pugixml.hpp>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>

namespace baker {
namespace {

constexpr int kLongestSide = 2048;
/// Edge pixels are repeated this far, so that filtering never reads a neighbour.
constexpr int kExtrusion = 1;

struct Trimmed {
    Rect area;       ///< Within the untrimmed picture.
    size_t tile = 0; ///< Identical pictures share one.
};

/// In whole points. One clear pixel stays around the ink, so that a scaled or turned sprite keeps soft edges.
Rect trimmedArea(const Picture& picture) {
    // A picture without ink yields an empty box at the origin, which the rounding below turns into
    // one clear point, so no tile is ever empty. The picture's sides should be multiples of the
    // density, as the divisions round down.
    const Rect ink = picture.image.ink();
    const int density = picture.density;
    const int left = std::max(ink.x - 1, 0) / density;
    const int top = std::max(ink.y - 1, 0) / density;
    // Adding the density is the one clear pixel plus density - 1 to round up. At density 2, ink
    // that ends before pixel 17 gives 19 / 2 = 9 points, or 18 pixels, which keeps pixel 17 clear.
    const int right = std::min(ink.x + ink.width + density, picture.image.width) / density;
    const int bottom = std::min(ink.y + ink.height + density, picture.image.height) / density;
    return {left, top, right - left, bottom - top};
}

bool packInto(int width, int heuristic, std::vector<stbrp_rect>& places) {
    // With as many nodes as the target is wide, the packer need not round widths up. The context
    // points into this vector, so both live just for this call.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kLongestSide, nodes.data(), width);
    stbrp_setup_heuristic(&context, heuristic);
    return stbrp_pack_rects(&context, places.data(), static_cast<int>(places.size())) != 0;
}

std::vector<stbrp_rect> pack(const std::vector<Image>& tiles) {
    std::vector<stbrp_rect> places;
    double area = 0;
    for (const Image& tile : tiles) {
        places.push_back({.w = tile.width + 2 * kExtrusion, .h = tile.height + 2 * kExtrusion});
        area += places.back().w * places.back().h;
    }
    // Returns the narrowest width that works. One below the square root of the area would need a
    // sheet taller than wide: 90000 pixels start at 512, as 256 is less than 300. The widest is
    // tried regardless, since it is the last chance.
    for (int width = 64; width <= kLongestSide; width *= 2)
        for (const int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight})
            if ((width >= std::sqrt(area) || width == kLongestSide) && packInto(width, heuristic, places))
                return places;
    fail("the frames do not fit into {0} x {0}; they cover {1:.0f}% of that", kLongestSide,
         100 * area / (kLongestSide * kLongestSide));
}

// In a property list a key and its value are siblings, so the two must be appended together and in
// this order. The returned node is a handle into the document, which lets callers fill it although
// they hold it by value.
pugi::xml_node addMember(pugi::xml_node dict, const std::string& key, const char* type) {
    dict.append_child("key").text() = key.c_str();
    return dict.append_child(type);
}

void addString(pugi::xml_node dict, const std::string& key, const std::string& value) {
    addMember(dict, key, "string").text() = value.c_str();
}

std::string pairText(int first, int second) {
    return fmt::format("{{{},{}}}", first, second);
}

std::string rectText(Rect rect) {
    return fmt::format("{{{},{}}}", pairText(rect.x, rect.y), pairText(rect.width, rect.height));
}

Image paint(const std::vector<Image>& tiles, const std::vector<stbrp_rect>& places) {
    int width = 1, height = 1;
    for (const stbrp_rect& place : places) {
        width = std::max(width, place.x + place.w);
        height = std::max(height, place.y + place.h);
    }
    Image texture(width, height);
    for (size_t i = 0; i < tiles.size(); ++i)
        texture.paste(tiles[i], places[i].x + kExtrusion, places[i].y + kExtrusion, kExtrusion);
    return texture;
}

} // namespace

void writeSheet(const std::vector<Picture>& pictures, const fs::path& png, const fs::path& plist) {
    std::vector<Image> tiles;
    std::vector<Trimmed> trimmed;
    for (const Picture& picture : pictures) {
        const Rect area = trimmedArea(picture);
        const int density = picture.density;
        Image tile =
            picture.image.cropped({area.x * density, area.y * density, area.width * density, area.height * density});
        // An index equal to the number of tiles means that no equal tile was found, and it is
        // exactly the index the new one gets when appended below. The area is kept per picture,
        // since equal tiles may come from different positions.
        trimmed.push_back({area, static_cast<size_t>(std::ranges::find(tiles, tile) - tiles.begin())});
        if (trimmed.back().tile == tiles.size())
            tiles.push_back(std::move(tile));
    }
    const std::vector<stbrp_rect> places = pack(tiles);
    paint(tiles, places).writePng(png);

    pugi::xml_document document;
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    root = root.append_child("dict");
    const pugi::xml_node frames = addMember(root, "frames", "dict");
    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto& [area, tile] = trimmed[i];
        const pugi::xml_node frame = addMember(frames, pictures[i].name, "dict");
        addString(frame, "frame",
                  rectText({places[tile].x + kExtrusion, places[tile].y + kExtrusion, tiles[tile].width,
                            tiles[tile].height}));
        addString(frame, "sourceColorRect", rectText(area));
        addString(
            frame, "sourceSize",
            pairText(pictures[i].image.width / pictures[i].density, pictures[i].image.height / pictures[i].density));
    }
    addString(addMember(root, "metadata", "dict"), "textureFileName", png.filename());
    if (!document.save_file(plist.c_str()))
        fail("cannot write {}", plist.string());
}

} // namespace baker
