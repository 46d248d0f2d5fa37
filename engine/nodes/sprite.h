// A node that shows one picture, and the batch that groups the sprites of one sheet.
#pragma once

#include "engine/nodes/node.h"
#include "engine/pictures/sprite_frame.h"

namespace engine {

/// Anchored at its centre. With no picture, or a missing one, it draws nothing; creation never fails.
class Sprite : public Creatable<Sprite, Node> {
public:
    static Sprite* createWithSpriteFrameName(std::string_view frameName);

    Sprite();
    bool init() { return true; }
    /// From a picture file.
    bool init(std::string_view file);
    bool initWithSpriteFrameName(std::string_view frameName);
    bool initWithTexture(Texture* texture);

    /// The content size becomes the frame's untrimmed size. Setting the content size never stretches the picture.
    void setDisplayFrame(SpriteFrame* newFrame);
    void setDisplayFrame(std::string_view frameName);
    SpriteFrame* getDisplayFrame() const { return frame; }
    /// Empty when there is no picture.
    std::string_view getFrameName() const;
    Texture* getTexture() const;

    /// Mirrors the picture, not the children.
    void setFlipX(bool flipped) { flipX = flipped; }
    void setFlipY(bool flipped) { flipY = flipped; }

    Blend getBlend() const { return blend; }
    void setBlend(Blend mode) { blend = mode; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<SpriteFrame> frame;
    Blend blend = Blend::Normal;
    bool flipX = false;
    bool flipY = false;
};

/// A parent for sprites of one texture, which it keeps loaded. They cost one draw call together.
class SpriteBatchNode : public Creatable<SpriteBatchNode, Node> {
public:
    bool init(std::string_view textureFile);
    Texture* getTexture() const { return texture; }

private:
    Ref<Texture> texture;
};

} // namespace engine
