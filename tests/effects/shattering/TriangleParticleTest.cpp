/*
 * Cuts a 64 x 32 picture into triangles with SprtieToParticlesSeparator and checks their shape,
 * texture coordinates, spin, speed and fading. Explore puts the triangles into the fixture's
 * particle manager, and the tests read them back from there. Only the particle manager is updated,
 * not the whole game, so the expected motion can be worked out by hand. Where two cuts must match,
 * the random numbers are seeded alike before each.
 */
#include "effects/shattering/TriangleParticle.h"

#include <cmath>
#include <vector>

#include "ShatterFixture.h"
#include "effects/shattering/SprtieToParticlesSeparator.h"

namespace {

// Half the absolute cross product of the two edges leaving corner 0, so the winding does not
// matter: (0, 0), (30, 0), (0, 30) gives 900 / 2 = 450.
float Area(const TriangleParticle& t)
{
    const Vector2 a = t.corners[1].point - t.corners[0].point;
    const Vector2 b = t.corners[2].point - t.corners[0].point;
    return std::fabs(Cross(a, b)) * 0.5f;
}

class TriangleParticleTest : public ShatterTest {
protected:
    void SetUp() override
    {
        ShatterTest::SetUp();
        WritePicture("glass.tga", 64, 32);
        picture.Load("glass.tga");
        StartWorld();
    }

    // A particle of another type stays in the list as a null entry, so the count covers the
    // manager's whole list.
    std::vector<TriangleParticle*> Triangles() const
    {
        std::vector<TriangleParticle*> out;
        for (BaseParticle* p : particles->GetParticles())
            out.push_back(dynamic_cast<TriangleParticle*>(p));
        return out;
    }

    Sprite picture;
};

TEST_F(TriangleParticleTest, AOneCellGridBreaksThePictureIntoFourTrianglesThatCoverIt)
{
    SprtieToParticlesSeparator separator(picture, Vector2(100, 200), 1);
    separator.Explore(Vector2(0, 0), 100.0f, Vector2(0, -10), Vector2(5, 0), 1.0f, 2.0f, true, 1.0f, 6);
    const std::vector<TriangleParticle*> t = Triangles();
    ASSERT_EQ(t.size(), 4u);
    float area = 0.0f;
    // Corner 2 is the one inner point shared by the four triangles; corners 0 and 1 run along an
    // edge of the cell.
    const Vector2 r = t[0]->corners[2].point;
    for (TriangleParticle* p : t) {
        ASSERT_NE(p, nullptr);
        area += Area(*p);
        EXPECT_EQ(p->corners[2].point, r);
        EXPECT_EQ(p->life, t[0]->life);
        EXPECT_EQ(p->z, 6);
        for (const TriangleParticle::Corner& c : p->corners) {
            // Texture coordinates follow from the place in the picture: the corner (164, 200) must
            // read (1, 0).
            EXPECT_NEAR(c.uv.x, (c.point.x - 100.0f) / 64.0f, 1e-5);
            EXPECT_NEAR(c.uv.y, (c.point.y - 200.0f) / 32.0f, 1e-5);
        }
    }
    EXPECT_NEAR(area, 64.0f * 32.0f, 1e-2);
    EXPECT_EQ(t[0]->corners[0].point, Vector2(100, 200));
    EXPECT_EQ(t[0]->corners[1].point, Vector2(164, 200));
    EXPECT_GE(t[0]->life, 1.0f);
    EXPECT_LT(t[0]->life, 2.0f);
}

TEST_F(TriangleParticleTest, SpinAndSpeedFollowTheSideAndDistanceOfTheBlast)
{
    SprtieToParticlesSeparator separator(picture, Vector2(100, 200), 1, 1);
    SeedRandom(3);
    // This first cut only finds out where the first centroid falls for seed 3; the cuts in the
    // loop use the same seed to get it again.
    separator.Explore(Vector2(0, 0), 100.0f, Vector2(0, 0), Vector2(0, 0), 1.0f, 2.0f, true, 1.0f, 0);
    const Vector2 m = Triangles()[0]->centroid;
    particles->Clear();
    // The same cut again, the blast straight below the first piece, then on it.
    for (const Vector2& blast : {m - Vector2(0, 50), m}) {
        SeedRandom(3);
        separator.Explore(blast, 100.0f, Vector2(0, 0), Vector2(0, 0), 1.0f, 2.0f, true, 1.0f, 0);
        TriangleParticle* first = Triangles()[0];
        EXPECT_EQ(first->centroid, m);
        EXPECT_EQ(first->spin, 0.0f);
        EXPECT_TRUE(std::isfinite(first->velocity.y));
        // Speed is 100 / distance * 10, so 1000 is reached at distance 1 and must not be passed
        // nearer in; at distance 50 it is 20.
        EXPECT_LE(first->velocity.Length(), 1000.0f + 1e-2f);
        particles->Clear();
    }
    // Pieces right of the blast spin clockwise, left of it counter-clockwise.
    separator.Explore(Vector2(132, 100), 100.0f, Vector2(0, 0), Vector2(0, 0), 1.0f, 2.0f, true, 2.0f, 0);
    for (TriangleParticle* t : Triangles()) {
        const Vector2 d = t->centroid - Vector2(132, 100);
        // For an offset of (30, 40) the distance is 50, so the spin is -100 / 50 * 2 = -4 and the
        // sideways speed 0.6 * 2 * 10 = 12.
        EXPECT_NEAR(t->spin, -(d.x > 0 ? 1.0f : -1.0f) * 100.0f / d.Length() * 2.0f, 1e-4);
        EXPECT_NEAR(t->velocity.x, d.x / d.Length() * 100.0f / d.Length() * 10.0f, 1e-3);
    }
}

TEST_F(TriangleParticleTest, ATriangleFliesTurnsAndFadesUnlessToldNotTo)
{
    for (bool fade : {true, false}) {
        auto* t = new TriangleParticle(Vector2(), Vector2());
        EXPECT_TRUE(t->IsEndOfLife());
        t->Set(picture, Vector2(0, 0), Vector2(0, 0), Vector2(30, 0), Vector2(1, 0), Vector2(0, 30), Vector2(0, 1),
               Vector2(10, 0), Vector2(0, -20), 1.0f, 0.0f, 90.0f, 2, fade);
        particles->Add(t);
        EXPECT_EQ(t->centroid, Vector2(10, 10));
        GameEngine::SetDeltaTime(0.5f);
        particles->Update();
        EXPECT_NEAR(t->centroid.x, 15.0f, 1e-4);
        // The height stays at 10 because the step moves with the old velocity and only then adds
        // the pull of -20 * 0.5; the other order would give 5.
        EXPECT_NEAR(t->centroid.y, 10.0f, 1e-4);
        EXPECT_NEAR(t->velocity.y, -10.0f, 1e-4);
        EXPECT_NEAR(t->angle, 45.0f, 1e-4);
        // Corner 0 turned 45 degrees about the moved centroid.
        const Vector2 c0 = t->corners[0].point - t->centroid;
        // The corner starts at (-10, -10) from the centroid; a 45 degree counter-clockwise turn
        // brings it straight below, at 10 * sqrt(2).
        EXPECT_NEAR(c0.x, 0.0f, 1e-3);
        EXPECT_NEAR(c0.y, -10.0f * std::sqrt(2.0f), 1e-3);
        t->Draw();
        EXPECT_EQ(t->life, 0.5f);
        t->Kill();
        GameEngine::SetDeltaTime(0.01f);
        particles->Update();
        EXPECT_TRUE(particles->GetParticles().empty()) << fade;
    }
}

}  // namespace
