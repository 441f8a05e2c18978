/*
 * Looks up the static methods that JavaHost offers by name and JNI signature, runs them and checks
 * their answers, along with the settings store, the events log and the locale mapping that some of
 * them rest on. Most tests go through Call, which finds a method, passes it a JavaArgs list and
 * returns a JavaValue whose typed content is taken out with std::get. The method table, the
 * language, the video switch, the data path and the log file are process-wide state, so the
 * fixture resets them around a test. What a method writes rather than returns is checked by
 * reading the file back with ReadText.
 */
#include "platform/JavaHost.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "app/log/Globals.h"
#include "platform/AtomicFile.h"
#include "platform/FileUtils.h"
#include "platform/LocaleLanguage.h"
#include "platform/SettingsStore.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

using namespace std::string_literals;

namespace {

// Signatures below are joined from this piece: "(" + S + "I)V" takes a string and an int and
// returns nothing.
const std::string S = "Ljava/lang/String;";

// A file that cannot be opened reads as an empty string, so a missing log or store shows up as a
// failed comparison, not as an exception.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A missing method is recorded as a failure and answered with a default JavaValue, so nothing is
// called through a null pointer. The default holds the variant's first alternative, and a std::get
// for another type throws on it, which ends the test.
JavaValue Call(const std::string& name, const std::string& signature, const JavaArgs& args = {})
{
    const JavaMethod* method = JavaHost::GetStaticMethod(name, signature);
    if (!method)
        ADD_FAILURE() << name << signature << " is missing";
    return method ? (*method)(args) : JavaValue();
}

// Gives a test its own data and log directories. The two are kept apart so that the log does not
// turn up among the files a test looks for in the data path.
class JavaHostTest : public testing::Test {
protected:
    void SetUp() override
    {
        FileUtils::SetDataPath(data.path());
        InstallPlatformLog();
        SetLogFile(log_path.c_str());
        // Undoes what an earlier test removed, replaced or switched on; the videos go off with it.
        JavaHost::RestoreAll();
        // -1 stands for no language chosen, which lets getLangId read the locale variables.
        JavaHost::SetLanguage(-1);
    }
    void TearDown() override
    {
        // The log path lies in a directory owned by the fixture, so the log lets go of it while
        // the fixture still exists.
        SetLogFile(nullptr);
        FileUtils::SetDataPath("");
        JavaHost::RestoreAll();
    }

    // Has to stay above log_path: members are initialised in the order of their declaration, and
    // log_path is built from logs.
    TempDir data, logs;
    std::string log_path = logs / "log.txt";
};

// The kind of value a JNI signature's result letter stands for.
size_t ResultIndex(const std::string& signature)
{
    // Takes what follows the closing parenthesis: "(Z)Z" gives "Z" and so 1, "(I)V" gives "V" and
    // so 0. The numbers follow the order of the alternatives in JavaValue, so reordering those
    // means changing this function.
    const std::string result = signature.substr(signature.find(')') + 1);
    if (result == "V")
        return 0;
    if (result == "Z")
        return 1;
    if (result == "I")
        return 2;
    if (result == "F")
        return 3;
    // A string is 4. The other object result in the table, the activity, falls through to 5.
    return result == S ? 4 : 5;
}

TEST_F(JavaHostTest, TheActivityAnswersEveryMethodWithTheTypeOfItsSignature)
{
    const struct {
        const char* name;
        std::string signature;
        JavaArgs args;
    } methods[] = {
        {"getActivity", std::string("()L") + JavaHost::kActivityClass + ";", {}},
        {"getGiftC", "()I", {}},
        {"getMC", "()I", {}},
        {"hideIntroProgress", "()F", {}},
        {"showTerms", "()V", {}},
        {"setNoTerms", "()V", {}},
        {"onPP", "()V", {}},
        {"rewardsPerLevel", "()I", {}},
        {"canShowVideoAD", "()Z", {}},
        {"showVideoAD", "(Z)Z", {true}},
        {"isSkipUpdate", "()Z", {}},
        {"isVideoSawn", "()Z", {}},
        {"isLowMemory", "()Z", {}},
        {"showAdDown", "()Z", {}},
        {"hideAdDown", "()Z", {}},
        {"showAdDown2", "()Z", {}},
        {"hideAdDown2", "()Z", {}},
        {"showAdDown3", "()Z", {}},
        {"hideAdDown3", "()Z", {}},
        {"showAdDown4", "()Z", {}},
        {"hideAdDown4", "()Z", {}},
        {"showAdLevel", "()Z", {}},
        {"showAdLevel2", "()Z", {}},
        {"showFB", "()V", {}},
        {"showTW", "()V", {}},
        {"showRate", "(I)V", {3}},
        {"isRateLevel", "(I)I", {3}},
        {"showExitDlg", "(" + S + S + S + ")V", {"Quit?"s, "Yes"s, "No"s}},
        {"showEULA", "(" + S + ")V", {"https://example.org/eula"s}},
        {"showPP", "(" + S + ")V", {"https://example.org/pp"s}},
        {"showTOS", "(" + S + ")V", {"https://example.org/tos"s}},
        {"getBonusText1", "()" + S, {}},
        {"getBonusText2", "()" + S, {}},
        {"isFileExists", "(" + S + ")Z", {"x"s}},
        {"setSettingsValue", "(" + S + "I)V", {"k"s, 1}},
        {"getSettingsValue", "(" + S + ")I", {"k"s}},
        {"addEvent", "(" + S + ")V", {"e"s}},
        {"updateIntroProgress", "(I)V", {50}},
        {"restoreConis", "()I", {}},
        {"getLangId", "()I", {}},
        {"setIsLoaded", "()V", {}},
        {"systemGC", "()V", {}},
        {"setThreadPrior", "()V", {}},
    };
    // index() names the alternative that an answer holds without looking at its value. A void
    // method returns a JavaValue too, and its index has to be 0.
    for (const auto& m : methods)
        EXPECT_EQ(Call(m.name, m.signature, m.args).index(), ResultIndex(m.signature))
            << m.name << m.signature;
}

TEST_F(JavaHostTest, AMethodIsFoundOnlyUnderItsExactSignature)
{
    // Name and signature together are the key. A wrong result letter or a different letter case
    // gives null, not the nearest match.
    EXPECT_NE(JavaHost::GetStaticMethod("getLangId", "()I"), nullptr);
    EXPECT_EQ(JavaHost::GetStaticMethod("getLangId", "()Z"), nullptr);
    EXPECT_EQ(JavaHost::GetStaticMethod("getlangid", "()I"), nullptr);
    // Nothing calls these, and a desktop has no new screen size to offer.
    EXPECT_EQ(JavaHost::GetStaticMethod("getNewWidth", "()I"), nullptr);
    EXPECT_EQ(JavaHost::GetStaticMethod("getNewHeight", "()I"), nullptr);
}

TEST_F(JavaHostTest, RemovedAndReplacedMethodsComeBackWithRestore)
{
    JavaHost::Remove("getLangId", "()I");
    EXPECT_EQ(JavaHost::GetStaticMethod("getLangId", "()I"), nullptr);
    EXPECT_NE(JavaHost::GetStaticMethod("getMC", "()I"), nullptr) << "only that one is gone";

    // Replace swaps the answer under the same key, so 7 comes back where the built-in method gives
    // 0.
    JavaHost::Replace("getMC", "()I", [](const JavaArgs&) { return JavaValue(int32_t(7)); });
    EXPECT_EQ(std::get<int32_t>(Call("getMC", "()I")), 7);

    JavaHost::RemoveAll();
    EXPECT_EQ(JavaHost::GetStaticMethod("getActivity",
                                        std::string("()L") + JavaHost::kActivityClass + ";"),
              nullptr);

    JavaHost::RestoreAll();
    // Restoring covers both kinds of change: getLangId, removed above, is found again, and getMC
    // answers 0 instead of the replaced 7.
    EXPECT_NE(JavaHost::GetStaticMethod("getLangId", "()I"), nullptr);
    EXPECT_EQ(std::get<int32_t>(Call("getMC", "()I")), 0);
}

TEST_F(JavaHostTest, FixedAnswersOfTheDesktopActivity)
{
    const auto activity =
        std::get<JavaObject>(Call("getActivity", std::string("()L") + JavaHost::kActivityClass + ";"));
    EXPECT_NE(activity.handle, nullptr);
    // A phone-sized display keeps the default pad layout (only sizes above 6 move the pads).
    EXPECT_LE(std::get<float>(Call("hideIntroProgress", "()F")), 6.0f);
    // The name is a lookup key, so its spelling has to match the registered one letter by letter.
    EXPECT_EQ(std::get<int32_t>(Call("restoreConis", "()I")), 1000);
    // Holds while the videos are off; with them on the answer is 1000, as a later test checks.
    EXPECT_EQ(std::get<int32_t>(Call("rewardsPerLevel", "()I")), 0);
    EXPECT_FALSE(std::get<bool>(Call("isSkipUpdate", "()Z")));
    EXPECT_FALSE(std::get<bool>(Call("isLowMemory", "()Z")));
    EXPECT_EQ(std::get<std::string>(Call("getBonusText1", "()" + S)), "");
}

TEST_F(JavaHostTest, AdsVideosRatingAndPagesAreNotAvailableAndLogged)
{
    const struct {
        const char* name;
        std::string signature;
        JavaArgs args;
        // Text to be found somewhere in the log. An argument follows the method's name, and
        // showExitDlg logs just the first of its three strings.
        std::string logged;
    } requests[] = {
        {"showAdDown", "()Z", {}, "showAdDown: not available"},
        {"showAdLevel2", "()Z", {}, "showAdLevel2: not available"},
        {"canShowVideoAD", "()Z", {}, "canShowVideoAD: not available"},
        {"showVideoAD", "(Z)Z", {true}, "showVideoAD true: not available"},
        {"isVideoSawn", "()Z", {}, "isVideoSawn: not available"},
        {"showRate", "(I)V", {12}, "showRate 12: not available"},
        {"isRateLevel", "(I)I", {5}, "isRateLevel 5: not available"},
        {"showFB", "()V", {}, "showFB: not available"},
        {"showTW", "()V", {}, "showTW: not available"},
        {"showEULA", "(" + S + ")V", {"https://example.org/eula"s},
         "showEULA https://example.org/eula: not available"},
        {"showTerms", "()V", {}, "showTerms: not available"},
        {"showExitDlg", "(" + S + S + S + ")V", {"Quit?"s, "Yes"s, "No"s},
         "showExitDlg Quit?: not available"},
    };
    for (const auto& r : requests) {
        const JavaValue answer = Call(r.name, r.signature, r.args);
        // The refusal depends on the answer's type: false for a bool, 0 for an int. A void method
        // passes both branches by and is judged by its log line alone.
        if (const bool* flag = std::get_if<bool>(&answer)) {
            EXPECT_FALSE(*flag) << r.name;
        }
        if (const int32_t* number = std::get_if<int32_t>(&answer)) {
            EXPECT_EQ(*number, 0) << r.name;
        }
        EXPECT_NE(ReadText(log_path).find(r.logged), std::string::npos) << r.logged;
    }
}

TEST_F(JavaHostTest, TheVideoQueriesAskedEveryFrameAreLoggedOncePerSwitchOfTheVideos)
{
    // Reads the log afresh for each count. The colon in the searched text keeps showAdDown apart
    // from names that go on, such as showAdDown2.
    const auto count = [this](const std::string& line) {
        const std::string text = ReadText(log_path);
        int n = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
            ++n;
        return n;
    };
    for (int frame = 0; frame < 5; ++frame) {
        Call("isVideoSawn", "()Z");
        Call("canShowVideoAD", "()Z");
        Call("showAdDown", "()Z");
    }
    EXPECT_EQ(count("isVideoSawn: not available"), 1);
    EXPECT_EQ(count("canShowVideoAD: not available"), 1);
    EXPECT_EQ(count("showAdDown: not available"), 5) << "a request is logged every time";
    // The videos are off already, so this changes nothing and must not let the message be logged a
    // second time.
    JavaHost::SetVideos(false);
    Call("isVideoSawn", "()Z");
    EXPECT_EQ(count("isVideoSawn: not available"), 1) << "no switch";
    // On and off again are two real switches. The three queries made after them add a single line
    // between them, which takes the count from 1 to 2.
    JavaHost::SetVideos(true);
    Call("isVideoSawn", "()Z");
    JavaHost::SetVideos(false);
    Call("isVideoSawn", "()Z");
    Call("isVideoSawn", "()Z");
    EXPECT_EQ(count("isVideoSawn: not available"), 2);
}

TEST_F(JavaHostTest, WithVideosOnAStartedVideoCountsAsWatchedOnce)
{
    JavaHost::SetVideos(true);
    EXPECT_TRUE(std::get<bool>(Call("canShowVideoAD", "()Z")));
    EXPECT_EQ(std::get<int32_t>(Call("rewardsPerLevel", "()I")), 1000);
    EXPECT_FALSE(std::get<bool>(Call("isVideoSawn", "()Z"))) << "none started yet";
    // There is no waiting for playback: the log line and the watched mark are there as soon as
    // showVideoAD returns.
    EXPECT_TRUE(std::get<bool>(Call("showVideoAD", "(Z)Z", {false})));
    EXPECT_NE(ReadText(log_path).find("JavaHost: video watched"), std::string::npos);
    // Asking uses up the mark, so a caller has to act on the first true; the next call answers
    // false.
    EXPECT_TRUE(std::get<bool>(Call("isVideoSawn", "()Z")));
    EXPECT_FALSE(std::get<bool>(Call("isVideoSawn", "()Z"))) << "reported once";
    // RestoreAll turns the videos off as well as restoring the methods.
    JavaHost::RestoreAll();
    EXPECT_FALSE(std::get<bool>(Call("canShowVideoAD", "()Z")));
}

TEST_F(JavaHostTest, SettingsAreKeptAsKeyValueLinesInTheDataPath)
{
    const std::string get = "(" + S + ")I", set = "(" + S + "I)V";
    // -1 is the answer for an absent key, so a caller cannot tell it from a stored -1.
    EXPECT_EQ(std::get<int32_t>(Call("getSettingsValue", get, {"tcoins"s})), -1) << "never written";

    Call("setSettingsValue", set, {"tcoins"s, 5000});
    Call("setSettingsValue", set, {"max_level"s, 12});
    Call("setSettingsValue", set, {"tcoins"s, -7});

    // Setting tcoins again replaced 5000 instead of adding a line, and the keys come out in
    // alphabetical order although tcoins was set first.
    EXPECT_EQ(ReadText(data / SettingsStore::kFileName), "max_level=12\ntcoins=-7\n");
    EXPECT_EQ(std::get<int32_t>(Call("getSettingsValue", get, {"tcoins"s})), -7);
    EXPECT_EQ(std::get<int32_t>(Call("getSettingsValue", get, {"max_level"s})), 12);
    // An ifstream tests false when its file cannot be opened, which serves as the check that no
    // such file exists.
    EXPECT_FALSE(std::ifstream(AtomicFile::TempPath(data / SettingsStore::kFileName)))
        << "no temporary file is left behind";

    // The store is the file: another data path is another store.
    TempDir other;
    FileUtils::SetDataPath(other.path());
    EXPECT_EQ(std::get<int32_t>(Call("getSettingsValue", get, {"tcoins"s})), -1);
}

TEST_F(JavaHostTest, ABatchOfSettingsIsWrittenOnceWhenItEndsAndAFileChangedFromOutsideIsReadAgain)
{
    const std::string path = data / SettingsStore::kFileName;
    {
        SettingsStore::Batch batch;
        ASSERT_TRUE(SettingsStore::Set("score", 10));
        {
            // Batches nest: the end of this inner one must not write, because the outer one is
            // still alive. The file appears when the outermost batch is destroyed.
            SettingsStore::Batch inner;
            ASSERT_TRUE(SettingsStore::Set("lives", 3));
        }
        EXPECT_FALSE(std::ifstream(path)) << "nothing is written while a batch lives";
        EXPECT_EQ(SettingsStore::Get("lives"), 3) << "what was set is read back at once";
    }
    EXPECT_EQ(ReadText(path), "lives=3\nscore=10\n");

    // Another writer (a test, the user) replaces the file.
    std::ofstream(path) << "score=77\n";
    // The file wins over what the store remembers: score goes from 10 to 77, and lives, missing
    // from the new file, gives -1 instead of 3.
    EXPECT_EQ(SettingsStore::Get("score"), 77);
    EXPECT_EQ(SettingsStore::Get("lives"), -1);
}

TEST_F(JavaHostTest, SettingsLinesThatAreNotKeyIntegerPairsAreSkipped)
{
    // The unnamed stream is destroyed at the end of the statement, so the file is flushed and
    // closed before Get reads it.
    std::ofstream(data / SettingsStore::kFileName)
        << "version=3\n=4\nnoequals\nbig=99999999999\nword=abc\nhalf=12x\nneg=-2147483648\n";
    // 99999999999 does not fit an int32_t, 12x has a letter after its digits, and the line =4 has
    // no key, so the empty key gives -1 and not 4. The smallest int32_t is still a valid value.
    // Bad lines do not stop the good ones around them from being read.
    const struct {
        const char* key;
        int32_t expected;
    } cases[] = {
        {"version", 3}, {"", -1}, {"noequals", -1}, {"big", -1},
        {"word", -1},   {"half", -1}, {"neg", INT32_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SettingsStore::Get(c.key), c.expected) << c.key;
}

TEST_F(JavaHostTest, KeysThatCannotBeStoredAreRefused)
{
    // In the file, = ends a key and a line feed ends an entry, so a key holding either could not
    // be read back as itself.
    for (const char* key : {"", "a=b", "line\nbreak"})
        EXPECT_FALSE(SettingsStore::Set(key, 1)) << key;
    // The refusal comes before any writing, so the store is not even created.
    EXPECT_FALSE(std::ifstream(data / SettingsStore::kFileName));
    EXPECT_NE(ReadText(log_path).find("cannot be stored"), std::string::npos);
}

TEST_F(JavaHostTest, ASettingsWriteThatFailsKeepsTheStoredFile)
{
    const std::string path = data / SettingsStore::kFileName;
    ASSERT_TRUE(SettingsStore::Set("version", 2));
    const std::string before = ReadText(path);
    {
        // A full disk: no file may grow past a few bytes (the log cannot
        // be written either).
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old;
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        // Lowers the soft limit alone, which a process may raise again up to the hard limit. The
        // line score=123456 needs 13 bytes with its line feed, so 4 is too few.
        small.rlim_cur = 4;
        // With SIGXFSZ ignored, a write past the limit fails with an error; the signal's default
        // action would end the process.
        setrlimit(RLIMIT_FSIZE, &small);
        const bool stored = SettingsStore::Set("score", 123456);
        // Restored before the result is checked, since the limit would also hit the test's own
        // output if that goes to a file.
        setrlimit(RLIMIT_FSIZE, &old);
        EXPECT_FALSE(stored);
    }
    EXPECT_EQ(ReadText(path), before);
    EXPECT_FALSE(std::ifstream(AtomicFile::TempPath(path)));

    // The temporary file cannot be made.
    ASSERT_EQ(mkdir(AtomicFile::TempPath(path).c_str(), 0755), 0);
    // A directory now holds the temporary name, and opening it for writing fails even for root,
    // whom permission bits would not stop.
    EXPECT_FALSE(SettingsStore::Set("score", 5));
    EXPECT_EQ(ReadText(path), before);
    EXPECT_NE(ReadText(log_path).find("score not stored: open " + AtomicFile::TempPath(path)),
              std::string::npos);
}

TEST_F(JavaHostTest, EventsAreAppendedToTheEventsLog)
{
    const std::string signature = "(" + S + ")V";
    Call("addEvent", signature, {"load_level"s});
    Call("addEvent", signature, {"dead_in_level_3"s});
    // Events keep the order of the calls, one to a line, and the second call does not overwrite
    // the first.
    EXPECT_EQ(ReadText(data / JavaHost::kEventsFile), "load_level\ndead_in_level_3\n");
}

TEST_F(JavaHostTest, FilesAreLookedForInTheDataPath)
{
    std::ofstream(data / "pack.bin") << "x";
    const std::string signature = "(" + S + ")Z";
    EXPECT_TRUE(std::get<bool>(Call("isFileExists", signature, {"pack.bin"s})));
    // A full path is taken as it is, while the bare name above is looked up in the data path.
    EXPECT_TRUE(std::get<bool>(Call("isFileExists", signature, {data / "pack.bin"})));
    EXPECT_FALSE(std::get<bool>(Call("isFileExists", signature, {"other.bin"s})));
    // An empty name must not count as found merely because the data directory itself exists.
    EXPECT_FALSE(std::get<bool>(Call("isFileExists", signature, {""s})));
}

TEST_F(JavaHostTest, LocaleNamesMapToTheGameLanguageIds)
{
    // Letter case, the encoding after the dot and the modifier after the @ make no difference.
    // Chinese is split by region or script: TW, HK and Hant give 9, while CN, SG and a bare zh
    // give 10. A language without an id of its own, such as nl, falls back to 0.
    const struct {
        const char* locale;
        int id;
    } cases[] = {
        {"en_US.UTF-8", 0}, {"de_DE.UTF-8", 1}, {"fr_CA", 2},     {"it_IT@euro", 3},
        {"es_MX.UTF-8", 4}, {"ru_RU.KOI8-R", 5}, {"pt_BR.UTF-8", 6}, {"pt_PT", 6},
        {"ko_KR.UTF-8", 7}, {"ja_JP.eucJP", 8}, {"zh_TW.UTF-8", 9}, {"zh_HK", 9},
        {"zh-Hant", 9},     {"zh_CN.UTF-8", 10}, {"zh_SG", 10},      {"zh", 10},
        {"DE_de", 1},       {"C", 0},           {"POSIX", 0},       {"", 0},
        {"nl_NL.UTF-8", 0}, {"en", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocaleLanguage::FromLocale(c.locale), c.id) << '"' << c.locale << '"';
}

TEST_F(JavaHostTest, TheLanguageComesFromTheProgramElseTheMessageLocale)
{
    // LC_ALL has to be out of the way, because it would win over the two variables set here.
    ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", "fr_FR.UTF-8"), lang("LANG", "de_DE");
    // Asks again at each check, so a change of the environment must show at once and no earlier
    // answer may be kept.
    const auto langId = [] { return std::get<int32_t>(Call("getLangId", "()I")); };

    EXPECT_EQ(langId(), 2) << "LC_MESSAGES comes before LANG";
    {
        ScopedEnv override("LC_ALL", "ja_JP.UTF-8");
        EXPECT_EQ(langId(), 8) << "LC_ALL comes first";
    }
    {
        // The empty value hides fr_FR for this scope, and the search goes on to LANG, where de_DE
        // gives 1.
        ScopedEnv empty("LC_MESSAGES", "");
        EXPECT_EQ(langId(), 1) << "an empty variable does not count";
    }
    JavaHost::SetLanguage(5);
    EXPECT_EQ(langId(), 5);
    // 0 is a real choice, so the test for a chosen language has to compare with -1 and not with
    // zero; otherwise French from LC_MESSAGES would win here.
    JavaHost::SetLanguage(0);
    EXPECT_EQ(langId(), 0) << "English chosen on the command line";
    JavaHost::SetLanguage(-1);
    EXPECT_EQ(langId(), 2);
}

} // namespace
