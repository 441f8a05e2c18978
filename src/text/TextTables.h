#pragma once

#include <vector>

#include "text/LexXMLD.h"

// The English table: the base of every language, in its fixed order.
const std::vector<LexXMLD>& EnglishTexts();
// The Russian pairs that follow the English table.
const std::vector<LexXMLD>& RussianTexts();
