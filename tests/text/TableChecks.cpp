/*
 * Checks a language's text table against its TableRules and returns the faults as lines, leaving
 * it to the caller to fail a test. TableProblems walks the table, testing each row's key, length,
 * line feeds and conversion marks, with the English table as reference, then hands over to
 * CheckRepertoire, which decodes the texts with CodePoints and weighs their characters against the
 * listed exceptions. InTwoByteCharset asks iconv through converters that its calls share and that
 * carry conversion state, so calls must not overlap across threads.
 */
#include "TableChecks.h"

#include <iconv.h>

#include <algorithm>
#include <cstdio>

#include "text/TextTables.h"

namespace {

// Keys are short printable ASCII; texts fit the lookup's 1024-byte buffer.
constexpr size_t kLongestKey = 43;
constexpr size_t kLongestText = 1023;

// True for an empty key, which is why the caller tests for that first. Bytes from 0x80 up fail
// whether char is signed (negative) or not (above 0x7E).
bool IsPrintableAscii(const std::string& key) {
    return std::all_of(key.begin(), key.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

// U+2013 takes the three-byte branch: 0xE0 | 2, 0x80 | 0, 0x80 | 0x13, giving E2 80 93.
std::string Utf8(char32_t code) {
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

std::string CodeName(char32_t code) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return name;
}

// The repertoire faults of a table: characters outside it beyond the listed
// exceptions, exceptions that do not occur as listed, forbidden ASCII marks.
void CheckRepertoire(const TableRules& rules, std::vector<std::string>& problems) {
    const Repertoire& repertoire = rules.repertoire;
    // Occurrences by key and character. Rows that share a key add to one count, and the map's
    // order makes the reports come out sorted.
    std::map<std::pair<std::string, char32_t>, size_t> outside;
    for (const LexXMLD& pair : rules.table()) {
        for (char32_t code : CodePoints(pair.text))
            if (code >= 0x80 && repertoire.allows && !repertoire.allows(code))
                ++outside[{pair.key, code}];
        // A byte search is enough, as UTF-8 never uses ASCII bytes inside a longer character. A
        // mark is reported once a text, however often it occurs.
        for (char mark : repertoire.forbiddenAscii)
            if (pair.text.find(mark) != std::string::npos)
                problems.push_back(pair.key + ": an ASCII '" + mark + "' where the full-width mark belongs");
    }
    // An exception claims its entry even when the count is wrong, so a miscount gives one line
    // here and none in the last loop. An exception for a character that the repertoire allows
    // would read as written 0 times.
    for (const RepertoireException& exception : repertoire.exceptions) {
        const auto found = outside.find({exception.key, exception.code});
        const size_t count = found == outside.end() ? 0 : found->second;
        if (count != exception.count)
            problems.push_back(exception.key + ": " + CodeName(exception.code) + " written " + std::to_string(count) +
                               " times, not " + std::to_string(exception.count));
        if (found != outside.end())
            outside.erase(found);
    }
    for (const auto& [where, count] : outside)
        problems.push_back(where.first + ": " + CodeName(where.second) + " (" + Utf8(where.second) +
                           ") outside the repertoire");
}

}  // namespace

bool IsHangulSyllable(char32_t code) {
    return code >= 0xAC00 && code <= 0xD7A3;
}

namespace {

// One converter from UTF-8 per character set, kept for the whole test run.
class Converters {
public:
    ~Converters() {
        // A character set that failed to open is stored as kNone, which iconv_close must not be
        // given.
        for (const auto& [charset, converter] : converters_)
            if (converter != kNone)
                iconv_close(converter);
    }

    // Null when iconv does not know the character set.
    iconv_t For(const char* charset) {
        auto found = converters_.find(charset);
        // The result is stored even when opening fails, so an unknown name is tried once and not
        // for every character.
        if (found == converters_.end())
            found = converters_.emplace(charset, iconv_open(charset, "UTF-8")).first;
        return found->second == kNone ? nullptr : found->second;
    }

private:
    static inline const iconv_t kNone = reinterpret_cast<iconv_t>(-1);
    std::map<std::string, iconv_t> converters_;
};

}  // namespace

bool InTwoByteCharset(const char* charset, char32_t code) {
    static Converters converters;
    iconv_t converter = converters.For(charset);
    if (!converter)
        return false;
    // Returns the converter to its initial state, so that nothing carries over from the character
    // before, which may have failed.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    std::string in = Utf8(code);
    char out[8];
    char* inPtr = in.data();
    char* outPtr = out;
    size_t inLeft = in.size();
    size_t outLeft = sizeof out;
    if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0)
        return false;
    // Two bytes from 0xA1 up: not ASCII, not a one-byte or three-byte form
    // (EUC-JP's half-width kana and JIS X 0212 begin 0x8E and 0x8F).
    const size_t written = sizeof out - outLeft;
    // The second byte may start at 0x40 because Big5's does. An ASCII letter writes one byte and
    // is refused by the length.
    return written == 2 && static_cast<unsigned char>(out[0]) >= 0xA1 && static_cast<unsigned char>(out[1]) >= 0x40;
}

std::vector<std::string> KeysOf(const std::vector<LexXMLD>& table) {
    std::vector<std::string> keys;
    for (const LexXMLD& pair : table)
        keys.push_back(pair.key);
    return keys;
}

std::map<std::string, std::string> TextsOf(const std::vector<LexXMLD>& table) {
    std::map<std::string, std::string> texts;
    for (const LexXMLD& pair : table)
        texts[pair.key] = pair.text;
    return texts;
}

std::vector<std::string> Marks(const std::string& text) {
    std::vector<std::string> marks;
    for (size_t pos = text.find('%'); pos != std::string::npos; pos = text.find('%', pos)) {
        // Skips flags, width and precision to the conversion letter: in " %02d:%02d" the first
        // mark starts at 1 and ends at 4, so four characters are taken. "%%" counts as a mark, and
        // so does a lone '%' at the end.
        const size_t end = text.find_first_not_of("-+ 0#123456789.", pos + 1);
        marks.push_back(text.substr(pos, end == std::string::npos ? end : end + 1 - pos));
        pos = end == std::string::npos ? end : end + 1;
    }
    return marks;
}

bool IsValidUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = text[i];
        size_t extra;
        // The smallest value that needs this many bytes; C0 AF decodes to 0x2F, below 0x80, and is
        // refused as overlong.
        unsigned min;
        unsigned code;
        if (c < 0x80) { ++i; continue; }
        if ((c & 0xE0) == 0xC0) { extra = 1; min = 0x80; code = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; min = 0x800; code = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; min = 0x10000; code = c & 0x07; }
        else return false;
        // i + extra is the sequence's last byte, so the loop below never reads past the end.
        if (i + extra >= text.size())
            return false;
        for (size_t k = 1; k <= extra; ++k) {
            const unsigned char next = text[i + k];
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

std::u32string CodePoints(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = text[i];
        const size_t extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t code = extra == 0 ? c : c & (0x3F >> extra);
        // The bound matters because TableProblems goes on to the repertoire after reporting bad
        // UTF-8, so a cut-short text can get here.
        for (size_t k = 1; k <= extra && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out += code;
        i += extra + 1;
    }
    return out;
}

std::vector<std::string> TableProblems(const TableRules& rules) {
    std::vector<std::string> problems;
    auto report = [&problems](const std::string& key, const std::string& what) {
        problems.push_back(key + ": " + what);
    };
    const std::map<std::string, std::string> english = TextsOf(EnglishTexts());
    std::map<std::string, std::string> seen;
    for (const LexXMLD& pair : rules.table()) {
        const std::string& key = pair.key;
        const std::string& text = pair.text;
        if (key.empty() || key.size() > kLongestKey || !IsPrintableAscii(key))
            report(key, "the key is not 1 to 43 printable ASCII bytes");

        // emplace leaves an existing entry alone, so a repeat is compared with the first text.
        // listedTwice permits a repeat, but a different text is still a fault.
        const auto [first, fresh] = seen.emplace(key, text);
        if (!fresh && (rules.listedTwice.count(key) == 0 || first->second != text))
            report(key, "listed twice");
        const bool own = rules.ownKeys.count(key) == 1;
        const bool inEnglish = english.count(key) == 1;
        // Own keys must be missing from English and the rest present, so equal answers are the
        // fault: "ST" gives false and true, "Play" true and false.
        if (inEnglish == own)
            report(key, own ? "an own key that the English table holds" : "not a key of the English table");

        if (text.empty())
            report(key, "empty text");
        if (text.size() > std::min(rules.longest, kLongestText))
            report(key, std::to_string(text.size()) + " bytes, more than " + std::to_string(rules.longest));
        if (!IsValidUtf8(text))
            report(key, "not valid UTF-8");
        // The length 3 is needed to keep the zero byte, at which a plain literal would end.
        if (text.find_first_of(std::string("\r\t\0", 3)) != std::string::npos)
            report(key, "a carriage return, tab or zero byte");
        if (text.find('#') != std::string::npos && rules.quoteMarkKeys.count(key) == 0)
            report(key, "a '#' where none belongs");

        const auto feeds = rules.lineFeeds.find(key);
        const long expectedFeeds = feeds == rules.lineFeeds.end() ? 0 : feeds->second;
        const long actualFeeds = std::count(text.begin(), text.end(), '\n');
        if (actualFeeds != expectedFeeds)
            report(key, std::to_string(actualFeeds) + " line feeds, not " + std::to_string(expectedFeeds));

        // An own "_" key is a variant of the key without it; other own keys
        // have no English text and so no marks.
        auto base = english.find(key);
        // So "_Buy_10_T" is measured against "Buy_10_T". For an empty key, key[0] is the
        // terminating zero, so the test just fails.
        if (base == english.end() && key[0] == '_')
            base = english.find(key.substr(1));
        const std::vector<std::string> expectedMarks = base == english.end() ? std::vector<std::string>() : Marks(base->second);
        // Compares number, order and spelling, so "%2d" for "%02d" is a fault too.
        if (Marks(text) != expectedMarks)
            report(key, "conversion marks differ from the English text's");
    }
    CheckRepertoire(rules, problems);
    // The rules name only keys that the table holds.
    for (const auto* named : {&rules.ownKeys, &rules.quoteMarkKeys, &rules.listedTwice})
        for (const std::string& key : *named)
            if (seen.count(key) == 0)
                report(key, "named by the rules but not in the table");
    for (const auto& [key, feeds] : rules.lineFeeds)
        if (seen.count(key) == 0)
            report(key, "named by the rules but not in the table");
    return problems;
}
