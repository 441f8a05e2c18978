/*
 * Runs two ini readers over small files that each test writes and then opens by the same name.
 * IniFile looks a value up by section and key, and a section or key it cannot find ends the
 * process. FastIniFile sorts the text into tables while opening, so malformed lines end the
 * process there, and later lookups of absent names give empty values. Both have getters that take
 * a section and getters that use the one last given to SetDefineSection. Tests that expect the
 * process to end run that call in a child process, so the objects in the test stay usable.
 */
#include "app/files/FastIniFile.h"
#include "app/files/IniFile.h"

#include <fstream>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "app/files/AssetIndex.h"
#include "platform/AssetManager.h"
#include "support/ExitStatus.h"
#include "support/AssetFolderTest.h"
#include "support/TempDir.h"

namespace {


class IniTest : public AssetFolderTest {
};

const char* const kTwoSections = "[A]\r\nx = 1\r\n[B]\r\ny = 2\r\n";

TEST_F(IniTest, IniFileFindsParametersOnlyInsideTheirSection)
{
    // y stands after x in the text but under [B], so the lookups below show that a search in A
    // stops at the next header.
    Write("a.ini", kTwoSections);
    IniFile ini;
    ini.Open("a.ini");
    EXPECT_TRUE(ini.IsExistSection("A"));
    EXPECT_FALSE(ini.IsExistSection("C"));
    // Section names are matched by case, so "a" does not find [A].
    EXPECT_FALSE(ini.IsExistSection("a"));
    EXPECT_EQ(ini.GetDWORD("A", "x"), 1);
    EXPECT_TRUE(ini.IsExistParam("A", "x"));
    EXPECT_FALSE(ini.IsExistParam("A", "y"));
    EXPECT_FALSE(ini.IsExistParam("C", "x"));
    EXPECT_EQ(ini.GetString("B", "y"), "2");

    // The one-name calls below have no section of their own and search in the one set here.
    ini.SetDefineSection("B");
    EXPECT_TRUE(ini.IsExistParam("y"));
    EXPECT_FALSE(ini.IsExistParam("x"));
    EXPECT_EQ(ini.GetDWORD("y"), 2);
}

TEST_F(IniTest, IniFileValues)
{
    // Each key covers one reading rule. NULL reads as an empty text, blanks around a value are
    // dropped while those inside it stay, and a value may be missing with or without a blank after
    // the equals sign.
    Write("v.ini",
          "[S]\n"
          "none = NULL\n"
          "comma = 1,5\n"
          "padded =    word with blanks   \n"
          "empty =\n"
          "bare = \n"
          "negative = -42\n"
          "huge = 99999999999\n"
          "text = abc\n"
          "longkey = 7\n");
    IniFile ini;
    ini.Open("v.ini");
    const struct {
        const char* key;
        const char* text;
    } strings[] = {
        {"none", ""},
        {"comma", "1,5"},
        {"padded", "word with blanks"},
        {"empty", ""},
        {"bare", ""},
        {"text", "abc"},
    };
    for (const auto& c : strings)
        EXPECT_EQ(ini.GetString("S", c.key), c.text) << c.key;
    // The comma counts as a decimal point only for numbers; GetString above returns "1,5"
    // unchanged.
    EXPECT_FLOAT_EQ(ini.Getfloat("S", "comma"), 1.5f);
    EXPECT_EQ(ini.GetDWORD("S", "negative"), -42);
    // 99999999999 does not fit in 32 bits and is held at the largest signed value instead of
    // wrapping round. Text that is not a number reads as 0.
    EXPECT_EQ(ini.GetDWORD("S", "huge"), 2147483647);
    EXPECT_EQ(ini.GetDWORD("S", "text"), 0);
    EXPECT_FLOAT_EQ(ini.Getfloat("S", "text"), 0.0f);
    // The key is a plain substring: "key" is found at the end of "longkey".
    EXPECT_EQ(ini.GetDWORD("S", "key"), 7);

    char buffer[IniFile::BUFF_SIZE];
    ini.GetBuff("S", "padded", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "word with blanks");
    // Five bytes hold four characters and the closing zero, so "word with blanks" is cut to
    // "word".
    char small[5];
    ini.GetBuff("S", "padded", small, sizeof small);
    EXPECT_STREQ(small, "word");
}

TEST_F(IniTest, IniFileValuesLongerThanTheBufferAreWholeAsTextsAndCutInBuffers)
{
    const std::string value(3000, 'v');
    Write("long.ini", "[S]\nk = " + value + "\n");
    IniFile ini;
    ini.Open("long.ini");
    EXPECT_EQ(ini.GetString("S", "k"), value);
    char buffer[IniFile::BUFF_SIZE];
    ini.GetBuff("S", "k", buffer, sizeof buffer);
    // The last byte of the buffer is kept for the closing zero, which leaves BUFF_SIZE - 1
    // characters of the value.
    EXPECT_EQ(std::string(buffer), value.substr(0, IniFile::BUFF_SIZE - 1));
}

TEST_F(IniTest, IniFileTextEndsAtTheFirstNul)
{
    // The zero is added as a single char because a string literal holding it would end there when
    // converted, and the line with b would never reach the file.
    Write("nul.ini", std::string("[S]\na = 1\n") + '\0' + "b = 2\n");
    IniFile ini;
    ini.Open("nul.ini");
    EXPECT_TRUE(ini.IsExistParam("S", "a"));
    EXPECT_FALSE(ini.IsExistParam("S", "b"));
}

// These functions take the file name with each call, so no IniFile has to be opened or kept by the
// caller.
TEST_F(IniTest, IniFileOneShotReaders)
{
    Write("one.ini", "[S]\nn = 12\nf = 2,25\nt = hello\n");
    EXPECT_EQ(GetIniDWORD("one.ini", "S", "n"), 12);
    EXPECT_FLOAT_EQ(GetInifloat("one.ini", "S", "f"), 2.25f);
    EXPECT_EQ(GetIniString("one.ini", "S", "t"), "hello");
}

TEST_F(IniTest, IniFileMissingFileSectionOrParameterEndTheProcess)
{
    Write("a.ini", kTwoSections);
    IniFile missing;
    // OpenRet answers false for a missing file, where Open ends the process with a message. The
    // expected messages are regular expressions, hence the escaped dots.
    EXPECT_FALSE(missing.OpenRet("none.ini"));
    EXPECT_EXIT(missing.Open("none.ini"), ExitedNonZero, "File none\\.ini not open: No such file or directory");
    EXPECT_EXIT(GetIniDWORD("none.ini", "A", "x"), ExitedNonZero, "File none\\.ini not open: No such file or directory");

    IniFile ini;
    ASSERT_TRUE(ini.OpenRet("a.ini"));
    EXPECT_EXIT(ini.SetDefineSection("C"), ExitedNonZero, "Section C not found");
    EXPECT_EXIT(ini.GetDWORD("A", "y"), ExitedNonZero, "IniParam = y in section = A not found\\.");
    // The failed SetDefineSection above ran in a child process, so this object still needs a valid
    // section. The message checked next names A, which shows that the one-name form searched
    // there.
    ini.SetDefineSection("A");
    EXPECT_EXIT(ini.GetString("y"), ExitedNonZero, "IniParam = y in section = A not found\\.");
}

TEST_F(IniTest, FastIniFileParsesSectionsKeysAndValues)
{
    // The text mixes both kinds of line ending, repeats a key, and has a line without an equals
    // sign, which is skipped without an error.
    Write("f.ini",
          "before = 0\n"
          "[Main]\n"
          "count = 3\r\n"
          "speed = 2.5   \n"
          "name =   Tobb the Great  \n"
          "blank =\n"
          "count = 4\n"
          "just a comment line\n"
          "[Other]\n"
          "count = 9\n");
    FastIniFile ini;
    ASSERT_TRUE(ini.Open("f.ini"));
    ini.SetDefineSection("Main");
    EXPECT_EQ(ini.GetDWORD("count"), 3) << "the first of two equal keys wins";
    EXPECT_FLOAT_EQ(ini.Getfloat("speed"), 2.5f);
    EXPECT_EQ(ini.GetString("name"), "Tobb the Great");
    EXPECT_EQ(ini.GetString("blank"), "");
    // Naming a section applies to this one call. The next check still reads 3 from Main, not 9
    // from Other.
    EXPECT_EQ(ini.GetDWORD("Other", "count"), 9);
    EXPECT_EQ(ini.GetDWORD("count"), 3) << "the two-name form keeps the current section";

    // Keys, sections and the line before the first header that are not
    // in the tables answer the empty values.
    EXPECT_EQ(ini.GetDWORD("before"), 0);
    EXPECT_EQ(ini.GetString("missing"), "");
    EXPECT_EQ(ini.GetDWORD("Nowhere", "count"), 0);
    ini.SetDefineSection("main");
    EXPECT_EQ(ini.GetDWORD("count"), 0) << "section names are case-sensitive";
    EXPECT_FLOAT_EQ(ini.Getfloat("speed"), 0.0f);
    EXPECT_EQ(ini.GetString("name"), "");
}

TEST_F(IniTest, FastIniFileTakesABracketInAValueAsAHeader)
{
    // The bracket opens a section called items in the middle of the line, so list is left without
    // a value and the next line is stored under items instead of S.
    Write("b.ini", "[S]\nlist = [items] rest\nafter = 1\n");
    FastIniFile ini;
    ASSERT_TRUE(ini.Open("b.ini"));
    EXPECT_EQ(ini.GetString("S", "list"), "");
    EXPECT_EQ(ini.GetDWORD("items", "after"), 1);
}

TEST_F(IniTest, FastIniFileLeavesOutKeysAndValuesTooLongForItsTables)
{
    // The sizes lie on both sides of each limit: a key of 63 characters and a value of 255 are
    // stored, one more of either is not. An overlong value is dropped whole, so v2 reads as empty
    // and not as its first 255 characters.
    const std::string key63(63, 'k'), key64(64, 'k');
    const std::string value255(255, 'v'), value256(256, 'v');
    Write("l.ini", "[S]\n" + key63 + " = a\n" + key64 + " = b\nv1 = " + value255 +
                       "\nv2 = " + value256 + "\n");
    FastIniFile ini;
    ASSERT_TRUE(ini.Open("l.ini"));
    EXPECT_EQ(ini.GetString("S", key63), "a");
    EXPECT_EQ(ini.GetString("S", key64), "");
    EXPECT_EQ(ini.GetString("S", "v1"), value255);
    EXPECT_EQ(ini.GetString("S", "v2"), "");
}

TEST_F(IniTest, FastIniFileLinesLongerThanAnyBufferDoNotOverflow)
{
    Write("huge.ini", "[S]\nk = " + std::string(5000, 'x') + "\n[" + std::string(3000, 'n') +
                          "]\nq = 1\n");
    FastIniFile ini;
    ASSERT_TRUE(ini.Open("huge.ini"));
    EXPECT_EQ(ini.GetString("S", "k"), "");
    // Section names do not share the limit on keys and values: the 3000-character name is kept
    // whole and q is found under it.
    EXPECT_EQ(ini.GetDWORD(std::string(3000, 'n'), "q"), 1);
}

TEST_F(IniTest, FastIniFileMissingFileIsReportedByTheResult)
{
    FastIniFile ini;
    // After a failed Open the getters can still be called, even with no section set, and give 0 or
    // an empty text.
    EXPECT_FALSE(ini.Open("none.ini"));
    EXPECT_EQ(ini.GetDWORD("any"), 0);
    EXPECT_EQ(ini.GetString("S", "any"), "");
}

TEST_F(IniTest, FastIniFileMalformedLinesEndTheProcess)
{
    // Error 2 is for an equals sign without a key and a blank before it, or with a value directly
    // behind it. Error 1 is for a bracket not closed on its line, and its message quotes only the
    // text before the bracket: "head [open" gives "head ".
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"[S]\nx=1\n", "Error 2 in ini string x=1 \n"},
        {"[S]\nx =1\n", "Error 2 in ini string x =1 \n"},
        {"[S]\n= 1\n", "Error 2 in ini string = 1 \n"},
        {"[S]\nhead [open\n", "Error 1 in ini string head  \n"},
        {"[S\n", "Error 1 in ini string  \n"},
    };
    for (const auto& c : cases) {
        Write("bad.ini", c.text);
        FastIniFile ini;
        EXPECT_EXIT(ini.Open("bad.ini"), ExitedNonZero, c.message) << c.text;
    }
}

} // namespace
