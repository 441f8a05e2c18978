#pragma once

#include "PaintJob.h"

// Picks a picture's painter from its row: the role the row gives, else the
// words of its name, its family and its look, so that rows added with
// nothing but a name, a size and a family still get a fitting painting.
class RoleGuess {
public:
    static Manifest::Role Of(const Manifest::PictureRow& row, const PaintJob& job);
};
