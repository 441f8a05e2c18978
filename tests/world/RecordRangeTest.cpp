// The range checks of record parameters and registry numbers at the very
// ends of a range: both ends are read, the next number past either is fatal.
#include "world/RecordParams.h"
#include "world/RegistryNumber.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "world/Camera.h"
#include "world/LoadedGameObject.h"

namespace {

// A record whose second slots hold the numbers.
struct Record {
    // The numbers go in four bytes past the start of each parameter, which is what the checks
    // below read as slot 1. Copying the bytes keeps special values such as NaN bit for bit.
    Record(int32_t whole, float real)
    {
        std::memcpy(object.param1 + 4, &whole, sizeof whole);
        std::memcpy(object.param2 + 4, &real, sizeof real);
    }
    // Members are built in the order they are declared, so the camera exists before the object is
    // constructed and outlives it.
    Camera camera{Box2(Vector2(100, 100), Vector2(0, 0))};
    LoadedGameObject object{"", Vector2(0, 0), 0};
};

// Both real ends are exact in binary, so the neighbours that nextafter gives in the real test are
// truly the first values outside.
constexpr IntRange kWholes{-5, 10};
constexpr FloatRange kReals{-1.5f, 2.5f};

TEST(RecordRangeTest, AWholeParameterIsReadAtBothEndsAndRefusedOnePast)
{
    // The temporary record lives until the end of the full expression, so its object stays valid
    // while RecordInt reads it.
    for (int32_t inside : {-5, 0, 10}) {
        SCOPED_TRACE(inside);
        EXPECT_EQ(RecordInt(Record(inside, 0.0f).object, 1, kWholes), inside);
    }
    // The expected texts are regular expressions matched against the error output, hence the
    // escaped dots.
    const struct {
        int32_t value;
        const char* says;
    } outside[] = {{-6, "param1 slot 1 is -6, not within -5\\.\\.10"}, {11, "param1 slot 1 is 11, not within -5\\.\\.10"}};
    for (const auto& c : outside) {
        SCOPED_TRACE(c.value);
        // The statement runs in a child process, so its exit with code 1 leaves this loop free to
        // go on to the next case.
        EXPECT_EXIT(RecordInt(Record(c.value, 0.0f).object, 1, kWholes), ::testing::ExitedWithCode(1), c.says);
    }
}

TEST(RecordRangeTest, ARealParameterIsReadAtBothEndsAndRefusedPastThemOrWhenNotFinite)
{
    for (float inside : {-1.5f, 0.0f, 2.5f}) {
        SCOPED_TRACE(inside);
        EXPECT_EQ(RecordFloat(Record(0, inside).object, 1, kReals), inside);
    }
    // With the widest finite range no narrow bound can explain the refusal. NaN needs its own
    // check, since it compares false with both ends and would slip through a plain "below or
    // above" test.
    const FloatRange everything{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
    // The closest neighbours of the ends print as -1.5 and 2.5, so the first two messages seem to
    // refuse the end itself.
    const struct {
        float value;
        FloatRange range;
        const char* says;
    } outside[] = {
        {std::nextafter(-1.5f, -2.0f), kReals, "param2 slot 1 is -1\\.5, not a finite number within -1\\.5\\.\\.2\\.5"},
        {std::nextafter(2.5f, 3.0f), kReals, "param2 slot 1 is 2\\.5, not a finite number within -1\\.5\\.\\.2\\.5"},
        {std::numeric_limits<float>::quiet_NaN(), everything, "param2 slot 1 is nan, not a finite number"},
        {std::numeric_limits<float>::infinity(), everything, "param2 slot 1 is inf, not a finite number"},
    };
    for (const auto& c : outside) {
        SCOPED_TRACE(c.says);
        EXPECT_EXIT(RecordFloat(Record(0, c.value).object, 1, c.range), ::testing::ExitedWithCode(1), c.says);
    }
}

TEST(RecordRangeTest, AZeroRealTakesTheDefaultWrittenBackAndOthersStand)
{
    // The second, plain read shows that the default was stored in the record and not just
    // returned.
    Record zero(0, 0.0f);
    EXPECT_EQ(RecordFloatOr(zero.object, 1, 2.0f, kReals), 2.0f);
    EXPECT_EQ(RecordFloat(zero.object, 1, kReals), 2.0f);
    Record set(0, -1.0f);
    EXPECT_EQ(RecordFloatOr(set.object, 1, 2.0f, kReals), -1.0f);
    EXPECT_EQ(RecordFloat(set.object, 1, kReals), -1.0f);
    Record past(0, 3.0f);
    // A value past the range is refused even though a default stands by.
    EXPECT_EXIT(RecordFloatOr(past.object, 1, 2.0f, kReals), ::testing::ExitedWithCode(1),
                "param2 slot 1 is 3, not a finite number within");
}

TEST(RecordRangeTest, ARegistryNumberIsReadAtBothEndsAndRefusedPastThemOrWithWordsAfter)
{
    const RegistryRange range{0.0, 10.0};
    // A missing entry and an entry without the attribute both give the default 7.
    EXPECT_EQ(RegistryNumber(nullptr, "Speed", 7.0, range), 7.0);
    TiXmlElement entry("Object");
    entry.SetAttribute("ClassName", "Cart");
    entry.SetAttribute("File", "cart.tga");
    EXPECT_EQ(RegistryNumber(&entry, "Speed", 7.0, range), 7.0);
    const struct {
        const char* text;
        double value;
    } inside[] = {{"0", 0.0}, {"10", 10.0}, {" 4.5 ", 4.5}, {"1e1", 10.0}};
    for (const auto& c : inside) {
        SCOPED_TRACE(c.text);
        entry.SetAttribute("Speed", c.text);
        EXPECT_EQ(RegistryNumber(&entry, "Speed", 7.0, range), c.value);
    }
    entry.SetAttribute("Speed", "9.9");
    // The fraction is cut off, not rounded: 9.9 gives 9.
    EXPECT_EQ(RegistryInt(&entry, "Speed", 7, range), 9);
    // An attribute that is present but empty is fatal; only a missing one takes the default.
    for (const char* text : {"-0.001", "10.001", "", "4x", "inf"}) {
        SCOPED_TRACE(text);
        entry.SetAttribute("Speed", text);
        EXPECT_EXIT(RegistryNumber(&entry, "Speed", 7.0, range), ::testing::ExitedWithCode(1),
                    std::string("Cart: the registry entry \"cart\\.tga\" has Speed \"") + text +
                        "\", not a number within 0\\.\\.10");
    }
}

}  // namespace
