/*
 * Turns enemy kills into rising score: each way of killing keeps its own value, and a kill event
 * passes that value to Pay, which scores it, sounds it and stores what Step returns. The class's
 * inline resets put a value back to 100, and Update does so for explosions.
 */
#include "world/ComboManager.h"

#include "app/events/Current.h"
#include "audio/SoundManager.h"
#include "world/ScoreSystem.h"

namespace {

// By value / 100 - 1.
const char* const kJumpSounds[] = {
    "JumpFrag1", "JumpFrag2", "JumpFrag3", "JumpFrag4", "JumpFrag5",
    "JumpFrag6", "JumpFrag7", "JumpFrag8", "JumpFrag9", "JumpFrag10",
};
// Values 600 to 1000 share one sound; the repeats keep ten entries, the range PlayOf indexes.
const char* const kNogiSounds[] = {
    "KillNogi1", "KillNogi2", "KillNogi3", "KillNogi4", "KillNogi5",
    "KillNogi6", "KillNogi6", "KillNogi6", "KillNogi6", "KillNogi6",
};

bool IsComboValue(int value)
{
    return value >= ComboManager::kFirstValue && value <= ComboManager::kTopValue && value % 100 == 0;
}

void PlayOf(const char* const* table, int value)
{
    SoundManager* sounds = SoundManager::Instance();
    // The value test keeps the index in range: 100 gives 0 and 1000 gives 9.
    if (sounds && IsComboValue(value))
        sounds->PlayIDSur(table[value / 100 - 1], 1.0f, false);
}

void NoSound(int) {}

}  // namespace

ComboManager::ComboManager()
{
    Current<ComboManager>::Set(this);
}

ComboManager::~ComboManager()
{
    Current<ComboManager>::Clear(this);
}

ComboManager* ComboManager::Instance()
{
    return Current<ComboManager>::Get();
}

std::string ComboManager::GetClassName() const
{
    return "ComboManager";
}

int ComboManager::Step(int value)
{
    // Without this test 1000 would step to 1100, which is no combo value.
    if (value == kTopValue)
        return kTopValue;
    return IsComboValue(value) ? value + 100 : kFirstValue;
}

void ComboManager::PlaySndJump(int value)
{
    PlayOf(kJumpSounds, value);
}

void ComboManager::PlaySndNogi(int value)
{
    PlayOf(kNogiSounds, value);
}

void ComboManager::Pay(int& combo, const Vector2& position, void (*sound)(int))
{
    if (ScoreSystem* score = ScoreSystem::Instance())
        score->Add(position, static_cast<unsigned>(combo));
    // Sound before step, so a kill paid 300 also sounds as 300 and leaves 400.
    sound(combo);
    combo = Step(combo);
}

void ComboManager::OnJumpOnBot(const Vector2& position)
{
    Pay(jump_combo, position, PlaySndJump);
}

void ComboManager::OnNogiOnBot(const Vector2& position)
{
    Pay(kick_combo, position, PlaySndNogi);
}

void ComboManager::OnStoneKillBot(const Vector2& position)
{
    Pay(stone_combo, position, PlaySndNogi);
}

void ComboManager::OnExploreKillBot(const Vector2& position)
{
    Pay(explosion_combo, position, NoSound);
}
