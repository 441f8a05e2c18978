/*
 * Loads a file whole and serves it from memory through a read position. Open tries the packaged
 * assets first and the file utilities second; a null data pointer after both means failure. Read
 * and Gets advance pos and raise eof when they ask for more than is left, not when they merely
 * reach the end.
 */
#include "app/files/File.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "app/files/AssetIndex.h"
#include "app/log/Globals.h"
#include "platform/AssetManager.h"
#include "platform/FileUtils.h"

std::mutex open_mx;
std::map<std::string, std::string> File::fmap;

File::File() : len(0), pos(0), eof(false) {}

File::~File() = default;

bool File::Open(const std::string& name)
{
    std::lock_guard<std::mutex> lock(open_mx);
    // A name missing from the index is only logged; the open is still attempted. The lookup takes
    // is_ex_mx while open_mx is held, which fixes the lock order.
    if (!IsExistFile2(name))
        AddToLog("File Not Exists: %s", name.c_str());
    data.reset();
    len = 0;
    ReadAsset(name);
    if (!data)
        data = FileUtils::GetFileData(name, "rb", &len);
    pos = 0;
    eof = false;
    return true;
}

void File::ReadAsset(const std::string& name)
{
    auto asset = AssetManager::Open(name);
    // Returning with data still null is what sends Open to the file utilities. The size limit
    // keeps the length within the 32-bit len.
    if (!asset || asset->GetLength() >= std::numeric_limits<int32_t>::max())
        return;
    const size_t length = static_cast<size_t>(asset->GetLength());
    data.reset(new unsigned char[length + 1]);
    len = static_cast<int32_t>(asset->Read(data.get(), length));
    data[len] = 0;
    asset->Close();
}

void File::Read(void* destination, uint32_t count)
{
    // With len 10, pos 8 and count 4, two bytes are copied, two are zeroed, pos becomes 10 and eof
    // is set. A count of 2 would have left eof clear.
    auto* out = static_cast<unsigned char*>(destination);
    const uint32_t left = pos < len ? static_cast<uint32_t>(len - pos) : 0;
    const uint32_t copied = std::min(count, left);
    if (copied > 0)
        std::memcpy(out, data.get() + pos, copied);
    if (copied < count)
        std::memset(out + copied, 0, count - copied);
    if (left == 0 || copied < count)
        eof = true;
    pos += static_cast<int32_t>(copied);
}

bool File::AtLineEnd() const
{
    // Callers test pos < len first, as the index is not checked here.
    const unsigned char c = data[pos];
    return c == 0 || c == '\n' || c == '\r';
}

void File::Gets(char* buffer, int capacity)
{
    if (pos >= len) {
        eof = true;
        return;
    }
    int copied = 0;
    for (; pos < len && !AtLineEnd(); ++pos) {
        // Whatever does not fit is dropped, so one call still takes one line.
        if (copied + 1 < capacity)
            buffer[copied++] = static_cast<char>(data[pos]);
    }
    if (capacity > 0)
        buffer[copied] = '\0';
    SkipLineEnds();
}

void File::Gets(std::string& line)
{
    if (pos >= len) {
        eof = true;
        return;
    }
    const int32_t start = pos;
    while (pos < len && !AtLineEnd())
        ++pos;
    line.assign(reinterpret_cast<const char*>(data.get()) + start, static_cast<size_t>(pos - start));
    SkipLineEnds();
}

void File::SkipLineEnds()
{
    // Takes the whole run of line ends, so "a\r\n\r\nb" gives "a" and then "b" with no empty line
    // between.
    while (pos < len && AtLineEnd())
        ++pos;
}

int File::FindFile(char*, char*, char*)
{
    return 0;
}

bool File::IsExistFile(const std::string& name)
{
    return IsExistFile2(std::string(name));
}

std::string File::WhyNotRead(const std::string& name)
{
    const std::string why = AssetManager::WhyNotOpen(name);
    return why.empty() ? "the file could not be read whole" : why;
}

void File::DestroyPack()
{
    fmap.clear();
}
