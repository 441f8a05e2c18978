#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "text/TextTables.h"

namespace {

// ---- What the tables must hold, family by family ----

struct DialogLine {
    std::string key;  // e.g. "H_Forest01_1"
    int portrait;
};

// Per level: speaker, line number and portrait, in table order.
const std::pair<const char*, const char*> kDialogs[] = {
    {"Forest01", "H1:1 S1:2 H2:1 S2:0 H3:2 S3:1 H4:1 S4:0 H5:1"},
    {"Forest05", "S1:1 H1:1 H2:1 S2:3 H3:1"},
    {"Forest10", "S1:4 H1:1 S2:2 H2:2 S3:1 H3:0"},
    {"Pesch05", "H1:1 S1:1 H2:2 S2:2 H3:2"},
    {"Pesch10", "S1:-2 H1:3 S2:-3 H2:3"},
    {"Egipth05", "S1:1 H1:2 S2:1 H2:1 S3:2 H3:1 S4:3 H4:1"},
    {"Egipth10", "H1:3 S1:1 H2:1"},
    {"Winter05", "S1:1 H1:1 S2:0 H2:1 S3:1 H3:2"},
    {"Winter10", "S1:3 H1:1 S2:2 H2:1 S3:1 H3:2"},
    {"Water05", "H1:2 S1:2 H2:2"},
    {"Water10", "S1:2 H1:1 H2:1"},
    {"Helowin05", "S1:2 H1:2"},
    {"Helowin10", "S1:1 H1:2 S2:2 H2:2"},
    {"Hell05", "S1:1 H1:2"},
    {"Hell10", "S1:1 H1:2 S2:3 H2:2 S3:1 H3:2"},
    {"Hell09", "S1:1 H1:1 S2:1 H2:1 S3:1 H3:3"},
};

std::vector<DialogLine> DialogLines() {
    std::vector<DialogLine> lines;
    for (const auto& [level, entry] : kDialogs) {
        std::istringstream in(entry);
        std::string item;
        while (in >> item) {
            const size_t colon = item.find(':');
            lines.push_back({item.substr(0, 1) + "_" + level + "_" + item.substr(1, colon - 1),
                             std::stoi(item.substr(colon + 1))});
        }
    }
    return lines;
}

std::vector<std::string> StoryKeys() {
    std::vector<std::string> keys;
    for (int story = 1; story <= 7; ++story)
        for (int page = 1; page <= (story == 7 ? 3 : 2); ++page)
            keys.push_back("Story_" + std::to_string(story) + "_" + std::to_string(page));
    return keys;
}

const std::vector<std::string> kGeneralKeys = {
    "Gift", "Reset?", "Rate?", "RateYes", "RateNo", "Undead Bonus", "Acc Bonus", "Magnet Bonus",
    "Ponchik Bonus", "Fly Bonus", "Heart Bonus", "Level Complete", "Game Over", "The End",
    "Continue", "Options", "Play", "Exit", "Shop", "NotCoins", "Full Screen", "SaveMe", "SaveMe",
    "About", "About1", "About2", "EULA", "PP", "TOS", "MusicOn", "MusicOff", "SoundOn", "SoundOff",
    "BtnReset", "Arrows", "Joystick", "SelectLevel", "Error", "Buy", "Go", "Go!", "Quit?",
    "Are you sure you want to restart the level?", "Loading...", "Check Point", "Lets Go!",
    "Secret", "Add", "Delete", "Ok", "Rename", "OK", "Cancel", "Yes", "No", "Skip", "Next", "Back",
};

const std::vector<std::string> kHintKeys = {
    "HELP_CONTROL", "HELP_CONTROL2", "HELP_FRAG", "HELP_ZOPA", "HELP_MESHOK", "HELP_BARREL",
    "HELP_BARREL_BOMB", "HELP_BARREL_BOMB2", "HELP_PUSH_BOX", "HELP_BOX", "HELP_SOON",
    "HELP_STONE", "HELP_MATRAC", "HELP_BOX_BOMB", "HELP_WATER", "HELP_BUTTON", "HELP_CLUB",
    "HELP_SHIP", "HELP_SHEP", "HELP_PRES", "HELP_LAVA", "HELP_DJUMP",
};

// The coins window's three texts close the shop family.
const std::vector<std::string> kShopKeys = {
    "BuyGroup_2", "Buy_4_T", "Buy_4_D", "Buy_5_T", "Buy_5_D", "BuyGroup_4", "Buy_10_T",
    "Buy_10_D", "Buy_11_T", "Buy_11_D", "Free", "BuyGroup_5", "Buy_12_T", "Buy_12_D", "Buy_13_T",
    "Buy_13_D", "Buy_14_T", "Buy_14_D", "Buy_15_T", "Buy_15_D", "Buy_12_D2", "Buy_13_D2",
    "Buy_14_D2", "Buy_15_D2", "BuyMoreY", "BuyMoreN", "BuyMoreD2", "BuyMoreD3",
    "Buy_Q", "Buy_Y", "Buy_N",
};

const std::vector<std::string> kAchievementKeys = {
    "ac_w1", "ac_w2", "ac_w3", "ac_w4", "ac_w5", "ac_w6", "ac_w7", "ac_gc", "ac_c500",
    "ac_c1000", "ac_c5000", "ac_fr250", "ac_fr1000",
};

const std::vector<std::string> kFormatKeys = {"LC_Score2", "LC_Time2", "LC_Coins2", "LC_Frags2",
                                              "LC_SR2"};

const std::vector<std::string> kCaptionKeys = {"L_EN", "L_RU", "L_FR", "L_DE", "L_ES", "L_IT",
                                               "L_BR", "L_KR", "L_JP", "L_SC", "L_TC"};

std::vector<std::string> EnglishKeyOrder() {
    std::vector<std::string> keys = kGeneralKeys;
    auto append = [&keys](const std::vector<std::string>& more) {
        keys.insert(keys.end(), more.begin(), more.end());
    };
    append(StoryKeys());
    for (const DialogLine& line : DialogLines())
        keys.push_back(line.key);
    append(kHintKeys);
    append(kShopKeys);
    append({"SaveMeFree", "SaveMeVideo"});
    append({"LC_Score", "LC_Time", "LC_Coins", "LC_Frags", "LC_SR"});
    append({"Tip1", "Tip2", "Tip3"});
    append(kAchievementKeys);
    for (const DialogLine& line : DialogLines())
        keys.push_back("E" + line.key);
    append(kFormatKeys);
    append(kCaptionKeys);
    append({"EULA_Url", "PP_Url", "TOS_Url"});
    return keys;
}

const std::vector<std::string> kRussianKeyOrder = {
        "SaveMeVideo", "Gift", "Reset?", "Rate?", "RateYes", "RateNo", "Undead Bonus", "Acc Bonus",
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

// ---- Helpers ----

std::vector<std::string> KeysOf(const std::vector<LexXMLD>& table) {
    std::vector<std::string> keys;
    for (const LexXMLD& pair : table)
        keys.push_back(pair.key);
    return keys;
}

std::map<std::string, std::string> TextsOf(const std::vector<LexXMLD>& table) {
    std::map<std::string, std::string> texts;
    for (const LexXMLD& pair : table)
        texts[pair.key] = pair.text;
    return texts;
}

// The conversion marks of a text, each from its '%' through the conversion.
std::vector<std::string> Marks(const std::string& text) {
    std::vector<std::string> marks;
    for (size_t pos = text.find('%'); pos != std::string::npos; pos = text.find('%', pos)) {
        const size_t end = text.find_first_not_of("-+ 0#123456789.", pos + 1);
        marks.push_back(text.substr(pos, end == std::string::npos ? end : end + 1 - pos));
        pos = end == std::string::npos ? end : end + 1;
    }
    return marks;
}

bool IsValidUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = text[i];
        size_t extra;
        unsigned min;
        unsigned code;
        if (c < 0x80) { ++i; continue; }
        if ((c & 0xE0) == 0xC0) { extra = 1; min = 0x80; code = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; min = 0x800; code = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; min = 0x10000; code = c & 0x07; }
        else return false;
        if (i + extra >= text.size())
            return false;
        for (size_t k = 1; k <= extra; ++k) {
            const unsigned char next = text[i + k];
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// Checks that hold for the texts of every table.
void CheckTexts(const std::vector<LexXMLD>& table, const std::map<std::string, int>& breaks,
                size_t longest) {
    const std::map<std::string, std::string> english = TextsOf(EnglishTexts());
    for (const LexXMLD& pair : table) {
        const std::string& text = pair.text;
        SCOPED_TRACE(pair.key);
        EXPECT_FALSE(text.empty());
        EXPECT_LE(text.size(), 1023u);
        EXPECT_LE(text.size(), longest);
        EXPECT_TRUE(IsValidUtf8(text));
        EXPECT_EQ(text.find('#'), std::string::npos);
        EXPECT_EQ(text.find('\r'), std::string::npos);
        EXPECT_EQ(text.find('\t'), std::string::npos);

        const auto allowed = breaks.find(pair.key);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), allowed == breaks.end() ? 0 : allowed->second);

        // A key of a translation's own names the variant of the key without "_".
        auto base = english.find(pair.key);
        if (base == english.end() && pair.key[0] == '_')
            base = english.find(pair.key.substr(1));
        ASSERT_NE(base, english.end());
        EXPECT_EQ(Marks(text), Marks(base->second));
    }
}

// ---- The English table ----

TEST(EnglishTable, KeysStandInTheirOrder) {
    EXPECT_EQ(KeysOf(EnglishTexts()), EnglishKeyOrder());
    // "SaveMe" is the one key listed twice, both times alike.
    std::map<std::string, std::string> seen;
    for (const LexXMLD& pair : EnglishTexts()) {
        const auto [first, fresh] = seen.emplace(pair.key, pair.text);
        if (!fresh) {
            EXPECT_EQ(pair.key, "SaveMe");
            EXPECT_EQ(pair.text, first->second);
        }
    }
    EXPECT_EQ(seen.size() + 1, EnglishTexts().size());
    EXPECT_EQ(EnglishTexts().back().key, "TOS_Url");
}

TEST(EnglishTable, TextsKeepTheirForm) {
    CheckTexts(EnglishTexts(), {{"HELP_CONTROL2", 4}, {"BuyMoreD3", 1}, {"Buy_Q", 1}}, 166);
}

TEST(EnglishTable, StoryAndDialogTextsKeepTheirLengths) {
    const std::map<std::string, std::string> texts = TextsOf(EnglishTexts());
    for (const std::string& key : StoryKeys()) {
        EXPECT_GE(texts.at(key).size(), 39u) << key;
        EXPECT_LE(texts.at(key).size(), 149u) << key;
    }
    for (const DialogLine& line : DialogLines()) {
        EXPECT_GE(texts.at(line.key).size(), 4u) << line.key;
        EXPECT_LE(texts.at(line.key).size(), 166u) << line.key;
    }
}

TEST(EnglishTable, PortraitsAreTheLinesNumbers) {
    const std::map<std::string, std::string> texts = TextsOf(EnglishTexts());
    for (const DialogLine& line : DialogLines())
        EXPECT_EQ(texts.at("E" + line.key), std::to_string(line.portrait)) << line.key;
}

TEST(EnglishTable, TextsThatDifferFromTheirKeys) {
    const std::map<std::string, std::string> texts = TextsOf(EnglishTexts());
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

// The legal pages: "PP_Url" names the terms page and "TOS_Url" the privacy page.
void CheckAddresses(const std::vector<LexXMLD>& table, const std::string& language) {
    const std::map<std::string, std::string> texts = TextsOf(table);
    const std::string base = "https://www.example.com/" + language + "/legal/";
    EXPECT_EQ(texts.at("EULA_Url"), base + "eula");
    EXPECT_EQ(texts.at("PP_Url"), base + "terms");
    EXPECT_EQ(texts.at("TOS_Url"), base + "privacy");
}

TEST(EnglishTable, LegalAddresses) {
    CheckAddresses(EnglishTexts(), "en");
}

// ---- The Russian table ----

TEST(RussianTable, KeysStandInTheirOrder) {
    EXPECT_EQ(KeysOf(RussianTexts()), kRussianKeyOrder);
    const std::set<std::string> unique(kRussianKeyOrder.begin(), kRussianKeyOrder.end());
    EXPECT_EQ(unique.size(), RussianTexts().size());
}

TEST(RussianTable, LeavesExactlyTheUntranslatedKeysOut) {
    std::set<std::string> untranslated = {"Level Complete", "Are you sure you want to restart the level?",
                                          "Check Point", "Add", "Delete", "Rename", "H_Forest01_5",
                                          "Buy_Q", "Buy_Y", "Buy_N"};
    untranslated.insert(kAchievementKeys.begin(), kAchievementKeys.end());
    untranslated.insert(kFormatKeys.begin(), kFormatKeys.end());
    untranslated.insert(kCaptionKeys.begin(), kCaptionKeys.end());
    for (const DialogLine& line : DialogLines())
        untranslated.insert("E" + line.key);

    const std::map<std::string, std::string> russian = TextsOf(RussianTexts());
    const std::map<std::string, std::string> english = TextsOf(EnglishTexts());
    for (const auto& [key, text] : english)
        EXPECT_EQ(russian.count(key) == 0, untranslated.count(key) == 1) << key;
    // What it lists it translates.
    for (const auto& [key, text] : russian) {
        if (key != "_Buy_10_T" && key != "_Buy_11_T") {
            EXPECT_NE(text, english.at(key)) << key;
        }
    }
}

TEST(RussianTable, TextsKeepTheirForm) {
    CheckTexts(RussianTexts(), {{"Story_1_2", 1}, {"HELP_CONTROL2", 4}, {"BuyMoreD3", 1}}, 362);
}

TEST(RussianTable, TellingRows) {
    const std::map<std::string, std::string> texts = TextsOf(RussianTexts());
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
    EXPECT_EQ(texts.at("_Buy_10_T"), texts.at("Buy_10_T"));
    EXPECT_EQ(texts.at("_Buy_11_T"), texts.at("Buy_11_T"));
    EXPECT_NE(texts.at("Buy_10_T").find("Facebook"), std::string::npos);
    EXPECT_NE(texts.at("Buy_11_T").find("Twitter"), std::string::npos);
}

TEST(RussianTable, LegalAddresses) {
    CheckAddresses(RussianTexts(), "ru");
}

// The checker itself must catch broken text.
TEST(TableChecks, Utf8AndMarks) {
    EXPECT_TRUE(IsValidUtf8("Язык: Русский 言語 ok"));
    EXPECT_FALSE(IsValidUtf8("\xC3"));
    EXPECT_FALSE(IsValidUtf8("\xC3(x"));
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));       // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));   // surrogate
    EXPECT_FALSE(IsValidUtf8("\xE8\xAA"));       // cut short
    EXPECT_FALSE(IsValidUtf8("\xFF"));
    EXPECT_EQ(Marks(" %02d:%02d"), (std::vector<std::string>{"%02d", "%02d"}));
    EXPECT_EQ(Marks("%s coins, 50%"), (std::vector<std::string>{"%s", "%"}));
}

}  // namespace
