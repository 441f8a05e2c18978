/*
 * Keeps a temporary folder's files and its files.txt in step: each change rewrites the whole list
 * from names_, one name a line, then empties ex_files under is_ex_mx so that no lookup goes on
 * using the old list.
 */
#include "PictureFolder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>

#include "app/files/AssetIndex.h"
#include "platform/AssetManager.h"

namespace {

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

PictureFolder::PictureFolder()
{
    AssetManager::SetRoot(dir_.path());
    WriteIndex();
}

PictureFolder::~PictureFolder()
{
    std::lock_guard<std::mutex> lock(is_ex_mx);
    ex_files.clear();
}

void PictureFolder::Add(const std::string& name, const std::vector<unsigned char>& bytes)
{
    WriteBytes(dir_ / name, bytes);
    names_.push_back(name);
    WriteIndex();
}

void PictureFolder::Remove(const std::string& name)
{
    std::remove((dir_ / name).c_str());
    // This is the algorithm's remove, not the file deletion above. It drops every entry equal to
    // name, so a name added twice goes altogether.
    names_.erase(std::remove(names_.begin(), names_.end(), name), names_.end());
    WriteIndex();
}

// The index is read again at the next lookup.
void PictureFolder::WriteIndex()
{
    std::string text;
    for (const std::string& name : names_)
        text += name + "\n";
    WriteBytes(dir_ / "files.txt", std::vector<unsigned char>(text.begin(), text.end()));
    std::lock_guard<std::mutex> lock(is_ex_mx);
    ex_files.clear();
}
