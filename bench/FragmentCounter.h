#pragma once

#include <vector>

// Counts the fragments a frame writes, to compare with the pixels of the
// surface: from Begin on every fragment that reaches the stencil stage adds
// one to its pixel's stencil value (saturating at 255); Count then reads the
// values back one bit at a time through the colour buffer, which it leaves
// overwritten, and restores the GL state the game's next frame expects.
class FragmentCounter {
public:
    FragmentCounter(int width, int height);

    void Begin();
    // The fragments written since Begin.
    double Count();

private:
    int width_;
    int height_;
    std::vector<unsigned char> pixels_;
};
