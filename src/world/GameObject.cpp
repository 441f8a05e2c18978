/*
 * Numbers objects as they are created, gives them a starting view box, and stores the alive flag
 * as one byte that LoadState reads back.
 */
#include "world/GameObject.h"

#include "app/engine/GameEngine.h"
#include "graphics/DXRenderSystem.h"
#include "world/Camera.h"

GameObject::GameObject()
{
    static uint64_t created = 0;
    serial = ++created;
    // Spans the whole level until the world first refreshes it.
    const Camera* camera = Camera::Instance();
    camera_box.Set3(camera->level_min, camera->level_max);
}

void GameObject::EnableStencil()
{
    if (DXRenderSystem* render = GameEngine::GetRender())
        render->BeginStencil(0);
}

void GameObject::LoadState(FILE* file)
{
    unsigned char byte = 1;
    // If no byte can be read, alive keeps its value.
    if (std::fread(&byte, 1, 1, file) == 1)
        alive = byte != 0;
}

void GameObject::SaveState(FILE* file)
{
    const unsigned char byte = alive ? 1 : 0;
    std::fwrite(&byte, 1, 1, file);
}
