#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

// A Java object reference; a null handle is the null reference.
struct JavaObject {
    const void* handle = nullptr;
};

inline bool operator==(const JavaObject& a, const JavaObject& b)
{
    return a.handle == b.handle;
}

// A value crossing to or from Java: nothing (a void result), boolean, int,
// float, string or object.
using JavaValue = std::variant<std::monostate, bool, int32_t, float, std::string, JavaObject>;
using JavaArgs = std::vector<JavaValue>;
using JavaMethod = std::function<JavaValue(const JavaArgs&)>;

// Our stand-in for the app's Java activity: its static methods in a table
// keyed by name and JNI signature, found the way a Java method is found.
// The settings store lives in the data path, analytics events go to
// "events.log" there, and what a desktop lacks (ads, videos, rating, social
// and legal pages) answers "not available" and is logged.
class JavaHost {
public:
    JavaHost() = delete;

    static constexpr const char* kActivityClass = "org/stupendoustobb/game/TobbActivity";
    static constexpr const char* kEventsFile = "events.log";
    // The display size handed back when the intro progress is hidden: a
    // phone-sized screen, whose on-screen pads keep their default places.
    static constexpr float kDisplaySize = 4.0f;

    // The method of that name and signature, or null when the activity
    // has none.
    static const JavaMethod* GetStaticMethod(const std::string& name, const std::string& signature);

    // The program's language choice; -1 leaves it to the locale.
    static void SetLanguage(int id);
    // Rewarded videos (off by default): while on, one can always be shown,
    // and one started counts as watched at once, reported once.
    static void SetVideos(bool on);

    // Changes to the table, for callers that must see a method missing or
    // answering otherwise; RestoreAll brings the activity's own table back,
    // without videos.
    static void Remove(const std::string& name, const std::string& signature);
    static void RemoveAll();
    static void Replace(const std::string& name, const std::string& signature, JavaMethod method);
    static void RestoreAll();
};
