// Scan-line bands: how cells, spans and cover arrays become spans, masking
// against another band, the union of two bands, and the pointer array's
// growth past its largest step.
#include "lumengine/graphics/bands/Cy_VGScanlineBand.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using lumrt::Cy_VGScanlineBand;
using lumrt::Cy_VGSpan;

namespace {

// A band taken from the pool and given back at the end of the test.
struct Band {
    Band() : band(Cy_VGScanlineBand::Allocate()) {}
    // The destructor gives the band back, so hold a Band as a local and do not copy it: a copy
    // would share the raw pointer and release the same band twice.
    ~Band() { band->ReleaseAndFree(1); }
    Cy_VGScanlineBand* operator->() const { return band; }
    Cy_VGScanlineBand& operator*() const { return *band; }
    Cy_VGScanlineBand* band;
};

// The spans as text: "[l,r)=c" for a uniform span, "[l,r):a,b,.." for
// per-pixel covers.
std::string Describe(const Cy_VGScanlineBand& band)
{
    std::string text;
    for (int i = 0; i < band.count; ++i) {
        const Cy_VGSpan& s = *band.spans[i];
        text += (i ? " [" : "[") + std::to_string(s.left) + "," + std::to_string(s.right) + ")";
        // A cover of 0 marks a span whose values sit in covers, so 0 cannot double as a uniform
        // cover.
        if (s.cover) {
            text += "=" + std::to_string(s.cover);
        } else {
            text += ":";
            for (int x = 0; x < s.Width(); ++x)
                text += (x ? "," : "") + std::to_string(s.covers[x]);
        }
    }
    return text;
}

// The cover of every column in [0, width), 0 where no span covers it.
std::vector<int> Coverage(const Cy_VGScanlineBand& band, int width)
{
    // Spans must lie inside [0, width), since nothing here checks the index. Where spans overlap
    // the later one wins, so this view cannot reveal an overlap.
    std::vector<int> covers(size_t(width), 0);
    for (int i = 0; i < band.count; ++i) {
        const Cy_VGSpan& s = *band.spans[i];
        for (int x = s.left; x < s.right; ++x)
            covers[size_t(x)] = s.cover ? s.cover : s.covers[x - s.left];
    }
    return covers;
}

TEST(Cy_VGScanlineBand, CellsExtendTheLastSpanOrOpenANewOne)
{
    struct Cell {
        int x, cover;
    };
    struct Row {
        const char* name;
        int uniformRight;  // a uniform span [0, uniformRight) at 50 first, when not 0
        std::vector<Cell> cells;
        const char* spans;
    } rows[] = {
        {"a cover of 0 adds nothing", 0, {{4, 0}}, ""},
        {"a cell left of the last span's right edge is dropped", 0, {{4, 9}, {5, 8}, {3, 7}, {5, 6}}, "[4,6):9,8"},
        {"a gap opens a new span", 0, {{1, 5}, {3, 6}}, "[1,2):5 [3,4):6"},
        {"a uniform span with the same cover grows", 3, {{3, 50}, {4, 60}}, "[0,4)=50 [4,5):60"},
    };
    for (const Row& row : rows) {
        Band band;
        // With uniformRight at 0 the range is empty and adds nothing, so those rows start from an
        // empty band.
        band->AddSpan(0, row.uniformRight, 50);
        // In the second row, 4 opens [4,5) and 5 meets its right edge, giving [4,6). Cells 3 and 5
        // then lie left of edge 6 and are dropped. In the last row, 3 matches the uniform 50 and
        // extends it, while 60 at column 4 differs and opens a per-pixel span.
        for (const Cell& cell : row.cells)
            band->AddCell(cell.x, uint8_t(cell.cover));
        EXPECT_EQ(Describe(*band), row.spans) << row.name;
    }
}

TEST(Cy_VGScanlineBand, TheCellAtColumn112OfASpanFromColumn0OpensANewSpan)
{
    Band band;
    // The covers run from 1 to 113, so no cell is lost for being 0 and no two neighbours are
    // equal.
    for (int x = 0; x < 113; ++x)
        band->AddCell(x, uint8_t(1 + x % 200));
    ASSERT_EQ(band->count, 2);
    EXPECT_EQ(band->spans[0]->left, 0);
    EXPECT_EQ(band->spans[0]->right, 112);
    EXPECT_EQ(band->spans[1]->left, 112);
    EXPECT_EQ(band->spans[1]->right, 113);
    EXPECT_EQ(band->spans[1]->covers[0], 113);
}

TEST(Cy_VGScanlineBand, SpansAreNeverMerged)
{
    Band band;
    band->AddSpan(0, 4, 77);
    band->AddSpan(4, 9, 77);
    // An empty range and a cover of 0 both add nothing. The two spans above stay apart although
    // they touch and share a cover, unlike a matching cell, which extends a uniform span.
    band->AddSpan(9, 9, 77);
    band->AddSpan(9, 12, 0);
    EXPECT_EQ(Describe(*band), "[0,4)=77 [4,9)=77");
}

TEST(Cy_VGScanlineBand, CoverArraysSkipLeadingZerosAndSplitAt112)
{
    std::vector<uint8_t> zeros(50, 0);
    Band none;
    none->AddCovers(10, 60, zeros.data());
    EXPECT_EQ(none->count, 0);

    std::vector<uint8_t> covers(300);
    // Values stay in 1..255, so no leading zero shifts the start and the 300 columns split as 112
    // + 112 + 76. The last span therefore starts at 1000 + 224.
    for (size_t i = 0; i < covers.size(); ++i)
        covers[i] = uint8_t(1 + i % 255);
    Band band;
    band->AddCovers(1000, 1300, covers.data());
    EXPECT_EQ(Describe(*band).substr(0, 16), "[1000,1112):1,2,");
    ASSERT_EQ(band->count, 3);
    EXPECT_EQ(band->spans[0]->Width(), 112);
    EXPECT_EQ(band->spans[1]->Width(), 112);
    EXPECT_EQ(band->spans[2]->Width(), 76);
    EXPECT_EQ(band->spans[2]->left, 1224);
    EXPECT_EQ(band->spans[2]->covers[75], covers[299]);

    // Leading zeros move the start; zeros inside stay.
    const uint8_t some[] = {0, 0, 9, 0, 8};
    Band inner;
    inner->AddCovers(0, 5, some);
    EXPECT_EQ(Describe(*inner), "[2,5):9,0,8");

    // Backwards: column left + k reads k entries before the pointer, and
    // the leading zeros are skipped walking backwards too.
    const uint8_t mirrored[] = {8, 0, 9, 0, 0};
    Band reversed;
    // The pointer is at the entry for column 0, the last of the array. Column 2 reads mirrored[2],
    // which is 9, and column 4 reads mirrored[0], which is 8.
    reversed->AddCoversReversed(0, 5, mirrored + 4);
    EXPECT_EQ(Describe(*reversed), "[2,5):9,0,8");
}

TEST(Cy_VGScanlineBand, ClippedAddsCutTheRangeAndMoveTheCovers)
{
    const uint8_t covers[] = {1, 2, 3, 4, 5, 6};
    Band band;
    band->AddSpanClipped(10, 20, 5, 12, 40);
    // The first pair of columns is the clip and the second the range being added. [20,25) only
    // touches the clip's open right edge, so nothing is added.
    band->AddSpanClipped(10, 20, 20, 25, 40);
    band->AddCoversClipped(14, 17, 12, 18, covers);
    // Column 17 would read covers[5]. The clip starts at 18, so the pointer moves back one entry
    // and the span begins with 5, then 4.
    band->AddCoversReversedClipped(18, 20, 17, 23, covers + 5);
    EXPECT_EQ(Describe(*band), "[10,12)=40 [14,17):3,4,5 [18,20):5,4");
}

TEST(Cy_VGScanlineBand, MaskingTakesTheSmallerCoverAndKeepsTheCursor)
{
    Band mask;
    mask->AddSpan(0, 10, 100);
    mask->AddSpan(20, 30, 255);
    const uint8_t partial[] = {50, 200, 120};
    mask->AddCovers(40, 43, partial);

    Band band;
    // The cursor indexes the mask's spans and carries over between calls, so calls sharing it go
    // from left to right. It must return to 0 when another mask is used.
    int32_t cursor = 0;
    band->AddSpanMasked(*mask, cursor, 5, 8, 200);  // mask 100 over 200
    EXPECT_EQ(cursor, 0);                           // the mask span reaches past 8
    // Mask span 0 ends at 10 and is passed, while span 1 reaches beyond 25 and stays current for
    // the next call. Columns 10 to 19 have no mask span and get nothing.
    band->AddSpanMasked(*mask, cursor, 8, 25, 60);  // both mask spans, cover 60
    EXPECT_EQ(cursor, 1);
    std::vector<uint8_t> covers(10);
    for (int i = 0; i < 10; ++i)
        covers[size_t(i)] = uint8_t(10 * (i + 1));
    band->AddCoversMasked(*mask, cursor, 25, 35, covers.data());  // under 255: unchanged
    // Per column the result is the smaller of 150 and 50, 200, 120. The mask's last span ends
    // before 50, so the cursor moves to 3, the mask's span count, and the next call must cope with
    // having no span left.
    band->AddSpanMasked(*mask, cursor, 39, 50, 150);              // per-pixel mask
    EXPECT_EQ(cursor, 3);
    band->AddSpanMasked(*mask, cursor, 60, 60, 150);
    EXPECT_EQ(Describe(*band), "[5,8)=100 [8,10)=60 [20,25)=60 [25,30):10,20,30,40,50 [40,43):50,150,120");

    // A whole cover array under a mask of 255 passes through as it is,
    // split the way AddCovers splits it.
    Band full;
    full->AddSpan(0, 1000, 255);
    std::vector<uint8_t> wide(300, 7);
    // The leading zero is skipped on both paths, leaving 299 columns from 101, split as 112 + 112
    // + 75.
    wide[0] = 0;
    Band passed, direct;
    int32_t at = 0;
    passed->AddCoversMasked(*full, at, 100, 400, wide.data());
    direct->AddCovers(100, 400, wide.data());
    EXPECT_TRUE(passed->IsSameAs(*direct));
    EXPECT_EQ(passed->count, 3);

    const uint8_t backwards[] = {30, 20, 10};
    Band mirrored;
    at = 0;
    mirrored->AddCoversReversedMasked(*mask, at, 5, 8, backwards + 2);
    EXPECT_EQ(Describe(*mirrored), "[5,8):10,20,30");
}

TEST(Cy_VGScanlineBand, UnionAddsOverlapsAndCopiesTheRest)
{
    Band a, b, out;
    a->AddSpan(0, 10, 128);
    const uint8_t covers[] = {128, 0, 255, 64};
    a->AddCovers(20, 24, covers);
    b->AddSpan(5, 15, 128);
    b->AddSpan(22, 30, 100);
    // The result is the right edge of the union, here that of b's last span.
    EXPECT_EQ(out->MergeUnion(*a, *b), 30);
    std::vector<int> expected(32, 0);
    for (int x = 0; x < 5; ++x)
        expected[size_t(x)] = 128;
    for (int x = 5; x < 10; ++x)
        expected[size_t(x)] = 192;  // 128 + 128 - ((16384 + 255) >> 8)
    for (int x = 10; x < 15; ++x)
        expected[size_t(x)] = 128;
    expected[20] = 128;
    // 255 + 100 - ((25500 + 255) >> 8) is 355 - 100, so full cover stays at 255 and the sum cannot
    // wrap a byte. Column 21 stays 0, because a's cover there is 0 and b has no span.
    expected[22] = 255;
    expected[23] = 64 + 100 - ((6400 + 255) >> 8);
    for (int x = 24; x < 30; ++x)
        expected[size_t(x)] = 100;
    EXPECT_EQ(Coverage(*out, 32), expected);
    // Coverage lets a later span overwrite an earlier one, so order and overlap need this separate
    // check on the edges.
    for (int i = 1; i < out->count; ++i)
        EXPECT_LE(out->spans[i - 1]->right, out->spans[i]->left) << "spans overlap";

    Band empty, alone;
    EXPECT_EQ(alone->MergeUnion(*a, *empty), 24);
    EXPECT_TRUE(alone->IsSameAs(*a));
}

TEST(Cy_VGScanlineBand, CopiesAreEqualAndDifferencesAreSeen)
{
    Band a, b;
    a->AddSpan(0, 4, 10);
    const uint8_t covers[] = {1, 2, 3};
    a->AddCovers(6, 9, covers);
    // This span must vanish in the copy: CopyFrom replaces what the band held instead of appending
    // to it.
    b->AddSpan(50, 60, 1);
    b->CopyFrom(*a);
    EXPECT_TRUE(b->IsSameAs(*a));
    EXPECT_EQ(Describe(*b), "[0,4)=10 [6,9):1,2,3");
    // The change is made in b alone. The comparison can fail only if the two bands do not share
    // cover storage and per-pixel values are compared, as the edges still agree.
    b->spans[1]->covers[2] = 4;
    EXPECT_FALSE(b->IsSameAs(*a));
    // Copying a band onto itself must keep its spans, so the target cannot be emptied before the
    // source is read.
    b->CopyFrom(*b);
    EXPECT_EQ(b->count, 2);
}

TEST(Cy_VGScanlineBand, ThePointerArrayGrowsInStepsAndPast2048)
{
    struct Row {
        bool grown;
        int asked, slots;
    } rows[] = {{false, 1, 32}, {false, 33, 64}, {false, 513, 1024}, {false, 1025, 2048}, {false, 2048, 2048},
                {true, 33, 64}, {true, 65, 128}, {true, 2049, 4096}};
    for (const Row& row : rows) {
        Band band;
        // Reserving one slot first gives an array of 32, so the next call has to enlarge an
        // existing array instead of making the first one.
        if (row.grown)
            band->ReserveSpans(1);
        band->ReserveSpans(row.asked);
        EXPECT_EQ(band->capacity, row.slots) << row.asked << (row.grown ? " grown" : "");
    }

    // One-pixel spans with gaps: more spans than the largest step holds,
    // and none lost or written past the array.
    Band band;
    // Covers stay in 1..255, so each call adds a span. The last has s = 2999, hence left edge 5998
    // and cover 1 + 194 = 195.
    for (int s = 0; s < 3000; ++s)
        band->AddSpan(2 * s, 2 * s + 1, uint8_t(1 + s % 255));
    ASSERT_EQ(band->count, 3000);
    EXPECT_GE(band->capacity, 3000);
    EXPECT_EQ(band->spans[2999]->left, 5998);
    EXPECT_EQ(band->spans[2999]->cover, 1 + 2999 % 255);
    // Release drops the array but leaves the band object usable. The Band destructor still runs
    // ReleaseAndFree afterwards, so that call must accept a band with no array.
    band->Release();
    EXPECT_EQ(band->count, 0);
    EXPECT_EQ(band->capacity, 0);
    EXPECT_EQ(band->spans, nullptr);
}

}  // namespace
