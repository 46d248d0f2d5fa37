// Another program's hold on the game's local store.
#pragma once

#include <filesystem>
#include <future>
#include <thread>

namespace rig {

/// A connection of its own in an exclusive transaction, from its making until `release` or its end.
class StoreHolder {
public:
    explicit StoreHolder(const std::filesystem::path& file);
    ~StoreHolder();
    StoreHolder(const StoreHolder&) = delete;
    StoreHolder& operator=(const StoreHolder&) = delete;

    /// Once the transaction has ended.
    void release();

private:
    std::promise<void> letGo;
    std::thread holder;
};

} // namespace rig
