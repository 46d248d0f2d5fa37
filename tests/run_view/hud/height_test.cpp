/*
 * Checks the labels and markers that show heights beside the hero: their numbers, where they
 * stand, how they give way to obstacles, and how pictures and friends are swapped in. The layer
 * takes the hero's height in world units and shows metres, with 160 units to a metre counted from
 * 70, so 870 reads 5,0m and 710 reads 4,0m.
 */
#include "engine/platform/http_client.h"
#include "run_view/hud/height/friend_marker.h"
#include "run_view/hud/height/game_hero_height_layer.h"
#include "run_view/hud/height/height_label.h"
#include "run_view/hud/parts.h"
#include "tests/run_view/hud/hud_stage.h"

#include <fstream>

namespace jolvak {
namespace {

using HudHeight = HudStage;

TEST_F(HudHeight, LabelShowsMetresWithOneDecimalWithinItsThreePlaces) {
    auto* label = stage.add(Hheight_jumpHeightSprite::create());
    // The largest number that fits is 999,9: 999.96 would round to 1000,0 and need a fourth place.
    // 9.96 may grow to 10,0, and -2 is held at 0.
    const std::pair<float, std::string_view> cases[] = {{123.44f, "123,4m"}, {0.04f, "0,0m"},     {9.96f, "10,0m"},
                                                        {-2, "0,0m"},        {999.96f, "999,9m"}, {1234, "999,9m"}};
    for (const auto& [metres, text] : cases) {
        label->setNumber(metres);
        EXPECT_EQ(glyphsOf(label, ""), text);
    }
}

TEST_F(HudHeight, BestHeightRidesWithTheHeroAndStaysBehindWhenHeFalls) {
    auto* layer = stage.add(GameHeroHeightLayer::create());
    layer->setPosition({200, 320}, 870, 870, 1);
    EXPECT_EQ(stage.find<Hheight_jumpHeightSprite>(), nullptr);
    const Node* best = stage.find<Hheight_jumpHeightMaxSprite>();
    // At his best height the hero has just the best label, 40 above his 320. Once he is 160 units
    // lower it stays behind at 320 + 160 + 40 = 520, and his own label appears.
    EXPECT_FLOAT_EQ(best->worldBoundingBox().minY(), 360);

    layer->setPosition({200, 320}, 710, 870, 1);
    EXPECT_FLOAT_EQ(best->worldBoundingBox().minY(), 520);
    EXPECT_EQ(glyphsOf(best, ""), "5,0m");
    EXPECT_EQ(glyphsOf(stage.find<Hheight_jumpHeightSprite>(), ""), "4,0m");
}

TEST_F(HudHeight, HerosHeightIsInvisibleWhereItWouldOverlapTheBest) {
    auto* layer = stage.add(GameHeroHeightLayer::create());
    layer->setPosition({200, 320}, 710, 870, 1);
    const Node* current = stage.find<Hheight_jumpHeightSprite>();
    EXPECT_EQ(current->getOpacity(), engine::kOpaque);

    layer->setPosition({200, 320}, 830, 870, 1);
    EXPECT_EQ(current->getOpacity(), 0);
}

TEST_F(HudHeight, TagsStepOffThePlateAndTheRingAndComeBackWhenTheyMoveOn) {
    auto* layer = stage.add(GameHeroHeightLayer::create());
    TagObstacles aimed;
    // The layer calls back for the obstacles, so a change to aimed takes effect with the next
    // keepTagsClear. The lambda refers to a local and must not be called after the test body ends.
    layer->keepTagsClearOf([&] { return aimed; });
    layer->setPosition({200, 320}, 710, 950, 1);
    const Node* current = stage.find<Hheight_jumpHeightSprite>();
    const Node* best = stage.find<Hheight_jumpHeightMaxSprite>();
    const Rect free = inkedBounds(*current);

    // A plate under the hero's tag, and a ring through the best one. A tag is its pointer and the digits above it.
    aimed.boxes = {Rect(free.minX() - 50, free.minY() - 30, 200, 60)};
    aimed.rings = {{{inkedBounds(*best).minX() - 40, inkedBounds(*best).centre().y}, 90}};
    layer->keepTagsClear();
    for (const Node* tag : {current, best}) {
        const Rect box = inkedBounds(*tag);
        EXPECT_TRUE(box.intersection(aimed.boxes[0]).isEmpty());
        // The tag has to lie wholly above or wholly below the stretch that the ring covers over
        // the width of the tag.
        EXPECT_TRUE(spanOf(aimed.rings[0], box.minX(), box.maxX()).high < box.minY() ||
                    spanOf(aimed.rings[0], box.minX(), box.maxX()).low > box.maxY());
    }
    EXPECT_GT(inkedBounds(*current).minY(), free.minY()) << "the plate is nearer its top";

    // A plate that reaches down to the digits, and not to the pointer under them.
    aimed = {.boxes = {Rect(free.minX(), inkedBox(*current).maxY() + 5, free.size.width, 20)}};
    layer->keepTagsClear();
    EXPECT_TRUE(inkedBounds(*current).intersection(aimed.boxes[0]).isEmpty());

    aimed = {};
    layer->keepTagsClear();
    // The tag returns to exactly its first box, so shifts are worked out from the resting place
    // and do not add up.
    EXPECT_EQ(inkedBounds(*current), free);
}

TEST_F(HudHeight, EveryFailedPictureRequestEndsTheWaitWithABuiltInPicture) {
    // A number in place of an address picks a built-in picture: 3 gives picture 3, while 77 falls
    // back to picture 1, as does an address that cannot be reached.
    for (const auto& [image, number] : {std::pair{"3", 3}, {"77", 1}, {"", 1}, {"http://127.0.0.1:1/me.png", 1}}) {
        SCOPED_TRACE(image);
        const Ref<ProudUser> entry = ProudUser::create(1, image, "阿宝", 10);
        // The reply flag is raised on failure too, so whoever waits for it is released.
        EXPECT_TRUE(stage.runUntil([&] { return entry->isReplied; }, 1));
        EXPECT_FALSE(entry->isPictureLoaded);
        Sprite* picture = Sprite::create();
        entry->showPictureOn(*picture);
        EXPECT_EQ(picture->getFrameName(), fmt::format("game_pop_profile_{:02}.png", number));
    }
}

TEST_F(HudHeight, OnlyABodyThatDecodesCountsAsAPicture) {
    const Ref<ProudUser> entry = ProudUser::create(1, "http://127.0.0.1:1/me.png", "阿宝", 10);
    engine::HttpResponse reply;
    reply.succeeded = true;
    reply.body = "<html>";
    // The reply is handed over directly. It claims success, but a body that is no image must not
    // count.
    entry->requestMessage(reply);
    EXPECT_FALSE(entry->isPictureLoaded);

    std::ifstream file(JOLVAK_RESOURCE_DIR "/Images/game_ui_popup_screen.png", std::ios::binary);
    reply.body.assign(std::istreambuf_iterator<char>(file), {});
    entry->requestMessage(reply);
    ASSERT_TRUE(entry->isPictureLoaded);
    Sprite* picture = Sprite::create();
    entry->showPictureOn(*picture);
    EXPECT_EQ(picture->getTexture(), entry->picture->getTexture());
}

TEST_F(HudHeight, MarkerComesBackWithTheLatestFriendAndLeavesAfterTheLast) {
    auto* layer = stage.add(GameHeroHeightLayer::create());
    layer->addProfile(ProudUser::create(3, "1", "阿宝", 1200));
    const Node* marker = stage.find<Hheight_ProfileSprite>();
    const float home = marker->getPositionX();

    layer->changeProfile(ProudUser::create(2, "2", "小月", 3400));
    stage.run(0.2f);
    EXPECT_TRUE(reads("1,200"));
    // The first change is still under way after 0.2 seconds, with the old 1,200 in view. The
    // marker then comes back with the friend given last, not the one in between.
    layer->changeProfile(ProudUser::create(1, "7", "大牛", 56000));
    stage.run(1.2f);
    EXPECT_TRUE(reads("大牛") && reads("56,000") && sees("game_pop_profile_07.png"));
    EXPECT_NEAR(marker->getPositionX(), home, 0.01);

    layer->hideProfile();
    stage.run(0.6f);
    EXPECT_NEAR(marker->boundingBox().minX(), engine::winSize().width, 0.01);
}

TEST_F(HudHeight, EventMarkerSwingsInOnceForEachHeightAndThenHides) {
    auto* layer = stage.add(GameHeroHeightLayer::create());
    Node* marker = layer->eventMarker = layer->addChild(Node::create());
    layer->eventHeights = {0, 10};
    const auto swingsAt = [&](float metres) {
        layer->eventCheck(0, 1, metres, 0);
        // The rest position is read after eventCheck and before time runs. Moving more than 300 to
        // the left within 0.3 seconds counts as a swing, and the 0.4 after it gives the marker
        // time to finish.
        const float rest = marker->getPositionX();
        stage.run(0.3f);
        const bool hasSwung = marker->getPositionX() < rest - 300;
        stage.run(0.4f);
        return hasSwung;
    };
    EXPECT_TRUE(swingsAt(0));
    EXPECT_FALSE(swingsAt(9.9f));
    EXPECT_FLOAT_EQ(marker->getPositionY(), 1790);
    EXPECT_TRUE(marker->isVisible());
    // 9.9 lies between the two heights and swings nothing; 10 is the last in the list, so the
    // marker hides afterwards.
    EXPECT_TRUE(swingsAt(10));
    EXPECT_FALSE(marker->isVisible());
}

} // namespace
} // namespace jolvak
