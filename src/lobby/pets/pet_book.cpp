/*
 * Lays out the pet book: the scrolling list on the left and a pane on the right for the selected
 * pet. A selection starts in the list, which marks the figure and calls back into ChangePetInfo
 * here to fill the pane. The pane's labels and sprites are made once and reused for every pet,
 * while the ability rows are thrown away and rebuilt each time. The pane must therefore exist
 * before the list makes its first selection.
 */
#include "lobby/pets/pet_book.h"

#include "engine/base/log.h"
#include "lobby/main_ui_layer.h"
#include "lobby/pets/pet_book_cliping.h"
#include "lobby/pets/pet_colours.h"
#include "state/items/catalogues.h"
#include "state/items/inventory.h"
#include "ui/layout.h"
#include "ui/text/frame_names.h"

namespace jolvak {
namespace {

using namespace pet_colour;

constexpr Size kFrameSize(875, 567);
/// The smallest that the stat lines read at on the narrowest window.
constexpr float kRowFontSize = 18;
constexpr float kFirstRowTop = 0.46f * kFrameSize.height;

} // namespace

bool PetBook::init() {
    addBackdrop();
    // The node sits at the frame's lower left corner, so its children can be placed by plain
    // fractions of the frame size.
    Node* frame = addChildAt(Node::create(), winCentre() - kFrameSize.centre());
    // Taken in world coordinates because the list is a child of the book, not of the frame node
    // that holds the well.
    const Rect well = addListBox(frame)->worldBoundingBox();
    addInfoPane(frame);

    const Size button(190, 64);
    addCloseButton(button, winCentre() + kFrameSize.at(0.5f, -0.5f) + button.at(-0.5f, 0.5f) + Vec2(-16, 13));

    auto* list = passTouchesTo(addChild(PetBookCliping::create(well, [this](int code) { ChangePetInfo(code); })));
    // Added after the list, so its border is drawn over the rows at the edge of the well.
    addPanel(this, "ui_hud_box_05.png", well.size, 35, well.centre());
    // Goes through the list rather than straight to the pane, so that the marker and the pane
    // agree from the start.
    list->ChangePetInfo(item::Pets.first);
    return true;
}

Node* PetBook::addListBox(Node* frame) {
    const Size size(640, 560);
    Node* box =
        frame->addChildAt(Scale9Sprite::createWithSpriteFrameName("main_ui_rank_box_05.png", size, {280, 45, 115, 45}),
                          {size.width / 2, kFrameSize.height / 2});
    addPicture(box, "petbook_title_01.png", size.at(0.2f, 0.92f));
    // Lowering the well by 34 leaves 77 above it for the title and 9 below: 280 - 34 = 246 is its
    // centre, and it reaches 237 either way.
    return addPanel(box, "ui_hud_box_07.png", {612, 474}, 30, size.centre() - Vec2(0, 34));
}

void PetBook::addInfoPane(Node* frame) {
    const Size side(220, 420);
    // The pane ends flush with the frame's right edge. Raised by 18 it spans 91.5 to 511.5, which
    // clears the close button, whose top is at 77.
    const Vec2 middle = kFrameSize.at(1, 0.5f) + Vec2(-side.width / 2, 18);
    addPanel(frame, "ui_hud_box_01.png", side, 35, middle);
    const Node* panel = addPanel(frame, "ui_hud_box_07.png", {197, 350}, 25, middle - side.at(0, 0.05f));
    const Size pictureWell(187, 130);
    const Vec2 wellCentre(middle.x, panel->boundingBox().maxY() - 5 - pictureWell.height / 2);
    addPanel(frame, "ui_hud_box_07.png", pictureWell, 25, wellCentre);
    addPicture(frame, "petbook_ui_moonlight.png", wellCentre);
    addPicture(frame, "petshop_ui_meadow.png", {middle.x, panel->boundingBox().minY() + 76})->setScale(0.75f);

    const float fontSize = 0.05f * kFrameSize.height;
    petNameLabel = addText(frame, "", fontSize, kFrameSize.at(0.874f, 0.85f));
    // Has to stay on wellCentre, which works out at a height of 385.5; 0.68 of 567 is 385.6.
    petPicture = frame->addChildAt(Sprite::create(), kFrameSize.at(0.874f, 0.68f));
    gradeTag = frame->addChildAt(Sprite::create(), kFrameSize.at(0.809f, 0.518f));
    gradeTag->setScale(1.4f);
    gradeLabel = addText(frame, "", fontSize, kFrameSize.at(0.775f, 0.52f), {.anchor = kAnchorLeft});
    levelLabel = addText(frame, "", fontSize, kFrameSize.at(0.876f, 0.52f), {.anchor = kAnchorLeft});
    abilityRows = frame->addChild(Node::create());
}

void PetBook::ChangePetInfo(int code) {
    engine::log::debug("petNum:{}", code);
    const VeltraPetObjDTO* pet = catalogues().petObjDict.find(code);
    // An unknown code leaves the pane on the pet it showed before.
    if (!pet)
        return;
    const bool secret = isSecret(*pet);
    petNameLabel->setString(secret ? "???" : catalogues().itemName(code));
    petPicture->setDisplayFrame(petFrame(code));
    // Black turns the picture into a silhouette. White has to be set for the others, because the
    // same sprite may still be black from a secret pet.
    petPicture->setColor(secret ? engine::kBlack : engine::kWhite);
    gradeTag->setDisplayFrame(gradeTagFrame(gradeOf(*pet)));
    gradeLabel->setString(gradeName(gradeOf(*pet)));
    gradeLabel->setStringColor(ofGrade(gradeOf(*pet), kRed, kOrange));
    levelLabel->setString(fmt::format("Lv.{}", inventory().count(code)));

    abilityRows->removeAllChildren();
    // A secret pet shows how to obtain it, by raising its whole family to the top level, in place
    // of its abilities.
    if (secret) {
        addAbilityName(
            fmt::format("当 {} 家族 \n的所有宠物达到 \nMax 级别, \n将能获赠神级宠物", familyName(pet->nPetGroup)),
            kFirstRowTop - 30);
    } else {
        showAbilities(*pet);
    }
}

void PetBook::showAbilities(const VeltraPetObjDTO& pet) {
    float top = kFirstRowTop;
    for (const AbilityLine& line : abilitiesOf({&pet, inventory().count(pet.code())})) {
        const Rect name = addAbilityName(line.name, top)->boundingBox();
        addText(abilityRows, line.value, kRowFontSize, {0.975f * kFrameSize.width, name.centre().y},
                {.anchor = kAnchorRight, .colour = kGreen});
        // The picture's x serves here because abilityRows stays at the frame node's origin, so
        // both use the same coordinates. The -1 puts the strip behind the texts.
        addPanel(abilityRows, "petshop_ui_ability_row.png", {185, name.size.height}, 6,
                 {petPicture->getPositionX(), name.centre().y}, -1);
        // Each row hangs from the real lower edge of the one before, so names of several lines fit
        // too. A first name 20 high runs from 260.8 to 240.8, and the next starts at 238.8.
        top = name.minY() - 2;
    }
}

StrokeText* PetBook::addAbilityName(std::string_view text, float top) {
    return addText(abilityRows, text, kRowFontSize, {gradeLabel->getPositionX(), top}, {.anchor = {0, 1}});
}

void PetBook::destoryPopUp() {
    mainUi().destoryPetBook();
}

} // namespace jolvak
