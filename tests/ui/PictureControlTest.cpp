// Apart from the tests that read the pack's manifest: the generator has a
// class of the same name.
#include "ui/controls/Picture.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "app/events/DelegateProvider.h"

namespace {

struct DrawCounter {
    int draws = 0;
    void Drawn() { ++draws; }
};

TEST_F(UiTest, APictureTellsItsOwnerEachTimeItIsDrawn)
{
    Picture picture(Vector2(10, 10), "dot.png", 1.0f, Vector2(0.5f, 0.0f));
    DelegateProvider handlers;
    DrawCounter counter;
    picture.onDraw.Add(handlers.NewDelegate(&counter, &DrawCounter::Drawn));
    picture.Draw(Vector2(100, 100), 1.0f);
    picture.Draw(Vector2(100, 100), 1.0f);
    EXPECT_EQ(counter.draws, 2);
    EXPECT_EQ(picture.GetClassName(), "Control");
}

} // namespace
