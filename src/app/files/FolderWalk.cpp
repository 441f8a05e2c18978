/*
 * Lists folders and walks them depth first, adding each folder ahead of its contents. The two
 * output queues grow in step, so equal positions describe the same entry.
 */
#include "app/files/FolderWalk.h"

#include <cstdio>

#include <dirent.h>
#include <sys/stat.h>

#include "app/log/Globals.h"

std::vector<std::string> travelDirectory(const std::string& path)
{
    std::vector<std::string> entries;
    DIR* dir = opendir(path.c_str());
    if (!dir)
        return entries;
    while (const dirent* entry = readdir(dir))
        entries.emplace_back(entry->d_name);
    closedir(dir);
    return entries;
}

void FindFiles(const std::string& path, std::deque<std::string>& names,
               std::deque<std::string>& paths)
{
    // The listing is complete and its folder closed before the recursion starts, so deep trees do
    // not pile up open handles.
    for (const std::string& entry : travelDirectory(path)) {
        if (entry == "." || entry == "..")
            continue;
        const std::string full = path + "/" + entry;
        names.push_back(entry);
        paths.push_back(full);
        AddToLog("InitFile: %s ", full.c_str());
        // A link back up the tree would never end the walk.
        struct stat info;
        // lstat describes a link itself, so a linked folder is listed but not entered.
        if (lstat(full.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
            FindFiles(full, names, paths);
    }
}

int DeleteFile(const char* name)
{
    return std::remove(name);
}
