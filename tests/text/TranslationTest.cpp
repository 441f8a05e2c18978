/*
 * Checks five translated text tables, first as plain data and then through lookups made after a
 * language switch. The data tests read the tables directly and hold their keys, key order, line
 * breaks, characters and punctuation against the English table or against rules written out here.
 * The switch tests call the setFont methods on the shared XMLPlug and look texts up while the
 * fixture's Lexicon is alive. XMLPlug outlives a single test, so the fixture puts it back to
 * English before and after. Where exceptions are listed, as for texts equal to the English, the
 * list is exact: a new exception fails, and so does one that no longer applies.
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
#include "platform/TextRasterizer.h"
#include "support/KeyCatalogue.h"
#include "support/TextLines.h"
#include "text/Lexicon.h"
#include "text/TextTables.h"
#include "text/XMLPlug.h"

namespace {

using Table = const std::vector<LexXMLD>& (*)();

// Ties a table to the switch that loads it, so one loop can compare what a lookup gives with what
// the table holds. The switch is a member pointer and has to be called on the instance, as in
// (XMLPlug::Instance()->*language.apply)().
struct Language {
    const char* name;
    Table table;
    void (XMLPlug::*apply)();
};

// The loops over this array apply the line break, font, lookup, formatting and repeat-switch
// checks to a row added here. The tests with their own lists of tables, such as the one for
// characters, need a separate entry.
const Language kTranslations[] = {
    {"German", GermanTexts, &XMLPlug::setFontDE},
    {"French", FrenchTexts, &XMLPlug::setFontFR},
    {"Spanish", SpanishTexts, &XMLPlug::setFontES},
    {"Italian", ItalianTexts, &XMLPlug::setFontIT},
    {"Brazilian Portuguese", BrazilianTexts, &XMLPlug::setFontBR},
};

// The coins window's question and answers, which every language translates.
const std::set<std::string> kCoinsQuestionKeys = {"Buy_Q", "Buy_Y", "Buy_N"};

// A set drops order and duplicates, so a key listed twice in a table goes unnoticed here. Tests
// that care also compare the table's size.
std::set<std::string> KeySet(const std::vector<LexXMLD>& table) {
    std::set<std::string> keys;
    for (const LexXMLD& pair : table)
        keys.insert(pair.key);
    return keys;
}

// Takes the text by value and edits that copy, so the table's own string stays as it is. It swaps
// single bytes, which suits ASCII characters such as a line break or '#'.
std::string Replaced(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

// Works on code points because a character such as ’ takes several bytes in UTF-8 and could not be
// matched as one char.
size_t Count(const std::u32string& text, char32_t c) {
    return std::count(text.begin(), text.end(), c);
}

// The length test must come first: the sizes are unsigned, so subtracting a longer tail would wrap
// to a huge position and compare would throw.
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The German and French key order; Spanish adds the one-line titles.
std::vector<std::string> WesternKeyOrder(bool spanish) {
    // The position of each key matters, since the result is compared as a vector with the keys in
    // table order. Moving a row in a table means moving its key here as well.
    std::vector<std::string> keys = {
        "SaveMeVideo", "Gift", "Buy_Q", "Buy_Y", "Buy_N", "Reset?", "Rate?", "RateYes", "RateNo",
        "Undead Bonus", "Acc Bonus", "Magnet Bonus", "Ponchik Bonus", "Fly Bonus", "Heart Bonus",
        "Level Complete", "Game Over", "The End", "Continue", "Options", "Play", "Exit", "Shop",
        "NotCoins", "Full Screen", "SaveMe", "About", "MusicOn", "MusicOff", "SoundOn", "SoundOff",
        "BtnReset", "Arrows", "Joystick", "SelectLevel", "Error", "Buy", "ST", "Go!", "Quit?",
        "Loading...", "Lets Go!", "Secret", "Add", "Delete", "Ok", "Rename", "OK", "Cancel", "Yes",
        "No", "Skip", "Next", "Back",
    };
    // Holds keys by reference, so each call extends the list that is returned at the end.
    auto append = [&keys](const std::vector<std::string>& more) {
        keys.insert(keys.end(), more.begin(), more.end());
    };
    append(StoryKeys());
    append(DialogKeys());
    append(kHintKeys);
    append({"BuyGroup_2", "Buy_4_T", "Buy_4_D", "Buy_5_T", "Buy_5_D", "BuyGroup_4", "Buy_10_T",
            "Buy_10_D", "Buy_11_T"});
    // The two titles belong between "Buy_11_T" and "Buy_11_D". That is why the neighbouring keys
    // are split over two append calls.
    if (spanish)
        append({"_Buy_10_T", "_Buy_11_T"});
    append({"Buy_11_D", "BuyGroup_5", "Buy_12_T", "Buy_12_D", "Buy_13_T", "Buy_13_D", "Buy_14_T",
            "Buy_14_D", "Buy_15_T", "Buy_15_D", "Buy_12_D2", "Buy_13_D2", "Buy_14_D2", "Buy_15_D2",
            "BuyMoreY", "BuyMoreN", "BuyMoreD2", "BuyMoreD3", "SaveMeFree", "Free"});
    append({"LC_Score", "LC_Time", "LC_Coins", "LC_Frags", "LC_SR", "Tip1", "Tip2", "Tip3"});
    append(kAchievementKeys);
    append({"About1", "About2", "EULA", "PP", "TOS", "EULA_Url", "PP_Url", "TOS_Url"});
    return keys;
}

std::set<std::string> CatalogueKeys() {
    std::set<std::string> keys;
    for (const CatalogueKey& entry : TranslatedKeyCatalogue())
        keys.insert(entry.key);
    return keys;
}

// ---- The key catalogue ----

TEST(KeyCatalogue, HoldsTheEnglishKeysThatTranslationsCarry) {
    const std::vector<CatalogueKey>& catalogue = TranslatedKeyCatalogue();
    const std::set<std::string> keys = CatalogueKeys();
    EXPECT_EQ(catalogue.size(), 228u);
    // The set holds a repeated key once, so its size falls below the catalogue's as soon as a key
    // appears twice.
    EXPECT_EQ(keys.size(), catalogue.size()) << "a key listed twice";

    // The English keys less those every language leaves English, and three of its own.
    std::set<std::string> expected = KeySet(EnglishTexts());
    // Builds the expected set from the English table instead of a written list, so a key added to
    // the English texts must also enter the catalogue or one of the exception lists.
    for (const std::vector<std::string>& untranslated : {PortraitKeys(), kFormatKeys, kCaptionKeys})
        for (const std::string& key : untranslated)
            expected.erase(key);
    expected.erase("Error");
    for (const std::string& key : kCoinsQuestionKeys)
        expected.erase(key);
    expected.insert({"ST", "Connect", "Language"});
    EXPECT_EQ(keys, expected);

    const std::map<std::string, std::string> english = TextsOf(EnglishTexts());
    std::map<KeyFamily, int> families;
    for (const CatalogueKey& entry : catalogue) {
        ++families[entry.family];
        const auto base = english.find(entry.key);
        // Stays empty for a key without an English text, so such an entry must declare no
        // placeholders. Otherwise the marks are joined in the order Marks returns them, and a
        // changed order fails too.
        std::string marks;
        if (base != english.end())
            for (const std::string& mark : Marks(base->second))
                marks += mark;
        EXPECT_EQ(entry.placeholders, marks) << entry.key;
    }
    // Indexing a map creates a missing entry with 0, so a family that vanished from the catalogue
    // shows up as a wrong count and not as an exception.
    EXPECT_EQ(families[KeyFamily::Story], 15);
    EXPECT_EQ(families[KeyFamily::Dialog], 78);
    EXPECT_EQ(families[KeyFamily::Hint], 22);
    EXPECT_EQ(families[KeyFamily::Achievement], 13);
}

// ---- Key sets and order ----

TEST(Translations, GermanFrenchAndSpanishKeysStandInTheirOrder) {
    EXPECT_EQ(KeysOf(GermanTexts()), WesternKeyOrder(false));
    EXPECT_EQ(KeysOf(FrenchTexts()), WesternKeyOrder(false));
    EXPECT_EQ(KeysOf(SpanishTexts()), WesternKeyOrder(true));
    // Spanish has 229 rows against 227 because of its two extra one-line titles.
    EXPECT_EQ(GermanTexts().size(), 227u);
    EXPECT_EQ(FrenchTexts().size(), 227u);
    EXPECT_EQ(SpanishTexts().size(), 229u);
}

TEST(Translations, GermanFrenchAndSpanishLeaveTheSameEnglishKeysOut) {
    std::set<std::string> untranslated = {"Go", "Are you sure you want to restart the level?", "Check Point"};
    for (const std::vector<std::string>& family : {PortraitKeys(), kFormatKeys, kCaptionKeys})
        untranslated.insert(family.begin(), family.end());
    // The three keys written out and the three families must add up to 97 distinct keys. A key
    // that appeared in two of the groups would be stored once and lower the count.
    ASSERT_EQ(untranslated.size(), 97u);
    for (Table table : {GermanTexts, FrenchTexts, SpanishTexts}) {
        const std::set<std::string> keys = KeySet(table());
        // Compares absence with membership in the list, so it fails both when a table lacks an
        // unlisted English key and when it translates a listed one. Keys that only the
        // translations have are not visited.
        for (const LexXMLD& pair : EnglishTexts())
            EXPECT_EQ(keys.count(pair.key) == 0, untranslated.count(pair.key) == 1) << pair.key;
    }
}

TEST(Translations, ItalianAndBrazilianCarryTheCatalogue) {
    // Starts from the 228 catalogue keys and adds the three of the coins question, which gives
    // 231. Italian then loses five and has 226, the 223 + 3 checked below.
    std::set<std::string> brazilian = CatalogueKeys();
    brazilian.insert(kCoinsQuestionKeys.begin(), kCoinsQuestionKeys.end());
    std::set<std::string> italian = brazilian;
    for (const char* key : {"Go", "Check Point", "Are you sure you want to restart the level?", "Connect", "Language"})
        italian.erase(key);
    EXPECT_EQ(KeySet(ItalianTexts()), italian);
    EXPECT_EQ(KeySet(BrazilianTexts()), brazilian);
    // The set comparisons above cannot see a repeated row, so the row counts are checked as well.
    EXPECT_EQ(ItalianTexts().size(), 223u + kCoinsQuestionKeys.size());
    EXPECT_EQ(BrazilianTexts().size(), 228u + kCoinsQuestionKeys.size());
}

TEST(Translations, EqualTheEnglishTextOnlyWhereMeant) {
    // Pairs a table with the complete list of keys whose text may match the English. "Ok" is
    // listed for German, for example, while "Options" is not, because German has "Optionen".
    const std::pair<Table, std::set<std::string>> cases[] = {
        {GermanTexts, {"Ok", "OK", "Buy_12_T"}},
        {FrenchTexts, {"Options"}},
        {SpanishTexts, {"Error", "Ok", "OK", "No"}},
        {ItalianTexts, {"Game Over", "Ok", "OK", "No"}},
        {BrazilianTexts, {"Game Over", "Ok", "OK"}},
    };
    const std::map<std::string, std::string> english = TextsOf(EnglishTexts());
    for (const auto& [table, same] : cases) {
        for (const LexXMLD& pair : table()) {
            const auto base = english.find(pair.key);
            // Keys without an English text, such as "ST", have nothing to be compared with and are
            // passed over.
            if (base != english.end()) {
                EXPECT_EQ(pair.text == base->second, same.count(pair.key) == 1) << pair.key << ": " << pair.text;
            }
        }
    }
}

// ---- Line breaks ----

TEST(Translations, BreakLinesAsTheEnglishDoes) {
    for (const Language& language : kTranslations) {
        SCOPED_TRACE(language.name);
        const std::map<std::string, std::string> texts = TextsOf(language.table());
        // Five lines: the three controls, an empty line between each two.
        const std::vector<std::string> legend = Lines(texts.at("HELP_CONTROL2"));
        // Must stop the test on failure, because the lines below index up to legend[4].
        ASSERT_EQ(legend.size(), 5u);
        EXPECT_TRUE(legend[1].empty());
        EXPECT_TRUE(legend[3].empty());
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the line begins with these characters.
        EXPECT_EQ(legend[0].rfind("1 - ", 0), 0u);
        EXPECT_EQ(legend[2].rfind("2 - ", 0), 0u);
        // The prefix is shorter than the two above because the Brazilian text has an en dash after
        // the 3 where the others may have a hyphen.
        EXPECT_EQ(legend[4].rfind("3 ", 0), 0u);
        // The two-line prompt is the one-line prompt broken once.
        EXPECT_EQ(Replaced(texts.at("BuyMoreD3"), '\n', ' '), texts.at("BuyMoreD2"));
    }
    // Spanish keeps a broken and a one-line form of two titles: "Me gusta\nen Facebook" under
    // "Buy_10_T" and "Me gusta en Facebook" under "_Buy_10_T". An edit to one form has to be made
    // in the other.
    const std::map<std::string, std::string> spanish = TextsOf(SpanishTexts());
    EXPECT_EQ(Replaced(spanish.at("Buy_10_T"), '\n', ' '), spanish.at("_Buy_10_T"));
    EXPECT_EQ(Replaced(spanish.at("Buy_11_T"), '\n', ' '), spanish.at("_Buy_11_T"));
}

// ---- Characters ----

TEST(Translations, WriteOnlyTheirLanguagesCharacters) {
    struct Case {
        Table table;
        // The characters outside ASCII that the table may use. The check runs one way: an unlisted
        // character fails, but a listed one need not occur.
        std::u32string beyondAscii;
        std::set<std::string> doubleQuoted;  // texts with an ASCII '"'
    };
    const Case cases[] = {
        {GermanTexts, U"Üßäöü", {"Story_7_2"}},
        {FrenchTexts, U"àâçèéêîôùûœ«»\u00A0’", {}},
        {SpanishTexts, U"áéíñóú¡¿“”", {}},
        {ItalianTexts, U"àèìòùé’", {"Story_7_2"}},
        {BrazilianTexts, U"áâãéêíóôõúçÁÉÍ–", {"Story_7_2"}},
    };
    for (const Case& c : cases) {
        for (const LexXMLD& pair : c.table()) {
            SCOPED_TRACE(pair.key);
            for (char32_t code : CodePoints(pair.text)) {
                // Values below 0x80 are ASCII and pass here. The double quote is the one ASCII
                // character looked at, in the check after this loop.
                if (code >= 0x80) {
                    EXPECT_NE(c.beyondAscii.find(code), std::u32string::npos) << pair.text;
                }
            }
            EXPECT_EQ(pair.text.find('"') != std::string::npos, c.doubleQuoted.count(pair.key) == 1);
        }
    }
}

TEST(Translations, MainFontAloneDrawsEveryText) {
    TextRasterizer rasterizer{std::string()};
    ASSERT_TRUE(rasterizer.IsReady()) << "install fonts-noto-core";
    // Pins the font, because the glyph checks below say something only about the font that was
    // really loaded. With another one they could pass or fail for unrelated reasons.
    ASSERT_EQ(rasterizer.GetFontPath(), TextRasterizer::kSystemFontPath);
    for (const Language& language : kTranslations)
        for (const LexXMLD& pair : language.table())
            EXPECT_TRUE(rasterizer.MainFontHasGlyphs(pair.text)) << language.name << " " << pair.key;
}

// ---- Each language's conventions ----

TEST(FrenchTable, SetsNoBreakSpacesAroundHighPunctuation) {
    for (const LexXMLD& pair : FrenchTexts()) {
        // Web addresses use ':' and '?' with no space before them, so the rule for running text
        // cannot apply.
        if (EndsWith(pair.key, "_Url"))
            continue;
        SCOPED_TRACE(pair.key);
        // As code points the no-break space is one element, so text[i - 1] is the whole character
        // before the mark. In UTF-8 bytes it would be only half of it.
        const std::u32string text = CodePoints(pair.text);
        for (size_t i = 0; i < text.size(); ++i) {
            if (std::u32string(U"!?:;»").find(text[i]) != std::u32string::npos) {
                // A mark at the very start fails, since nothing precedes it. Two marks in a row
                // such as "?!" fail as well, because the second follows a mark and not the
                // no-break space.
                EXPECT_TRUE(i > 0 && text[i - 1] == U'\u00A0') << pair.text;
            }
            if (text[i] == U'«') {
                EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == U'\u00A0') << pair.text;
            }
        }
        EXPECT_EQ(pair.text.find('\''), std::string::npos) << "French elides with ’";
    }
}

TEST(SpanishTable, OpensEveryExclamationAndQuestion) {
    for (const LexXMLD& pair : SpanishTexts()) {
        SCOPED_TRACE(pair.key);
        int exclamations = 0;
        int questions = 0;
        for (char32_t code : CodePoints(pair.text)) {
            // Keeps a running balance: "¡Hola!" goes to 1 and back to 0, while "Hola!" drops to -1
            // and fails at that character. The two kinds are counted apart, so "¿¡Qué!?" passes.
            exclamations += code == U'¡' ? 1 : code == U'!' ? -1 : 0;
            questions += code == U'¿' ? 1 : code == U'?' ? -1 : 0;
            EXPECT_GE(exclamations, 0) << pair.text;
            EXPECT_GE(questions, 0) << pair.text;
        }
        // A balance above 0 at the end means a mark was opened and not closed, which the checks
        // inside the loop cannot notice.
        EXPECT_EQ(exclamations, 0) << pair.text;
        EXPECT_EQ(questions, 0) << pair.text;
    }
}

TEST(ItalianTable, KeepsItsWritingConventions) {
    const std::map<std::string, std::string> texts = TextsOf(ItalianTexts());
    std::set<std::string> endInBlank;
    int capitalE = 0;
    for (const auto& [key, text] : texts) {
        SCOPED_TRACE(key);
        EXPECT_NE(text.front(), ' ');
        // Collects the keys instead of failing at once, because five texts are expected to end in
        // a blank. The exact set is compared after the loop.
        if (text.back() == ' ')
            endInBlank.insert(key);
        EXPECT_EQ(text.find("  "), std::string::npos);
        for (const char* loose : {" !", " ?", " :"})
            EXPECT_EQ(text.find(loose), std::string::npos);
        // Adds at most 1 for a text, however often E' occurs in it, so the 8 expected below counts
        // texts and not occurrences.
        capitalE += text.find("E'") != std::string::npos;
        const size_t typographic = Count(CodePoints(text), U'’');
        // The typographic apostrophe is expected twice in "About1" and nowhere else in this table.
        EXPECT_EQ(typographic, key == "About1" ? 2u : 0u);
    }
    EXPECT_EQ(capitalE, 8) << "a capital È is written E'";
    EXPECT_EQ(endInBlank, (std::set<std::string>{"H_Egipth10_1", "S_Winter05_2", "H_Water05_1",
                                                 "S_Helowin05_1", "HELP_PRES"}));
    // The table stores '#' where the player sees a double quote. ItalianLookups expects the same
    // key to come out with the quote in front.
    EXPECT_EQ(texts.at("H_Forest05_2"), "#?!");

    // Achievements: the count, its noun, one blank, the title.
    for (const char* key : {"ac_c500", "ac_c1000", "ac_c5000", "ac_fr250", "ac_fr1000"}) {
        const std::string& text = texts.at(key);
        // Takes the count from the key itself: "ac_fr250" gives "250", so the text must start with
        // "250 ".
        const std::string count = std::string(key).substr(std::string(key).find_first_of("0123456789"));
        EXPECT_EQ(text.rfind(count + " ", 0), 0u) << text;
    }
    const std::pair<const char*, const char*> rows[] = {
        {"Skip", "Salta"}, {"Go!", "Vai!"}, {"Loading...", "Caricamento..."},
        {"SaveMeFree", "Gratis: x%d"}, {"MusicOn", "Musica: On"}, {"MusicOff", "Musica: Off"},
        {"SoundOn", "Suono: On"}, {"SoundOff", "Suono: Off"}, {"Joystick", "Controlli: Joystick"},
        {"NotCoins", "Non hai abbastanza monete"}, {"SelectLevel", "Seleziona Livello"},
        {"The End", "FINE"}, {"Ok", "OK"}, {"OK", "OK"},
    };
    for (const auto& [key, text] : rows)
        EXPECT_EQ(texts.at(key), text) << key;
}

// The last mark that ends a text: '.', '!', '?', ':' or none (0).
char FinalMark(const std::string& text) {
    // Skips blanks and double quotes at the end, so a text closing with !" still counts as ending
    // in '!'. An ellipsis counts as '.'.
    const size_t last = text.find_last_not_of(" \"");
    // Reached for an empty text or one made only of blanks and quotes. There is then no character
    // to index.
    if (last == std::string::npos)
        return 0;
    return std::string(".!?:").find(text[last]) != std::string::npos ? text[last] : 0;
}

TEST(BrazilianTable, KeepsItsWritingConventions) {
    const std::map<std::string, std::string> texts = TextsOf(BrazilianTexts());
    const std::map<std::string, std::string> english = TextsOf(EnglishTexts());
    // Builds the set in a lambda that is called on the spot, so it can be const. The local vector
    // makes sure both iterators come from the same object.
    const std::set<std::string> dialogKeys = [] {
        const std::vector<std::string> keys = DialogKeys();
        return std::set<std::string>(keys.begin(), keys.end());
    }();
    // The keys whose final mark differs from the English one on purpose, with the mark they must
    // have. For other keys found in the English table, the English text decides.
    const std::map<std::string, char> ownEnding = {{"RateNo", '.'}, {"HELP_CONTROL2", '.'}, {"ac_c1000", '!'}};
    int attachedEllipses = 0;
    std::set<std::string> spacedEllipses;
    std::set<std::string> loneStops;
    for (const auto& [key, text] : texts) {
        SCOPED_TRACE(key);
        for (char c : text) {
            // The cast matters: the bytes of accented letters may be negative as char, and
            // std::isalnum is undefined for such values. Those bytes are passed over here, so only
            // ASCII punctuation is limited.
            if (static_cast<unsigned char>(c) < 0x80 && !std::isalnum(static_cast<unsigned char>(c))) {
                EXPECT_NE(std::string(" \n.,;:!?-/%\"").find(c), std::string::npos) << text;
            }
        }
        EXPECT_NE(text.front(), ' ');
        EXPECT_NE(text.back(), ' ');
        for (const char* loose : {" !", " ?", " :", " ;"})
            EXPECT_EQ(text.find(loose), std::string::npos);
        EXPECT_EQ(Count(CodePoints(text), U'–'), key == "HELP_CONTROL2" ? 1u : 0u);

        // Looks at the first ellipsis of a text only, so a text adds at most 1. "Carregando..."
        // counts, because an 'o' stands right before the dots.
        const size_t dots = text.find("...");
        if (dots != std::string::npos && dots > 0 && text[dots - 1] != ' ')
            ++attachedEllipses;
        // A separate search over the whole text, so a text whose first ellipsis is attached can
        // still be recorded here for a later one.
        if (text.find(" ... ") != std::string::npos)
            spacedEllipses.insert(key);
        // A text ending in " ..." is not caught, since its last two characters are both dots.
        if (EndsWith(text, " ."))
            loneStops.insert(key);

        const auto base = english.find(key);
        // A key without an English text has no mark to follow. "Connect" is therefore checked by
        // itself after the loop.
        if (base != english.end()) {
            const auto own = ownEnding.find(key);
            EXPECT_EQ(FinalMark(text), own == ownEnding.end() ? FinalMark(base->second) : own->second) << text;
        }
    }
    EXPECT_EQ(attachedEllipses, 8);
    EXPECT_EQ(spacedEllipses.size(), 6u);
    for (const std::string& key : spacedEllipses)
        EXPECT_EQ(dialogKeys.count(key), 1u) << key;
    // Must stop the test on failure, because the next line dereferences begin(), which an empty
    // set does not allow.
    ASSERT_EQ(loneStops.size(), 1u) << "one story page has a blank before its last full stop";
    EXPECT_EQ(loneStops.begin()->rfind("Story_", 0), 0u);
    EXPECT_EQ(texts.at("Connect").back(), '.');

    // The two blanks before each line break are part of the expected text, so trimming line ends
    // in the table fails here.
    EXPECT_EQ(texts.at("HELP_CONTROL2"), "1 - Mover  \n\n2 - Pular  \n\n3 \u2013 Pausar/Continuar.");
    // Achievements: a word and the count, two blanks, the title (one blank in the last coin one).
    for (const char* key : {"ac_c500", "ac_c1000", "ac_c5000", "ac_fr250", "ac_fr1000"}) {
        const std::string& text = texts.at(key);
        const std::string count = std::string(key).substr(std::string(key).find_first_of("0123456789"));
        const std::string gap = std::string(key) == "ac_c5000" ? " " : "  ";
        // Searches for the count together with its blanks, such as " 500  ". The leading blank
        // demands something before the number and keeps 500 from matching inside a longer one.
        const size_t at = text.find(" " + count + gap);
        ASSERT_NE(at, std::string::npos) << text;
        // Skips the leading blank, the count and the gap to reach the first character of the
        // title. For 500 that is at + 3 + 1 + 2. A further blank there would mean the gap is too
        // wide.
        EXPECT_NE(text[at + count.size() + 1 + gap.size()], ' ') << text;
    }
    // The last row borrows a pointer into the english map, which is const and lives to the end of
    // the test, so the pointer stays valid.
    const std::pair<const char*, const char*> rows[] = {
        {"Skip", "Pular"}, {"Next", "Próximo"}, {"Back", "Voltar"}, {"Go!", "Ir!"},
        {"Loading...", "Carregando..."}, {"Lets Go!", "VAMOS LÁ!"}, {"SoundOn", "Som: Ligado"},
        {"SoundOff", "Som: Desligado"}, {"MusicOn", "Música: Ligada"}, {"MusicOff", "Música: Desligada"},
        {"Joystick", "Controle: Joystick"}, {"SaveMeFree", "Grátis: x%d"},
        {"Language", english.at("L_BR").c_str()},
    };
    for (const auto& [key, text] : rows)
        EXPECT_EQ(texts.at(key), text) << key;
    for (const char* key : {"LC_Score", "LC_Time", "LC_Coins", "LC_Frags", "LC_SR"})
        EXPECT_TRUE(EndsWith(texts.at(key), ":") && !EndsWith(texts.at(key), " :")) << key;
    for (const char* key : {"S_Helowin05_1", "H_Helowin05_1", "S_Helowin10_1", "H_Helowin10_1"})
        EXPECT_NE(texts.at(key), english.at(key)) << key;
}

// ---- Lookups after a switch ----

class LanguageSwitch : public ::testing::Test {
protected:
    // XMLPlug is one shared instance, so a language set by an earlier test would otherwise still
    // be active. The lexicon member already exists when this runs.
    void SetUp() override { XMLPlug::Instance()->setFontEN(); }
    // Also runs after a failed ASSERT, so a test that stops early still leaves English behind for
    // the next one.
    void TearDown() override { XMLPlug::Instance()->setFontEN(); }

    // Made anew for each test and destroyed after TearDown, so it is alive for both resets and for
    // the whole test body.
    Lexicon lexicon{""};
};

TEST_F(LanguageSwitch, EveryTranslatedTextWinsOverTheEnglishOne) {
    for (const Language& language : kTranslations) {
        SCOPED_TRACE(language.name);
        (XMLPlug::Instance()->*language.apply)();
        // XMLPlug lists the English pairs and the translated ones side by side, without merging
        // them. Which text wins for a shared key shows only in the lookups below.
        EXPECT_EQ(XMLPlug::Instance()->texts.size(), EnglishTexts().size() + language.table().size());
        // Lookups turn '#' into a double quote, so the same swap is applied to the table's text
        // before comparing.
        for (const LexXMLD& pair : language.table())
            EXPECT_EQ(TR(pair.key), Replaced(pair.text, '#', '"')) << pair.key;
        // The language button names each language the same in every language.
        for (const std::string& key : kCaptionKeys)
            EXPECT_EQ(TR(key), TextsOf(EnglishTexts()).at(key)) << key;
    }
}

TEST_F(LanguageSwitch, GermanShowsEnglishForTheKeysItLeavesOut) {
    // The first two keys below are absent from the German table and show the English text. "ST" is
    // the opposite case, translated although English has no text for it.
    XMLPlug::Instance()->setFontDE();
    EXPECT_EQ(TR("Check Point"), "Save point");
    EXPECT_EQ(TR("Go"), "Go!");
    EXPECT_EQ(TR("Options"), "Optionen");
    EXPECT_EQ(TR("ST"), "Der fabelhafte Tobb");
}

TEST_F(LanguageSwitch, EnglishAfterSpanishDropsTheOneLineTitles) {
    XMLPlug::Instance()->setFontES();
    // TR2 is expected to give the text under "_Buy_10_T" when there is one, and TR the broken text
    // under the key as written.
    EXPECT_EQ(TR2("Buy_10_T"), "Me gusta en Facebook");
    EXPECT_EQ(TR("Buy_10_T"), "Me gusta\nen Facebook");
    XMLPlug::Instance()->setFontEN();
    // Without the extra key TR2 falls back to the plain one, so a Spanish leftover would surface
    // in the next check.
    EXPECT_FALSE(lexicon.IsExistString("_Buy_10_T"));
    EXPECT_EQ(TR2("Buy_10_T"), "Like on Facebook");
    EXPECT_EQ(TR("ST"), "ST");
}

TEST_F(LanguageSwitch, ItalianLookups) {
    XMLPlug::Instance()->setFontIT();
    const std::map<std::string, std::string> english = TextsOf(EnglishTexts());
    // Covers three outcomes: a translated text, the English text for keys Italian leaves out, such
    // as "Go", and the key itself for "Connect" and "Language".
    const std::pair<const char*, std::string> cases[] = {
        {"Skip", "Salta"}, {"Go!", "Vai!"}, {"Go", "Go!"}, {"Loading...", "Caricamento..."},
        {"MusicOn", "Musica: On"}, {"Ok", "OK"}, {"OK", "OK"}, {"Connect", "Connect"},
        {"Language", "Language"}, {"H_Forest05_2", "\"?!"}, {"ST", "Stupendous Tobb"},
        {"Check Point", english.at("Check Point")}, {"L_IT", english.at("L_IT")},
        {"Are you sure you want to restart the level?", english.at("Are you sure you want to restart the level?")},
    };
    for (const auto& [key, text] : cases)
        EXPECT_EQ(TR(key), text) << key;
    EXPECT_TRUE(EndsWith(TR("HELP_PRES"), " "));
    // The stored text is "Gratis: x%d". The 3 fills its single placeholder, and the -1 passed
    // second does not show in the result.
    EXPECT_EQ(lexicon.ReadString("SaveMeFree", 3, -1), "Gratis: x3");
    EXPECT_EQ(lexicon.ReadString("SaveMeFree", 2, -1), "Gratis: x2");
    const std::vector<std::string> legend = Lines(TR("HELP_CONTROL2"));
    ASSERT_EQ(legend.size(), 5u);
    EXPECT_TRUE(legend[1].empty() && legend[3].empty());
    // No key of the Italian texts or the English ones begins with "_".
    for (const WordData& word : lexicon.GetWords())
        EXPECT_EQ(TR2(word.key), TR(word.key)) << word.key;
}

TEST_F(LanguageSwitch, BrazilianLookups) {
    const std::map<std::string, std::string> english = TextsOf(EnglishTexts());
    const std::map<std::string, std::string> brazilian = TextsOf(BrazilianTexts());
    // Spanish must come first: it is the table with "_Buy_10_T", which TR2 prefers. If the next
    // switch kept old pairs, the Spanish title would show up in the check below.
    XMLPlug::Instance()->setFontES();
    XMLPlug::Instance()->setFontBR();
    EXPECT_EQ(TR2("Buy_10_T"), brazilian.at("Buy_10_T")) << "nothing Spanish survives";
    const std::pair<const char*, std::string> cases[] = {
        {"Skip", "Pular"}, {"Next", "Próximo"}, {"Lets Go!", "VAMOS LÁ!"}, {"SoundOn", "Som: Ligado"},
        {"Loading...", "Carregando..."}, {"Game Over", english.at("Game Over")}, {"Ok", english.at("Ok")},
        {"OK", english.at("OK")}, {"L_BR", english.at("L_BR")}, {"Connect", brazilian.at("Connect")},
        {"Language", brazilian.at("Language")}, {"ST", "O Estupendo Tobb"},
    };
    for (const auto& [key, text] : cases)
        EXPECT_EQ(TR(key), text) << key;
    // Both numbers are padded to two digits and the leading blank is part of the text, so 1 and 5
    // give " 01:05".
    EXPECT_EQ(lexicon.ReadString("LC_Time2", 1, 5), " 01:05");
    EXPECT_EQ(lexicon.ReadString("SaveMeFree", 2, -1), "Grátis: x2");
    // The Brazilian prompt has no line break, so its two forms are the same text.
    EXPECT_EQ(TR("BuyMoreD3"), TR("BuyMoreD2"));
    EXPECT_EQ(TR("No such key"), "No such key");
    XMLPlug::Instance()->setFontEN();
    EXPECT_EQ(TR("ST"), "ST");
}

TEST_F(LanguageSwitch, EveryLanguageFormatsItsCounts) {
    for (const Language& language : kTranslations) {
        SCOPED_TRACE(language.name);
        (XMLPlug::Instance()->*language.apply)();
        // The number has to appear and no '%' may remain, which catches both a lost placeholder
        // and one left unfilled.
        const std::string missing = lexicon.ReadString("BuyMoreD2", 150, -1);
        EXPECT_NE(missing.find("150"), std::string::npos) << missing;
        EXPECT_EQ(missing.find('%'), std::string::npos) << missing;
        EXPECT_NE(lexicon.ReadString("SaveMeFree", 2, -1).find("x2"), std::string::npos);
        EXPECT_NE(TRP<int>("Buy_13_D", 7).find('7'), std::string::npos);
        // This text takes its amount as a string, unlike the one above, which takes an int.
        EXPECT_NE(TR2P<const char*>("Buy_10_D", "1000").find("1000"), std::string::npos);
    }
}

TEST_F(LanguageSwitch, SwitchingTwiceEqualsSwitchingOnce) {
    for (const Language& language : kTranslations) {
        SCOPED_TRACE(language.name);
        (XMLPlug::Instance()->*language.apply)();
        // Has to be a copy, because the second switch rebuilds the words and there would be
        // nothing earlier left to compare with.
        const std::vector<WordData> once = lexicon.GetWords();
        (XMLPlug::Instance()->*language.apply)();
        // Stops the test if the sizes differ, which keeps the index below within both lists.
        // Comparing by index also demands the same order.
        ASSERT_EQ(lexicon.GetWords().size(), once.size());
        for (size_t i = 0; i < once.size(); ++i) {
            EXPECT_EQ(lexicon.GetWords()[i].key, once[i].key);
            EXPECT_EQ(lexicon.GetWords()[i].text, once[i].text);
        }
    }
}

}  // namespace
