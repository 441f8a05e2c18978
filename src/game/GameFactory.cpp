// The class factory: a registry element's class name decides which
// constructor reads the next record of the level file. It also makes the
// level's head-up display, the one window the world owns.

#include "game/GameFactory.h"

#include <initializer_list>
#include <map>

#include "app/files/File.h"
#include "app/log/Globals.h"
#include "bosses/BigSpider.h"
#include "bosses/BossDevil.h"
#include "bosses/BossPen.h"
#include "bosses/ForestDragon.h"
#include "bosses/Hag.h"
#include "bosses/Pharaoh.h"
#include "bosses/SnowMan.h"
#include "bosses/Triton.h"
#include "effects/decoration/Grass.h"
#include "effects/decoration/Palm.h"
#include "effects/decoration/PatchedBlock.h"
#include "effects/water/Plankton.h"
#include "effects/water/Ray.h"
#include "effects/decoration/Relsa.h"
#include "effects/decoration/RopeBridge.h"
#include "effects/decoration/Seaweed.h"
#include "effects/water/Snow.h"
#include "effects/water/SplineLava.h"
#include "effects/water/SplineWater.h"
#include "effects/decoration/Torch.h"
#include "effects/decoration/TreeFace.h"
#include "effects/water/Vodopad.h"
#include "effects/water/WaterRelsa.h"
#include "effects/water/WaterUDScript.h"
#include "enemies/Batman.h"
#include "enemies/Bee.h"
#include "enemies/Crab.h"
#include "enemies/Crocodile.h"
#include "enemies/Devil.h"
#include "enemies/Druid.h"
#include "enemies/Fish.h"
#include "enemies/Frog.h"
#include "enemies/Gnom.h"
#include "enemies/Mummy.h"
#include "enemies/Penguin.h"
#include "enemies/Pump.h"
#include "enemies/Rat.h"
#include "enemies/Ship.h"
#include "enemies/Skeleton.h"
#include "enemies/Snail.h"
#include "enemies/Spider.h"
#include "enemies/Spider2.h"
#include "enemies/Tarakan.h"
#include "enemies/TestFlyingFrag.h"
#include "enemies/TestMovingFrag.h"
#include "enemies/Tortoise.h"
#include "enemies/Web.h"
#include "enemies/WinterDruid.h"
#include "enemies/Worm.h"
#include "objects/containers/BombBox.h"
#include "objects/containers/BotyBox.h"
#include "objects/containers/DestrBox.h"
#include "objects/containers/FlyBox.h"
#include "objects/containers/FontanBox.h"
#include "objects/containers/HeartsBox.h"
#include "hero/Hero.h"
#include "objects/containers/LifeBox.h"
#include "objects/containers/MagnitBox.h"
#include "objects/containers/ManyBombsBox.h"
#include "hero/pickups/Meshok.h"
#include "hero/pickups/Monetka.h"
#include "objects/containers/PonchikBox.h"
#include "objects/containers/ScoresBox.h"
#include "objects/containers/UndeadBox.h"
#include "objects/colliders/AngularCollider.h"
#include "objects/rides/AngularJumper.h"
#include "objects/decor/AniBack.h"
#include "objects/tutorial/Arrow.h"
#include "objects/props/Bacila.h"
#include "objects/decor/Back.h"
#include "objects/decor/BackAniObject.h"
#include "objects/containers/Barrel.h"
#include "objects/containers/BarrelBomb.h"
#include "objects/decor/BendGrass.h"
#include "objects/decor/BendGrass2.h"
#include "objects/rides/BidirElevator.h"
#include "objects/rides/BigElevatorV.h"
#include "objects/props/BigKamen.h"
#include "objects/rides/BokJumper.h"
#include "objects/rides/BokJumper2.h"
#include "objects/crushers/ButtonObject.h"
#include "objects/props/Cep.h"
#include "objects/props/Club.h"
#include "objects/colliders/Collider.h"
#include "objects/decor/DestructObject.h"
#include "objects/rides/DirJumper.h"
#include "objects/colliders/DirectionalCollider.h"
#include "objects/colliders/DirectionalPakomanCollider.h"
#include "objects/crushers/Door.h"
#include "objects/crushers/DropBlock.h"
#include "objects/props/DropLog.h"
#include "objects/rides/DropPlatform.h"
#include "objects/props/DropingBridge.h"
#include "objects/decor/DynamicDecorObject.h"
#include "objects/decor/Flower.h"
#include "objects/tutorial/HelpPoint.h"
#include "objects/rides/Karusel.h"
#include "objects/crushers/Kirpich.h"
#include "objects/crushers/Koluchka.h"
#include "objects/crushers/LRBlock.h"
#include "effects/decoration/Lantern.h"
#include "objects/crushers/LavaStone.h"
#include "objects/props/Liana.h"
#include "objects/props/LianaHor.h"
#include "objects/rides/Mash.h"
#include "objects/rides/Matras.h"
#include "objects/props/MostBalka.h"
#include "objects/props/MostBalka2.h"
#include "objects/props/MovingBox.h"
#include "objects/props/MovingCircleStone.h"
#include "objects/colliders/MovingObjectCollider.h"
#include "objects/level/PakoSoon.h"
#include "objects/colliders/PatchColliderObject.h"
#include "objects/rides/PathElevator.h"
#include "objects/crushers/Press.h"
#include "objects/props/RopeHor.h"
#include "objects/crushers/Sasul.h"
#include "objects/props/ShipStone.h"
#include "objects/rides/Telezka.h"
#include "objects/crushers/Thorn.h"
#include "objects/crushers/Trap.h"
#include "objects/crushers/UDBlock.h"
#include "objects/rides/WaterPatchedLog.h"
#include "ui/GameInterface.h"
#include "world/Game.h"
#include "world/GameObject.h"
#include "world/RestorePoint.h"
#include "world/RoomSprite.h"
#include "objects/level/ScriptEnabler.h"
#include "world/StorePoint.h"

namespace {

using Maker = GameObject* (*)(File&, const std::string& key, const TiXmlElement*);
// A factory row: the class's own name and the constructor form it takes.
using Row = std::pair<const std::string, Maker>;

// The class reads its record and nothing of the registry.
template <class T>
Row FromRecord()
{
    // The lambda captures nothing, so it converts to the plain function pointer Maker. The element
    // parameter stays unnamed and unused; it is there because rows of every form must share one
    // signature to sit in the same map.
    return {T::kClassName, [](File& file, const std::string& key, const TiXmlElement*) -> GameObject* {
                return new T(file, key);
            }};
}

// The class also reads its settings from the registry element.
template <class T>
Row FromRecordAndSettings()
{
    // A row compiles only if T has a constructor that accepts these arguments, so moving a class
    // to another form goes together with changing its constructor.
    return {T::kClassName, [](File& file, const std::string& key, const TiXmlElement* element) -> GameObject* {
                return new T(file, key, element);
            }};
}

// The class also reads its settings and loads its own animations.
template <class T>
Row WithAnimations()
{
    return {T::kClassName, [](File& file, const std::string& key, const TiXmlElement* element) -> GameObject* {
                // The fixed true is the one difference from the three-argument form. A class whose
                // constructor demands this flag cannot be listed there, as the call without it
                // would not compile.
                return new T(file, key, element, true);
            }};
}

// The worm: circles of radius 12, with its own animations and handlers.
template <class T>
Row AsFullWorm()
{
    // Crocodile, Penguin and Rat, which build on Worm, are listed with FromRecordAndSettings
    // instead, so their own constructors choose the radius and the flag they give to Worm.
    return {T::kClassName, [](File& file, const std::string& key, const TiXmlElement* element) -> GameObject* {
                // The radius handed over is a constant, not a value from the level file or the
                // registry. WormPhysics turns its leading circle at speed divided by radius: a
                // chain of radius 12 driven at 80 units a second gets 80 / 12, about 6.7 in size,
                // so another radius also means another turning rate.
                constexpr float kWormRadius = 12.0f;
                return new T(file, key, element, kWormRadius, true);
            }};
}

// A subclass that does not name itself would take its base's row.
std::map<std::string, Maker> Unique(std::initializer_list<Row> rows)
{
    std::map<std::string, Maker> makers;
    // Row is the map's own value type, so each row is copied in unchanged. insert does not
    // overwrite: for a name already present it returns false in second and the earlier row stays,
    // so the class listed later would be the one left out.
    for (const Row& row : rows)
        if (!makers.insert(row).second)
            AppError("two factory rows name the class %s", row.first.c_str());
    return makers;
}

// Names match whole and by case only; anything else is plain decoration.
const std::map<std::string, Maker>& Makers()
{
    // Built on the first call and shared by later ones; the language guards the initialization if
    // several threads arrive at once. A clash of names therefore shows up at the first lookup or
    // listing, not at program start. To add a class, include its header and add one row in the
    // form that fits its constructor; its place in the list does not matter to lookup, as the map
    // orders by name.
    static const std::map<std::string, Maker> makers = Unique({
        // Level world.
        FromRecordAndSettings<RoomSprite>(),
        FromRecord<StorePoint>(),
        FromRecord<RestorePoint>(),
        FromRecordAndSettings<ScriptEnabler>(),
        // Effects and environment.
        FromRecord<SplineWater>(),
        FromRecord<SplineLava>(),
        FromRecord<WaterUDScript>(),
        FromRecordAndSettings<PatchedBlock>(),
        FromRecordAndSettings<Relsa>(),
        FromRecordAndSettings<WaterRelsa>(),
        FromRecord<Grass>(),
        FromRecord<Palm>(),
        FromRecord<Seaweed>(),
        FromRecord<Vodopad>(),
        FromRecordAndSettings<RopeBridge>(),
        FromRecordAndSettings<TreeFace>(),
        FromRecord<Torch>(),
        FromRecord<Ray>(),
        FromRecord<Snow>(),
        FromRecord<Plankton>(),
        // Hero and pick-ups.
        FromRecord<Hero>(),
        FromRecordAndSettings<Monetka>(),
        FromRecordAndSettings<HeartsBox>(),
        FromRecordAndSettings<LifeBox>(),
        FromRecordAndSettings<MagnitBox>(),
        FromRecordAndSettings<ScoresBox>(),
        FromRecordAndSettings<ManyBombsBox>(),
        FromRecordAndSettings<FlyBox>(),
        FromRecordAndSettings<PonchikBox>(),
        FromRecordAndSettings<BotyBox>(),
        FromRecordAndSettings<UndeadBox>(),
        FromRecordAndSettings<DestrBox>(),
        FromRecordAndSettings<BombBox>(),
        FromRecordAndSettings<FontanBox>(),
        FromRecord<Meshok>(),
        // Level mechanisms and props.
        FromRecord<DirectionalCollider>(),
        FromRecord<DirectionalPakomanCollider>(),
        FromRecord<Collider>(),
        FromRecord<MovingObjectCollider>(),
        FromRecordAndSettings<AngularCollider>(),
        FromRecord<PatchColliderObject>(),
        FromRecord<Mash>(),
        FromRecord<Press>(),
        FromRecord<DropBlock>(),
        FromRecord<UDBlock>(),
        FromRecord<LRBlock>(),
        FromRecord<ButtonObject>(),
        FromRecord<Door>(),
        FromRecord<Trap>(),
        FromRecord<Kirpich>(),
        FromRecord<Sasul>(),
        FromRecord<LavaStone>(),
        FromRecord<HelpPoint>(),
        FromRecord<Arrow>(),
        FromRecord<PakoSoon>(),
        FromRecord<AngularJumper>(),
        FromRecord<BokJumper2>(),
        FromRecord<Matras>(),
        FromRecord<DirJumper>(),
        FromRecord<BokJumper>(),
        FromRecordAndSettings<BidirElevator>(),
        FromRecord<PathElevator>(),
        FromRecordAndSettings<BigElevatorV>(),
        FromRecord<Telezka>(),
        FromRecord<WaterPatchedLog>(),
        FromRecordAndSettings<Karusel>(),
        FromRecordAndSettings<Barrel>(),
        FromRecordAndSettings<BarrelBomb>(),
        FromRecord<Lantern>(),
        FromRecordAndSettings<BigKamen>(),
        FromRecordAndSettings<ShipStone>(),
        FromRecordAndSettings<MovingBox>(),
        FromRecordAndSettings<DropLog>(),
        FromRecord<MovingCircleStone>(),
        FromRecord<DropingBridge>(),
        FromRecord<DropPlatform>(),
        FromRecord<Thorn>(),
        FromRecord<MostBalka>(),
        FromRecord<MostBalka2>(),
        FromRecord<Cep>(),
        FromRecord<Koluchka>(),
        FromRecord<Club>(),
        FromRecordAndSettings<BendGrass>(),
        FromRecordAndSettings<BendGrass2>(),
        FromRecord<BackAniObject>(),
        FromRecord<Back>(),
        FromRecord<AniBack>(),
        FromRecordAndSettings<Flower>(),
        FromRecord<DynamicDecorObject>(),
        FromRecordAndSettings<DestructObject>(),
        FromRecord<Bacila>(),
        FromRecord<Liana>(),
        FromRecord<LianaHor>(),
        FromRecord<RopeHor>(),
        // Enemies.
        FromRecordAndSettings<TestMovingFrag>(),
        FromRecordAndSettings<TestFlyingFrag>(),
        WithAnimations<Snail>(),
        FromRecordAndSettings<Devil>(),
        FromRecordAndSettings<Tortoise>(),
        FromRecordAndSettings<Tarakan>(),
        FromRecordAndSettings<Crab>(),
        WithAnimations<Druid>(),
        FromRecordAndSettings<WinterDruid>(),
        FromRecordAndSettings<Skeleton>(),
        FromRecordAndSettings<Mummy>(),
        FromRecordAndSettings<Ship>(),
        FromRecordAndSettings<Gnom>(),
        FromRecordAndSettings<Pump>(),
        AsFullWorm<Worm>(),
        FromRecordAndSettings<Crocodile>(),
        FromRecordAndSettings<Penguin>(),
        FromRecordAndSettings<Rat>(),
        FromRecordAndSettings<Batman>(),
        FromRecordAndSettings<Bee>(),
        FromRecordAndSettings<Frog>(),
        FromRecordAndSettings<Fish>(),
        FromRecordAndSettings<Spider>(),
        FromRecordAndSettings<Spider2>(),
        FromRecord<Web>(),
        // Bosses.
        FromRecord<Triton>(),
        FromRecord<BossDevil>(),
        FromRecord<SnowMan>(),
        FromRecord<BigSpider>(),
        FromRecord<Hag>(),
        FromRecord<Pharaoh>(),
        FromRecord<BossPen>(),
        FromRecord<ForestDragon>(),
    });
    // The map is const and lives until the program ends, so references and iterators taken from it
    // stay valid between calls.
    return makers;
}

}  // namespace

// Names come out in the map's order, sorted by character code with capitals before small letters,
// and not in the order of the rows above. The vector holds copies, so a caller may change it
// without touching the table.
std::vector<std::string> GameFactory::ClassNames()
{
    std::vector<std::string> names;
    for (const auto& maker : Makers())
        names.push_back(maker.first);
    return names;
}

namespace {

// Turns a class name into an object. With className "Worm" the lookup finds the AsFullWorm row and
// runs new Worm(file, key, element, 12, true), which gets the file as it stands. An unlisted name
// gives null and leaves the file untouched, so the caller can still read from the same position.
GameObject* Make(File& file, const std::string& className, const std::string& key, const TiXmlElement* element)
{
    const auto found = Makers().find(className);
    // Both Makers() calls return the same static map, which is what makes comparing the iterator
    // with end() valid. The new object comes back as a raw pointer that nothing in this function
    // keeps.
    return found == Makers().end() ? nullptr : found->second(file, key, element);
}

BaseManager* MakeDisplay()
{
    return new GameInterface();
}

// Adds up GetC() over the boxes and sacks the game lists at the moment of the call; the sum is not
// cached. With boxes giving 10 and 5 and a sack giving 3 the result is 18, and with neither kind
// present it is 0.
int32_t HeldCoins(const Game& game)
{
    int32_t coins = 0;
    // The cast is not checked at run time, so it holds only while the list fetched under this name
    // contains nothing but ScoresBox objects. The name is a literal separate from
    // ScoresBox::kClassName; if the class is renamed, the two have to stay in step.
    for (GameObject* box : game.GetObjects("ScoresBox"))
        coins += static_cast<ScoresBox*>(box)->GetC();
    // The same rule binds Meshok and its name. The kinds have separate loops because GetC() is
    // called on the concrete type, not on GameObject.
    for (GameObject* sack : game.GetObjects("Meshok"))
        coins += static_cast<Meshok*>(sack)->GetC();
    return coins;
}

// The entries go by position, so their order has to match Game::Classes. The table is a namespace
// constant because its address is given away and must stay good after Install returns.
const Game::Classes kClasses = {Make, MakeDisplay, HeldCoins};

}  // namespace

void GameFactory::Install()
{
    // Passes the address, not a copy, and repeated calls pass the same one. The map of makers is
    // not built here; that waits for the first Make or ClassNames call.
    Game::SetClasses(&kClasses);
}
