#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "CapturedFrame.h"
#include "ProgramFiles.h"
#include "support/RunProgram.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

std::string Quote(const std::string& s)
{
    return "'" + s + "'";
}

// The title's Options button (window pixels, y down); the window has flown
// in half a second after the tap.
const char* const kOptions = "640 624";
constexpr int kTapFrame = 120;
constexpr int kShownFrame = 180;

// Rows of the language button's label in the title's layout (about its
// centre, 205 units up: row 474), and the columns the panel spans on a
// 1280 x 720 window.
constexpr unsigned kLabelTop = 459;
constexpr unsigned kLabelBottom = 489;
constexpr unsigned kLabelLeft = 470;
constexpr unsigned kLabelRight = 810;

// Bands of the panel: the language button's label, the sound switch's
// text and the window's title.
struct Band {
    unsigned top, bottom;
};
const Band kBands[] = {{kLabelTop, kLabelBottom}, {345, 375}, {45, 95}};

// The white of printed text.
bool White(const Frame& frame, unsigned x, unsigned y)
{
    const auto p = frame.At(x, y);
    return p[0] > 235 && p[1] > 235 && p[2] > 235;
}

int WhitePixels(const Frame& frame, const Band& band)
{
    int n = 0;
    for (unsigned y = band.top; y < band.bottom; ++y)
        for (unsigned x = kLabelLeft; x < kLabelRight; ++x)
            n += White(frame, x, y);
    return n;
}

// Pixels of the band white in one frame and not in the other.
int WhiteDifference(const Frame& a, const Frame& b, const Band& band)
{
    int n = 0;
    for (unsigned y = band.top; y < band.bottom; ++y)
        for (unsigned x = kLabelLeft; x < kLabelRight; ++x)
            n += White(a, x, y) != White(b, x, y);
    return n;
}

// The program started in the language, run until its options window has
// come up over the title, with its captures and log in dir.
// The language comes from the options given ("--lang N"), or from the
// locale when they are empty.
ProgramRun ShowOptions(const TempDir& dir, const std::string& languageOptions)
{
    std::ofstream(dir / "touches.txt") << kTapFrame << " began " << kOptions << "\n"
                                       << kTapFrame + 3 << " ended " << kOptions << "\n";
    return RunProgram("--headless --dt 0.016666667 --frames " + std::to_string(kShownFrame) + " " + languageOptions +
                      " --touches " + Quote(dir / "touches.txt") + " --capture " + Quote(dir / "frames") +
                      " --capture-every 60 --data " + Quote(dir / "data") + " --log " + Quote(dir / "log.txt") +
                      " --assets " + Quote(TOBB_SAMPLE_ASSETS));
}

ProgramRun ShowOptions(const TempDir& dir, int language)
{
    return ShowOptions(dir, "--lang " + std::to_string(language));
}

bool LogSaysLanguage(const TempDir& dir, int language)
{
    return ReadAll(dir / "log.txt").find("Lang: " + std::to_string(language) + "\n") != std::string::npos;
}

class OptionsProgramTest : public ::testing::TestWithParam<int> {};

// Every language starts the game in its own texts: over the title, the
// options window shows the language's name on its button, the switches'
// texts and its title, drawn with the fonts the language needs.
TEST_P(OptionsProgramTest, TheOptionsWindowComesUpInTheStartingLanguage)
{
    TempDir dir;
    const ProgramRun run = ShowOptions(dir, GetParam());
    ASSERT_EQ(run.status, 0) << run.stderrText;
    // The program reports the language it starts in.
    EXPECT_TRUE(LogSaysLanguage(dir, GetParam()));
    const Frame title = ReadFrame(FramePath(dir, kTapFrame));
    const Frame options = ReadFrame(FramePath(dir, kShownFrame));
    // The panel darkens the middle of the screen.
    const auto before = title.At(640, 400);
    const auto after = options.At(640, 400);
    EXPECT_LT(after[0] + after[1] + after[2], (before[0] + before[1] + before[2]) / 2);
    // The language's name, the sound switch and the title are printed.
    for (const Band& band : kBands)
        EXPECT_GT(WhitePixels(options, band), 150) << band.top;
    if (GetParam() == 0)
        return;
    // And none of them is printed as in English (each differs in well over
    // a thousand pixels in every language).
    TempDir englishDir;
    const ProgramRun english = ShowOptions(englishDir, 0);
    ASSERT_EQ(english.status, 0) << english.stderrText;
    const Frame englishOptions = ReadFrame(FramePath(englishDir, kShownFrame));
    for (const Band& band : kBands)
        EXPECT_GT(WhiteDifference(options, englishOptions, band), 500) << band.top;
}

INSTANTIATE_TEST_SUITE_P(ElevenLanguages, OptionsProgramTest, ::testing::Range(0, 11));

// Under a German locale the game starts in German, and "--lang 0" starts it
// in English, drawn as an English run in the plain locale draws it.
TEST(OptionsLocaleProgramTest, TheLanguageOptionZeroStartsInEnglishUnderAGermanLocale)
{
    TempDir plainDir;
    const ProgramRun plain = ShowOptions(plainDir, 0);
    ASSERT_EQ(plain.status, 0) << plain.stderrText;
    ScopedEnv lang("LANG", "de_DE.UTF-8");
    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv messages("LC_MESSAGES", nullptr);
    TempDir localeDir, englishDir;
    const ProgramRun fromLocale = ShowOptions(localeDir, "");
    const ProgramRun english = ShowOptions(englishDir, 0);
    ASSERT_EQ(fromLocale.status, 0) << fromLocale.stderrText;
    ASSERT_EQ(english.status, 0) << english.stderrText;
    EXPECT_TRUE(LogSaysLanguage(localeDir, 1));
    EXPECT_TRUE(LogSaysLanguage(englishDir, 0));
    const Frame german = ReadFrame(FramePath(localeDir, kShownFrame));
    const Frame shown = ReadFrame(FramePath(englishDir, kShownFrame));
    const Frame plainEnglish = ReadFrame(FramePath(plainDir, kShownFrame));
    for (const Band& band : kBands) {
        SCOPED_TRACE(band.top);
        EXPECT_GT(WhiteDifference(german, shown, band), 500);
        EXPECT_EQ(WhiteDifference(plainEnglish, shown, band), 0);
    }
}

}  // namespace
