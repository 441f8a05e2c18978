/*
 * Keeps the file as one string and finds each value by searching it again. A query locates the
 * section's header, FindParam finds the key behind it and ValueAt cuts out the text, which the
 * getters then convert. Queries without a section start from the header remembered by
 * SetDefineSection, which must therefore follow the open. A missing parameter ends the process in
 * Value, so optional ones need IsExistParam first.
 */
#include "app/files/IniFile.h"

#include <algorithm>
#include <cstring>

#include "app/files/File.h"
#include "app/log/Globals.h"
#include "app/files/IniValues.h"

namespace {

std::string Header(const std::string& section)
{
    return "[" + section + "]";
}

// Works on its own copy of the value: "1,5" becomes "1.5" before the conversion.
float CommaFloat(std::string value)
{
    std::replace(value.begin(), value.end(), ',', '.');
    return IniToFloat(value);
}

} // namespace

IniFile::IniFile() : section_start(std::string::npos) {}

IniFile::~IniFile() = default;

void IniFile::Open(const std::string& name)
{
    if (!OpenRet(name))
        AppError("File %s not open: %s", name.c_str(), File::WhyNotRead(name).c_str());
}

bool IniFile::OpenRet(const std::string& name)
{
    text.clear();
    // The remembered offset belongs to the old text, so a reopened file needs SetDefineSection
    // again.
    section_start = std::string::npos;
    File file;
    file.Open(name);
    if (!file)
        return false;
    // The text is searched as a C string: it ends at the first NUL.
    const char* bytes = reinterpret_cast<const char*>(file.GetData());
    text.assign(bytes, strnlen(bytes, static_cast<size_t>(file.GetLength())));
    return true;
}

bool IniFile::IsExistSection(const std::string& section) const
{
    return text.find(Header(section)) != std::string::npos;
}

void IniFile::SetDefineSection(const std::string& section)
{
    define_section = section;
    section_start = text.find(Header(section));
    if (section_start == std::string::npos)
        AppError("Section %s not found\n", section.c_str());
}

size_t IniFile::FindParam(size_t header, const std::string& key) const
{
    if (header == std::string::npos)
        return std::string::npos;
    // The key must be followed by exactly one blank and the '='; "speed=10" is not found.
    const size_t found = text.find(key + " =", header);
    if (found == std::string::npos)
        return std::string::npos;
    // The section's own header accounts for two brackets, and a third means that another header or
    // a bracketed value lies between. In "[a] x = 1 [b] y = 2", looked up from [a], x has two
    // brackets before it and is accepted, while y has four and is refused. Brackets within the
    // wanted value lie after found and do not count.
    const auto brackets = std::count_if(text.begin() + static_cast<std::ptrdiff_t>(header),
                                        text.begin() + static_cast<std::ptrdiff_t>(found),
                                        [](char c) { return c == '[' || c == ']'; });
    return brackets < 3 ? found : std::string::npos;
}

bool IniFile::IsExistParam(const std::string& section, const std::string& key) const
{
    return FindParam(text.find(Header(section)), key) != std::string::npos;
}

bool IniFile::IsExistParam(const std::string& key) const
{
    return FindParam(section_start, key) != std::string::npos;
}

std::string IniFile::ValueAt(size_t found) const
{
    // For "name = Bob  " followed by a line end, start is 7 and end is 12, and the trim moves last
    // back to 10, leaving "Bob".
    size_t start = text.find('=', found) + 1;
    // Skips blanks but not line ends, so an empty value stays empty instead of taking up the next
    // line. The min turns "not found" into the end of the text.
    start = std::min(text.find_first_not_of(' ', start), text.size());
    const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    size_t last = end;
    // Trailing blanks go, but never the value's first character.
    while (last > start + 1 && text[last - 1] == ' ')
        --last;
    std::string value = text.substr(start, last - start);
    // The word NULL stands for an empty value.
    return value == "NULL" ? std::string() : value;
}

std::string IniFile::Value(const std::string& section, const std::string& key) const
{
    const size_t found = FindParam(text.find(Header(section)), key);
    // AppError does not return, so ValueAt is never given npos.
    if (found == std::string::npos)
        AppError("IniParam = %s in section = %s not found.", key.c_str(), section.c_str());
    return ValueAt(found);
}

std::string IniFile::Value(const std::string& key) const
{
    // Without a chosen section section_start is npos, and the lookup fails like one for a missing
    // key.
    const size_t found = FindParam(section_start, key);
    if (found == std::string::npos)
        AppError("IniParam = %s in section = %s not found.", key.c_str(), define_section.c_str());
    return ValueAt(found);
}

void IniFile::GetBuff(const std::string& section, const std::string& key, char* buffer,
                      size_t size) const
{
    // A value that is too long is cut and still terminated: size 4 stores "abc" of "abcdef".
    strcpy2(buffer, Value(section, key).c_str(), size);
}

void IniFile::GetBuff(const std::string& key, char* buffer, size_t size) const
{
    strcpy2(buffer, Value(key).c_str(), size);
}

int32_t IniFile::GetDWORD(const std::string& section, const std::string& key) const
{
    return IniToInt(Value(section, key));
}

int32_t IniFile::GetDWORD(const std::string& key) const
{
    return IniToInt(Value(key));
}

float IniFile::Getfloat(const std::string& section, const std::string& key) const
{
    return CommaFloat(Value(section, key));
}

float IniFile::Getfloat(const std::string& key) const
{
    return CommaFloat(Value(key));
}

std::string IniFile::GetString(const std::string& section, const std::string& key) const
{
    return Value(section, key);
}

std::string IniFile::GetString(const std::string& key) const
{
    return Value(key);
}

int32_t GetIniDWORD(const std::string& file, const std::string& section, const std::string& key)
{
    // The file is read anew on each call; for several values, one IniFile kept open saves the
    // repeated loading.
    IniFile ini;
    ini.Open(file);
    return ini.GetDWORD(section, key);
}

float GetInifloat(const std::string& file, const std::string& section, const std::string& key)
{
    IniFile ini;
    ini.Open(file);
    return ini.Getfloat(section, key);
}

std::string GetIniString(const std::string& file, const std::string& section, const std::string& key)
{
    IniFile ini;
    ini.Open(file);
    return ini.GetString(section, key);
}
