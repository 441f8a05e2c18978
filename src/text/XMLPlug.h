#pragma once

#include <deque>
#include <vector>

#include "text/LexXMLD.h"
#include "text/SoundXMlD.h"

// Holder of the tables built into the program: the sound table and the text
// list of the current language (the English table, then the language's own
// pairs), from which the Lexicon is rebuilt. Created on first use; lives
// until the process ends.
class XMLPlug {
public:
    std::deque<SoundXMlD> sounds;
    std::deque<LexXMLD> texts;

    static XMLPlug* Instance();

    XMLPlug();
    virtual ~XMLPlug() = default;
    XMLPlug(const XMLPlug&) = delete;
    XMLPlug& operator=(const XMLPlug&) = delete;

    // Append without clearing.
    void initSoundsXML();
    void initLangXML();

    // Each switch clears the text list, appends the English table and the
    // language's pairs, and reloads the Lexicon.
    void setFontEN();
    void setFontDE();
    void setFontFR();
    void setFontIT();
    void setFontES();
    void setFontRU();
    void setFontBR();
    void setFontKR();
    void setFontJP();
    void setFontTC();
    void setFontSC();

private:
    void SwitchTo(const std::vector<LexXMLD>& pairs);
};
