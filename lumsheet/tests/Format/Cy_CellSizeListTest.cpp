// The size entries and the size list: the entries' XML form and script
// rows, the band runs the list arranges, its derived fields, and the
// conversions between pixel distances and entries.
#include "lumsheet/Format/Cy_CellSizeList.h"

#include "lumbase/object/Cy_ObjectMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds a list of either kind from XML text. Init comes before Load, as it gives the list its
// kind and the two element names that Save writes. The caller owns the list through the returned
// pointer.
Cy_ObjectPtrT<Cy_CellSizeList> MakeList(int32_t kind, const char* text, int32_t summaryFirst = 0)
{
    Cy_ObjectPtrT<Cy_CellSizeList> list(new Cy_CellSizeList());
    const bool rows = kind == Cy_CellSizeList::kRows;
    list->Init(nullptr, summaryFirst, kind, Cy_XString(rows ? "Rows" : "Columns"), Cy_XString(rows ? "Row" : "Column"));
    // EXPECT and not ASSERT: a fatal gtest assertion returns without a value, which a function
    // with a result can't do.
    EXPECT_EQ(list->Load(Cy_XString(text)), 0);
    return list;
}

// The saved XML as a std::string. A null text becomes "", since a std::string must not be built
// from a null pointer.
std::string Saved(const Cy_CellSizeList& list)
{
    Cy_XString out;
    list.Save(out);
    return out.GetString() ? out.GetString() : "";
}

// The band codes in list order, as the list left them after arranging: 0 is the body, -1 head, -2
// summary and -4 left.
std::vector<int32_t> Bands(const Cy_CellSizeList& list)
{
    std::vector<int32_t> bands;
    for (int i = 0; i < list.Count(); ++i)
        bands.push_back(list.Get(i)->GetBand());
    return bands;
}

std::vector<int32_t> Sizes(const Cy_CellSizeList& list)
{
    std::vector<int32_t> sizes;
    for (int i = 0; i < list.Count(); ++i)
        sizes.push_back(list.GetSize(i));
    return sizes;
}

// A script's write: through the row, as the object model checks it.
int32_t ScriptWrite(Cy_Object& object, const char* name, const char* value)
{
    // A name without a row gives -1. The value goes in as text, so the number or keyword is worked
    // out behind the row, and a bad one shows in the result.
    _MAP_OBJPROP_INFO* row = object.FindObjPropInfo(name);
    return row ? object.InvokeSetProperty(&row->info, Cy_Variant(Cy_XString(value))) : -1;
}

}  // namespace

// Loads each element into a new column entry and compares both the text saved again and the state
// the entry answers.
TEST(CyCellSize, EntryXmlForm)
{
    struct Case {
        const char* element;
        const char* saved;
        int32_t size;
        int32_t band;
        int fixed;  // 1 fixed, 0 unfixed, -1 unset
    };
    // Attributes apply in their order: band="left" makes the entry fixed, so a fix="none" after it
    // holds and one before it is overridden. The saved text carries no fix at all, so an unfixed
    // left column comes back fixed. A size of -5 becomes 0, "80px" counts as 80 but keeps its
    // text, and "1:2.5" leaves the default 20. The column table has no "summ", so that band stays
    // 0 and unset.
    const Case cases[] = {
        {"<Column/>", "    <Column size=\"20\" />\n", 20, 0, -1},
        {"<Column size=\"80\" band=\"left\"/>", "    <Column size=\"80\" band=\"left\" />\n", 80, -4, 1},
        {"<Column band=\"left\" fix=\"none\"/>", "    <Column size=\"20\" band=\"left\" />\n", 20, -4, 0},
        {"<Column fix=\"none\" band=\"left\"/>", "    <Column size=\"20\" band=\"left\" />\n", 20, -4, 1},
        {"<Column size=\"-5\" band=\"body\"/>", "    <Column size=\"0\" />\n", 0, 0, 0},
        {"<Column size=\"40\" band=\"summ\" colour=\"x\"/>", "    <Column size=\"40\" />\n", 40, 0, -1},
        {"<Column size=\"80px\"/>", "    <Column size=\"80px\" />\n", 80, 0, -1},
        {"<Column size=\"12.75\"/>", "    <Column size=\"12\" />\n", 12, 0, -1},
        {"<Column size=\"1:2.5\"/>", "    <Column size=\"20\" />\n", 20, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        Cy_ObjectPtrT<Cy_CellSize> entry(new Cy_CellSizeCol());
        ASSERT_EQ(entry->Load(Cy_XString(c.element)), 0);
        Cy_XString saved;
        entry->Save(saved, Cy_XString("Column"));
        EXPECT_STREQ(saved.GetString(), c.saved);
        EXPECT_EQ(entry->GetSize(), c.size);
        EXPECT_EQ(entry->GetBand(), c.band);
        // Fixed and unfixed are asked separately because an entry whose fix was not set answers
        // false to both.
        EXPECT_EQ(entry->IsFixed(), c.fixed == 1);
        EXPECT_EQ(entry->IsUnFixed(), c.fixed == 0);
    }
    // An entry that never loaded anything is at its defaults and saves as nothing, even clearing
    // the "x" already in the output. That differs from a loaded "<Column/>", which saves with size
    // 20.
    Cy_ObjectPtrT<Cy_CellSize> unset(new Cy_CellSizeRow());
    Cy_XString saved("x");
    unset->Save(saved, Cy_XString("Row"));
    EXPECT_TRUE(saved.IsEmpty());
    EXPECT_TRUE(unset->ChkDefault());
    // Text that doesn't parse as an element gives -1.
    EXPECT_EQ(unset->Load(Cy_XString("<Row")), -1);
}

// LoadSaved gives what a load of the saved text gives, and an entry that
// says it reads back as it is does: over entries loaded from every form
// and entries set by code (the design grid's new rows, a body row fixed).
TEST(CyCellSize, LoadSavedIsTheTextReadBack)
{
    // Puts the saved text, size, band and both fix answers into one string, so one comparison
    // covers text and state, and a failure prints them all.
    const auto observed = [](const Cy_CellSize& entry) {
        Cy_XString saved;
        entry.Save(saved, Cy_XString("Row"));
        return std::string(saved.GetString() ? saved.GetString() : "") + " " + std::to_string(entry.GetSize()) +
               "/" + std::to_string(entry.GetBand()) + "/" + std::to_string(entry.IsFixSet()) +
               std::to_string(entry.GetFix());
    };
    std::vector<Cy_ObjectPtrT<Cy_CellSize>> entries;
    for (const char* element : {"<Row/>", "<Row size=\"80\" band=\"head\"/>", "<Row band=\"summ\" fix=\"none\"/>",
                                "<Row size=\"-5\" band=\"body\"/>", "<Row size=\"80px\"/>", "<Row size=\"12.75\"/>"}) {
        entries.emplace_back(new Cy_CellSizeRow());
        ASSERT_EQ(entries.back()->Load(Cy_XString(element)), 0);
    }
    // The row {0, -1, 0} is a head entry that is not fixed. Its text names the band but no fix,
    // and reading the band back makes it fixed, so such an entry can't survive its own text
    // unchanged.
    const struct {
        int32_t size, band, fix;  // fix -1: left unset
    } made[] = {{24, 0, 0}, {24, -1, 1}, {24, -2, 1}, {30, 0, 1}, {0, -1, 0}, {24, 0, -1}};
    for (const auto& m : made) {
        entries.emplace_back(new Cy_CellSizeRow());
        // Fix is set after band, so that the value from the table is the one the entry ends with.
        entries.back()->SetSize(m.size);
        entries.back()->SetBand(m.band);
        if (m.fix >= 0)
            entries.back()->SetFix(m.fix);
    }
    entries.emplace_back(new Cy_CellSizeRow());  // at its defaults: saved as nothing
    for (const Cy_ObjectPtrT<Cy_CellSize>& entry : entries) {
        // Taken before anything else, because the in-place LoadSaved further down changes the
        // entry itself.
        const std::string before = observed(*entry);
        SCOPED_TRACE(before);
        Cy_XString text;
        entry->Save(text, Cy_XString("Row"));
        // The reference result: a real trip through the text. For the entry at its defaults the
        // text is empty, and loading that still returns 0.
        Cy_ObjectPtrT<Cy_CellSize> reread(new Cy_CellSizeRow());
        ASSERT_EQ(reread->Load(text), 0);
        Cy_ObjectPtrT<Cy_CellSize> copy(new Cy_CellSizeRow());
        copy->LoadSaved(*entry);
        EXPECT_EQ(observed(*copy), observed(*reread));
        // Checked in one direction only. An entry that says it reads back as it is must do so,
        // while one that doesn't say so may still come back equal.
        if (entry->ReadsBackAsItIs())
            EXPECT_EQ(before, observed(*reread));
        // In place: the same, and whether what it answers changed.
        const auto answers = [](const Cy_CellSize& e) { return std::vector{e.GetSize(), e.GetBand(), e.GetFix()}; };
        // Worked out before the call on the next line changes the entry. Only size, band and fix
        // value count, so a difference in just the text or in whether fix is set is not reported
        // as a change.
        const bool differs = answers(*entry) != answers(*reread);
        // Source and target are the same object here, so LoadSaved has to cope with reading fields
        // it is about to overwrite.
        EXPECT_EQ(entry->LoadSaved(*entry), differs);
        EXPECT_EQ(observed(*entry), observed(*reread));
        // One pass settles an entry: afterwards it either saves as nothing or reads back as it is.
        EXPECT_TRUE(entry->ChkDefault() || entry->ReadsBackAsItIs());
    }
}

TEST(CyCellSize, ScriptRowsAndBadValues)
{
    Cy_ObjectPtrT<Cy_CellSize> row(new Cy_CellSizeRow());
    // The row refuses a script's write of its band and the entry stays unset. SetProperty by name
    // doesn't go through that check, so the same value is taken there, and the head band brings
    // fixed with it.
    EXPECT_NE(ScriptWrite(*row, "band", "head"), 0);
    EXPECT_FALSE(row->IsBandSet());
    EXPECT_EQ(row->SetProperty(Cy_XString("band"), Cy_Variant(Cy_XString("head"))), 0);
    EXPECT_TRUE(row->IsHeadBand());
    EXPECT_TRUE(row->IsFixed());
    // The column table has no head; a keyword it lacks changes nothing.
    Cy_ObjectPtrT<Cy_CellSize> col(new Cy_CellSizeCol());
    // Unlike a row's band, a column's band can be written by a script.
    EXPECT_EQ(ScriptWrite(*col, "band", "right"), 0);
    EXPECT_EQ(ScriptWrite(*col, "band", "head"), CY_GRID_E_BADVALUE);
    EXPECT_TRUE(col->IsRightBand());
    // An unknown fix keyword is reported as a bad value in the same way as an unknown band.
    EXPECT_EQ(ScriptWrite(*col, "fix", "Fixed"), CY_GRID_E_BADVALUE);
    EXPECT_EQ(ScriptWrite(*col, "size", "30"), 0);
    // Text without a leading number is refused and the 30 stays, whereas "80px" in an element is
    // read as 80.
    EXPECT_EQ(ScriptWrite(*col, "size", "wide"), CY_GRID_E_BADVALUE);
    EXPECT_EQ(col->GetSize(), 30);
    // GetTypeName gives the concrete class, while IsInstanceOf also answers for the base name,
    // written without the prefix, and for the interface's type code.
    EXPECT_STREQ(row->GetTypeName(), "Cy_CellSizeRow");
    EXPECT_TRUE(row->IsInstanceOf("CellSize"));
    EXPECT_TRUE(row->IsInstanceOf(Cy_PropertyValue_Interface::_TypeCode()));
}

TEST(CyCellSizeList, SaveAndLoad)
{
    // The second child is called Col and not Column. It still becomes an entry, and saving writes
    // it under the name given to Init. The third has no size and is saved with the default 20.
    const char* text = "<Columns><Column size=\"80\" band=\"left\"/><Col size=\"40\"/><Column/></Columns>";
    Cy_ObjectPtrT<Cy_CellSizeList> list = MakeList(Cy_CellSizeList::kCols, text);
    EXPECT_EQ(Saved(*list), "  <Columns>\n"
                            "    <Column size=\"80\" band=\"left\" />\n"
                            "    <Column size=\"40\" />\n"
                            "    <Column size=\"20\" />\n"
                            "  </Columns>\n");
    // Saving is stable: loading the saved text, indentation included, and saving it again gives
    // the same text.
    Cy_ObjectPtrT<Cy_CellSizeList> again = MakeList(Cy_CellSizeList::kCols, Saved(*list).c_str());
    EXPECT_EQ(Saved(*again), Saved(*list));
    // A list without entries writes no container element either.
    EXPECT_EQ(Saved(*MakeList(Cy_CellSizeList::kCols, "")), "");
    // The list's own size row reads nothing and writes nothing.
    Cy_Variant value;
    EXPECT_EQ(list->GetProperty(Cy_XString("size"), value), 0);
    EXPECT_EQ(value.GetTag(), CY_VT_EMPTY);
    // The write reports success with 0, so a caller can't tell from the result that the sizes
    // stayed as they were.
    EXPECT_EQ(ScriptWrite(*list, "size", "99"), 0);
    EXPECT_EQ(Sizes(*list), (std::vector<int32_t>{80, 40, 20}));
    // An unclosed container fails with -1.
    EXPECT_EQ(list->Load(Cy_XString("<Columns>")), -1);
}

TEST(CyCellSizeList, ArrangesBandRuns)
{
    Cy_ObjectPtrT<Cy_CellSizeList> cols = MakeList(
        Cy_CellSizeList::kCols,
        "<Columns><Column size=\"1\" band=\"right\"/><Column size=\"2\"/><Column size=\"3\"/></Columns>");
    // A right column ahead of the body can't be part of a run at the end, so it joins the body.
    // Only its band changes: the sizes show that it keeps its place.
    EXPECT_EQ(Bands(*cols), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(Sizes(*cols), (std::vector<int32_t>{1, 2, 3}));
    Cy_ObjectPtrT<Cy_CellSizeList> rows = MakeList(
        Cy_CellSizeList::kRows,
        "<Rows><Row size=\"1\" band=\"head\"/><Row size=\"2\"/><Row size=\"3\" band=\"summ\"/></Rows>", 1);
    // With summaryFirst set, head, body, summary is arranged as head, summary, body.
    EXPECT_EQ(Bands(*rows), (std::vector<int32_t>{-1, -2, 0}));
    // The summary now stands between head and body, so the first trailing index, 1, is lower than
    // the first scrolling index, 2. Code that takes the trailing run to lie after the body would
    // go wrong here.
    EXPECT_EQ(rows->GetFirstScroll(), 2);
    EXPECT_EQ(rows->GetUnfixedLeadCount(), 0);
    EXPECT_EQ(rows->GetFirstTrail(), 1);
    // A left column after the body joins the body.
    Cy_ObjectPtrT<Cy_CellSizeList> late = MakeList(
        Cy_CellSizeList::kCols,
        "<Columns><Column size=\"1\" band=\"left\"/><Column size=\"2\"/><Column size=\"3\" band=\"left\"/></Columns>");
    EXPECT_EQ(Bands(*late), (std::vector<int32_t>{-4, 0, 0}));
}

TEST(CyCellSizeList, DerivedFields)
{
    // Fixed left 30, unfixed left 5, body 10 and 20, unfixed right 7, fixed right 40.
    Cy_ObjectPtrT<Cy_CellSizeList> list = MakeList(Cy_CellSizeList::kCols,
                                                   "<Columns><Column size=\"30\" band=\"left\"/>"
                                                   "<Column size=\"5\" band=\"left\" fix=\"none\"/>"
                                                   "<Column size=\"10\"/><Column size=\"20\"/>"
                                                   "<Column size=\"7\" band=\"right\" fix=\"none\"/>"
                                                   "<Column size=\"40\" band=\"right\"/></Columns>");
    // The getters all run while the table is being built, before the first comparison, and the
    // name is there for the failure message.
    struct Field {
        const char* name;
        int32_t got;
        int32_t want;
    };
    // The total is 30+5+10+20+7+40 = 112, split into 35 leading, 30 body and 47 trailing.
    // GetOffset(3) adds what stands before the entry, 30+5+10 = 45, and GetOffset2(3) what remains
    // from it on, 20+7+40 = 67. An end of -1 in the sums runs to the end of the run. The bounds
    // count within their own run: 15 passes the body's 10 and gives 1, although that entry is
    // number 3 in the list.
    const Field fields[] = {
        {"total", list->GetTotalSize(), 112},
        {"leadCount", list->CountLeft(), 2},
        {"leadSize", list->GetLeadSize(), 35},
        {"trailCount", list->CountRight(), 2},
        {"trailSize", list->GetTrailSize(), 47},
        {"bodySize", list->GetBodySize(), 30},
        {"firstScroll", list->GetFirstScroll(), 2},
        {"lastScroll", list->GetLastScroll(), 3},
        {"scrollCount", list->GetScrollCount(), 2},
        {"firstTrail", list->GetFirstTrail(), 4},
        {"fixedLeadCount", list->GetFixedLeadCount(), 1},
        {"fixedLeadSize", list->GetFixedLeadSize(), 30},
        {"fixedTrailCount", list->GetFixedTrailCount(), 1},
        {"unfixedLeadIndex", list->GetUnfixedLeadIndex(), 1},
        {"unfixedTrailIndex", list->GetUnfixedTrailIndex(), 4},
        {"unfixedLeadSize", list->GetUnfixedLeadSize(), 5},
        {"unfixedTrailSize", list->GetUnfixedTrailSize(), 7},
        {"firstFixedTrail", list->GetFirstFixedTrail(), 5},
        {"scrollLT", list->GetScrollLT(), -1},
        {"scrollRB", list->GetScrollRB(), 1},
        {"offset 3", list->GetOffset(3), 45},
        {"offset2 3", list->GetOffset2(3), 67},
        {"body sum", list->CalcSizeBody(0, -1), 30},
        {"unfixed left sum", list->CalcSizeUnFixLT(0, -1), 5},
        {"unfixed right sum", list->CalcSizeUnFixRB(0, -1), 7},
        {"body bound 15", list->CalcBoundBody(15, 0), 1},
        {"left bound 31", list->CalcBoundLT(31, 0), 1},
        {"right bound 8", list->CalcBoundRB(8, 0), 1},
    };
    for (const Field& f : fields)
        EXPECT_EQ(f.got, f.want) << f.name;
}

TEST(CyCellSizeList, UnfixedIndicesBoundTheirRuns)
{
    // Two unfixed entries at each end: the leading index is the first of
    // its run, the trailing index the last of its run.
    Cy_ObjectPtrT<Cy_CellSizeList> list = MakeList(Cy_CellSizeList::kCols,
                                                   "<Columns><Column size=\"10\" band=\"left\" fix=\"none\"/>"
                                                   "<Column size=\"20\" band=\"left\" fix=\"none\"/>"
                                                   "<Column size=\"30\"/>"
                                                   "<Column size=\"1\" band=\"right\" fix=\"none\"/>"
                                                   "<Column size=\"2\" band=\"right\" fix=\"none\"/></Columns>");
    EXPECT_EQ(list->GetUnfixedLeadIndex(), 0);
    EXPECT_EQ(list->GetUnfixedTrailIndex(), 4);
    // The sums take in the whole run, whichever end the index names: 10+20 = 30 on the left and
    // 1+2 = 3 on the right.
    EXPECT_EQ(list->CalcSizeUnFixLT(0, -1), 30);
    EXPECT_EQ(list->CalcSizeUnFixRB(0, -1), 3);
}

TEST(CyCellSizeList, CalcBound)
{
    Cy_ObjectPtrT<Cy_CellSizeList> list = MakeList(
        Cy_CellSizeList::kCols, "<Columns><Column size=\"10\"/><Column size=\"20\"/><Column size=\"30\"/></Columns>");
    // The entries end at 10, 30 and 60. A distance equal to an inner end belongs to the next
    // entry, so 29 gives 1 and 30 gives 2. The full length 60 has no next entry and stays with the
    // last, and a distance of 0 gives -1.
    const std::pair<int32_t, int> cases[] = {{5, 0}, {15, 1}, {60, 2}, {0, -1}, {30, 2}, {29, 1}};
    for (const auto& [distance, index] : cases)
        EXPECT_EQ(list->CalcBound(distance, 0), index) << distance;
    // With no entries there is nothing to hit, so the result is -1.
    EXPECT_EQ(MakeList(Cy_CellSizeList::kCols, "")->CalcBound(5, 0), -1);
}

TEST(CyCellSizeList, MakeSizeAndSetters)
{
    Cy_ObjectPtrT<Cy_CellSizeList> list(new Cy_CellSizeList());
    list->Init(Cy_CellSizeList::kRows, Cy_XString("Rows"), Cy_XString("Row"));
    // Makes one head, one body and one summary entry of 24 each, on a list that was given its kind
    // and names but loaded no text.
    list->MakeSize(1, 1, 1, 24, 24, 24, 1);
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(Bands(*list), (std::vector<int32_t>{-1, 0, -2}));
    // For each entry the two offsets add up to the total of 72, because the second one includes
    // the entry's own size: 0+72, 24+48, 48+24.
    const int32_t offsets[] = {0, 24, 48};
    const int32_t offsets2[] = {72, 48, 24};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list->GetOffset(i), offsets[i]);
        EXPECT_EQ(list->GetOffset2(i), offsets2[i]);
        // The head and summary entries are made fixed, and the body entry between them is not.
        EXPECT_EQ(list->Get(i)->IsFixed(), i != 1);
    }
    // The value is the position of the entry's far edge, and the result is the size that follows.
    // Entry 1 starts at 24, so an edge at 10 would give -14 and is cut to 0, while an edge at 40
    // gives 16.
    EXPECT_EQ(list->SetOffsetSize(1, 10), 0);
    EXPECT_EQ(list->GetSize(1), 0);
    EXPECT_EQ(list->SetOffsetSize(1, 40), 16);
    // A negative size is cut to 0 and is no error. Index 3 is past the last entry and gives -1,
    // but reading a size out of range quietly gives 0.
    EXPECT_EQ(list->SetSize(2, -3), 0);
    EXPECT_EQ(list->SetSize(3, 5), -1);
    EXPECT_EQ(list->GetSize(7), 0);
    // 24 for the head, 16 for the body and 0 for the summary: the total follows the setters.
    EXPECT_EQ(list->GetTotalSize(), 40);
}

TEST(CyCellSizeList, InsertDeleteMove)
{
    Cy_ObjectPtrT<Cy_CellSizeList> list = MakeList(
        Cy_CellSizeList::kCols, "<Columns><Column size=\"10\"/><Column size=\"20\"/><Column size=\"30\"/></Columns>");
    // The target is the index the entry has after the move, and that index is also the result.
    // Moving back from 2 to 0 restores the order.
    EXPECT_EQ(list->Move(0, 2), 2);
    EXPECT_EQ(Sizes(*list), (std::vector<int32_t>{20, 30, 10}));
    EXPECT_EQ(list->Move(2, 0), 0);
    EXPECT_EQ(Sizes(*list), (std::vector<int32_t>{10, 20, 30}));
    // Moving an entry onto its own place counts as no move and gives -1.
    EXPECT_EQ(list->Move(1, 1), -1);
    // The cast gives the null a Cy_CellSize pointer type. A null entry is refused with -1.
    EXPECT_EQ(list->Insert(-4, static_cast<Cy_CellSize*>(nullptr)), -1);
    Cy_ObjectPtrT<Cy_CellSizeList> other = MakeList(Cy_CellSizeList::kCols, "");
    // The entry taken out goes into the other list instead of being dropped.
    EXPECT_EQ(list->Delete(1, *other), 0);
    EXPECT_EQ(Sizes(*list), (std::vector<int32_t>{10, 30}));
    EXPECT_EQ(Sizes(*other), (std::vector<int32_t>{20}));
    // The entries go in front of the 20 already in the other list, and this list keeps its own, as
    // the append below shows.
    EXPECT_EQ(list->CopyToSize(0, *other), 3);
    EXPECT_EQ(Sizes(*other), (std::vector<int32_t>{10, 30, 20}));
    EXPECT_EQ(list->Delete(5), -1);
    // A list takes its own entries as they were.
    EXPECT_EQ(list->Append(*list), 0);
    EXPECT_EQ(Sizes(*list), (std::vector<int32_t>{10, 30, 10, 30}));
    // The offsets follow the append: 10 before the second entry and 10+30+10 = 50 before the
    // fourth.
    EXPECT_EQ(list->GetOffset(1), 10);
    EXPECT_EQ(list->GetOffset(3), 50);
}

// ReadBackFrom leaves a list as a load of its text would, from an index on,
// and refuses (changing nothing) a list holding an entry its text drops.
TEST(CyCellSizeList, ReadBackFromAnIndex)
{
    Cy_ObjectPtrT<Cy_CellSizeList> list = MakeList(Cy_CellSizeList::kRows, "");
    // The first and last entries are head and summary but not fixed, a state their text can't
    // carry, so reading it back has something to change.
    const struct {
        int32_t size, band, fix;
    } made[] = {{20, -1, 0}, {24, -1, 1}, {22, 0, 0}, {26, -2, 0}};
    for (const auto& m : made) {
        Cy_ObjectPtrT<Cy_CellSize> entry(new Cy_CellSizeRow());
        entry->SetSize(m.size);
        entry->SetBand(m.band);
        entry->SetFix(m.fix);
        ASSERT_GE(list->Append(entry.Get()), 0);
    }
    const std::string text = Saved(*list);
    Cy_ObjectPtrT<Cy_CellSizeList> reread = MakeList(Cy_CellSizeList::kRows, text.c_str());
    ASSERT_TRUE(list->ReadBackFrom(1));
    EXPECT_EQ(Saved(*list), text);
    EXPECT_TRUE(list->Get(0)->IsUnFixed());  // before the index: kept
    // Starts at 1 because entry 0 differs on purpose: the reloaded list has it fixed, while this
    // list kept it unfixed.
    for (int i = 1; i < list->Count(); ++i) {
        EXPECT_EQ(list->Get(i)->IsFixSet(), reread->Get(i)->IsFixSet()) << i;
        EXPECT_EQ(list->Get(i)->GetFix(), reread->Get(i)->GetFix()) << i;
    }
    // The counts and totals derived from the entries have to agree as well, not just the entries.
    EXPECT_EQ(list->CountHead(), reread->CountHead());
    EXPECT_EQ(list->GetTotalSize(), reread->GetTotalSize());

    // An entry at its defaults saves as nothing, so a load of the text would give four entries
    // instead of five and the indices would no longer match.
    Cy_ObjectPtrT<Cy_CellSize> blank(new Cy_CellSizeRow());
    ASSERT_GE(list->Append(blank.Get()), 0);
    const std::string withBlank = Saved(*list);
    EXPECT_FALSE(list->ReadBackFrom(0));
    // Entry 0 would have become fixed if the pass had begun, so this shows that the refusal comes
    // before the first change.
    EXPECT_TRUE(list->Get(0)->IsUnFixed());
    EXPECT_EQ(Saved(*list), withBlank);
}
