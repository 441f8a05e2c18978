#pragma once

#include <string>
#include <vector>

#include "support/TempDir.h"

// A temporary assets folder: files added to it are listed in its
// "files.txt", and the asset layer and the asset index look here until the
// next folder is made.
class PictureFolder {
public:
    PictureFolder();
    ~PictureFolder();
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;

    void Add(const std::string& name, const std::vector<unsigned char>& bytes);
    // Deletes the file and drops it from the index.
    void Remove(const std::string& name);
    const std::string& path() const { return dir_.path(); }

private:
    void WriteIndex();

    TempDir dir_;
    std::vector<std::string> names_;
};
