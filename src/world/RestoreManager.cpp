/*
 * Keeps two checkpoint lists, each with a set of the ids it holds, and picks from them the place
 * where the hero returns. While the secondary list has entries, GetRestorePoint uses that list
 * alone; AddPoint empties it. Update and Draw only pass control to LevelHero while it reports a
 * restore.
 */
#include "world/RestoreManager.h"

#include "app/events/Current.h"
#include "app/log/Globals.h"
#include "physics/PhysicsHeroObject.h"
#include "physics/PhysicsSystem.h"
#include "world/Game.h"
#include "world/LevelHero.h"

RestoreManager::RestoreManager()
{
    Current<RestoreManager>::Set(this);
}

RestoreManager::~RestoreManager()
{
    Current<RestoreManager>::Clear(this);
}

RestoreManager* RestoreManager::Instance()
{
    return Current<RestoreManager>::Get();
}

std::string RestoreManager::GetClassName() const
{
    return "RestoreManager";
}

// Keeps one entry per id: adding A again to A, B gives B, A. The newest entry is left alone if it
// moved less than 0.01, and otherwise replaced at the back.
void RestoreManager::Add(std::deque<Point>& list, std::set<const void*>& ids, const void* id, const Vector2& point)
{
    if (ids.count(id)) {
        for (size_t k = list.size(); k-- > 0;) {
            if (list[k].id != id)
                continue;
            // Standing in the newest checkpoint re-registers nothing.
            if (k + 1 == list.size() && (list[k].point - point).LengthSq() < 1e-4f)
                return;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
            break;
        }
    }
    ids.insert(id);
    list.push_back(Point{id, point});
}

void RestoreManager::AddPoint(const void* id, const Vector2& point)
{
    // This happens even when Add then finds nothing to change.
    secondary_points.clear();
    secondary_ids.clear();
    Add(points, point_ids, id, point);
}

void RestoreManager::AddPointImp(const void* id, const Vector2& point)
{
    Add(secondary_points, secondary_ids, id, point);
}

bool RestoreManager::FindFree(const std::deque<Point>& list, const Box2& heroBox, const Pass& pass, Vector2& out)
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    const Vector2 half(heroBox.GetWidth() / 2.0f, heroBox.GetHeight() / 2.0f);
    for (size_t k = list.size(); k-- > 0;) {
        Box2 box;
        // The stored point is the bottom of the box, so the centre goes half a height above it.
        // For a box 40 high, a point at y 100 and a lift of 30, the centre is at y 150.
        box.Set1(list[k].point + Vector2(0.0f, half.y + pass.lift), half);
        // Without physics the newest point counts as free.
        if (!physics || physics->FindIntersection(box, pass.mask).empty()) {
            out = box.GetCentre();
            return true;
        }
    }
    return false;
}

Vector2 RestoreManager::GetRestorePoint(const Box2& heroBox) const
{
    Vector2 found;
    if (!secondary_ids.empty()) {
        static const Pass kPasses[] = {
            {kSolidMask, 0.0f, nullptr},
            {kSolidMaskLoose, 0.0f, "Extreme Restore0"},
            {kSolidMask, 30.0f, "Extreme Restore1"},
            {kSolidMask, 60.0f, "Extreme Restore2"},
            {kSolidMask, 90.0f, "Extreme Restore3"},
        };
        // Each pass tries every secondary point before the next one changes the mask or the lift.
        for (const Pass& pass : kPasses) {
            if (pass.log)
                AddToLog("%s", pass.log);
            if (FindFree(secondary_points, heroBox, pass, found))
                return found;
        }
        AddToLog("Extreme Restore Max");
        // Add fills the set and the list together, so the list cannot be empty here.
        return secondary_points.front().point;
    }
    // No checkpoint at all: the hero comes back where it is.
    if (points.empty())
        return heroBox.GetCentre();
    if (FindFree(points, heroBox, Pass{kSolidMask, 0.0f, nullptr}, found))
        return found;
    return points.back().point;
}

Vector2 RestoreManager::GetRestorePoint() const
{
    PhysicsHeroObject* hero = GetHeroPhysics();
    return GetRestorePoint(hero ? hero->GetAABB() : Box2(Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f)));
}

void RestoreManager::Update()
{
    LevelHero* hero = LevelHero::Instance();
    if (hero && hero->IsRestore())
        hero->UpdateWaitRestore();
}

void RestoreManager::Draw()
{
    LevelHero* hero = LevelHero::Instance();
    if (hero && hero->IsRestore())
        hero->DrawWaitRestore();
}
