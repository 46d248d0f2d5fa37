/*
 * Trims pictures to their ink, packs the distinct tiles into the smallest sheet it can find, and
 * lists every frame with its pieces and opaque box. Pixels are the unit up to the property list,
 * where all but the place in the texture is scaled to points. Places, pieces and opaque boxes run
 * parallel to the tiles, and each picture reaches them through the tile number in its trimmed
 * entry. The list of tiles must therefore be complete before packing starts.
 */
#include "art/baker/sheets/sheet.h"

#include "art/baker/sheets/opaque_box.h"
#include "art/baker/sheets/pieces.h"

#include <pugixml.hpp>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>

namespace baker {
namespace {

constexpr int kLongestSide = 2048;
// Divides kLongestSide evenly, so the last breadth tried is the full 2048. A smaller step means
// more trials for each sheet: 16 gives 128 breadths, each tried with two heuristics in two
// directions.
constexpr int kBreadthStep = 16;
/// Edge pixels are repeated this far, so that filtering never reads a neighbour.
constexpr int kExtrusion = 1;

struct Trimmed {
    Rect area;       ///< Within the untrimmed picture.
    size_t tile = 0; ///< Identical pictures share one.
};

/// One clear pixel stays around the ink, so that a scaled or turned sprite keeps soft edges.
Rect trimmedArea(const Image& image) {
    const Rect ink = image.ink();
    // Ink from column 7, 10 wide, gives 6 to 18: a box 12 wide with a clear pixel on each side. At
    // the picture's edge the clamps leave that pixel out. A picture without ink still gives a box
    // of one pixel, which cropping and extruding rely on.
    const int left = std::max(ink.x - 1, 0);
    const int top = std::max(ink.y - 1, 0);
    return {left, top, std::min(ink.x + ink.width + 1, image.width) - left,
            std::min(ink.y + ink.height + 1, image.height) - top};
}

bool packInto(int width, int heuristic, std::vector<stbrp_rect>& places) {
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kLongestSide, nodes.data(), width);
    // Must follow the initialisation, which sets the default heuristic.
    stbrp_setup_heuristic(&context, heuristic);
    return stbrp_pack_rects(&context, places.data(), static_cast<int>(places.size())) != 0;
}

// Swaps positions along with sizes, so it serves both to turn the input before packing and to turn
// a finished layout back.
void transpose(std::vector<stbrp_rect>& places) {
    for (stbrp_rect& place : places) {
        std::swap(place.x, place.y);
        std::swap(place.w, place.h);
    }
}

Rect extentOf(const std::vector<stbrp_rect>& places) {
    // Starts at one by one, so that even an empty list of places gives a valid texture size.
    // Measures what is used, not the breadth that was offered.
    Rect extent{0, 0, 1, 1};
    for (const stbrp_rect& place : places) {
        extent.width = std::max(extent.width, place.x + place.w);
        extent.height = std::max(extent.height, place.y + place.h);
    }
    return extent;
}

int areaOf(const std::vector<stbrp_rect>& places) {
    const Rect extent = extentOf(places);
    return extent.width * extent.height;
}

/// The packer fills rows, highest pictures first. Every gap costs texture memory, so this tries many breadths, and
/// columns as well as rows, and keeps the smallest sheet.
std::vector<stbrp_rect> pack(const std::vector<Image>& tiles) {
    std::vector<stbrp_rect> places;
    double area = 0;
    for (const Image& tile : tiles) {
        places.push_back({.w = tile.width + 2 * kExtrusion, .h = tile.height + 2 * kExtrusion});
        area += places.back().w * places.back().h;
    }
    std::vector<stbrp_rect> best;
    for (const bool inColumns : {false, true}) {
        for (int breadth = kBreadthStep; breadth <= kLongestSide; breadth += kBreadthStep)
            for (const int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
                // Packs a copy, so that `places` keeps nothing but sizes for the next trial.
                std::vector<stbrp_rect> trial = places;
                // The area is looked at only after a successful packing, since the positions of
                // pictures that did not fit mean nothing. On a tie the earlier layout stays: 90 x
                // 60 replaces 60 x 100, but not 54 x 100.
                if (!packInto(breadth, heuristic, trial) || (!best.empty() && areaOf(trial) >= areaOf(best)))
                    continue;
                // In the second pass the sizes are swapped, so the packer's rows become columns
                // once turned back, and the breadth then limits the height.
                if (inColumns)
                    transpose(trial);
                best = std::move(trial);
            }
        // Turns the sizes for the pass over columns, and back again after it.
        transpose(places);
    }
    // Without tiles both are empty and the empty layout is valid; with tiles, `best` stays empty
    // only if no trial fitted.
    if (best.size() == places.size())
        return best;
    fail("the frames do not fit into {0} x {0}; they cover {1:.0f}% of that", kLongestSide,
         100 * area / (kLongestSide * kLongestSide));
}

pugi::xml_node addMember(pugi::xml_node dict, const std::string& key, const char* type) {
    dict.append_child("key").text() = key.c_str();
    return dict.append_child(type);
}

void addString(pugi::xml_node dict, const std::string& key, const std::string& value) {
    addMember(dict, key, "string").text() = value.c_str();
}

std::string pairText(double first, double second) {
    // The g format drops trailing zeros and keeps six significant digits, so points may be
    // fractions: 12.5 stays 12.5 and 3.0 becomes 3.
    return fmt::format("{{{:g},{:g}}}", first, second);
}

std::string rectText(Rect rect, Pair scale = {1, 1}) {
    return fmt::format("{{{},{}}}", pairText(rect.x * scale.x, rect.y * scale.y),
                       pairText(rect.width * scale.x, rect.height * scale.y));
}

/// Like the trimmed box, within the untrimmed picture.
std::string placedText(Rect box, Rect area, Pair scale) {
    // The box counts from the tile's corner, so the trimmed offset is added before scaling: a box
    // at 32 in a tile trimmed at 6 starts at pixel 38, or at 19 points with a scale of 0.5.
    return rectText({area.x + box.x, area.y + box.y, box.width, box.height}, scale);
}

void addPieces(pugi::xml_node frame, const std::vector<Rect>& pieces, Rect area, Pair scale) {
    // Without pieces the key is left out altogether, rather than written with an empty array.
    if (pieces.empty())
        return;
    pugi::xml_node list = addMember(frame, "pieces", "array");
    for (const Rect& piece : pieces)
        list.append_child("string").text() = placedText(piece, area, scale).c_str();
}

Image paint(const std::vector<Image>& tiles, const std::vector<stbrp_rect>& places) {
    const Rect extent = extentOf(places);
    Image texture(extent.width, extent.height);
    for (size_t i = 0; i < tiles.size(); ++i)
        texture.paste(tiles[i], places[i].x + kExtrusion, places[i].y + kExtrusion, kExtrusion);
    return texture;
}

} // namespace

void writeSheet(const std::vector<Picture>& pictures, const fs::path& png, const fs::path& plist) {
    std::vector<Image> tiles;
    std::vector<Trimmed> trimmed;
    for (const Picture& picture : pictures) {
        const Rect area = trimmedArea(picture.image);
        Image tile = picture.image.cropped(area);
        trimmed.push_back({area, static_cast<size_t>(std::ranges::find(tiles, tile) - tiles.begin())});
        if (trimmed.back().tile == tiles.size())
            tiles.push_back(std::move(tile));
    }
    const std::vector<stbrp_rect> places = pack(tiles);
    paint(tiles, places).writePng(png);
    std::vector<std::vector<Rect>> tilePieces;
    // Worked out once for each tile, so that pictures sharing a tile share the result; only the
    // offset and scale differ between them.
    std::ranges::transform(tiles, std::back_inserter(tilePieces), piecesOf);
    std::vector<Rect> opaqueBoxes;
    std::ranges::transform(tiles, std::back_inserter(opaqueBoxes), opaqueBoxOf);

    pugi::xml_document document;
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    root = root.append_child("dict");
    const pugi::xml_node frames = addMember(root, "frames", "dict");
    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto& [area, tile] = trimmed[i];
        const pugi::xml_node frame = addMember(frames, pictures[i].name, "dict");
        addString(frame, "frame",
                  rectText({places[tile].x + kExtrusion, places[tile].y + kExtrusion, area.width, area.height}));
        // The place in the texture is in pixels, the rest in points.
        const Pair size = pictures[i].size;
        const Pair scale{size.x / pictures[i].image.width, size.y / pictures[i].image.height};
        addString(frame, "sourceColorRect", rectText(area, scale));
        addString(frame, "sourceSize", pairText(size.x, size.y));
        addPieces(frame, tilePieces[tile], area, scale);
        // A zero width is how opaqueBoxOf reports that no box is large enough, as with one of 60 x
        // 60, which is below 64 x 64.
        if (opaqueBoxes[tile].width > 0)
            addString(frame, "opaqueRect", placedText(opaqueBoxes[tile], area, scale));
    }
    addString(addMember(root, "metadata", "dict"), "textureFileName", png.filename());
    if (!document.save_file(plist.c_str()))
        fail("cannot write {}", plist.string());
}

} // namespace baker
