/*
 * Builds the tutorial's pages out of picture cards and the run's own sprites, which are set to
 * sample readings. Each `init` adds its nodes first and then, where the page has more than one
 * view, fills `phases`: an entry can give a text, nodes to show or hide, and an order to the
 * demonstration. The timing page and the coin dash page also override `showDemoStep`, which poses
 * the nodes for one step and returns the number of the next, going back to 0 after the last. Those
 * pages keep the nodes they pose in members, which `init` must fill before a step is shown.
 */
#include "run_view/tutorial/tuto_pages.h"

#include "engine/base/log.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/hud/gauges/fever_gauge.h"
#include "run_view/hud/gauges/life_gauge.h"
#include "run_view/hud/gauges/mode_timer.h"
#include "run_view/hud/height/height_label.h"
#include "run_view/hud/item_box.h"
#include "run_view/hud/numbers/counters.h"
#include "run_view/run_units.h"
#include "run_view/world/plates/magic_zone_sprite.h"
#include "run_view/world/plates/plate_sprite.h"
#include "ui/layout.h"

namespace jolvak {
namespace {

/// The pages show the first hero, whoever plays.
constexpr CharacterNumber kHero = 1;
constexpr std::string_view kHandPressed = "tutorial_touch_01.png";
constexpr std::string_view kHandLifted = "tutorial_touch_02.png";
constexpr Vec2 kHandPlace{320, 75};
// A figure of a mode stands where the run's hero stood, who is hidden while it shows. The coin dash's finger stands
// between it and the run's height tags, which on a narrow window reach in where the timing page's finger is.
constexpr Vec2 kFigurePlace{-250, 0};
constexpr Vec2 kDashHandPlace{0, 75};
constexpr std::string_view kSuperModeText = " 超级模式条全部消失之前维持超级模式。";

// One pose of the timing demonstration. The place drawn and the height handed to the zone's mark
// are separate values, so a change to one has to be matched in the other by hand.
struct TimingStep {
    std::string_view verdict;
    // Measured from the centre of the window. The last step's {0, -100} is also where the plate
    // and the zone are put, so the hero ends on them.
    Vec2 heroPlace;
    float heightAbovePlate;
    JumpCheck judgement;
    std::string_view hand;
};

// In playing order. `Tuto_Page2::verdicts` must have as many entries as this table has rows,
// because both are indexed by the same step.
constexpr TimingStep kTimingSteps[] = {
    {"tutorial_page_05_03.png", {-320, 80}, kGoodWindow, JumpCheck::Miss, kHandLifted},
    {"tutorial_page_05_04.png", {-200, -10}, kPerfectWindow, JumpCheck::Good, kHandLifted},
    {"tutorial_page_05_05.png", {0, -100}, 0, JumpCheck::Perfect, kHandPressed},
};

// One pose of the coin dash: `height` is added to the y of `kFigurePlace`, so the figure swings
// between 100 above it and 100 below.
struct DashStep {
    float height;
    std::string_view hand;
};

// `Tuto_Page4::init` takes the second row for the lowest point of the swing. A lower row added
// elsewhere would not be allowed for there.
constexpr DashStep kDashSteps[] = {{100, kHandPressed}, {-100, kHandLifted}};

PlateSprite* plainPlate() {
    return PlateSprite::create(1, PlateType::Block5, PlateOption::None, PlateLimit::None);
}

HUD_FeverNomalSprite* sampleFeverGauge() {
    HUD_FeverNomalSprite* gauge = HUD_FeverNomalSprite::create();
    gauge->setTime(100);
    gauge->setTimer(70);
    return gauge;
}

/// Where the life gauge and the timers that replace it stand.
Vec2 gaugePlace(const ModeTimer& timer) {
    // Hangs the gauge 20 below the top edge whatever its height: one that is 60 high gets its
    // centre 30 + 20 = 50 below the edge.
    return winSize().at(0.5f, 1) - Vec2{0, timer.getHeight() / 2 + 20};
}

// Hands the same timer back, so that the call can stand inside `addChild`. The 50 given to the bar
// and to `setTimer` is half of the 100 given to `showSuper`; the three numbers go together.
ModeTimer* halfSpent(ModeTimer* timer) {
    timer->setPosition(gaugePlace(*timer));
    timer->showSuper(100);
    // The mark follows the bar as it was before `setTimer`.
    timer->timerBar->setPercentage(50);
    timer->setTimer(50);
    return timer;
}

} // namespace

// The order matters: the fever gauge is placed from the life gauge, and most notes are placed from
// the gauges and labels they point at, so those must have their final positions first.
bool Tuto_Page1::init() {
    const Node* coins = addCounters();
    const Node* life = addLifeGauge();
    const Node* fever = addFeverGauge(life->getPosition() + Vec2{-5, -43});
    addItemRow();
    const Node* height = addHeightLabel();

    // The corner {1, 1} is the picture's upper right, which is thus fitted into the upper right of
    // the window.
    addNote(1, {1, 1}, winSize().at(1, 1));
    addNote(4, {0.5f, 1}, life->getPosition() + Vec2{-60, 23});
    // For a gauge placed by its centre this comes to 150 right of its left edge: at x 320 and with
    // a width of 400, the edge is at 120 and the note begins at 270.
    addNote(3, {0, 1}, fever->getPosition() + Vec2{150 - fever->getWidth() / 2, 7});
    addNote(2, {0, 1}, coins->getPosition() + Vec2{-15, -10});
    // A corner with y -0.5 lies outside the picture, half its height below the lower edge. The
    // note therefore floats that far above the point given.
    addNote(6, {0.5f, -0.5f}, height->getPosition() + Vec2{-height->getWidth() - 5, -8});
    // The panel shows the hero landing on a plate: it stands for the run's, whom its notes would cut.
    showsInPlaceOfHero(addNote(5, kAnchorRight, {winSize().width, 320}));
    return true;
}

// Stacks the three counters downwards from the upper left, each placed from the one before it. The
// lowest is returned because a note is measured from it.
Node* Tuto_Page1::addCounters() {
    Counter* score = addChild(HUD_ScoreSprite::create());
    Counter* metres = addChild(HUD_MeterSprite::create());
    Counter* coins = addChild(HUD_CoinSprite::create());
    score->setPosition(score->getWidth() / 2 + 24, winSize().height - score->getHeight() / 2 - 24);
    metres->setPosition(score->getPosition() - Vec2{0, metres->getHeight()});
    coins->setPosition(metres->getPosition() - Vec2{0, coins->getHeight()});
    score->setNumber(771107);
    metres->setNumber(1021);
    coins->setNumber(221);
    return coins;
}

// The iron timer is created only to be measured and is not added to the page. With its height the
// life gauge gets the very place that such a timer would take.
Node* Tuto_Page1::addLifeGauge() {
    HUD_EnemySprite* gauge =
        addChildAt(HUD_EnemySprite::create(kHero, 0.f), gaugePlace(*HUD_FeverIronSprite::create()));
    gauge->resetLife(kHero, 50);
    gauge->editLife(-10);
    // Comes after the life has been set, so that whatever is running on the mark by then stops too
    // and the picture stays still.
    gauge->dosaMark->stopAllActions();
    return gauge;
}

Node* Tuto_Page1::addFeverGauge(Vec2 position) {
    engine::log::debug("normal {:f}, {:f}", position.x, position.y);
    return addChildAt(sampleFeverGauge(), position);
}

void Tuto_Page1::addItemRow() {
    using enum InGameItemType;
    addChildAt(HUD_ItemBoxSprite::create(), {13, 10})
        ->setItemBox(
            {StartFever, Shield, TimingShoes, RelayAmulet, LastFever, DistanceUp, BigJump, Parachute, LastChance});
}

Node* Tuto_Page1::addHeightLabel() {
    HeightLabel* label = addChild(Hheight_jumpHeightSprite::create());
    label->standAtRightEdge();
    return label;
}

// The number is padded to two digits, so 5 loads "tutorial_page_01_05.png". Changing the anchor
// after the position keeps the point and shifts the picture, which brings `corner` to `position`.
Node* Tuto_Page1::addNote(int number, Vec2 corner, Vec2 position) {
    Sprite* note = addPicture(this, fmt::format("tutorial_page_01_{:02}.png", number), position);
    note->setAnchorPoint(corner);
    return note;
}

bool Tuto_Page2::init() {
    Node* backdrop = addCard("tutorial_page_00.png", false);
    addMessage(" 点击画面卓巴会跳");
    Node* plate = addProp(plainPlate(), {0, -100});
    zone = addProp(MagicZoneSprite::create(kHero), {0, -100});
    hero = addProp(HeroSprite::create(kHero), kTimingSteps[0].heroPlace);
    hand = addProp(kHandLifted, kHandPlace);
    // All the verdicts lie on the same spot; `showDemoStep` leaves one of them visible at a time.
    for (std::size_t step = 0; step < verdicts.size(); ++step)
        verdicts[step] = addProp(kTimingSteps[step].verdict, {0, 50});

    // The verdicts are kept out of `props`, since a phase that showed them all would pile them on
    // top of each other. They are in `everything`, so that the last phase clears away whichever
    // one is showing.
    const std::vector<Node*> props{backdrop, plate, zone, hero, hand};
    std::vector<Node*> everything = props;
    everything.insert(everything.end(), verdicts.begin(), verdicts.end());
    // The last phase has to stop the demonstration as well as hide its nodes: a further step would
    // make a verdict visible again.
    phases = {
        {.text = " 但是要掌握好时机"},
        {.text = " 卓巴在最接近阴影时点击屏幕任何位置 ", .shows = props, .demo = Demo::Restart},
        {.text = " 将会得到好的判定。", .shows = props, .demo = Demo::Restart},
        {.text = " 要在灵幻道士追来之前挑战一回吗？", .hides = everything, .demo = Demo::Stop},
    };
    return true;
}

// `step` must be a row of the table. The returned numbers run 1, 2, 0, so the landing repeats
// until a phase stops it.
std::size_t Tuto_Page2::showDemoStep(std::size_t step) {
    const TimingStep& shown = kTimingSteps[step];
    for (Sprite* verdict : verdicts)
        verdict->setVisible(verdict == verdicts[step]);
    hero->setPosition(winCentre() + shown.heroPlace);
    zone->setMark(1, shown.heightAbovePlate, shown.judgement);
    hand->setDisplayFrame(shown.hand);
    return (step + 1) % std::size(kTimingSteps);
}

// The card is added with `false` and is first shown by the second phase; the other pages treat
// cards that come later in the same way.
bool Tuto_Page3::init() {
    Node* plates = addCard("tutorial_page_03_01.png", false);
    addMessage(" 下个踏板是超级模式踏板。");
    phases = {
        {.text = " 但是要出现完成判定。"},
        {.text = " 有3种超级模式踏板，体验多种超级模式吧。", .shows = {plates}},
    };
    return true;
}

bool Tuto_Page3_1::init() {
    Node* sights = addCard("tutorial_page_06_01.png", false);
    // The box and the timer are kept here because the last phase, which has no text of its own,
    // hides both and leaves the card alone on the page.
    Node* messageBox = addMessage(kSuperModeText);
    Node* timer = addChild(halfSpent(HUD_FeverIronSprite::create()), kPropZ);
    phases = {
        {.text = " 根据靶子状态判定会有所不同。"},
        {.shows = {sights}, .hides = {messageBox, timer}},
    };
    return true;
}

bool Tuto_Page3_2::init() {
    addMessage(kSuperModeText);
    addChild(halfSpent(HUD_FeverGuardSprite::create()), kPropZ);
    Node* booster = addProp("pimrokman_03.png", kFigurePlace);
    // The gauge is a child of the figure and so appears, moves and hides with it. Its place counts
    // from the figure's lower left corner: in the middle, 30 below the feet.
    booster->addChildAt(Hero_Blue_Guage::create(), {booster->getWidth() / 2, -30})->bar->setPercentage(70);
    showsInPlaceOfHero(booster);
    standClear({booster});
    phases = {
        {.text = " 请在booster条最高时点击。会更快加速。", .shows = {booster}},
        {.text = " 加速状态解除booster条会重新登场。请在booster条最高时点击。"},
    };
    return true;
}

bool Tuto_Page3_3::init() {
    addMessage(kSuperModeText);
    addChild(halfSpent(HUD_FeverHulkSprite::create()), kPropZ);
    // The plate lies 100 under the giant, the same distance that the timing page's plate lies
    // under the centre. Both go to `standClear` and to the phase together, so that neither is left
    // without the other.
    Node* plate = addProp(plainPlate(), kFigurePlace + Vec2{0, -100});
    Node* giant = addProp("hulk_feverOut_03.png", kFigurePlace);
    // Ten to the right of the giant's edge, and a child of his for the same reason as the
    // booster's gauge.
    giant->addChildAt(Hero_Green_Guage::create(), {giant->getWidth() + 10, 98})->bar->setPercentage(50);
    showsInPlaceOfHero(giant);
    standClear({plate, giant});
    phases = {{.text = " 以快速点击填满booster条。条填的越多会获得高分。", .shows = {plate, giant}}};
    return true;
}

bool Tuto_Page4::init() {
    addMessage(" 在疯狂条消失之前维持疯狂。");
    // No phase lists the gauge, so it stays in view when the figure and the hand are put away.
    feverGauge = addChildAt(sampleFeverGauge(), {568, 609.5f}, kPropZ);
    figure = addProp("cha_01_feverOut_03.png", kFigurePlace);
    hand = addProp(kHandPressed, kDashHandPlace);
    showsInPlaceOfHero(figure);
    // The figure dips below its place in the demonstration.
    standClear({figure}, -kDashSteps[1].height);
    phases = {
        {.text = " 一直点击卓巴会往上移动。不点击卓巴会向下移动。", .shows = {figure, hand}, .demo = Demo::Restart},
        {.text = " 那就开始积攒铜钱吧", .hides = {figure, hand}, .demo = Demo::Stop},
    };
    return true;
}

// The steps put the figure at {-250, 100} with the finger down and at {-250, -100} with it lifted,
// both passed through `stagePoint`. The returned numbers alternate between 1 and 0.
std::size_t Tuto_Page4::showDemoStep(std::size_t step) {
    figure->setPosition(stagePoint(kFigurePlace + Vec2{0, kDashSteps[step].height}));
    hand->setDisplayFrame(kDashSteps[step].hand);
    return (step + 1) % std::size(kDashSteps);
}

bool Tuto_Page5::init() {
    addCard("tutorial_page_09_01.png", true);
    return true;
}

bool Tuto_Page6::init() {
    addCard("tutorial_page_10_01.png", true);
    return true;
}

// Two cards share the page: the single phase swaps the first for the second and changes no text.
bool Tuto_Page7::init() {
    Node* traps = addCard("tutorial_page_11_01.png", true);
    Node* remedies = addCard("tutorial_page_11_02.png", false);
    phases = {{.shows = {remedies}, .hides = {traps}}};
    return true;
}

} // namespace jolvak
