#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

// Held for the whole of File::Open; taken before is_ex_mx.
extern std::mutex open_mx;

// Reads one data file whole into memory and hands it out as bytes or lines.
class File {
public:
    File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    // Reads the whole file from the packaged assets, else through the file
    // utilities. Always true: operator! tells whether anything was read.
    bool Open(const std::string& name);
    bool operator!() const { return !data; }

    // Copies count bytes on; what lies past the end is zero-filled and
    // sets eof.
    void Read(void* destination, uint32_t count);
    // The next non-empty line (CR, LF and NUL end lines), cut to fit a
    // buffer of capacity bytes; at the end the buffer is left alone and eof
    // is set.
    void Gets(char* buffer, int capacity);
    // The same, for a line of any length.
    void Gets(std::string& line);
    bool Eof() const { return eof; }

    // The bytes read (followed by a NUL that the length does not count).
    const unsigned char* GetData() const { return data.get(); }
    int32_t GetLength() const { return len; }

    int FindFile(char* a, char* b, char* c);
    static bool IsExistFile(const std::string& name);
    // Why an asset of that name cannot be read, in plain words, for the
    // messages of those who must have it.
    static std::string WhyNotRead(const std::string& name);
    static void DestroyPack();

    static std::map<std::string, std::string> fmap;

private:
    void ReadAsset(const std::string& name);
    bool AtLineEnd() const;
    void SkipLineEnds();

    std::unique_ptr<unsigned char[]> data;
    int32_t len;
    int32_t pos;
    bool eof;
};
