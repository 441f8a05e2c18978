#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "text/LexXMLD.h"

// Reading the built-in text tables in tests.
std::vector<std::string> KeysOf(const std::vector<LexXMLD>& table);
std::map<std::string, std::string> TextsOf(const std::vector<LexXMLD>& table);
// The conversion marks of a text, each from its '%' through the conversion.
std::vector<std::string> Marks(const std::string& text);
bool IsValidUtf8(const std::string& text);
// The code points of a valid UTF-8 text.
std::u32string CodePoints(const std::string& text);

// Whether a character is one of the 11172 Hangul syllables.
bool IsHangulSyllable(char32_t code);
// Whether a character is a two-byte character of the EUC character set
// named (iconv's name, "EUC-JP" for JIS X 0208, "GB2312", "BIG5").
bool InTwoByteCharset(const char* charset, char32_t code);

// A character the table writes outside its repertoire, in one text only.
struct RepertoireException {
    char32_t code;
    std::string key;
    size_t count;  // how often that text writes it
};

// The characters a table writes beyond ASCII, and the ASCII marks it leaves
// to their full-width forms.
struct Repertoire {
    bool (*allows)(char32_t code) = nullptr;  // null: any character
    std::vector<RepertoireException> exceptions;
    std::string forbiddenAscii;
};

// What a language's table must keep beyond its words. Every table is held
// to the same rules; a language adds one row of these.
struct TableRules {
    std::string language;
    const std::vector<LexXMLD>& (*table)();
    size_t longest;                        // bytes of the longest text
    std::map<std::string, int> lineFeeds;  // key -> line feeds; other texts have none
    std::set<std::string> ownKeys;         // keys beyond the English table's
    std::set<std::string> quoteMarkKeys;   // texts that may hold '#'
    std::set<std::string> listedTwice;     // keys listed twice with one text
    Repertoire repertoire = {};
};

// Every rule the table breaks, one line each ("key: what is wrong").
std::vector<std::string> TableProblems(const TableRules& rules);
