/*
 * Loads the popup's texts and pictures and marks the bonus setting.
 */
#include "ui/Bonus2000.h"

#include "app/events/Current.h"
#include "player/JNIMetods.h"

Bonus2000* Bonus2000::Instance()
{
    if (!Current<Bonus2000>::Get())
        Current<Bonus2000>::Set(new Bonus2000());
    return Current<Bonus2000>::Get();
}

Bonus2000::Bonus2000()
    : text1(JNIMetods::getBounsText1()), text2(JNIMetods::getBounsText2())
{
    white.Load("white.tga");
    coin.Load("icon_coin_0.png");
    // Must precede the write below, which would otherwise make had_bonus 1 from the start.
    had_bonus = JNIMetods::getSettingsValue(kSettingsKey);
    JNIMetods::setSettingsValue(kSettingsKey, 1);
}
