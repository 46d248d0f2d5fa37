// A 32-bit word that can be read and changed as a whole, as two halves or as four bytes; and 64-bit payloads.
#pragma once

#include <compare>
#include <cstdint>

namespace jolvak {

/// The type of an operand picks the view: `int` the whole word, `short` half 1, `char` byte 1. Arithmetic wraps.
class tagKType {
public:
    tagKType() = default;
    explicit tagKType(int value) { SetKType(value); }
    tagKType(const tagKType&) = default;
    tagKType& operator=(const tagKType&) = default;
    // The virtual members add a hidden pointer, so the object is larger than its 32-bit word:
    // store or send KType(), not the object's bytes.
    virtual ~tagKType() = default;

    // A short or char widens to int here and so replaces the whole word: assigning short -1 gives
    // 0xFFFFFFFF. With += and its like, the same operand would touch only its own part.
    tagKType& operator=(int value) { return set(kWhole, value); }

    // For the word 0x04030201, SType() is 0x0201, SState() is 0x0403, and Type(), Event(), State()
    // and Action() are 1, 2, 3 and 4. Halves come back signed and bytes unsigned: a half of 0xFFFF
    // reads as -1, a byte of 0xFF as 255.
    int KType() const { return get(kWhole); }
    short SType() const { return static_cast<short>(get(kHalf1)); }
    short SState() const { return static_cast<short>(get(kHalf2)); }
    std::uint8_t Type() const { return static_cast<std::uint8_t>(get(kByte1)); }
    std::uint8_t Event() const { return static_cast<std::uint8_t>(get(kByte2)); }
    std::uint8_t State() const { return static_cast<std::uint8_t>(get(kByte3)); }
    std::uint8_t Action() const { return static_cast<std::uint8_t>(get(kByte4)); }

    // Goes through comparedWithInt, so a derived class can choose what an int is compared with.
    // The comparison of two words does not, and stays on all 32 bits.
    bool operator==(int other) const { return comparedWithInt() == other; }
    bool operator==(short other) const { return SType() == other; }
    // The cast gives both sides the signedness of char. Without it, where char is signed, a byte
    // of 0xFF would be 255 and not equal to char -1.
    bool operator==(char other) const { return static_cast<char>(Type()) == other; }
    bool operator==(const tagKType& other) const { return KType() == other.KType(); }
    std::strong_ordering operator<=>(int other) const { return comparedWithInt() <=> other; }
    std::strong_ordering operator<=>(short other) const { return SType() <=> other; }
    std::strong_ordering operator<=>(char other) const { return static_cast<char>(Type()) <=> other; }
    // The order is signed, so 0x80000000 comes before 0.
    std::strong_ordering operator<=>(const tagKType& other) const { return KType() <=> other.KType(); }

    // Reads the part sign-extended to 64 bits, computes, and writes back only that part, so no
    // carry leaves it. On 0x0001FFFF, adding short 1 gives 0x00010000, but adding int 1 gives
    // 0x00020000. A std::uint8_t, which Type() returns, promotes to int and so acts on the whole
    // word.
    tagKType& operator+=(const auto& other) { return set(viewOf(other), wide(viewOf(other)) + valueOf(other)); }
    tagKType& operator-=(const auto& other) { return set(viewOf(other), wide(viewOf(other)) - valueOf(other)); }
    // The product of two 32-bit factors fits in 64 bits, so it is exact before its low bits are
    // kept.
    tagKType& operator*=(const auto& other) { return set(viewOf(other), wide(viewOf(other)) * valueOf(other)); }
    /// Dividing by zero changes nothing.
    tagKType& operator/=(const auto& other) {
        // In 64 bits -2147483648 / -1 is 2147483648, which wraps back to the same word instead of
        // overflowing.
        return valueOf(other) == 0 ? *this : set(viewOf(other), wide(viewOf(other)) / valueOf(other));
    }
    // These work on a copy and leave the object alone. A short or char operand widens to int here,
    // so unlike += they act on the whole word.
    tagKType operator+(int other) const { return tagKType(*this) += other; }
    tagKType operator-(int other) const { return tagKType(*this) -= other; }
    tagKType operator*(int other) const { return tagKType(*this) *= other; }
    tagKType operator/(int other) const { return tagKType(*this) /= other; }

    int operator|(int bits) const { return KType() | bits; }
    tagKType operator|(const tagKType& other) const { return tagKType(*this | other.KType()); }
    /// Removes the bits: this is not an exclusive or.
    int operator^(int bits) const { return KType() & ~bits; }
    // Bits that are not set stay unset: 0b0110 ^ 0b0011 gives 0b0100, and doing it again changes
    // nothing.
    tagKType operator^(const tagKType& other) const { return tagKType(*this ^ other.KType()); }

    void SetKType(int value) { set(kWhole, value); }
    void SetKType(const tagKType& other) { word = other.word; }
    // The lower half comes first: SetKType(1, 2) gives 0x00020001.
    void SetKType(short half1, short half2) { set(kHalf1, half1).set(kHalf2, half2); }
    void SetKType(char a, char b, char c, char d) { set(kByte1, a).set(kByte2, b).set(kByte3, c).set(kByte4, d); }
    void SetSKType1(short value) { set(kHalf1, value); }
    void SetSKType2(short value) { set(kHalf2, value); }
    void SetCKType1(char value) { set(kByte1, value); }
    void SetCKType2(char value) { set(kByte2, value); }
    void SetCKType3(char value) { set(kByte3, value); }
    void SetCKType4(char value) { set(kByte4, value); }

    // These return the part as it then is. The halves take only the low byte of the value.
    std::uint8_t Type(int value) { return set(kByte1, value).Type(); }
    // Unlike the overload for int, this takes over all 32 bits of the other word, not just its
    // byte 1.
    std::uint8_t Type(const tagKType& other) { return set(kWhole, other.KType()).Type(); }
    std::uint8_t Event(int value) { return set(kByte2, value).Event(); }
    std::uint8_t State(int value) { return set(kByte3, value).State(); }
    std::uint8_t Action(int value) { return set(kByte4, value).Action(); }
    // The upper byte of the half becomes zero: SType(0x1234) stores 0x0034 and so clears Event()
    // too, as SState(int) clears Action(). SetSKType1 and SetSKType2 keep all 16 bits.
    short SType(int value) { return set(kHalf1, value & 0xff).SType(); }
    short SState(int value) { return set(kHalf2, value & 0xff).SState(); }

    // A step past the end wraps within its byte: 255 + 1 becomes 0, and the next byte does not
    // change.
    void IncreaseType() { Type(Type() + 1); }
    void IncreaseEvent() { Event(Event() + 1); }
    void IncreaseState() { State(State() + 1); }
    void IncreaseAction() { Action(Action() + 1); }
    // Going below 0 gives 255, without borrowing from the next byte.
    void DecreaseType() { Type(Type() - 1); }
    void DecreaseEvent() { Event(Event() - 1); }
    void DecreaseState() { State(State() - 1); }
    void DecreaseAction() { Action(Action() - 1); }

    // Bits are counted from the start of the part, and those beyond its width are dropped:
    // InsertCKType2(0x101) sets only 0x00000100 in the word.
    void InsertKType(int bits) { insert(kWhole, bits); }
    void InsertSKType1(int bits) { insert(kHalf1, bits); }
    void InsertSKType2(int bits) { insert(kHalf2, bits); }
    void InsertCKType1(int bits) { insert(kByte1, bits); }
    void InsertCKType2(int bits) { insert(kByte2, bits); }
    void InsertCKType3(int bits) { insert(kByte3, bits); }
    void InsertCKType4(int bits) { insert(kByte4, bits); }
    // Other names for parts above: Event, State and Action are bytes 2 to 4. SState is half 2 and
    // covers both State and Action, so InsertSState(0x0100) sets the lowest bit of Action.
    void InsertEvent(int bits) { insert(kByte2, bits); }
    void InsertState(int bits) { insert(kByte3, bits); }
    void InsertAction(int bits) { insert(kByte4, bits); }
    void InsertSState(int bits) { insert(kHalf2, bits); }

    // Clears the given bits, numbered as for the inserts, and leaves the rest. RemoveEvent(-1)
    // empties the byte.
    void RemoveKType(int bits) { remove(kWhole, bits); }
    void RemoveSKType1(int bits) { remove(kHalf1, bits); }
    void RemoveSKType2(int bits) { remove(kHalf2, bits); }
    void RemoveCKType1(int bits) { remove(kByte1, bits); }
    void RemoveCKType2(int bits) { remove(kByte2, bits); }
    void RemoveCKType3(int bits) { remove(kByte3, bits); }
    void RemoveCKType4(int bits) { remove(kByte4, bits); }
    void RemoveEvent(int bits) { remove(kByte2, bits); }
    void RemoveState(int bits) { remove(kByte3, bits); }
    void RemoveAction(int bits) { remove(kByte4, bits); }
    void RemoveSState(int bits) { remove(kHalf2, bits); }

    // The first of these works on the whole word, the others on one byte each.
    void InsertRemoveType(int bits, bool on) { on ? insert(kWhole, bits) : remove(kWhole, bits); }
    void InsertRemoveEvent(int bits, bool on) { on ? insert(kByte2, bits) : remove(kByte2, bits); }
    void InsertRemoveState(int bits, bool on) { on ? insert(kByte3, bits) : remove(kByte3, bits); }
    void InsertRemoveAction(int bits, bool on) { on ? insert(kByte4, bits) : remove(kByte4, bits); }

    // True only if each of the bits is set. Asking for 0 gives true, and so does a bit outside the
    // part, as in IsAndCKType1(0x100), since nothing is left to look for.
    bool IsAndKType(int bits) const { return hasAll(kWhole, bits); }
    bool IsAndSKType1(int bits) const { return hasAll(kHalf1, bits); }
    bool IsAndSKType2(int bits) const { return hasAll(kHalf2, bits); }
    bool IsAndCKType1(int bits) const { return hasAll(kByte1, bits); }
    bool IsAndCKType2(int bits) const { return hasAll(kByte2, bits); }
    bool IsAndCKType3(int bits) const { return hasAll(kByte3, bits); }
    bool IsAndCKType4(int bits) const { return hasAll(kByte4, bits); }
    bool IsAndEvent(int bits) const { return hasAll(kByte2, bits); }
    bool IsAndState(int bits) const { return hasAll(kByte3, bits); }
    bool IsAndAction(int bits) const { return hasAll(kByte4, bits); }
    bool IsAndSState(int bits) const { return hasAll(kHalf2, bits); }

    // One of the bits is enough, and 0 gives false. With Event() at 0b01, IsAndEvent(0b11) is
    // false but IsAndNonZeroEvent(0b11) is true.
    bool IsAndNonZeroEvent(int bits) const { return hasAny(kByte2, bits); }
    bool IsAndNonZeroState(int bits) const { return hasAny(kByte3, bits); }
    bool IsAndNonZeroAction(int bits) const { return hasAny(kByte4, bits); }
    bool IsAndNonZeroSState(int bits) const { return hasAny(kHalf2, bits); }

protected:
    /// The part of the word that a comparison with an `int` looks at.
    virtual int comparedWithInt() const { return KType(); }

private:
    // A run of bits, with shift counted from the lowest. Width must be at least 1 and shift +
    // width at most 32, or the shifts in placed and get would be undefined.
    struct View {
        int shift;
        int width;
    };
    // The views overlap: half 1 is bytes 1 and 2, half 2 is bytes 3 and 4, so a change through one
    // shows in the other.
    static constexpr View kWhole{0, 32}, kHalf1{0, 16}, kHalf2{16, 16};
    static constexpr View kByte1{0, 8}, kByte2{8, 8}, kByte3{16, 8}, kByte4{24, 8};

    // Overload resolution picks the view at compile time. A type that fits no overload best, such
    // as unsigned, does not compile.
    static View viewOf(int) { return kWhole; }
    static View viewOf(short) { return kHalf1; }
    static View viewOf(char) { return kByte1; }
    static View viewOf(const tagKType&) { return kWhole; }
    static int valueOf(int value) { return value; }
    static int valueOf(const tagKType& other) { return other.KType(); }

    /// The low bits of `value`, moved to where the view lies.
    static std::uint32_t placed(View view, std::int64_t value) {
        // The left shift drops what exceeds the width, and the right shift brings the rest down to
        // its place with zeros above. For byte 2 and 0x1FF that is 0xFF000000, then 0x0000FF00. A
        // value of -1 yields the mask of the view.
        return static_cast<std::uint32_t>(value) << (32 - view.width) >> (32 - view.width - view.shift);
    }

    /// Sign-extended.
    int get(View view) const { return static_cast<int>(word << (32 - view.width - view.shift)) >> (32 - view.width); }
    std::int64_t wide(View view) const { return get(view); }
    tagKType& set(View view, std::int64_t value) {
        // Empties the part, then fills it: setting byte 2 of 0x04030201 to 0xAB goes through
        // 0x04030001 to 0x0403AB01.
        word = (word & ~placed(view, -1)) | placed(view, value);
        return *this;
    }
    void insert(View view, int bits) { word |= placed(view, bits); }
    void remove(View view, int bits) { word &= ~placed(view, bits); }
    bool hasAll(View view, int bits) const { return (word & placed(view, bits)) == placed(view, bits); }
    bool hasAny(View view, int bits) const { return (word & placed(view, bits)) != 0; }

    // Unsigned, so that a left shift cannot overflow and a right shift brings in zeros.
    std::uint32_t word = 0;
};

/// A 64-bit payload.
template <class Value>
class HyperInt {
public:
    HyperInt() = default;
    // Implicit, so a plain number can stand where a payload is wanted. A negative number keeps its
    // bit pattern, and value() gives it back.
    HyperInt(Value whole) : bits(static_cast<std::uint64_t>(whole)) {}

    /// From 1, 2, 4 or 8 parts of equal width, the least significant first.
    template <class... Parts>
    void SetKHyperInt(Parts... parts) {
        static_assert(64 % sizeof...(Parts) == 0 && sizeof...(Parts) <= 8);
        constexpr int width = 64 / sizeof...(Parts);
        int shift = 0;
        bits = 0;
        for (const std::uint64_t part : {static_cast<std::uint64_t>(parts)...}) {
            // A negative part arrives sign-extended to 64 bits, so its surplus upper bits are cut
            // before it is merged. The parts (-1, 2) give 0x00000002FFFFFFFF: low() is 0xFFFFFFFF
            // and high() is 2.
            bits |= part << (64 - width) >> (64 - width - shift);
            shift += width;
        }
    }

    Value value() const { return static_cast<Value>(bits); }
    std::uint32_t low() const { return static_cast<std::uint32_t>(bits); }
    std::uint32_t high() const { return static_cast<std::uint32_t>(bits >> 32); }

private:
    std::uint64_t bits = 0;
};

using tagKHyperInt = HyperInt<std::int64_t>;
using tagKHyperUInt = HyperInt<std::uint64_t>;

} // namespace jolvak
