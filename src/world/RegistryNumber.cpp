/*
 * Converts an attribute of a registry entry to a number and reports text that does not parse
 * whole, or lies outside the range, through AppError. RegistryInt goes through RegistryNumber, so
 * the range applies before the fraction is cut.
 */
#include "world/RegistryNumber.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include <tinyxml.h>

#include "app/log/Globals.h"

namespace {

const char* Named(const TiXmlElement* entry, const char* attribute)
{
    const char* value = entry->Attribute(attribute);
    return value ? value : "";
}

// The whole text as a number; false for an empty text, trailing words and
// what does not fit a double.
bool Parse(const char* text, double& value)
{
    char* end = nullptr;
    value = std::strtod(text, &end);
    if (end == text)
        return false;
    while (std::isspace(static_cast<unsigned char>(*end)))
        ++end;
    return *end == '\0';
}

}  // namespace

double RegistryNumber(const TiXmlElement* entry, const char* name, double fallback, RegistryRange range)
{
    const char* text = entry ? entry->Attribute(name) : nullptr;
    // The fallback skips the range check.
    if (!text)
        return fallback;
    double value = 0.0;
    // strtod accepts "nan" and "inf" and turns 1e999 into infinity, so a successful parse still
    // needs the finite test.
    if (!Parse(text, value) || !std::isfinite(value) || value < range.lo || value > range.hi)
        AppError("%s: the registry entry \"%s\" has %s \"%s\", not a number within %g..%g", Named(entry, "ClassName"),
                 Named(entry, "File"), name, text, range.lo, range.hi);
    return value;
}

int RegistryInt(const TiXmlElement* entry, const char* name, int fallback, RegistryRange range)
{
    // 2.9 becomes 2 and -2.9 becomes -2; the range must fit an int.
    return static_cast<int>(RegistryNumber(entry, name, fallback, range));
}
