#include "ui/Map.h"

Map* Map::pmap = nullptr;

Map::Map()
{
    pmap = this;
    InitZ();
}

Map::~Map()
{
    if (pmap == this)
        pmap = nullptr;
}

Map* Map::Instance()
{
    return pmap;
}

void Map::InitZ()
{
    digitFont.sprite.Load("09map.png");
    digitFont.chars = "0123456789";
    digitFont.letter_spacing = 3.0f;
    digitFont.init();
}

void Map::ReloadSprites()
{
    cloudPictures[0].Load("angel_cloud1.tga.32");
    cloudPictures[1].Load("angel_cloud2.tga.32");
}
