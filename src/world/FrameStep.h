#pragma once

// The frame step of level code: the world's while a level exists, else the
// engine's. Code below the world reads GameEngine::GetDeltaTime() itself.
float FrameDeltaTime();
