/*
 * Parses a body in one pass, letter by letter, into a map that text and number then look up. For
 * "{T=5, F=12}" the map holds T as "5" and F as "12".
 */
#include "state/records/key_value.h"

#include "engine/base/log.h"
#include "state/util/text.h"

#include <utility>

namespace jolvak {

KeyValueBody::KeyValueBody(std::string_view body, OpeningBrace brace) {
    std::string key;
    std::string value;
    // Points at the half of the pair that receives ordinary letters; '=' moves it to the value and
    // a comma back to the key.
    std::string* pending = &key;
    for (const char letter : body.substr(0, std::min(body.find('\0'), kMaxLength))) {
        switch (letter) {
        case ' ': break;
        case '{':
            if (brace == OpeningBrace::DropsPendingPair) {
                key.clear();
                value.clear();
            }
            break;
        case '=': pending = &value; break;
        case ',':
        case '}':
            engine::log::debug("key:{}, value:{}", key, value);
            // A repeated key keeps its last value. The exchanges also empty both strings for the
            // next pair.
            values.insert_or_assign(std::exchange(key, {}), std::exchange(value, {}));
            if (letter == '}')
                return;
            pending = &key;
            break;
        default: *pending += letter;
        }
    }
}

std::string KeyValueBody::text(std::string_view key) const {
    const auto pair = values.find(key);
    return pair == values.end() ? std::string() : pair->second;
}

int KeyValueBody::number(std::string_view key) const {
    return toInt(text(key));
}

} // namespace jolvak
