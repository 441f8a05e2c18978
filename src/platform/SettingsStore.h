#pragma once

#include <cstdint>
#include <map>
#include <string>

// The activity's persistent settings: 32-bit integers by text key, kept as
// "key=value" lines in a file in the data path. The file is read once and
// kept (again only when another data path is current, or the file was
// changed from outside), and rewritten whole at every change, or once at
// the end of a batch of changes, so it always holds what was set last.
// Lines that are not ours (garbage, over-long lines, numbers that are no
// 32-bit integers, a key given twice) are logged once and read as unset;
// the next change writes them away.
class SettingsStore {
public:
    SettingsStore() = delete;

    static constexpr const char* kFileName = "settings.txt";
    // What a key never written reads as.
    static constexpr int32_t kUnset = -1;
    // Longer lines are no settings of ours; the file is read no further
    // than kMaxBytes.
    static constexpr size_t kMaxLine = 256;
    static constexpr size_t kMaxBytes = 64 * 1024;

    static int32_t Get(const std::string& key);
    // False, and logged, when the key cannot be stored (empty, or holding
    // '=' or a line break) or the file cannot be replaced.
    static bool Set(const std::string& key, int32_t value);

    static std::string Path();

    // While one lives, changes are kept and the file is written once, when
    // the last one goes.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

private:
    static std::map<std::string, int32_t>& Values();
    static std::map<std::string, int32_t> Load(const std::string& path);
    static bool Write();
};
