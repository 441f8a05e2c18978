/*
 * Looks textures up by picture name or by text in one map, makes those not there yet and keeps
 * them until Clear or destruction. A map entry lists the variants of its key through unique_ptr,
 * so a pointer handed out stays good while the list grows. Freeing and restoring are separate from
 * ownership: Delete, Reload and the Android calls walk the textures through ForEach and change
 * their GL state, while the objects stay.
 */
#include "graphics/SimpleSpriteManager.h"

#include "app/engine/DeviceQueries.h"
#include "app/events/Current.h"
#include "app/log/Globals.h"

SimpleSpriteManager::SimpleSpriteManager()
{
    Current<SimpleSpriteManager>::Set(this);
}

SimpleSpriteManager::~SimpleSpriteManager()
{
    Current<SimpleSpriteManager>::Set(nullptr);
    Clear();
}

SimpleSpriteManager* SimpleSpriteManager::Instance()
{
    return Current<SimpleSpriteManager>::Get();
}

template <typename Visit>
void SimpleSpriteManager::ForEach(Visit visit)
{
    for (auto& entry : sprites)
        for (auto& sprite : entry.second)
            visit(*sprite);
}

SimpleSprite* SimpleSpriteManager::Load(const std::string& name, int p0, int p1, int p2, int p3,
                                        int p4)
{
    return LoadSimpleSprite(name, "", p0, p1, p2, p3, p4);
}

SimpleSprite* SimpleSpriteManager::LoadSimpleSprite(const std::string& name,
                                                    const std::string& text, int p0, int p1,
                                                    int p2, int p3, int p4)
{
    Variants& variants = sprites[name];
    for (auto& sprite : variants) {
        // Only the name and the five numbers decide a match; text is used just when the texture is
        // made.
        if (sprite->file_name == name && sprite->IdentBlur(p0, p1, p2, p3, p4)) {
            sprite->Reload();
            return sprite.get();
        }
    }
    auto sprite = std::make_unique<SimpleSprite>();
    sprite->Load(name, text, p0, p1, p2, p3, p4);
    variants.push_back(std::move(sprite));
    return variants.back().get();
}

// A text keeps one texture for each size and width it is asked at: the
// raster of one does not serve another.
SimpleSprite* SimpleSpriteManager::getFromText(const std::string& text, int size, int width)
{
    Variants& variants = sprites[text];
    // A picture filed under the same string keeps text_size -1, so a real font size passes over
    // it. A hit is returned without Reload.
    for (auto& sprite : variants)
        if (sprite->text_size == size && sprite->wrap_width == width)
            return sprite.get();
    AddToLog("Create sprite: %s", text.c_str());
    auto sprite = std::make_unique<SimpleSprite>();
    sprite->LoadText(text, size, width);
    variants.push_back(std::move(sprite));
    return variants.back().get();
}

SimpleSprite* SimpleSpriteManager::getSprite(const std::string& name)
{
    // find instead of [] keeps a question about an unknown name from adding an empty entry.
    const auto found = sprites.find(name);
    if (found == sprites.end())
        return nullptr;
    for (auto& sprite : found->second) {
        if (sprite->file_name == name) {
            sprite->Reload();
            return sprite.get();
        }
    }
    return nullptr;
}

void SimpleSpriteManager::Delete(bool mark)
{
    AddToLog("SimpleSpriteManager::Delete: %d", mark ? 1 : 0);
    ForEach([mark](SimpleSprite& sprite) { sprite.Delete(mark); });
}

void SimpleSpriteManager::Filter()
{
    Delete(false);
}

void SimpleSpriteManager::Reload()
{
    ForEach([](SimpleSprite& sprite) {
        // Clearing the mark afterwards makes a second Reload pass over this texture.
        if (sprite.reload_mark) {
            sprite.Reload();
            sprite.reload_mark = false;
        }
    });
}

void SimpleSpriteManager::setAndroidNeedReload()
{
    ForEach([](SimpleSprite& sprite) { sprite.setAndroidNeedReload(); });
}

void SimpleSpriteManager::AndroidReload()
{
    // This is zero for an empty registry, but then nothing is visited and the division below never
    // runs.
    const int names = static_cast<int>(sprites.size());
    int k = 0;
    ForEach([&](SimpleSprite& sprite) {
        sprite.AndroidReload(false);
        if (++k % 11 == 0)
            updateLoadingProgress2(100 * k / names, 0, 1);
    });
}

void SimpleSpriteManager::Clear()
{
    sprites.clear();
}
