// The local store while another process holds its file, or its disk is full: what the frames lose to it, in wall time.
#include "bench/report.h"
#include "bench/sections.h"
#include "engine/platform/file_worker.h"
#include "state/items/inventory.h"
#include "state/items/item_codes.h"
#include "store/item_changes.h"
#include "store/jolvak_sql.h"
#include "store/pending_purchases.h"
#include "store/purchase_journal.h"
#include "tests/support/files/slow_syncs.h"
#include "tests/support/files/small_disk.h"
#include "tests/support/files/store_holder.h"
#include "tests/support/loaded_state.h"
#include "tests/support/stages/stage.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <thread>

namespace bench {
namespace {

using namespace jolvak;

constexpr double kFrameMillis = 1000.0 / 60;
constexpr double kHeldSeconds = 15;
constexpr int kAttempts = 3;
/// A slow disk's.
constexpr std::chrono::milliseconds kSlowSync{300};

double millisOf(std::chrono::milliseconds span) {
    return static_cast<double>(span.count());
}

/// What the loading scene does in one frame once it stops waiting for the file; the best of a few.
double startMillis() {
    double shortest = std::numeric_limits<double>::max();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        rig::forgetState();
        JolvakSQL::getInstance();
        const double begin = wallMillis();
        JolvakSQL::getInstance()->selectMyInfoArray();
        PendingPurchases::getInstance();
        shortest = std::min(shortest, wallMillis() - begin);
    }
    return shortest;
}

struct HeldFrames {
    double longest = 0;
    /// Of the frames in which a purchase was bought, which the journal takes.
    double longestWithPurchase = 0;
    /// Of the frames from the release until every change is stored, the one that stores what waited among them.
    double longestAfterRelease = 0;
    double storedAfter = 0;
};

/// Frames in step with the wall clock, each with a change to store, while the file is held and until what they
/// changed is stored after its release.
HeldFrames playWhileHeld(rig::Stage& stage, const std::filesystem::path& file) {
    PendingPurchases::getInstance();
    std::optional<rig::StoreHolder> holder(std::in_place, file);
    HeldFrames figures;
    int frame = 0;
    bool isReleased = false;
    const auto playFrame = [&] {
        const double start = wallMillis();
        if (++frame % 20 == 0)
            setItemCount(item::Coins, frame);
        const bool buys = frame % 300 == 0;
        if (buys)
            PendingPurchases::getInstance().add({301, fmt::format("purchase {}", frame)});
        stage.step();
        const double took = wallMillis() - start;
        double& longest = buys ? figures.longestWithPurchase : figures.longest;
        longest = std::max(longest, took);
        if (isReleased)
            figures.longestAfterRelease = std::max(figures.longestAfterRelease, took);
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(std::max(0.0, kFrameMillis - took)));
    };
    const double held = wallMillis();
    while (wallMillis() - held < kHeldSeconds * 1000)
        playFrame();
    holder.reset();
    isReleased = true;
    const double released = wallMillis();
    while ((JolvakSQL::getInstance()->hasUnstoredRows() ||
            PendingPurchases::getInstance().keeping() != PendingPurchases::Keeping::Table) &&
           wallMillis() - released < kHeldSeconds * 1000)
        playFrame();
    figures.storedAfter = wallMillis() - released;
    return figures;
}

struct ReleasedFrames {
    double longest = 0;
    double storedAfter = 0;
    /// Of the frames from a change made once all is stored until it is stored too, which the worker writes.
    double laterChange = 0;
    double laterChangeStoredAfter = 0;
};

/// A start that finds the file held, with a pack of the last launch in the table and one bought meanwhile in the
/// journal, and the file's release in the lobby, on a disk whose syncs are slow: frames in step with the wall clock
/// from the release until the rows and the packs are stored.
ReleasedFrames playTheReleaseOnASlowDisk(rig::Stage& stage, const std::filesystem::path& file) {
    rig::forgetState();
    JolvakSQL::getInstance()->selectMyInfoArray();
    PendingPurchases::getInstance().add({301, "bought in the last launch"});
    stage.setWaitsForFiles(true);
    stage.step();
    std::filesystem::remove(purchase_journal::file());
    std::optional<rig::StoreHolder> holder(std::in_place, file);
    rig::forgetState();
    JolvakSQL::getInstance();
    PendingPurchases::getInstance();
    JolvakSQL::getInstance()->selectMyInfoArray();
    PendingPurchases::getInstance().add({302, "bought while the file was held"});
    setItemCount(item::Coins, 1234);
    stage.step();
    stage.setWaitsForFiles(false);

    const rig::SlowSyncs syncs(kSlowSync);
    ReleasedFrames figures;
    const auto playFrame = [&](const std::function<void()>& change) {
        const double start = wallMillis();
        change();
        stage.step();
        const double took = wallMillis() - start;
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(std::max(0.0, kFrameMillis - took)));
        return took;
    };
    holder.reset();
    const double released = wallMillis();
    while ((JolvakSQL::getInstance()->hasUnstoredRows() || JolvakSQL::getInstance()->isWritingBeside() ||
            PendingPurchases::getInstance().keeping() != PendingPurchases::Keeping::Table) &&
           wallMillis() - released < kHeldSeconds * 1000)
        figures.longest = std::max(figures.longest, playFrame([] {}));
    figures.storedAfter = wallMillis() - released;
    // The journal's last write too, which the change would otherwise wait behind on the worker.
    while (!engine::fileWorker().isIdle() && wallMillis() - released < kHeldSeconds * 1000)
        figures.longest = std::max(figures.longest, playFrame([] {}));
    const double changed = wallMillis();
    figures.laterChange = playFrame([] { setItemCount(item::Coins, 1235); });
    while ((JolvakSQL::getInstance()->hasUnstoredRows() || JolvakSQL::getInstance()->isWritingBeside()) &&
           wallMillis() - changed < kHeldSeconds * 1000)
        figures.laterChange = std::max(figures.laterChange, playFrame([] {}));
    figures.laterChangeStoredAfter = wallMillis() - changed;
    rig::forgetState();
    return figures;
}

struct FullFrames {
    double longest = 0;
    /// Of game time.
    double storedAfter = 0;
};

/// Frames on a full disk with every row waiting, the most that an attempt writes, over a few attempts; then until
/// the rows are stored once it has room again.
std::optional<FullFrames> playOnAFullDisk(rig::Stage& stage) {
    rig::SmallDisk disk(stage.dataFolder());
    if (!disk.isMounted()) {
        fmt::print("  a full disk is not measured: {}\n", disk.whyNot);
        return std::nullopt;
    }
    rig::forgetState();
    JolvakSQL::getInstance()->selectMyInfoArray();
    disk.fill();
    for (const VeltraItemDTO* row : inventory().rows())
        setItemCount(row->nItemID, row->nItemCount + 1);
    FullFrames figures;
    const int frames = static_cast<int>(kAttempts * JolvakSQL::kRefusedRetryPause / rig::Stage::kFrameTime) + 1;
    for (int frame = 0; frame < frames; ++frame) {
        const double start = wallMillis();
        stage.step();
        figures.longest = std::max(figures.longest, wallMillis() - start);
    }
    disk.makeRoom();
    // These frames are not in step with the wall clock: each waits for the worker's writes, so that game time counts
    // them.
    stage.setWaitsForFiles(true);
    int frame = 0;
    while (JolvakSQL::getInstance()->hasUnstoredRows() && frame++ < frames)
        stage.step();
    stage.setWaitsForFiles(false);
    figures.storedAfter = frame * rig::Stage::kFrameTime;
    rig::forgetState();
    return figures;
}

} // namespace

void measureStore() {
    rig::Stage stage;
    // The journal's writes are the worker's; a frame does not wait for them.
    stage.setWaitsForFiles(false);
    const std::filesystem::path file = stage.dataFolder() / JolvakSQL::kFileName;
    rig::forgetState();
    JolvakSQL::getInstance()->selectMyInfoArray();

    const double free = startMillis();
    double held = 0;
    {
        const rig::StoreHolder holder(file);
        held = startMillis();
    }
    const double lockWait = millisOf(JolvakSQL::kLockWait);
    printRow("the start's frame, longer with the file held", held - free, 2 * lockWait, "ms",
             fmt::format("one wait of {:g} ms, not one for each table; {:.1f} ms free", lockWait, free));

    const HeldFrames frames = playWhileHeld(stage, file);
    printRow(fmt::format("the longest frame while the file is held {:g} s", kHeldSeconds), frames.longest, kFrameMillis,
             "ms", "a change to store every 20 frames");
    printRow("the longest of those that buy gold", frames.longestWithPurchase, kFrameMillis, "ms",
             "the journal takes the purchase, every 300 frames");
    printRow("the longest frame after the release, which stores what waited", frames.longestAfterRelease, kFrameMillis,
             "ms", "the file is looked at again, and the waiting rows written");
    printRow("every change stored, after the release", frames.storedAfter, JolvakSQL::kRetryPause * 1000 + kFrameMillis,
             "ms", "at the next try");
    rig::forgetState();

    const ReleasedFrames release = playTheReleaseOnASlowDisk(stage, file);
    const std::string slowly = fmt::format("syncs of {} ms", kSlowSync.count());
    printRow("the longest frame after a held start's release, with a pack waiting", release.longest, kFrameMillis, "ms",
             slowly + "; the table's first write is the worker's");
    printRow("every row and pack stored, after that release", release.storedAfter,
             JolvakSQL::kRetryPause * 1000 + 9.0 * static_cast<double>(kSlowSync.count()), "ms",
             "at the next try, three writes of three syncs each");
    printRow("the longest frame of a change made after, until it is stored", release.laterChange, kFrameMillis, "ms",
             slowly + "; the worker writes it");
    printRow("that change stored", release.laterChangeStoredAfter,
             4.0 * static_cast<double>(kSlowSync.count()) + 2 * kFrameMillis, "ms",
             "one transaction of four syncs, heard of in the next frames");

    if (const auto full = playOnAFullDisk(stage)) {
        printRow("the longest frame on a full disk", full->longest, kFrameMillis, "ms",
                 fmt::format("every row waits, and is tried again each {:g} s", JolvakSQL::kRefusedRetryPause));
        // The try's write is the worker's, heard of two frames after it; half a frame more for the sum's rounding.
        printRow("every row stored once it has room, in game time", full->storedAfter,
                 JolvakSQL::kRefusedRetryPause + 2.5f * rig::Stage::kFrameTime, "s", "at the next try");
    }
}

} // namespace bench
