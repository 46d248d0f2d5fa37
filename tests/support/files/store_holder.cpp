/*
 * A second thread opens its own connection and keeps the transaction open between two promises,
 * one for each direction.
 */
#include "tests/support/files/store_holder.h"

#include "store/database.h"

namespace rig {

StoreHolder::StoreHolder(const std::filesystem::path& file) {
    std::promise<void> isHeld;
    std::future<void> held = isHeld.get_future();
    holder = std::thread([file, isHeld = std::move(isHeld), released = letGo.get_future()]() mutable {
        jolvak::Database database = jolvak::Database::open(file).value();
        database.execute("BEGIN EXCLUSIVE;");
        isHeld.set_value();
        released.wait();
        database.execute("COMMIT;");
    });
    held.wait();
}

StoreHolder::~StoreHolder() {
    release();
}

void StoreHolder::release() {
    // A second call, such as the destructor's, stops here; setting the promise twice would throw.
    if (!holder.joinable())
        return;
    letGo.set_value();
    holder.join();
}

} // namespace rig
