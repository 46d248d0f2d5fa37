/*
 * Plays two kinds of burst over the run: a single message picture, and a banner of band, text and
 * mark. Each showing first rewinds its pictures, so that it can start in the middle of an earlier
 * one, then runs a chain of actions whose last call reaches the matching Complete method. For the
 * message that method resets the picture; for the banner it starts the way out.
 */
#include "run_view/hud/words/pop_text.h"

#include "engine/base/log.h"
#include "run_view/hud/parts.h"
#include "state/dao.h"

namespace jolvak {
namespace {

struct Message {
    std::string_view frame;
    std::string_view name;
};

/// In the order of `PopTextType`.
constexpr Message kMessages[] = {
    {"game_ui_fever_01.png", "NoneFever"},       {"game_ui_relay_01.png", "Resurrection"},
    {"game_ui_lastfever_01.png", "LastFever"},   {"game_ui_text_bigjump_01.png", "StartBigJump"},
    {"game_ui_startfever_01.png", "StartFever"},
};

// Where the banner's pictures come to rest, from the window's centre.
constexpr Vec2 kBandRest{70, 30};
constexpr Vec2 kTextRest{-150, -70};
constexpr Vec2 kMarkRest{150, 60};
constexpr float kMarkScale = 1.2f;
constexpr Vec2 kSlide{300, 0};

// Stopping comes first, or a running action would go on changing the values set here. The picture
// ends up hidden, so whoever calls this must show it again.
void rewind(Sprite& picture, Vec2 anchor, Vec2 fromCentre, float scale) {
    picture.stopAllActions();
    picture.setAnchorPoint(anchor);
    picture.setPosition(winCentre() + fromCentre);
    picture.setScale(scale);
    picture.setOpacity(engine::kOpaque);
    picture.setVisible(false);
}

Action slideIn(Vec2 rest) {
    return act::sequence(
        {act::show(), act::moveTo(0.1f, winCentre() + rest), act::scaleTo(0.08f, 0.8f, 1), act::scaleTo(0.08f, 1)});
}

// The picture has faded after 0.4 seconds but goes on growing until 0.5, when it is hidden.
Action swellAway(float scale) {
    return act::sequence({act::delay(0.2f), act::spawn({act::scaleTo(0.3f, scale), act::fadeOut(0.2f)}), act::hide()});
}

/// The picture stays where it is, and grows from `anchor` as it fades.
void swellFrom(Sprite& picture, Vec2 anchor, float scale) {
    // The box must be read before the anchor changes, as it depends on it. It includes the scale,
    // which matters for the mark at 1.2. For a box at (100, 50), 200 wide, the anchor {1, 0} gives
    // the position (300, 50).
    const Rect box = picture.boundingBox();
    picture.setAnchorPoint(anchor);
    picture.setPosition(box.origin + box.size.at(anchor.x, anchor.y));
    picture.runAction(swellAway(scale));
}

} // namespace

bool HUD_PopTextActionSprite::init() {
    changeBand = addHiddenPicture(this, "game_ui_superfever_change_00.png");
    changeText = addHiddenPicture(this, "game_ui_superfever_change_01.png");
    changeMark = addHiddenPicture(this, "game_ui_superfever_mark_01.png");
    popText = addHiddenPicture(this, "game_ui_resume_count_00.png");
    return true;
}

void HUD_PopTextActionSprite::showPopText(PopTextType type) {
    rewind(*popText, {0.5f, 0.5f}, {}, 0.6f);
    // Has to follow rewind, which centres the picture: the treasure box sets a position of its own
    // that would otherwise be lost.
    choosePicture(type);
    popText->setVisible(true);
    // Three steps of 0.1 seconds and the 0.5 of swellAway bring showPopTextComplete after 0.8
    // seconds.
    popText->runAction(act::sequence({act::scaleTo(0.1f, 1), act::scaleTo(0.1f, 0.8f), act::scaleTo(0.1f, 1),
                                      swellAway(1.6f), act::call([this] { showPopTextComplete(); })}));
}

void HUD_PopTextActionSprite::choosePicture(PopTextType type) {
    const auto index = static_cast<std::size_t>(type);
    // Box has the value 5, just past the table of five messages, so it is handled apart. Another
    // value outside the table keeps the last picture.
    if (type == PopTextType::Box) {
        const int box = static_cast<int>(DAO::getInstance()->getTheBoxType());
        popText->setDisplayFrame(fmt::format("ingame_box{}.png", box));
        popText->setPosition(winCentre().x - 200, 470);
    } else if (index < std::size(kMessages)) {
        popText->setDisplayFrame(kMessages[index].frame);
        engine::log::debug("PopTextType_{}!!", kMessages[index].name);
    }
}

void HUD_PopTextActionSprite::showPopTextComplete() {
    rewind(*popText, {0.5f, 0.5f}, {}, 1);
}

void HUD_PopTextActionSprite::showSuperChangeText(GameMode mode) {
    engine::log::debug("superchange!!");
    if (mode >= GameMode::Red && mode <= GameMode::Green) {
        changeText->setDisplayFrame(fmt::format("game_ui_superfever_change_{:02}.png", static_cast<int>(mode)));
        changeMark->setDisplayFrame(fmt::format("game_ui_superfever_mark_{:02}.png", static_cast<int>(mode)));
    }
    // Band and text come from opposite sides: the band's right edge travels from 230 left of the
    // centre to 70 right of it, the text's left edge from 150 right to 150 left.
    rewind(*changeBand, {1, 0.5f}, kBandRest - kSlide, 1);
    rewind(*changeText, {0, 0.5f}, kTextRest + kSlide, 1);
    rewind(*changeMark, {0.5f, 0.5f}, kMarkRest, kMarkScale);

    changeBand->runAction(slideIn(kBandRest));
    changeText->runAction(act::sequence({act::delay(0.1f), slideIn(kTextRest)}));
    // The mark carries the closing call because it finishes last: the band rests after 0.26
    // seconds, the text after 0.36, the mark after 0.56. swellFrom takes its boxes from the places
    // reached by then.
    changeMark->runAction(
        act::sequence({act::delay(0.4f), act::show(), act::scaleTo(0.08f, 1.4f), act::scaleTo(0.08f, kMarkScale),
                       act::call([this] { showSuperChangeComplete(); })}));
}

void HUD_PopTextActionSprite::showSuperChangeComplete() {
    changeMark->setScale(kMarkScale);
    swellFrom(*changeBand, {1, 0}, 1.6f);
    swellFrom(*changeText, {0.5f, 1}, 1.6f);
    // The scale is a target, not a factor: the mark grows from 1.2 to 1.8, one and a half times.
    swellFrom(*changeMark, {0, 0}, 1.8f);
}

} // namespace jolvak
