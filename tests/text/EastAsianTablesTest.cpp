/*
 * Checks the Korean, Japanese, Traditional Chinese and Simplified Chinese text tables in three
 * stages. The first tests read the tables directly and compare keys, order, chosen texts, numbers
 * and each language's punctuation and wording. The EastAsianSwitch tests apply a language to the
 * shared XMLPlug instance and look texts up as the game does; that state outlives a test, so
 * English is set before and after each one. The last tests measure and wrap texts with
 * TextRasterizer and need the Noto fonts installed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "EnglishKeys.h"
#include "TableChecks.h"
#include "graphics/FontHelper.h"
#include "platform/TextRasterizer.h"
#include "support/KeyCatalogue.h"
#include "support/TextLines.h"
#include "text/Languages.h"
#include "text/Lexicon.h"
#include "text/TextTables.h"
#include "text/XMLPlug.h"

namespace {

using Table = const std::vector<LexXMLD>& (*)();
using Texts = std::map<std::string, std::string>;

// The name labels failures, the id is what SetLanguage and FontHelper::BlockStyle take, and the
// table is a function pointer that tests also compare to single out one language.
struct Language {
    const char* name;
    int id;
    Table table;
};

// The ids have to agree with SetLanguage; EveryTextWinsOverTheEnglishOne checks that it returns
// the id it was given.
const Language kKorean{"Korean", 7, KoreanTexts};
const Language kJapanese{"Japanese", 8, JapaneseTexts};
const Language kTraditional{"Traditional Chinese", 9, TraditionalChineseTexts};
const Language kSimplified{"Simplified Chinese", 10, SimplifiedChineseTexts};
const Language kEastAsian[] = {kKorean, kJapanese, kTraditional, kSimplified};

const std::vector<std::string> kResultLabels = {"LC_Score", "LC_Time", "LC_Coins", "LC_Frags", "LC_SR"};
// Within one table these four keys share a single text, so a test can pin "Buy_12_D" and compare
// the others with it.
const std::vector<std::string> kOwnedCounts = {"Buy_12_D", "Buy_13_D", "Buy_14_D", "Buy_15_D"};

// Order and repeated keys are lost here, so a comparison of sets says only which keys occur; order
// and repeats need the vector from KeysOf.
std::set<std::string> Set(const std::vector<std::string>& keys) {
    return std::set<std::string>(keys.begin(), keys.end());
}

bool EndsWith(const std::string& text, const std::string& tail) {
    // The size is compared first because the unsigned subtraction would wrap around for a text
    // shorter than the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool StartsWith(const std::string& text, const std::string& head) {
    // With start position 0, rfind can match only at the very beginning and does not scan the rest
    // of the text.
    return text.rfind(head, 0) == 0;
}

bool Contains(const std::string& text, const std::string& part) {
    // The search is by bytes. In UTF-8 a whole character can't match in the middle of another one,
    // so this also works for Hangul, kana and Chinese characters.
    return text.find(part) != std::string::npos;
}

bool IsUrl(const std::string& key) {
    // Web addresses are not translated prose, so the checks on letters, marks and numbers leave
    // these keys out.
    return EndsWith(key, "_Url");
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    // The search goes on behind each match, so matches don't overlap: "aa" is found twice in
    // "aaaa". The part must not be empty, or the position would never move.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// The keys whose texts hold the part (web addresses left out).
std::set<std::string> KeysWith(const Texts& texts, const std::string& part) {
    // Comparing this set with an expected one works both ways: a key that gains the mark fails the
    // test just like a key that loses it.
    std::set<std::string> keys;
    for (const auto& [key, text] : texts)
        if (!IsUrl(key) && Contains(text, part))
            keys.insert(key);
    return keys;
}

// The Latin letters of a text, placeholders and the "x" before a count left out.
std::string LatinLetters(std::string text) {
    // "x%d" has to go before "%d"; otherwise "x%d" would leave an "x" behind that counts as a
    // Latin letter.
    for (const char* mark : {"x%d", "%d", "%s"})
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark))
            text.erase(at, std::string(mark).size());
    std::string letters;
    // The bytes of a multi-byte character may be negative as char, which isalpha does not accept,
    // hence the cast. In the default "C" locale only ASCII letters pass.
    for (char c : text)
        if (std::isalpha(static_cast<unsigned char>(c)))
            letters += c;
    return letters;
}

// The order the four tables share: the first story page with the dialog
// window's buttons, the story, the hints, the level dialogs, the shop, the
// results, the messages, the achievements, the save-me lines and tips, the
// title, the prompts, the menus, the legend and the legal texts.
std::vector<std::string> EastAsianKeyOrder(bool korean) {
    // Builds the expected order group by group; a key added to or moved in the tables has to be
    // added or moved here too.
    std::vector<std::string> keys = {"SaveMeVideo", "Gift"};
    auto append = [&keys](const std::vector<std::string>& more) {
        keys.insert(keys.end(), more.begin(), more.end());
    };
    const std::vector<std::string> story = StoryKeys();
    // The three window buttons stand between the first story page and the second, so the story is
    // split: its first key here, the rest in the next step.
    append({story.front(), "Skip", "Next", "Back"});
    append(std::vector<std::string>(story.begin() + 1, story.end()));
    std::vector<std::string> hints;
    // Two hints leave their place in kHintKeys: "HELP_SOON" becomes the last hint, and
    // "HELP_CONTROL2" closes the menu group further down.
    for (const std::string& key : kHintKeys)
        if (key != "HELP_CONTROL2" && key != "HELP_SOON")
            hints.push_back(key);
    hints.push_back("HELP_SOON");
    append(hints);
    append(DialogKeys());
    append({"BuyGroup_2", "Buy_4_T", "Buy_4_D", "Buy_5_T", "Buy_5_D", "BuyGroup_4", "Buy_10_T", "Buy_10_D",
            "Buy_11_T", "Buy_11_D", "Free", "BuyGroup_5", "Buy_12_T", "Buy_12_D", "Buy_13_T", "Buy_13_D",
            "Buy_14_T", "Buy_14_D", "Buy_15_T", "Buy_15_D", "Buy_12_D2", "Buy_13_D2", "Buy_14_D2", "Buy_15_D2",
            "Buy", "BuyMoreY", "BuyMoreN", "BuyMoreD2", "BuyMoreD3", "Buy_Q", "Buy_Y", "Buy_N", "Go", "Go!"});
    append(kResultLabels);
    append({"Lets Go!", "Secret", "Check Point", "Level Complete", "Game Over", "The End", "Loading...",
            "Undead Bonus", "Acc Bonus", "Magnet Bonus", "Ponchik Bonus", "Fly Bonus", "Heart Bonus"});
    append(kAchievementKeys);
    append({"SaveMe", "SaveMeFree", "Tip1", "Tip2", "Tip3", "ST"});
    // This is the one key that Korean has and the other three tables lack.
    if (korean)
        append({"Language"});
    append({"Rate?", "RateYes", "RateNo", "Quit?", "Reset?", "Are you sure you want to restart the level?",
            "Connect"});
    append({"Play", "Continue", "Options", "Shop", "NotCoins", "SelectLevel", "Exit", "Full Screen", "About",
            "MusicOn", "MusicOff", "SoundOn", "SoundOff", "Arrows", "Joystick", "BtnReset", "Add", "Delete",
            "Rename", "Ok", "OK", "Cancel", "Yes", "No", "HELP_CONTROL2"});
    append({"About1", "About2", "EULA", "PP", "TOS", "EULA_Url", "PP_Url", "TOS_Url"});
    return keys;
}

// ---- Keys ----

TEST(EastAsianTables, CarryTheCatalogueInOneOrder) {
    // The three shop question keys are not among the catalogue's translated keys, so they are put
    // in by hand.
    std::set<std::string> catalogue = {"Buy_Q", "Buy_Y", "Buy_N"};
    for (const CatalogueKey& entry : TranslatedKeyCatalogue())
        catalogue.insert(entry.key);
    // 231 different keys are expected. A repeated catalogue key, or one of the three above turning
    // up in the catalogue, would make the set smaller.
    ASSERT_EQ(catalogue.size(), 228u + 3u);
    std::set<std::string> withoutLanguage = catalogue;
    withoutLanguage.erase("Language");

    // The ordered comparison also catches repeated keys. The set comparison after it ties the
    // hand-written order to the catalogue, so a key forgotten in both the table and the order is
    // still noticed.
    EXPECT_EQ(KeysOf(KoreanTexts()), EastAsianKeyOrder(true));
    EXPECT_EQ(Set(KeysOf(KoreanTexts())), catalogue);
    for (Table table : {JapaneseTexts, TraditionalChineseTexts, SimplifiedChineseTexts}) {
        EXPECT_EQ(KeysOf(table()), EastAsianKeyOrder(false));
        EXPECT_EQ(Set(KeysOf(table())), withoutLanguage);
    }
    EXPECT_EQ(KoreanTexts().size(), 228u + 3u);
    // One fewer than Korean, because "Language" is missing.
    EXPECT_EQ(JapaneseTexts().size(), 227u + 3u);
    EXPECT_EQ(KeysOf(TraditionalChineseTexts()), KeysOf(SimplifiedChineseTexts()));
}

// ---- Texts ----

TEST(EastAsianTables, TellingRows) {
    // One exact text: the table to look in, the key and the text expected there.
    struct Case {
        Table table;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {KoreanTexts, "Skip", "뛰어넘기"},
        {KoreanTexts, "Yes", "예"},
        {KoreanTexts, "Ok", "예"},
        {KoreanTexts, "OK", "예"},
        {KoreanTexts, "Buy", "구매"},
        {KoreanTexts, "Go!", "가기!"},
        {KoreanTexts, "Go", "가기!"},
        {KoreanTexts, "Loading...", "로딩중..."},
        {KoreanTexts, "MusicOn", "음악 : 켜짐"},
        {KoreanTexts, "LC_Coins", "코인(동전):"},
        {KoreanTexts, "SaveMeFree", "무료: x%d"},
        {JapaneseTexts, "Skip", "スキップ"},
        {JapaneseTexts, "Back", "戻る"},
        {JapaneseTexts, "Go!", "移動する！"},
        {JapaneseTexts, "Go", "移動する！"},
        {JapaneseTexts, "LC_Score", "スコア:"},
        {JapaneseTexts, "MusicOn", "音楽:オン"},
        {JapaneseTexts, "SaveMeFree", "残り: x%d"},
        {JapaneseTexts, "Loading...", "読み込んでいます..."},
        {JapaneseTexts, "Ok", "OK"},
        {JapaneseTexts, "OK", "OK"},
        {TraditionalChineseTexts, "Yes", "是"},
        {TraditionalChineseTexts, "No", "否"},
        {TraditionalChineseTexts, "Skip", "忽略"},
        {TraditionalChineseTexts, "Go", "前往！"},
        {TraditionalChineseTexts, "Go!", "前往！"},
        {TraditionalChineseTexts, "Loading...", "加載..."},
        {TraditionalChineseTexts, "LC_Score", "得分:"},
        {TraditionalChineseTexts, "Buy_12_D", "你有：%d"},
        {TraditionalChineseTexts, "SaveMeFree", "免費：x%d"},
        {SimplifiedChineseTexts, "Skip", "跳过"},
        {SimplifiedChineseTexts, "Options", "设置"},
        {SimplifiedChineseTexts, "Go!", "好！"},
        {SimplifiedChineseTexts, "Loading...", "加载中..."},
        {SimplifiedChineseTexts, "MusicOn", "音乐：开"},
        {SimplifiedChineseTexts, "Buy_12_D", "你有:%d"},
        {SimplifiedChineseTexts, "SaveMeFree", "免费：x%d"},
    };
    // A key missing from a table makes at() throw, which fails the test as well.
    for (const Case& c : cases)
        EXPECT_EQ(TextsOf(c.table()).at(c.key), c.text) << c.key;
    // The rows above pin "Buy_12_D" for the two Chinese tables; the other owned counts only have
    // to equal it.
    for (Table table : {TraditionalChineseTexts, SimplifiedChineseTexts})
        for (const std::string& key : kOwnedCounts)
            EXPECT_EQ(TextsOf(table()).at(key), TextsOf(table()).at("Buy_12_D")) << key;
    // Korean's "Language" text is the name that the English table lists for Korean under "L_KR".
    EXPECT_EQ(TextsOf(KoreanTexts()).at("Language"), TextsOf(EnglishTexts()).at("L_KR"));
}

TEST(EastAsianTables, EqualTheEnglishTextOnlyWhereMeant) {
    const Texts english = TextsOf(EnglishTexts());
    for (const Language& language : kEastAsian) {
        SCOPED_TRACE(language.name);
        // Japanese keeps the English "OK" for both spellings of the key; the other three languages
        // may not repeat any English text.
        const std::set<std::string> same = language.table == JapaneseTexts ? std::set<std::string>{"Ok", "OK"}
                                                                            : std::set<std::string>{};
        for (const LexXMLD& pair : language.table()) {
            const auto base = english.find(pair.key);
            // A key that the English table lacks has nothing to be compared with and is passed
            // over.
            if (base != english.end()) {
                // Both sides are truth values, so the test fails for an untranslated text and also
                // for a listed key that no longer equals the English one.
                EXPECT_EQ(pair.text == base->second, same.count(pair.key) == 1) << pair.key << ": " << pair.text;
            }
        }
    }
}

TEST(EastAsianTables, ShareTextsWhereTheEnglishDoes) {
    // The first key of each group is the reference for the rest of the group.
    const std::vector<std::vector<std::string>> groups = {
        {"Ok", "OK"}, {"Go", "Go!"}, {"Buy", "BuyMoreY"}, {"Cancel", "BuyMoreN"}, {"Buy_10_D", "Buy_11_D"},
        {"BuyMoreD2", "BuyMoreD3"}, kOwnedCounts,
    };
    for (const Language& language : kEastAsian) {
        SCOPED_TRACE(language.name);
        const Texts texts = TextsOf(language.table());
        for (const std::vector<std::string>& group : groups)
            for (const std::string& key : group)
                EXPECT_EQ(texts.at(key), texts.at(group.front())) << key;
    }
    // The title stands in the rating prompt; Japanese opens the prompt with it,
    // Korean names the game without its Hangul reading.
    EXPECT_TRUE(StartsWith(TextsOf(JapaneseTexts()).at("Rate?"), TextsOf(JapaneseTexts()).at("ST")));
    for (Table table : {TraditionalChineseTexts, SimplifiedChineseTexts})
        EXPECT_TRUE(Contains(TextsOf(table()).at("Rate?"), TextsOf(table()).at("ST")));
    const Texts korean = TextsOf(KoreanTexts());
    EXPECT_EQ(korean.at("ST"), "Stupendous Tobb (스튜펜더스 토브)");
    EXPECT_TRUE(StartsWith(korean.at("Rate?"), "Stupendous Tobb "));
}

TEST(EastAsianTables, KeepTheEnglishNumbersInAsciiDigits) {
    const Texts english = TextsOf(EnglishTexts());
    // Collects each run of digits as a string, in text order: "10 of 250" gives "10" and "250".
    // Kept as strings, "05" and "5" remain different.
    auto numbers = [](const std::string& text) {
        std::vector<std::string> found;
        for (size_t at = text.find_first_of("0123456789"); at != std::string::npos;) {
            const size_t end = text.find_first_not_of("0123456789", at);
            found.push_back(text.substr(at, end - at));
            // A run that reaches the end of the text has no end position; passing npos on ends the
            // loop.
            at = end == std::string::npos ? end : text.find_first_of("0123456789", end);
        }
        return found;
    };
    // Numbers the English spells out: "seven worlds", "a hundred worlds";
    // Japanese writes "an extra" and "twice" in digits too.
    const std::map<std::string, std::string> spelled = {{"H_Hell10_3", "7"}, {"H_Hell09_1", "100"}};
    const std::map<std::string, std::string> spelledInJapanese = {{"Buy_4_D", "1"}, {"HELP_DJUMP", "2"}};
    for (const Language& language : kEastAsian) {
        SCOPED_TRACE(language.name);
        const Texts texts = TextsOf(language.table());
        for (const auto& [key, text] : texts) {
            const auto base = english.find(key);
            if (base == english.end() || IsUrl(key))
                continue;
            std::vector<std::string> expected = numbers(base->second);
            // A number that the English writes as a word is added to what the English digits give.
            // "H_Hell10_3" therefore expects an extra "7" in every language, while "Buy_4_D"
            // expects an extra "1" in Japanese only.
            for (const auto* words : {&spelled, &spelledInJapanese}) {
                if (words == &spelledInJapanese && language.table != JapaneseTexts)
                    continue;
                const auto number = words->find(key);
                if (number != words->end())
                    expected.push_back(number->second);
            }
            std::vector<std::string> actual = numbers(text);
            // Word order differs between languages, so the numbers are compared without regard to
            // their order; how often each one occurs still counts.
            std::sort(expected.begin(), expected.end());
            std::sort(actual.begin(), actual.end());
            EXPECT_EQ(actual, expected) << key << ": " << text;
            // Full-width digits are multi-byte characters that the search for ASCII digits passes
            // over, so they are looked for separately by code point.
            for (char32_t code : CodePoints(text))
                EXPECT_FALSE(code >= U'０' && code <= U'９') << key << ": full-width digits";
        }
    }
}

// Five lines: the three controls, an empty line between each two.
TEST(EastAsianTables, LegendsListTheThreeControls) {
    // What a legend is expected to look like: how its three control lines begin, and how its
    // blanks are spread.
    struct Case {
        Table table;
        const char* first;
        const char* second;
        const char* third;
        bool trailingBlanks;  // the first two lines end in a blank
        // The number of blanks in the whole legend, including those in the line starts and at line
        // ends.
        size_t blanks;
    };
    // The dashes are pinned too: Korean has a hyphen in its first two lines and an en dash in the
    // third, the others an en dash throughout.
    const Case cases[] = {
        {KoreanTexts, "1 - ", "2 - ", "3 \u2013 ", true, 9},
        {JapaneseTexts, "1 \u2013 ", "2 \u2013 ", "3 \u2013 ", true, 10},
        {TraditionalChineseTexts, "1 \u2013 ", "2 \u2013 ", "3 \u2013 ", true, 12},
        {SimplifiedChineseTexts, "1 \u2013 ", "2 \u2013 ", "3 \u2013 ", false, 6},
    };
    for (const Case& c : cases) {
        const std::string legend = TextsOf(c.table()).at("HELP_CONTROL2");
        SCOPED_TRACE(legend);
        const std::vector<std::string> lines = Lines(legend);
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_TRUE(lines[1].empty() && lines[3].empty());
        EXPECT_TRUE(StartsWith(lines[0], c.first));
        EXPECT_TRUE(StartsWith(lines[2], c.second));
        EXPECT_TRUE(StartsWith(lines[4], c.third));
        // Two truth values are compared, so Simplified Chinese must not have the trailing blank
        // that the others must have.
        EXPECT_EQ(EndsWith(lines[0], " "), c.trailingBlanks);
        EXPECT_EQ(EndsWith(lines[2], " "), c.trailingBlanks);
        EXPECT_FALSE(EndsWith(lines[4], " "));
        EXPECT_EQ(Count(legend, " "), c.blanks);
    }
    for (Table table : {JapaneseTexts, TraditionalChineseTexts}) {
        const std::string legend = TextsOf(table()).at("HELP_CONTROL2");
        // If each solidus has a blank on both sides, counting it with and without the blanks gives
        // the same number.
        EXPECT_EQ(Count(legend, "/"), Count(legend, " / ")) << "a blank on each side of a solidus";
    }
}

// ---- Each language's conventions ----

TEST(KoreanTable, KeepsItsWritingConventions) {
    const Texts texts = TextsOf(KoreanTexts());
    for (const auto& [key, text] : texts) {
        SCOPED_TRACE(key);
        // The loan word with the native word in parentheses must appear in exactly the listed
        // texts, with or without a blank before the parenthesis.
        EXPECT_EQ(Contains(text, "코인(동전)") || Contains(text, "코인 (동전)"),
                  Set({"BuyGroup_4", "Buy_10_D", "Buy_11_D", "BuyMoreD2", "BuyMoreD3", "Buy_Q", "LC_Coins", "Tip3",
                       "ac_c500", "ac_c1000", "ac_c5000"})
                      .count(key) == 1)
            << text;
        // A parenthesis follows its word directly but in the shop rows, the
        // title line and two achievement titles.
        const std::set<std::string> spaced = {"BuyGroup_4", "Buy_10_T", "Buy_10_D", "Buy_11_T", "Buy_11_D",
                                              "ST", "ac_c500", "ac_c1000"};
        // Texts without a parenthesis are left out, so a key listed as spaced is checked only when
        // it has one.
        if (Contains(text, "(")) {
            EXPECT_EQ(Contains(text, " ("), spaced.count(key) == 1) << text;
        }
        // Latin names carry their Hangul reading.
        for (const auto& [name, reading] : {std::pair<std::string, std::string>{"Tobb", "(토브)"},
                                            {"Lilla", "(릴라)"}, {"Barkling", "(바클링)"}}) {
            // Equal counts mean that the reading directly follows the name each time. A name used
            // twice with one reading gives 2 against 1 and fails. The title and the rating prompt
            // follow the title rule tested in ShareTextsWhereTheEnglishDoes.
            if (key != "ST" && key != "Rate?") {
                EXPECT_EQ(Count(text, name), Count(text, name + reading)) << text;
            }
        }
        const std::string latin = LatinLetters(text);
        if (!latin.empty() && !IsUrl(key)) {
            const bool named = StartsWith(key, "Story_") || StartsWith(key, "HELP_") || StartsWith(key, "H_") ||
                               StartsWith(key, "S_");
            // Latin letters may appear in story pages, hints and dialog lines, where names occur,
            // and otherwise only in the five listed texts.
            EXPECT_TRUE(named || Set({"ST", "Rate?", "About1", "Buy_10_T", "Buy_11_T"}).count(key) == 1) << text;
        }
    }
    // The native word alone where no coin count or reward is named.
    for (const char* key : {"NotCoins", "Buy_12_D2", "S_Forest10_2"}) {
        EXPECT_TRUE(Contains(texts.at(key), "동전")) << key;
        EXPECT_FALSE(Contains(texts.at(key), "코인")) << key;
    }
    // Three colon styles are kept apart here: result labels end in a colon with no blank before
    // it, sound toggles have a blank on both sides, and the control choices have one only after
    // it.
    for (const std::string& key : kResultLabels)
        EXPECT_TRUE(EndsWith(texts.at(key), ":") && !EndsWith(texts.at(key), " :")) << key;
    for (const char* key : {"MusicOn", "MusicOff", "SoundOn", "SoundOff"})
        EXPECT_EQ(Count(texts.at(key), " : "), 1u) << key;
    for (const char* key : {"Arrows", "Joystick"})
        EXPECT_TRUE(Contains(texts.at(key), ": ") && !Contains(texts.at(key), " :")) << key;
    EXPECT_EQ(texts.at("Buy_10_T"), "Like on Facebook (페이스북 좋아요)");
    EXPECT_EQ(texts.at("Buy_11_T"), "Follow on Twitter (트위터 팔로우)");
    EXPECT_TRUE(Contains(texts.at("S_Winter05_3"), "\u314B-"));
    // Polite endings in hints and bonus messages; the story in the formal past.
    for (const std::string& key : kHintKeys) {
        // The legend is a list and not a sentence, so it has no polite ending.
        if (key != "HELP_CONTROL2") {
            EXPECT_TRUE(EndsWith(texts.at(key), "니다.") || EndsWith(texts.at(key), "세요.") ||
                        EndsWith(texts.at(key), "세요!"))
                << texts.at(key);
        }
    }
    for (const char* key : {"Fly Bonus", "Acc Bonus", "Magnet Bonus", "Undead Bonus", "Heart Bonus", "Ponchik Bonus"})
        EXPECT_TRUE(EndsWith(texts.at(key), "니다!")) << key;
    // Each story page must end in the formal past, closed by a full stop or by three ASCII dots.
    for (const std::string& key : StoryKeys())
        EXPECT_TRUE(EndsWith(texts.at(key), "습니다.") || EndsWith(texts.at(key), "습니다...")) << texts.at(key);
}

TEST(JapaneseTable, KeepsItsWritingConventions) {
    const Texts texts = TextsOf(JapaneseTexts());
    // Japanese is written without blanks between words, so each text that holds one is listed.
    EXPECT_EQ(KeysWith(texts, " "), Set({"Buy_10_T", "Buy_10_D", "Buy_11_D", "Buy_12_D", "Buy_13_D", "Buy_14_D",
                                         "Buy_15_D", "SaveMeFree", "HELP_CONTROL2"}));
    // A space follows a colon only before a count.
    EXPECT_EQ(KeysWith(texts, ": "), Set({"Buy_12_D", "Buy_13_D", "Buy_14_D", "Buy_15_D", "SaveMeFree"}));
    EXPECT_EQ(KeysWith(texts, "「"), Set({"Story_7_2"}));
    EXPECT_EQ(KeysWith(texts, "～"), Set({"S_Winter05_1"}));
    EXPECT_EQ(KeysWith(texts, "／"), Set({"About1"}));
    EXPECT_EQ(KeysWith(texts, "-"), Set({"S_Winter05_3"}));
    // The only texts that may hold Latin letters. The check below works both ways, so each of them
    // must in fact hold some.
    const std::set<std::string> latin = {"Ok", "OK", "Buy_10_T", "About1", "PP"};
    for (const auto& [key, text] : texts) {
        SCOPED_TRACE(key);
        EXPECT_NE(text.front(), ' ');
        EXPECT_NE(text.back(), ' ');
        // Marks that no Japanese text may use: the ideographic space, the full-width colon, the
        // single ellipsis character, the number sign and the straight double quote.
        for (const char* absent : {"\u3000", "：", "\u2026", "#", "\""})
            EXPECT_FALSE(Contains(text, absent)) << text;
        if (!IsUrl(key)) {
            EXPECT_EQ(!LatinLetters(text).empty(), latin.count(key) == 1) << text;
        }
    }
    // KeysWith shows only that the opening bracket occurs in this text; the two counts make sure
    // that there is exactly one pair.
    EXPECT_EQ(Count(texts.at("Story_7_2"), "「"), 1u);
    EXPECT_EQ(Count(texts.at("Story_7_2"), "」"), 1u);
    EXPECT_EQ(texts.at("Buy_12_D"), "所持数: %d");
    EXPECT_TRUE(StartsWith(texts.at("Buy_10_D"), "コイン%s 枚"));
    EXPECT_TRUE(Contains(texts.at("BuyMoreD2"), "%d枚"));
    EXPECT_EQ(texts.at("Lets Go!"), "さあ、行こう！");

    // Messages, descriptions, achievements and tips end politely; the hints
    // speak plainly; the story is told in the polite past.
    auto polite = [](std::string text) {
        // Each of the three marks takes three bytes in UTF-8, so erasing three bytes removes one
        // whole mark. The loop also handles several marks in a row.
        while (EndsWith(text, "。") || EndsWith(text, "！") || EndsWith(text, "？"))
            text.erase(text.size() - 3);
        // "ますか" is listed for questions, whose final particle hides the "ます" from a check of the
        // ending.
        for (const char* ending : {"ます", "ました", "ません", "です", "ますか"})
            if (EndsWith(text, ending))
                return true;
        return false;
    };
    // Texts that address the player in whole sentences; labels and buttons are not among them.
    std::vector<std::string> politeKeys = {"Secret", "Rate?", "Quit?", "Reset?", "RateNo", "Connect", "Buy_Q",
                                           "Are you sure you want to restart the level?", "BuyMoreD2", "Buy_4_D",
                                           "Buy_5_D", "Buy_10_D", "Buy_12_D2", "Buy_13_D2", "Buy_14_D2",
                                           "Buy_15_D2", "Fly Bonus", "Acc Bonus", "Magnet Bonus", "Undead Bonus",
                                           "Heart Bonus", "Ponchik Bonus", "Tip1", "Tip2", "Tip3", "About1",
                                           "About2"};
    politeKeys.insert(politeKeys.end(), kAchievementKeys.begin(), kAchievementKeys.end());
    for (const std::string& key : politeKeys)
        EXPECT_TRUE(polite(texts.at(key))) << key << ": " << texts.at(key);
    // The plain style is checked over the whole hint and not just at its end, so a polite form in
    // the middle of a hint fails too.
    for (const std::string& key : kHintKeys) {
        EXPECT_FALSE(Contains(texts.at(key), "ます")) << key;
        EXPECT_FALSE(Contains(texts.at(key), "です")) << key;
    }
    // The past form may stand anywhere on the page, so a page may close with something else, such
    // as a quotation.
    for (const std::string& key : StoryKeys())
        EXPECT_TRUE(Contains(texts.at(key), "ました") || Contains(texts.at(key), "でした") ||
                    Contains(texts.at(key), "のです"))
            << texts.at(key);
}

// What the two Chinese tables share: full-width sentence marks, the ASCII
// ellipsis, ASCII digits, the curly quotation of the one direct speech.
void ExpectChineseMarks(const Texts& texts) {
    // Quotation marks are allowed in a single story text; its opening mark is also its first
    // character, as checked at the end.
    EXPECT_EQ(KeysWith(texts, "“"), Set({"Story_7_2"}));
    EXPECT_EQ(KeysWith(texts, "”"), Set({"Story_7_2"}));
    EXPECT_EQ(KeysWith(texts, "/"), Set({"About1", "HELP_CONTROL2"}));
    for (const auto& [key, text] : texts) {
        SCOPED_TRACE(key);
        // The last entry is the polite Chinese word for "you"; neither table uses it.
        for (const char* absent : {"\u3000", "\u2026", "#", "\"", "您"})
            EXPECT_FALSE(Contains(text, absent)) << text;
        // Sizes are in bytes. A Chinese character takes three in UTF-8, so the limits stand for 69
        // characters at most and one character at least.
        EXPECT_LE(text.size(), 3u * 69u);
        EXPECT_GE(text.size(), 3u);
    }
    // Three bytes here mean that "yes" and "no" are each a single character.
    EXPECT_EQ(texts.at("Yes").size(), 3u);
    EXPECT_EQ(texts.at("No").size(), 3u);
    EXPECT_TRUE(StartsWith(texts.at("Story_7_2"), "“"));
}

TEST(TraditionalChineseTable, KeepsItsWritingConventions) {
    const Texts texts = TextsOf(TraditionalChineseTexts());
    ExpectChineseMarks(texts);
    // Only the legend has blanks; Chinese does not put them between words.
    EXPECT_EQ(KeysWith(texts, " "), Set({"HELP_CONTROL2"}));
    // Labels followed by a value take the full-width colon, while the result labels checked next
    // keep the ASCII one.
    EXPECT_EQ(KeysWith(texts, "："), Set({"MusicOn", "MusicOff", "SoundOn", "SoundOff", "Arrows", "Joystick",
                                          "SaveMeFree", "Buy_12_D", "Buy_13_D", "Buy_14_D", "Buy_15_D", "Tip1",
                                          "Tip2", "Tip3"}));
    EXPECT_EQ(KeysWith(texts, ":"), Set(kResultLabels));
    EXPECT_EQ(KeysWith(texts, "-"), Set({"S_Winter05_2", "S_Winter05_3"}));
    EXPECT_EQ(KeysWith(texts, "、").size(), 2u);
    const std::set<std::string> semicolons = KeysWith(texts, "；");
    EXPECT_EQ(semicolons.size(), 3u);
    const std::set<std::string> dialogs = Set(DialogKeys());
    const std::set<std::string> stories = Set(StoryKeys());
    // The two counts add up to 1 only when the key belongs to exactly one of the groups, dialogs
    // or story.
    for (const std::string& key : semicolons)
        EXPECT_TRUE(dialogs.count(key) + stories.count(key) == 1) << key;
    // The children's "爸B", and once the hero's of himself.
    const std::set<std::string> daddy = KeysWith(texts, "爸B");
    EXPECT_EQ(daddy.size(), 11u);
    size_t hero = 0;
    for (const std::string& key : daddy) {
        EXPECT_EQ(dialogs.count(key), 1u) << key;
        // Adds 1 for a key that starts with "H_" and 0 for any other, so of the eleven texts
        // exactly one is the hero's.
        hero += StartsWith(key, "H_");
    }
    EXPECT_EQ(hero, 1u);
    for (const auto& [key, text] : texts) {
        if (IsUrl(key))
            continue;
        // The word checked above contains a capital "B", so that letter is taken out before
        // comparing. "Facebook" is unaffected, as its "b" is lower case.
        std::string latin = LatinLetters(text);
        for (size_t at = latin.find('B'); at != std::string::npos; at = latin.find('B'))
            latin.erase(at, 1);
        EXPECT_EQ(latin, key == "Buy_10_T" ? "Facebook" : key == "Buy_11_T" ? "Twitter" : "") << key;
    }
    for (const char* key : {"Buy_10_D", "Buy_11_D"})
        EXPECT_TRUE(StartsWith(texts.at(key), "%s個")) << key;
    for (const char* key : {"BuyMoreD2", "BuyMoreD3"})
        EXPECT_TRUE(Contains(texts.at(key), "%d個")) << key;
    for (const std::string& key : kOwnedCounts)
        EXPECT_TRUE(EndsWith(texts.at(key), "：%d")) << key;
    // Tighter than the shared limit of 207 bytes: 180 bytes are 60 Chinese characters.
    for (const auto& [key, text] : texts)
        EXPECT_LE(text.size(), 180u) << key;
}

TEST(SimplifiedChineseTable, KeepsItsWritingConventions) {
    const Texts texts = TextsOf(SimplifiedChineseTexts());
    ExpectChineseMarks(texts);
    EXPECT_EQ(KeysWith(texts, " "), Set({"HELP_CONTROL2", "H_Egipth05_1", "H_Pesch05_2"}));
    // The blank after an ASCII ellipsis is allowed in these two dialog lines. In the second of
    // them it also ends the text.
    EXPECT_EQ(KeysWith(texts, "... "), Set({"H_Egipth05_1", "H_Pesch05_2"}));
    EXPECT_TRUE(EndsWith(texts.at("H_Pesch05_2"), "... "));
    EXPECT_EQ(KeysWith(texts, "："), Set({"MusicOn", "MusicOff", "SoundOn", "SoundOff", "Arrows", "Joystick",
                                          "SaveMeFree", "Tip3"}));
    // Eleven keys in all: five result labels, four owned counts and two tips. The third tip has
    // the full-width colon instead, as the check above lists.
    std::set<std::string> asciiColons = Set(kResultLabels);
    asciiColons.insert(kOwnedCounts.begin(), kOwnedCounts.end());
    asciiColons.insert({"Tip1", "Tip2"});
    EXPECT_EQ(KeysWith(texts, ":"), asciiColons);
    EXPECT_TRUE(KeysWith(texts, ": ").empty());
    EXPECT_EQ(KeysWith(texts, "-"), Set({"S_Winter05_1", "S_Winter05_2", "S_Winter05_3"}));
    EXPECT_EQ(KeysWith(texts, "、").size(), 1u);
    EXPECT_TRUE(KeysWith(texts, "请").empty());
    // The children's word for their father in the Traditional table does not occur in this one.
    EXPECT_TRUE(KeysWith(texts, "爸B").empty());
    // Label, full-width colon, a one-character value.
    for (const char* key : {"MusicOn", "MusicOff", "SoundOn", "SoundOff"}) {
        // Code points allow indexing by character: "音乐：开" has four, and the colon is the last but
        // one, at index 2.
        const std::u32string toggle = CodePoints(texts.at(key));
        // Stops the test before size() - 2 could wrap around on a text that is too short.
        ASSERT_GE(toggle.size(), 3u);
        EXPECT_EQ(toggle[toggle.size() - 2], U'：') << key;
    }
    for (const auto& [key, text] : texts) {
        if (IsUrl(key))
            continue;
        // The service name is in lower case here, unlike in the Traditional table.
        EXPECT_EQ(LatinLetters(text), key == "Buy_10_T" ? "Facebook" : key == "Buy_11_T" ? "twitter" : "") << key;
    }
    for (const std::string& key : kOwnedCounts)
        EXPECT_EQ(texts.at(key), "你有:%d") << key;
    for (const auto& [key, text] : texts)
        EXPECT_LE(text.size(), 207u) << key;
}

// ---- Lookups after a switch ----

class EastAsianSwitch : public ::testing::Test {
protected:
    // Starts from English even when an earlier test outside this fixture left another language
    // applied.
    void SetUp() override { XMLPlug::Instance()->setFontEN(); }
    void TearDown() override { XMLPlug::Instance()->setFontEN(); }

    // Constructed before any switch, so what the tests read from it shows that a switch reaches a
    // lexicon that already exists.
    Lexicon lexicon{""};
};

// Applies the four languages one after another without going back to English, so rows left over
// from the previous language would show in the size check.
TEST_F(EastAsianSwitch, EveryTextWinsOverTheEnglishOne) {
    const Texts english = TextsOf(EnglishTexts());
    for (const Language& language : kEastAsian) {
        SCOPED_TRACE(language.name);
        EXPECT_EQ(SetLanguage(language.id), language.id);
        // The English rows stay loaded beside the new ones. Most keys are therefore present twice,
        // and the lookups below show that the language's row is the one found.
        EXPECT_EQ(XMLPlug::Instance()->texts.size(), EnglishTexts().size() + language.table().size());
        for (const LexXMLD& pair : language.table())
            EXPECT_EQ(TR(pair.key), pair.text) << pair.key;
        // The captions are not translated, so their English texts must still be found after the
        // switch.
        for (const std::string& key : kCaptionKeys)
            EXPECT_EQ(TR(key), english.at(key)) << key;
        EXPECT_EQ(TR("LC_Score2"), english.at("LC_Score2"));
        EXPECT_EQ(TR("ES_Pesch10_2"), "-3");
        EXPECT_EQ(TR2("Buy_12_T"), TR("Buy_12_T"));
        // A key that no table has comes back as its own text.
        EXPECT_EQ(TR("No such key"), "No such key");
    }
}

TEST_F(EastAsianSwitch, LanguageIsKoreanOnly) {
    // Korean first, to show that the key can be found at all before the other languages are
    // checked for its absence.
    XMLPlug::Instance()->setFontKR();
    EXPECT_EQ(TR("Language"), TextsOf(EnglishTexts()).at("L_KR"));
    for (void (XMLPlug::*apply)() : {&XMLPlug::setFontJP, &XMLPlug::setFontTC, &XMLPlug::setFontSC}) {
        // Korean is applied again before each switch, so a Korean row that survived it would be
        // found.
        XMLPlug::Instance()->setFontKR();
        (XMLPlug::Instance()->*apply)();
        // TR gives back the key when there is no text; IsExistString confirms that this is the
        // fallback and not a row with the same text.
        EXPECT_EQ(TR("Language"), "Language");
        EXPECT_FALSE(lexicon.IsExistString("Language"));
    }
}

TEST_F(EastAsianSwitch, CountsFillTheirPlaces) {
    // What the same three lookups give in each language once their numbers are filled in.
    struct Case {
        int id;
        const char* saveMeFree;
        const char* owned;
        const char* rewardStart;
    };
    const Case cases[] = {
        {7, "무료: x2", "보유 개수: 7", "1000 코인"},
        {8, "残り: x2", "所持数: 7", "コイン1000 枚"},
        {9, "免費：x2", "你有：7", "1000個"},
        {10, "免费：x2", "你有:7", "免费送1000金币"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SetLanguage(c.id);
        // The text has one place, which takes the 2; the -1 does not appear in the result.
        EXPECT_EQ(lexicon.ReadString("SaveMeFree", 2, -1), c.saveMeFree);
        EXPECT_EQ(TRP<int>("Buy_12_D", 7), c.owned);
        // This text has "%s" where the others have "%d", so the amount is passed as a string.
        EXPECT_TRUE(StartsWith(TR2P<const char*>("Buy_10_D", "1000"), c.rewardStart)) << TR2P<const char*>("Buy_10_D", "1000");
        const std::string missing = lexicon.ReadString("BuyMoreD2", 150, -1);
        // The number must have arrived, and no percent sign may be left from an unfilled place.
        EXPECT_TRUE(Contains(missing, "150") && !Contains(missing, "%")) << missing;
        EXPECT_EQ(lexicon.ReadString("BuyMoreD3", 150, -1), missing);
        // Here both numbers are used, each padded to two digits: 1 and 5 give " 01:05".
        EXPECT_EQ(lexicon.ReadString("LC_Time2", 1, 5), " 01:05");
    }
}

TEST_F(EastAsianSwitch, EnglishAgainDropsTheTitleAndSwitchingTwiceEqualsOnce) {
    for (const Language& language : kEastAsian) {
        SCOPED_TRACE(language.name);
        // Spanish is applied first so that the switch has a translated table to replace.
        XMLPlug::Instance()->setFontES();
        SetLanguage(language.id);
        // A text different from the key shows that the language has a title row. After the return
        // to English the key itself comes back, so that row is gone.
        EXPECT_NE(TR("ST"), "ST");
        EXPECT_EQ(TR2("Buy_10_T"), TR("Buy_10_T")) << "nothing Spanish survives";
        // A copy, because the second switch works on the same lexicon and the two states are
        // compared afterwards.
        const std::vector<WordData> once = lexicon.GetWords();
        SetLanguage(language.id);
        // The loop below indexes both lists by the same position, so their sizes must agree first.
        ASSERT_EQ(lexicon.GetWords().size(), once.size());
        for (size_t i = 0; i < once.size(); ++i) {
            EXPECT_EQ(lexicon.GetWords()[i].key, once[i].key);
            EXPECT_EQ(lexicon.GetWords()[i].text, once[i].text);
        }
        XMLPlug::Instance()->setFontEN();
        EXPECT_EQ(TR("ST"), "ST");
    }
}

// ---- Drawing ----

TEST(EastAsianTables, EveryLanguageHasItsGlyphs) {
    TextRasterizer rasterizer{std::string()};
    ASSERT_TRUE(rasterizer.IsReady()) << "install fonts-noto-core";
    // The main font alone is not enough; the Chinese, Japanese and Korean glyphs come from a
    // fallback font.
    ASSERT_FALSE(rasterizer.GetFallbackPaths().empty()) << "install fonts-noto-cjk";
    EXPECT_EQ(rasterizer.GetFallbackPaths().front(), "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc");
    // All eleven tables are checked, not just the four new scripts, since one rasterizer has to
    // draw every language.
    for (Table table : {EnglishTexts, GermanTexts, FrenchTexts, ItalianTexts, SpanishTexts, RussianTexts,
                        BrazilianTexts, KoreanTexts, JapaneseTexts, TraditionalChineseTexts, SimplifiedChineseTexts})
        for (const LexXMLD& pair : table())
            EXPECT_TRUE(rasterizer.HasGlyphs(pair.text)) << pair.key << ": " << pair.text;

    // The save-me window's note puts a play mark before the video text.
    XMLPlug::Instance()->setFontEN();
    Lexicon lexicon{""};
    for (int id = 0; id < kLanguageCount; ++id) {
        SetLanguage(id);
        const std::string note = "\u25B6 " + TR("SaveMeVideo");
        EXPECT_TRUE(rasterizer.HasGlyphs(note)) << id << ": " << note;
    }
    // Shows that the play mark really comes from a fallback font, so the note above depends on one
    // being installed.
    EXPECT_FALSE(rasterizer.MainFontHasGlyphs("\u25B6"));
    // This test has no fixture to reset the language, so it goes back to English itself.
    XMLPlug::Instance()->setFontEN();
}

// The intro panel wraps its story pages at the screen width less 20, in
// the story font's raster pixels.
TEST(EastAsianTables, StoryPagesWrapWithinTheIntroPanel) {
    constexpr float kPanelWrap = 1046.0f;
    constexpr int kStoryFont = 4;
    constexpr int kSmallRaster = 24;
    // Closing marks that must not begin a line, in full-width and ASCII form.
    const std::u32string closing = U"。、，！？」：”.,!?:";
    TextRasterizer rasterizer{std::string()};
    ASSERT_TRUE(rasterizer.HasFallback()) << "install fonts-noto-cjk";
    for (const Language& language : kEastAsian) {
        SCOPED_TRACE(language.name);
        const FontHelper::Style style = FontHelper::BlockStyle(kStoryFont, language.id);
        ASSERT_LE(style.size, 32) << "the story font is rasterised small";
        // Converts between raster pixels and panel pixels. At a style size of 32 the scale is 32 /
        // 24, about 1.33, and the wrap width is 1046 / 1.33, cut down to 784.
        const float scale = static_cast<float>(style.size) / kSmallRaster;
        // Cutting the fraction off keeps the scaled width within the panel: 784 becomes about
        // 1045.3, still below 1046.
        const int wrap = static_cast<int>(kPanelWrap / scale);
        const Texts texts = TextsOf(language.table());
        size_t wrapped = 0;
        for (const std::string& key : StoryKeys()) {
            const std::string& page = texts.at(key);
            SCOPED_TRACE(page);
            TextRasterizer::Bitmap bitmap;
            ASSERT_TRUE(rasterizer.Render(page, kSmallRaster, wrap, bitmap)) << rasterizer.GetError();
            // The bitmap is expected to be exactly as wide as the wrap width; a line that could
            // not be broken would show as a different width.
            EXPECT_EQ(bitmap.width, wrap) << "a line wider than the panel";
            EXPECT_LE(bitmap.width * scale, kPanelWrap);
            std::vector<std::string> lines;
            ASSERT_TRUE(rasterizer.BreakLines(page, kSmallRaster, wrap, lines));
            ASSERT_FALSE(lines.empty());
            // Adds 1 for each page that takes more than one line.
            wrapped += lines.size() > 1;
            std::string joined;
            for (const std::string& line : lines) {
                ASSERT_FALSE(line.empty());
                // The first character of each line is compared as a code point, because the
                // full-width marks take several bytes.
                EXPECT_EQ(closing.find(CodePoints(line).front()), std::u32string::npos) << line;
                joined += line;
            }
            // Only the blanks at the breaks are dropped.
            std::string unspaced = page;
            // Blanks are removed from the page and from the joined lines alike, since the breaks
            // may drop some. What remains must be equal, which shows that no character was lost,
            // repeated or moved.
            unspaced.erase(std::remove(unspaced.begin(), unspaced.end(), ' '), unspaced.end());
            joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
            EXPECT_EQ(joined, unspaced);
        }
        // Without a wrapped page the checks on line breaks would pass without testing anything.
        EXPECT_GT(wrapped, 0u) << "some page takes two lines";
    }
}

}  // namespace
