/*
 * Pins down how Lexicon stores texts and how the lookup helpers TR, TR2, TRP, TR2P and ReadString
 * read and fill them. Texts start out in the shared XMLPlug object, a Lexicon loads them from
 * there, and the helpers ask the current Lexicon without being handed one. Some tests use the
 * built-in English texts, others swap in a small list through UseList(). As both XMLPlug and the
 * current Lexicon are shared state, the fixture resets the texts around each test, and every
 * Lexicon is destroyed before its test ends.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "app/events/Current.h"
#include "text/Lexicon.h"
#include "text/XMLPlug.h"

namespace {

// Every test starts and ends with the English texts and no Lexicon.
class LexiconTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A Lexicon left over from an earlier test would answer this one's lookups. A failure here
        // also keeps the test body from running.
        ASSERT_EQ(Lexicon::Instance(), nullptr);
        XMLPlug::Instance()->setFontEN();
    }
    // UseList() overwrites the list in the shared XMLPlug object, which outlives the test, so the
    // English texts have to be put back.
    void TearDown() override { XMLPlug::Instance()->setFontEN(); }

    // A Lexicon built from a list of our own instead of the built-in tables.
    static void UseList(Lexicon& lexicon, std::deque<LexXMLD> list) {
        // The list must be in place before Reload(), which rebuilds the words from it. The Lexicon
        // has to exist already, and its earlier words are dropped.
        XMLPlug::Instance()->texts = std::move(list);
        lexicon.Reload("");
    }
};

// The newest Lexicon is the current one, and only the destruction of that one clears the pointer.
TEST_F(LexiconTest, InstanceLivesAsLongAsTheObject) {
    {
        Lexicon first("ignored/eng.xml");
        EXPECT_EQ(Lexicon::Instance(), &first);
        EXPECT_EQ(Current<Lexicon>::Get(), &first);
        {
            auto second = std::make_unique<Lexicon>("");
            EXPECT_EQ(Lexicon::Instance(), second.get());
        }
        // The first object is still alive here, but it does not become current again once the
        // second is gone.
        EXPECT_EQ(Lexicon::Instance(), nullptr);
    }
    // An older object going away does not take a newer one's place with it.
    auto older = std::make_unique<Lexicon>("");
    Lexicon newer("");
    older.reset();
    EXPECT_EQ(Lexicon::Instance(), &newer);
}

// A repeated key keeps its first position but takes its last text: "a" stays at index 0 and reads
// "3", "b" stays at 1 and reads "5", so five rows become three words.
TEST_F(LexiconTest, ReloadKeepsOneEntryPerKeyInFirstOrderWithLastText) {
    Lexicon lexicon("");
    UseList(lexicon, {{"a", "1"}, {"b", "2"}, {"a", "3"}, {"c", "4"}, {"b", "5"}});
    const std::vector<WordData>& words = lexicon.GetWords();
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0].key, "a");
    EXPECT_EQ(words[0].text, "3");
    EXPECT_EQ(words[1].key, "b");
    EXPECT_EQ(words[1].text, "5");
    EXPECT_EQ(words[2].key, "c");
    EXPECT_EQ(words[2].text, "4");
    // A reload starts from nothing.
    UseList(lexicon, {{"z", "9"}});
    EXPECT_EQ(lexicon.GetWords().size(), 1u);
    EXPECT_FALSE(lexicon.IsExistString("a"));
}

// The key keeps its '#', so it is found as "say#" and not with a quote in its place. Each '#' is
// replaced on its own, which is why "##" gives two quotes.
TEST_F(LexiconTest, HashReadsAsDoubleQuoteInTextsOnly) {
    Lexicon lexicon("");
    UseList(lexicon, {{"say#", "#Hi!# he said ##"}});
    EXPECT_EQ(TR("say#"), "\"Hi!\" he said \"\"");
    EXPECT_FALSE(lexicon.IsExistString("say\""));
}

// The mark sits after 5000 characters, so a cut anywhere in storing or formatting would lose the
// number at the end.
TEST_F(LexiconTest, TextsOfAnyLengthAreKeptWhole) {
    Lexicon lexicon("");
    const std::string longText(5000, 'x');
    UseList(lexicon, {{"long", longText + "%d"}});
    EXPECT_EQ(TR("long"), longText + "%d");
    EXPECT_EQ(lexicon.ReadString("long", 7, -1), longText + "7");
    EXPECT_EQ(TRP<int>("long", 7), longText + "7");
}

// A miss returns the key itself, so TR("ok") reading "ok" means not found, while TR("Ok") reading
// "OK" is a real hit. Case and trailing spaces both count.
TEST_F(LexiconTest, KeysAreExactByteStrings) {
    Lexicon lexicon("");
    EXPECT_EQ(TR("Ok"), "OK");
    EXPECT_EQ(TR("ok"), "ok");
    EXPECT_EQ(TR("Go"), "Go!");
    EXPECT_EQ(TR("Go "), "Go ");
    EXPECT_TRUE(lexicon.IsExistString("Go!"));
    EXPECT_FALSE(lexicon.IsExistString("GO!"));
    EXPECT_FALSE(lexicon.IsExistString(""));
}

TEST_F(LexiconTest, MissYieldsTheKeyEverywhere) {
    Lexicon lexicon("");
    const WordData miss = lexicon.FindString("No Such Key %d");
    EXPECT_EQ(miss.text, "No Such Key %d");
    // A key of one space marks a miss, the only way to tell it from a hit whose text equals its
    // key.
    EXPECT_EQ(miss.key, " ");
    EXPECT_EQ(TR("nothing"), "nothing");
    EXPECT_EQ(TR2("nothing"), "nothing");
    // Values are not put into a missing key, even when it holds a mark that would fit.
    EXPECT_EQ(TRP<int>("nothing %d", 4), "nothing %d");
    EXPECT_EQ(TR2P<const char*>("nothing %s", "x"), "nothing %s");
    EXPECT_EQ(TR2P<const char*>("nothing", "x"), "nothing");
    EXPECT_EQ(lexicon.ReadString("nothing", 1, 2), "nothing");
    EXPECT_EQ(lexicon.ReadString(nullptr, 1, 2), "");

    const WordData hit = lexicon.FindString("Exit");
    EXPECT_EQ(hit.text, "Quit");
    EXPECT_EQ(hit.key, "Exit");
}

TEST_F(LexiconTest, LookupsBeforeTheLexiconExistAnswerTheKey) {
    ASSERT_EQ(Lexicon::Instance(), nullptr);
    EXPECT_EQ(TR("Exit"), "Exit");
    EXPECT_EQ(TR2("Buy_10_T"), "Buy_10_T");
    EXPECT_EQ(TRP<int>("Buy_12_D", 3), "Buy_12_D");
    EXPECT_EQ(TRP<const char*>("Buy_10_D", "5"), "Buy_10_D");
    EXPECT_EQ(TR2P<const char*>("Buy_10_D", "5"), "Buy_10_D");
}

// TR2 tries "_" + key first, then the plain key, then answers the key. TR and TRP never look at
// the variant, so "both" gives "plain 7" through TRP and "variant 7" through TR2P.
TEST_F(LexiconTest, Tr2PrefersTheUnderscoreVariant) {
    Lexicon lexicon("");
    UseList(lexicon, {{"both", "plain %s"}, {"_both", "variant %s"}, {"plain", "only %s"},
                      {"_lone", "lone %s"}});
    EXPECT_EQ(TR2("both"), "variant %s");
    EXPECT_EQ(TR2("plain"), "only %s");
    EXPECT_EQ(TR2("lone"), "lone %s");
    EXPECT_EQ(TR2("none"), "none");
    EXPECT_EQ(TR("both"), "plain %s");
    EXPECT_EQ(TR2P<const char*>("both", "7"), "variant 7");
    EXPECT_EQ(TR2P<const char*>("plain", "7"), "only 7");
    EXPECT_EQ(TRP<const char*>("both", "7"), "plain 7");
}

// A value of -1 means not given. Width and zero padding in the text are honoured, so 1234 comes
// out as "0001234".
TEST_F(LexiconTest, ReadStringFormatsTheTableTexts) {
    Lexicon lexicon("");
    struct {
        const char* key;
        int a, b;
        const char* expected;
    } cases[] = {
        {"LC_Time2", 3, 7, " 03:07"},
        {"LC_Score2", 1234, -1, " 0001234"},
        {"LC_Coins2", 5, 20, " 5/20"},
        {"LC_SR2", 0, 3, " 0/3"},
        {"SaveMeFree", 2, -1, "Free: x2"},
        {"SaveMeFree", 2, 9, "Free: x2"},  // one '%': only a is used
        {"BuyMoreD2", 500, -1, "You need 500 more Coins to complete your purchase."},
        {"Play", 1, 2, "Play"},
        {"Absent %d", 1, 2, "Absent %d"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lexicon.ReadString(c.key, c.a, c.b), c.expected) << c.key;
}

// With only one value given, the second mark stays as written. "%%" becomes a single '%' and uses
// up no value, so "pct" still receives 5.
TEST_F(LexiconTest, ReadStringNeverReadsValuesThatWereNotGiven) {
    Lexicon lexicon("");
    UseList(lexicon, {{"two", " %d/%d"}, {"pct", "100%% and %d"}, {"str", "[%4s]"},
                      {"odd", "%s %n %x"}});
    EXPECT_EQ(lexicon.ReadString("two", 5, -1), " 5/%d");
    EXPECT_EQ(lexicon.ReadString("pct", 5, 6), "100% and 5");
    EXPECT_EQ(lexicon.ReadString("str", 42, -1), "[  42]");
    // In printf, %n stores through a pointer, so here it must remain plain text. The %x after it
    // stays too, although a second value was given.
    EXPECT_EQ(lexicon.ReadString("odd", 1, 2), "1 %n %x");
}

// Inserted values are not scanned again, so a value of "%s" or "%d" shows up literally. A null
// string counts as empty, and a mark with a width, such as %07d, is left alone.
TEST_F(LexiconTest, TrpPutsTheValueAtPlainMarks) {
    Lexicon lexicon("");
    EXPECT_EQ(TRP<int>("Buy_12_D", 3), "You have: 3");
    EXPECT_EQ(TRP<int>("Buy_15_D", -12), "You have: -12");
    EXPECT_EQ(TRP<const char*>("Buy_10_D", "%s"), "%s coins FREE!");
    EXPECT_EQ(TRP<const char*>("Buy_11_D", "1000"), "1000 coins FREE!");
    EXPECT_EQ(TRP<const char*>("Buy_12_D", "%d"), "You have: %d");
    EXPECT_EQ(TRP<const char*>("Buy_12_D", nullptr), "You have: ");
    EXPECT_EQ(TRP<int>("LC_Score2", 5), " %07d");
    EXPECT_EQ(TRP<int>("Play", 5), "Play");

    UseList(lexicon, {{"both", "%d then %s"}});
    // One value fills every plain mark, whether %d or %s and whatever the value's own type.
    EXPECT_EQ(TRP<int>("both", 8), "8 then 8");
    EXPECT_EQ(TRP<const char*>("both", "%s"), "%s then %s");
}

}  // namespace
