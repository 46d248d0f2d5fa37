#include "lobby/cash/friend_point_guide.h"

#include "state/items/catalogues.h"
#include "state/items/inventory.h"
#include "state/util/text.h"
#include "ui/layout.h"

namespace jolvak {
namespace {

/// Only the first six of the earning ways have a caption in the table's picture.
constexpr int kWaysListed = 6;
constexpr Color3 kFigureColour{255, 180, 0};
constexpr Color3 kUsedUpColour{230, 10, 0};

} // namespace

bool FriendPointGuide::init() {
    NoticeBoard::init("우정포인트 모으는 방법");
    addPicture(this, "pop_ui_lovestore_contents_01.png", kSize.centre());
    figures = addChild(Node::create());
    return true;
}

void FriendPointGuide::refresh() {
    figures->removeAllChildren();
    for (int row = 0; row < kWaysListed; ++row)
        addRow(item::FriendshipEarnings.first + row, static_cast<float>(445 - 44 * row));
}

void FriendPointGuide::addRow(int way, float y) {
    const auto write = [this, y](std::string_view text, float x, Color3 colour = kFigureColour) {
        addText(figures, text, 20, {x, y}, {.font = font::kShopNumber, .anchor = kAnchorRight, .colour = colour});
    };

    // The catalogue keeps the way's daily counter in place of a name. A way without a row has no limit.
    const int today = inventory().count(toInt(catalogues().itemName(way)));
    const VeltraItemDTO* limit = inventory().find(way);
    if (limit && today >= limit->nItemAttr)
        write(std::to_string(limit->nItemAttr), 675, kUsedUpColour);
    else
        write(std::to_string(today), 675);
    write(limit ? std::to_string(limit->nItemAttr) : "-", 745);

    const VeltraPointItemDTO* reward = catalogues().pointItemDict.find(way);
    write(std::to_string(reward ? reward->nProductPrice : 0), 860);
}

} // namespace jolvak
