/*
 * Runs tables of inputs through the two text replacement functions and the conversions between
 * UTF-8 and wide strings. The two replacement functions differ in where they search on after a
 * match and in how they treat an empty search text. The conversions are checked in both
 * directions, as return values, through output parameters and through stream operators. A wide
 * character is taken to hold a whole code point, as 0x1F600 in one element shows, so the tables
 * need a 32-bit wchar_t.
 */
#include "app/core/StringUtils.h"

#include <sstream>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(StrReplaceTest, ReplacesFromWhereTheLastReplacementEnds)
{
    // In "aaaa" each replacement leaves an "a" that can start the next match, so the text shrinks
    // to "aaa", "aa" and "a". An empty search text matches before each character and at the end,
    // which turns "abc" into "-a-b-c-".
    const struct {
        std::string search, replace, subject, expected;
    } cases[] = {
        {".tgi", ".tga", "hero/idle.tgi", "hero/idle.tga"},
        {"ab", "", "abab", "ab"},           // first match before s - 1: only it goes
        {"ab", "", "xabab", "x"},            // first match at s - 1: both go
        {"ab", "", "xxabab", "xx"},
        {"ab", "", "xxabxab", "xxx"},
        {"abc", "", "xxabcabc", "xx"},
        {"abc", "", "xabcabc", "xabc"},
        {"long", "x", "lo", "lo"},           // search longer than the subject
        {"q", "z", "abc", "abc"},
        {"a", "aa", "aba", "aabaa"},         // inserted text is not searched again
        {"aa", "a", "aaaa", "a"},            // r = s - 1: a match may start inside a replacement
        {"ab", "b", "aab", "ab"},
        {"", "-", "abc", "-a-b-c-"},
        {"", "-", "", "-"},
        {"", "", "abc", "abc"},
        {"%d", "42", "%d coins, %d left", "42 coins, 42 left"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str_replace(c.search, c.replace, c.subject), c.expected)
            << "'" << c.search << "' -> '" << c.replace << "' in '" << c.subject << "'";
}

TEST(ReplaceAllTest, ReplacesEveryOccurrenceWithoutRescanning)
{
    // An empty search text leaves the string alone here, unlike in str_replace. In "aaa" the
    // inserted letters are passed over, so three matches give six letters and the loop ends.
    const struct {
        std::string text, from, to, expected;
    } cases[] = {
        {"%s of %s", "%s", "Tobb", "Tobb of Tobb"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"abab", "ab", "", ""},
        {"abc", "", "x", "abc"},
        {"abc", "zz", "x", "abc"},
        {"", "a", "b", ""},
    };
    for (const auto& c : cases) {
        // replaceAll changes its argument, so it works on a copy of the constant row.
        std::string text = c.text;
        replaceAll(text, c.from, c.to);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST(Utf8Test, DecodesAndReplacesBrokenSequences)
{
    // 0xFFFD stands in for broken input: one for a sequence cut off by the end or by a plain
    // character, and one for each byte that cannot start a sequence. The literal "\xC3" "a" is
    // split because the a would otherwise be read as a further hex digit.
    const struct {
        std::string bytes;
        std::wstring wide;
    } cases[] = {
        {"Tobb", L"Tobb"},
        {"\xC3\xA9", {0xE9}},
        {"\xE9", {0xFFFD}},
        {"\xC3" "a", {0xFFFD, 'a'}},
        {"\xE2\x82", {0xFFFD}},
        {"\xE2\x82\xAC", {0x20AC}},
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"\x80x", {0xFFFD, 'x'}},
        {"\xFF", {0xFFFD}},
        {"\xF8\xA9", {0xFFFD, 0xFFFD}},
        {"\xC3\xE2\x82\xAC", {0x20AC}},     // a new lead byte drops the old sequence
        {"", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8toWStr(c.bytes), c.wide) << c.bytes;
        // The old content shows that the output parameter is replaced, not appended to.
        std::wstring out = L"old content";
        utf8toWStr(out, c.bytes);
        EXPECT_EQ(out, c.wide);
    }
}

TEST(Utf8Test, EncodesEachValueInOneToFourBytes)
{
    // The values lie at the edges where the length changes, such as 0x7F in one byte and 0x80 in
    // two. Anything above 0x10FFFF, including -1, becomes a question mark.
    const struct {
        std::wstring wide;
        std::string bytes;
    } cases[] = {
        {L"abc", "abc"},
        {{0x7F}, "\x7F"},
        {{0x80}, "\xC2\x80"},
        {{0x7FF}, "\xDF\xBF"},
        {{0x20AC}, "\xE2\x82\xAC"},
        {{0xFFFF}, "\xEF\xBF\xBF"},
        {{0x10000}, "\xF0\x90\x80\x80"},
        {{0x10FFFF}, "\xF4\x8F\xBF\xBF"},
        {{0x110000}, "?"},
        {{static_cast<wchar_t>(-1)}, "?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wstrToUtf8(c.wide), c.bytes);
        std::string out = "old";
        wstrToUtf8(out, c.wide);
        EXPECT_EQ(out, c.bytes);
        // A question mark decodes to itself and not to the value that could not be encoded, so
        // those rows have no way back.
        if (c.bytes != "?") {
            EXPECT_EQ(utf8toWStr(c.bytes), c.wide);
        }
    }
}

TEST(Utf8Test, StreamOperatorsUseUtf8Words)
{
    std::ostringstream out;
    out << std::wstring{'P', 0xE9, 'r', 'e'} << ' ' << std::wstring{0x20AC};
    EXPECT_EQ(out.str(), "P\xC3\xA9re \xE2\x82\xAC");

    std::istringstream in("  caf\xC3\xA9 \xE2\x82\xAC\n");
    std::wstring first, second, third = L"kept";
    in >> first >> second;
    EXPECT_EQ(first, (std::wstring{'c', 'a', 'f', 0xE9}));
    EXPECT_EQ(second, std::wstring{0x20AC});
    // Only the line end is left, so the read fails and third keeps what it had.
    EXPECT_FALSE(in >> third);
    EXPECT_EQ(third, L"kept");
}

} // namespace
