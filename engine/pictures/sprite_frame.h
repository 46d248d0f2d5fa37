// Named pictures within sheets, and the cache of the sheets that are loaded.
#pragma once

#include "engine/pictures/texture.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace engine {

struct DrawState;

enum class Blend {
    Normal,
    Additive, ///< (source alpha, one); in a render texture alpha adds up too
    Masked,   ///< replaces what is there, keeping its alpha; for render textures
};

class SpriteFrame : public Object {
public:
    /// `inkedParts`, if any, lie within the trimmed part and hold all its ink; the rest of it is never drawn.
    /// `opaquePart` lies within it too, and is wholly opaque.
    SpriteFrame(std::string frameName, Ref<Texture> sheet, Rect place, Rect trimmedPart, Size untrimmed,
                std::vector<Rect> inkedParts = {}, Rect opaquePart = {});
    /// The whole of a texture.
    SpriteFrame(std::string frameName, Ref<Texture> whole);

    const std::string& getName() const { return name; }
    Texture* getTexture() const { return texture; }
    /// Before trimming.
    Size getOriginalSize() const { return size; }
    /// Where the picture has ink, in the untrimmed picture.
    const Rect& getTrimmedPart() const { return trimmed; }

    /// With its lower left corner at the origin.
    void draw(Renderer& renderer, const DrawState& state, Blend blend) const;
    /// Stretches `part` of the untrimmed picture over `box`.
    void drawPart(Renderer& renderer, const DrawState& state, Blend blend, const Rect& part, const Rect& box) const;
    /// Whether `part` of the untrimmed picture is wholly transparent, so that drawing it can be left out.
    bool isClear(const Rect& part) const;

private:
    void drawKept(Renderer& renderer, const DrawState& state, Blend blend, const Rect& kept, const Rect& part,
                  const Rect& box) const;
    /// Where `kept`, a part of the trimmed picture, lies in the texture.
    Rect texelsOf(const Rect& kept) const;

    std::string name;
    Ref<Texture> texture;
    Rect texels;  ///< y from the texture's top
    Rect trimmed; ///< where the texels lie in the untrimmed picture
    Size size;
    std::vector<Rect> pieces; ///< in the untrimmed picture
    /// Where filtering reads only opaque texels, in the untrimmed picture: it hides what is drawn behind it.
    Rect solid;
    /// The answers of `isClear`, which unpacks pixels: a frame is asked about the same few parts again and again.
    mutable std::vector<std::pair<Rect, bool>> clearParts;
};

class SpriteFrameCache {
public:
    void addSpriteFramesWithFile(std::string_view plist);
    /// Null, and logged as missing, when no loaded sheet has it.
    SpriteFrame* spriteFrameByName(std::string_view name) const;
    bool contains(std::string_view name) const;

    /// Unknown names are harmless, and sprites keep the frames that they show.
    void removeSpriteFramesFromFile(std::string_view plist);
    void removeSpriteFrameByName(std::string_view name);
    void removeSpriteFrames();

private:
    struct Entry {
        Ref<SpriteFrame> frame;
        std::string sheet;
    };

    std::map<std::string, Entry, std::less<>> frames;
    std::set<std::string> wholeSheets;
};

SpriteFrameCache& frameCache();

} // namespace engine
