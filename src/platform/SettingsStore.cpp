#include "platform/SettingsStore.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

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
    if (errno != 0 || *end != '\0' || number < INT32_MIN || number > INT32_MAX)
        return false;
    value = static_cast<int32_t>(number);
    return true;
}

bool StorableKey(const std::string& key)
{
    return !key.empty() && key.find_first_of("=\r\n") == std::string::npos;
}

} // namespace

std::string SettingsStore::Path()
{
    return FileUtils::GetWritablePath() + kFileName;
}

std::map<std::string, int32_t> SettingsStore::Load()
{
    std::map<std::string, int32_t> values;
    std::ifstream in(Path());
    std::string line;
    while (std::getline(in, line)) {
        const size_t equals = line.find('=');
        int32_t value = 0;
        // Lines that are not "key=integer" are someone else's edits: skip them.
        if (equals != std::string::npos && equals > 0 && ParseValue(line.substr(equals + 1), value))
            values[line.substr(0, equals)] = value;
    }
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
