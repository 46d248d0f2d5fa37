/*
 * Makes the sync of a folder fail on demand and checks what becomes of file changes meanwhile. The
 * change itself succeeds, the failure is reported once, and the folder's sync stays owed until a
 * later change, even one in another folder, makes it good. The fixture replaces the sync with its
 * own function, which records the folders asked for.
 */
#include "engine/platform/files.h"
#include "tests/support/error_lines.h"

#include <gmock/gmock.h>

#include <cerrno>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A folder whose syncs fail until it is told otherwise, and the syncs asked of it.
class UnsyncedFolder : public testing::Test {
protected:
    UnsyncedFolder() {
        fs::create_directories(folder);
        files::setFolderSync([this](const fs::path& synced) {
            syncs.push_back(synced);
            // The error line takes its text from errno.
            errno = EIO;
            return !isFailing;
        });
    }
    ~UnsyncedFolder() override {
        // Put back first, as the function installed above refers to this object.
        files::setFolderSync({});
        fs::remove_all(folder);
    }

    const fs::path folder = fs::temp_directory_path() / fmt::format("unsynced-{}", ::getpid());
    const fs::path file = folder / "file";
    bool isFailing = true;
    std::vector<fs::path> syncs;
    const rig::ErrorLines errorLines;
    // Refers into the member above, which must therefore be declared first.
    const std::vector<std::string>& errors = errorLines.lines();
};

TEST_F(UnsyncedFolder, AChangeIsReportedDoneAndItsFolderIsSyncedAtTheNextChange) {
    EXPECT_TRUE(files::writeAtomically(file, "first"));
    EXPECT_TRUE(files::writeAtomically(file, "second"));
    EXPECT_EQ(files::read(file), "second");
    EXPECT_TRUE(files::setAside(file).has_value());
    EXPECT_TRUE(files::writeAtomically(file, "third"));
    EXPECT_TRUE(files::removeDurably(file));
    EXPECT_FALSE(fs::exists(file));
    // Five changes have met the failing sync, but one line is written.
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("the folder cannot be synced (Input/output error)")))
        << "once while it is owed";

    isFailing = false;
    syncs.clear();
    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directory(elsewhere);
    EXPECT_TRUE(files::writeAtomically(elsewhere / "file", "fourth"));
    EXPECT_THAT(syncs, testing::ElementsAre(folder, elsewhere)) << "the owed sync first";
    syncs.clear();
    EXPECT_TRUE(files::writeAtomically(file, "fifth"));
    EXPECT_THAT(syncs, testing::ElementsAre(folder)) << "no longer owed";
}

} // namespace
} // namespace engine
