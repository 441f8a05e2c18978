#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/AnimatedSprite.h"
#include "platform/FileUtils.h"
#include "platform/JavaHost.h"
#include "support/LevelFolderTest.h"
#include "support/TempDir.h"
#include "support/TgaPicture.h"
#include "tools/LevelWriter.h"

// The sample pack in a temporary asset folder, with a registry of room
// markers and an intro path, and a temporary data folder that receives the
// analytics events.
class RoomsWorld : public LevelFolderTest {
protected:
    // Room markers of id n have the key "room<n>".
    static constexpr int kMarkerIds[] = {1, 2, 3, 7, 8, -1};

    void SetUp() override
    {
        LevelFolderTest::SetUp();
        FileUtils::SetDataPath(data.path());
        JavaHost::RestoreAll();
        std::string registry;
        for (int id : kMarkerIds)
            registry += "<Object File=\"room" + std::to_string(id) + "\" ClassName=\"RoomSprite\" Type=\"" +
                        std::to_string(id) + "\"/>\n";
        registry += "<Object File=\"store_point\" ClassName=\"StorePoint\"/>\n";
        registry += "<Object File=\"hero.tga\" ClassName=\"Hero\"/>\n";
        WriteRegistry(registry);
        AddAsset("room_marker.tga", TgaPicture(64, 64, {0x40, 0x40, 0x40, 0x40}));
    }

    void TearDown() override
    {
        FileUtils::SetDataPath("");
        // The animation frames point at textures the base's tear-down frees.
        AnimatedSprite::ClearAniList();
        LevelFolderTest::TearDown();
    }

    static LevelWriter::Object Marker(const std::string& key, const Vector2& position)
    {
        LevelWriter::Object o;
        o.key = key;
        o.plain_decoration = false;
        o.record.picture = "room_marker.tga";
        o.record.points = {position};
        return o;
    }

    // A marker of id n in the cell's lower-left corner.
    static LevelWriter::Object MarkerInCell(int id, int x, int y)
    {
        const Vector2 corner(256.0f * static_cast<float>(x), 256.0f * static_cast<float>(y));
        return Marker("room" + std::to_string(id), corner);
    }

    // The sample pack's hero, its picture's lower-left corner at the point.
    static LevelWriter::Object HeroAt(const Vector2& corner)
    {
        LevelWriter::Object o;
        o.key = "hero.tga";
        o.plain_decoration = false;
        o.record.picture = "hero.tga";
        o.record.points = {corner};
        o.record.z_level = 1;
        return o;
    }

    static LevelWriter::Object IntroPath(const std::vector<Vector2>& stops)
    {
        LevelWriter::Object o;
        o.key = "store_point";
        o.plain_decoration = false;
        o.record.picture = "room_marker.tga";
        o.record.kind = 2;
        o.record.points = stops;
        return o;
    }

    void WriteLevel(const std::string& name, const Box2& bounds, const std::vector<LevelWriter::Object>& objects)
    {
        LevelWriter writer(bounds);
        for (const LevelWriter::Object& o : objects)
            writer.Add(o);
        LevelFolderTest::WriteLevel(name, writer);
    }

    // The analytics events sent so far, in order.
    std::vector<std::string> Events() const
    {
        std::ifstream in(data / JavaHost::kEventsFile);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    TempDir data;
};
