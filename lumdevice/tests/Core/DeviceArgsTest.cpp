// The shared argument checks: integers within bounds (only values held as
// integers) and single words once trimmed.
#include "lumdevice/Core/Cy_DeviceArgs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DeviceArgs, IntervalsAreIntegersWithinTheirBounds)
{
    struct Case {
        Cy_Variant value;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {Cy_Variant(int32_t(199)), false},
        {Cy_Variant(int32_t(200)), true},
        {Cy_Variant(int32_t(86400000)), true},
        {Cy_Variant(int32_t(86400001)), false},
        {Cy_Variant(int32_t(-1)), false},
        {Cy_Variant(1000.0), false},
        {Cy_Variant(Cy_XString("1000")), false},
        {Cy_Variant(true), false},
        {Cy_Variant(), false},
    };
    for (const Case& c : cases) {
        int32_t out = -7;
        EXPECT_EQ(cy_device_args::Interval(&c.value, 1, 0, out), c.accepted) << std::string(c.value.ToString().GetString());
        if (c.accepted)
            EXPECT_EQ(out, c.value.GetInt32Raw());
        else
            EXPECT_EQ(out, -7);
    }
    // Bounds of the caller's own, and an index outside the arguments.
    const Cy_Variant args[] = {Cy_Variant(int32_t(4)), Cy_Variant(int32_t(5))};
    int32_t out = 0;
    EXPECT_TRUE(cy_device_args::IntIn(args, 2, 0, 0, 4, out));
    EXPECT_EQ(out, 4);
    EXPECT_FALSE(cy_device_args::IntIn(args, 2, 1, 0, 4, out));
    EXPECT_FALSE(cy_device_args::IntIn(args, 2, 2, 0, 10, out));
    EXPECT_FALSE(cy_device_args::IntIn(args, 2, -1, 0, 10, out));
    EXPECT_FALSE(cy_device_args::IntIn(nullptr, 0, 0, 0, 10, out));
}

TEST(DeviceArgs, AWordIsOneRunOfNonBlanks)
{
    struct Case {
        Cy_Variant value;
        const char* word;  // null: refused
    };
    const std::vector<Case> cases = {
        {Cy_Variant(Cy_XString(" a.mp3 ")), "a.mp3"},
        {Cy_Variant(Cy_XString("host")), "host"},
        {Cy_Variant(Cy_XString("\t host\r\n")), "host"},
        {Cy_Variant(Cy_XString("a b")), nullptr},
        {Cy_Variant(Cy_XString(" a\tb ")), nullptr},
        {Cy_Variant(Cy_XString("   ")), nullptr},
        {Cy_Variant(Cy_XString("")), nullptr},
        {Cy_Variant(int32_t(5)), nullptr},
        {Cy_Variant(), nullptr},
    };
    for (const Case& c : cases) {
        Cy_XString word("unchanged");
        const bool accepted = cy_device_args::Word(&c.value, 1, 0, word);
        EXPECT_EQ(accepted, c.word != nullptr) << std::string(c.value.ToString().GetString());
        EXPECT_STREQ(word.GetString(), c.word ? c.word : "unchanged");
    }
}

}  // namespace
