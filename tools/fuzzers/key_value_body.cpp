// The body text of a message or a content definition.
#include "state/records/content.h"
#include "state/records/definitions.h"
#include "state/records/key_value.h"

using namespace jolvak;

// Parses the input as key-value pairs, then reuses the same bytes as the effect text behind four
// content records.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const KeyValueBody body({data, size});
    for (const auto& [key, value] : body.pairs())
        body.number(key);

    VeltraObjectEffDTO* effect = VeltraObjectEffDTO::create();
    effect->strObjEff.assign(data, size);
    VeltraHeroObjDTO::create(effect);
    VeltraPetObjDTO::create(effect);
    VeltraAchieveObjDTO::create(effect);
    VeltraMissionObjDTO::create(effect);
    // libFuzzer calls this repeatedly in one process, so autoreleased objects would pile up
    // without the drain.
    engine::drainAutoreleasePool();
    return 0;
}
