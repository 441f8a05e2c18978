/*
 * Builds the list of keys that the English text table is expected to hold, in table order. Dialog
 * lines are packed as one string per level, and DialogLines() unpacks them; DialogKeys() and
 * PortraitKeys() both derive from that result, so one edit to the packed strings changes both
 * families together. Story keys come from a loop and the other families are literal lists.
 * EnglishKeyOrder() joins everything into a single sequence, with a few short groups written in
 * place.
 */
#include "EnglishKeys.h"

#include <sstream>
#include <utility>

namespace {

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

// The two arguments must be different vectors, because insert() may not take a range from the
// vector it is growing.
void Append(std::vector<std::string>& keys, const std::vector<std::string>& more) {
    keys.insert(keys.end(), more.begin(), more.end());
}

}  // namespace

// Splits each level's string at whitespace, then each item at its colon. "S1:-2" under Pesch10
// becomes the key "S_Pesch10_1" with portrait -2.
std::vector<DialogLine> DialogLines() {
    std::vector<DialogLine> lines;
    for (const auto& [level, entry] : kDialogs) {
        std::istringstream in(entry);
        std::string item;
        while (in >> item) {
            // Every item needs a colon followed by a number. Without the colon, find() gives npos,
            // colon + 1 wraps to 0, and stoi throws on the leading letter.
            const size_t colon = item.find(':');
            // The first character is the speaker and must stay a single letter; the text between
            // it and the colon is the line number, which may have several digits.
            lines.push_back({item.substr(0, 1) + "_" + level + "_" + item.substr(1, colon - 1),
                             std::stoi(item.substr(colon + 1))});
        }
    }
    return lines;
}

std::vector<std::string> DialogKeys() {
    std::vector<std::string> keys;
    for (const DialogLine& line : DialogLines())
        keys.push_back(line.key);
    return keys;
}

// Same order as DialogKeys(), with an "E" in front: "H_Forest01_1" gives "EH_Forest01_1".
std::vector<std::string> PortraitKeys() {
    std::vector<std::string> keys;
    for (const DialogLine& line : DialogLines())
        keys.push_back("E" + line.key);
    return keys;
}

// Stories 1 to 6 have two pages and story 7 has three, so the result is 15 keys, from "Story_1_1"
// to "Story_7_3".
std::vector<std::string> StoryKeys() {
    std::vector<std::string> keys;
    for (int story = 1; story <= 7; ++story)
        for (int page = 1; page <= (story == 7 ? 3 : 2); ++page)
            keys.push_back("Story_" + std::to_string(story) + "_" + std::to_string(page));
    return keys;
}

// These lists are filled during static initialization, so an initializer in another source file
// must not rely on them being ready. Near twins such as "Ok" and "OK" or "Go" and "Go!" are
// separate keys.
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

// The order of the calls below is the expected order of the table, so a new family has to go in at
// its proper place and not simply at the end.
std::vector<std::string> EnglishKeyOrder() {
    std::vector<std::string> keys = kGeneralKeys;
    Append(keys, StoryKeys());
    Append(keys, DialogKeys());
    Append(keys, kHintKeys);
    Append(keys, kShopKeys);
    Append(keys, {"SaveMeFree", "SaveMeVideo"});
    Append(keys, {"LC_Score", "LC_Time", "LC_Coins", "LC_Frags", "LC_SR"});
    Append(keys, {"Tip1", "Tip2", "Tip3"});
    Append(keys, kAchievementKeys);
    Append(keys, PortraitKeys());
    Append(keys, kFormatKeys);
    Append(keys, kCaptionKeys);
    Append(keys, {"EULA_Url", "PP_Url", "TOS_Url"});
    return keys;
}
