#pragma once

#include <vector>

#include "text/LexXMLD.h"

// The English table: the base of every language, in its fixed order.
const std::vector<LexXMLD>& EnglishTexts();
// Each language's pairs, appended after the English table by its switch.
const std::vector<LexXMLD>& GermanTexts();
const std::vector<LexXMLD>& FrenchTexts();
const std::vector<LexXMLD>& ItalianTexts();
const std::vector<LexXMLD>& SpanishTexts();
const std::vector<LexXMLD>& RussianTexts();
const std::vector<LexXMLD>& BrazilianTexts();
const std::vector<LexXMLD>& KoreanTexts();
const std::vector<LexXMLD>& JapaneseTexts();
const std::vector<LexXMLD>& TraditionalChineseTexts();
const std::vector<LexXMLD>& SimplifiedChineseTexts();
