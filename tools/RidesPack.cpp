/*
 * Lists the spring and ride pictures with their sizes and ties registry keys to object classes and
 * their settings. Rides copies the constant picture table into a new section, adds the registry
 * and returns the section by value, so nothing is shared between calls. A key often doubles as a
 * picture name, but the two lists are separate and need not match.
 */
#include "PackSection.h"

#include <string>
#include <vector>

#include "objects/rides/AngularJumper.h"
#include "objects/rides/BidirElevator.h"
#include "objects/rides/BigElevatorV.h"
#include "objects/rides/BokJumper.h"
#include "objects/rides/BokJumper2.h"
#include "objects/rides/DirJumper.h"
#include "objects/rides/Karusel.h"
#include "objects/rides/Matras.h"
#include "objects/rides/PathElevator.h"
#include "objects/rides/Telezka.h"
#include "objects/rides/WaterPatchedLog.h"

// The sample pack's springs and rides: springboards, the spring mat, the
// trampoline and spring boxes, shuttle, path and rope-lift platforms, the
// rail cart, the floating log and the carousel.
namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;

// Springboards: the record picture is not drawn, it sizes the plate; a
// name with "jumper2" draws the second plate animation.
constexpr const char* kJumperKey = "angular_jumper.tga";
// Holds the same text as kJumperKey, one for the picture row and one for the registry entry, so a
// rename has to change both.
constexpr const char* kJumperPicture = "angular_jumper.tga";
// Has a picture row but no registry entry of its own.
constexpr const char* kJumper2Picture = "angular_jumper2.tga";
// From here on, a constant ending in Key serves as both picture name and registry key, so changing
// it moves the two together.
constexpr const char* kSideJumperKey = "bok_jumper2.tga";
constexpr const char* kMatKey = "matras.tga";
constexpr const char* kTrampolineKey = "dir_jumper.tga";
constexpr const char* kSpringBoxKey = "bok_jumper.tga";
// One shuttle picture; the registry entries differ in their settings.
constexpr const char* kShuttlePicture = "elevator.tga";
// These five are registry keys only. None of them has a picture row in the table below, where
// kShuttlePicture is the single row for the shuttles.
constexpr const char* kShuttleEndless = "elevator_shuttle.tga";
constexpr const char* kShuttleOnce = "elevator_once.tga";
constexpr const char* kShuttleWaiting = "elevator_wait.tga";
constexpr const char* kShuttleOneWay = "elevator_dir.tga";
constexpr const char* kShuttleEased = "elevator_ease.tga";
constexpr const char* kPathKey = "path_elevator.tga";
constexpr const char* kLiftKey = "big_elevator.tga";
// This row is Clear, so it comes out as an empty 70 x 70 picture; the visible wheel and body
// pictures are rows of their own.
constexpr const char* kCartKey = "telezka.tga";
// PropsPack.cpp has a kLogKey with another value, and a kPictures too. The unnamed namespaces keep
// them apart, so the two sources cannot be merged into one as they stand.
constexpr const char* kLogKey = "water_log.tga";
// An empty 640 x 640 picture. The five part pictures are named twice as plain text, in the table
// and in the registry settings, and both places must agree.
constexpr const char* kCarouselKey = "karusel.tga";

// Each row gives name, width, height, family, alpha and look; the fields after look keep their
// defaults. Clear rows are painted fully transparent, so their size is all they contribute.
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

}  // namespace

PackSection PackSections::Rides()
{
    PackSection section;
    // Copies the rows, so a caller may change its section without touching the table.
    section.pictures.assign(std::begin(kPictures), std::end(kPictures));
    // Each entry is a key, a class name and settings as pairs of strings, numbers included; empty
    // braces pass no settings. The compiler cannot check setting names, so a changed letter still
    // builds: keep them exactly as spelled. The shuttles share one class and differ only here. The
    // waiting one, for example, repeats the endless one's 150, 1 and -1 and adds EnableMoveIfCd.
    section.registry = {
        {kJumperKey, AngularJumper::kClassName, {}},
        {kSideJumperKey, BokJumper2::kClassName, {}},
        {kMatKey, Matras::kClassName, {}},
        {kTrampolineKey, DirJumper::kClassName, {}},
        {kSpringBoxKey, BokJumper::kClassName, {}},
        {kShuttleEndless, BidirElevator::kClassName, {{"Velocity", "150"}, {"WaitTime", "1"}, {"RetCount", "-1"}}},
        {kShuttleOnce, BidirElevator::kClassName, {{"Velocity", "120"}, {"WaitTime", "0.5"}, {"RetCount", "1"}}},
        {kShuttleWaiting,
         BidirElevator::kClassName,
         {{"Velocity", "150"}, {"WaitTime", "1"}, {"RetCount", "-1"}, {"EnableMoveIfCd", "1"}}},
        {kShuttleOneWay,
         BidirElevator::kClassName,
         {{"Velocity", "100"},
          {"WaitTime", "1"},
          {"RetCount", "-1"},
          {"EnableDirCollider", "1"},
          {"EnableJoint", "1"}}},
        {kShuttleEased,
         BidirElevator::kClassName,
         {{"Velocity", "250"},
          {"WaitTime", "0.5"},
          {"RetCount", "-1"},
          {"EnableAcceleraion", "1"},
          {"MaxYModValueForWaitMove", "300"},
          {"DelayRepeatCount", "3"},
          {"DelayFactorForMove", "0.5"}}},
        {kPathKey, PathElevator::kClassName, {}},
        {kLiftKey, BigElevatorV::kClassName, {}},
        {kCartKey, Telezka::kClassName, {}},
        {kLogKey, WaterPatchedLog::kClassName, {}},
        {kCarouselKey,
         Karusel::kClassName,
         {{"Doska1Tex", "karusel_doska1.tga"},
          {"Doska2Tex", "karusel_doska2.tga"},
          {"PointTex", "karusel_point.tga"},
          {"ElevatorTex", "karusel_elevator.tga"},
          {"CenterTex", "karusel_center.tga"},
          {"IterCount", "8"},
          {"ElevatorIter", "2"},
          {"DoskaCenterIter", "1"}}},
    };
    // Only pictures and registry are filled; unlike the shattering section, this one sets no files
    // writer.
    return section;
}
