// The property pane's side: what the grid's selection events record and
// show, and a value edited in the pane spread over the selection with one
// undo group.
#include "GridCtseScene.h"

#include <algorithm>

#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumdata/Cy_Dataset.h"
#include "lumide/formdesigner/canvas/ContentsEditors.h"
#include "lumsheet/Format/Cy_CellSizeList.h"

namespace gridctse_test {

using namespace lumide::contents;

// Drives a CGridCtseCore the way the grid and the property pane do, with selection messages and
// edit notifications, and checks what it passes to the scripted host, writes to the format and
// leaves in the undo list. A test opens a format first, because Open builds a new core and grid,
// then selects, then edits. The helpers write the selection straight into the grid's public state
// and call ShowObjectProperties, so an edit finds both the selected areas and a current object.
// Comparing the whole saved text before and after shows that undo and redo leave no trace
// elsewhere in the format.
class GridCtsePane : public GridCtseScene {
public:
    // A null object, a failed read and an empty value all give "", so a caller can't tell a
    // property that is missing from one that is empty.
    static std::string Prop(Cy_Object* object, const char* name)
    {
        Cy_Variant value;
        if (!object || object->GetProperty(Cy_XString(name), value) != 0 || value.Deref().IsEmptyOrNull())
            return "";
        return Str(value.Deref().ToString());
    }
    // Walks the real columns, which count from 0 and have no label column, so the four columns of
    // f.xml read "40,40,40,40" after opening.
    std::string RealWidths()
    {
        std::string text;
        for (int i = 0; i < core->CountColumns(); ++i)
            text += (text.empty() ? "" : ",") + Prop(Grid().GetRealCol(i), "size");
        return text;
    }
    // An area over two bands: from a head sub row to a body sub row.
    void SelectCells(int headSubRow, int bodySubRow, int startCol, int endCol)
    {
        // SelectArea can describe only one band, so it first makes a body area, and the start of
        // the real area is then moved up into the head. The order matters: SelectArea assigns
        // m_realAreas anew and would wipe the change. m_areas keeps the body-only area.
        SelectArea(kSelCell, 0, bodySubRow, startCol, bodySubRow, endCol);
        Grid().m_realAreas[0].startRow = -1;
        Grid().m_realAreas[0].startSubRow = headSubRow;
        core->ShowObjectProperties(Grid().GetRealCellObject(0, CellIndex(0, bodySubRow, endCol)),
                                   Grid().GetDesignCellObject(0, CellIndex(0, bodySubRow, endCol)));
    }
    // Takes design columns, where column 0 holds the row labels. The real column is therefore one
    // less: SelectColumns(1, 3) covers real columns 0 to 2 and shows real column 0 as the current
    // object.
    void SelectColumns(int startCol, int endCol)
    {
        SelectArea(kSelColumn, -1, 0, startCol, 0, endCol);
        core->ShowObjectProperties(Grid().GetRealCol(startCol - 1), Grid().GetDesignCol(startCol));
    }
};

TEST_F(GridCtsePane, SelectionEventsRecordAndShow)
{
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    // The table can only be built after Open, as CellIndex searches the opened grid and the
    // expected objects are pointers into it. The order of the cases matters too: the label cell is
    // refused with -1 and leaves the selection kind alone, so it expects the kSelSummBand set by
    // the case before it. The row label case shows how rows are counted: body sub row 1 is real
    // row 3, after the two head rows.
    const struct {
        const char* what;
        int message;
        int row;
        int cell;
        int result;
        int kind;
        Cy_Object* real;
    } cases[] = {
        {"column label", kMsgColumnSelected, -1, CellIndex(-1, 0, 2), 0, kSelColumn, Grid().GetRealCol(1)},
        {"row label", kMsgRowSelected, 0, CellIndex(0, 1, 0), 0, kSelRow, Grid().GetRealRow(3)},
        {"head cell", kMsgCellSelected, -1, CellIndex(-1, 2, 1), 0, kSelCell, Grid().GetRealHeadBand()->Get(3)},
        {"repeated body row", kMsgCellSelected, 1, 0, 0, kSelNone, nullptr},
        {"head band", kMsgHeadSelected, -1, 0, 0, kSelHeadBand, Grid().GetRealHeadBand()},
        {"summary band", kMsgSummSelected, -2, 0, 0, kSelSummBand, Grid().GetRealSummBand()},
        {"a label cell", kMsgCellSelected, 0, CellIndex(0, 0, 0), -1, kSelSummBand, nullptr},
    };
    for (const auto& c : cases) {
        // The host's log runs on across cases, so without this the count of one shown object would
        // include earlier events.
        host.shown.clear();
        const GridCtseSelectEvent event{c.row, c.cell, 0};
        EXPECT_EQ(core->OnSelectionMessage(c.message, &event), c.result) << c.what;
        EXPECT_EQ(core->SelKind(), c.kind) << c.what;
        if (c.real) {
            ASSERT_EQ(host.shown.size(), 1u) << c.what;
            EXPECT_EQ(host.shown[0].first, c.real) << c.what;
            EXPECT_EQ(core->CurrentRealObject(), c.real) << c.what;
        } else {
            // Showing nothing is not the same as being refused: the repeated body row is answered
            // with 0 and resets the kind to kSelNone, while the label cell is answered with -1.
            EXPECT_TRUE(host.shown.empty()) << c.what;
        }
    }
    // The head cell one row down and one column right in the design view
    // is the real head cell (1, 0).
    EXPECT_EQ(Prop(Grid().GetRealHeadBand()->Get(3), "text"), "h10");
    EXPECT_EQ(core->OnSelectionMessage(kMsgCellSelected, nullptr), -1);
}

TEST_F(GridCtsePane, ThePseudoStatesOfTheShownObject)
{
    using Items = std::vector<std::pair<std::string, int>>;
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    // A size entry has no states; the base state of a cell is "enabled".
    EXPECT_EQ(CGridCtseCore::PseudoItems(Grid().GetRealCol(0)), Items{});
    int current = 0;
    Items items = CGridCtseCore::PseudoItems(Grid().GetRealCellObject(0, CellIndex(0, 0, 2)), &current);
    // Sorted by name so that the comparison doesn't rest on the order in which the states are
    // listed.
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (Items{{"blinked", 4}, {"disabled", 2}, {"enabled", 1}, {"focused", 12}, {"mouseover", 17}}));
    EXPECT_EQ(current, 1);

    const GridCtseSelectEvent event{0, CellIndex(0, 0, 2), 0};
    // The message gives the core its current object, whose states SetPseudo then works on.
    ASSERT_EQ(core->OnSelectionMessage(kMsgCellSelected, &event), 0);
    // SetPseudo answers 1 only when the state changes. A cell starts in "enabled", so choosing
    // that gives 0, "mouseover" gives 1, and choosing "mouseover" again gives 0.
    EXPECT_EQ(core->SetPseudo("enabled"), 0);
    EXPECT_EQ(core->SetPseudo("mouseover"), 1);
    EXPECT_EQ(core->SetPseudo("mouseover"), 0);
    // The message carries a row and a cell but no area, and an edit is spread over the grid's
    // areas, so these are set by hand.
    SelectArea(kSelCell, 0, 0, 2, 0, 2);
    // With the last argument true the name is a style entry, written under the chosen state: color
    // red in "mouseover" becomes ":mouseover {color:red;}" in the cell's style attribute.
    ASSERT_EQ(core->ApplyEditedValue("color", "red", true), 1);
    EXPECT_NE(Real().find("style=\":mouseover&#32;{color:red;}\" text=\"b01\""), std::string::npos) << Real();
    // A column shows no states.
    SelectColumns(1, 1);
    EXPECT_EQ(core->SetPseudo("focused"), 0);
}

TEST_F(GridCtsePane, AnInvalidClickEmptiesThePane)
{
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    SelectArea(kSelCell, -1, 0, 2, 0, 2);
    EXPECT_EQ(core->OnFormMouseButton(true, true), 0);
    // Row 0, column 0 of the design head is the corner where the two label strips meet, with no
    // real cell behind it. SelectArea itself shows nothing, so the host's log holds only what the
    // mouse calls cause.
    SelectArea(kSelCell, -1, 0, 0, 0, 0);
    EXPECT_EQ(core->OnFormMouseButton(false, true), 0);
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(core->OnFormMouseButton(true, false), -1);
    EXPECT_EQ(core->OnFormMouseButton(true, true), -1);
    // Both calls above answer -1, yet the pane is emptied just once between them. The host notes
    // an emptied pane as a pair of nulls.
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].first, nullptr);
}

TEST_F(GridCtsePane, SizeOverSelectedColumnsWritesEachWidthWithoutAReload)
{
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    SelectColumns(1, 3);
    // SelectColumns has already shown a column. Clearing the log here lets the later check prove
    // that the edit itself doesn't load the pane again.
    host.shown.clear();
    ASSERT_EQ(core->ApplyEditedValue("size", "55", false), 1);
    EXPECT_EQ(RealWidths(), "55,55,55,40");
    // The same three columns in the design copy, counted from 1 because of the label column.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(Grid().GetDesignCols()->GetSize(i), 55) << i;
    EXPECT_TRUE(host.shown.empty());
    ASSERT_EQ(core->UndoList().Count(), 1);
    // One edit makes one group with a record for each column, so a single undo step puts all three
    // widths back.
    EXPECT_EQ(core->LastUndoItem()->Count(), 3);
    core->UndoStep();
    EXPECT_EQ(RealWidths(), "40,40,40,40");
}

TEST_F(GridCtsePane, CellsOfTwoBandsAreEachRecordedInTheirOwnBand)
{
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    const std::string before = Real();
    // The design head has a label row on top and the body has none, so head sub row 2 is real head
    // row 1 while body sub row 0 is real body row 0. With design columns 2 to 3 being real columns
    // 1 to 2, the area covers h11, h12, b01 and b02.
    SelectCells(2, 0, 2, 3);
    ASSERT_EQ(core->ApplyEditedValue("text", "x", false), 1);
    const std::string after = Real();
    for (const char* cell : {"h11", "h12", "b01", "b02"})
        EXPECT_EQ(after.find(std::string("\"") + cell + "\""), std::string::npos) << cell;
    // Neighbours to the left, above and below, and a summary cell, which must keep their text. The
    // quotes make the search match a whole attribute value.
    for (const char* cell : {"h10", "h02", "b00", "b12", "s01"})
        EXPECT_NE(after.find(std::string("\"") + cell + "\""), std::string::npos) << cell;
    CTiUndoItem* group = core->LastUndoItem();
    ASSERT_EQ(group->Count(), 4);
    // The records follow the area from head to body, each with the band code of its own cell. Undo
    // needs this, since a cell's index is only unique within its band.
    EXPECT_EQ(group->GetGridBand(0), -1);
    EXPECT_EQ(group->GetGridBand(3), 0);
    core->UndoStep();
    EXPECT_EQ(Real(), before);
    core->RedoStep();
    EXPECT_EQ(Real(), after);
}

TEST_F(GridCtsePane, ColumnBandMoves)
{
    // Only an outermost column can move: of four body columns, 1 may go left and 4 may go right,
    // but 2 may not go left past column 1. In f.xml even column 1 is refused, because a merged
    // cell reaches across the border the move would create.
    const struct {
        const char* what;
        std::string text;
        int column;
        const char* value;
        bool accepted;
    } cases[] = {
        {"first body column to the left", Sized(1, 1, 0, 4), 1, "left", true},
        {"last body column to the right", Sized(1, 1, 0, 4), 4, "right", true},
        {"a middle column to the left", Sized(1, 1, 0, 4), 2, "left", false},
        {"a merged cell crosses it", Fixture("f.xml"), 1, "left", false},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Open(c.text), IDOK);
        SelectColumns(c.column, c.column);
        // The host outlives the core that Open replaces, so its logs still hold the last case, and
        // SelectColumns has just shown a column. The undo list needs no clearing, as it belongs to
        // the new core.
        host.asked.clear();
        host.shown.clear();
        EXPECT_EQ(core->ApplyEditedValue("band", c.value, false), c.accepted ? 1 : 0) << c.what;
        EXPECT_EQ(core->UndoList().Count(), c.accepted ? 1 : 0) << c.what;
        if (c.accepted) {
            EXPECT_TRUE(host.asked.empty()) << c.what;
            EXPECT_EQ(Prop(Grid().GetRealCol(c.column - 1), "band"), c.value) << c.what;
            continue;
        }
        EXPECT_EQ(host.asked, std::vector<std::string>{"box:Cannot change. Mergecell exist in the band.|Error|16"})
            << c.what;
        // After a refusal the core shows the selected column once more.
        ASSERT_EQ(host.shown.size(), 1u) << c.what;
        EXPECT_EQ(host.shown[0].first, Grid().GetRealCol(c.column - 1)) << c.what;
    }
}

TEST_F(GridCtsePane, ABandEditIsRecordedUnderItsBand)
{
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    const std::string before = Real();
    const GridCtseSelectEvent event{-2, 0, 0};
    ASSERT_EQ(core->OnSelectionMessage(kMsgSummSelected, &event), 0);
    ASSERT_EQ(core->ApplyEditedValue("cssclass", "total", false), 1);
    CTiUndoItem* group = core->LastUndoItem();
    ASSERT_EQ(group->Count(), 1);
    // A band edit is stored under a band number of its own, 6 for the summary, and not under the
    // selection's code -2. Cell records keep the code as it is.
    EXPECT_EQ(group->GetGridBand(0), 6);
    EXPECT_EQ(group->GetSequence(0), 0);
    EXPECT_EQ(Prop(Grid().GetRealSummBand(), "cssclass"), "total");
    core->UndoStep();
    EXPECT_EQ(Real(), before);
}

TEST_F(GridCtsePane, AStyleRowEditIsUndoneAndRedone)
{
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    const std::string before = Real();
    SelectArea(kSelCell, 0, 0, 2, 0, 2);
    const GridCtseSelectEvent event{0, CellIndex(0, 0, 2), 0};
    ASSERT_EQ(core->OnSelectionMessage(kMsgCellSelected, &event), 0);
    // Sets the state by its code, without the change check that SetPseudo answers with. The edit
    // below goes into this state.
    core->SetSelectedPseudo(Cy_CSSObject::GetPseudoCode("focused"));
    GridCtsePaneNote note;
    note.name = "color";
    note.value = "blue";
    note.style = true;
    ASSERT_EQ(core->OnPropGridNotify(kPaneValueChanged, note), 0);
    const std::string after = Real();
    // The format writer keeps the space of an attribute as a reference.
    EXPECT_NE(after.find("<Cell col=\"1\" style=\":focused&#32;{color:blue;}\" text=\"b01\"/>"),
              std::string::npos)
        << after;
    core->UndoStep();
    EXPECT_EQ(Real(), before);
    core->RedoStep();
    EXPECT_EQ(Real(), after);
}

TEST_F(GridCtsePane, NothingIsAppliedWhileRefreshingRefusedOrReadOnly)
{
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    const std::string before = Real();
    SelectColumns(1, 1);
    core->SetRefreshing(true);
    GridCtsePaneNote note;
    note.name = "size";
    note.value = "70";
    // While the pane is being refreshed, its change notices are swallowed. ApplyEditedValue even
    // answers 1 here, so that answer alone doesn't prove that something was written.
    EXPECT_EQ(core->OnPropGridNotify(kPaneValueChanged, note), 0);
    EXPECT_EQ(core->ApplyEditedValue("size", "70", false), 1);
    // The flag must be off again, or the next notice would be swallowed as well and never reach
    // the property check.
    core->SetRefreshing(false);
    EXPECT_EQ(Real(), before);
    EXPECT_EQ(core->UndoList().Count(), 0);
    // A property the columns lack: reported, and no group to undo.
    note.name = "nosuch";
    EXPECT_EQ(core->OnPropGridNotify(kPaneValueChanged, note), -1);
    EXPECT_EQ(host.asked, std::vector<std::string>{"box:'nosuch' is not exist.|Error|16"});
    EXPECT_EQ(core->UndoList().Count(), 0);
    EXPECT_EQ(Real(), before);

    // Open makes a new core on the same text, so the contents saved in "before" still serve for
    // comparison.
    ASSERT_EQ(Open(Fixture("f.xml"), "", true), IDOK);
    SelectColumns(1, 1);
    EXPECT_EQ(core->ApplyEditedValue("size", "70", false), 0);
    EXPECT_EQ(Real(), before);
}

TEST_F(GridCtsePane, ListsOfTheBoundDatasetAndTheFrameImages)
{
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset());
    ASSERT_GE(dataset->AddColumn(Cy_XString("code"), 1, 10, 0), 0);
    ASSERT_GE(dataset->AddColumn(Cy_XString("name"), 1, 10, 0), 0);
    // Open supplies no dataset, so this test hands the core a whole request. TakeRequest must come
    // before Start, which shows the format named in it.
    lumide::formedits::ContentsEditorRequest request;
    request.formats = Element(Fixture("f.xml"));
    request.dataset = dataset.Get();
    request.formatId = Cy_XString("wide");
    core = std::make_unique<CGridCtseCore>(host);
    core->TakeRequest(request, Cy_XString("Base::form.xfdl"));
    EXPECT_EQ(Str(core->FormatId()), "wide");
    EXPECT_FALSE(core->IsReadOnly());
    ASSERT_EQ(core->Start(), IDOK);
    EXPECT_EQ(Shown(), "wide");

    // The stale entry tells the notices apart: button 301 leaves it in place, the column list
    // button replaces it with the two dataset columns, and the image list further down adds to
    // what is there.
    std::vector<GridCtseListEntry> list{{"old", 7, 2}};
    GridCtsePaneNote note;
    note.list = &list;
    note.button = 301;
    EXPECT_EQ(core->OnPropGridNotify(kPaneButtonPressed, note), 0);
    ASSERT_EQ(list.size(), 1u);
    note.button = kColumnListButton;
    EXPECT_EQ(core->OnPropGridNotify(kPaneButtonPressed, note), 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].text, "code");
    EXPECT_EQ(list[1].text, "name");

    host.images = {"imgA", "imgB"};
    list = {{"engine", 3, 1}};
    EXPECT_EQ(core->OnPropGridNotify(kPaneImageList, note), 0);
    // One entry kept plus two images. Added images carry no data and no icon index.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].text, "imgA");
    EXPECT_EQ(list[2].text, "imgB");
    EXPECT_EQ(list[2].data, 0);
    EXPECT_EQ(list[2].image, -1);
}

}  // namespace gridctse_test
