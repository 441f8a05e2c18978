/*
 * Holds the built-in text tables to one shared set of rules, then pins what is special to the
 * English and Russian ones. kTables pairs each table's function with its limits and exceptions,
 * and TableProblems turns a row into a list of faults, each raised as a test failure. Two
 * deliberately broken tables pass through the same function to show that it reports what it
 * should. The language tests work on KeysOf, which keeps order and repeats, or on TextsOf, which
 * gives lookup by key.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "EnglishKeys.h"
#include "TableChecks.h"
#include "text/TextTables.h"

namespace {

// ---- Every table: one row a language ----

bool InJisX0208(char32_t code) { return InTwoByteCharset("EUC-JP", code); }
// Repertoire::allows is a plain function pointer taking just the character, so each character set
// needs a function of its own to carry its name.
bool InGb2312(char32_t code) { return InTwoByteCharset("GB2312", code); }
bool InBig5(char32_t code) { return InTwoByteCharset("BIG5", code); }

// Korean writes Hangul syllables alone, but for one stammered letter and the
// legend's dash; Japanese stays within JIS X 0208 but for the legend's dashes
// and a drawn-out call; Chinese writes its sentence marks full width, the
// Traditional table in traditional forms (Big5), the Simplified one within
// GB 2312.
const Repertoire kKoreanRepertoire{
    IsHangulSyllable, {{U'\u314B', "S_Winter05_3", 1}, {U'\u2013', "HELP_CONTROL2", 1}}, ""};
// The counts are exact: a fourth U+2013 in HELP_CONTROL2 is a fault, and so is having two. The
// same character in a text not listed is refused as well.
const Repertoire kJapaneseRepertoire{
    InJisX0208, {{U'\u2013', "HELP_CONTROL2", 3}, {U'\uFF5E', "S_Winter05_1", 2}}, ",!?"};
const Repertoire kTraditionalRepertoire{InBig5, {}, ",!?;"};
const Repertoire kSimplifiedRepertoire{InGb2312, {{U'\u2013', "HELP_CONTROL2", 3}}, ",!?"};

// Fields run in TableRules order: name, table, longest text in bytes, line feeds, own keys, '#'
// keys, keys listed twice, repertoire. Rows that stop before the repertoire accept any character.
// The rows copy the repertoires while the file's globals are initialized, top to bottom, so those
// must stay above. A translation that grows past its longest, or gains a line feed, needs its row
// changed with it.
const TableRules kTables[] = {
    {"English", EnglishTexts, 166, {{"Buy_Q", 1}, {"HELP_CONTROL2", 4}, {"BuyMoreD3", 1}}, {}, {}, {"SaveMe"}},
    {"Russian", RussianTexts, 362,
     {{"Buy_Q", 1}, {"Story_1_2", 1}, {"HELP_CONTROL2", 4}, {"BuyMoreD3", 1}},
     {"_Buy_10_T", "_Buy_11_T"}, {}, {}},
    {"German", GermanTexts, 199, {{"Buy_Q", 1}, {"HELP_CONTROL2", 4}, {"BuyMoreD3", 1}}, {"ST"}, {}, {}},
    {"French", FrenchTexts, 204, {{"Buy_Q", 1}, {"HELP_CONTROL2", 4}, {"BuyMoreD3", 1}}, {"ST"}, {}, {}},
    {"Spanish", SpanishTexts, 179,
     {{"Buy_Q", 1}, {"HELP_CONTROL2", 4}, {"BuyMoreD3", 1}, {"Buy_10_T", 1}, {"Buy_11_T", 1}},
     {"ST", "_Buy_10_T", "_Buy_11_T"}, {}, {}},
    {"Italian", ItalianTexts, 198, {{"HELP_CONTROL2", 4}, {"BuyMoreD3", 1}}, {"ST"}, {"H_Forest05_2"}, {}},
    {"Brazilian Portuguese", BrazilianTexts, 195, {{"HELP_CONTROL2", 4}}, {"ST", "Connect", "Language"}, {}, {}},
    {"Korean", KoreanTexts, 249, {{"HELP_CONTROL2", 4}}, {"ST", "Connect", "Language"}, {}, {}, kKoreanRepertoire},
    {"Japanese", JapaneseTexts, 249, {{"HELP_CONTROL2", 4}}, {"ST", "Connect"}, {}, {}, kJapaneseRepertoire},
    {"Traditional Chinese", TraditionalChineseTexts, 180, {{"HELP_CONTROL2", 4}}, {"ST", "Connect"}, {}, {},
     kTraditionalRepertoire},
    {"Simplified Chinese", SimplifiedChineseTexts, 207, {{"HELP_CONTROL2", 4}}, {"ST", "Connect"}, {}, {},
     kSimplifiedRepertoire},
};

TEST(TextTables, EveryTableKeepsTheSharedRules) {
    for (const TableRules& rules : kTables) {
        SCOPED_TRACE(rules.language);
        for (const std::string& problem : TableProblems(rules))
            ADD_FAILURE() << problem;
    }
}

// The legal pages: "PP_Url" names the terms page and "TOS_Url" the privacy page.
TEST(TextTables, LegalAddressesNameTheirLanguage) {
    // The codes are the ones used in the addresses and not always the ISO language codes: Korean
    // is "kr" and not "ko", Japanese "jp" and not "ja".
    const std::pair<const std::vector<LexXMLD>& (*)(), const char*> cases[] = {
        {EnglishTexts, "en"}, {RussianTexts, "ru"}, {GermanTexts, "de"}, {FrenchTexts, "fr"},
        {SpanishTexts, "es"}, {ItalianTexts, "it"}, {BrazilianTexts, "br"}, {KoreanTexts, "kr"},
        {JapaneseTexts, "jp"}, {TraditionalChineseTexts, "tc"}, {SimplifiedChineseTexts, "sc"},
    };
    for (const auto& [table, language] : cases) {
        SCOPED_TRACE(language);
        const std::map<std::string, std::string> texts = TextsOf(table());
        const std::string base = std::string("https://www.example.com/") + language + "/legal/";
        EXPECT_EQ(texts.at("EULA_Url"), base + "eula");
        EXPECT_EQ(texts.at("PP_Url"), base + "terms");
        EXPECT_EQ(texts.at("TOS_Url"), base + "privacy");
    }
}

// ---- The checker itself must catch broken tables ----

const std::vector<LexXMLD>& BrokenTable() {
    // Static because the function returns a reference, as TableRules::table requires. The
    // 1024-byte text exceeds both the 200 of the test's rules and the general 1023; "\xC3(" has a
    // lead byte without its following byte; the two "Yes" rows differ in text.
    static const std::vector<LexXMLD> table = {
        {"Play", ""},
        {"Buy_12_D", "%s left"},
        {"BuyMoreD2", "Need %d and %d"},
        {"Secret", "A #secret#"},
        {"Next", "Next\npage"},
        {"Back", std::string(1024, 'x')},
        {"Skip", "\xC3("},
        {"No such key", "text"},
        {"Yes", "Yes"},
        {"Yes", "Yeah"},
        {"Tab\tkey", "text"},
    };
    return table;
}

TEST(TableChecks, FindEveryKindOfFault) {
    // The table has neither HELP_CONTROL2 nor ST, so naming them here yields the last two faults.
    const TableRules rules{"Broken", BrokenTable, 200, {{"HELP_CONTROL2", 4}}, {"ST"}, {}, {}};
    const std::vector<std::string> problems = TableProblems(rules);
    const char* const expected[] = {
        "Play: empty text",
        "Buy_12_D: conversion marks differ",
        "BuyMoreD2: conversion marks differ",
        "Secret: a '#'",
        "Next: 1 line feeds, not 0",
        "Back: 1024 bytes",
        "Skip: not valid UTF-8",
        "No such key: not a key of the English table",
        "Yes: listed twice",
        "Tab\tkey: the key is not",
        "ST: named by the rules but not in the table",
        "HELP_CONTROL2: named by the rules but not in the table",
    };
    // Entries are beginnings of lines. Further faults are not an error here, as one row can break
    // several rules: the key with the tab is also no key of the English table.
    for (const char* fault : expected) {
        bool found = false;
        for (const std::string& problem : problems)
            found = found || problem.rfind(fault, 0) == 0;
        EXPECT_TRUE(found) << fault;
    }
}

// The rows keep the other rules, so that the test can count the faults exactly. HELP_CONTROL2 has
// the four line feeds its rule asks for, and a hyphen in place of its third dash.
const std::vector<LexXMLD>& OffRepertoireTable() {
    static const std::vector<LexXMLD> table = {
        {"Yes", "はい"},
        {"No", "\xEF\xBD\xB2\xEF\xBD\xB2\xEF\xBD\xB4"},  // half-width katakana
        {"Skip", "\xE9\xAB\x99"},                               // a kanji beyond JIS X 0208
        {"Next", "次へ!"},
        {"HELP_CONTROL2", "1 \u2013 a\n\n2 \u2013 b\n\n3 - c"},
        {"Back", "\u2013"},
    };
    return table;
}

TEST(TableChecks, FindCharactersOutsideTheRepertoire) {
    TableRules rules{"Off", OffRepertoireTable, 200, {{"HELP_CONTROL2", 4}}, {}, {}, {}, kJapaneseRepertoire};
    // Replaces the Japanese exceptions: HELP_CONTROL2 writes two dashes against the three listed,
    // and S_Winter05_1 is not in the table, so its count is 0. U+2013 in "Back" has no exception
    // and stays a plain fault.
    rules.repertoire.exceptions = {{U'\u2013', "HELP_CONTROL2", 3}, {U'\uFF5E', "S_Winter05_1", 1}};
    const std::vector<std::string> problems = TableProblems(rules);
    const char* const expected[] = {
        "No: U+FF72 (ｲ) outside the repertoire",
        "No: U+FF74 (ｴ) outside the repertoire",
        "Skip: U+9AD9 (髙) outside the repertoire",
        "Next: an ASCII '!' where the full-width mark belongs",
        "HELP_CONTROL2: U+2013 written 2 times, not 3",
        "Back: U+2013 (–) outside the repertoire",
        "S_Winter05_1: U+FF5E written 0 times, not 1",
    };
    for (const char* fault : expected)
        EXPECT_NE(std::find(problems.begin(), problems.end(), fault), problems.end()) << fault;
    // Seven lines and no more: the doubled U+FF72 in "No" is reported once, and "Yes", which keeps
    // to the repertoire, not at all.
    EXPECT_EQ(problems.size(), std::size(expected)) << ::testing::PrintToString(problems);

    // U+314B is a lone Hangul letter and not a syllable, which is why the Korean table lists it as
    // an exception.
    EXPECT_TRUE(IsHangulSyllable(U'한'));
    EXPECT_FALSE(IsHangulSyllable(U'\u314B'));
    // One character in its simplified and its traditional form, each accepted by just one of the
    // two sets. 'a' converts, but to a single byte, and an unknown character set gives false.
    EXPECT_TRUE(InTwoByteCharset("GB2312", U'过'));
    EXPECT_FALSE(InTwoByteCharset("GB2312", U'過'));
    EXPECT_TRUE(InTwoByteCharset("BIG5", U'過'));
    EXPECT_FALSE(InTwoByteCharset("BIG5", U'过'));
    EXPECT_FALSE(InTwoByteCharset("EUC-JP", U'a'));
    EXPECT_FALSE(InTwoByteCharset("NO-SUCH-CHARSET", U'過'));
}

TEST(TableChecks, Utf8AndMarks) {
    EXPECT_TRUE(IsValidUtf8("Язык: Русский 言語 ok"));
    EXPECT_FALSE(IsValidUtf8("\xC3"));
    EXPECT_FALSE(IsValidUtf8("\xC3(x"));
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));       // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));   // surrogate
    EXPECT_FALSE(IsValidUtf8("\xE8\xAA"));       // cut short
    EXPECT_FALSE(IsValidUtf8("\xFF"));
    EXPECT_EQ(Marks(" %02d:%02d"), (std::vector<std::string>{"%02d", "%02d"}));
    // A '%' with nothing after it is still a mark, so a translation has to keep a closing percent
    // sign where the English text has one.
    EXPECT_EQ(Marks("%s coins, 50%"), (std::vector<std::string>{"%s", "%"}));
    EXPECT_EQ(CodePoints("a\u00A0é–言"), U"a\u00A0é–言");
}

// ---- The English table ----

TEST(EnglishTable, KeysStandInTheirOrder) {
    // Comparing lists and not sets also catches a moved, missing or repeated key.
    EXPECT_EQ(KeysOf(EnglishTexts()), EnglishKeyOrder());
    EXPECT_EQ(EnglishTexts().back().key, "TOS_Url");
}

TEST(EnglishTable, StoryAndDialogTextsKeepTheirLengths) {
    const std::map<std::string, std::string> texts = TextsOf(EnglishTexts());
    for (const std::string& key : StoryKeys()) {
        EXPECT_GE(texts.at(key).size(), 39u) << key;
        EXPECT_LE(texts.at(key).size(), 149u) << key;
    }
    // Lengths are in bytes. The upper bound here, 166, is also the English row's longest in
    // kTables, so a longer dialog text has to change both.
    for (const std::string& key : DialogKeys()) {
        EXPECT_GE(texts.at(key).size(), 4u) << key;
        EXPECT_LE(texts.at(key).size(), 166u) << key;
    }
}

TEST(EnglishTable, PortraitsAreTheLinesNumbers) {
    const std::map<std::string, std::string> texts = TextsOf(EnglishTexts());
    // A line's key with "E" in front holds its portrait's number as decimal text, so a portrait
    // changed in DialogLines has to change in the table as well.
    for (const DialogLine& line : DialogLines())
        EXPECT_EQ(texts.at("E" + line.key), std::to_string(line.portrait)) << line.key;
}

TEST(EnglishTable, TextsThatDifferFromTheirKeys) {
    const std::map<std::string, std::string> texts = TextsOf(EnglishTexts());
    // Compared byte for byte, so the closing space of HELP_BUTTON and the leading one of LC_Time2
    // count. "Go" and "Go!", "Ok" and "OK" are keys of their own even where their texts agree.
    const std::pair<const char*, const char*> cases[] = {
        {"Exit", "Quit"},
        {"Check Point", "Save point"},
        {"Lets Go!", "LET'S GO!"},
        {"Are you sure you want to restart the level?", "Do you really want to replay the level?"},
        {"Go", "Go!"},
        {"Go!", "Go!"},
        {"Ok", "OK"},
        {"OK", "OK"},
        {"SaveMe", "Save Me"},
        {"HELP_BUTTON", "Roll the stone onto the button to open the door. "},
        {"HELP_CONTROL2", "1 - Move\n\n2 - Jump\n\n3 - Pause/Unpause"},
        {"LC_Time2", " %02d:%02d"},
        {"ac_fr1000", "Enemey 1000  Getting Great!"},
        {"L_JP", "言語:日本語"},
    };
    for (const auto& [key, text] : cases)
        EXPECT_EQ(texts.at(key), text) << key;
}

// ---- The Russian table ----

const std::vector<std::string> kRussianKeyOrder = {
        "SaveMeVideo", "Gift", "Buy_Q", "Buy_Y", "Buy_N", "Reset?", "Rate?", "RateYes", "RateNo",
        "Undead Bonus", "Acc Bonus",
        "Magnet Bonus", "Ponchik Bonus", "Fly Bonus", "Heart Bonus", "Game Over", "The End",
        "Continue", "Options", "Play", "Exit", "Shop", "NotCoins", "Full Screen", "About",
        "MusicOn", "MusicOff", "SoundOn", "SoundOff", "BtnReset", "Arrows", "Joystick",
        "SelectLevel", "Error", "Buy", "Go", "Go!", "Quit?", "Loading...", "Lets Go!", "Secret",
        "Ok", "OK", "Cancel", "Yes", "No", "Skip", "Next", "Back", "SaveMe", "Free", "Story_1_1",
        "Story_1_2", "Story_2_1", "Story_2_2", "Story_3_1", "Story_3_2", "Story_4_1", "Story_4_2",
        "Story_5_1", "Story_5_2", "Story_6_1", "Story_6_2", "Story_7_1", "Story_7_2", "Story_7_3",
        "H_Forest01_1", "S_Forest01_1", "H_Forest01_2", "S_Forest01_2", "H_Forest01_3",
        "S_Forest01_3", "H_Forest01_4", "S_Forest01_4", "S_Forest05_1", "H_Forest05_1",
        "H_Forest05_2", "S_Forest05_2", "H_Forest05_3", "S_Forest10_1", "H_Forest10_1",
        "S_Forest10_2", "H_Forest10_2", "S_Forest10_3", "H_Forest10_3", "H_Pesch05_1",
        "S_Pesch05_1", "H_Pesch05_2", "S_Pesch05_2", "H_Pesch05_3", "S_Pesch10_1", "H_Pesch10_1",
        "S_Pesch10_2", "H_Pesch10_2", "S_Egipth05_1", "H_Egipth05_1", "S_Egipth05_2",
        "H_Egipth05_2", "S_Egipth05_3", "H_Egipth05_3", "S_Egipth05_4", "H_Egipth05_4",
        "H_Egipth10_1", "S_Egipth10_1", "H_Egipth10_2", "S_Winter05_1", "H_Winter05_1",
        "S_Winter05_2", "H_Winter05_2", "S_Winter05_3", "H_Winter05_3", "S_Winter10_1",
        "H_Winter10_1", "S_Winter10_2", "H_Winter10_2", "S_Winter10_3", "H_Winter10_3",
        "H_Water05_1", "S_Water05_1", "H_Water05_2", "S_Water10_1", "H_Water10_1", "H_Water10_2",
        "S_Helowin05_1", "H_Helowin05_1", "S_Helowin10_1", "H_Helowin10_1", "S_Helowin10_2",
        "H_Helowin10_2", "S_Hell05_1", "H_Hell05_1", "S_Hell10_1", "H_Hell10_1", "S_Hell10_2",
        "H_Hell10_2", "S_Hell10_3", "H_Hell10_3", "S_Hell09_1", "H_Hell09_1", "S_Hell09_2",
        "H_Hell09_2", "S_Hell09_3", "H_Hell09_3", "HELP_CONTROL", "HELP_CONTROL2", "HELP_FRAG",
        "HELP_ZOPA", "HELP_MESHOK", "HELP_BARREL", "HELP_BARREL_BOMB", "HELP_BARREL_BOMB2",
        "HELP_PUSH_BOX", "HELP_BOX", "HELP_SOON", "HELP_STONE", "HELP_MATRAC", "HELP_BOX_BOMB",
        "HELP_WATER", "HELP_BUTTON", "HELP_CLUB", "HELP_SHIP", "HELP_SHEP", "HELP_PRES",
        "HELP_LAVA", "HELP_DJUMP", "BuyGroup_2", "Buy_4_T", "Buy_4_D", "Buy_5_T", "Buy_5_D",
        "BuyGroup_4", "Buy_10_T", "Buy_10_D", "Buy_11_T", "_Buy_10_T", "_Buy_11_T", "Buy_11_D",
        "BuyGroup_5", "Buy_12_T", "Buy_12_D", "Buy_13_T", "Buy_13_D", "Buy_14_T", "Buy_14_D",
        "Buy_15_T", "Buy_15_D", "Buy_12_D2", "Buy_13_D2", "Buy_14_D2", "Buy_15_D2", "BuyMoreY",
        "BuyMoreN", "BuyMoreD2", "BuyMoreD3", "SaveMeFree", "LC_Score", "LC_Time", "LC_Coins",
        "LC_Frags", "LC_SR", "Tip1", "Tip2", "Tip3", "About1", "About2", "EULA", "PP", "TOS",
        "EULA_Url", "PP_Url", "TOS_Url",
};

TEST(RussianTable, KeysStandInTheirOrder) {
    EXPECT_EQ(KeysOf(RussianTexts()), kRussianKeyOrder);
    // Its own 208 pairs and the coins window's question with its two answers.
    EXPECT_EQ(RussianTexts().size(), 211u);
}

TEST(RussianTable, LeavesExactlyTheUntranslatedKeysOut) {
    std::set<std::string> untranslated = {"Level Complete", "Are you sure you want to restart the level?",
                                          "Check Point", "Add", "Delete", "Rename", "H_Forest01_5"};
    untranslated.insert(kAchievementKeys.begin(), kAchievementKeys.end());
    untranslated.insert(kFormatKeys.begin(), kFormatKeys.end());
    untranslated.insert(kCaptionKeys.begin(), kCaptionKeys.end());
    for (const std::string& key : PortraitKeys())
        untranslated.insert(key);

    const std::map<std::string, std::string> russian = TextsOf(RussianTexts());
    const std::map<std::string, std::string> english = TextsOf(EnglishTexts());
    // Works both ways: an English key the Russian table lacks must be in the set, and one in the
    // set must be lacking. Translating one of these keys therefore means taking it out of the set.
    for (const auto& [key, text] : english)
        EXPECT_EQ(russian.count(key) == 0, untranslated.count(key) == 1) << key;
    // What it lists it translates.
    for (const auto& [key, text] : russian) {
        // The two own keys have no English text, and at() would throw for them. For the rest, a
        // text equal to the English one counts as not translated.
        if (key != "_Buy_10_T" && key != "_Buy_11_T") {
            EXPECT_NE(text, english.at(key)) << key;
        }
    }
}

TEST(RussianTable, TellingRows) {
    const std::map<std::string, std::string> texts = TextsOf(RussianTexts());
    // Some rows are not word for word: "Skip" reads "Cancel", "SaveMe" reads "Continue" and both
    // "Go" keys read "Press!". BuyMoreD2 and BuyMoreD3 carry the same words, the second broken
    // over two lines, which is the line feed its kTables row asks for.
    const std::pair<const char*, const char*> cases[] = {
        {"SaveMeVideo", "Будет показана реклама"},
        {"Play", "Играть"},
        {"Options", "Настройки"},
        {"Continue", "Продолжить"},
        {"Exit", "Выход"},
        {"SaveMe", "Продолжить"},
        {"Skip", "Отмена"},
        {"Go", "Нажми!"},
        {"Go!", "Нажми!"},
        {"Yes", "Да"},
        {"No", "Нет"},
        {"Buy_Y", "Да"},
        {"Buy_N", "Нет"},
        {"Loading...", "Загрузка..."},
        {"Lets Go!", "Поехали!"},
        {"LC_Score", "Очки:"},
        {"SaveMeFree", "Бесплатно: x%d"},
        {"Buy_10_D", "%s монет"},
        {"Buy_12_D", "У вас есть: %d"},
        {"BuyMoreD2", "Вам нужно еще %d  монет, чтобы закончит покупку."},
        {"BuyMoreD3", "Вам нужно еще %d  монет,\nчтобы закончит покупку."},
    };
    for (const auto& [key, text] : cases)
        EXPECT_EQ(texts.at(key), text) << key;
    // The "_" keys must repeat the texts of the keys they vary, so a change to one of a pair has
    // to be made to both.
    EXPECT_EQ(texts.at("_Buy_10_T"), texts.at("Buy_10_T"));
    EXPECT_EQ(texts.at("_Buy_11_T"), texts.at("Buy_11_T"));
    EXPECT_NE(texts.at("Buy_10_T").find("Facebook"), std::string::npos);
    EXPECT_NE(texts.at("Buy_11_T").find("Twitter"), std::string::npos);
}

}  // namespace
