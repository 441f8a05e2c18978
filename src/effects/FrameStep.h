#pragma once

// The frame step of the effects: the world's while a level exists, else the engine's.
float EffectDeltaTime();
