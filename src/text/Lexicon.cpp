/*
 * Rebuilds a keyed text table from XMLPlug's list and answers lookups against it. A miss travels
 * as an entry whose text is the key and whose key is kMissKey, so callers can tell it apart and
 * leave its marks unfilled. The free functions look up through the current Lexicon and make the
 * same miss entry while there is none.
 */
#include "text/Lexicon.h"

#include <algorithm>

#include "app/events/Current.h"
#include "text/TextFormat.h"
#include "text/XMLPlug.h"

Lexicon::Lexicon(const std::string&) {
    Current<Lexicon>::Set(this);
    // Reads XMLPlug::Instance() at once, so an XMLPlug must exist first.
    Reload("");
}

Lexicon::~Lexicon() {
    Current<Lexicon>::Clear(this);
}

Lexicon* Lexicon::Instance() {
    return Current<Lexicon>::Get();
}

void Lexicon::Reload(const std::string&) {
    words.clear();
    index.clear();
    for (const LexXMLD& pair : XMLPlug::Instance()->texts) {
        std::string text = pair.text;
        std::replace(text.begin(), text.end(), '#', '"');
        const auto found = index.find(pair.key);
        if (found != index.end()) {
            // A repeated key keeps its first position and takes the later text, so the positions
            // held in index stay valid.
            words[found->second].text = std::move(text);
        } else {
            index.emplace(pair.key, words.size());
            words.push_back({std::move(text), pair.key});
        }
    }
}

WordData Lexicon::FindString(const std::string& key) const {
    const auto found = index.find(key);
    if (found == index.end())
        return {key, kMissKey};
    return words[found->second];
}

bool Lexicon::IsExistString(const std::string& key) const {
    return index.count(key) != 0;
}

std::string Lexicon::ReadString(const char* key, int a, int b) const {
    const WordData word = FindString(key ? key : "");
    const std::string& text = word.text;
    const auto marks = std::count(text.begin(), text.end(), '%');
    if (marks == 0 || word.key == kMissKey)
        return text;
    // A b of -1 means no second value. With one mark b is dropped as well, so "%d" with 3 and 7
    // reads "3".
    if (b == -1 || marks == 1)
        return FormatIntMarks(text, {a});
    return FormatIntMarks(text, {a, b});
}

namespace {

WordData Find(const std::string& key) {
    const Lexicon* lexicon = Lexicon::Instance();
    return lexicon ? lexicon->FindString(key) : WordData{key, kMissKey};
}

WordData FindVariant(const std::string& key) {
    // For "play" the key "_play" is tried first, and the plain key only after a miss.
    WordData variant = Find("_" + key);
    return variant.key != kMissKey ? variant : Find(key);
}

// A missing key reads as itself, marks and all.
std::string PutValue(const WordData& word, const char* value) {
    return word.key == kMissKey ? word.text : PutAtMarks(word.text, value ? value : "");
}

}  // namespace

std::string TR(const std::string& key) {
    return Find(key).text;
}

std::string TR2(const std::string& key) {
    return FindVariant(key).text;
}

template <>
std::string TRP<const char*>(const std::string& key, const char* value) {
    return PutValue(Find(key), value);
}

template <>
std::string TRP<int>(const std::string& key, int value) {
    return PutValue(Find(key), std::to_string(value).c_str());
}

template <>
std::string TR2P<const char*>(const std::string& key, const char* value) {
    return PutValue(FindVariant(key), value);
}
