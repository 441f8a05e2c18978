#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graphics/SimpleSprite.h"

// The texture registry: owns every texture of the game, pictures under
// their file name and texts under their text, and frees or restores them
// together.
class SimpleSpriteManager {
public:
    SimpleSpriteManager();
    ~SimpleSpriteManager();
    SimpleSpriteManager(const SimpleSpriteManager&) = delete;
    SimpleSpriteManager& operator=(const SimpleSpriteManager&) = delete;

    // Null until the game system creates the registry.
    static SimpleSpriteManager* Instance();

    SimpleSprite* Load(const std::string& name, int p0, int p1, int p2, int p3, int p4);
    // The resident texture of name and variant key, made when there is none.
    SimpleSprite* LoadSimpleSprite(const std::string& name, const std::string& text, int p0,
                                   int p1, int p2, int p3, int p4);
    // The texture of the text at that font size and width; it becomes
    // resident at its next use.
    SimpleSprite* getFromText(const std::string& text, int size, int width);
    // The first texture of name, made resident; null when there is none.
    SimpleSprite* getSprite(const std::string& name);

    // Frees every texture not kept; mark makes Reload restore them.
    void Delete(bool mark);
    void Filter();
    void Reload();
    // Every texture died with the GL context: each is made again at its next use.
    void setAndroidNeedReload();
    // Makes every lost texture again at once.
    void AndroidReload();
    void Clear();

private:
    using Variants = std::vector<std::unique_ptr<SimpleSprite>>;

    template <typename Visit>
    void ForEach(Visit visit);

    std::map<std::string, Variants> sprites;
};
