// The class factory: a registry element's class name decides which
// constructor reads the next record of the level file. It also makes the
// level's head-up display, the one window the world owns.

#include "game/GameFactory.h"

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

// The class reads its record and nothing of the registry.
template <class T>
GameObject* FromRecord(File& file, const std::string& key, const TiXmlElement*)
{
    return new T(file, key);
}

// The class also reads its settings from the registry element.
template <class T>
GameObject* FromRecordAndSettings(File& file, const std::string& key, const TiXmlElement* element)
{
    return new T(file, key, element);
}

// The class also reads its settings and loads its own animations.
template <class T>
GameObject* WithAnimations(File& file, const std::string& key, const TiXmlElement* element)
{
    return new T(file, key, element, true);
}

// The worm: circles of radius 12, with its own animations and handlers.
template <class T>
GameObject* AsFullWorm(File& file, const std::string& key, const TiXmlElement* element)
{
    constexpr float kWormRadius = 12.0f;
    return new T(file, key, element, kWormRadius, true);
}

// Names match whole and by case only; anything else is plain decoration.
const std::map<std::string, Maker>& Makers()
{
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
    return makers;
}

}  // namespace

std::vector<std::string> GameFactory::ClassNames()
{
    std::vector<std::string> names;
    for (const auto& maker : Makers())
        names.push_back(maker.first);
    return names;
}

namespace {

GameObject* Make(File& file, const std::string& className, const std::string& key, const TiXmlElement* element)
{
    const auto found = Makers().find(className);
    return found == Makers().end() ? nullptr : found->second(file, key, element);
}

BaseManager* MakeDisplay()
{
    return new GameInterface();
}

int32_t HeldCoins(const Game& game)
{
    int32_t coins = 0;
    for (GameObject* box : game.GetObjects("ScoresBox"))
        coins += static_cast<ScoresBox*>(box)->GetC();
    for (GameObject* sack : game.GetObjects("Meshok"))
        coins += static_cast<Meshok*>(sack)->GetC();
    return coins;
}

const Game::Classes kClasses = {Make, MakeDisplay, HeldCoins};

}  // namespace

void GameFactory::Install()
{
    Game::SetClasses(&kClasses);
}
