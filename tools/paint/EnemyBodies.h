#pragma once

#include "Colour.h"
#include "CritterPose.h"

// The bodies of the enemies, one function a kind of silhouette. Each draws
// in a 100 x 100 stage whose ground is at y = 96, facing left.
namespace EnemyBodies {

struct Critter {
    Colour body;
    Colour accent;
};

using Body = void (*)(cairo_t* cr, const Critter& c, const CritterPose& p);

// Animals (CritterBodies.cpp).
void Snail(cairo_t* cr, const Critter& c, const CritterPose& p);
void Tortoise(cairo_t* cr, const Critter& c, const CritterPose& p);
void Crab(cairo_t* cr, const Critter& c, const CritterPose& p);
void Worm(cairo_t* cr, const Critter& c, const CritterPose& p);
void Bat(cairo_t* cr, const Critter& c, const CritterPose& p);
void Bee(cairo_t* cr, const Critter& c, const CritterPose& p);
void Frog(cairo_t* cr, const Critter& c, const CritterPose& p);
void Fish(cairo_t* cr, const Critter& c, const CritterPose& p);
void Spider(cairo_t* cr, const Critter& c, const CritterPose& p);
void Rat(cairo_t* cr, const Critter& c, const CritterPose& p);
void Roach(cairo_t* cr, const Critter& c, const CritterPose& p);
void Sheep(cairo_t* cr, const Critter& c, const CritterPose& p);
void Crocodile(cairo_t* cr, const Critter& c, const CritterPose& p);
void Blob(cairo_t* cr, const Critter& c, const CritterPose& p);
void Pumpkin(cairo_t* cr, const Critter& c, const CritterPose& p);

// Folk and monsters that stand upright (FolkBodies.cpp).
void Penguin(cairo_t* cr, const Critter& c, const CritterPose& p);
void Gnome(cairo_t* cr, const Critter& c, const CritterPose& p);
void Cap(cairo_t* cr, const Critter& c, const CritterPose& p);
void Druid(cairo_t* cr, const Critter& c, const CritterPose& p);
void Mummy(cairo_t* cr, const Critter& c, const CritterPose& p);
void Skeleton(cairo_t* cr, const Critter& c, const CritterPose& p);
void Triton(cairo_t* cr, const Critter& c, const CritterPose& p);
void Devil(cairo_t* cr, const Critter& c, const CritterPose& p);
void Witch(cairo_t* cr, const Critter& c, const CritterPose& p);
void Snowman(cairo_t* cr, const Critter& c, const CritterPose& p);
void Sarcophagus(cairo_t* cr, const Critter& c, const CritterPose& p);
void Golem(cairo_t* cr, const Critter& c, const CritterPose& p);

// Beasts wider than the stage (DragonBody.cpp).
void Dragon(cairo_t* cr, const Critter& c, const CritterPose& p);

// A round body part filled with volume and outlined.
void Part(cairo_t* cr, const Colour& colour, double cx, double cy, double r);
// Two or four legs that swing with the step.
void Legs(cairo_t* cr, const Colour& colour, double x0, double x1, double top, double step, int count);

} // namespace EnemyBodies
