// The class factory: a registry element's class name decides which
// constructor reads the next record of the level file.

#include "world/GameFactory.h"

#include <map>

#include "app/files/File.h"
#include "bosses/BigSpider.h"
#include "bosses/BossDevil.h"
#include "bosses/BossPen.h"
#include "bosses/ForestDragon.h"
#include "bosses/Hag.h"
#include "bosses/Pharaoh.h"
#include "bosses/SnowMan.h"
#include "bosses/Triton.h"
#include "effects/Grass.h"
#include "effects/Palm.h"
#include "effects/PatchedBlock.h"
#include "effects/Plankton.h"
#include "effects/Ray.h"
#include "effects/Relsa.h"
#include "effects/RopeBridge.h"
#include "effects/Seaweed.h"
#include "effects/Snow.h"
#include "effects/SplineLava.h"
#include "effects/SplineWater.h"
#include "effects/Torch.h"
#include "effects/TreeFace.h"
#include "effects/Vodopad.h"
#include "effects/WaterRelsa.h"
#include "effects/WaterUDScript.h"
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
#include "hero/BombBox.h"
#include "hero/BotyBox.h"
#include "hero/DestrBox.h"
#include "hero/FlyBox.h"
#include "hero/FontanBox.h"
#include "hero/HeartsBox.h"
#include "hero/Hero.h"
#include "hero/LifeBox.h"
#include "hero/MagnitBox.h"
#include "hero/ManyBombsBox.h"
#include "hero/Meshok.h"
#include "hero/Monetka.h"
#include "hero/PonchikBox.h"
#include "hero/ScoresBox.h"
#include "hero/UndeadBox.h"
#include "objects/AngularCollider.h"
#include "objects/AngularJumper.h"
#include "objects/AniBack.h"
#include "objects/Arrow.h"
#include "objects/Bacila.h"
#include "objects/Back.h"
#include "objects/BackAniObject.h"
#include "objects/Barrel.h"
#include "objects/BarrelBomb.h"
#include "objects/BendGrass.h"
#include "objects/BendGrass2.h"
#include "objects/BidirElevator.h"
#include "objects/BigElevatorV.h"
#include "objects/BigKamen.h"
#include "objects/BokJumper.h"
#include "objects/BokJumper2.h"
#include "objects/ButtonObject.h"
#include "objects/Cep.h"
#include "objects/Club.h"
#include "objects/Collider.h"
#include "objects/DestructObject.h"
#include "objects/DirJumper.h"
#include "objects/DirectionalCollider.h"
#include "objects/DirectionalPakomanCollider.h"
#include "objects/Door.h"
#include "objects/DropBlock.h"
#include "objects/DropLog.h"
#include "objects/DropPlatform.h"
#include "objects/DropingBridge.h"
#include "objects/DynamicDecorObject.h"
#include "objects/Flower.h"
#include "objects/HelpPoint.h"
#include "objects/Karusel.h"
#include "objects/Kirpich.h"
#include "objects/Koluchka.h"
#include "objects/LRBlock.h"
#include "objects/Lantern.h"
#include "objects/LavaStone.h"
#include "objects/Liana.h"
#include "objects/LianaHor.h"
#include "objects/Mash.h"
#include "objects/Matras.h"
#include "objects/MostBalka.h"
#include "objects/MostBalka2.h"
#include "objects/MovingBox.h"
#include "objects/MovingCircleStone.h"
#include "objects/MovingObjectCollider.h"
#include "objects/PakoSoon.h"
#include "objects/PatchColliderObject.h"
#include "objects/PathElevator.h"
#include "objects/Press.h"
#include "objects/RopeHor.h"
#include "objects/Sasul.h"
#include "objects/ShipStone.h"
#include "objects/Telezka.h"
#include "objects/Thorn.h"
#include "objects/Trap.h"
#include "objects/UDBlock.h"
#include "objects/WaterPatchedLog.h"
#include "world/Game.h"
#include "world/GameObject.h"
#include "world/RestorePoint.h"
#include "world/RoomSprite.h"
#include "world/ScriptEnabler.h"
#include "world/StorePoint.h"

namespace {

using Maker = GameObject* (*)(File&, const std::string& key, const TiXmlElement*);

// The class reads its record and nothing of the registry.
template <class T>
GameObject* FromRecord(File& file, const std::string& key, const TiXmlElement*)
{
    // The element parameter has no name because it is dropped here, yet it must stay in the
    // signature: the table stores plain function pointers of one type, Maker, and a template with
    // fewer parameters would not convert to it. The result converts from T to GameObject pointer,
    // so a class listed with this maker must derive publicly from GameObject and have a
    // constructor callable with the file and the key alone.
    return new T(file, key);
}

// The class also reads its settings from the registry element.
template <class T>
GameObject* FromRecordAndSettings(File& file, const std::string& key, const TiXmlElement* element)
{
    // A class listed with this maker needs a constructor that accepts the element as its third
    // argument; if it has none, the table row fails to compile. If a class can be built both with
    // and without the element, the compiler accepts either maker, and the row alone decides
    // whether the settings reach the object.
    return new T(file, key, element);
}

// The class also reads its settings and loads its own animations.
template <class T>
GameObject* WithAnimations(File& file, const std::string& key, const TiXmlElement* element)
{
    // The trailing true is the whole difference from FromRecordAndSettings. Snail and Druid are
    // listed this way, so changing either row to the plain settings maker would drop the flag, and
    // would still compile if the constructor gave that parameter a default.
    return new T(file, key, element, true);
}

// The worm: circles of radius 12, with its own animations and handlers.
template <class T>
GameObject* AsFullWorm(File& file, const std::string& key, const TiXmlElement* element)
{
    // The radius is a typed float constant because a number and a flag follow each other in the
    // constructor call below. Both convert to each other implicitly, so swapping them would
    // compile without an error and give a radius of 1 and a flag that is true.
    constexpr float kWormRadius = 12.0f;
    return new T(file, key, element, kWormRadius, true);
}

// Names match whole and by case only; anything else is plain decoration.
const std::map<std::string, Maker>& Makers()
{
    // The map is built on the first call and reused after that, so it does not depend on the order
    // in which global objects of different source files are initialised. To make a class loadable,
    // add its include above and one row here with the maker that fits its constructor. Keys must
    // be unique: if a name is listed twice, the map keeps just one of the rows and reports
    // nothing. The order of rows has no effect, because the map sorts by key; the groups are for
    // the reader.
    static const std::map<std::string, Maker> makers = {
        // Level world.
        {"RoomSprite", FromRecordAndSettings<RoomSprite>},
        {"StorePoint", FromRecord<StorePoint>},
        {"RestorePoint", FromRecord<RestorePoint>},
        {"ScriptEnabler", FromRecordAndSettings<ScriptEnabler>},
        // Effects and environment.
        {"SplineWater", FromRecord<SplineWater>},
        {"SplineLava", FromRecord<SplineLava>},
        {"WaterUDScript", FromRecord<WaterUDScript>},
        {"PatchedBlock", FromRecordAndSettings<PatchedBlock>},
        {"Relsa", FromRecordAndSettings<Relsa>},
        {"WaterRelsa", FromRecordAndSettings<WaterRelsa>},
        {"Grass", FromRecord<Grass>},
        {"Palm", FromRecord<Palm>},
        {"Seaweed", FromRecord<Seaweed>},
        {"Vodopad", FromRecord<Vodopad>},
        {"RopeBridge", FromRecordAndSettings<RopeBridge>},
        {"TreeFace", FromRecordAndSettings<TreeFace>},
        {"Torch", FromRecord<Torch>},
        {"Ray", FromRecord<Ray>},
        {"Snow", FromRecord<Snow>},
        {"Plankton", FromRecord<Plankton>},
        // Hero and pick-ups.
        {"Hero", FromRecord<Hero>},
        {"Monetka", FromRecordAndSettings<Monetka>},
        {"HeartsBox", FromRecordAndSettings<HeartsBox>},
        {"LifeBox", FromRecordAndSettings<LifeBox>},
        {"MagnitBox", FromRecordAndSettings<MagnitBox>},
        {"ScoresBox", FromRecordAndSettings<ScoresBox>},
        {"ManyBombsBox", FromRecordAndSettings<ManyBombsBox>},
        {"FlyBox", FromRecordAndSettings<FlyBox>},
        {"PonchikBox", FromRecordAndSettings<PonchikBox>},
        {"BotyBox", FromRecordAndSettings<BotyBox>},
        {"UndeadBox", FromRecordAndSettings<UndeadBox>},
        {"DestrBox", FromRecordAndSettings<DestrBox>},
        {"BombBox", FromRecordAndSettings<BombBox>},
        {"FontanBox", FromRecordAndSettings<FontanBox>},
        {"Meshok", FromRecord<Meshok>},
        // Level mechanisms and props.
        {"DirectionalCollider", FromRecord<DirectionalCollider>},
        {"DirectionalPakomanCollider", FromRecord<DirectionalPakomanCollider>},
        {"Collider", FromRecord<Collider>},
        {"MovingObjectCollider", FromRecord<MovingObjectCollider>},
        {"AngularCollider", FromRecordAndSettings<AngularCollider>},
        {"PatchColliderObject", FromRecord<PatchColliderObject>},
        {"Mash", FromRecord<Mash>},
        {"Press", FromRecord<Press>},
        {"DropBlock", FromRecord<DropBlock>},
        {"UDBlock", FromRecord<UDBlock>},
        {"LRBlock", FromRecord<LRBlock>},
        {"ButtonObject", FromRecord<ButtonObject>},
        {"Door", FromRecord<Door>},
        {"Trap", FromRecord<Trap>},
        {"Kirpich", FromRecord<Kirpich>},
        {"Sasul", FromRecord<Sasul>},
        {"LavaStone", FromRecord<LavaStone>},
        {"HelpPoint", FromRecord<HelpPoint>},
        {"Arrow", FromRecord<Arrow>},
        {"PakoSoon", FromRecord<PakoSoon>},
        {"AngularJumper", FromRecord<AngularJumper>},
        {"BokJumper2", FromRecord<BokJumper2>},
        {"Matras", FromRecord<Matras>},
        {"DirJumper", FromRecord<DirJumper>},
        {"BokJumper", FromRecord<BokJumper>},
        {"BidirElevator", FromRecordAndSettings<BidirElevator>},
        {"PathElevator", FromRecord<PathElevator>},
        {"BigElevatorV", FromRecordAndSettings<BigElevatorV>},
        {"Telezka", FromRecord<Telezka>},
        {"WaterPatchedLog", FromRecord<WaterPatchedLog>},
        {"Karusel", FromRecordAndSettings<Karusel>},
        {"Barrel", FromRecordAndSettings<Barrel>},
        {"BarrelBomb", FromRecordAndSettings<BarrelBomb>},
        {"Lantern", FromRecord<Lantern>},
        {"BigKamen", FromRecordAndSettings<BigKamen>},
        {"ShipStone", FromRecordAndSettings<ShipStone>},
        {"MovingBox", FromRecordAndSettings<MovingBox>},
        {"DropLog", FromRecordAndSettings<DropLog>},
        {"MovingCircleStone", FromRecord<MovingCircleStone>},
        {"DropingBridge", FromRecord<DropingBridge>},
        {"DropPlatform", FromRecord<DropPlatform>},
        {"Thorn", FromRecord<Thorn>},
        {"MostBalka", FromRecord<MostBalka>},
        {"MostBalka2", FromRecord<MostBalka2>},
        {"Cep", FromRecord<Cep>},
        {"Koluchka", FromRecord<Koluchka>},
        {"Club", FromRecord<Club>},
        {"BendGrass", FromRecordAndSettings<BendGrass>},
        {"BendGrass2", FromRecordAndSettings<BendGrass2>},
        {"BackAniObject", FromRecord<BackAniObject>},
        {"Back", FromRecord<Back>},
        {"AniBack", FromRecord<AniBack>},
        {"Flower", FromRecordAndSettings<Flower>},
        {"DynamicDecorObject", FromRecord<DynamicDecorObject>},
        {"DestructObject", FromRecordAndSettings<DestructObject>},
        {"Bacila", FromRecord<Bacila>},
        {"Liana", FromRecord<Liana>},
        {"LianaHor", FromRecord<LianaHor>},
        {"RopeHor", FromRecord<RopeHor>},
        // Enemies.
        {"TestMovingFrag", FromRecordAndSettings<TestMovingFrag>},
        {"TestFlyingFrag", FromRecordAndSettings<TestFlyingFrag>},
        {"Snail", WithAnimations<Snail>},
        {"Devil", FromRecordAndSettings<Devil>},
        {"Tortoise", FromRecordAndSettings<Tortoise>},
        {"Tarakan", FromRecordAndSettings<Tarakan>},
        {"Crab", FromRecordAndSettings<Crab>},
        {"Druid", WithAnimations<Druid>},
        {"WinterDruid", FromRecordAndSettings<WinterDruid>},
        {"Skeleton", FromRecordAndSettings<Skeleton>},
        {"Mummy", FromRecordAndSettings<Mummy>},
        {"Ship", FromRecordAndSettings<Ship>},
        {"Gnom", FromRecordAndSettings<Gnom>},
        {"Pump", FromRecordAndSettings<Pump>},
        {"Worm", AsFullWorm<Worm>},
        {"Crocodile", FromRecordAndSettings<Crocodile>},
        {"Penguin", FromRecordAndSettings<Penguin>},
        {"Rat", FromRecordAndSettings<Rat>},
        {"Batman", FromRecordAndSettings<Batman>},
        {"Bee", FromRecordAndSettings<Bee>},
        {"Frog", FromRecordAndSettings<Frog>},
        {"Fish", FromRecordAndSettings<Fish>},
        {"Spider", FromRecordAndSettings<Spider>},
        {"Spider2", FromRecordAndSettings<Spider2>},
        {"Web", FromRecord<Web>},
        // Bosses.
        {"Triton", FromRecord<Triton>},
        {"BossDevil", FromRecord<BossDevil>},
        {"SnowMan", FromRecord<SnowMan>},
        {"BigSpider", FromRecord<BigSpider>},
        {"Hag", FromRecord<Hag>},
        {"Pharaoh", FromRecord<Pharaoh>},
        {"BossPen", FromRecord<BossPen>},
        {"ForestDragon", FromRecord<ForestDragon>},
    };
    // Returning a reference rather than a copy matters to the lookup in OrrinGetObjectClassName,
    // which calls this function twice and compares iterators from both calls. That comparison is
    // valid only because both calls give the same map object.
    return makers;
}

}  // namespace

// Builds one object from its registry element and adds it to the world's list. For example, an
// element whose ClassName is Barrel leads to FromRecordAndSettings<Barrel>, which constructs a
// Barrel from the file, the key and the element; one whose ClassName is Snail also passes true. A
// result of false means that the class name has no row in the table. On that path no constructor
// has run, so the file still stands where it was and the caller can read the record in another
// way. The element must not be null, since it is dereferenced at once.
bool Game::OrrinObjectLoad(File& file, const TiXmlElement* element)
{
    // TinyXML returns null for an attribute that is absent. The text of one that is present
    // belongs to the element, so these pointers are used only within this call and are copied into
    // strings on the next step.
    const char* className = element->Attribute("ClassName");
    const char* key = element->Attribute("File");
    // The fallbacks are needed because building a std::string from a null pointer is undefined
    // behaviour. The two missing attributes end differently: without ClassName the lookup finds no
    // row and nothing is made, while without File the object is still constructed, with an empty
    // key.
    GameObject* object = OrrinGetObjectClassName(file, className ? className : "", key ? key : "", element);
    // Null stands for an unknown name and not for a record that failed to load: the makers use
    // plain new, which throws on failure instead of returning null.
    if (!object)
        return false;
    // From here the world owns the object, and DeleteDead later removes it from this list and
    // deletes it. Being in the list does not make the object active: it is updated and drawn only
    // after RoundRobin or UpdateViewObjects has found it near the camera or seen through a room
    // and put it in the active set.
    objects.push_back(object);
    return true;
}

// Gives the names that the lookup accepts, taken from the same table, so the list cannot drift
// from what can really be constructed. The caller receives its own copy and may change it freely.
std::vector<std::string> GameFactory::ClassNames()
{
    std::vector<std::string> names;
    // The map is walked in ascending key order, so the names come out sorted by character code and
    // not in the order of the rows: AngularCollider, AngularJumper, AniBack and Arrow come first,
    // although RoomSprite heads the table.
    for (const auto& maker : Makers())
        names.push_back(maker.first);
    return names;
}

// Turns a class name into a new object without adding it to the world. A caller that uses this
// directly, and not through OrrinObjectLoad, holds the only pointer to the result and has to store
// or delete it.
GameObject* Game::OrrinGetObjectClassName(File& file, const std::string& className, const std::string& key,
                                          const TiXmlElement* element)
{
    // The search compares the complete string, so BokJumper and BokJumper2 are separate entries,
    // and door does not find Door.
    const auto found = Makers().find(className);
    // The end test must come before the call, because found->second may be read only on a real
    // entry. The maker's constructor receives the file by reference, so what it reads moves the
    // position for whatever is read next.
    return found == Makers().end() ? nullptr : found->second(file, key, element);
}
