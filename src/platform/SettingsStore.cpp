/*
 * Serves settings from one in-memory copy of the file, held in a function-local static. Lookups
 * and changes go through Values(), which checks the file's stamp and parses the file again when
 * the path or the stamp differs from the kept one. A change goes into the map first, then the
 * whole map is written out, and the new file is stamped so that the store's own write does not
 * look like an outside one. The state has no lock, so calls must not overlap.
 */
#include "platform/SettingsStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <vector>

#include <sys/stat.h>

#include "platform/AtomicFile.h"
#include "platform/FileUtils.h"
#include "platform/PlatformLog.h"

namespace {

// The end check refuses trailing text, so "12x" fails, while strtoll itself skips leading blanks
// and takes a plus sign. Parsing in 64 bits lets 2147483648 be seen as out of range. value is
// written only on success.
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

// Load splits at the first '=', so a key "a=b" would come back as key "a" with the value "b=1".
bool StorableKey(const std::string& key)
{
    return !key.empty() && key.find_first_of("=\r\n") == std::string::npos;
}

// Ten ignored lines are logged as the first 8 "and 2 more".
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

// Tells a file changed from outside from the one written or read last.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modified = 0;
    bool operator==(const FileStamp& o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               modified == o.modified;
    }
};

FileStamp StampOf(const std::string& path)
{
    FileStamp stamp;
    struct stat info;
    // A missing file gives the default stamp, and two such stamps are equal, so an absent file is
    // not read again at each lookup.
    if (stat(path.c_str(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modified = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    return stamp;
}

} // namespace

std::string SettingsStore::Path()
{
    return FileUtils::GetWritablePath() + kFileName;
}

std::map<std::string, int32_t> SettingsStore::Load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string text(kMaxBytes, '\0');
    in.read(&text[0], static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));

    std::map<std::string, int32_t> values;
    // Keys already dropped as doubled: for a=1, a=2, a=3 the second line erases the first and
    // enters a here, so the third is refused too instead of being stored as new.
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

namespace {

// The store as read: which file, as it stood on the disk, and its values.
struct Kept {
    std::string path;
    FileStamp stamp;
    std::map<std::string, int32_t> values;
    bool loaded = false;
    int batches = 0;
    // The keys changed since the file was written, in the order set.
    std::vector<std::string> pending;
};

Kept& Store()
{
    static Kept kept;
    return kept;
}

} // namespace

std::map<std::string, int32_t>& SettingsStore::Values()
{
    Kept& kept = Store();
    const std::string path = Path();
    // Stamped before the read: a change that lands during Load leaves an older stamp here, and the
    // next lookup reads again.
    const FileStamp stamp = StampOf(path);
    if (!kept.loaded || kept.path != path || !(kept.stamp == stamp)) {
        kept.values = Load(path);
        kept.path = path;
        kept.stamp = stamp;
        kept.loaded = true;
        kept.pending.clear();
    }
    return kept.values;
}

int32_t SettingsStore::Get(const std::string& key)
{
    const auto& values = Values();
    const auto found = values.find(key);
    return found == values.end() ? kUnset : found->second;
}

bool SettingsStore::Set(const std::string& key, int32_t value)
{
    if (!StorableKey(key)) {
        PlatformLog("Settings: key \"%s\" cannot be stored", key.c_str());
        return false;
    }
    // Values() may reload and clear pending, so it must run before the key is noted there.
    Values()[key] = value;
    Kept& kept = Store();
    if (std::find(kept.pending.begin(), kept.pending.end(), key) == kept.pending.end())
        kept.pending.push_back(key);
    // Within a batch, true only means that the change is held in memory; a later write failure
    // shows in the log alone.
    return kept.batches > 0 || Write();
}

// The whole store into its file; a failure is logged for each change lost.
bool SettingsStore::Write()
{
    Kept& kept = Store();
    std::string text;
    for (const auto& [name, number] : kept.values)
        text += name + "=" + std::to_string(number) + "\n";
    std::string reason;
    const bool stored = AtomicFile::Replace(kept.path, text, &reason);
    if (!stored) {
        for (const std::string& key : kept.pending)
            PlatformLog("Settings: %s not stored: %s", key.c_str(), reason.c_str());
        // What the file holds is what a next lookup must see.
        kept.loaded = false;
    }
    kept.stamp = StampOf(kept.path);
    kept.pending.clear();
    return stored;
}

SettingsStore::Batch::Batch()
{
    ++Store().batches;
}

// Batches nest by count: an inner one ending takes 2 to 1 and writes nothing, and the outer one
// writes if a key is pending.
SettingsStore::Batch::~Batch()
{
    Kept& kept = Store();
    if (--kept.batches == 0 && !kept.pending.empty())
        Write();
}
