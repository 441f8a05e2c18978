/*
 * Pins down how FormatIntMarks and PutAtMarks fill the marks of a text. Each test runs a table of
 * cases and names the text of a failing one, so one bad case does not hide the others.
 */
#include <gtest/gtest.h>

#include "text/TextFormat.h"

namespace {

struct FormatCase {
    const char* text;
    std::vector<int> values;
    const char* expected;
};

// A precision cancels the zero flag, hence the spaces from "%08.3d", and "%.0d" writes nothing for
// 0. "%s" takes an int here, and its precision cuts digits: 123 under "%.1s" gives 1.
TEST(TextFormat, FormatIntMarksFollowsPrintfForIntMarks) {
    const FormatCase cases[] = {
        {" %07d", {1234}, " 0001234"},
        {" %02d:%02d", {3, 7}, " 03:07"},
        {" %d/%d", {5, 20}, " 5/20"},
        {"%d", {-42}, "-42"},
        {"%07d", {-42}, "-000042"},
        {"%+d|% d", {5, 5}, "+5| 5"},
        {"[%5d][%-5d]", {42, 42}, "[   42][42   ]"},
        {"[%-05d]", {7}, "[7    ]"},
        {"%.3d|%.0d", {7, 0}, "007|"},
        {"%08.3d", {7}, "     007"},
        {"%d", {-2147483647 - 1}, "-2147483648"},
        {"[%5s][%-4s][%.1s]", {42, 7, 123}, "[   42][7   ][1]"},
        {"100%% of %d", {9}, "100% of 9"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatIntMarks(c.text, c.values), c.expected) << c.text;
}

// A mark without a value, or one not understood, must come out as written, and surplus values are
// ignored.
TEST(TextFormat, FormatIntMarksLeavesWhatItCannotFill) {
    const FormatCase cases[] = {
        {"no marks", {1, 2}, "no marks"},
        {" %d/%d", {5}, " 5/%d"},               // more marks than values
        {"%d %d %d", {1, 2}, "1 2 %d"},
        {"%x %f %n %p", {1, 2}, "%x %f %n %p"},  // other conversions are not read
        {"%d%", {3}, "3%"},                      // a '%' at the end
        {"%5", {3}, "%5"},
        {"%99999d", {3}, "%99999d"},             // absurd widths stay as written
        {"%.99999d", {3}, "%.99999d"},
        {"%5%", {3}, "%5%"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatIntMarks(c.text, c.values), c.expected) << c.text;
}

// What is put in is not read again, so an argument "%s" stays. In "%%d" the first '%' is plain
// text and "%d" is replaced, giving "%5".
TEST(TextFormat, PutAtMarksReplacesExactMarksInOnePass) {
    struct {
        const char* text;
        const char* arg;
        const char* expected;
    } cases[] = {
        {"You have: %d", "3", "You have: 3"},
        {"%s coins FREE!", "%s", "%s coins FREE!"},
        {"You have: %d", "%d", "You have: %d"},
        {"%d and %s", "%s", "%s and %s"},
        {"%d and %s", "x", "x and x"},
        {" %07d", "5", " %07d"},
        {"%%d", "5", "%5"},
        {"50%", "5", "50%"},
        {"plain", "5", "plain"},
        {"%s%s", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PutAtMarks(c.text, c.arg), c.expected) << c.text;
}

}  // namespace
