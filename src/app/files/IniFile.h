#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// An INI file searched in its raw text at every query.
class IniFile {
public:
    static constexpr size_t BUFF_SIZE = 1024;

    IniFile();
    ~IniFile();

    // Ends the process when the file cannot be read.
    void Open(const std::string& name);
    bool OpenRet(const std::string& name);

    bool IsExistSection(const std::string& section) const;
    // Ends the process when the section does not occur.
    void SetDefineSection(const std::string& section);

    // Whether the key occurs after the section's header, before any
    // further bracket.
    bool IsExistParam(const std::string& section, const std::string& key) const;
    bool IsExistParam(const std::string& key) const;

    // The value, cut to fit a buffer of size bytes; a missing parameter
    // ends the process.
    void GetBuff(const std::string& section, const std::string& key, char* buffer, size_t size) const;
    void GetBuff(const std::string& key, char* buffer, size_t size) const;

    int32_t GetDWORD(const std::string& section, const std::string& key) const;
    int32_t GetDWORD(const std::string& key) const;
    // A ',' in the value reads as the decimal point.
    float Getfloat(const std::string& section, const std::string& key) const;
    float Getfloat(const std::string& key) const;
    std::string GetString(const std::string& section, const std::string& key) const;
    std::string GetString(const std::string& key) const;

private:
    size_t FindParam(size_t header, const std::string& key) const;
    std::string ValueAt(size_t found) const;
    std::string Value(const std::string& section, const std::string& key) const;
    std::string Value(const std::string& key) const;

    std::string define_section;
    std::string text;
    size_t section_start;
};

// One value from a file opened for the call; a missing file ends the process.
int32_t GetIniDWORD(const std::string& file, const std::string& section, const std::string& key);
float GetInifloat(const std::string& file, const std::string& section, const std::string& key);
std::string GetIniString(const std::string& file, const std::string& section, const std::string& key);
