/*
 * Turns the game's calls into calls of static methods on the Java activity. Ask gives a typed
 * answer or none, Tell drops the answer, and both go through CallStatic; the defaults for a
 * missing answer are chosen in the individual operations. Some answers are kept on this side: the
 * screen sizes, the low-memory answer, the file names already asked about, the last skip answer
 * and a watched video waiting for its reader.
 */
#include "player/JNIMetods.h"

#include <optional>
#include <set>

#include "app/log/Globals.h"
#include "graphics/DXRenderSystem.h"
#include "platform/JavaHost.h"
#include "platform/ck/Ck.h"
#include "text/Lexicon.h"

int32_t JNIMetods::is_skip_upd_counter = 0;
bool JNIMetods::is_skip_upd = false;
int32_t JNIMetods::is_low_mem = 0;
bool JNIMetods::skip_show = true;
bool JNIMetods::video_sawn_pending = false;
// Null means no level is running, and canShowVideoAD then applies no reward limit.
int32_t (*JNIMetods::level_rewards)() = nullptr;

namespace {

const std::string kString = "Ljava/lang/String;";
// Marks a size that has not been fetched. Should Java itself answer -2, the size would count as
// unfetched and be asked for again.
const int kNotAsked = -2;

int width_cache = kNotAsked;
int height_cache = kNotAsked;

// Calls the activity's static method; no answer when the activity lacks it.
std::optional<JavaValue> CallStatic(const std::string& name, const std::string& signature,
                                    const JavaArgs& args)
{
    const JavaMethod* method = JavaHost::GetStaticMethod(name, signature);
    if (!method)
        return std::nullopt;
    return (*method)(args);
}

// The method's answer as a T; none when the method is missing or answers a
// value of another type.
template <typename T>
std::optional<T> Ask(const std::string& name, const std::string& signature,
                     const JavaArgs& args = {})
{
    std::optional<JavaValue> answer = CallStatic(name, signature, args);
    T* value = answer ? std::get_if<T>(&*answer) : nullptr;
    if (!value)
        return std::nullopt;
    return std::move(*value);
}

// For calls whose result does not matter; when the activity lacks the method, nothing happens and
// the caller is not told.
void Tell(const std::string& name, const std::string& signature, const JavaArgs& args = {})
{
    CallStatic(name, signature, args);
}

// The fallback stands in both for a missing method and for an empty text. When Java gives no
// answer, stored is not consulted, so an earlier text does not come back.
std::string BonusText(const char* method, std::string& stored, const char* fallback)
{
    const std::optional<std::string> answer = Ask<std::string>(method, "()" + kString);
    if (!answer)
        return fallback;
    stored = *answer;
    return stored.empty() ? fallback : stored;
}

// Only a real answer goes into the cache. The missing value is returned without being stored, so
// the next call asks Java again.
int ScreenSize(int& cache, const char* method, int missing)
{
    if (cache != kNotAsked)
        return cache;
    const std::optional<int32_t> answer = Ask<int32_t>(method, "()I");
    if (!answer)
        return missing;
    cache = *answer;
    return cache;
}

} // namespace

void JNIMetods::initCK()
{
    AddToLog("INIT CK START");
    const std::optional<JavaObject> activity =
        Ask<JavaObject>("getActivity", std::string("()L") + JavaHost::kActivityClass + ";");
    // Without an activity the kit is not started, and the log shows the START line with no OK line
    // after it.
    if (!activity || !activity->handle)
        return;
    // Built by the first call that gets this far; a later call hands CkInit the same config with
    // the first activity's handle.
    static CkConfig config(activity->handle);  // kept for the rest of the process
    CkInit(&config);
    AddToLog("INIT CK OK");
}

int JNIMetods::giftC()
{
    return Ask<int32_t>("getGiftC", "()I").value_or(0);
}

int JNIMetods::getMC()
{
    return Ask<int32_t>("getMC", "()I").value_or(0);
}

// Without an answer the display size stays as it was.
void JNIMetods::hideIntroProgress()
{
    // Java answers the physical display size, which places the control pads.
    if (const std::optional<float> size = Ask<float>("hideIntroProgress", "()F"))
        DXRenderSystem::SetDisplaySize(*size);
}

void JNIMetods::showTerms()
{
    Tell("showTerms", "()V");
}

void JNIMetods::setNoTerms()
{
    Tell("setNoTerms", "()V");
}

void JNIMetods::onPP()
{
    Tell("onPP", "()V");
}

// The limit is checked first, so Java is not asked about a video once it is reached: with 3
// rewards per level, a count of 2 goes on to the question and a count of 3 answers false.
bool JNIMetods::canShowVideoAD()
{
    // A level pays at most the Java side's number of rewards.
    if (level_rewards && level_rewards() >= rewardsPerLevel())
        return false;
    return Ask<bool>("canShowVideoAD", "()Z").value_or(false);
}

// The pointer is kept and called by each later canShowVideoAD, so it has to be set to null before
// whatever the query reads goes away.
void JNIMetods::SetLevelRewardsQuery(int32_t (*query)())
{
    level_rewards = query;
}

// The default of 1000 is high so that a missing method does not block videos: a level that has
// paid 999 still passes the check in canShowVideoAD.
int JNIMetods::rewardsPerLevel()
{
    return Ask<int32_t>("rewardsPerLevel", "()I").value_or(1000);
}

bool JNIMetods::showVideoAD(bool revive)
{
    return Ask<bool>("showVideoAD", "(Z)Z", {revive}).value_or(false);
}

// Reading clears the mark. If checkVideoSawn has stored a video, the first call here answers true
// without asking Java, and the second asks Java anew.
bool JNIMetods::isVideoSawn()
{
    checkVideoSawn();
    const bool sawn = video_sawn_pending;
    video_sawn_pending = false;
    return sawn;
}

void JNIMetods::checkVideoSawn()
{
    // Java reports a watched video once: keep it until it is taken.
    if (!video_sawn_pending)
        video_sawn_pending = Ask<bool>("isVideoSawn", "()Z").value_or(false);
}

bool JNIMetods::showAdDown()
{
    return Ask<bool>("showAdDown", "()Z").value_or(false);
}

bool JNIMetods::hideAdDown()
{
    return Ask<bool>("hideAdDown", "()Z").value_or(false);
}

bool JNIMetods::showAdDown2()
{
    return Ask<bool>("showAdDown2", "()Z").value_or(false);
}

bool JNIMetods::hideAdDown2()
{
    return Ask<bool>("hideAdDown2", "()Z").value_or(false);
}

bool JNIMetods::showAdDown3()
{
    return Ask<bool>("showAdDown3", "()Z").value_or(false);
}

bool JNIMetods::hideAdDown3()
{
    return Ask<bool>("hideAdDown3", "()Z").value_or(false);
}

bool JNIMetods::showAdDown4()
{
    return Ask<bool>("showAdDown4", "()Z").value_or(false);
}

bool JNIMetods::hideAdDown4()
{
    return Ask<bool>("hideAdDown4", "()Z").value_or(false);
}

bool JNIMetods::showAdLevel()
{
    return Ask<bool>("showAdLevel", "()Z").value_or(false);
}

bool JNIMetods::showAdLevel2()
{
    return Ask<bool>("showAdLevel2", "()Z").value_or(false);
}

bool JNIMetods::isSkipUpdate()
{
    const int32_t n = is_skip_upd_counter;
    // Wrapping to 0 after the largest (odd) count keeps the parity rule.
    is_skip_upd_counter = n == INT32_MAX ? 0 : n + 1;
    if (n % 2 != 0)
        return is_skip_upd;
    const std::optional<bool> answer = Ask<bool>("isSkipUpdate", "()Z");
    // The stored answer is left alone here, so the odd call that follows repeats the last one Java
    // really gave.
    if (!answer)
        return false;
    is_skip_upd = *answer;
    return is_skip_upd;
}

bool JNIMetods::isLowMemory()
{
    if (is_low_mem != 0)
        return is_low_mem == 1;
    const std::optional<bool> answer = Ask<bool>("isLowMemory", "()Z");
    if (!answer)
        return false;
    // "Not low" is stored as -1 because 0 means not yet known and would make the next call ask
    // again.
    is_low_mem = *answer ? 1 : -1;
    return *answer;
}

void JNIMetods::showFB()
{
    Tell("showFB", "()V");
}

void JNIMetods::showTW()
{
    Tell("showTW", "()V");
}

void JNIMetods::showRate(int level)
{
    AddToLog("showRate");
    Tell("showRate", "(I)V", {level});
}

int JNIMetods::isRateLevel(int level)
{
    AddToLog("isRateLevel");
    return Ask<int32_t>("isRateLevel", "(I)I", {level}).value_or(0);
}

void JNIMetods::showExitDlg()
{
    Tell("showExitDlg", "(" + kString + kString + kString + ")V", {TR("Quit?"), TR("Yes"), TR("No")});
}

void JNIMetods::showEULA()
{
    Tell("showEULA", "(" + kString + ")V", {TR("EULA_Url")});
}

// The text tables keep the privacy-policy address under "TOS_Url" and the
// terms-of-service address under "PP_Url".
void JNIMetods::showPP()
{
    Tell("showPP", "(" + kString + ")V", {TR("TOS_Url")});
}

void JNIMetods::showTOS()
{
    Tell("showTOS", "(" + kString + ")V", {TR("PP_Url")});
}

std::string JNIMetods::getBounsText1()
{
    static std::string text;
    // The Java method is found by this string, whose spelling differs from the C++ name; renaming
    // one does not rename the other.
    return BonusText("getBonusText1", text, "2000 Coins");
}

std::string JNIMetods::getBounsText2()
{
    static std::string text;
    return BonusText("getBonusText2", text, "Free Bonus");
}

// Both answers are remembered for the life of the process, so a file created after a "no" is still
// reported as missing.
bool JNIMetods::isFileExists(const std::string& name)
{
    static std::set<std::string> known;
    static std::set<std::string> missing;
    AddToLog("isFileExists: %s", name.c_str());
    if (known.count(name))
        return true;
    if (missing.count(name))
        return false;
    // No answer goes into neither set, so the name is asked about again next time.
    const std::optional<bool> answer = Ask<bool>("isFileExists", "(" + kString + ")Z", {name});
    if (!answer)
        return false;
    (*answer ? known : missing).insert(name);
    return *answer;
}

void JNIMetods::setSettingsValue(const std::string& key, int value)
{
    AddToLog("setSettingsValue %s %d", key.c_str(), value);
    Tell("setSettingsValue", "(" + kString + "I)V", {key, value});
}

// A missing method gives -1, which looks the same as a stored value of -1.
int JNIMetods::getSettingsValue(const std::string& key)
{
    const int value = Ask<int32_t>("getSettingsValue", "(" + kString + ")I", {key}).value_or(-1);
    AddToLog("getSettingsValue %s %d", key.c_str(), value);
    return value;
}

void JNIMetods::addEvent(const std::string& name)
{
    AddToLog("addEvent %s", name.c_str());
    Tell("addEvent", "(" + kString + ")V", {name});
}

void JNIMetods::showLoadingProgress()
{
    Tell("showLoadingProgress", "()V");
}

void JNIMetods::hideLoadingProgress()
{
    Tell("hideLoadingProgress", "()V");
}

// The percentage is passed on as given, without a range check.
void JNIMetods::updateLoadingProgress(int percent)
{
    Tell("updateLoadingProgress", "(I)V", {percent});
}

void JNIMetods::updateIntroProgress(int percent)
{
    Tell("updateIntroProgress", "(I)V", {percent});
}

int JNIMetods::restoreConis()
{
    return Ask<int32_t>("restoreConis", "()I").value_or(1000);
}

int JNIMetods::getLangId()
{
    return Ask<int32_t>("getLangId", "()I").value_or(0);
}

// The missing value is -2 for the width but -1 for the height, so a caller testing for one exact
// number has to treat them apart.
int JNIMetods::getNewWidth()
{
    return ScreenSize(width_cache, "getNewWidth", -2);
}

int JNIMetods::getNewHeight()
{
    return ScreenSize(height_cache, "getNewHeight", -1);
}

void JNIMetods::setIsLoaded()
{
    Tell("setIsLoaded", "()V");
}

void JNIMetods::systemGC()
{
    Tell("systemGC", "()V");
}

void JNIMetods::setThreadPrior()
{
    Tell("setThreadPrior", "()V");
}
