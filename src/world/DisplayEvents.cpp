/*
 * Finds the current world's display events and can empty them all.
 */
#include "world/DisplayEvents.h"

#include "world/Game.h"

DisplayEvents* DisplayEvents::Current()
{
    Game* game = Game::Instance();
    return game ? &game->display : nullptr;
}

// An event added to the struct needs its line here, or its subscribers outlive a reload.
void DisplayEvents::Clear()
{
    show.Clear();
    lives_set.Clear();
    energy_set.Clear();
    money_set.Clear();
    energy_given.Clear();
    energy_lost.Clear();
    dying.Clear();
    heart_taken.Clear();
    life_taken.Clear();
    coin_taken.Clear();
    bonus_drawn.Clear();
    boss_drawn.Clear();
    update.Clear();
    draw.Clear();
    lives_asked.Clear();
    hearts_asked.Clear();
}
