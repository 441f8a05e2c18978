#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

// An INI file parsed once into sections, keys and values. Queries for a
// key or section the file does not hold answer 0, 0.0 or the empty text.
class FastIniFile {
public:
    static constexpr size_t MAX_KEY = 63;
    static constexpr size_t MAX_VALUE = 255;

    struct ParamData {
        char name[MAX_KEY + 1];
        int32_t index;
        bool operator<(const ParamData& other) const;
    };

    FastIniFile();

    // False when the file cannot be read; malformed lines end the process.
    bool Open(const std::string& name);

    // The first section of exactly that name, else one past the last.
    void SetDefineSection(const std::string& section);

    int32_t GetDWORD(const std::string& key) const;
    float Getfloat(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    int32_t GetDWORD(const std::string& section, const std::string& key) const;
    float Getfloat(const std::string& section, const std::string& key) const;
    std::string GetString(const std::string& section, const std::string& key) const;

private:
    void ParseLine(const std::string& line);
    void AddSection(const std::string& line, size_t bracket);
    void AddParam(const std::string& line, size_t equals);
    int32_t SectionIndex(const std::string& section) const;
    const std::string* Find(int32_t section, const std::string& key) const;

    std::vector<std::string> sections;
    std::vector<std::vector<std::string>> keys;
    std::vector<std::vector<std::string>> values;
    std::vector<std::set<ParamData>> lookup;
    int32_t current_section;
};
