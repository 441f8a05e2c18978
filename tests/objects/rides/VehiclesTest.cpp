/*
 * Drives a rail cart, a log on wheels and a carousel through small levels and checks their motion
 * frame by frame. A vehicle test lays a rail, puts the vehicle's wheels on it and gives a touch,
 * mostly by calling OnCollision() directly; the touch sets a drive timer, from which the motor
 * speed follows until it fades to zero. Frames run before the touch so that the wheels have
 * settled on the rail. The carousel tests use a second fixture, which can also write the registry
 * rows that set the numbers of seats and spokes. Records that cannot be loaded are checked as
 * process exits.
 */
#include <cmath>
#include <string>

#include "objects/rides/Karusel.h"
#include "objects/rides/RidesWorld.h"
#include "objects/rides/Telezka.h"
#include "objects/rides/WaterPatchedLog.h"
#include "support/ExitStatus.h"
#include "support/VectorNear.h"

namespace {

constexpr float kRail = 200.0f;
// A rail strip lays its rail along its band's top, the block picture's
// height above its points.
constexpr float kRailTop = kRail + 16.0f;
// The cart's record picture is 70 units square: its wheels have a radius
// of 30 and their centres sit 35 units off the record points.
constexpr float kCartHalf = 35.0f;
constexpr float kLogHalfHeight = 24.0f;

class VehiclesTest : public RidesWorld {
protected:
    // The rail runs level between the two x positions; the key chooses between the cart's and the
    // log's kind of rail.
    static LevelWriter::Object Rail(const char* key, float from, float to)
    {
        LevelWriter::Object o = Placed(key, {Vector2(from, kRail), Vector2(to, kRail)});
        o.record.z_level = 4;
        return o;
    }

    // A cart whose wheels stand on the rail, from x toward bx.
    static LevelWriter::Object Cart(float x, float bx)
    {
        // Gives 216 + 30 - 35 = 211. The wheel centres, 35 above the record point, then sit at
        // 246, one radius above the rail's top.
        const float y = kRailTop + 30.0f - kCartHalf;
        return Placed("telezka.tga", {Vector2(x, y), Vector2(bx, y)});
    }

    static LevelWriter::Object Log(float x, float bx)
    {
        // Gives 216 + 30 - 24 = 222, which puts the log's middle at 246, the same height as the
        // cart's wheel centres.
        const float y = kRailTop + 30.0f - kLogHalfHeight;
        return Placed("water_log.tga", {Vector2(x, y), Vector2(bx, y)});
    }

    // Frames until the seconds have passed since the last check.
    void Seconds(float s) { Frames(static_cast<int>(std::round(s / kDt))); }
};

TEST_F(VehiclesTest, ATouchDrivesTheCartASecondAndSlowsItOverTheNext)
{
    // The hero, and so the camera, near enough to hear it stop.
    LoadRides({Rail("relsa.tga", 900, 3000), Cart(1000, 2000)}, Vector2(800.0f, kGround));
    Telezka* cart = Only<Telezka>("Telezka");
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(cart->GetDirection(), 1);
    EXPECT_EQ(cart->GetZLevel(), 5);
    // Time to settle on the rail. The motor must stay at 0 as long as nothing has touched the
    // cart.
    Frames(30);
    EXPECT_EQ(cart->GetMotorVelocity(), 0.0f);
    const float x0 = cart->GetWheel(0).GetPos().x;
    // Wheels of radius 30 on the rail.
    EXPECT_NEAR(cart->GetWheel(0).GetCircle().r, 30.0f, 1e-3f);
    EXPECT_NEAR(cart->GetWheel(0).GetPos().y, kRailTop + 30.0f, 2.0f);
    // Stands in for a real contact. The hero waits at x 800, away from the cart, so this is one
    // touch and the timer can run out.
    cart->OnCollision(hero, hero->GetAABB().GetCentre());
    EXPECT_EQ(cart->GetDriveTimer(), 1.0f);
    // The checks fall at 0.95, 1.5 and 2.05 seconds after the touch: still at full drive, halfway
    // through the slowing second (-2.5), and stopped. The motor speed is negative because wheels
    // that turn clockwise roll to the right. The distance checked at the end is 150 units for the
    // driven second and 75 for the slowing one.
    Seconds(0.95f);
    EXPECT_FLOAT_EQ(cart->GetMotorVelocity(), -5.0f);
    Seconds(0.55f);
    EXPECT_NEAR(cart->GetMotorVelocity(), -2.5f, 0.2f);
    EXPECT_EQ(std::count(Played().begin(), Played().end(), "TelezkaStop"), 0);
    Seconds(0.55f);
    EXPECT_EQ(cart->GetMotorVelocity(), 0.0f);
    EXPECT_EQ(cart->GetDriveTimer(), 0.0f);
    const std::vector<std::string> played = Played();
    EXPECT_EQ(std::count(played.begin(), played.end(), "TelezkaStop"), 1);
    // About 150 units a second at full drive, half that on average slowing.
    EXPECT_NEAR(cart->GetWheel(0).GetPos().x - x0, 225.0f, 60.0f);
}

TEST_F(VehiclesTest, TheSecondPointSetsTheCartsWayAndWhereItStopsBeingDriven)
{
    // A start and a second point, with the direction, the permission to drive and the motor speed
    // one frame after a touch.
    struct Case {
        const char* name;
        float x;
        float bx;
        int direction;
        bool driven;
        float motor;
    };
    // Record points move by 35 units, so a cart at 1400 has its first wheel at 1435 and its other
    // wheel at 1737. A second point of 2200 becomes 2235, still ahead; 1500 becomes 1535, already
    // behind the leading wheel, so the direction is 1 and yet the cart is not driven.
    const Case cases[] = {
        {"right", 1400, 2200, 1, true, -5.0f},
        {"left", 1400, 600, -1, true, 5.0f},
        {"equal x never drives", 1400, 1400, 0, false, 0.0f},
        // The leading wheel (302 units right of the first) is past B already.
        {"past its second point", 1400, 1500, 1, false, 0.0f},
    };
    std::vector<std::pair<std::string, LevelWriter>> written;
    for (size_t i = 0; i < std::size(cases); ++i)
        written.emplace_back("cart" + std::to_string(i) + ".bin",
                             FlatLevel({Rail("relsa.tga", 400, 3000), Cart(cases[i].x, cases[i].bx)},
                                       Vector2(300.0f, kGround)));
    WriteLevels(written);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        Enter(written[i].first);
        Telezka* cart = Only<Telezka>("Telezka");
        ASSERT_NE(cart, nullptr);
        Frames(10);
        EXPECT_EQ(cart->GetDirection(), c.direction);
        EXPECT_EQ(cart->IsEnableMoution(), c.driven);
        // The touch is given in the undriven cases too, where it must leave the motor at 0.
        cart->OnCollision(hero, hero->GetAABB().GetCentre());
        // One frame is enough: the motor takes its full speed at once, without a run-up.
        Frame();
        EXPECT_FLOAT_EQ(cart->GetMotorVelocity(), c.motor);
    }
}

TEST_F(VehiclesTest, TheHeroInTheCartKeepsItGoingAndRidesAlong)
{
    LoadRides({Rail("relsa.tga", 900, 3000), Cart(1000, 2000)}, Vector2(300.0f, kGround));
    Telezka* cart = Only<Telezka>("Telezka");
    ASSERT_NE(cart, nullptr);
    Frames(30);
    const Box2 body = cart->GetBody().GetAABB();
    // The hero's feet start 5 units above the cart body's box, so gravity brings about a real
    // contact here instead of a direct OnCollision() call.
    hero->MoveTo(Vector2(body.GetCentre().x, body.max.y + hero->GetAABB().GetHalfSize().y + 5.0f));
    hero->SetVelocity(Vector2(0.0f, 0.0f));
    // A result equal to the limit of 60 means the hero never touched the cart, and the rest of the
    // test would say nothing.
    ASSERT_LT(FramesUntil([cart] { return cart->GetDriveTimer() > 0.0f; }, 60), 60);
    // Both positions are taken after the contact, so the landing does not count toward the
    // distance.
    const float x0 = cart->GetBody().GetPos().x;
    const float hx0 = hero->GetAABB().GetCentre().x;
    Seconds(3.0f);
    // A single touch would have run out after two seconds, so a timer above 0.5 after three shows
    // that the hero inside keeps renewing it.
    EXPECT_GT(cart->GetDriveTimer(), 0.5f);
    const float moved = cart->GetBody().GetPos().x - x0;
    // One touch carries the cart about 225 units, so more than 300 needs the drive to go on.
    EXPECT_GT(moved, 300.0f);
    EXPECT_NEAR(hero->GetAABB().GetCentre().x - hx0, moved, 40.0f);
}

TEST_F(VehiclesTest, ARevivalPutsASeenCartBackAtItsStart)
{
    // The two levels differ in where the cart stands: 700 units from the hero, or 5700 and so out
    // of sight.
    std::vector<std::pair<std::string, LevelWriter>> written = {
        {"seen.bin", FlatLevel({Rail("relsa.tga", 900, 3000), Cart(1000, 2000)}, Vector2(300.0f, kGround))},
        {"unseen.bin", FlatLevel({Rail("relsa.tga", 5900, 7000), Cart(6000, 6800)}, Vector2(300.0f, kGround))},
    };
    WriteLevels(written);
    for (const auto& level : written) {
        SCOPED_TRACE(level.first);
        Enter(level.first);
        Telezka* cart = Only<Telezka>("Telezka");
        ASSERT_NE(cart, nullptr);
        Frames(10);
        // Kept in a local because the expectations after the restore depend on whether the cart
        // had been seen by then.
        const bool seen = cart->seen;
        EXPECT_EQ(seen, level.first == "seen.bin");
        cart->UpdateRestore(0.5f);
        // Halfway through the restore a seen cart is almost invisible, 0.5 to the 20th power being
        // about 0.000001. An unseen cart keeps its full alpha.
        EXPECT_FLOAT_EQ(cart->colour[3], seen ? std::pow(0.5f, 20.0f) : 1.0f);
        // Pushed away from its start, so that a reset and a cart left alone give different
        // positions.
        cart->GetBody().MoveOffset(Vector2(200.0f, 30.0f));
        const Vector2 moved = cart->GetBody().GetPos();
        cart->FinishRestore();
        EXPECT_EQ(cart->colour[3], 1.0f);
        if (seen) {
            // The first wheel returns to point A and the second 302 units to its right. The body
            // belongs midway between them, at 151, shifted a further 15 right and 16 up.
            ExpectNear(cart->GetWheel(0).GetPos(), cart->GetPointA(), 1e-3f);
            ExpectNear(cart->GetWheel(1).GetPos(), cart->GetPointA() + Vector2(302.0f, 0.0f), 1e-3f);
            ExpectNear(cart->GetBody().GetPos(), cart->GetPointA() + Vector2(151.0f + 15.0f, 16.0f), 1e-3f);
        } else {
            ExpectNear(cart->GetBody().GetPos(), moved, 1e-3f);
        }
        // Runs the level on with the restored cart before the next one is entered.
        Frames(10);
    }
}

TEST_F(VehiclesTest, ACartRecordNeedsTwoPoints)
{
    // A forked child would inherit the running threads of the renderer.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The level is loaded inside the macro because the exit happens during loading and has to end
    // the child process, not the test run.
    EXPECT_EXIT(LoadRides({Placed("telezka.tga", {Vector2(1000, 195)})}, Vector2(300.0f, kGround)), ExitedNonZero,
                "Telezka frames size != 2");
}

TEST_F(VehiclesTest, ACartWithMorePointsUsesTheFirstTwo)
{
    // The third point lies left of the start, so a cart that took the last point as its goal would
    // get direction -1. Point B is the second record point moved by 35 both ways: 1600 and 195
    // become 1635 and 230.
    LoadRides({Rail("relsa.tga", 900, 3000),
               Placed("telezka.tga", {Vector2(1000, 195), Vector2(1600, 195), Vector2(400, 195)})},
              Vector2(300.0f, kGround));
    Telezka* cart = Only<Telezka>("Telezka");
    ASSERT_NE(cart, nullptr);
    ExpectNear(cart->GetPointB(), Vector2(1635.0f, 230.0f));
    EXPECT_EQ(cart->GetDirection(), 1);
}

TEST_F(VehiclesTest, ATouchDrivesTheLogFourSecondsAndSlowsItOverFourMore)
{
    LoadRides({Rail("water_relsa.tga", 900, 4000), Log(1000, 3000)}, Vector2(300.0f, kGround));
    WaterPatchedLog* log = Only<WaterPatchedLog>("WaterPatchedLog");
    ASSERT_NE(log, nullptr);
    ASSERT_EQ(log->GetWheels().size(), 3u);
    // Taken before the first frame as the reference for the wheel positions and, at the end, for
    // the distance travelled.
    const Box2 box = log->GetAABB();
    EXPECT_EQ(box.GetHeight(), 44.0f);
    for (int i = 0; i < 3; ++i) {
        // The middle wheel sits at the log's centre and the outer two 192 units to either side.
        ExpectNear(log->GetWheels()[i]->GetPos(), box.GetCentre() + Vector2((i - 1) * 192.0f, 0.0f), 1e-3f);
        EXPECT_EQ(log->GetWheels()[i]->userFlags & 4u, 4u);
    }
    Frames(30);
    // It rides its wheels on the rail.
    EXPECT_NEAR(log->GetPos().y, kRailTop + 30.0f, 2.0f);
    log->OnCollision(hero, hero->GetAABB().GetCentre());
    // This is -7.5, negative for a drive to the right as with the cart.
    const float full = -360.0f / 48.0f;
    // The checks fall at 3.9, 6.0 and 8.1 seconds after the touch: still at full drive, halfway
    // through the four slowing seconds (-3.75), and stopped.
    Seconds(3.9f);
    EXPECT_FLOAT_EQ(log->GetMotorVelocity(), full);
    Seconds(2.1f);
    EXPECT_NEAR(log->GetMotorVelocity(), full * 0.5f, 0.2f);
    Seconds(2.1f);
    EXPECT_EQ(log->GetMotorVelocity(), 0.0f);
    // Wheels of radius 30 at 7.5 radians a second roll 225 units a second, about 1350 over the
    // whole run. The limit of 400 asks for no more than a clear move to the right.
    EXPECT_GT(log->GetPos().x, box.GetCentre().x + 400.0f);
}

TEST_F(VehiclesTest, ALogPastItsSecondPointStopsEightTimesFaster)
{
    LoadRides({Rail("water_relsa.tga", 900, 4000), Log(1400, 1000)}, Vector2(300.0f, kGround));
    WaterPatchedLog* log = Only<WaterPatchedLog>("WaterPatchedLog");
    ASSERT_NE(log, nullptr);
    Frames(10);
    // B is left of A and the log is at A: it may still be driven left.
    ASSERT_TRUE(log->IsEnableMoution());
    log->OnCollision(hero, hero->GetAABB().GetCentre());
    Frame();
    // The second point is to the left, so the motor turns the other way and the speed is positive.
    EXPECT_FLOAT_EQ(log->GetMotorVelocity(), 360.0f / 48.0f);
    // Lets the log drive itself past B. The limit makes a log that never gets there fail instead
    // of looping on.
    ASSERT_LT(FramesUntil([log] { return !log->IsEnableMoution(); }, 600), 600);
    log->OnCollision(hero, hero->GetAABB().GetCentre());
    // Read after the second touch, so whatever that touch does to the timer stays out of the
    // difference. What remains is the loss of a single frame, which past B is a whole kDt.
    const float timer = log->GetDriveTimer();
    Frame();
    EXPECT_NEAR(timer - log->GetDriveTimer(), kDt, 1e-4f);
}

TEST_F(VehiclesTest, ALogRecordNeedsTwoPoints)
{
    // A forked child would inherit the running threads of the renderer.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(LoadRides({Placed("water_log.tga", {Vector2(1000, 206)})}, Vector2(300.0f, kGround)), ExitedNonZero,
                "WaterPatchedLog frames size != 2");
}

// Fixture for the carousel. A wheel record and a registry row belong together through their key,
// so a test can give a wheel its own counts or leave a picture out.
class CarouselTest : public RidesWorld {
protected:
    // The counts go in as ready-made attributes, so a test can omit them altogether. The picture
    // attribute named by missing is left out of the row.
    static std::string Row(const std::string& key, const std::string& counts, const char* missing = "")
    {
        std::string row = "<Object File=\"" + key + "\" ClassName=\"Karusel\" " + counts;
        const char* const pictures[][2] = {{"Doska1Tex", "karusel_doska1.tga"}, {"Doska2Tex", "karusel_doska2.tga"},
                                           {"PointTex", "karusel_point.tga"},   {"ElevatorTex", "karusel_elevator.tga"},
                                           {"CenterTex", "karusel_center.tga"}};
        for (const auto& p : pictures)
            if (std::string(p[0]) != missing)
                row += std::string(" ") + p[0] + "=\"" + p[1] + "\"";
        return row + "/>\n";
    }

    static LevelWriter::Object Wheel(const std::string& key)
    {
        return Placed(key, {Vector2(1000.0f, 250.0f)}, "karusel.tga");
    }
};

TEST_F(CarouselTest, EightPositionsWithEverySecondASeatTurnAt20DegreesASecond)
{
    LoadRides({Wheel("karusel.tga")}, Vector2(1320.0f, kGround));
    Karusel* wheel = Only<Karusel>("Karusel");
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->GetPositions(), 8);
    EXPECT_EQ(wheel->GetSpokeCount(), 8);
    ASSERT_EQ(wheel->GetSeats().size(), 4u);
    // The record point is the lower left corner of the wheel's square: 1000 + 320 and 250 + 320
    // give the centre checked below.
    EXPECT_EQ(wheel->GetRadius(), 320.0f);
    const Vector2 centre = wheel->GetCentre();
    ExpectNear(centre, Vector2(1320.0f, 570.0f));
    // Seats at 0, 90, 180 and 270 degrees from straight up, counter-clockwise.
    const Vector2 rims[] = {Vector2(0, 317), Vector2(-317, 0), Vector2(0, -317), Vector2(317, 0)};
    // A rim point lies 317 units from the centre and the seat's middle hangs 100 below it. Seat 1,
    // a quarter turn to the left, is therefore expected at (1003, 470).
    for (int i = 0; i < 4; ++i)
        ExpectNear(wheel->GetSeats()[i]->GetAABB().GetCentre(), centre + rims[i] - Vector2(0.0f, 100.0f), 1e-2f);
    // Sixty frames are one second, hence 20 degrees; the tolerance of one degree allows for three
    // frames.
    Frames(60);
    EXPECT_NEAR(wheel->GetAngle(), 20.0f, 1.0f);
    Frames(60);
    EXPECT_NEAR(wheel->GetAngle(), 40.0f, 1.0f);
    // Seats hang below their rim points.
    for (const KaruselElevator* seat : wheel->GetSeats())
        EXPECT_LT(std::fabs(seat->GetAxisAngle()), 10.0f);
}

TEST_F(CarouselTest, TheStepsSelectPositionsWithoutDividingByZero)
{
    struct Case {
        int i;
        int step;
        bool selected;
    };
    // A step of 0 selects position 0 alone and needs its own path, since a remainder by zero is
    // undefined. The other steps select their multiples: 6 by 3 is in, 3 by 2 is out, and -1 takes
    // every position just as 1 does.
    const Case cases[] = {{0, 0, true},  {1, 0, false}, {3, -1, true}, {0, -1, true},
                          {2, 2, true},  {3, 2, false}, {6, 3, true},  {7, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.i) + " by " + std::to_string(c.step));
        EXPECT_EQ(Karusel::Selects(c.i, c.step), c.selected);
    }
}

TEST_F(CarouselTest, SeatCountsFollowTheRegistry)
{
    struct Case {
        const char* counts;
        size_t seats;
        int spokes;
    };
    // With eight positions, ElevatorIter 0 leaves the single seat at position 0 and
    // DoskaCenterIter 2 gives spokes at 0, 2, 4 and 6. A step of -1 fills all eight. Without
    // positions, or without the attributes, there are no seats or spokes, whatever the steps.
    const Case cases[] = {
        {"IterCount=\"8\" ElevatorIter=\"0\" DoskaCenterIter=\"2\"", 1, 4},
        {"IterCount=\"8\" ElevatorIter=\"-1\" DoskaCenterIter=\"0\"", 8, 1},
        {"IterCount=\"0\" ElevatorIter=\"1\" DoskaCenterIter=\"1\"", 0, 0},
        {"", 0, 0},
    };
    // Collects one row per case. The level of a case uses the same key as its row, so a single
    // registry serves all the levels.
    std::string registry;
    std::vector<std::pair<std::string, LevelWriter>> written;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string key = "wheel" + std::to_string(i) + ".tga";
        registry += Row(key, cases[i].counts);
        written.emplace_back("wheel" + std::to_string(i) + ".bin", FlatLevel({Wheel(key)}, Vector2(1320.0f, kGround)));
    }
    WriteLevels(written, registry);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.counts);
        Enter(written[i].first);
        Karusel* wheel = Only<Karusel>("Karusel");
        ASSERT_NE(wheel, nullptr);
        EXPECT_EQ(wheel->GetSeats().size(), c.seats);
        EXPECT_EQ(wheel->GetSpokeCount(), c.spokes);
        // The hub and the centre picture turn all the same.
        Frames(30);
        // Thirty frames are half a second, so 10 degrees at 20 degrees a second, even for a wheel
        // with no positions.
        EXPECT_NEAR(wheel->GetAngle(), 10.0f, 1.0f);
    }
}

TEST_F(CarouselTest, TheHeroLandingOnASeatIsCarriedAndSlowed)
{
    LoadRides({Wheel("karusel.tga")}, Vector2(300.0f, kGround));
    Karusel* wheel = Only<Karusel>("Karusel");
    ASSERT_NE(wheel, nullptr);
    // The seat that starts at the bottom of the wheel.
    KaruselElevator* seat = wheel->GetSeats()[2];
    const Box2 box = seat->GetAABB();
    // Starts the hero 20 units above the seat and sinking, so that it lands from above.
    hero->MoveTo(Vector2(box.GetCentre().x, box.max.y + hero->GetAABB().GetHalfSize().y + 20.0f));
    hero->SetVelocity(Vector2(0.0f, -100.0f));
    ASSERT_LT(FramesUntil([seat] { return seat->GetSolid() > 0; }, 60), 60);
    // The seat must still hold the hero well after the first contact, not just at the moment of
    // landing.
    Frames(20);
    EXPECT_GT(seat->GetSolid(), 0);
    EXPECT_GT(hero->low_speed, 0);
    // Standing on the seat's top, which swings a little under the hero.
    EXPECT_NEAR(hero->GetAABB().min.y, seat->GetABox().centre.y + 6.0f, 8.0f);
}

TEST_F(CarouselTest, TheHeroJumpsUpThroughASeat)
{
    LoadRides({Wheel("karusel.tga")}, Vector2(300.0f, kGround));
    Karusel* wheel = Only<Karusel>("Karusel");
    ASSERT_NE(wheel, nullptr);
    // The seat that starts at the top of the wheel.
    KaruselElevator* seat = wheel->GetSeats()[0];
    const Box2 box = seat->GetAABB();
    // Four units of clearance keep the hero from overlapping the seat at the start.
    hero->MoveTo(Vector2(box.GetCentre().x, box.min.y - hero->GetAABB().GetHalfSize().y - 4.0f));
    hero->SetVelocity(Vector2(0.0f, 900.0f));
    float highest = hero->GetAABB().min.y;
    for (int i = 0; i < 20; ++i) {
        Frame();
        // The greatest height is kept because the hero may already be falling again by the
        // twentieth frame.
        highest = std::max(highest, hero->GetAABB().min.y);
    }
    // The seat's box is read again here because the wheel has turned since the start. The hero's
    // feet must have risen above its top, so the seat did not stop the hero from below.
    EXPECT_GT(highest, seat->GetAABB().max.y);
    // Falling back, it is caught.
    Frames(30);
    EXPECT_NEAR(hero->GetAABB().min.y, seat->GetABox().centre.y + 6.0f, 8.0f);
}

TEST_F(CarouselTest, AMissingPictureNamesTheAttributeAndTheEntry)
{
    // A forked child would inherit the running threads of the renderer.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern wants the class, the registry key and the attribute in that order, so the
    // message has to tell a level maker which entry lacks which picture.
    EXPECT_EXIT(LoadRides({Wheel("bare.tga")}, Vector2(300.0f, kGround),
                          Row("bare.tga", "IterCount=\"8\"", "CenterTex")),
                ExitedNonZero, "Karusel.*bare\\.tga.*CenterTex");
}

}  // namespace
