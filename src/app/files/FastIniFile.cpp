/*
 * Parses an INI file in one pass and then answers queries from sorted tables. Open feeds each line
 * to ParseLine, which starts a section or adds a parameter to the latest one. Sections, keys,
 * values and lookup run in parallel: one section index selects the entry in all four. A query
 * turns the section into such an index, and Find maps the key to its value.
 */
#include "app/files/FastIniFile.h"

#include <cstring>
#include <sstream>

#include "app/files/File.h"
#include "app/log/Globals.h"
#include "app/files/IniValues.h"

bool FastIniFile::ParamData::operator<(const ParamData& other) const
{
    return std::strcmp(name, other.name) < 0;
}

FastIniFile::FastIniFile() : current_section(0) {}

bool FastIniFile::Open(const std::string& name)
{
    File file;
    file.Open(name);
    if (!file)
        return false;
    std::string line;
    // Eof is raised by the call that finds nothing left, not by the one that takes the last line,
    // so a last line without a line end is still parsed.
    for (file.Gets(line); !file.Eof(); file.Gets(line))
        ParseLine(line);
    return true;
}

void FastIniFile::ParseLine(const std::string& line)
{
    // A '[' anywhere makes a header, even inside a value.
    const size_t bracket = line.find('[');
    if (bracket != std::string::npos) {
        AddSection(line, bracket);
        return;
    }
    const size_t equals = line.find('=');
    if (equals != std::string::npos)
        AddParam(line, equals);
}

void FastIniFile::AddSection(const std::string& line, size_t bracket)
{
    const size_t close = line.find(']', bracket + 1);
    if (close == std::string::npos)
        AppError("Error 1 in ini string %s \n", line.substr(0, bracket).c_str());
    // All four tables must grow together, or a section index would pick entries of different
    // sections. Text before or after the brackets is dropped.
    sections.push_back(line.substr(bracket + 1, close - bracket - 1));
    keys.emplace_back();
    values.emplace_back();
    lookup.emplace_back();
}

// Needs blanks around the '=': "speed = 10" splits into "speed", "=" and "10", while "speed=10" is
// read as one word and ends the process.
void FastIniFile::AddParam(const std::string& line, size_t equals)
{
    std::istringstream words(line);
    std::string key, assign;
    words >> key >> assign;
    if (assign != "=")
        AppError("Error 2 in ini string %s \n", line.c_str());
    size_t start = line.find_first_not_of(' ', equals + 1);
    start = start == std::string::npos ? line.size() : start;
    // For "speed = 10  " the '=' is at 6, start is 8 and end is 9, which leaves "10". For "speed
    // =" end falls on the '=' before start, and the value is empty.
    const size_t end = line.find_last_not_of(" \r\n");
    const std::string value = end == std::string::npos || end < start
                                  ? std::string()
                                  : line.substr(start, end + 1 - start);
    // Lines that have no section or do not fit the tables are left out.
    if (sections.empty() || key.size() > MAX_KEY || value.size() > MAX_VALUE) {
        AddToLog("Ini string skipped: %s", line.c_str());
        return;
    }
    ParamData entry;
    std::memcpy(entry.name, key.c_str(), key.size() + 1);
    entry.index = static_cast<int32_t>(values.back().size());
    keys.back().push_back(key);
    values.back().push_back(value);
    // The set refuses a second entry of the same name, so the first value of a repeated key is the
    // one found, although the later one is stored too.
    lookup.back().insert(entry);
}

void FastIniFile::SetDefineSection(const std::string& section)
{
    current_section = SectionIndex(section);
}

int32_t FastIniFile::SectionIndex(const std::string& section) const
{
    int32_t index = 0;
    while (index < static_cast<int32_t>(sections.size()) && sections[index] != section)
        ++index;
    // An unknown section yields sections.size(), an index that Find rejects. Of two sections with
    // the same name the first is found.
    return index;
}

const std::string* FastIniFile::Find(int32_t section, const std::string& key) const
{
    // The key length test also keeps the copy below within probe.name. A longer key cannot be in
    // the tables, as AddParam leaves it out.
    if (section < 0 || section >= static_cast<int32_t>(sections.size()) || key.size() > MAX_KEY)
        return nullptr;
    // The index of the probe stays unset, because the ordering compares names alone.
    ParamData probe;
    std::memcpy(probe.name, key.c_str(), key.size() + 1);
    const auto found = lookup[section].find(probe);
    return found == lookup[section].end() ? nullptr : &values[section][found->index];
}

int32_t FastIniFile::GetDWORD(const std::string& key) const
{
    const std::string* value = Find(current_section, key);
    return value ? IniToInt(*value) : 0;
}

float FastIniFile::Getfloat(const std::string& key) const
{
    const std::string* value = Find(current_section, key);
    return value ? IniToFloat(*value) : 0.0f;
}

std::string FastIniFile::GetString(const std::string& key) const
{
    const std::string* value = Find(current_section, key);
    return value ? *value : std::string();
}

int32_t FastIniFile::GetDWORD(const std::string& section, const std::string& key) const
{
    const std::string* value = Find(SectionIndex(section), key);
    return value ? IniToInt(*value) : 0;
}

float FastIniFile::Getfloat(const std::string& section, const std::string& key) const
{
    const std::string* value = Find(SectionIndex(section), key);
    return value ? IniToFloat(*value) : 0.0f;
}

std::string FastIniFile::GetString(const std::string& section, const std::string& key) const
{
    const std::string* value = Find(SectionIndex(section), key);
    return value ? *value : std::string();
}
