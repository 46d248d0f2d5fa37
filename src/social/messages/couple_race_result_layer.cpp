/*
 * Fills a pop-up with a couple race's figures and the gift the partner drew. The widgets are built
 * once in init with placeholder values; setPopup then replaces the caption, the three numbers and
 * the gift picture from a message. Closing goes through destoryPopUp, which may first request the
 * partner's items and then calls the owner's callback.
 */
#include "social/messages/couple_race_result_layer.h"

#include "net/legacy/legacy_facade.h"
#include "social/messages/message_row.h"
#include "social/players.h"
#include "state/dao.h"
#include "ui/layout.h"
#include "ui/text/frame_names.h"

#include <fmt/core.h>

namespace jolvak {

// Glyphs advance by a fixed pitch of nine tenths of a zero, whatever their own width. With a zero
// 20 wide the pitch is 18, so for "10" the arrow starts at 0, the digits at 18 and 36, and the
// word at 54.
float FontMessageRaceResultRanking::layOut(const std::string& text, int style) {
    const float pitch = 0.9f * zero.width;
    float x = 0;
    const auto append = [&](Sprite* glyph) {
        addChildAt(glyph, {x + glyph->getWidth() / 2, zero.height / 2});
        const float right = x + glyph->getWidth();
        x += pitch;
        return right;
    };

    append(
        Sprite::createWithSpriteFrameName(style == kRisen ? "pop_ui_result_sim_01.png" : "pop_ui_result_sim_02.png"));
    for (const char digit : text)
        append(selectNumberSprite(digit));
    // The width returned is the word's real right edge, not the x advanced by one more pitch.
    return append(Sprite::createWithSpriteFrameName("pop_ui_result_rank_text.png"));
}

bool CoupleRaceResultLayer::init(std::function<void()> remove) {
    onClose = std::move(remove);
    // The gifts' pictures are those of the run's slot machine.
    engine::frameCache().addSpriteFramesWithFile("Images/CoupleBox.plist");
    addBackdrop();

    Sprite* box = addPicture(this, "pop_ui_result_box_01.png", winSize().at(0.5f, 0.55f));
    Sprite* textBox = addPicture(box, "pop_ui_result_textbox_01.png", box->getContentSize().at(1, 1));
    textBox->setAnchorPoint({1, 1});
    const Size textSize = textBox->getContentSize();
    partnerCaption = addText(textBox, "", 0.3f * textSize.height, textSize.at(0.5f, 0.6f) + Vec2(0, 3));

    addScores(box);
    // The shield holds the place until setPopup swaps the frame.
    itemIcon = addPicture(box, itemFrame(item::Shield), {675, 109});
    addButton("确认", {200, 90}, {winCentre().x, 0.6f * box->boundingBox().minY()}, [this] { destoryPopUp(); });
    return true;
}

void CoupleRaceResultLayer::addScores(Sprite* box) {
    const TextStyle line{.font = font::kScore, .anchor = {1, 0}};
    rankValue = addNumber(box, 0, 21, {514, 198}, line);
    coupleScore = addNumber(box, 0, 21, {514, 198 - 0.24f * box->getHeight()}, line);
    bigScore = addNumber(box, 0, 29, {514, 55}, {.font = font::kScore, .anchor = kAnchorRight});

    auto* rankDigits = box->addChildAt(FontMessageRaceResultRanking::create(), {152, 55}, 5);
    rankDigits->setAnchorPoint(kAnchorRight);
    rankDigits->ViewNumberSprite(FontMessageRaceResultRanking::kRisen, 10);
}

void CoupleRaceResultLayer::setPopup(const VeltraMessageDTO* result) {
    const VeltraMessageDTO& message = *VeltraMessageDTO::create(result);
    const Correspondent partner = Correspondent::other(message);
    // An id is kept only when the lookup by strAuthSeq finds no ranking entry; destoryPopUp takes
    // its presence as the order to ask.
    unrankedPartnerId = rankingEntryOf(message.strAuthSeq) ? std::nullopt : std::optional(partner.id);

    partnerCaption->setString(fmt::format("\"{} 님이 뽑은 커플선물", partner.name));
    // The shrink depends on the text, so it must follow setString.
    shrinkToWidth(partnerCaption, 0.9f * partnerCaption->getParent()->getWidth());
    rankValue->setNumber(message.bodyD);
    coupleScore->setNumber(message.bodyC);
    bigScore->setNumber(message.bodyS);
    itemIcon->setDisplayFrame(coupleGiftFrame(message.nItemAttr));
}

void CoupleRaceResultLayer::destoryPopUp() {
    if (unrankedPartnerId)
        LegacyFacade::Send_ItemInfo(*unrankedPartnerId, item_type::Setting);
    // This comes last because the owner's callback can remove this layer from its parent.
    onClose();
}

} // namespace jolvak
