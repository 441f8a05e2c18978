/*
 * Answers the game's calls to its Java activity from a map of std::function objects keyed by name
 * and signature. Table builds the map on first use from three groups of methods, and
 * GetStaticMethod looks entries up in it. Methods without a desktop counterpart come from
 * NotAvailable, those with a fixed or empty answer from Answer and Quiet, and the rest reach the
 * settings store, the files or the locale. The video methods share videos_on, video_watched and
 * video_switches, which SetVideos changes while the table stays as it is.
 */
#include "platform/JavaHost.h"

#include <map>
#include <memory>
#include <utility>

#include <unistd.h>

#include "platform/AtomicFile.h"
#include "platform/FileUtils.h"
#include "platform/LocaleLanguage.h"
#include "platform/PlatformLog.h"
#include "platform/SettingsStore.h"

namespace {

using Key = std::pair<std::string, std::string>;
using Methods = std::map<Key, JavaMethod>;

const std::string kString = "Ljava/lang/String;";
// The reward videos a level may offer while videos are on.
constexpr int32_t kVideoRewardsPerLevel = 1000;

// Negative means no choice was made, and LangId then asks the locale.
int language_choice = -1;
// Rewarded videos on the desktop: off by default; when on, a started video
// counts as watched at once and is reported by the next isVideoSawn.
bool videos_on = false;
bool video_watched = false;
// Counts the switches of videos_on, the state the video queries answer from.
int video_switches = 0;
// What getActivity hands out: the activity object has no state of its own.
const char activity_object = 0;

// The argument at index, or T's empty value (0, false, "") when it is missing or of another type.
// Nothing is converted: a bool read as int32_t gives 0.
template <typename T>
T Arg(const JavaArgs& args, size_t index)
{
    const T* value = index < args.size() ? std::get_if<T>(&args[index]) : nullptr;
    return value ? *value : T();
}

JavaMethod Answer(JavaValue value)
{
    return [value](const JavaArgs&) { return value; };
}

JavaMethod Quiet()
{
    return Answer(JavaValue());
}

// A service the desktop has no counterpart for: the request is logged with
// its first argument and answered with "not available" (false, or nothing).
JavaMethod NotAvailable(const char* name, JavaValue answer)
{
    return [name, answer](const JavaArgs& args) {
        // Strings, ints and bools are shown; a float or an object adds nothing to the line.
        std::string detail;
        if (!args.empty()) {
            if (const auto* text = std::get_if<std::string>(&args[0]))
                detail = " " + *text;
            else if (const auto* number = std::get_if<int32_t>(&args[0]))
                detail = " " + std::to_string(*number);
            else if (const auto* flag = std::get_if<bool>(&args[0]))
                detail = *flag ? " true" : " false";
        }
        PlatformLog("JavaHost: %s%s: not available", name, detail.c_str());
        return answer;
    };
}

// A question the game asks every frame: its "not available" is logged once
// until the videos are switched.
JavaMethod NotAvailableOnce(const char* name, JavaValue answer)
{
    const JavaMethod logged = NotAvailable(name, answer);
    // Shared, because copying a std::function copies its captures, and the copies must agree on
    // what was logged. It starts at -1, which no count equals, so the first call logs. At count 0
    // further calls stay silent; switching videos on and off again makes it 2, and the next call
    // logs once more.
    auto loggedAt = std::make_shared<int>(-1);
    return [logged, loggedAt, answer](const JavaArgs& args) {
        if (*loggedAt == video_switches)
            return answer;
        *loggedAt = video_switches;
        return logged(args);
    };
}

// Appends the event as one line. A failed write is logged but not reported to the game, since the
// Java method returns nothing.
JavaValue AddEvent(const JavaArgs& args)
{
    const std::string path = FileUtils::GetWritablePath() + JavaHost::kEventsFile;
    std::string reason;
    if (!AtomicFile::Append(path, Arg<std::string>(args, 0) + "\n", &reason))
        PlatformLog("JavaHost: event not written to %s: %s", path.c_str(), reason.c_str());
    return {};
}

JavaValue FileExists(const JavaArgs& args)
{
    const std::string name = Arg<std::string>(args, 0);
    // Without this, an empty name would test the writable folder itself and be answered with true.
    if (name.empty())
        return false;
    const std::string path = name[0] == '/' ? name : FileUtils::GetWritablePath() + name;
    return access(path.c_str(), F_OK) == 0;
}

// Asked afresh on each call, so SetLanguage takes effect without rebuilding the table.
JavaValue LangId(const JavaArgs&)
{
    return int32_t(language_choice >= 0 ? language_choice : LocaleLanguage::FromEnvironment());
}

// The desktop's stand-in for rewarded videos, or "not available" while
// videos are off.
void AddVideos(Methods& methods)
{
    // The fallback is made once and captured, so its memory of having logged lasts from call to
    // call.
    const JavaMethod canShow = NotAvailableOnce("canShowVideoAD", false);
    methods[{"canShowVideoAD", "()Z"}] = [canShow](const JavaArgs& args) {
        return videos_on ? JavaValue(true) : canShow(args);
    };
    const JavaMethod show = NotAvailable("showVideoAD", false);
    methods[{"showVideoAD", "(Z)Z"}] = [show](const JavaArgs& args) {
        if (!videos_on)
            return show(args);
        // Stays set until isVideoSawn asks or SetVideos clears it. Two videos started before the
        // question still give a single true.
        video_watched = true;
        PlatformLog("JavaHost: video watched");
        return JavaValue(true);
    };
    const JavaMethod sawn = NotAvailableOnce("isVideoSawn", false);
    methods[{"isVideoSawn", "()Z"}] = [sawn](const JavaArgs& args) {
        if (!videos_on)
            return sawn(args);
        // Read before it is cleared, so one started video is answered with true once and with
        // false after that.
        const bool watched = video_watched;
        video_watched = false;
        return JavaValue(watched);
    };
    // Without videos none may be watched in a level.
    methods[{"rewardsPerLevel", "()I"}] = [](const JavaArgs&) {
        return JavaValue(int32_t(videos_on ? kVideoRewardsPerLevel : 0));
    };
}

Methods AdsAndVideos()
{
    Methods methods;
    for (const char* name : {"showAdDown", "hideAdDown", "showAdDown2", "hideAdDown2", "showAdDown3",
                             "hideAdDown3", "showAdDown4", "hideAdDown4", "showAdLevel", "showAdLevel2"})
        methods[{name, "()Z"}] = NotAvailable(name, false);
    AddVideos(methods);
    return methods;
}

Methods PagesAndDialogs()
{
    Methods methods;
    for (const char* name : {"showTerms", "onPP", "showFB", "showTW"})
        methods[{name, "()V"}] = NotAvailable(name, {});
    // The key becomes "(Ljava/lang/String;)V": one string argument and no result.
    for (const char* name : {"showEULA", "showPP", "showTOS"})
        methods[{name, "(" + kString + ")V"}] = NotAvailable(name, {});
    methods[{"showExitDlg", "(" + kString + kString + kString + ")V"}] =
        NotAvailable("showExitDlg", {});
    methods[{"showRate", "(I)V"}] = NotAvailable("showRate", {});
    methods[{"isRateLevel", "(I)I"}] = NotAvailable("isRateLevel", int32_t(0));
    return methods;
}

Methods DeviceAndStore()
{
    Methods methods;
    // Gives "()Lorg/stupendoustobb/game/TobbActivity;". The std::string is needed because two
    // character pointers cannot be added.
    methods[{"getActivity", std::string("()L") + JavaHost::kActivityClass + ";"}] =
        Answer(JavaObject{&activity_object});
    methods[{"getGiftC", "()I"}] = Answer(int32_t(0));
    methods[{"getMC", "()I"}] = Answer(int32_t(0));
    methods[{"restoreConis", "()I"}] = Answer(int32_t(1000));
    methods[{"getBonusText1", "()" + kString}] = Answer(std::string());
    methods[{"getBonusText2", "()" + kString}] = Answer(std::string());
    methods[{"hideIntroProgress", "()F"}] = Answer(JavaHost::kDisplaySize);
    methods[{"isSkipUpdate", "()Z"}] = Answer(false);
    methods[{"isLowMemory", "()Z"}] = Answer(false);
    methods[{"getLangId", "()I"}] = LangId;
    methods[{"isFileExists", "(" + kString + ")Z"}] = FileExists;
    methods[{"addEvent", "(" + kString + ")V"}] = AddEvent;
    // A missing name or value arrives in the store as "" or 0, by way of Arg.
    methods[{"setSettingsValue", "(" + kString + "I)V"}] = [](const JavaArgs& args) {
        SettingsStore::Set(Arg<std::string>(args, 0), Arg<int32_t>(args, 1));
        return JavaValue();
    };
    methods[{"getSettingsValue", "(" + kString + ")I"}] = [](const JavaArgs& args) {
        return JavaValue(SettingsStore::Get(Arg<std::string>(args, 0)));
    };
    for (const char* name :
         {"setNoTerms", "setIsLoaded", "systemGC", "setThreadPrior", "showLoadingProgress", "hideLoadingProgress"})
        methods[{name, "()V"}] = Quiet();
    methods[{"updateIntroProgress", "(I)V"}] = Quiet();
    methods[{"updateLoadingProgress", "(I)V"}] = Quiet();
    return methods;
}

Methods ActivityMethods()
{
    Methods methods = DeviceAndStore();
    // merge moves over only keys not yet present, so on a clash the method added first stays.
    methods.merge(AdsAndVideos());
    methods.merge(PagesAndDialogs());
    return methods;
}

Methods& Table()
{
    static Methods table = ActivityMethods();
    return table;
}

} // namespace

// Both parts must match exactly. The pointer leads into the table: it survives changes to other
// entries, and after Replace on the same key it calls the new method, but Remove, RemoveAll and
// RestoreAll end its life.
const JavaMethod* JavaHost::GetStaticMethod(const std::string& name, const std::string& signature)
{
    const auto found = Table().find({name, signature});
    return found == Table().end() ? nullptr : &found->second;
}

void JavaHost::SetLanguage(int id)
{
    language_choice = id;
}

void JavaHost::SetVideos(bool on)
{
    // Adds 1 only on a real change, so setting the same state again does not bring the "not
    // available" lines back. A pending watched video is dropped either way.
    video_switches += videos_on != on;
    videos_on = on;
    video_watched = false;
}

void JavaHost::Remove(const std::string& name, const std::string& signature)
{
    Table().erase({name, signature});
}

void JavaHost::RemoveAll()
{
    Table().clear();
}

void JavaHost::Replace(const std::string& name, const std::string& signature, JavaMethod method)
{
    Table()[{name, signature}] = std::move(method);
}

void JavaHost::RestoreAll()
{
    // The new entries have logged nothing yet, so each question may log again. The language choice
    // is kept.
    Table() = ActivityMethods();
    SetVideos(false);
}
