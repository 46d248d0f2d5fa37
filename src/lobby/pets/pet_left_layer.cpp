/*
 * Shows the owned pets eight to a page and turns touches into a selection. The selected pet is
 * looked up through petIn from ownedPets, shownPage and selectedSlot, so these three must agree
 * before the info box opens. The play pet is not kept here: the inventory holds its code as the
 * count of item::PlayPet. Choosing or refreshing a pet passes its code to onPetShown, so that the
 * owner can describe it elsewhere.
 */
#include "lobby/pets/pet_left_layer.h"

#include "engine/base/log.h"
#include "lobby/main_ui_layer.h"
#include "lobby/pets/pet_info_box.h"
#include "lobby/pets/pet_poto_sprite.h"
#include "lobby/pets/pet_rules.h"
#include "net/server_loading_layer.h"
#include "state/items/catalogues.h"
#include "store/item_changes.h"
#include "ui/layout.h"
#include "ui/price_check.h"
#include "ui/sound_play.h"

#include <algorithm>

namespace jolvak {
namespace {

constexpr Size kPanelSize(665, 438);

} // namespace

bool PetLeftLayer::init(std::function<void(int)> onPet) {
    onPetShown = std::move(onPet);
    panel = addPanel(this, "ui_hud_box_02.png", kPanelSize, 36, winCentre() + Vec2(-0.215f * kPanelSize.width, 10));
    const Node* well = addPanel(panel, "ui_hud_box_07.png", {634, 340}, 36, kPanelSize.at(0.5f, 0.57f) + Vec2(0, 2));
    addPicture(panel, "petshop_ui_garden.png", well->getPosition());
    invitation = addPicture(panel, "petshop_ui_invitation.png", well->getPosition());
    playPetMarker = addChild(PetMarker::create());
    addSlots();
    addInfoBox();
    addPanelButtons();
    return true;
}

void PetLeftLayer::addSlots() {
    const Size cell(99, 150);
    // The pitch is 131.25 by 165.2 and a cell is 99 by 150, so cells do not overlap and a touch
    // falls into one slot at most.
    const Size pitch((kPanelSize.width - 140) / kColumns, 0.4f * kPanelSize.height - 10);
    const Vec2 firstFoot = panel->getPosition() + kPanelSize.at(-0.3f, 0.2f) - Vec2(0, 40);

    for (int index = 0; index < kSlots; ++index) {
        const int row = index / kColumns;
        // Rows count downwards while y grows upwards, hence the minus: the second row's feet are
        // 165.2 below the first's.
        const Vec2 foot = firstFoot + pitch.at(static_cast<float>(index % kColumns), static_cast<float>(-row));
        Slot& slot = slots[index];
        slot.cell = {foot - cell.at(0.5f, 0), cell};
        slot.figure = addChildAt(PetPotoSprite::create(), slot.cell.centre());
        slot.nameLabel = addText(this, "???", 0.12f * slot.figure->getHeight(), foot);
    }
}

void PetLeftLayer::addInfoBox() {
    infoBox = addChild(PetInfoBox::create(), 1);
    const auto select = [this] {
        setPartyPet();
        setInfoBox(false);
    };
    buttons.add(infoBox->getSelectButton(), select, {.delayed = false});
    buttons.add(infoBox->getUpgradeButton(), [this] { UpgradePet(); },
                {.delayed = false, .when = [this] { return infoBox->canUpgrade(); }});
}

void PetLeftLayer::addPanelButtons() {
    const auto add = [this](std::string_view frameName, Vec2 offset) {
        return addChildAt(BtnSprite::create(frameName), panel->getPosition() + offset);
    };
    // Keeps the buttons beneath an open bubble from answering. A touch beside the bubble has
    // closed it in ccTouchesBegan before the buttons hear of it.
    const auto isUncovered = [this] { return !infoBox->isVisible(); };
    const ButtonOptions atOnce{.delayed = false, .when = isUncovered};

    const float arrowX = kPanelSize.width / 2 - 45;
    buttons.add(
        add("petbook_btn_left.png", {-arrowX, 45}), [this] { changePage(shownPage - 1); }, atOnce);
    buttons.add(
        add("petbook_btn_right.png", {arrowX, 45}), [this] { changePage(shownPage + 1); }, atOnce);

    BtnSprite* bookButton = add("petshop_ui_btn_05.png", kPanelSize.at(-0.25f, -0.5f));
    BtnSprite* drawButton = add("petshop_ui_btn_02.png", kPanelSize.at(0.15f, -0.5f));
    const float height = drawButton->getHeight();
    for (BtnSprite* button : {bookButton, drawButton})
        button->moveBy({0, height / 2 + 17});
    addNumber(drawButton, petDrawPrice(), 0.4f * height, {55, height / 2 + 2},
              {.font = font::kShopNumber, .anchor = kAnchorLeft});

    buttons.add(bookButton, [] { mainUi().callPetBook(); }, {.when = isUncovered});
    // The copy capture matters: isUncovered is a local that ends with this method, while the
    // button keeps its condition.
    buttons.add(drawButton, [this] { drawPet(); },
                {.delayed = false, .when = [=] { return isUncovered() && !mainUi().isPetBottleOpen(); }});
}

void PetLeftLayer::onEnter() {
    TouchLayer::onEnter();
    listOwnedPets();
    for (const VeltraPetObjDTO* pet : ownedPets)
        engine::log::debug("petcountId = {}", pet->strObjID);
    engine::log::debug("allMyPetCount:{}", ownedPets.size());
    invitation->setVisible(ownedPets.empty());

    // Looks for the owned pet whose code is stored as the play pet. If it is the eleventh, index
    // is 10, which gives slot 2 on page 2; if there is none, the first slot of the first page is
    // selected.
    const auto playPet = std::ranges::find(ownedPets, inventory().count(item::PlayPet), &VeltraPetObjDTO::code);
    const int index = playPet == ownedPets.end() ? 0 : static_cast<int>(playPet - ownedPets.begin());
    selectedSlot = index % kSlots;
    changePage(index / kSlots + 1);
}

void PetLeftLayer::listOwnedPets() {
    ownedPets = catalogues().petObjList;
    std::erase_if(ownedPets, [](const VeltraPetObjDTO* pet) { return inventory().count(pet->code()) <= 0; });
}

VeltraPetObjDTO* PetLeftLayer::petIn(int slot) const {
    return elementAt(ownedPets, (shownPage - 1) * kSlots + slot);
}

void PetLeftLayer::changePage(int number) {
    // Rounds up: 8 pets give 15 / 8 = 1 page, 9 give 16 / 8 = 2. No pets would give 0, and the
    // clamp below needs an upper end of at least 1.
    const int pageCount = std::max(1, (static_cast<int>(ownedPets.size()) + kSlots - 1) / kSlots);
    number = std::clamp(number, 1, pageCount);
    // Stores the new page before petIn reads it below. As shownPage starts at 0 and number is at
    // least 1, the first call gets past this test; a call for the page already shown leaves the
    // slots alone.
    if (std::exchange(shownPage, number) == number)
        return;

    for (int index = 0; const Slot& slot : slots) {
        VeltraPetObjDTO* pet = petIn(index++);
        // A slot past the end of the list keeps its last pet but is hidden, which is why
        // markPlayPet and the touch loop ask for visibility first.
        slot.figure->setVisible(pet != nullptr);
        slot.nameLabel->setVisible(pet != nullptr);
        if (pet) {
            slot.figure->setPetInfo(pet);
            slot.nameLabel->setString(catalogues().itemName(pet->code()));
        }
    }
    markPlayPet();
}

void PetLeftLayer::markPlayPet() {
    // The play pet may be on another page, and then the marker has to stay hidden.
    playPetMarker->setVisible(false);
    for (const Slot& slot : slots) {
        // Stops every figure, the play pet's too, so that repeated calls do not run a second
        // animation on top of the first.
        slot.figure->StopPetAnimate();
        if (slot.figure->isVisible() && slot.figure->getPetNum() == inventory().count(item::PlayPet)) {
            playPetMarker->mark(*slot.figure);
            slot.figure->petAnimate();
            slot.figure->petShopMove();
        }
    }
}

void PetLeftLayer::setInfoBox(bool shown) {
    // A selected slot without a pet keeps the bubble closed even when it is asked to open.
    infoBox->setVisible(shown && petIn(selectedSlot));
    if (!infoBox->isVisible())
        return;
    // Columns 2 and 3 get the bubble on their left, columns 0 and 1 on their right: slot 6 is in
    // column 6 % 4 = 2, so left.
    infoBox->pointAt(slots[selectedSlot].figure->getPosition(), selectedSlot % kColumns >= kColumns / 2);
    UpdatePetData();
}

void PetLeftLayer::UpdatePetData() {
    listOwnedPets();
    if (const VeltraPetObjDTO* pet = petIn(selectedSlot)) {
        infoBox->showPet(*pet);
        onPetShown(pet->code());
    }
}

void PetLeftLayer::setPartyPet() {
    const VeltraPetObjDTO* pet = petIn(selectedSlot);
    if (!pet)
        return;
    engine::log::debug("selectSpriteNum:{}", selectedSlot);
    engine::log::debug("myPet->PetID:{}", pet->code());
    // Comes before the two calls below. markPlayPet finds the figure by this count, and a listener
    // that compares with the play pet has to see the new one.
    setItemCount(item::PlayPet, pet->code());
    markPlayPet();
    onPetShown(pet->code());
}

void PetLeftLayer::UpgradePet() {
    const VeltraPetObjDTO* pet = petIn(selectedSlot);
    if (!pet)
        return;
    const int level = inventory().count(pet->code());
    // Sends the request and changes no level here; the bubble shows a new level once UpdatePetData
    // runs.
    if (level < kMaxPetLevel && checkPrice(item::Coins, petUpgradeCost(*pet, level)))
        serverLayer().sendAndWait(Request::UpgradePet, _putJsonInt("petCode", pet->code()));
}

void PetLeftLayer::drawPet() {
    if (!checkPrice(item::Coins, petDrawPrice()))
        return;
    lobby().UpdateUserData();
    runAfter(ButtonGroup::kActionDelay, [] { lobby().callPetBottle(false); });
}

void PetLeftLayer::destoryPopUp() {
    mainUi().destoryPetBook();
}

bool PetLeftLayer::isOnInfoBox(const Touch& touch) const {
    return infoBox->isVisible() && infoBox->worldBoundingBox().contains(touch.location);
}

void PetLeftLayer::ccTouchesBegan(const Touch& touch) {
    if (!isOnInfoBox(touch))
        setInfoBox(false);
    buttons.press(touch);
}

void PetLeftLayer::ccTouchesEnded(const Touch& touch) {
    if (buttons.release(touch) || isOnInfoBox(touch))
        return;
    // Catches a touch that began on the bubble, which ccTouchesBegan left open, and ended outside
    // the panel.
    if (!panel->worldBoundingBox().contains(touch.location))
        setInfoBox(false);

    for (int index = 0; index < kSlots; ++index) {
        // The cells are in this layer's space, the touch is in the world's.
        if (slots[index].figure->isVisible() && slots[index].cell.contains(convertToNodeSpace(touch.location))) {
            lobby().setIsTouch();
            // Must be set before setInfoBox, which takes both the pet and the bubble's place from
            // it.
            selectedSlot = index;
            setInfoBox(true);
            playEffect("sound/jump_05.wav");
        }
    }
}

} // namespace jolvak
