/*
 * Checks how native code reaches Java through JNIMetods: what it passes, what it answers, and
 * which answers it keeps for later. The tests work on JavaHost's method table, emptying it to see
 * the fallback answers, filling it with recording methods to see names and arguments, or restoring
 * it to use the desktop behaviour. The fixture sends data and log to temporary folders and resets
 * the skip-update and low-memory state before each test. Screen sizes and remembered file names
 * have no such reset, so the order of the tests and the file names they choose matter.
 */
#include "player/JNIMetods.h"

#include <dirent.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "app/log/Globals.h"
#include "graphics/DXRenderSystem.h"
#include "platform/FileUtils.h"
#include "platform/JavaHost.h"
#include "support/TempDir.h"

using namespace std::string_literals;

namespace {

// JNI type descriptor of a Java string, joined into method signatures: "(" + S + "I)V" takes a
// string and an int and returns nothing.
const std::string S = "Ljava/lang/String;";

// The Str overloads bring answers of different types to one string form, so a single table can
// hold them. Pass a std::string for text: a bare literal would convert to bool and pick this
// overload.
std::string Str(bool value) { return value ? "true" : "false"; }
std::string Str(int value) { return std::to_string(value); }
// The quotes keep a text answer apart from a number or a bool with the same characters.
std::string Str(const std::string& value) { return '"' + value + '"'; }

// A file that cannot be opened gives an empty string, so a search for a log line that should be
// absent also succeeds when no log was written.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Names come in whatever order readdir gives them. A folder that cannot be opened looks the same
// as an empty one, and names starting with a dot are left out, which drops "." and ".." too.
std::vector<std::string> FolderEntries(const std::string& path)
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(path.c_str())) {
        while (const dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.')
                names.push_back(entry->d_name);
        closedir(dir);
    }
    return names;
}

// One recorded call: the Java name it was made under and its arguments in the order they were
// passed.
struct Call {
    std::string method;
    JavaArgs args;
};

// Shares the recorded calls and the temporary folders among the tests. JNIMetods and JavaHost hold
// process-wide state, so SetUp has to bring it to a known start rather than rely on what the
// previous test left.
class JNIMetodsTest : public testing::Test {
protected:
    void SetUp() override
    {
        FileUtils::SetDataPath(data.path());
        SetLogFile(log_path.c_str());
        // Puts back methods that an earlier test removed or replaced. The language is separate
        // state that survives RestoreAll, hence its own reset on the next line.
        JavaHost::RestoreAll();
        JavaHost::SetLanguage(-1);
        // With the counter at 0 the next isSkipUpdate is an even call and asks Java. For
        // is_low_mem, 0 means that Java has not answered yet.
        JNIMetods::is_skip_upd_counter = 0;
        JNIMetods::is_skip_upd = false;
        JNIMetods::is_low_mem = 0;
    }
    void TearDown() override
    {
        // Detached while log_path still exists, because SetLogFile was given a pointer to its
        // characters. The fixture's members are destroyed only after TearDown.
        SetLogFile(nullptr);
        FileUtils::SetDataPath("");
        // Drops the recording methods, which hold a pointer to this fixture and must not be called
        // once it is gone.
        JavaHost::RestoreAll();
    }

    // Puts a method in the table that records each call and gives answer.
    void Record(const std::string& name, const std::string& signature, JavaValue answer)
    {
        // Name and answer are copied into the lambda, so the caller's strings may go away.
        // Recording the same name and signature again replaces the answer, while calls already
        // noted stay in the list.
        JavaHost::Replace(name, signature, [this, name, answer](const JavaArgs& args) {
            calls.push_back({name, args});
            return answer;
        });
    }
    // Each comparison adds 0 or 1. The count covers everything since the test began or since calls
    // was last cleared.
    int CallsOf(const std::string& name) const
    {
        int count = 0;
        for (const auto& call : calls)
            count += call.method == name;
        return count;
    }

    // Two folders, so that the log does not show up when a test checks that the data folder is
    // empty. They are declared before log_path, whose initializer uses logs.
    TempDir data, logs;
    std::string log_path = logs / "log.txt";
    std::vector<Call> calls;
};

// Runs first: the screen-size caches last for the process.
TEST_F(JNIMetodsTest, WithEveryJavaMethodRemovedEachOperationAnswersItsDefault)
{
    // From here on each look-up fails, so the answers below come from JNIMetods alone.
    JavaHost::RemoveAll();
    // Each row wraps its call in a function, so nothing runs before the loop reaches it. Rows that
    // repeat a call do so to show that the fallback holds on later calls as well.
    const struct {
        const char* operation;
        std::function<std::string()> call;
        std::string expected;
    } defaults[] = {
        {"giftC", [] { return Str(JNIMetods::giftC()); }, "0"},
        {"getMC", [] { return Str(JNIMetods::getMC()); }, "0"},
        {"canShowVideoAD", [] { return Str(JNIMetods::canShowVideoAD()); }, "false"},
        {"rewardsPerLevel", [] { return Str(JNIMetods::rewardsPerLevel()); }, "1000"},
        {"showVideoAD", [] { return Str(JNIMetods::showVideoAD(true)); }, "false"},
        {"isVideoSawn", [] { return Str(JNIMetods::isVideoSawn()); }, "false"},
        {"showAdDown", [] { return Str(JNIMetods::showAdDown()); }, "false"},
        {"hideAdDown", [] { return Str(JNIMetods::hideAdDown()); }, "false"},
        {"showAdDown2", [] { return Str(JNIMetods::showAdDown2()); }, "false"},
        {"hideAdDown2", [] { return Str(JNIMetods::hideAdDown2()); }, "false"},
        {"showAdDown3", [] { return Str(JNIMetods::showAdDown3()); }, "false"},
        {"hideAdDown3", [] { return Str(JNIMetods::hideAdDown3()); }, "false"},
        {"showAdDown4", [] { return Str(JNIMetods::showAdDown4()); }, "false"},
        {"hideAdDown4", [] { return Str(JNIMetods::hideAdDown4()); }, "false"},
        {"showAdLevel", [] { return Str(JNIMetods::showAdLevel()); }, "false"},
        {"showAdLevel2", [] { return Str(JNIMetods::showAdLevel2()); }, "false"},
        {"isSkipUpdate x4",
         [] {
             // Starting from counter 0, calls one and three look for the method and fail, while
             // calls two and four answer the stored flag, which SetUp made false. Both paths
             // therefore have to give false.
             std::string answers;
             for (int i = 0; i < 4; ++i)
                 answers += Str(JNIMetods::isSkipUpdate()) + " ";
             return answers;
         },
         "false false false false "},
        {"isLowMemory x2",
         [] { return Str(JNIMetods::isLowMemory()) + Str(JNIMetods::isLowMemory()); }, "falsefalse"},
        {"isRateLevel", [] { return Str(JNIMetods::isRateLevel(4)); }, "0"},
        {"getBounsText1", [] { return Str(JNIMetods::getBounsText1()); }, "\"2000 Coins\""},
        {"getBounsText2", [] { return Str(JNIMetods::getBounsText2()); }, "\"Free Bonus\""},
        {"isFileExists", [] { return Str(JNIMetods::isFileExists("saves.dat")); }, "false"},
        {"getSettingsValue", [] { return Str(JNIMetods::getSettingsValue("tcoins")); }, "-1"},
        {"restoreConis", [] { return Str(JNIMetods::restoreConis()); }, "1000"},
        {"getLangId", [] { return Str(JNIMetods::getLangId()); }, "0"},
        {"getNewWidth", [] { return Str(JNIMetods::getNewWidth()); }, "-2"},
        {"getNewHeight", [] { return Str(JNIMetods::getNewHeight()); }, "-1"},
    };
    for (const auto& d : defaults)
        EXPECT_EQ(d.call(), d.expected) << d.operation;
    EXPECT_EQ(JNIMetods::is_low_mem, 0) << "not known, so asked again next time";

    // The operations without an answer do nothing at all: no settings
    // file, no events log.
    JNIMetods::initCK();
    JNIMetods::hideIntroProgress();
    JNIMetods::showTerms();
    JNIMetods::setNoTerms();
    JNIMetods::onPP();
    JNIMetods::showFB();
    JNIMetods::showTW();
    JNIMetods::showRate(3);
    JNIMetods::showExitDlg();
    JNIMetods::showEULA();
    JNIMetods::showPP();
    JNIMetods::showTOS();
    JNIMetods::setSettingsValue("tcoins", 5000);
    JNIMetods::addEvent("load_level");
    JNIMetods::updateIntroProgress(50);
    JNIMetods::setIsLoaded();
    JNIMetods::systemGC();
    JNIMetods::setThreadPrior();
    // Neither setSettingsValue nor addEvent may create its file on the native side; writing is
    // left to the Java methods, which are gone here.
    EXPECT_TRUE(FolderEntries(data.path()).empty());
    EXPECT_EQ(ReadText(log_path).find("INIT CK OK"), std::string::npos)
        << "without the activity the sound kit is not started";
}

// Runs each row with only its own Java method in the table, so an operation that looked up another
// name or signature would get its fallback and record nothing.
TEST_F(JNIMetodsTest, EachOperationCallsItsJavaMethodWithItsArgumentsAndAnswer)
{
    // The method column holds the Java name, which can differ from the C++ one: giftC calls
    // getGiftC and getBounsText1 calls getBonusText1. getNewWidth and getNewHeight are left out
    // because an answer recorded here would stay for the rest of the process. The file name
    // "call-test" is used by no other test here, since answers are remembered by name.
    const struct {
        std::function<std::string()> call;
        const char* method;
        std::string signature;
        JavaValue answer;
        std::string expected;
        JavaArgs args;
    } operations[] = {
        {[] { return Str(JNIMetods::giftC()); }, "getGiftC", "()I", 5, "5", {}},
        {[] { return Str(JNIMetods::getMC()); }, "getMC", "()I", 6, "6", {}},
        {[] { JNIMetods::hideIntroProgress(); return ""s; }, "hideIntroProgress", "()F", 7.5f, "", {}},
        {[] { JNIMetods::showTerms(); return ""s; }, "showTerms", "()V", {}, "", {}},
        {[] { JNIMetods::setNoTerms(); return ""s; }, "setNoTerms", "()V", {}, "", {}},
        {[] { JNIMetods::onPP(); return ""s; }, "onPP", "()V", {}, "", {}},
        {[] { return Str(JNIMetods::rewardsPerLevel()); }, "rewardsPerLevel", "()I", 2, "2", {}},
        {[] { return Str(JNIMetods::canShowVideoAD()); }, "canShowVideoAD", "()Z", true, "true", {}},
        {[] { return Str(JNIMetods::showVideoAD(true)); }, "showVideoAD", "(Z)Z", true, "true", {true}},
        {[] { return Str(JNIMetods::showVideoAD(false)); }, "showVideoAD", "(Z)Z", true, "true", {false}},
        {[] { return Str(JNIMetods::isVideoSawn()); }, "isVideoSawn", "()Z", true, "true", {}},
        {[] { return Str(JNIMetods::isLowMemory()); }, "isLowMemory", "()Z", true, "true", {}},
        {[] { return Str(JNIMetods::isSkipUpdate()); }, "isSkipUpdate", "()Z", true, "true", {}},
        {[] { return Str(JNIMetods::showAdDown()); }, "showAdDown", "()Z", true, "true", {}},
        {[] { return Str(JNIMetods::hideAdDown()); }, "hideAdDown", "()Z", true, "true", {}},
        {[] { return Str(JNIMetods::showAdDown2()); }, "showAdDown2", "()Z", true, "true", {}},
        {[] { return Str(JNIMetods::hideAdDown2()); }, "hideAdDown2", "()Z", true, "true", {}},
        {[] { return Str(JNIMetods::showAdDown3()); }, "showAdDown3", "()Z", true, "true", {}},
        {[] { return Str(JNIMetods::hideAdDown3()); }, "hideAdDown3", "()Z", true, "true", {}},
        {[] { return Str(JNIMetods::showAdDown4()); }, "showAdDown4", "()Z", true, "true", {}},
        {[] { return Str(JNIMetods::hideAdDown4()); }, "hideAdDown4", "()Z", true, "true", {}},
        {[] { return Str(JNIMetods::showAdLevel()); }, "showAdLevel", "()Z", true, "true", {}},
        {[] { return Str(JNIMetods::showAdLevel2()); }, "showAdLevel2", "()Z", true, "true", {}},
        {[] { JNIMetods::showFB(); return ""s; }, "showFB", "()V", {}, "", {}},
        {[] { JNIMetods::showTW(); return ""s; }, "showTW", "()V", {}, "", {}},
        {[] { JNIMetods::showRate(9); return ""s; }, "showRate", "(I)V", {}, "", {9}},
        {[] { return Str(JNIMetods::isRateLevel(4)); }, "isRateLevel", "(I)I", 1, "1", {4}},
        // Before the text table exists each text is its key.
        {[] { JNIMetods::showExitDlg(); return ""s; }, "showExitDlg", "(" + S + S + S + ")V", {}, "",
         {"Quit?"s, "Yes"s, "No"s}},
        {[] { JNIMetods::showEULA(); return ""s; }, "showEULA", "(" + S + ")V", {}, "", {"EULA_Url"s}},
        {[] { JNIMetods::showPP(); return ""s; }, "showPP", "(" + S + ")V", {}, "", {"TOS_Url"s}},
        {[] { JNIMetods::showTOS(); return ""s; }, "showTOS", "(" + S + ")V", {}, "", {"PP_Url"s}},
        {[] { return Str(JNIMetods::getBounsText1()); }, "getBonusText1", "()" + S, "500 Coins"s,
         "\"500 Coins\"", {}},
        {[] { return Str(JNIMetods::getBounsText2()); }, "getBonusText2", "()" + S, "Magnet"s,
         "\"Magnet\"", {}},
        {[] { return Str(JNIMetods::isFileExists("call-test")); }, "isFileExists", "(" + S + ")Z",
         true, "true", {"call-test"s}},
        {[] { JNIMetods::setSettingsValue("hslots", 4); return ""s; }, "setSettingsValue",
         "(" + S + "I)V", {}, "", {"hslots"s, 4}},
        {[] { return Str(JNIMetods::getSettingsValue("hslots")); }, "getSettingsValue", "(" + S + ")I",
         4, "4", {"hslots"s}},
        {[] { JNIMetods::addEvent("earn_money1"); return ""s; }, "addEvent", "(" + S + ")V", {}, "",
         {"earn_money1"s}},
        {[] { JNIMetods::updateIntroProgress(96); return ""s; }, "updateIntroProgress", "(I)V", {},
         "", {96}},
        {[] { return Str(JNIMetods::restoreConis()); }, "restoreConis", "()I", 250, "250", {}},
        {[] { return Str(JNIMetods::getLangId()); }, "getLangId", "()I", 9, "9", {}},
        {[] { JNIMetods::setIsLoaded(); return ""s; }, "setIsLoaded", "()V", {}, "", {}},
        {[] { JNIMetods::systemGC(); return ""s; }, "systemGC", "()V", {}, "", {}},
        {[] { JNIMetods::setThreadPrior(); return ""s; }, "setThreadPrior", "()V", {}, "", {}},
    };
    for (const auto& op : operations) {
        // Removes the method of the previous row, so that each row starts from an empty table.
        JavaHost::RemoveAll();
        Record(op.method, op.signature, op.answer);
        calls.clear();
        EXPECT_EQ(op.call(), op.expected) << op.method;
        // This has to be an ASSERT: the next line reads calls[0], which does not exist if the
        // operation never reached its method.
        ASSERT_EQ(calls.size(), 1u) << op.method;
        EXPECT_EQ(calls[0].args, op.args) << op.method;
    }
}

// A missing method must not be remembered as missing. Each operation gives its fallback while the
// method is gone and the real answer as soon as it is back.
TEST_F(JNIMetodsTest, AFailedLookUpIsTriedAgainAtTheNextCall)
{
    JavaHost::Remove("getSettingsValue", "(" + S + ")I");
    JavaHost::Remove("restoreConis", "()I");
    JavaHost::Remove("getLangId", "()I");
    JavaHost::Remove("isLowMemory", "()Z");
    JavaHost::SetLanguage(4);
    // Only the getter was removed, so the setter still stores 5000. The getter answers -1 below
    // because of the failed look-up, not because the value is absent.
    JNIMetods::setSettingsValue("tcoins", 5000);

    EXPECT_EQ(JNIMetods::getSettingsValue("tcoins"), -1);
    EXPECT_EQ(JNIMetods::getLangId(), 0);
    EXPECT_FALSE(JNIMetods::isLowMemory());

    // Brings back getSettingsValue and getLangId as they were; the stored 5000 and the language 4
    // are kept through it. The two Record calls then override the other two methods.
    JavaHost::RestoreAll();
    Record("restoreConis", "()I", 300);
    Record("isLowMemory", "()Z", true);
    EXPECT_EQ(JNIMetods::getSettingsValue("tcoins"), 5000);
    EXPECT_EQ(JNIMetods::restoreConis(), 300);
    EXPECT_EQ(JNIMetods::getLangId(), 4);
    EXPECT_TRUE(JNIMetods::isLowMemory());
}

// Calls with an even counter ask Java and store the answer; calls with an odd counter repeat what
// was stored.
TEST_F(JNIMetodsTest, IsSkipUpdateAsksJavaOnTheFirstAndEveryOtherCall)
{
    // Captured by reference below, so the replaced method may only be called while this test body
    // runs.
    bool next = true;
    JavaHost::Replace("isSkipUpdate", "()Z", [&](const JavaArgs&) {
        calls.push_back({"isSkipUpdate", {}});
        // Flips first and answers the opposite: next goes from true to false and the answer is
        // true, then back to true and the answer is false.
        next = !next;
        return JavaValue(!next);
    });
    // Java answers true, false, true, ... on the calls it gets.
    const bool expected[] = {true, true, false, false, true, true};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(JNIMetods::isSkipUpdate(), expected[i]) << "call " << i + 1;
        // The count rises on calls one, three and five: i = 0 and 1 give 1, i = 2 and 3 give 2, i
        // = 4 and 5 give 3.
        EXPECT_EQ(CallsOf("isSkipUpdate"), int(i / 2 + 1)) << "call " << i + 1;
    }
}

// Even and odd refer to the counter before the call, which starts at 0. The four calls see 0, 1, 2
// and 3, so the third one meets the missing method and answers false without writing that false to
// the stored flag.
TEST_F(JNIMetodsTest, IsSkipUpdateWithoutJavaAnswersFalseButKeepsTheStoredAnswer)
{
    Record("isSkipUpdate", "()Z", true);
    EXPECT_TRUE(JNIMetods::isSkipUpdate());
    JavaHost::Remove("isSkipUpdate", "()Z");
    EXPECT_TRUE(JNIMetods::isSkipUpdate()) << "an odd call answers the stored value";
    EXPECT_FALSE(JNIMetods::isSkipUpdate()) << "an even call finds no method";
    EXPECT_TRUE(JNIMetods::isSkipUpdate()) << "and left the stored value alone";
}

TEST_F(JNIMetodsTest, IsSkipUpdateKeepsItsParityWhenTheCounterWraps)
{
    Record("isSkipUpdate", "()Z", true);
    // The largest even value, so the next two calls bring the counter to its limit and past it.
    JNIMetods::is_skip_upd_counter = INT32_MAX - 1;
    JNIMetods::isSkipUpdate();  // even: asks
    JNIMetods::isSkipUpdate();  // odd: stored
    JNIMetods::isSkipUpdate();  // even again after the wrap: asks
    EXPECT_EQ(CallsOf("isSkipUpdate"), 2);
    // The counter goes from INT32_MAX - 1 to INT32_MAX, then to 0, then to 1. Wrapping to 0 keeps
    // even calls asking Java and avoids a signed overflow.
    EXPECT_EQ(JNIMetods::is_skip_upd_counter, 1);
}

// is_low_mem has three states: 0 for not asked or not answered, 1 for low and -1 for not low. Once
// it is not 0, neither a changed answer nor a missing method has an effect.
TEST_F(JNIMetodsTest, IsLowMemoryKeepsJavaFirstAnswer)
{
    for (const bool low : {true, false}) {
        // Back to unknown, so the second round asks again instead of repeating the answer of the
        // first.
        JNIMetods::is_low_mem = 0;
        calls.clear();
        Record("isLowMemory", "()Z", low);
        EXPECT_EQ(JNIMetods::isLowMemory(), low);
        Record("isLowMemory", "()Z", !low);
        EXPECT_EQ(JNIMetods::isLowMemory(), low);
        JavaHost::Remove("isLowMemory", "()Z");
        EXPECT_EQ(JNIMetods::isLowMemory(), low);
        EXPECT_EQ(CallsOf("isLowMemory"), 1);
        EXPECT_EQ(JNIMetods::is_low_mem, low ? 1 : -1);
    }
}

// The fallbacks -2 and -1 are not kept, but the first real answer is, for the life of the process.
// A test that expects the fallbacks must therefore run before this one.
TEST_F(JNIMetodsTest, ScreenSizesAreAskedUntilJavaAnswersThenKept)
{
    EXPECT_EQ(JNIMetods::getNewWidth(), -2);
    EXPECT_EQ(JNIMetods::getNewHeight(), -1);
    Record("getNewWidth", "()I", 1280);
    Record("getNewHeight", "()I", 720);
    EXPECT_EQ(JNIMetods::getNewWidth(), 1280);
    EXPECT_EQ(JNIMetods::getNewHeight(), 720);
    Record("getNewWidth", "()I", 640);
    Record("getNewHeight", "()I", 480);
    EXPECT_EQ(JNIMetods::getNewWidth(), 1280);
    EXPECT_EQ(JNIMetods::getNewHeight(), 720);
    // One call for the width and one for the height; 640 and 480 were never fetched.
    EXPECT_EQ(calls.size(), 2u);
}

// An empty text counts as no text and gives the same fallback as a missing method. A text after a
// fallback, or a fallback after a text, shows that neither is kept between calls.
TEST_F(JNIMetodsTest, BonusTextsFallBackWhenJavaGivesNone)
{
    const struct {
        std::optional<std::string> java;  // none: the method is missing
        std::string first, second;
    } cases[] = {
        {"Gift"s, "Gift", "Gift"},
        {""s, "2000 Coins", "Free Bonus"},
        {std::nullopt, "2000 Coins", "Free Bonus"},
        {"Back"s, "Back", "Back"},
    };
    for (const auto& c : cases) {
        // Without this the row that has no Java text would still find the methods recorded by the
        // row before.
        JavaHost::RemoveAll();
        if (c.java) {
            Record("getBonusText1", "()" + S, *c.java);
            Record("getBonusText2", "()" + S, *c.java);
        }
        EXPECT_EQ(JNIMetods::getBounsText1(), c.first);
        EXPECT_EQ(JNIMetods::getBounsText2(), c.second);
    }
}

// Both a yes and a no from Java are remembered by file name, but a failed look-up is not. SetUp
// does not clear what is remembered, so a new test should use file names of its own.
TEST_F(JNIMetodsTest, IsFileExistsAsksJavaOncePerName)
{
    const std::string signature = "(" + S + ")Z";
    JavaHost::Remove("isFileExists", signature);
    EXPECT_FALSE(JNIMetods::isFileExists("present.bin"));

    // A missing method left nothing remembered, so the real answer counts.
    std::ofstream(data / "present.bin") << "x";
    // The restored method looks at the real data folder, where present.bin now exists and
    // absent.bin does not.
    JavaHost::RestoreAll();
    EXPECT_TRUE(JNIMetods::isFileExists("present.bin"));
    EXPECT_FALSE(JNIMetods::isFileExists("absent.bin"));

    // Java now says no to everything and absent.bin is then created, so each remembered answer
    // disagrees with a source that a fresh look-up could use.
    Record("isFileExists", signature, false);
    std::ofstream(data / "absent.bin") << "x";
    EXPECT_TRUE(JNIMetods::isFileExists("present.bin"));
    EXPECT_FALSE(JNIMetods::isFileExists("absent.bin"));
    EXPECT_TRUE(calls.empty()) << "both answers came from the sets";
    EXPECT_NE(ReadText(log_path).find("isFileExists: absent.bin"), std::string::npos);
}

// With no level world the answer of canShowVideoAD is passed on as it is. rewardsPerLevel is
// recorded only so that a call to it would be counted.
TEST_F(JNIMetodsTest, RewardedVideosAreAllowedAsJavaSaysWithoutALevelWorld)
{
    Record("rewardsPerLevel", "()I", 0);
    for (const bool allowed : {true, false}) {
        Record("canShowVideoAD", "()Z", allowed);
        EXPECT_EQ(JNIMetods::canShowVideoAD(), allowed);
    }
    EXPECT_EQ(CallsOf("rewardsPerLevel"), 0) << "the per-level limit needs a level world";
    // The desktop activity has no videos.
    JavaHost::RestoreAll();
    EXPECT_FALSE(JNIMetods::canShowVideoAD());
    EXPECT_FALSE(JNIMetods::showVideoAD(true));
}

// Goes through the restored desktop methods down to the files. A key that was never set reads as
// -1, and events are appended one to a line in the order of the calls.
TEST_F(JNIMetodsTest, SettingsAndEventsReachTheActivityStores)
{
    JNIMetods::setSettingsValue("krug_c", 3);
    JNIMetods::setSettingsValue("version", 8);
    EXPECT_EQ(JNIMetods::getSettingsValue("krug_c"), 3);
    EXPECT_EQ(JNIMetods::getSettingsValue("version"), 8);
    EXPECT_EQ(JNIMetods::getSettingsValue("score"), -1);

    JNIMetods::addEvent("load_level");
    JNIMetods::addEvent("restart_level_angel");
    EXPECT_EQ(ReadText(data / JavaHost::kEventsFile), "load_level\nrestart_level_angel\n");

    const std::string log = ReadText(log_path);
    for (const char* line : {"setSettingsValue krug_c 3", "getSettingsValue score -1",
                             "addEvent load_level"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

TEST_F(JNIMetodsTest, InitCKStartsOnlyWithTheActivityObject)
{
    // The descriptor of a method that takes nothing and returns the activity class; object types
    // are written as L, the class name and a semicolon.
    const std::string signature = std::string("()L") + JavaHost::kActivityClass + ";";
    // A method that exists but returns a null object is a different case from a missing method,
    // and it must stop the start as well.
    Record("getActivity", signature, JavaObject{});
    JNIMetods::initCK();
    EXPECT_EQ(ReadText(log_path).find("INIT CK OK"), std::string::npos) << "a null activity";
    EXPECT_EQ(CallsOf("getActivity"), 1);

    JavaHost::RestoreAll();
    JNIMetods::initCK();
    const std::string log = ReadText(log_path);
    EXPECT_NE(log.find("INIT CK START"), std::string::npos);
    EXPECT_NE(log.find("INIT CK OK"), std::string::npos);
}

// The size that hideIntroProgress returns chooses between two layouts. The left pad is placed from
// the left edge and the jump pad from the right edge.
TEST_F(JNIMetodsTest, TheDisplaySizeFromJavaPlacesTheControlPads)
{
    // Set before the calls because the jump pad depends on the width: 1066.667 - 90 gives 976.667
    // and 1066.667 - 110 gives 956.667.
    DXRenderSystem::screen_size = Vector2(1066.667f, 600.0f);
    // The order of the rows matters. The row with 9.0 has to undo the layout of the row before it,
    // and the last row, which has no method, expects what 9.0 left.
    const struct {
        std::optional<float> java;  // none: the method is missing
        float left, jump;
    } cases[] = {
        {7.5f, 60.0f, 1066.667f - 90.0f},
        {JavaHost::kDisplaySize, 80.0f, 1066.667f - 110.0f},
        {9.0f, 60.0f, 1066.667f - 90.0f},
        {std::nullopt, 60.0f, 1066.667f - 90.0f},  // left as they were
    };
    for (const auto& c : cases) {
        JavaHost::RestoreAll();
        if (c.java)
            Record("hideIntroProgress", "()F", *c.java);
        else
            JavaHost::Remove("hideIntroProgress", "()F");
        JNIMetods::hideIntroProgress();
        EXPECT_FLOAT_EQ(DXRenderSystem::pl.x, c.left);
        EXPECT_FLOAT_EQ(DXRenderSystem::pu.x, c.jump);
    }
}

// With the table empty these answers can only be fixed in native code. skip_show is cleared before
// it is set, so the test does not depend on the value it starts with.
TEST_F(JNIMetodsTest, OperationsThatNeverReachJava)
{
    JavaHost::RemoveAll();
    EXPECT_TRUE(JNIMetods::isSkipFB());
    EXPECT_FALSE(JNIMetods::isGamepad());
    EXPECT_FALSE(JNIMetods::isGamepad2());
    EXPECT_FALSE(JNIMetods::isForceReload());
    JNIMetods::skipSkipShow();
    EXPECT_FALSE(JNIMetods::skip_show);
    JNIMetods::skipShow();
    EXPECT_TRUE(JNIMetods::skip_show);
}

} // namespace
