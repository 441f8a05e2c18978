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
void Devil(cairo_t* cr, const Critter& c, const CritterPose& p);
void Snowman(cairo_t* cr, const Critter& c, const CritterPose& p);
void Sarcophagus(cairo_t* cr, const Critter& c, const CritterPose& p);
void Golem(cairo_t* cr, const Critter& c, const CritterPose& p);

// Beasts wider than the stage (DragonBody.cpp).
void Dragon(cairo_t* cr, const Critter& c, const CritterPose& p);

// Bosses and their things, drawn past the stage where they are wide
// (BossBodies.cpp): the pharaoh, the sea king with his fish tail, the hag
// on her broom, and the sea king's trident.
void Pharaoh(cairo_t* cr, const Critter& c, const CritterPose& p);
void SeaKing(cairo_t* cr, const Critter& c, const CritterPose& p);
void Hag(cairo_t* cr, const Critter& c, const CritterPose& p);
void Trident(cairo_t* cr, const Critter& c, const CritterPose& p);
// The strip of churned ground over a burrowing gnome, w x h, tiling
// along its length.
void Burrow(cairo_t* cr, double w, double h, bool snow);

// A round body part filled with volume and outlined.
void Part(cairo_t* cr, const Colour& colour, double cx, double cy, double r);
// An arm or leg: a thick outlined stroke between two points.
void Limb(cairo_t* cr, const Colour& colour, double x0, double y0, double x1, double y1);
// Two or four legs that swing with the step.
void Legs(cairo_t* cr, const Colour& colour, double x0, double x1, double top, double step, int count);

} // namespace EnemyBodies
