/*
 * Keeps the level's score as two numbers: Set makes them equal, while Add raises only the absolute
 * one and ignores its position argument.
 */
#include "ui/ScoreSystem.h"

ScoreSystem* ScoreSystem::instance = nullptr;

ScoreSystem::ScoreSystem()
{
    instance = this;
}

// Leaves the pointer alone when a newer instance has already replaced this one.
ScoreSystem::~ScoreSystem()
{
    if (instance == this)
        instance = nullptr;
}

ScoreSystem* ScoreSystem::Instance()
{
    return instance;
}

std::string ScoreSystem::GetClassName() const
{
    return "ScoreSystem";
}

void ScoreSystem::Set(unsigned score)
{
    absolute = score;
    visible = score;
}

void ScoreSystem::Add(const Vector2&, unsigned value)
{
    absolute += value;
}
