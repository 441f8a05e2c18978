#pragma once

// Language ids as the save record keeps them: 0 English, 1 German, 2 French,
// 3 Italian, 4 Spanish, 5 Russian, 6 Brazilian Portuguese, 7 Korean,
// 8 Japanese, 9 Traditional Chinese, 10 Simplified Chinese.
constexpr int kLanguageCount = 11;

// Any stored value to a valid id (a negative one too).
int ClampLangId(int id);
// The caption key of the language button ("L_EN" ... "L_SC").
const char* LangCaptionKey(int id);
// Switches the texts to the language of the id; returns the id used.
int SetLanguage(int id);
