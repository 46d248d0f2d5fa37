/*
 * Turns a .tmx file into a flat list of tiles, each a part of the set's picture and a box in the
 * map. init does all the reading, and draw only walks the list. Tiles are added only once tileSet
 * is set, so draw can use it without a check.
 */
#include "engine/nodes/tile_map.h"

#include "engine/base/log.h"
#include "engine/platform/files.h"

#include <pugixml.hpp>

#include <sstream>

namespace engine {

bool TileMap::init(std::string_view tmxFile) {
    pugi::xml_document document;
    document.load_file(files::find(tmxFile).value_or("").c_str());
    const pugi::xml_node map = document.child("map");
    const int columns = map.attribute("width").as_int();
    const int rows = map.attribute("height").as_int();
    const Size cell(map.attribute("tilewidth").as_int(), map.attribute("tileheight").as_int());
    // A file that could not be loaded leaves the document empty and its attributes 0, so it ends
    // here too, as a node without tiles.
    if (columns <= 0 || cell.width <= 0) {
        log::missing("tile map", tmxFile);
        return true;
    }
    setContentSize({cell.width * static_cast<float>(columns), cell.height * static_cast<float>(rows)});

    const pugi::xml_node set = map.child("tileset");
    const std::string image = set.child("image").attribute("source").value();
    Texture* texture = textureCache().addImage(image);
    if (!texture)
        return true;
    tileSet = makeRef<SpriteFrame>(image, texture);

    // Tiles are numbered row by row from the top left, in the set as in the map.
    const auto boxOf = [&](int index, int perRow, float top) {
        const int column = index % perRow;
        const int row = index / perRow;
        // With 4 to a row, index 6 is column 2, row 1: its box starts two cells from the left and
        // its lower edge is two cells below top.
        return Rect(cell.at(static_cast<float>(column), static_cast<float>(-row - 1)) + Vec2{0, top}, cell);
    };
    const int setColumns = std::max(1, static_cast<int>(texture->getSize().width / cell.width));
    const int firstId = set.attribute("firstgid").as_int(1);
    for (const pugi::xml_node layer : map.children("layer")) {
        std::istringstream ids(layer.child_value("data"));
        int id = 0;
        // ignore skips the comma. The index also counts ids below firstId, which leave a gap in
        // the map.
        for (int index = 0; ids >> id; ++index, ids.ignore()) {
            if (id >= firstId)
                tiles.push_back(
                    {boxOf(id - firstId, setColumns, texture->getSize().height), boxOf(index, columns, getHeight())});
        }
    }
    return true;
}

void TileMap::draw(Renderer& renderer, const DrawState& state) {
    for (const Tile& tile : tiles)
        tileSet->drawPart(renderer, state, Blend::Normal, tile.part, tile.box);
}

} // namespace engine
