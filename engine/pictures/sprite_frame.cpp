/*
 * Reads sheets into named frames and draws frames, or parts of them, as textured quads. Two spaces
 * meet here: boxes within a picture are in points with y upwards, while places in the texture are
 * in texels with y from the top; upright and texelsOf convert between them. Drawing a part cuts it
 * to the inked pieces, and drawKept stretches what is left. The cache maps names to frames and
 * remembers which sheets it holds in full, so that the same file is not read twice.
 */
#include "engine/pictures/sprite_frame.h"

#include "engine/base/log.h"
#include "engine/internal/plist.h"
#include "engine/internal/renderer.h"
#include "engine/platform/files.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace engine {
namespace {

/// The numbers in a text such as "{{1,2},{3,4}}".
std::array<float, 4> numbersIn(std::string_view text) {
    // Starts as zeros, which stay wherever the text has no number: "{5,6}" gives 5, 6, 0, 0, and a
    // missing entry four zeros.
    std::array<float, 4> numbers{};
    for (float& number : numbers) {
        // With no number left, find_first_not_of returns npos, and min then removes just the rest.
        text.remove_prefix(std::min(text.size(), text.find_first_not_of("{}, ")));
        text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), number).ptr - text.data());
    }
    return numbers;
}

/// A box given with y from the top of a picture `height` high.
Rect upright(std::string_view text, float height) {
    // In a picture 100 high, "{{10,20},{30,40}}" gets y = 100 - 20 - 40 = 40.
    const auto box = numbersIn(text);
    return {box[0], height - box[1] - box[3], box[2], box[3]};
}

/// The place is in texels and the rest in points, so a frame may have more than one texel per point.
Ref<SpriteFrame> readFrame(std::string name, pugi::xml_node entry, Texture* sheet) {
    const auto place = numbersIn(plist::value(entry, "frame").child_value());
    const auto size = numbersIn(plist::value(entry, "sourceSize").child_value());
    std::vector<Rect> pieces;
    for (const pugi::xml_node piece : plist::value(entry, "pieces").children("string"))
        pieces.push_back(upright(piece.child_value(), size[1]));
    // Optional: without it the opaque part is empty, and the frame claims to hide nothing.
    const pugi::xml_node opaque = plist::value(entry, "opaqueRect");
    return makeRef<SpriteFrame>(std::move(name), sheet, Rect(place[0], place[1], place[2], place[3]),
                                upright(plist::value(entry, "sourceColorRect").child_value(), size[1]),
                                Size(size[0], size[1]), std::move(pieces),
                                opaque ? upright(opaque.child_value(), size[1]) : Rect{});
}

} // namespace

SpriteFrame::SpriteFrame(std::string frameName, Ref<Texture> sheet, Rect place, Rect trimmedPart, Size untrimmed,
                         std::vector<Rect> inkedParts, Rect opaquePart)
    : name(std::move(frameName)), texture(std::move(sheet)), texels(place), trimmed(trimmedPart), size(untrimmed),
      pieces(std::move(inkedParts)) {
    // Bilinear filtering reads up to a texel beyond a point.
    const Size texel{trimmed.size.width / texels.size.width, trimmed.size.height / texels.size.height};
    // The opaque part loses one texel on each side. At two texels per point a texel is 0.5 points,
    // so a width of 20 shrinks to 19. A part of two texels or less has no such core and leaves
    // solid empty.
    if (opaquePart.size.width > 2 * texel.width && opaquePart.size.height > 2 * texel.height)
        solid = {opaquePart.origin + Vec2{texel.width, texel.height},
                 {opaquePart.size.width - 2 * texel.width, opaquePart.size.height - 2 * texel.height}};
}

// Copies the Ref instead of moving it, as the other arguments read the texture in no fixed order.
// The texture must not be null.
SpriteFrame::SpriteFrame(std::string frameName, Ref<Texture> whole)
    : SpriteFrame(std::move(frameName), whole, {{}, whole->getSize()}, {{}, whole->getSize()}, whole->getSize()) {}

void SpriteFrame::draw(Renderer& renderer, const DrawState& state, Blend blend) const {
    if (pieces.empty())
        renderer.drawQuad(texture, texels, trimmed, state, blend, solid);
    else
        drawPart(renderer, state, blend, trimmed, trimmed);
}

void SpriteFrame::drawPart(Renderer& renderer, const DrawState& state, Blend blend, const Rect& part,
                           const Rect& box) const {
    // Without pieces the whole trimmed part counts as ink. Otherwise each piece becomes a quad of
    // its own, so the gaps between them cost no drawing.
    if (pieces.empty()) {
        drawKept(renderer, state, blend, part.intersection(trimmed), part, box);
        return;
    }
    for (const Rect& piece : pieces)
        drawKept(renderer, state, blend, part.intersection(piece), part, box);
}

void SpriteFrame::drawKept(Renderer& renderer, const DrawState& state, Blend blend, const Rect& kept, const Rect& part,
                           const Rect& box) const {
    if (kept.isEmpty())
        return;
    // The scale comes from the whole part, not from the kept piece, so that pieces stay in their
    // places. If a part 100 wide from x = 0 goes to a box 50 wide at x = 200, ink from 10 to 30
    // lands on 205 to 215.
    const Vec2 stretch{box.size.width / part.size.width, box.size.height / part.size.height};
    const auto placed = [&](const Rect& inPart) {
        return Rect(box.minX() + (inPart.minX() - part.minX()) * stretch.x,
                    box.minY() + (inPart.minY() - part.minY()) * stretch.y, inPart.size.width * stretch.x,
                    inPart.size.height * stretch.y);
    };
    // solid is cut to the kept piece before it is placed, so a quad never claims to hide more than
    // it covers.
    renderer.drawQuad(texture, texelsOf(kept), placed(kept), state, blend, placed(solid.intersection(kept)));
}

bool SpriteFrame::isClear(const Rect& part) const {
    // Matches only exactly equal parts, and each new one adds an entry that stays as long as the
    // frame.
    const auto known = std::ranges::find(clearParts, part, &std::pair<Rect, bool>::first);
    if (known != clearParts.end())
        return known->second;
    const Rect kept = part.intersection(trimmed);
    const bool clear = kept.isEmpty() || (texture && texture->isClear(texelsOf(kept)));
    clearParts.emplace_back(part, clear);
    return clear;
}

Rect SpriteFrame::texelsOf(const Rect& kept) const {
    // Each side of the texels is rounded on its own, so the two directions may differ slightly in density.
    const Vec2 density{texels.size.width / trimmed.size.width, texels.size.height / trimmed.size.height};
    // y is measured down from the top of the trimmed part. With 50 points on 100 texels, a strip
    // from y = 30 to 40 starts (50 - 40) * 2 = 20 texels below the top of the frame's place and is
    // 20 high.
    return {texels.minX() + (kept.minX() - trimmed.minX()) * density.x,
            texels.minY() + (trimmed.maxY() - kept.maxY()) * density.y, kept.size.width * density.x,
            kept.size.height * density.y};
}

SpriteFrameCache& frameCache() {
    static SpriteFrameCache instance;
    return instance;
}

void SpriteFrameCache::addSpriteFramesWithFile(std::string_view file) {
    const std::filesystem::path path = files::find(file).value_or("");
    if (wholeSheets.contains(path))
        return;
    pugi::xml_document document;
    const pugi::xml_node root = plist::load(document, path);
    if (!root) {
        log::missing("sheet", file);
        return;
    }

    const pugi::xml_node metadata = plist::value(root, "metadata");
    const std::filesystem::path textureName = plist::value(metadata, "textureFileName").child_value();
    // The texture's name is relative to the sheet's folder: "ui/a.plist" naming "a.png" asks for
    // "ui/a.png".
    Texture* texture = textureCache().addImage((std::filesystem::path(file).parent_path() / textureName).string());
    if (!texture)
        return;
    // In a plist, a key's value is the element after it. A name that is already known passes to
    // this sheet, along with its entry's path.
    for (const pugi::xml_node key : plist::value(root, "frames").children("key"))
        frames[key.child_value()] = {readFrame(key.child_value(), key.next_sibling(), texture), path};
    // Marked only at the end, so a sheet or texture that was missing is tried again by the next
    // call.
    wholeSheets.insert(path);
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(std::string_view name) const {
    const auto entry = frames.find(name);
    // The cache holds the reference. A caller that keeps the frame beyond its removal needs a Ref
    // of its own.
    if (entry != frames.end())
        return entry->second.frame;
    log::missing("frame", name);
    return nullptr;
}

bool SpriteFrameCache::contains(std::string_view name) const {
    return frames.contains(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(std::string_view file) {
    const std::string path = files::find(file).value_or("");
    // Goes by the sheet that each entry came from last, so a name since taken over by another
    // sheet stays.
    std::erase_if(frames, [&](const auto& entry) { return entry.second.sheet == path; });
    wholeSheets.erase(path);
}

void SpriteFrameCache::removeSpriteFrameByName(std::string_view name) {
    const auto entry = frames.find(name);
    if (entry == frames.end())
        return;
    // The sheet is no longer whole, so adding it again reads it anew and brings the frame back.
    // This must come before the erase, which destroys the entry that holds the path.
    wholeSheets.erase(entry->second.sheet);
    frames.erase(entry);
}

void SpriteFrameCache::removeSpriteFrames() {
    frames.clear();
    // Were the marks kept, these sheets could not be added again.
    wholeSheets.clear();
}

} // namespace engine
