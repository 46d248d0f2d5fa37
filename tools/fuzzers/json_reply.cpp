// A game-server reply, read in every way that the handlers read one.
#include "net/reply.h"

namespace {

void readAll(const jolvak::Reply& reply) {
    reply.status();
    for (const char* name : {"a", "b", "userCoin"}) {
        reply.text(name);
        reply.number(name);
        reply.numbers(name);
        for (const jolvak::Reply& entry : reply.entries(name))
            readAll(entry);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    readAll(jolvak::Reply::parse({data, size}));
    return 0;
}
