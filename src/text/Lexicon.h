#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "text/WordData.h"

// The run-time table of the current language's texts, rebuilt from the
// built-in text list of XMLPlug; one entry per key, in order of first
// appearance. A key the table lacks reads as the key itself.
class Lexicon {
public:
    explicit Lexicon(const std::string& path);  // the path is not used
    ~Lexicon();
    Lexicon(const Lexicon&) = delete;
    Lexicon& operator=(const Lexicon&) = delete;

    static Lexicon* Instance();

    // Rebuilds the table from XMLPlug's text list; the argument is not used.
    void Reload(const std::string&);

    // The entry of the key, or the miss entry {key, " "}.
    WordData FindString(const std::string& key) const;
    bool IsExistString(const std::string& key) const;
    // The text with the values put at its %d/%s marks: a alone when b is -1
    // or the text holds a single '%', else a then b.
    std::string ReadString(const char* key, int a, int b) const;

    const std::vector<WordData>& GetWords() const { return words; }

private:
    std::vector<WordData> words;
    std::unordered_map<std::string, size_t> index;  // key -> position in words
};

// The key that marks a miss entry.
inline const char* const kMissKey = " ";

// Lookups by key in the current language. Before the Lexicon exists every
// lookup answers the key itself.
std::string TR(const std::string& key);
// The text of "_" + key when that key exists, else as TR.
std::string TR2(const std::string& key);

// The text with value put at every exact "%d" and "%s" mark.
template <typename T>
std::string TRP(const std::string& key, T value);
template <>
std::string TRP<const char*>(const std::string& key, const char* value);
template <>
std::string TRP<int>(const std::string& key, int value);

// As TRP, the text chosen as by TR2.
template <typename T>
std::string TR2P(const std::string& key, T value);
template <>
std::string TR2P<const char*>(const std::string& key, const char* value);
