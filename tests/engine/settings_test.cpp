/*
 * Checks that settings survive being written and read back, and that a file which cannot be parsed
 * is kept. Calling load() again stands for a restart, since it replaces the values in memory by
 * those on disk. Each test first sets up a data folder of its own.
 */
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "tests/support/files/data_folder.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Settings, OnlyFlushedValuesSurviveARestart) {
    const rig::DataFolder folder;
    settings().setBool("music", true);
    settings().setInteger("charms", -3);
    // Outer blanks, a line feed and characters with a meaning in XML all have to come back
    // unchanged.
    settings().setString("name", " <僵尸>\n\"&\" ");
    settings().flush();
    settings().setInteger("unsaved", 1);

    settings().load();
    EXPECT_TRUE(settings().getBool("music"));
    EXPECT_EQ(settings().getInteger("charms"), -3);
    EXPECT_EQ(settings().getString("name"), " <僵尸>\n\"&\" ");
    // A name without a value gives 0, false or an empty string, depending on the getter.
    EXPECT_EQ(settings().getInteger("unsaved"), 0);
    EXPECT_FALSE(settings().getBool("unsaved"));
    EXPECT_EQ(settings().getString("unsaved"), "");
}

TEST(Settings, ADamagedFileIsSetAside) {
    const rig::DataFolder folder;
    // Breaks off inside an attribute, so it cannot be parsed.
    files::writeAtomically(folder.path() / Settings::kFileName, "<settings><setting key=");

    settings().load();
    settings().setInteger("charms", 5);
    settings().flush();
    settings().load();
    EXPECT_EQ(settings().getInteger("charms"), 5);
    std::vector<std::string> aside;
    // The rest of the name varies, so the copy is found by its beginning. Its content must be the
    // damaged text, unchanged.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().filename().string().starts_with("settings.xml.damaged-"))
            aside.push_back(files::read(entry.path()).value_or(""));
    EXPECT_THAT(aside, testing::ElementsAre("<settings><setting key=")) << "kept under its date";
}

} // namespace
} // namespace engine
