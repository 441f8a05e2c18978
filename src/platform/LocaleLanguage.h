#pragma once

#include <string>

// The game's language ids: 0 English, 1 German, 2 French, 3 Italian,
// 4 Spanish, 5 Russian, 6 Brazilian Portuguese, 7 Korean, 8 Japanese,
// 9 Traditional Chinese, 10 Simplified Chinese.
namespace LocaleLanguage {

// The id of a POSIX locale name such as "de_DE.UTF-8" or "zh_TW"; 0 for
// "C", "POSIX", an empty name and every language the game has no texts for.
int FromLocale(const std::string& locale);

// The id of the locale that sets the message language: LC_ALL, else
// LC_MESSAGES, else LANG (the first one set and not empty).
int FromEnvironment();

} // namespace LocaleLanguage
