#include "platform/SettingsStore.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/FileUtils.h"
#include "platform/PlatformLog.h"

namespace {

bool ParseValue(const std::string& text, int32_t& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    const long long number = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size() || number < INT32_MIN || number > INT32_MAX)
        return false;
    value = static_cast<int32_t>(number);
    return true;
}

bool StorableKey(const std::string& key)
{
    return !key.empty() && key.find_first_of("=\r\n") == std::string::npos;
}

constexpr size_t kListed = 8;

// Says once per content of the file which of its lines are read as unset.
void ReportIgnored(const std::string& path, const std::string& text, const std::vector<std::string>& ignored)
{
    static size_t reported = 0;
    const size_t seen = std::hash<std::string>()(text);
    if (ignored.empty() || seen == reported)
        return;
    reported = seen;
    std::string list;
    for (size_t i = 0; i < ignored.size() && i < kListed; ++i)
        list += (i ? ", " : "") + ignored[i];
    if (ignored.size() > kListed)
        list += " and " + std::to_string(ignored.size() - kListed) + " more";
    PlatformLog("Settings: %s: ignored %s", path.c_str(), list.c_str());
}

} // namespace

std::string SettingsStore::Path()
{
    return FileUtils::GetWritablePath() + kFileName;
}

std::map<std::string, int32_t> SettingsStore::Load()
{
    const std::string path = Path();
    std::ifstream in(path, std::ios::binary);
    std::string text(kMaxBytes, '\0');
    in.read(&text[0], static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));

    std::map<std::string, int32_t> values;
    std::set<std::string> twice;
    std::vector<std::string> ignored;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.empty())
            continue;
        const size_t equals = line.find('=');
        const std::string key = equals == std::string::npos ? std::string() : line.substr(0, equals);
        int32_t value = 0;
        const char* why = nullptr;
        if (line.size() > kMaxLine)
            why = "too long";
        else if (key.empty() || !ParseValue(line.substr(equals + 1), value))
            why = "not key=integer";
        else if (values.count(key) || twice.count(key))
            why = "key given twice";
        if (!why) {
            values[key] = value;
            continue;
        }
        ignored.push_back("line " + std::to_string(number) + " " + why);
        // Neither of two values of one key is to be trusted.
        if (!key.empty() && line.size() <= kMaxLine && values.erase(key))
            twice.insert(key);
    }
    ReportIgnored(path, text, ignored);
    return values;
}

int32_t SettingsStore::Get(const std::string& key)
{
    const auto values = Load();
    const auto found = values.find(key);
    return found == values.end() ? kUnset : found->second;
}

bool SettingsStore::Set(const std::string& key, int32_t value)
{
    if (!StorableKey(key)) {
        PlatformLog("Settings: key \"%s\" cannot be stored", key.c_str());
        return false;
    }
    auto values = Load();
    values[key] = value;
    std::string text;
    for (const auto& [name, number] : values)
        text += name + "=" + std::to_string(number) + "\n";
    std::string reason;
    if (AtomicFile::Replace(Path(), text, &reason))
        return true;
    PlatformLog("Settings: %s not stored: %s", key.c_str(), reason.c_str());
    return false;
}
