/*
 * Fills the sound and text lists from the built-in tables at construction; each setFont method
 * then rebuilds the text list by handing its pairs to SwitchTo.
 */
#include "text/XMLPlug.h"

#include "app/events/Current.h"
#include "text/SoundTable.h"
#include "text/Lexicon.h"
#include "text/TextTables.h"

XMLPlug* XMLPlug::Instance() {
    // The constructor does not register the object, so it must be Set here before Get can return
    // it.
    if (!Current<XMLPlug>::Get())
        Current<XMLPlug>::Set(new XMLPlug());
    return Current<XMLPlug>::Get();
}

XMLPlug::XMLPlug() {
    initSoundsXML();
    initLangXML();
}

void XMLPlug::initSoundsXML() {
    const std::vector<SoundXMlD>& table = BuiltInSounds();
    sounds.insert(sounds.end(), table.begin(), table.end());
}

void XMLPlug::initLangXML() {
    const std::vector<LexXMLD>& table = EnglishTexts();
    texts.insert(texts.end(), table.begin(), table.end());
}

void XMLPlug::SwitchTo(const std::vector<LexXMLD>& pairs) {
    // initLangXML only appends, so without this the previous language's pairs would stay in the
    // list.
    texts.clear();
    initLangXML();
    texts.insert(texts.end(), pairs.begin(), pairs.end());
    // Before the Lexicon exists there is nothing to rebuild: it reads the
    // list when it is made.
    if (Lexicon* lexicon = Lexicon::Instance())
        lexicon->Reload("");
}

// With no pairs to add, the list is the English table alone.
void XMLPlug::setFontEN() { SwitchTo({}); }
void XMLPlug::setFontDE() { SwitchTo(GermanTexts()); }
void XMLPlug::setFontFR() { SwitchTo(FrenchTexts()); }
void XMLPlug::setFontIT() { SwitchTo(ItalianTexts()); }
void XMLPlug::setFontES() { SwitchTo(SpanishTexts()); }
void XMLPlug::setFontRU() { SwitchTo(RussianTexts()); }
void XMLPlug::setFontBR() { SwitchTo(BrazilianTexts()); }
void XMLPlug::setFontKR() { SwitchTo(KoreanTexts()); }
void XMLPlug::setFontJP() { SwitchTo(JapaneseTexts()); }
void XMLPlug::setFontTC() { SwitchTo(TraditionalChineseTexts()); }
void XMLPlug::setFontSC() { SwitchTo(SimplifiedChineseTexts()); }
