// The gradient model: its defaults, colour table and ColourAt, the peg
// operations and their indices, peg identities, the ten interpolation
// methods (and the hue's way round the circle), the palette and the
// archive form with its short and malformed inputs.
#include "lumide/controls/gradient/CGradient.h"

#include "lumide/controls/gradient/GradientInterpolation.h"
#include "lummfc/file/CArchive.h"
#include "lummfc/file/CMemFile.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/gdi/GdiTypes.h"
#include "lummfc/object/CException.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

namespace gradient_model_test {

using lumide::gradient::Interpolate;
using lumide::gradient::RgbToHsl;

// Red goes in the low byte, so Rgb(1, 2, 3) is 0x030201. Nothing is masked: each part must be
// within 0 to 255 or it spills into its neighbour.
COLORREF Rgb(int r, int g, int b) { return static_cast<COLORREF>(r | g << 8 | b << 16); }

// The 0xAA filling makes an entry that FillColourTable skipped show up as a wrong colour instead
// of passing for black. n must not be negative here, because it sizes the vector.
std::vector<BYTE> Table(const CGradient& g, int n)
{
    std::vector<BYTE> table(3 * static_cast<size_t>(n), 0xAA);
    g.FillColourTable(table.data(), n);
    return table;
}

// Turns the table's blue, green, red bytes back into a COLORREF, so that an entry can be compared
// directly with what ColourAt returns.
COLORREF Entry(const std::vector<BYTE>& table, int i) { return Rgb(table[3 * i + 2], table[3 * i + 1], table[3 * i]); }

std::vector<BYTE> Store(CGradient& g)
{
    // The archive lives in an inner scope so that it is destroyed, and its buffered bytes written
    // out, before the length is read. Detach then hands over the file's memory, which is copied
    // and freed here.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        g.Serialize(ar);
    }
    UINT size = static_cast<UINT>(file.GetLength());
    BYTE* data = file.Detach();
    std::vector<BYTE> bytes(data, data + size);
    free(data);
    return bytes;
}

// Takes the bytes by value because CMemFile wants a writable buffer, and the caller's copy has to
// stay as it was. An exception from Serialize passes through to the caller, which the malformed
// archive test relies on.
void Load(CGradient& g, std::vector<BYTE> bytes)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    g.Serialize(ar);
}

TEST(GradientModelTest, DefaultsAndColourTable)
{
    CGradient g;
    EXPECT_EQ(g.GetStartPegColour(), 0x000000u);
    EXPECT_EQ(g.GetEndPegColour(), 0xFFFFFFu);
    EXPECT_EQ(g.PegCount(), 0);
    EXPECT_EQ(g.GetInterpolationMethod(), 4);
    EXPECT_EQ(g.GetQuantization(), -1);
    EXPECT_EQ(g.GetUseBackground(), 0);
    std::vector<BYTE> table = Table(g, 4);
    // Entry i samples position i / n, here 0, 0.25, 0.5 and 0.75, so the end colour itself is not
    // in the table. The values fit a half cosine: at 0.25, (1 - cos(pi / 4)) / 2 is about 0.146,
    // and 0.146 * 255 gives 37.
    EXPECT_EQ(table, (std::vector<BYTE>{0, 0, 0, 37, 37, 37, 127, 127, 127, 217, 217, 217}));
    // The byte order is blue, green, red.
    g.SetStartPegColour(Rgb(1, 2, 3));
    table = Table(g, 4);
    EXPECT_EQ(table[0], 3);
    EXPECT_EQ(table[2], 1);
    // Nothing is written for n <= 0.
    BYTE untouched[3] = {9, 9, 9};
    g.FillColourTable(untouched, 0);
    g.FillColourTable(untouched, -5);
    EXPECT_EQ(untouched[0], 9);
}

TEST(GradientModelTest, PegsAtEdgesAndSharedPositions)
{
    CGradient atZero;
    atZero.SetStartPegColour(Rgb(10, 20, 30));
    atZero.InsertPeg(Rgb(200, 0, 0), 0.0f);
    // The inserted peg and the start peg both stand at 0.0, and the start colour wins there.
    EXPECT_EQ(Entry(Table(atZero, 8), 0), Rgb(10, 20, 30));

    for (int method : {0, 4}) {
        CGradient shared;
        shared.SetInterpolationMethod(method);
        shared.InsertPeg(Rgb(255, 0, 0), 0.5f);
        shared.InsertPeg(Rgb(0, 255, 0), 0.5f);
        // Entry 2 of 4 samples 2 / 4 = 0.5, exactly on both pegs. The one inserted first, red,
        // answers, in the table as in ColourAt.
        EXPECT_EQ(Entry(Table(shared, 4), 2), Rgb(255, 0, 0)) << method;
        EXPECT_EQ(shared.ColourAt(0.5f), Rgb(255, 0, 0)) << method;
    }
}

TEST(GradientModelTest, QuantisationBandsAndExtrapolation)
{
    CGradient g;
    g.SetInterpolationMethod(0);
    g.SetQuantization(4);
    g.InsertPeg(Rgb(100, 100, 100), 0.5f);
    // Four bands are each 0.25 wide, and a position takes the colour at the middle of its band.
    // For the first band that is 0.125, so 0.0 and 0.249 agree with it while 0.25 already belongs
    // to the next.
    COLORREF band = g.ColourAt(0.125f);
    EXPECT_EQ(g.ColourAt(0.0f), band);
    EXPECT_EQ(g.ColourAt(0.249f), band);
    EXPECT_NE(g.ColourAt(0.25f), band);
    // 1.0 maps to 1.125, past the last segment, and extrapolates.
    EXPECT_EQ(g.ColourAt(1.0f), Interpolate(0, Rgb(100, 100, 100), 0xFFFFFF, 1.125f, 0.5f, 1.0f));
    // A band count below 1 divides by nothing: no bands.
    g.SetQuantization(0);
    EXPECT_EQ(g.ColourAt(0.2f), Interpolate(0, 0, Rgb(100, 100, 100), 0.2f, 0.0f, 0.5f));
}

TEST(GradientModelTest, BackgroundAndOutside)
{
    CGradient g;
    g.SetBackgroundColour(Rgb(1, 2, 3));
    g.SetUseBackground(1);
    // The background colour replaces the gradient at position 0 exactly. Already at 0.001 the
    // black start peg shows through again.
    EXPECT_EQ(Entry(Table(g, 16), 0), Rgb(1, 2, 3));
    EXPECT_EQ(g.ColourAt(0.0f), Rgb(1, 2, 3));
    EXPECT_NE(g.ColourAt(0.001f), Rgb(1, 2, 3));
    g.SetUseBackground(0);
    // With both end pegs white, a black answer can only be the fixed one for positions outside 0
    // to 1.
    g.SetStartPegColour(0xFFFFFF);
    EXPECT_EQ(g.ColourAt(-0.1f), 0u);
    EXPECT_EQ(g.ColourAt(1.1f), 0u);
}

TEST(GradientModelTest, PegOperationsAndIndices)
{
    CGradient g;
    int a = g.InsertPeg(Rgb(1, 0, 0), 0.3f);
    int b = g.InsertPeg(Rgb(2, 0, 0), 0.6f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    uint32_t secondId = g.PegAt(1).GetID();
    // Pegs stay ordered by position, so moving the first from 0.3 to 0.9 puts it behind the one at
    // 0.6. The call returns its new index, and the other peg, known by its identity, slides down
    // to 0. An index held across a move can therefore go stale.
    EXPECT_EQ(g.ChangePeg(0, Rgb(1, 0, 0), 0.9f), 1);
    EXPECT_EQ(g.PegAt(0).GetID(), secondId);
    EXPECT_THROW(g.ChangePeg(-1, 0, 0.0f), CInvalidArgException);
    EXPECT_THROW(g.ChangePeg(2, 0, 0.0f), CInvalidArgException);
    // Negative indices name the fixed pegs: -4 the background, -3 the start, -2 the end. Changing
    // one returns -1 and sets the colour, while the start peg's position stays 0.0 although 0.5
    // was passed. The background is read back through -1, an index ChangePeg itself refuses.
    EXPECT_EQ(g.ChangePeg(-4, Rgb(7, 7, 7), 0.4f), -1);
    EXPECT_EQ(g.PegAt(-1).colour, Rgb(7, 7, 7));  // the background peg
    EXPECT_EQ(g.ChangePeg(-3, Rgb(8, 0, 0), 0.5f), -1);
    EXPECT_EQ(g.PegAt(-3).colour, Rgb(8, 0, 0));
    EXPECT_EQ(g.PegAt(-3).position, 0.0f);
    EXPECT_EQ(g.ChangePeg(-2, Rgb(9, 0, 0), 0.5f), -1);
    EXPECT_EQ(g.GetEndPegColour(), Rgb(9, 0, 0));
    EXPECT_THROW(g.PegAt(2), CInvalidArgException);
    EXPECT_THROW(g.DeletePeg(2), CInvalidArgException);
    EXPECT_THROW(g.SetInterpolationMethod(10), CInvalidArgException);
    // Positions outside 0 to 1 are clamped on insertion, not refused: 1.7 becomes 1.0 and -3.0
    // becomes 0.0.
    EXPECT_EQ(g.PegAt(g.InsertPeg(0, 1.7f)).position, 1.0f);
    EXPECT_EQ(g.PegAt(g.InsertPeg(0, -3.0f)).position, 0.0f);
    // Pegs now at 0.0, 0.6, 0.9, 1.0.
    EXPECT_EQ(g.SegmentAt(0.5f), 0);
    EXPECT_EQ(g.SegmentAt(0.95f), 2);
    g.DeletePeg(0);
    // With the peg at 0.0 gone, 0.1 comes before the first peg at 0.6, and the answer is the start
    // peg's index, -3.
    EXPECT_EQ(g.SegmentAt(0.1f), -3);
    g.DeletePeg(2);
    // Only 0.6 and 0.9 are left, so 0.95 lies after the last peg, which is answered with -1. With
    // no pegs at all the call throws.
    EXPECT_EQ(g.SegmentAt(0.95f), -1);
    g.DeleteAllPegs();
    EXPECT_THROW(g.SegmentAt(0.5f), CInvalidArgException);
}

TEST(GradientModelTest, PegIdentities)
{
    CPeg first;
    CPeg second;
    // Each new peg takes the next number of a shared counter, while copying and assigning carry
    // the identity over. The exact difference of 1 holds only if nothing else makes a peg in
    // between.
    EXPECT_EQ(second.GetID(), first.GetID() + 1);
    CPeg copy(second);
    EXPECT_EQ(copy.GetID(), second.GetID());
    copy = first;
    EXPECT_EQ(copy.GetID(), first.GetID());
    CGradient g;
    CPeg given;
    int index = g.InsertPeg(given);
    // Inserting a peg gives the stored one an identity of its own, so the caller's peg cannot be
    // used to find it later. The index or the stored peg's identity must be used.
    EXPECT_NE(g.PegAt(index).GetID(), given.GetID());
    EXPECT_EQ(g.FindPegById(g.PegAt(index).GetID()), index);
    EXPECT_EQ(g.FindPegById(given.GetID()), -1);
    // Pegs made on other threads take distinct identities.
    uint32_t before = CPeg().GetID();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 1000; ++i)
                CPeg peg;
        });
    for (std::thread& thread : threads)
        thread.join();
    // Four threads make 1000 pegs each, so the next identity is 4000 + 1 further on. A lost or
    // doubled count on any thread would change the sum.
    EXPECT_EQ(CPeg().GetID(), before + 4001);
}

// The colours one method must give at the start, the middle and the end of a segment.
struct MethodRow {
    int method;
    COLORREF atA, middle, atB;
};

TEST(GradientModelTest, MethodsOverRedToBlue)
{
    const COLORREF red = Rgb(255, 0, 0), blue = Rgb(0, 0, 255);
    const float a = 0.2f, b = 0.6f, mid = 0.4f;
    // The middle is at fraction (0.4 - 0.2) / (0.6 - 0.2) = 0.5, and 255 * 0.5 = 127.5 is cut to
    // 127. Methods 1, 2 and 3 give one colour throughout: the first, the average and the second.
    // Method 9 runs from the second colour to the first.
    const MethodRow rows[] = {
        {0, red, Rgb(127, 0, 127), blue},
        {1, red, red, red},
        {2, Rgb(127, 0, 127), Rgb(127, 0, 127), Rgb(127, 0, 127)},
        {3, blue, blue, blue},
        {4, red, Rgb(127, 0, 127), blue},
        // Red is hue 0, blue 2/3: rising goes through green, falling
        // through magenta, the shorter way down through magenta, the longer
        // way up through green.
        {5, red, Rgb(0, 255, 0), blue},
        {6, red, Rgb(255, 0, 255), blue},
        {7, red, Rgb(255, 0, 255), blue},
        {8, red, Rgb(0, 255, 0), blue},
        {9, blue, Rgb(127, 0, 127), red},
    };
    for (const MethodRow& row : rows) {
        EXPECT_EQ(Interpolate(row.method, red, blue, a, a, b), row.atA) << row.method;
        EXPECT_EQ(Interpolate(row.method, red, blue, mid, a, b), row.middle) << row.method;
        EXPECT_EQ(Interpolate(row.method, red, blue, b, a, b), row.atB) << row.method;
    }
    // A segment of no length has no fraction to compute, and these methods answer its first
    // colour, even 9, which otherwise starts with the second. Methods 1 to 3 are left out, as
    // their answer does not depend on the position.
    for (int method : {0, 4, 5, 6, 7, 8, 9})
        EXPECT_EQ(Interpolate(method, red, blue, 0.3f, 0.3f, 0.3f), red) << method;
    // An unknown method gives black here, whereas SetInterpolationMethod throws.
    EXPECT_EQ(Interpolate(11, red, blue, 0.3f, 0.2f, 0.6f), 0u);
}

// A saturated colour of hue h (in sixths: 0 red, 2 green, 4 blue).
COLORREF HueColour(float h) { return lumide::gradient::HslToRgb({h, 1.0f, 0.5f}); }

TEST(GradientModelTest, HueWayRoundTheCircle)
{
    // The two hues lie on either side of red, 0.2 apart across it and 0.8 apart by way of cyan.
    // Colours are rounded to bytes, so hues read back from them are compared with a tolerance.
    COLORREF h09 = HueColour(0.9f), h01 = HueColour(0.1f);
    EXPECT_NEAR(RgbToHsl(h09).h, 0.9f, 0.01f);
    // The middle of each run, and whether it passes red (hue 0) or cyan
    // (hue 0.5).
    COLORREF rising = Interpolate(5, h09, h01, 0.5f, 0.0f, 1.0f);
    COLORREF falling = Interpolate(6, h01, h09, 0.5f, 0.0f, 1.0f);
    COLORREF shorter = Interpolate(7, h01, h09, 0.5f, 0.0f, 1.0f);
    COLORREF longer = Interpolate(8, h01, h09, 0.5f, 0.0f, 1.0f);
    // The low byte is red, which is full at hue 0 and zero at cyan, so it tells which way the run
    // went.
    EXPECT_EQ(rising & 0xFF, 255u);
    EXPECT_EQ(falling & 0xFF, 255u);
    EXPECT_EQ(shorter & 0xFF, 255u);
    EXPECT_NEAR(RgbToHsl(longer).h, 0.5f, 0.01f);
    EXPECT_LT(std::fmod(RgbToHsl(rising).h, 1.0f), 0.02f);  // red reads as hue 1
    // Equal hues under the longer way make a full turn downward: halfway
    // is the opposite hue.
    COLORREF turn = Interpolate(8, h01, h01, 0.5f, 0.0f, 1.0f);
    // Half a turn down from 0.1 is -0.4, which wraps to 0.6. The shorter way between equal hues
    // does not move at all.
    EXPECT_NEAR(RgbToHsl(turn).h, 0.6f, 0.01f);
    EXPECT_EQ(Interpolate(7, h01, h01, 0.5f, 0.0f, 1.0f), h01);
}

// A long table, filled a span at a time (four entries at once where the
// method allows), holds exactly what ColourAt answers entry by entry, for
// every method, with and without bands, over pegs of random colours
// (grey and black ones among them) and shared positions.
TEST(GradientModelTest, LongTablesMatchColourAtEntryByEntry)
{
    // The fixed seed repeats the same gradients on each run of a build, so a reported method, band
    // count and entry can be looked at again.
    std::mt19937 random(211);
    const COLORREF colours[] = {0x000000, 0x808080, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000};
    for (int method = 0; method < lumide::gradient::kInterpolationMethods; ++method)
        for (int bands : {-1, 7}) {
            CGradient g;
            g.SetInterpolationMethod(method);
            g.SetQuantization(bands);
            g.SetStartPegColour(random() & 0xFFFFFF);
            g.SetEndPegColour(random() & 0xFFFFFF);
            // Pegs 0, 4 and 8 take a colour from the fixed list. Peg 5 and the one added after the
            // loop share position 0.5, which is also the middle of the fourth of 7 bands, 3.5 / 7.
            for (int i = 0; i < 12; ++i)
                g.InsertPeg(i % 4 == 0 ? colours[random() % 6] : random() & 0xFFFFFF,
                            i == 5 ? 0.5f : std::uniform_real_distribution<float>(0.0f, 1.0f)(random));
            g.InsertPeg(0x123456, 0.5f);
            // 1001 is 7 * 143, so with 7 bands the band edges fall on entries such as 143, where
            // rounding matters most. It is also odd, so groups of four cannot cover the whole
            // table.
            const int n = 1001;
            std::vector<BYTE> table(3 * n);
            g.FillColourTable(table.data(), n);
            for (int i = 0; i < n; ++i) {
                // The position must be this same float division. Reaching it another way, such as
                // adding up a step, could round differently and pick another colour.
                const COLORREF c = g.ColourAt(static_cast<float>(i) / static_cast<float>(n));
                ASSERT_EQ(table[3 * i], (c >> 16) & 0xFF) << method << " " << bands << " " << i;
                ASSERT_EQ(table[3 * i + 1], (c >> 8) & 0xFF) << method << " " << bands << " " << i;
                ASSERT_EQ(table[3 * i + 2], c & 0xFF) << method << " " << bands << " " << i;
            }
        }
}

TEST(GradientModelTest, PaletteOf256ReservedEntries)
{
    CGradient g;
    g.SetInterpolationMethod(0);
    CPalette palette;
    g.BuildPalette(palette);
    ASSERT_EQ(palette.GetEntryCount(), 256);
    std::array<PALETTEENTRY, 256> entries{};
    ASSERT_EQ(palette.GetPaletteEntries(0, 256, entries.data()), 256u);
    EXPECT_EQ(entries[0].peRed, 0);
    // Entry 128 samples 128 / 256 = 0.5, giving 127. The last samples 255 / 256, giving 254, so
    // the palette stops just short of the end colour.
    EXPECT_EQ(entries[128].peRed, 127);
    EXPECT_EQ(entries[255].peBlue, 254);
    EXPECT_EQ(entries[17].peFlags, PC_RESERVED);
    g.BuildPalette(palette);  // replaces its object
    EXPECT_EQ(palette.GetEntryCount(), 256);
}

TEST(GradientModelTest, ArchiveBytesAndLoad)
{
    CGradient g;
    g.InsertPeg(Rgb(255, 0, 0), 0.5f);
    std::vector<BYTE> bytes = Store(g);
    // Little-endian fields of four bytes: the end colour at offset 8, the band count -1 at 16, the
    // method at 20 and the peg count at 24. From 28 on, each peg takes eight bytes, its colour and
    // then its float position, 0x3F000000 being 0.5. The tests below patch bytes at these offsets.
    const std::vector<BYTE> expected = {0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0xFF, 0xFF,
                                        0xFF, 0xFF, 4, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0x3F};
    EXPECT_EQ(bytes, expected);

    CGradient back;
    Load(back, bytes);
    ASSERT_EQ(back.PegCount(), 1);
    EXPECT_EQ(back.PegAt(0).colour, Rgb(255, 0, 0));
    EXPECT_EQ(back.PegAt(0).position, 0.5f);
    // Identities are not part of the archive, so a loaded peg gets a new one.
    EXPECT_NE(back.PegAt(0).GetID(), g.PegAt(0).GetID());
    EXPECT_EQ(back.GetEndPegColour(), 0xFFFFFFu);
    EXPECT_EQ(back.GetQuantization(), -1);
    EXPECT_EQ(Store(back), expected);

    // Pegs are not re-sorted on loading.
    CGradient two;
    two.InsertPeg(Rgb(1, 0, 0), 0.2f);
    two.InsertPeg(Rgb(2, 0, 0), 0.8f);
    std::vector<BYTE> swapped = Store(two);
    // Swaps the two eight-byte peg records, leaving 0.8 before 0.2. Loading also replaces the pegs
    // the gradient already had, otherwise index 0 would still be at 0.2.
    std::swap_ranges(swapped.begin() + 28, swapped.begin() + 36, swapped.begin() + 36);
    Load(two, swapped);
    EXPECT_EQ(two.PegAt(0).position, 0.8f);
}

TEST(GradientModelTest, MalformedArchivesLeaveTheGradient)
{
    CGradient g;
    g.InsertPeg(Rgb(255, 0, 0), 0.5f);
    std::vector<BYTE> good = Store(g);
    std::vector<BYTE> hugeCount = good;
    // Makes the count 0x7FFFFFFF, far more pegs than the bytes hold. Setting only the top byte to
    // 0x80 below gives 0x80000001, a negative count.
    hugeCount[24] = 0xFF, hugeCount[25] = 0xFF, hugeCount[26] = 0xFF, hugeCount[27] = 0x7F;
    std::vector<BYTE> negativeCount = good;
    negativeCount[27] = 0x80;
    std::vector<BYTE> badMethod = good;
    badMethod[20] = 12;
    const std::vector<std::vector<BYTE>> inputs = {
        {}, std::vector<BYTE>(good.begin(), good.begin() + 20), std::vector<BYTE>(good.begin(), good.end() - 1),
        hugeCount, negativeCount, badMethod};
    for (size_t i = 0; i < inputs.size(); ++i) {
        // The target's peg and start colour differ from the archive's, so a load that stored part
        // of its data before failing would be seen. The peg count alone would not show it, as both
        // have one.
        CGradient target;
        target.InsertPeg(Rgb(0, 9, 0), 0.25f);
        target.SetStartPegColour(Rgb(5, 5, 5));
        EXPECT_THROW(Load(target, inputs[i]), CArchiveException) << i;
        ASSERT_EQ(target.PegCount(), 1) << i;
        EXPECT_EQ(target.PegAt(0).colour, Rgb(0, 9, 0)) << i;
        EXPECT_EQ(target.GetStartPegColour(), Rgb(5, 5, 5)) << i;
        EXPECT_EQ(target.GetInterpolationMethod(), 4) << i;
    }
}

}  // namespace gradient_model_test
