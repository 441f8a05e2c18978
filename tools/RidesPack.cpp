#include "PackSection.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "LevelAssets.h"

// The sample pack's springs and rides: springboards, the spring mat, the
// trampoline and spring boxes, shuttle, path and rope-lift platforms, the
// rail cart, the floating log and the carousel.
namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;

// Springboards: the record picture is not drawn, it sizes the plate; a
// name with "jumper2" draws the second plate animation.
constexpr const char* kJumperKey = "angular_jumper.tga";
constexpr const char* kJumperPicture = "angular_jumper.tga";
constexpr const char* kJumper2Picture = "angular_jumper2.tga";
constexpr const char* kSideJumperKey = "bok_jumper2.tga";
constexpr const char* kMatKey = "matras.tga";
constexpr const char* kTrampolineKey = "dir_jumper.tga";
constexpr const char* kSpringBoxKey = "bok_jumper.tga";
// One shuttle picture; the registry entries differ in their settings.
constexpr const char* kShuttlePicture = "elevator.tga";
constexpr const char* kShuttleEndless = "elevator_shuttle.tga";
constexpr const char* kShuttleOnce = "elevator_once.tga";
constexpr const char* kShuttleWaiting = "elevator_wait.tga";
constexpr const char* kShuttleOneWay = "elevator_dir.tga";
constexpr const char* kShuttleEased = "elevator_ease.tga";
constexpr const char* kPathKey = "path_elevator.tga";
constexpr const char* kLiftKey = "big_elevator.tga";
constexpr const char* kCartKey = "telezka.tga";
constexpr const char* kLogKey = "water_log.tga";
constexpr const char* kCarouselKey = "karusel.tga";
// Landed by other sections: the rails and the water surface.
constexpr const char* kRailKey = "relsa.tga";
constexpr const char* kWaterRailKey = "water_relsa.tga";
constexpr const char* kWaterKey = "water_surface";
constexpr const char* kWaterPicture = "water0_128.tga";

// Halves of the pictures whose records are placed by their centre.
constexpr float kCartHalf = 35.0f;
constexpr float kWheelRadius = 30.0f;
// A rail strip lays its rail along its band's top, the height of its block
// picture ("relsa_block.tga") above its points.
constexpr float kRailLift = 16.0f;
const Vector2 kLogHalf(192.0f, 24.0f);

const Manifest::PictureRow kPictures[] = {
    {kJumperPicture, 128, 128, Family::Plain, true, Look::Clear},
    {kJumper2Picture, 128, 128, Family::Plain, true, Look::Clear},
    {"box_jumper.tga", 48, 48, Family::Prop, true, Look::Box},
    {kSideJumperKey, 64, 128, Family::Plain, true, Look::Clear},
    {kMatKey, 256, 64, Family::Prop, true, Look::Box},
    {kTrampolineKey, 256, 128, Family::Prop, true, Look::Box},
    {"dir_jumper_up.tga", 256, 32, Family::Prop, true, Look::Box},
    {kSpringBoxKey, 100, 64, Family::Prop, true, Look::Box},
    {kShuttlePicture, 192, 32, Family::Prop, true, Look::Box},
    {kPathKey, 160, 32, Family::Prop, true, Look::Box},
    {"epath.tga", 16, 32, Family::Prop, true, Look::Box},
    {"epath_end.tga", 32, 32, Family::Prop, true, Look::Disc},
    {"cord_8x32.tga", 8, 32, Family::Prop, true, Look::Box},
    {kLiftKey, 768, 64, Family::Prop, true, Look::Box},
    {kCartKey, 70, 70, Family::Plain, true, Look::Clear},
    {"telezka_koleso.tga", 64, 64, Family::Prop, true, Look::Disc},
    {"telezka_body.tga", 384, 96, Family::Prop, true, Look::Box},
    {kLogKey, 384, 48, Family::Prop, true, Look::Box},
    {kCarouselKey, 640, 640, Family::Plain, true, Look::Clear},
    {"karusel_doska1.tga", 128, 24, Family::Prop, true, Look::Box},
    {"karusel_doska2.tga", 64, 16, Family::Prop, true, Look::Box},
    {"karusel_point.tga", 16, 16, Family::Prop, true, Look::Disc},
    {"karusel_elevator.tga", 192, 128, Family::Prop, true, Look::Box},
    {"karusel_center.tga", 96, 96, Family::Prop, true, Look::Disc},
};

void PutFloat(unsigned char* param, int index, float value)
{
    std::memcpy(param + 4 * index, &value, sizeof value);
}

LevelWriter::Object At(const char* key, const char* picture, std::vector<Vector2> points, int z = 0,
                       const std::string& tag = "")
{
    LevelWriter::Object o = LevelWriter::Placed(key, picture, std::move(points), z);
    o.record.tag = tag;
    return o;
}

LevelWriter::Object Turned(LevelWriter::Object o, float degrees)
{
    o.record.rotation = degrees;
    return o;
}

// A picture standing on the level's ground at x (its lower-left corner),
// raised by lift.
LevelWriter::Object OnGround(const char* key, const char* picture, float x, float lift = 0.0f, int z = 0)
{
    return At(key, picture, {Vector2(x, LevelAssets::GroundHeight("helowin07.bin", x) + lift)}, z);
}

// Everything in view of the start moves by itself: the hero drops onto a
// springboard, a spring box trembles, a shuttle and a path platform run
// above the band. Further on: the mat, the upright spring box, a sideways
// springboard against the stone block that kicks the hero on when he comes
// back, the trampoline, the other springboards, shuttles and path
// platforms, and the rope lift before the level's end.
void Helowin07(LevelWriter& writer)
{
    // Behind the ground: the spring sits in it, its plate under the hero.
    writer.Add(At(kJumperKey, kJumperPicture, {Vector2(200, 16)}, -1));
    writer.Add(At(kShuttleEndless, kShuttlePicture, {Vector2(450, 420), Vector2(800, 420)}, 1));
    writer.Add(At(kPathKey, kPathKey, {Vector2(60, 470), Vector2(250, 540), Vector2(420, 470)}, 1));
    // The hero walking left from the start meets the face it shoots out of.
    writer.Add(OnGround(kSpringBoxKey, kSpringBoxKey, 40.0f, 6.0f));
    writer.Add(OnGround(kMatKey, kMatKey, 760.0f, 10.0f, 1));
    // Upright, its turned box reaches 18 units below the picture's corner.
    writer.Add(Turned(OnGround(kSpringBoxKey, kSpringBoxKey, 1250.0f, 18.0f), 90.0f));
    writer.Add(OnGround(kSideJumperKey, kSideJumperKey, 1700.0f));
    writer.Add(OnGround(kTrampolineKey, kTrampolineKey, 2450.0f));
    LevelWriter::Object still = OnGround(kJumperKey, kJumperPicture, 2900.0f);
    still.record.tag = "NoV";
    writer.Add(still);
    writer.Add(Turned(OnGround(kJumperKey, kJumper2Picture, 3080.0f), -20.0f));
    writer.Add(At(kShuttleEased, kShuttlePicture, {Vector2(3300, 200), Vector2(3300, 700)}, 1));
    writer.Add(At(kShuttleOnce, kShuttlePicture, {Vector2(3700, 450), Vector2(4100, 450)}, 1));
    writer.Add(At(kShuttleWaiting, kShuttlePicture, {Vector2(4250, 200), Vector2(4250, 600)}, 1));
    writer.Add(At(kShuttleOneWay, kShuttlePicture, {Vector2(4550, 160), Vector2(4550, 560)}, 1));
    writer.Add(At(kPathKey, kPathKey, {Vector2(4900, 200), Vector2(5200, 350), Vector2(5500, 250)}, 1, "[WaitCM]"));
    writer.Add(At(kPathKey, kPathKey, {Vector2(5750, 300), Vector2(6150, 300)}, 1, "[StopEnd]"));
    writer.Add(At(kPathKey, kPathKey, {Vector2(6350, 200), Vector2(6550, 500), Vector2(6850, 500)}, 1,
                  "[MoveBack]"));
    writer.Add(At(kLiftKey, kLiftKey, {Vector2(7000, 110), Vector2(7000, 900)}, 1));
}

// A cart on a flat rail over the hills, and the carousel near the end.
void Forest03(LevelWriter& writer)
{
    constexpr float kRail = 200.0f;
    writer.Add(At(kRailKey, kRailKey, {Vector2(3700, kRail), Vector2(4300, kRail), Vector2(4900, kRail)}, 4));
    const float y = kRail + kRailLift + kWheelRadius - kCartHalf;
    writer.Add(At(kCartKey, kCartKey, {Vector2(3750, y), Vector2(4500, y)}, 5));
    writer.Add(At(kCarouselKey, kCarouselKey, {Vector2(5080, 280)}, 0));
}

// A pool of its own with a rail under its surface and the log on it, ending
// short of the family member.
void Water09(LevelWriter& writer)
{
    constexpr float kSurface = 260.0f;
    LevelWriter::Object pool =
        LevelWriter::Placed(kWaterKey, kWaterPicture, {Vector2(3600, kSurface), Vector2(4900, kSurface)}, 2);
    PutFloat(pool.record.param2, 0, 200.0f);
    writer.Add(pool);
    const float rail = kSurface - kWheelRadius - kRailLift;
    writer.Add(At(kWaterRailKey, kWaterRailKey, {Vector2(3600, rail), Vector2(4900, rail)}, 4));
    writer.Add(At(kLogKey, kLogKey, {Vector2(3900, kSurface) - kLogHalf, Vector2(4500, kSurface) - kLogHalf}, 2));
}

}  // namespace

PackSection PackSections::Rides()
{
    PackSection section;
    section.pictures.assign(std::begin(kPictures), std::end(kPictures));
    section.registry = {
        {kJumperKey, "AngularJumper", {}},
        {kSideJumperKey, "BokJumper2", {}},
        {kMatKey, "Matras", {}},
        {kTrampolineKey, "DirJumper", {}},
        {kSpringBoxKey, "BokJumper", {}},
        {kShuttleEndless, "BidirElevator", {{"Velocity", "150"}, {"WaitTime", "1"}, {"RetCount", "-1"}}},
        {kShuttleOnce, "BidirElevator", {{"Velocity", "120"}, {"WaitTime", "0.5"}, {"RetCount", "1"}}},
        {kShuttleWaiting,
         "BidirElevator",
         {{"Velocity", "150"}, {"WaitTime", "1"}, {"RetCount", "-1"}, {"EnableMoveIfCd", "1"}}},
        {kShuttleOneWay,
         "BidirElevator",
         {{"Velocity", "100"},
          {"WaitTime", "1"},
          {"RetCount", "-1"},
          {"EnableDirCollider", "1"},
          {"EnableJoint", "1"}}},
        {kShuttleEased,
         "BidirElevator",
         {{"Velocity", "250"},
          {"WaitTime", "0.5"},
          {"RetCount", "-1"},
          {"EnableAcceleraion", "1"},
          {"MaxYModValueForWaitMove", "300"},
          {"DelayRepeatCount", "3"},
          {"DelayFactorForMove", "0.5"}}},
        {kPathKey, "PathElevator", {}},
        {kLiftKey, "BigElevatorV", {}},
        {kCartKey, "Telezka", {}},
        {kLogKey, "WaterPatchedLog", {}},
        {kCarouselKey,
         "Karusel",
         {{"Doska1Tex", "karusel_doska1.tga"},
          {"Doska2Tex", "karusel_doska2.tga"},
          {"PointTex", "karusel_point.tga"},
          {"ElevatorTex", "karusel_elevator.tga"},
          {"CenterTex", "karusel_center.tga"},
          {"IterCount", "8"},
          {"ElevatorIter", "2"},
          {"DoskaCenterIter", "1"}}},
    };
    section.level_objects = [](const std::string& level, LevelWriter& writer) {
        if (level == "helowin07.bin")
            Helowin07(writer);
        else if (level == "forest03.bin")
            Forest03(writer);
        else if (level == "water09.bin")
            Water09(writer);
    };
    return section;
}
