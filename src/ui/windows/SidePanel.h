#pragma once

class Sprite;

// The upright panel the side and options windows stand on: a black band
// over the whole height between two thin white edges, margin units in from
// each side of the screen, drawn with the picture at the dim level d (its
// alphas go with d squared). Nothing is drawn while d is 0.
void DrawSidePanel(Sprite& picture, float margin, float d);
