/*
 * Checks the shared XMLPlug: its built-in sound rows, how it fills the list of text pairs, and
 * what a Lexicon makes of that list after a switch. XMLPlug may list a key more than once, while
 * the Lexicon holds it once, at its first position and with the latest text. The last tests cover
 * language ids, which are wrapped into range before they choose a caption or a switch. Tests
 * create their own Lexicon where they need one, and the fixture resets the language around them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "text/SoundTable.h"
#include "text/Languages.h"
#include "text/Lexicon.h"
#include "text/TextTables.h"
#include "text/XMLPlug.h"

namespace {

// Keeps the first position of a repeated key: insert reports true only for a new one. This is the
// order the Lexicon is expected to have.
std::vector<std::string> DistinctKeys(const std::vector<LexXMLD>& table) {
    std::vector<std::string> keys;
    std::set<std::string> seen;
    for (const LexXMLD& pair : table)
        if (seen.insert(pair.key).second)
            keys.push_back(pair.key);
    return keys;
}

std::vector<std::string> KeysOf(const Lexicon& lexicon) {
    std::vector<std::string> keys;
    for (const WordData& word : lexicon.GetWords())
        keys.push_back(word.key);
    return keys;
}

class XMLPlugTest : public ::testing::Test {
protected:
    // Puts the shared instance back to the English pairs alone, which the size checks below start
    // from. It works with no Lexicon present.
    void SetUp() override { XMLPlug::Instance()->setFontEN(); }
    void TearDown() override { XMLPlug::Instance()->setFontEN(); }
};

TEST_F(XMLPlugTest, SoundTableHoldsTheBuiltInRowsOnce) {
    const std::deque<SoundXMlD>& sounds = XMLPlug::Instance()->sounds;
    ASSERT_EQ(sounds.size(), 187u);
    std::set<std::string> ids;
    for (size_t i = 0; i < sounds.size(); ++i) {
        const SoundXMlD& sound = sounds[i];
        EXPECT_TRUE(ids.insert(sound.id).second) << sound.id;
        // Holds in both directions: the first seven rows must have -1 and the later rows must not.
        EXPECT_EQ(sound.voices == -1, i < 7) << sound.id;
        EXPECT_TRUE(std::set<int>({-1, 1, 2, 3, 5, 32}).count(sound.voices)) << sound.id;
        const std::string suffix = ".ogg.mp3";
        // Stops the test before the subtraction below could wrap on a name shorter than the
        // suffix.
        ASSERT_GT(sound.file.size(), suffix.size());
        EXPECT_EQ(sound.file.substr(sound.file.size() - suffix.size()), suffix) << sound.id;
    }
    EXPECT_EQ(sounds[0].id, "Menu");
    EXPECT_EQ(sounds[6].id, "Boss");
    EXPECT_EQ(sounds[186].id, "Water");
    EXPECT_EQ(sounds[4].id, "Pesch");
    EXPECT_EQ(sounds[4].file, "Forest.ogg.mp3");
    EXPECT_EQ(sounds[5].file, "Forest.ogg.mp3");
    EXPECT_EQ(sounds[10].file, "Pop11.ogg.mp3");
    EXPECT_EQ(sounds[10].voices, 5);
}

TEST_F(XMLPlugTest, InitLangXMLAppendsWithoutClearing) {
    XMLPlug& plug = *XMLPlug::Instance();
    const size_t english = EnglishTexts().size();
    ASSERT_EQ(plug.texts.size(), english);
    plug.initLangXML();
    ASSERT_EQ(plug.texts.size(), 2 * english);
    // The old list ends at index english - 1, so this is the first pair of the second copy. Its
    // key shows that the pairs were appended in the same order.
    EXPECT_EQ(plug.texts[english].key, EnglishTexts().front().key);
    EXPECT_EQ(plug.texts.back().key, "TOS_Url");
}

TEST_F(XMLPlugTest, EnglishLexiconHoldsEachEnglishKeyOnce) {
    Lexicon lexicon("");
    EXPECT_EQ(KeysOf(lexicon), DistinctKeys(EnglishTexts()));
    EXPECT_EQ(lexicon.GetWords().size() + 1, EnglishTexts().size());  // "SaveMe" is listed twice
    EXPECT_EQ(TR("SaveMe"), "Save Me");
}

TEST_F(XMLPlugTest, RussianReplacesInPlaceAndAppendsItsOwnKeys) {
    Lexicon lexicon("");
    XMLPlug::Instance()->setFontRU();

    // Russian texts for existing keys must not move them, so the English order stays and only the
    // two new keys follow at the end.
    std::vector<std::string> expected = DistinctKeys(EnglishTexts());
    expected.push_back("_Buy_10_T");
    expected.push_back("_Buy_11_T");
    EXPECT_EQ(KeysOf(lexicon), expected);

    EXPECT_EQ(TR("Play"), "Играть");
    // The Russian lookup still gives the English words for this key.
    EXPECT_EQ(TR("Level Complete"), "Level Complete");
    EXPECT_EQ(TR("SaveMe"), "Продолжить");
    EXPECT_EQ(TR2("Buy_10_T"), TR("_Buy_10_T"));
    EXPECT_EQ(lexicon.ReadString("SaveMeFree", 2, -1), "Бесплатно: x2");
    EXPECT_EQ(lexicon.ReadString("LC_Time2", 3, 7), " 03:07");
    EXPECT_EQ(TRP<int>("Buy_12_D", 3), "У вас есть: 3");
    EXPECT_EQ(TRP<const char*>("Buy_10_D", "50"), "50 монет");

    // Every Russian pair wins over the English one.
    for (const LexXMLD& pair : RussianTexts())
        EXPECT_EQ(TR(pair.key), pair.text) << pair.key;
}

TEST_F(XMLPlugTest, SwitchingBackToEnglishLeavesNoRussianText) {
    Lexicon lexicon("");
    // Copied before the switches, so it still holds the first English words when they are compared
    // at the end.
    const std::vector<WordData> english = lexicon.GetWords();
    XMLPlug::Instance()->setFontRU();
    XMLPlug::Instance()->setFontEN();
    ASSERT_EQ(lexicon.GetWords().size(), english.size());
    for (size_t i = 0; i < english.size(); ++i) {
        EXPECT_EQ(lexicon.GetWords()[i].key, english[i].key);
        EXPECT_EQ(lexicon.GetWords()[i].text, english[i].text);
    }
    EXPECT_EQ(TR2("Buy_10_T"), "Like on Facebook");
}

TEST_F(XMLPlugTest, SwitchingToTheActiveLanguageRebuildsTheSameTable) {
    Lexicon lexicon("");
    XMLPlug::Instance()->setFontRU();
    const std::vector<WordData> once = lexicon.GetWords();
    const size_t listed = XMLPlug::Instance()->texts.size();
    XMLPlug::Instance()->setFontRU();
    // An unchanged length shows that the switch empties the list before filling it. If it only
    // appended, as initLangXML does, the list would grow.
    EXPECT_EQ(XMLPlug::Instance()->texts.size(), listed);
    ASSERT_EQ(lexicon.GetWords().size(), once.size());
    for (size_t i = 0; i < once.size(); ++i)
        EXPECT_EQ(lexicon.GetWords()[i].text, once[i].text);
}

TEST_F(XMLPlugTest, SwitchWithoutLexiconIsReadWhenTheLexiconIsMade) {
    // The test means something only with no Lexicon alive, so one left over from an earlier test
    // stops it here.
    ASSERT_EQ(Lexicon::Instance(), nullptr);
    XMLPlug::Instance()->setFontRU();
    Lexicon lexicon("");
    EXPECT_EQ(TR("Play"), "Играть");
}

TEST_F(XMLPlugTest, LanguageIdsWrapIntoRange) {
    // There are 11 ids, so 13 gives 13 - 11 = 2 and -1 gives -1 + 11 = 10. The C++ remainder of a
    // negative number is not positive, so it has to be shifted up before use. INT_MAX leaves 1,
    // and INT_MIN leaves -2, which becomes 9.
    struct {
        int stored;
        int id;
        const char* caption;
    } cases[] = {
        {0, 0, "L_EN"},  {1, 1, "L_DE"},   {2, 2, "L_FR"},  {3, 3, "L_IT"},
        {4, 4, "L_ES"},  {5, 5, "L_RU"},   {6, 6, "L_BR"},  {7, 7, "L_KR"},
        {8, 8, "L_JP"},  {9, 9, "L_TC"},   {10, 10, "L_SC"}, {11, 0, "L_EN"},
        {13, 2, "L_FR"}, {16, 5, "L_RU"},  {-1, 10, "L_SC"}, {-6, 5, "L_RU"},
        {-11, 0, "L_EN"}, {INT_MAX, 1, "L_DE"}, {INT_MIN, 9, "L_TC"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClampLangId(c.stored), c.id) << c.stored;
        // Compares the characters, since equal captions need not share one address.
        EXPECT_STREQ(LangCaptionKey(c.stored), c.caption) << c.stored;
    }
}

TEST_F(XMLPlugTest, SetLanguageRunsTheSwitchOfTheWrappedId) {
    Lexicon lexicon("");
    // The return value is the wrapped id: 16 - 11 = 5, the Russian one, as the next lookup
    // confirms.
    EXPECT_EQ(SetLanguage(16), 5);
    EXPECT_EQ(TR("Play"), "Играть");
    EXPECT_EQ(SetLanguage(13), 2);
    EXPECT_EQ(TR("Play"), "Jouer");
    EXPECT_EQ(SetLanguage(-6), 5);
    EXPECT_EQ(TR("Play"), "Играть");
    // Every id ends with the English base under the language's pairs.
    for (int id = 0; id < kLanguageCount; ++id) {
        SetLanguage(id);
        // The placeholder comes back unfilled because a plain lookup does no formatting.
        EXPECT_EQ(TR("LC_Score2"), " %07d") << id;
        // A key that is not found comes back as itself, so a different result proves that the
        // caption exists.
        EXPECT_NE(TR(LangCaptionKey(id)), LangCaptionKey(id)) << id;
    }
}

}  // namespace
