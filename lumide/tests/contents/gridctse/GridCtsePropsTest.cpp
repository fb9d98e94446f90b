// Property writes and sizes over a real design grid: what is written to
// both copies, what is refused and what is recorded and replayed.
#include "GridCtseScene.h"

namespace gridctse_test {

using namespace lumide::contents;

// Checks property writes and size changes from both ends: WriteProperty called directly with an
// undo group owned by the test, and the column drag and Same Size commands, which record into the
// core's own list. Widths are read back from the real columns after each command, undo and redo.
// The scripted host supplies the Same Size answers and logs the questions and the pane rows
// refreshed.
class GridCtseProps : public GridCtseScene {
public:
    std::string Size(Cy_Object* entry)
    {
        Cy_Variant value;
        if (!entry || entry->GetProperty(Cy_XString("size"), value) != 0)
            return "<none>";
        return Str(value.Deref().ToString());
    }
    std::string RealWidths()
    {
        std::string text;
        for (int i = 0; i < core->CountColumns(); ++i)
            text += (text.empty() ? "" : ",") + Size(Grid().GetRealCol(i));
        return text;
    }
};

TEST_F(GridCtseProps, AnUnknownPropertyIsReportedAndChangesNothing)
{
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    const std::string before = Real();
    CTiUndoItem group;
    EXPECT_EQ(core->WriteProperty(0, CellIndex(0, 0, 1), "nosuch", "1", Grid().GetRealCellObject(0, CellIndex(0, 0, 1)),
                                  Grid().GetDesignCellObject(0, CellIndex(0, 0, 1)), &group, nullptr, -1),
              0);
    EXPECT_EQ(host.asked, std::vector<std::string>{"box:'nosuch' is not exist.|Error|16"});
    // The group belongs to the test and is handed in empty, so a refused write must add no record
    // to it.
    EXPECT_EQ(group.Count(), 0);
    EXPECT_EQ(Real(), before);
}

TEST_F(GridCtseProps, ADraggedWidthIsRecordedAndUndone)
{
    // A cell selected (no "size" row in the pane): the width is kept all
    // the same, and undone.
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    // The column counts from 0 here: index 1 changes the second width.
    ASSERT_EQ(core->OnColResizing(1, 40, 52), 0);
    EXPECT_EQ(RealWidths(), "40,52,40,40");
    EXPECT_TRUE(host.refreshed.empty());
    ASSERT_EQ(core->UndoList().Count(), 1);
    core->UndoStep();
    EXPECT_EQ(RealWidths(), "40,40,40,40");

    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    // Belongs after Open, which makes a new core with this setting off. With the row shown, a drag
    // also refreshes "size" in the pane.
    core->SetSizeRowShown(true);
    ASSERT_EQ(core->OnColResizing(2, 40, 64), 0);
    EXPECT_EQ(host.refreshed, std::vector<std::string>{"size"});
    EXPECT_EQ(RealWidths(), "40,40,64,40");
    EXPECT_EQ(Size(Grid().GetDesignCol(3)), "64");
    CTiUndoItem* last = core->LastUndoItem();
    ASSERT_EQ(core->UndoList().Count(), 1);
    EXPECT_EQ(last->GetAction(0), 7);
    EXPECT_EQ(last->GetGridBand(0), 2);
    EXPECT_EQ(last->GetSequence(0), 2);
    EXPECT_EQ(Str(last->GetXmlAttrID(0, 1)), "size");
    // In a record, index 1 holds the old value and index 0 the new one: 40 before the drag, 64
    // after.
    EXPECT_EQ(Str(last->GetXmlAttrVal(0, 1)), "40");
    EXPECT_EQ(Str(last->GetXmlAttrVal(0, 0)), "64");
    core->UndoStep();
    EXPECT_EQ(RealWidths(), "40,40,40,40");
    core->RedoStep();
    EXPECT_EQ(RealWidths(), "40,40,64,40");
}

TEST_F(GridCtseProps, AReadOnlyDragStaysInTheEditor)
{
    ASSERT_EQ(Open(Fixture("f.xml"), "", true), IDOK);
    ASSERT_EQ(core->OnColResizing(1, 40, 70), 0);
    EXPECT_EQ(RealWidths(), "40,70,40,40");
    EXPECT_EQ(core->UndoList().Count(), 0);
    // The drag did change the width in the grid, but OK answers as if cancelled, so the caller
    // isn't told to take the contents.
    EXPECT_EQ(core->OnOK(), IDCANCEL);
}

TEST_F(GridCtseProps, SameSizeOverTheSelectedAreas)
{
    // The areas are design columns 1 to 2 and column 4, so the third width stays 40 in every case.
    // An empty typed text counts as size 0, and taking the current size records a group although
    // no width changes. An empty answer list makes the host cancel.
    const struct {
        const char* what;
        std::vector<std::string> answers;
        std::string widths;
        int groups;
    } cases[] = {
        {"typed, two areas", {"55"}, "55,55,40,55", 1},
        {"the current size", {"="}, "40,40,40,40", 1},
        {"direct, empty", {""}, "0,0,40,0", 1},
        {"cancel", {}, "40,40,40,40", 0},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
        SelectArea(kSelColumn, -1, 0, 1, 0, 2);
        Cy_GridSelectState::Area second = Grid().m_realAreas[0];
        second.startCol = second.endCol = 4;
        Grid().m_realAreas.push_back(second);
        // SelectArea leaves the current column unset, and the size offered in the question is read
        // from it.
        Grid().m_current.m_nCol = 1;
        host.sizes.assign(c.answers.begin(), c.answers.end());
        host.refreshed.clear();
        core->OnSameSize();
        EXPECT_EQ(host.asked, std::vector<std::string>{"samesize:40"}) << c.what;
        EXPECT_EQ(RealWidths(), c.widths) << c.what;
        EXPECT_EQ(core->UndoList().Count(), c.groups) << c.what;
        // The pane's "size" row shows the new width.
        EXPECT_EQ(host.refreshed, c.groups ? std::vector<std::string>{"size"} : std::vector<std::string>{}) << c.what;
        // The cancel case has to stay last: it skips the clearing of host.asked at the end of the
        // loop, and a case after it would find two questions.
        if (c.groups == 0)
            continue;
        core->UndoStep();
        EXPECT_EQ(RealWidths(), "40,40,40,40") << c.what;
        core->RedoStep();
        EXPECT_EQ(RealWidths(), c.widths) << c.what;
        host.asked.clear();
    }
}

TEST_F(GridCtseProps, SameHeightFromTheSummaryReadsTheRowAfterHeadAndBody)
{
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    // Sub row 0 exists in head, body and summary alike, so the height must be looked up with the
    // rows of the earlier bands counted in.
    SelectArea(kSelRow, -2, 0, 0, 0, 5);
    host.sizes = {"="};
    core->OnSameSize();
    // Real row H + B + 0 is the summary row, 26 high.
    EXPECT_EQ(host.asked, std::vector<std::string>{"samesize:26"});
}

TEST_F(GridCtseProps, MarkupCharactersAreEncodedOnceAndRecordedAsTyped)
{
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    const int cell = CellIndex(0, 0, 1);
    CTiUndoItem group;
    ASSERT_EQ(core->WriteProperty(0, cell, "text", "a<b&c", Grid().GetRealCellObject(0, cell),
                                  Grid().GetDesignCellObject(0, cell), &group, nullptr, -1),
              1);
    // The cell takes the encoded text as the text typed; the saved format
    // escapes it once.
    Cy_Variant text;
    ASSERT_EQ(Grid().GetRealCellObject(0, cell)->GetProperty(Cy_XString("text"), text), 0);
    EXPECT_EQ(Str(text.Deref().ToString()), "a<b&c");
    // The record keeps the text as typed, not encoded, so a redo passes through the same encoding
    // once, as the first write did.
    EXPECT_EQ(Str(group.GetXmlAttrVal(0, 0)), "a<b&c");
    EXPECT_EQ(Str(group.GetXmlAttrVal(0, 1)), "b00");
    const std::string real = Real();
    EXPECT_NE(real.find("<Band id=\"body\">\n    <Cell text=\"a&lt;b&amp;c\"/>"), std::string::npos) << real;
    // This sequence would appear if the text were encoded on writing and then again on saving.
    EXPECT_EQ(real.find("&amp;lt;"), std::string::npos);
}

}  // namespace gridctse_test
