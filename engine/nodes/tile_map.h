// A static background of tiles.
#pragma once

#include "engine/nodes/node.h"
#include "engine/pictures/sprite_frame.h"

namespace engine {

/// Reads an orthogonal .tmx map with one embedded tile set and CSV layers. Anchored at its lower left corner.
class TileMap : public Creatable<TileMap, Node> {
public:
    bool init(std::string_view tmxFile);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Tile {
        Rect part;
        Rect box;
    };

    Ref<SpriteFrame> tileSet;
    std::vector<Tile> tiles;
};

} // namespace engine
