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
};

// Every rule the table breaks, one line each ("key: what is wrong").
std::vector<std::string> TableProblems(const TableRules& rules);
