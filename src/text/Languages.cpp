/*
 * Folds any int into a language id and uses it as the position in one table of caption keys and
 * XMLPlug setters.
 */
#include "text/Languages.h"

#include "text/XMLPlug.h"

namespace {

struct Language {
    const char* captionKey;
    void (XMLPlug::*apply)();
};

const Language kLanguages[kLanguageCount] = {
    {"L_EN", &XMLPlug::setFontEN}, {"L_DE", &XMLPlug::setFontDE}, {"L_FR", &XMLPlug::setFontFR},
    {"L_IT", &XMLPlug::setFontIT}, {"L_ES", &XMLPlug::setFontES}, {"L_RU", &XMLPlug::setFontRU},
    {"L_BR", &XMLPlug::setFontBR}, {"L_KR", &XMLPlug::setFontKR}, {"L_JP", &XMLPlug::setFontJP},
    {"L_TC", &XMLPlug::setFontTC}, {"L_SC", &XMLPlug::setFontSC},
};

}  // namespace

int ClampLangId(int id) {
    // The remainder keeps the sign: -1 stays -1, plus 11 gives 10. The second remainder brings 12,
    // by then 1 + 11, back to 1.
    return ((id % kLanguageCount) + kLanguageCount) % kLanguageCount;
}

const char* LangCaptionKey(int id) {
    return kLanguages[ClampLangId(id)].captionKey;
}

int SetLanguage(int id) {
    const int lang = ClampLangId(id);
    (XMLPlug::Instance()->*kLanguages[lang].apply)();
    return lang;
}
