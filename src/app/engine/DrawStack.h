#pragma once

#include <vector>

// Draw ids, each standing for one drawing call of mRender.
enum DrawId {
    kDrawMenu = 1,
    kDrawMenuPost = 2,
    kDrawGame = 3,
    kDrawGamePost = 4,
    kDrawGamePostPost = 5,
    kDrawAngel = 6,
    kDrawMap = 8,
    kDrawDialogs = 9,
};

// The frame's draw list: mUpdate fills it in the order it updated things,
// mRender replays it.
extern std::vector<int> render_ids;

// Empties the draw list; once start-up has finished, also forgets every
// touch and resets the control state.
void clearDrawStack();
