/*
 * Builds TreeFace objects from a level record and a registry element, and checks what they read
 * from each: the face offset, the animation, the scale and the parallax factor. The tests edit the
 * shared element first and then create the face, because the values are taken at creation. The
 * wake value is set directly to see which frame it selects and whether an update changes it.
 */
#include "effects/decoration/TreeFace.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include "DecorationFixture.h"

namespace {

class TreeFaceTest : public DecorationWorld {
protected:
    // GoogleTest makes a new fixture for each test, so a test may change or remove Anim without
    // affecting the next one.
    TreeFaceTest() : settings("Object") { settings.SetAttribute("Anim", "tree1_anim.anm"); }

    TreeFace* Face(float scale = 1.0f, const Vector2& parallax = Vector2())
    {
        LevelWriter::Object o = Placed("treeface_tree.tga", {Vector2(3000, 180)}, -1);
        o.record.scale = scale;
        o.record.parallax_factor = parallax;
        return Make<TreeFace>(o, &settings);
    }

    TiXmlElement settings;
};

TEST_F(TreeFaceTest, TheFaceOffsetIsTheRegistrysScaledByTheObject)
{
    struct Case {
        const char* x;
        const char* y;
        float scale;
        Vector2 offset;
    };
    // An absent attribute counts as 0, and each axis is read on its own. "10" and "20" at scale 2
    // give (20, 40).
    const Case cases[] = {{"10", "20", 2.0f, {20, 40}}, {"-4.5", nullptr, 1.0f, {-4.5f, 0}}, {nullptr, nullptr, 3.0f, {0, 0}}};
    for (const Case& c : cases) {
        // The element is reused between cases, so the offsets of the previous case have to go
        // first.
        settings.RemoveAttribute("XOfs");
        settings.RemoveAttribute("YOfs");
        if (c.x)
            settings.SetAttribute("XOfs", c.x);
        if (c.y)
            settings.SetAttribute("YOfs", c.y);
        TreeFace* face = Face(c.scale);
        EXPECT_EQ(face->face_offset, c.offset) << c.scale;
        EXPECT_EQ(face->wake, 0.0f);
    }
}

TEST_F(TreeFaceTest, TheWakeValuePicksTheFaceFrame)
{
    TreeFace* face = Face();
    const int last = static_cast<int>(face->face.frames.size()) - 1;
    // With a single frame last would be 0, and the final case would expect frame -1.
    ASSERT_GE(last, 1);
    struct Case {
        float wake;
        int frame;
    };
    // The frame is wake times last, cut down to a whole number, so the last frame needs a full 1.
    // With last at 4, 0.5 gives 2 and 0.999 gives 3.996, which becomes 3.
    const Case cases[] = {{0.0f, 0}, {1.0f, last}, {0.5f, static_cast<int>(0.5f * last)}, {0.999f, last - 1}};
    for (const Case& c : cases) {
        face->wake = c.wake;
        EXPECT_EQ(face->FaceFrame(), c.frame) << c.wake;
        face->Draw();
    }
}

TEST_F(TreeFaceTest, WithoutAHeroOrOnAParallaxLayerTheFaceSleepsOn)
{
    for (const Vector2& parallax : {Vector2(), Vector2(0.5f, 0.2f)}) {
        TreeFace* face = Face(1.0f, parallax);
        face->wake = 0.25f;
        face->Update();
        EXPECT_EQ(face->wake, 0.25f) << parallax.x;
    }
}

TEST_F(TreeFaceTest, AFaceWithoutAnAnimationIsFatal)
{
    // Each face is created in a child process that is expected to exit with code 1, so the test
    // itself goes on to the second case.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    settings.SetAttribute("Anim", "no_such.anm");
    EXPECT_EXIT(Face(), testing::ExitedWithCode(1), "Ani File not found: no_such.anm");
    settings.RemoveAttribute("Anim");
    EXPECT_EXIT(Face(), testing::ExitedWithCode(1), "names no Anim");
}

}  // namespace
