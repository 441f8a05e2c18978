/*
 * Maps a locale name to a language id. FromEnvironment finds the name and passes it to FromLocale,
 * which lowers its case, cuts it at the first separator and compares the language part; for
 * Chinese the remainder decides the script.
 */
#include "platform/LocaleLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

const char* const kSeparators = "_-.@";

// Territories and the script written with traditional characters.
bool IsTraditionalChinese(const std::string& rest)
{
    // For "_hant_hk" the first part is empty, as the text starts with a separator, and the second,
    // "hant", answers true. "_cn.utf-8" runs through to false.
    size_t start = 0;
    while (start < rest.size()) {
        const size_t end = std::min(rest.find_first_of(kSeparators, start), rest.size());
        const std::string part = rest.substr(start, end - start);
        if (part == "tw" || part == "hk" || part == "mo" || part == "hant")
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

int LocaleLanguage::FromLocale(const std::string& locale)
{
    const std::string name = Lower(locale);
    const size_t end = std::min(name.find_first_of(kSeparators), name.size());
    const std::string language = name.substr(0, end);
    const std::string rest = name.substr(end);

    static const struct {
        const char* language;
        int id;
    } ids[] = {
        {"en", 0}, {"de", 1}, {"fr", 2}, {"it", 3}, {"es", 4}, {"ru", 5},
        {"pt", 6}, // the only Portuguese texts are the Brazilian ones
        {"ko", 7}, {"ja", 8},
    };
    for (const auto& entry : ids)
        if (language == entry.language)
            return entry.id;
    if (language == "zh")
        return IsTraditionalChinese(rest) ? 9 : 10;
    return 0;
}

int LocaleLanguage::FromEnvironment()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable with text decides, even if it yields 0: LC_ALL=C hides a German LANG.
        if (value && *value)
            return FromLocale(value);
    }
    return 0;
}
