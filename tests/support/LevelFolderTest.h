#pragma once

#include <string>

#include "support/AssetFolderTest.h"
#include "tools/LevelWriter.h"

// A temporary asset folder that holds the whole sample pack, in which a test
// writes its own registry, levels and pictures over the pack's; the
// renderer is ready for the pictures and the pack's animations are loaded.
class LevelFolderTest : public AssetFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Registry "Object" elements, written as they stand inside "Objects".
    void WriteRegistry(const std::string& objects);
    void WriteLevel(const std::string& name, const LevelWriter& writer);
    // count decorations of one picture, 100 units apart.
    static LevelWriter Decorations(int count);
    static LevelWriter::Object Decoration(const Vector2& at, int z = 0);
};
