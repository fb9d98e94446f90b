// The run-time size tables: built from a list section (fitted, own sizes,
// one size), kept in step through changes, hidden records and entry
// inserts, and searched. Every search and sum is checked against a plain
// walk over the same values, in both modes, across record boundaries.
#include "lumsheet/Format/Cy_CellLongArray.h"

#include "lumdata/Cy_Dataset.h"
#include "lumsheet/Format/Cy_CellAutoSizeSet.h"
#include "lumsheet/Format/Cy_CellSizeList.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace {

Cy_ObjectPtrT<Cy_CellSizeList> Columns(const char* text)
{
    Cy_ObjectPtrT<Cy_CellSizeList> list(new Cy_CellSizeList());
    list->Init(Cy_CellSizeList::kCols, Cy_XString("Columns"), Cy_XString("Column"));
    EXPECT_EQ(list->Load(Cy_XString(text)), 0);
    return list;
}

// The plain walk the tables must agree with: flat positions, hidden and
// negative values skipped.
struct Walk {
    std::vector<int32_t> flat;
    int64_t Visible(size_t i) const { return flat[i] > 0 ? flat[i] : 0; }
    int64_t FromStart(int64_t distance, size_t start, size_t end) const
    {
        int64_t sum = 0;
        for (size_t i = start; i < end; ++i)
            if ((sum += Visible(i)) >= std::max<int64_t>(distance, 1))
                return int64_t(i);
        return -1;
    }
    int64_t FromEnd(int64_t distance, size_t start, size_t end, int64_t* overshoot) const
    {
        int64_t sum = 0;
        for (size_t i = end; i-- > start;) {
            if ((sum += Visible(i)) >= std::max<int64_t>(distance, 1)) {
                *overshoot = sum - distance;
                return int64_t(i);
            }
        }
        return -1;
    }
    int64_t Sum(size_t start, size_t end) const
    {
        int64_t sum = 0;
        for (size_t i = start; i < end; ++i)
            sum += Visible(i);
        return sum;
    }
};

Walk WalkOf(const Cy_CellLongArray& array)
{
    Walk walk;
    for (int32_t r = 0; r < array.GetRecordCount(); ++r)
        for (int32_t e = 0; e < array.GetPerRecord(); ++e)
            walk.flat.push_back(array.GetSize(r, e, false));
    return walk;
}

void ExpectAgreesWithWalk(const Cy_CellLongArray& array, std::mt19937& random)
{
    const Walk walk = WalkOf(array);
    const int32_t per = array.GetPerRecord();
    const int32_t records = array.GetRecordCount();
    std::uniform_int_distribution<int32_t> record(0, records - 1);
    std::uniform_int_distribution<int32_t> entry(0, per - 1);
    for (int i = 0; i < 200; ++i) {
        int32_t r1 = record(random), r2 = record(random), e1 = entry(random), e2 = entry(random);
        if (r2 < r1)
            std::swap(r1, r2);
        const size_t start = size_t(r1) * per + e1;
        const size_t end = size_t(r2) * per + e2;
        const int64_t total = walk.Sum(start, walk.flat.size());
        const int64_t distance = std::uniform_int_distribution<int64_t>(0, total + 5)(random);
        int32_t outRecord = -7, outEntry = -7;
        SCOPED_TRACE(testing::Message() << r1 << "," << e1 << " .. " << r2 << "," << e2 << " for " << distance);
        const int64_t found = walk.FromStart(distance, start, end);
        EXPECT_EQ(array.FindFromStart(distance, &outRecord, &outEntry, r1, r2, e1, e2, false), found);
        if (found >= 0) {
            EXPECT_EQ(outRecord, found / per);
            EXPECT_EQ(outEntry, found % per);
        }
        int64_t overshoot = 0;
        const int64_t back = walk.FromEnd(distance, start, end + 1, &overshoot);
        EXPECT_EQ(array.FindFromEnd(distance, &outRecord, &outEntry, r2, r1, e2, e1, false),
                  back >= 0 ? overshoot : -1);
        if (back >= 0)
            EXPECT_EQ(int64_t(outRecord) * per + outEntry, back);
        EXPECT_EQ(array.SumSizes(r1, r2, e1, e2, false), walk.Sum(start, end + 1));
        EXPECT_EQ(array.SumSizesTo(r1, r2, e1, e2, false), walk.Sum(start, end));
    }
    EXPECT_EQ(array.SumSizes(0, -1, -1, -1, false), walk.Sum(0, walk.flat.size()));
}

}  // namespace

TEST(CyCellLongArray, BuildsFromListSections)
{
    Cy_ObjectPtrT<Cy_CellSizeList> list = Columns(
        "<Columns><Column size=\"7\" band=\"left\"/><Column size=\"10\"/><Column size=\"10\"/><Column size=\"10\"/>"
        "<Column size=\"5\" band=\"right\"/></Columns>");
    struct Case {
        int32_t band;
        int32_t size;
        int32_t mode;
        std::vector<int32_t> values;
        int32_t visibleTotal;
    };
    const Case cases[] = {
        {0, 100, 1, {33, 33, 34}, 200},
        {0, -1, 0, {10, 10, 10}, 60},
        {0, 4, 0, {4, 4, 4}, 24},
        {-4, -1, 0, {7}, 14},
        {-8, -1, 0, {5}, 10},
        {0, 100, 4, {16, 17, 17}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band * 1000 + c.size);
        Cy_CellLongArray array;
        EXPECT_EQ(array.InitPerRecord(list.Get(), nullptr, nullptr, 2, c.band, 0, 2, 3, c.size, c.mode), 3);
        EXPECT_EQ(array.GetValues(), c.values);
        EXPECT_EQ(array.GetVisibleTotal(), c.visibleTotal);
        EXPECT_EQ(array.GetHiddenRecords(), 1);
        Cy_CellLongArray perRecord;
        perRecord.InitPerEntry(list.Get(), nullptr, nullptr, 2, c.band, 0, 2, 3, c.size, c.mode);
        EXPECT_EQ(perRecord.GetValues().size(), c.values.size() * 3);
        EXPECT_EQ(perRecord.GetSize(2, int32_t(c.values.size()) - 1, false), c.values.back());
    }
}

// A table is "as built" from its list until any change: a size set, an
// entry added or removed, the records shown again; a new build marks it
// again, a fixed table or a cleared one never is.
TEST(CyCellLongArray, KnowsWhetherItIsAsBuilt)
{
    Cy_ObjectPtrT<Cy_CellSizeList> list = Columns("<Columns><Column size=\"10\"/><Column size=\"20\"/></Columns>");
    const auto built = [&] {
        Cy_CellLongArray array;
        (void)array.InitPerEntry(list.Get(), nullptr, nullptr, 2, 0, 0, 3, 3, -1, 0);
        return array;
    };
    using Change = void (*)(Cy_CellLongArray&);
    const std::pair<const char*, Change> changes[] = {
        {"size", [](Cy_CellLongArray& a) { (void)a.SetSize(1, 0, 10, false); }},
        {"append", [](Cy_CellLongArray& a) { (void)a.AppendEntry(5); }},
        {"insert", [](Cy_CellLongArray& a) { (void)a.InsertEntry(0, 5); }},
        {"delete", [](Cy_CellLongArray& a) { (void)a.DeleteEntry(1); }},
        {"show all", [](Cy_CellLongArray& a) { (void)a.ShowAll(); }},
        {"clear", [](Cy_CellLongArray& a) { a.Clear(); }},
        {"fixed", [](Cy_CellLongArray& a) { (void)a.InitFixedPerRecord(2, 3, 3, 8, 0); }},
    };
    for (const auto& [name, change] : changes) {
        Cy_CellLongArray array = built();
        ASSERT_TRUE(array.IsAsBuilt()) << name;
        change(array);
        EXPECT_FALSE(array.IsAsBuilt()) << name;
        (void)array.InitPerEntry(list.Get(), nullptr, nullptr, 2, 0, 0, 3, 3, -1, 0);
        EXPECT_TRUE(array.IsAsBuilt()) << name;
    }
    // A size out of range changes nothing.
    Cy_CellLongArray array = built();
    EXPECT_EQ(array.SetSize(9, 0, 10, false), -1);
    EXPECT_TRUE(array.IsAsBuilt());
}

TEST(CyCellLongArray, SearchesAgreeWithAWalk)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> size(0, 30);
    for (bool shared : {true, false}) {
        SCOPED_TRACE(shared ? "shared" : "per record");
        Cy_CellLongArray array;
        if (shared)
            array.InitFixedShared(4, 50, 50, 1, 0);
        else
            array.InitFixedPerRecord(4, 50, 50, 1, 0);
        for (int32_t e = 0; e < 4; ++e)
            array.SetSize(0, e, size(random), false);
        for (int32_t r = 1; r < 50 && !shared; ++r)
            for (int32_t e = 0; e < 4; ++e)
                array.SetSize(r, e, size(random), false);
        ExpectAgreesWithWalk(array, random);
        const Walk walk = WalkOf(array);
        EXPECT_EQ(array.GetVisibleTotal(), walk.Sum(0, walk.flat.size()));
        // Column moves keep every record in step.
        array.InsertEntry(1, 9);
        array.DeleteEntry(3);
        EXPECT_EQ(array.GetPerRecord(), 4);
        EXPECT_EQ(array.GetSize(0, 1, false), 9);
        ExpectAgreesWithWalk(array, random);
        EXPECT_EQ(array.GetVisibleTotal(), WalkOf(array).Sum(0, WalkOf(array).flat.size()));
    }
}

TEST(CyCellLongArray, HiddenRecordsAndShowAll)
{
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset());
    ASSERT_GE(dataset->AddColumn(Cy_XString("c"), CY_COLTYPE_STRING, 20, 0), 0);
    for (int i = 0; i < 3; ++i)
        ASSERT_GE(dataset->AppendRow(0), 0);
    dataset->SetSelect(1, 1);
    ASSERT_TRUE(dataset->IsIndexed());
    Cy_CellLongArray array;
    array.InitPerEntry(nullptr, dataset.Get(), dataset.Get(), 1, 0, 2, 3, 3, 10, 0);
    array.SetSize(1, 0, 0, false);
    EXPECT_EQ(array.GetVisibleTotal(), 50);
    EXPECT_EQ(array.HideRecord(0, false), -1);
    EXPECT_EQ(array.HideRecord(1, false), 10);
    EXPECT_EQ(array.HideRecord(1, false), -1);
    EXPECT_EQ(array.GetSize(1, 0, false), Cy_CellLongArray::kHiddenZero);
    EXPECT_EQ(array.GetSize(1, 1, false), -10);
    EXPECT_EQ(array.GetVisibleTotal(), 40);
    EXPECT_EQ(array.GetHiddenTotal(), 10);
    // The search steps over the hidden record.
    int32_t record = -1, entry = -1;
    EXPECT_EQ(array.FindFromStart(25, &record, &entry, 0, -1, -1, -1, false), 4);
    EXPECT_EQ(record, 2);
    // A size set on a hidden record stays hidden.
    EXPECT_EQ(array.SetSize(1, 1, 12, false), 3);
    EXPECT_EQ(array.GetSize(1, 1, false), -12);
    EXPECT_EQ(array.GetHiddenTotal(), 12);
    EXPECT_EQ(array.ShowAll(), 3);
    EXPECT_EQ(array.GetValues(), (std::vector<int32_t>{10, 10, 0, 12, 10, 10}));
    EXPECT_EQ(array.GetVisibleTotal(), 52);
    EXPECT_EQ(array.GetVisibleRecords(), 3);
    // Built with the record selected, it starts hidden.
    Cy_CellLongArray built;
    built.InitPerEntry(nullptr, dataset.Get(), dataset.Get(), 1, 0, 1, 2, 3, 0, 0);
    EXPECT_EQ(built.GetValues(), (std::vector<int32_t>{0, Cy_CellLongArray::kHiddenZero, 0}));
}

TEST(CyCellLongArray, LimitsAndBadIndices)
{
    Cy_CellLongArray array;
    EXPECT_EQ(array.InitFixedPerRecord(1 << 16, 1 << 16, 1 << 16, 1, 0), -1);
    EXPECT_TRUE(array.GetValues().empty());
    EXPECT_EQ(array.InitFixedShared(3, 1000000, 1000000, 2, 0), 1000000);
    EXPECT_EQ(array.GetValues().size(), 3u);
    EXPECT_EQ(array.GetVisibleTotal(), 6000000);
    EXPECT_EQ(array.SetSize(1000000, 0, 5, false), -1);
    EXPECT_EQ(array.SetSize(0, 3, 5, false), -1);
    EXPECT_EQ(array.GetSize(-1, 0, false), -1);
    EXPECT_EQ(array.DeleteEntry(3), -1);
    EXPECT_EQ(array.HideRecord(0, false), -1);
    int32_t record = 0, entry = 0;
    EXPECT_EQ(array.FindFromStart(5999999, &record, &entry, 0, -1, -1, -1, false), 2999999);
    EXPECT_EQ(record, 999999);
    EXPECT_EQ(array.FindFromStart(6000001, &record, &entry, 0, -1, -1, -1, false), -1);
    array.Clear();
    EXPECT_EQ(array.ShowAll(), -1);
}

TEST(CyCellAutoSizeSet, GroupsBuildOnce)
{
    Cy_ObjectPtrT<Cy_CellSizeList> list =
        Columns("<Columns><Column size=\"7\" band=\"left\"/><Column/><Column/></Columns>");
    Cy_CellAutoSizeSet sizes;
    EXPECT_EQ(Cy_CellAutoSizeSet::GetSize(sizes.cols, Cy_CellAutoSizeSet::kBody, 0, 0), -1);
    Cy_CellAutoSizeSet::SetBodySize(sizes.cols, 0, -1, 0, -1, 50);
    Cy_CellAutoSizeSet::Build(sizes.cols, *list, 4, 0, true);
    Cy_CellAutoSizeSet::SetBodySize(sizes.cols, 1, 2, 1, 1, 50);
    Cy_CellAutoSizeSet::SetBandSize(sizes.cols, Cy_CellAutoSizeSet::kLeading, 0, -1, 9);
    EXPECT_EQ(Cy_CellAutoSizeSet::GetSize(sizes.cols, Cy_CellAutoSizeSet::kBody, 2, 1), 50);
    EXPECT_EQ(Cy_CellAutoSizeSet::GetSize(sizes.cols, Cy_CellAutoSizeSet::kBody, 3, 1), 0);
    EXPECT_EQ(Cy_CellAutoSizeSet::GetSize(sizes.cols, Cy_CellAutoSizeSet::kLeading, 0, 0), 9);
    EXPECT_EQ(Cy_CellAutoSizeSet::GetSize(sizes.cols, Cy_CellAutoSizeSet::kTrailing, 0, 0), -1);
}

// Built with -1 ("not measured") in per-record mode: the first measured
// size reads back as measured, never as a hidden record's negated one.
TEST(CyCellAutoSizeSet, UnmeasuredEntriesTakeMeasuredSizes)
{
    Cy_ObjectPtrT<Cy_CellSizeList> list = Columns("<Columns><Column/><Column/></Columns>");
    Cy_CellAutoSizeSet sizes;
    Cy_CellAutoSizeSet::Build(sizes.cols, *list, 3, -1, true);
    Cy_CellAutoSizeSet::SetBodySize(sizes.cols, 1, 1, 1, 1, 50);
    Cy_CellAutoSizeSet::SetBodySize(sizes.cols, 1, 1, 1, 1, 60);
    EXPECT_EQ(Cy_CellAutoSizeSet::GetSize(sizes.cols, Cy_CellAutoSizeSet::kBody, 1, 1), 60);
    EXPECT_EQ(Cy_CellAutoSizeSet::GetSize(sizes.cols, Cy_CellAutoSizeSet::kBody, 1, 0), -1);
    EXPECT_EQ(Cy_CellAutoSizeSet::GetSize(sizes.cols, Cy_CellAutoSizeSet::kBody, 2, 1), -1);
    // Five entries still -1, one 60; nothing counts as hidden.
    EXPECT_EQ(sizes.cols.body.GetVisibleTotal(), 55);
    EXPECT_EQ(sizes.cols.body.GetHiddenTotal(), 0);
    EXPECT_EQ(sizes.cols.body.SumSizes(1, 1, 0, -1, false), 60);
    EXPECT_EQ(sizes.cols.body.ShowAll(), 3);
    EXPECT_EQ(Cy_CellAutoSizeSet::GetSize(sizes.cols, Cy_CellAutoSizeSet::kBody, 0, 0), -1);
}
