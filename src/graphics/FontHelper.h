#pragma once

#include <sstream>
#include <string>

#include "app/core/Vector2.h"

class Sprite;
// Draws the interface's translated texts as rasterised pictures with a drop
// shadow: turns a style number (font id 1 to 25) into a pixel size and a
// colour, by the current language, and picks the raster size.
class FontHelper {
public:
    // Created on first use.
    static FontHelper* Instance();

    FontHelper();
    virtual ~FontHelper();
    FontHelper(const FontHelper&) = delete;
    FontHelper& operator=(const FontHelper&) = delete;

    // Holds text back for the next two main-loop updates.
    void Clear();

    // alignment 0 centres the line on pos, -1 starts it there, 1 ends it there.
    void Print(int id, int alignment, const Vector2& pos, const std::string& text, float alpha,
               int n);
    void PrintC(int id, const Vector2& pos, const std::string& text, float alpha, int n);
    void PrintL(int id, const Vector2& pos, const std::string& text, float alpha, int n);
    void PrintR(int id, const Vector2& pos, const std::string& text, float alpha, int n);
    // As PrintC, shrunk as a whole when the line would be wider or taller
    // than the box of the size given, in units.
    void PrintCFit(int id, const Vector2& pos, const std::string& text, float alpha, const Vector2& fit);
    // As PrintL, shrunk as a whole to the box of the size given.
    void PrintLFit(int id, const Vector2& pos, const std::string& text, float alpha, const Vector2& fit);
    // As PrintR, shrunk as a whole to the box of the size given.
    void PrintRFit(int id, const Vector2& pos, const std::string& text, float alpha, const Vector2& fit);
    // A line print wrapped at wrap units into centred lines about pos, the
    // block shrunk as a whole when it would be taller than height units.
    void PrintCWrapFit(int id, const Vector2& pos, float wrap, float height, const std::string& text, float alpha);
    // A block wrapped at wrap units, centred on pos, in the id's colour.
    void PrintCHelp(int id, const Vector2& pos, float wrap, const std::string& text, float alpha,
                    int n);
    // The same, shrunk as a whole when the block would be taller than
    // height units.
    void PrintCHelpFit(int id, const Vector2& pos, float wrap, float height, const std::string& text,
                       float alpha);
    // The same, always rasterised at 24 pixels.
    void PrintLHelp(int id, const Vector2& pos, float wrap, const std::string& text, float alpha,
                    int n);
    // A white block wrapped at 300 raster pixels.
    void PrintCHelp2(int id, const Vector2& pos, int n, const std::string& text, float alpha);
    // A key naming one styled text.
    std::string getIDD(int id, int n, const std::string& text);

    struct Style {
        int size;
        float r, g, b;
    };
    // Pixel size of the line prints in a language (0 English, 2 French, any other).
    static int LineSize(int id, int language);
    // Pixel size and colour of the block prints.
    static Style BlockStyle(int id, int language);
    // The player's language lies above the renderer: the player data
    // installs how to ask it. English without a query.
    static void SetLanguageQuery(int (*query)());

    // While not 0 nothing is printed; the main loop counts it down.
    int hold_off = 5;

private:
    static int (*language_query)();

    static int Language();

    // A line at the id's size, or smaller to fit the box (no limit where it is 0).
    void PrintLine(int id, int alignment, const Vector2& pos, const std::string& text, float alpha,
                   const Vector2& fit);
    // A block of the size and colour given wrapped at wrap units, shrunk to
    // the box; rasterised large above largeFrom pixels.
    void PrintBlockFit(const Style& style, int largeFrom, const Vector2& pos, float wrap, float height,
                       const std::string& text, float alpha);
    // The shadow, then the text, centred on pos.
    static void Shadowed(Sprite& sprite, const Vector2& pos, float scale, float alpha, float r,
                         float g, float b);
};

template <typename T>
std::string NumberToString(T value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}
