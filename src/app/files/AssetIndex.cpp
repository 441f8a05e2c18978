/*
 * Answers whether a name belongs to the packaged assets, from a set filled on first use.
 * IsExistFile2 takes the lock, loads the index if the set is still empty and then looks the name
 * up. IsExistFile goes through File, which leads back to the same lookup.
 */
#include "app/files/AssetIndex.h"

#include <cctype>
#include <cstring>
#include <vector>

#include "app/files/File.h"
#include "app/log/Globals.h"
#include "platform/AssetManager.h"

std::set<std::string> ex_files;
std::mutex is_ex_mx;

namespace {

const char* const kBuiltInNames[] = {
    "btn_a.png", "btn_b.png", "btn_c.png", "btn_d.png", "btn_r.png", "btn_l.png",
    "button_exit.png", "pallid-tundra-logo.png",
};

// Splits the text at runs of whitespace, so "a.png\r\n  b.png" adds "a.png" and "b.png". A name
// containing a blank would become two entries, and duplicates collapse in the set.
void AddNames(const char* text, size_t length)
{
    const char* end = text + length;
    const char* p = text;
    while (p < end) {
        while (p < end && std::isspace(static_cast<unsigned char>(*p)))
            ++p;
        const char* start = p;
        while (p < end && !std::isspace(static_cast<unsigned char>(*p)))
            ++p;
        if (p > start)
            ex_files.emplace(start, p);
    }
}

// Only the packaged assets are asked: the index describes them alone.
bool LoadIndex()
{
    auto asset = AssetManager::Open("files.txt");
    if (!asset)
        return false;
    std::vector<char> text(static_cast<size_t>(asset->GetLength()));
    const size_t read = asset->Read(text.data(), text.size());
    asset->Close();
    // A part of the index would make every later name look missing, and
    // the error would name the first picture asked for instead of it.
    if (read != text.size())
        AppError("The asset index files.txt was read short: %zu of %zu bytes", read, text.size());
    AddToLog("buff: %d", static_cast<int>(text.size()));
    // The names end at the first NUL, if there is one.
    const void* nul = text.empty() ? nullptr : std::memchr(text.data(), 0, text.size());
    const size_t length = nul ? static_cast<size_t>(static_cast<const char*>(nul) - text.data())
                              : text.size();
    AddNames(text.data(), length);
    for (const char* name : kBuiltInNames)
        ex_files.insert(name);
    return true;
}

} // namespace

bool IsExistFile2(const std::string& name)
{
    std::lock_guard<std::mutex> lock(is_ex_mx);
    // A failed load leaves the set empty, so the next query tries again. After a successful one
    // the built-in names keep it non-empty, even if the index held no text.
    if (ex_files.empty() && !LoadIndex())
        return false;
    return ex_files.count(name) > 0;
}

bool IsExistFile(const std::string& name)
{
    return File::IsExistFile(name);
}
