#pragma once

#include <string>
#include <vector>

// What a translated text is for; its reader and its form follow from it.
enum class KeyFamily {
    Caption,      // window titles, labels and button captions: one line
    Message,      // messages, prompts and notices
    Bonus,        // the message of a picked-up bonus
    Story,        // a page of the introductory story, wrapped
    Dialog,       // a line of a level dialog, wrapped
    Hint,         // the text of a hint point, wrapped
    Shop,         // shop and coins-window rows and group headers
    ResultLabel,  // a level-complete label before its value
    Tip,          // advice sentence
    Achievement,  // achievement title
    LegalPage,    // web address of a legal page
    Other,        // the game's title and the language label
};

// One key that the language tables translate, with the conversion marks its
// reader fills ("%d" or "%s"; empty when it fills none).
struct CatalogueKey {
    std::string key;
    KeyFamily family;
    std::string placeholders;
};

// The keys that the language tables carry, family by family (228). English
// keys outside it (portrait codes, result formats, language names, "Error")
// keep their English text in every language.
const std::vector<CatalogueKey>& TranslatedKeyCatalogue();
