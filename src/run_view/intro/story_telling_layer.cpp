/*
 * Lays out the nine cuts once, then plays them as a chain: playCut() starts a cut's cues and hooks
 * a call to goOnFrom() onto the last, which starts the next cut, turns the page or ends the story.
 * The back key enters the chain at the same point, so pageIndex and lastFinishedCut together keep
 * a cut from being followed twice. The skip button leaves the chain altogether and has the parent
 * layer change the scene.
 */
#include "run_view/intro/story_telling_layer.h"

#include "engine/base/log.h"
#include "run_view/hud/parts.h"
#include "run_view/intro/game_intro_layer.h"

namespace jolvak {
namespace {

/// The pages are laid out in 960 x 640 about the window's centre.
constexpr Vec2 kHalfPage{480, 320};
constexpr Color3 kDimmed{150, 150, 150};
constexpr Color3 kUnlit{70, 66, 120};

std::string frameOf(int cut, int picture) {
    return fmt::format("storytelling_cut{:02}_{:02}.png", cut, picture);
}

// The cast is to a reference, so it throws if the parent is of another type. The story must
// already have been added to its parent.
GameIntroLayer& introOf(const Node& story) {
    return dynamic_cast<GameIntroLayer&>(*story.getParent());
}

} // namespace

bool StoryTellingLayer::init() {
    LayerColor::init({0, 0, 0, 255});
    // The scene that follows the story, barely lit, fills what the cuts leave bare.
    addPicture(this, "intro_bg.png", winCentre())->setColor(kUnlit);
    int number = 0;
    for (Sprite*& picture : cuts)
        picture = addHiddenPicture(this, frameOf(++number, 1));
    // Has to follow the loop above, because the places are worked out from the cuts' sizes.
    placeCuts();
    for (const story::Decoration& row : story::decorations())
        addDecoration(row);

    // Starting states that the cues in the script count on. Cut 9 is made visible here because its
    // cue only fades it in.
    cut(1).setScale(0);
    cut(3).setScale(1.2f);
    cut(9).setScale(1.2f);
    cut(9).setOpacity(0);
    cut(9).setVisible(true);

    skipButton = addPicture(this, "skip_btn.png", winCentre() + kHalfPage);
    // The picture was centred on the page's corner; moving it back by half its size brings it
    // wholly inside.
    skipButton->moveBy(-skipButton->getContentSize().centre());
    return true;
}

// Some cuts are placed from others, so the order matters: 2 needs 1, 3 needs 2, 4 needs 5, and 7
// needs 6. In a 960 x 640 window the centre is {480, 320}, the low corner {0, 0} and the high one
// {960, 640}, so cut 8 stands at x = 499.
void StoryTellingLayer::placeCuts() {
    const auto half = [this](int number) { return cut(number).getContentSize().centre(); };
    const auto x = [this](int number) { return cut(number).getPositionX(); };
    const Vec2 centre = winCentre();
    const Vec2 low = centre - kHalfPage;
    const Vec2 high = centre + kHalfPage;

    cut(1).setPosition(low.x + 3 + half(1).x, centre.y);
    cut(2).setPosition(x(1) + half(1).x + 82, centre.y + half(1).y - half(2).y - 9);
    cut(3).setPosition(x(2) - 76, centre.y - half(1).y + half(3).y + 9);
    cut(5).setPosition(high.x - 5 - half(5).x, centre.y);
    cut(4).setPosition(x(5) - half(5).x - 6, centre.y);

    cut(6).setPosition(low.x + 9 + half(6).x, high.y - 15 - half(6).y);
    cut(7).setPosition(x(6), low.y + 10 + half(7).y);
    cut(8).setPosition(centre.x + 19, centre.y);
    cut(9).setPosition(high.x - 9 - half(9).x, centre.y);
}

void StoryTellingLayer::addDecoration(const story::Decoration& row) {
    using enum story::Decoration::Start;
    Sprite& owner = cut(row.cut);
    Sprite* picture = addPicture(&owner, frameOf(row.cut, row.picture),
                                 owner.getContentSize().at(row.origin.x, row.origin.y) + row.place);
    // Read after the picture was added, so the first one gets 1 and 0 stays free for the cut
    // itself. This holds only while a cut has no children but its decorations.
    picture->setTag(static_cast<int>(owner.getChildren().size()));
    // The shift is in points and an anchor is a fraction, hence the division: 26 points on a
    // picture 104 wide would add 0.25.
    picture->setAnchorPoint(row.anchor + Vec2{row.anchorShift / picture->getWidth(), 0});
    picture->setRotation(row.rotation);
    picture->setVisible(row.start != Hidden);
    if (row.start == Dimmed)
        picture->setColor(kDimmed);
    if (row.start == Clear)
        picture->setOpacity(0);
}

void StoryTellingLayer::playCut(int number) {
    pageIndex = number;
    Sprite& whole = cut(number);
    std::vector<story::Cue> cues = story::cuesOf(number, whole.getContentSize());
    Action& last = cues.back().action;
    // The follow-up is joined to the last cue before any cue is run.
    last = act::sequence({last, act::call([this, number] { goOnFrom(number); })});
    for (const auto& [tag, action] : cues)
        (tag == story::kWholeCut ? &whole : whole.getChildByTag(tag))->runAction(action);
}

void StoryTellingLayer::goOnFrom(int number) {
    // A cut that was skipped still plays to its end, and must not start its successor again.
    if (number <= lastFinishedCut)
        return;
    // If cut 3 is skipped, this becomes 3 and cut 4 starts; when cut 3 ends by itself, 3 <= 3
    // turns it away. Before the first cut pageIndex is 0, so a skip then does nothing.
    lastFinishedCut = number;
    if (number == story::kCutsOnFirstPage)
        pageAnimation02();
    else if (number == story::kCutCount)
        endStory();
    else
        playCut(number + 1);
}

void StoryTellingLayer::pageAnimation02() {
    for (int number = 1; number <= story::kCutsOnFirstPage; ++number)
        cut(number).setVisible(false);
    // Until this action runs, pageIndex is still 5, so another skip in between is ignored.
    runAction(act::call([this] { cutAnimation06(); }));
}

void StoryTellingLayer::endStory() {
    // Hiding the layer also makes ccTouchesEnded() ignore the button from here on.
    setVisible(false);
    introOf(*this).showIntro();
}

void StoryTellingLayer::skipCutAnimation() {
    engine::log::debug("pageIndex:{}", pageIndex);
    goOnFrom(pageIndex);
}

void StoryTellingLayer::ccTouchesEnded(const Touch& touch) {
    // A bounding box is in the coordinates of the button's parent, which is this layer, so the
    // touch is converted to them first.
    if (isVisible() && skipButton->boundingBox().contains(convertToNodeSpace(touch.location)))
        introOf(*this).changeScene();
}

} // namespace jolvak
