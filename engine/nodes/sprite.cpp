/*
 * Shows one SpriteFrame and sizes the node to it. The init methods that take a picture all end in
 * setDisplayFrame, which holds the frame by Ref and takes over its untrimmed size. draw then
 * passes on the node's state, mirrored when a flip is set. The batch node only holds the texture
 * of its sheet.
 */
#include "engine/nodes/sprite.h"

namespace engine {

Sprite* Sprite::createWithSpriteFrameName(std::string_view frameName) {
    return createBy([&](Sprite& sprite) { return sprite.initWithSpriteFrameName(frameName); });
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

bool Sprite::init(std::string_view file) {
    Texture* texture = textureCache().addImage(file);
    setDisplayFrame(texture ? makeRef<SpriteFrame>(std::string(file), texture) : nullptr);
    return true;
}

bool Sprite::initWithSpriteFrameName(std::string_view frameName) {
    setDisplayFrame(frameName);
    return true;
}

bool Sprite::initWithTexture(Texture* texture) {
    setDisplayFrame(texture ? makeRef<SpriteFrame>(std::string(), texture) : nullptr);
    return true;
}

void Sprite::setDisplayFrame(SpriteFrame* newFrame) {
    frame = newFrame;
    // A null frame leaves the former content size in place.
    if (frame)
        setContentSize(frame->getOriginalSize());
}

void Sprite::setDisplayFrame(std::string_view frameName) {
    setDisplayFrame(frameCache().spriteFrameByName(frameName));
}

std::string_view Sprite::getFrameName() const {
    return frame ? std::string_view(frame->getName()) : std::string_view();
}

Texture* Sprite::getTexture() const {
    return frame ? frame->getTexture() : nullptr;
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!frame)
        return;
    if (!flipX && !flipY) {
        frame->draw(renderer, state, blend);
        return;
    }
    const Size size = frame->getOriginalSize();
    // The scale of -1 turns the picture over the origin, and the shift brings it back into its
    // box: at a width of 40, x = 10 becomes -10 + 40 = 30.
    const Affine mirror{flipX ? -1.0f : 1.0f,   0, 0, flipY ? -1.0f : 1.0f, flipX ? size.width : 0,
                        flipY ? size.height : 0};
    frame->draw(renderer, {state.transform * mirror, state.tint}, blend);
}

bool SpriteBatchNode::init(std::string_view textureFile) {
    texture = textureCache().addImage(textureFile);
    return true;
}

} // namespace engine
