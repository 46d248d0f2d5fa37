/*
 * Runs a small HTTP server on the loopback address and lets the sprites download from it. A
 * picture that arrives replaces the default one, and whatever cannot be fetched or decoded leaves
 * the default in place. The served bytes are a real sheet image, read from disk once for each
 * test, so the sprite and the saved file can be compared with them.
 */
#include "engine/platform/files.h"
#include "host/picture_sprites.h"
#include "tests/support/stages/stage.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

namespace {

using namespace jolvak;

class DownloadedPicture : public testing::Test {
protected:
    void SetUp() override {
        stage.loadSheets({"MainRankBar"});
        site.Get("/picture", [this](auto&, httplib::Response& reply) { reply.set_content(picture, "image/png"); });
        site.Get("/moved", [](auto&, httplib::Response& reply) { reply.set_redirect("/picture"); });
        site.Get("/text", [](auto&, httplib::Response& reply) { reply.set_content("no picture", "image/png"); });
        // A connection closes after one reply, so no idle one keeps a server thread waiting when
        // the site is stopped.
        site.set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so the port is known by the time a test builds
        // an address.
        origin = fmt::format("http://127.0.0.1:{}", site.bind_to_any_port("127.0.0.1"));
        serving = std::jthread([this] { site.listen_after_bind(); });
    }

    // Without this `listen_after_bind` would not return, and the join in the destructor of
    // `serving` would wait for ever.
    void TearDown() override { site.stop(); }

    // Compares sizes alone, which tells the picture from the default one but not from another of
    // equal size.
    bool showsThePicture(const engine::Sprite& sprite) const {
        return sprite.getContentSize() == engine::Texture::decode(picture)->getSize();
    }

    rig::Stage stage;
    const std::string picture = engine::files::read(engine::files::find("Images/MainRankBar.png").value()).value();
    // `serving` is declared later and so destroyed first: its thread is joined before the server
    // goes.
    httplib::Server site;
    std::string origin;
    std::jthread serving;
};

TEST_F(DownloadedPicture, ArrivesOrLeavesTheDefaultOne) {
    const auto fetch = [&](const std::string& address) {
        KakaoImageSprite* sprite = stage.add(KakaoImageSprite::create());
        sprite->initSendWithURL(address);
        stage.step();
        return sprite;
    };
    // Nothing but its download holds this one.
    KakaoImageSprite::create()->initSendWithURL(origin + "/picture");

    EXPECT_TRUE(showsThePicture(*fetch(origin + "/picture")));
    const std::string localFile = "file://" + engine::files::find("Images/MainRankBar.png")->string();
    // In turn: a reply that claims to be a PNG but does not decode, a missing page, an address
    // that is not HTTP though its file is a good picture, and no address at all.
    for (const std::string& address : {origin + "/text", origin + "/absent", localFile, std::string()})
        EXPECT_EQ(fetch(address)->getFrameName(), "pop_profile_01.png") << address;
}

TEST_F(DownloadedPicture, CanBeWaitedForAndKeptAsAFile) {
    // No step of the stage follows: the call itself waits for the download.
    EXPECT_TRUE(KakaoImageSprite::create()->initWithURL(origin + "/picture"));
    EXPECT_TRUE(showsThePicture(*SavedPictureSprite::create(origin + "/moved")));
    EXPECT_EQ(SavedPictureSprite::create(origin + "/text")->getFrameName(), "pop_profile_01.png");
    // The failed download just before has not overwritten the file that the redirected one left.
    EXPECT_TRUE(engine::files::read(stage.dataFolder() / SavedPictureSprite::kFileName) == picture);
}

} // namespace
