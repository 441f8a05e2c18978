#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

// The packaged assets: one folder whose files are opened by their path
// relative to it. A name that would leave the folder is never found.
class AssetManager {
public:
    // An open asset; closed when released.
    class Asset {
    public:
        Asset(std::FILE* file, int64_t length);
        Asset(const Asset&) = delete;
        Asset& operator=(const Asset&) = delete;
        ~Asset();

        int64_t GetLength() const { return length_; }
        // Reads up to count bytes; answers how many were read.
        size_t Read(void* buffer, size_t count);
        void Close();

    private:
        std::FILE* file_;
        int64_t length_;
    };

    // The folder; until set, $TOBB_ASSETS, else "assets".
    static void SetRoot(const std::string& dir);
    static std::string GetRoot();

    // Null when the folder holds no regular file of that name.
    static std::unique_ptr<Asset> Open(const std::string& name);
    // Why Open finds no file of that name, in plain words ("No such file or
    // directory"); empty when it does.
    static std::string WhyNotOpen(const std::string& name);

    // Whether the name is a relative path that stays inside the folder.
    static bool IsInside(const std::string& name);
};
