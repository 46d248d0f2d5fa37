/*
 * Fixes the exact results of the text and date helpers, mostly for odd input: partial numbers,
 * broken escapes, unclosed tokens, overlong lines and dates out of range. The tests share no
 * state. Where helpers build on each other, one test runs them in order, as when text is split
 * into lines and a line is then parsed into a name and values.
 */
#include "state/util/text.h"
#include "state/util/util_etc.h"

#include <gmock/gmock.h>

namespace jolvak {
namespace {

using testing::ElementsAre;

// Both `TimeConvert` and `CTime` can be passed here, so their results compare field by field.
auto partsOf(const DateParts& date) {
    return std::tuple(date.nYear, date.nMonth, date.nDay, date.nHour, date.nMinute, date.nSecond);
}

TEST(TextHelpers, NumbersToTextAndBack) {
    // INT_MIN has no positive counterpart in an int, so its sign can't be removed by plain
    // negation.
    const std::pair<int, const char*> grouped[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1045670, "1,045,670"}, {-100, "-100"}, {INT_MIN, "-2,147,483,648"}};
    for (const auto& [number, text] : grouped)
        EXPECT_EQ(StringTools::getCommaString(number), text);

    // Reading stops at the first character that doesn't fit, and a number too large for an int
    // gives 0, not the nearest limit.
    const std::pair<const char*, int> read[] = {{"12ab", 12}, {"", 0},    {" -7", -7},
                                                {"+7", 7},    {"+-7", 0}, {"99999999999", 0}};
    for (const auto& [text, number] : read)
        EXPECT_EQ(toInt(text), number) << text;

    // Only `%d` is filled in; other percent signs stay, so this can't be handed to printf as a
    // format.
    EXPECT_EQ(fillNumber("10% %s +%dm", 30), "10% %s +30m");
}

TEST(TextHelpers, UrlCoding) {
    EXPECT_EQ(CUtilEtc::url_encode("aZ9-._ é"), "aZ9-.%5F%20%C3%A9");
    // Escapes that aren't two hex digits stay as typed, among them `%-1`, which a general number
    // parser would accept, and the cut-off `%4`.
    EXPECT_EQ(CUtilEtc::url_decode("a+%c3%A9%zz%-1%4"), "a é%zz%-1%4");
}

TEST(TextHelpers, ScramblingIsReversible) {
    const std::string digits = CUtilEtc::EncodingSimple("卓石牙 1001");
    // Three characters of three UTF-8 bytes and five ASCII ones make 14 bytes, hence 28 digits. An
    // odd number of digits decodes to nothing.
    EXPECT_THAT(digits, testing::MatchesRegex("[0-9A-F]{28}"));
    EXPECT_EQ(CUtilEtc::DecodingSimple(digits), "卓石牙 1001");
    EXPECT_EQ(CUtilEtc::DecodingSimple(digits + "A"), "");
}

TEST(TextHelpers, FindsAndReplaces) {
    // `skip` is the number of matches to pass over; when there are too few, the last match counts.
    // No match at all gives 0, the same as a match at the start.
    for (const auto& [skip, position] : {std::pair{0, 1}, {1, 3}, {5, 3}})
        EXPECT_EQ(CUtilEtc::FindCharFromString('-', "a-b-c", skip), position);
    EXPECT_EQ(CUtilEtc::FindCharFromString('-', "abc", 0), 0);

    std::string text = "a <b> a <c";
    // The inserted text isn't searched again, or replacing `a` with `aa` would never end.
    EXPECT_EQ(CUtilEtc::ReplaceAll(text, "a", "aa"), 2);
    EXPECT_TRUE(CUtilEtc::CFG_ReplaceToken(text, "<", ">", "new"));
    // Also cuts the token out with its marks, which leaves the two spaces seen below. The
    // remaining `<c` has no end mark, so the next replacement fails and changes nothing.
    EXPECT_EQ(CUtilEtc::CFG_GetToken(text, "<", ">"), "new");
    EXPECT_FALSE(CUtilEtc::CFG_ReplaceToken(text, "<", ">", "x"));
    EXPECT_EQ(text, "aa  aa <c");
    EXPECT_EQ(CUtilEtc::GetImagePathToNum("x/tu000_017.jpg"), 17);
    EXPECT_EQ(CUtilEtc::Format("%s%3000d", "a", 1).size(), 3001u);
}

TEST(TextHelpers, SplitsConfigurationText) {
    // Tabs become spaces, leading blanks go, and the last line counts without a line break. The
    // 600 characters are cut to 511.
    const std::string data = " \t/size\t[3] [a b]\r\n" + std::string(600, 'x');
    CStringArray lines;
    CUtilEtc::DataToStringArray(data.data(), static_cast<int>(data.size()), lines);
    ASSERT_EQ(lines.GetSize(), 2);
    EXPECT_EQ(lines[0], "/size [3] [a b]");
    EXPECT_EQ(lines[1].size(), 511u);

    std::string name;
    CStringArray values;
    EXPECT_FALSE(CUtilEtc::CFG_Parsing(lines[1], name, values));
    EXPECT_TRUE(CUtilEtc::CFG_Parsing(lines[0], name, values));
    EXPECT_EQ(name, "size");
    EXPECT_THAT(std::vector(values.begin(), values.end()), ElementsAre("3", "a b"));
}

TEST(TextHelpers, ArrayCopyKeepsTheTail) {
    CStringArray array;
    array.Add("a");
    array.Add("b");
    // Returns the index of the first element added. The array is now a, b, a, b; copying `shorter`
    // over it replaces only the first, giving z, b, a, b, so `a` is found at 2.
    EXPECT_EQ(array.Append(array), 2);
    CStringArray shorter;
    shorter.Add("z");
    array.Copy(shorter);
    EXPECT_EQ(array.Remove("a"), 2);
    EXPECT_EQ(array.Remove("a"), -1);
    EXPECT_THAT(std::vector(array.begin(), array.end()), ElementsAre("z", "b", "b"));
    EXPECT_THROW(array.GetAt(3), std::out_of_range);
}

TEST(DateTimes, SecondsNeedAFractionOnlyInTimeConvert) {
    EXPECT_EQ(partsOf(*TimeConvert::create("2013-05-01 12:30:45.0")), std::tuple(2013, 5, 1, 12, 30, 45));
    // Without the fraction `TimeConvert` leaves the seconds at 0, while `Get_TimeToDate` reads
    // them.
    EXPECT_EQ(partsOf(*TimeConvert::create("2013-05-01 12:30:45")), std::tuple(2013, 5, 1, 12, 30, 0));
    const CTime time = CUtilEtc::Get_TimeToDate("2013-05-01 12:30:45");
    EXPECT_EQ(partsOf(time), std::tuple(2013, 5, 1, 12, 30, 45));
    EXPECT_EQ(partsOf(CTime(time.GetTime())), partsOf(time));
    EXPECT_EQ(TimeConvert::create("2013-05-02 00:00:00.0")->tTime - TimeConvert::create("2013-05-01 23:59:00.0")->tTime,
              60);
}

TEST(DateTimes, CountsDaysAcrossLeapYears) {
    // Day 1 is 1 January of year 1, a Monday, and the weekday here is the day number modulo 7:
    // 734989 leaves 3. The first days of March show that 1900 has no leap day and 2000 has one.
    const std::tuple<std::string, int, int> cases[] = {
        {"1-01-01", 1, 1},         {"1900-03-01", 693655, 4}, {"2000-03-01", 730180, 3},
        {"2012-12-31", 734868, 1}, {"2013-01-01", 734869, 2}, {"2013-05-01", 734989, 3},
    };
    for (const auto& [day, number, weekday] : cases) {
        const TimeConvert* time = TimeConvert::create(day + " 00:00:00.0");
        EXPECT_EQ(std::tie(time->nDayNumber, time->nWeekday), std::tie(number, weekday)) << day;
    }
}

TEST(DateTimes, LateDaysAndNonsenseDoNotOverflow) {
    // 31 days of 86,400,000 ms are 2,678,400,000, which wraps to this value in 32 bits.
    EXPECT_EQ(TimeConvert::create("2013-05-31 00:00:00.0")->nDayMillis, -1616567296);
    EXPECT_EQ(partsOf(*TimeConvert::create("yesterday")), partsOf({}));
    EXPECT_EQ(TimeConvert::create("2147483647--2147483648-2147483647 2147483647:1:1.")->nYear, INT_MAX);
}

} // namespace
} // namespace jolvak
