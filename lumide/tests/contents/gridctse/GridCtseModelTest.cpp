// The grid contents editor core's design form, its start and end, and the
// tests that decide whether merge, split and paste may run, over a real
// design grid on a headless window.
#include "GridCtseScene.h"

#include "lumide/contents/core/SaveXmlDocText.h"

namespace gridctse_test {

using lumide::contents::CGridCtseCore;
using lumide::contents::CQdGridCtse;

using GridCtseDesignForm = GridCtseScene;

// The form answers to its base classes by type code and by name alike, and it does so without a
// window or a loaded document.
TEST_F(GridCtseDesignForm, AnswersAsTheSurfaceAndItsBases)
{
    auto form = Cy_ObjectPtrT<CQdGridCtse>::Fresh(new CQdGridCtse());
    const struct {
        uintptr_t code;
        const char* name;
    } bases[] = {
        {Cy_CtseFormBase::_TypeCode(), Cy_CtseFormBase::_TypeName()},
        {Cy_FormBase::_TypeCode(), Cy_FormBase::_TypeName()},
        {Cy_Component::_TypeCode(), Cy_Component::_TypeName()},
        {Cy_VisualObject::_TypeCode(), Cy_VisualObject::_TypeName()},
    };
    for (const auto& base : bases) {
        EXPECT_TRUE(form->IsInstanceOf(base.code)) << base.name;
        EXPECT_TRUE(form->IsInstanceOf(base.name)) << base.name;
    }
    // A form class outside its line of bases and an unknown name must both be denied, or the
    // checks above would pass for a form that says yes to anything.
    EXPECT_FALSE(form->IsInstanceOf(Cy_PIDFormBase::_TypeCode()));
    EXPECT_FALSE(form->IsInstanceOf("NoSuchClass"));
    // The form goes by the type name of its base, not by a name of its own.
    EXPECT_STREQ(form->GetTypeName(), Cy_CtseFormBase::_TypeName());
    // Addresses are compared: the form shares the very maps of Cy_FormBase rather than holding
    // equal copies.
    EXPECT_EQ(&form->GetObjPropertyMap(), &Cy_FormBase::GetPropertyMapList());
    EXPECT_EQ(&form->GetObjMethodMap(), &Cy_FormBase::GetMethodMapList());
}

// Format entries carry data only; the one design form has the grid and shows the selected format
// in it.
TEST_F(GridCtseDesignForm, EntriesStayWithoutWindowAndAGridOutlivesTheForm)
{
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    for (const auto& entry : core->FormatEntries()) {
        EXPECT_EQ(entry->DesignGrid(), nullptr);
        EXPECT_EQ(entry->GetWindowHandle(), nullptr);
    }
    CQdGridCtse* form = core->DesignForm();
    EXPECT_STREQ(form->GetName(), "GirdCtse");
    EXPECT_STREQ(Grid().GetName(), "DesignGrid0");
    Cy_Variant type;
    // GetProperty returns 0 on success and fills type, which is why the result is asserted before
    // the value is read.
    ASSERT_EQ(Grid().GetProperty(Cy_XString("areaselecttype"), type), 0);
    EXPECT_EQ(Str(type.Deref().ToString()), "overband");

    // A second holder of the grid keeps it when the form goes.
    Cy_ObjectPtrT<Cy_DesignGrid> held = form->DesignGridRef();
    core.reset();
    ASSERT_TRUE(held);
    // The grid still has its contents, so they do not depend on the core being alive.
    EXPECT_NE(held->GetRealContents(), nullptr);
}

using GridCtseStart = GridCtseScene;

// Attributes and comments survive the copy, and the text comes out indented by two spaces. No
// design form is created, so Contents works before there is one.
TEST_F(GridCtseStart, TheElementIsCopiedWithItsComments)
{
    CGridCtseCore start(host);
    ASSERT_EQ(start.SetContentsNode(Element("<Formats a=\"1\"><!-- kept --><Format id=\"x\"/></Formats>")), 1);
    EXPECT_EQ(start.Contents(), "<Formats a=\"1\">\n  <!-- kept -->\n  <Format id=\"x\"/>\n</Formats>");
}

TEST_F(GridCtseStart, FormatsWithoutAFormatGetTheDefaultOne)
{
    // Built by hand instead of through Open, so that the return value of each start step can be
    // checked.
    core = std::make_unique<CGridCtseCore>(host);
    ASSERT_EQ(core->SetContentsNode(Element("<Formats/>")), 1);
    ASSERT_EQ(core->CreateDesignForm(), 1);
    EXPECT_EQ(core->Contents(), "<Formats>\n  <Format id=\"default\"/>\n</Formats>");
    // The same start through Open, to see the added format among the tabs.
    ASSERT_EQ(Open("<Formats/>"), IDOK);
    EXPECT_EQ(core->FormatTabs().Texts(), (std::vector<std::string>{"default", "+"}));
}

TEST_F(GridCtseStart, WhatEndsTheStartSaysNothing)
{
    // Without an application the start ends as a cancel, and no box appears.
    host.hasApplication = false;
    EXPECT_EQ(Open(Fixture("f.xml")), IDCANCEL);
    EXPECT_TRUE(host.asked.empty());

    // A format past the design grid's limits is refused whole.
    host.hasApplication = true;
    // The outer cell and 40 nested ones make 41 levels. The second loop closes the 40, so the text
    // is well formed and its depth alone is at issue.
    std::string deep = "<Formats><Format id=\"default\"><Band id=\"body\"><Cell row=\"0\" col=\"0\" text=\"x\">";
    for (int i = 0; i < 40; ++i)
        deep += "<Cell row=\"0\" col=\"0\">";
    for (int i = 0; i < 40; ++i)
        deep += "</Cell>";
    deep += "</Cell></Band></Format></Formats>";
    EXPECT_EQ(Open(deep), IDCANCEL);
    // Here the column index is at issue: column 70000 in a format with a single column.
    EXPECT_EQ(Open("<Formats><Format id=\"default\"><Columns><Col size=\"40\"/></Columns><Rows><Row size=\"22\"/>"
                   "</Rows><Band id=\"body\"><Cell row=\"0\" col=\"70000\" text=\"far\"/></Band></Format></Formats>"),
              IDCANCEL);
    // The log was never cleared, so this covers the two refusals above as well.
    EXPECT_TRUE(host.asked.empty());
}

// The second argument of Open picks the format to show: "wide" is tab 1, and the stored index and
// the tab control must agree on it.
TEST_F(GridCtseStart, TheGridsFormatIdIsShown)
{
    ASSERT_EQ(Open(Fixture("f.xml"), "wide"), IDOK);
    EXPECT_EQ(core->FormatTabs().Texts(), (std::vector<std::string>{"default", "wide", "+"}));
    EXPECT_EQ(Shown(), "wide");
    EXPECT_EQ(core->FormatTabs().current, 1);
    EXPECT_EQ(core->FormatTabs().GetCurSel(), 1);
}

TEST_F(GridCtseStart, CountsOfTheShownFormat)
{
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    EXPECT_EQ(core->CountColumns(), 4);
    // All bands together: 2 head, 3 body and 1 summary row.
    EXPECT_EQ(core->CountRows(), 6);
    EXPECT_EQ(core->CountHeadRows(), 2);
    EXPECT_EQ(core->CountBodyRows(), 3);
    EXPECT_EQ(core->CountSummRows(), 1);
}

// The selection as the grid publishes it: one area per entry (band code,
// sub rows and design columns at both ends).
struct Area {
    // The row fields hold the band code (-1 head, 0 body, -2 summary) and the sub row fields the
    // row inside that band. Both ends are inclusive, so equal ends mean a single cell, row or
    // column.
    int startRow, startSubRow, startCol, endRow, endSubRow, endCol;
};

// Puts the grid into a selection state by writing its fields directly, so that the tests can set
// up areas, anchor and pivot independently of each other.
class GridCtseSelection : public GridCtseScene {
protected:
    // An anchorCell of -2 stands for the selected cell itself, which is a selection that was not
    // extended.
    void Select(int kind, int32_t band, int row, int col, std::vector<Area> areas, int anchorCell = -2,
                int anchorPivot = 0)
    {
        const int cell = CellIndex(band, row, col);
        // SetSelection goes first; the areas and the anchor are written over whatever it leaves in
        // the grid.
        core->SetSelection(kind, band, cell);
        Grid().m_realAreas.clear();
        for (const Area& a : areas) {
            Cy_GridSelectState::Area area;
            area.startRow = a.startRow;
            area.startSubRow = a.startSubRow;
            area.startCol = a.startCol;
            area.endRow = a.endRow;
            area.endSubRow = a.endSubRow;
            area.endCol = a.endCol;
            Grid().m_realAreas.push_back(area);
        }
        Grid().m_nSelectAnchorCell = anchorCell == -2 ? cell : anchorCell;
        Grid().m_nSelectAnchorPivot = anchorPivot;
        // The current pivot is fixed at 0, so an anchorPivot of 1 means that the selection began
        // in another pivot.
        Grid().m_current.m_nPivot = 0;
    }
};

// A merge needs an anchor on another cell of the same band and pivot, a split needs a merged cell.
// The corners of the label row, columns 0 and 5, are no valid selection, yet they do allow a
// paste.
TEST_F(GridCtseSelection, MergeSplitAndPasteTests)
{
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    constexpr int kCell = lumide::contents::kSelCell, kColumn = lumide::contents::kSelColumn;
    // Body cell in design column 1, left of the cell in column 2 that the cases select: the start
    // of a selection drawn over two cells.
    const int other = CellIndex(0, 0, 1);
    const struct {
        const char* what;
        int kind;
        int32_t band;
        int row, col;
        std::vector<Area> areas;
        int anchorCell, anchorPivot;
        bool merge, split, valid, paste;
    } cases[] = {
        {"one body cell", kCell, 0, 0, 2, {{0, 0, 2, 0, 0, 2}}, -2, 0, false, false, true, false},
        {"two body cells of a row", kCell, 0, 0, 2, {{0, 0, 1, 0, 0, 2}}, other, 0, true, false, true, false},
        {"body into summary", kCell, -2, 0, 2, {{0, 0, 1, -2, 0, 2}}, other, 0, false, false, true, false},
        {"anchor in another pivot", kCell, 0, 0, 2, {{0, 0, 1, 0, 0, 2}}, other, 1, false, false, true, false},
        {"merged head cell", kCell, -1, 1, 1, {{-1, 1, 1, -1, 1, 2}}, -2, 0, false, true, true, false},
        {"plain head cell", kCell, -1, 2, 1, {{-1, 2, 1, -1, 2, 1}}, -2, 0, false, false, true, false},
        {"a column", kColumn, -1, 0, 1, {{-1, 0, 1, -1, 0, 1}}, -2, 0, false, false, true, true},
        {"label row left corner", kColumn, -1, 0, 0, {{-1, 0, 0, -1, 0, 0}}, -2, 0, false, false, false, true},
        {"label row right corner", kColumn, -1, 0, 5, {{-1, 0, 5, -1, 0, 5}}, -2, 0, false, false, false, true},
        {"inner label", kColumn, -1, 0, 2, {{-1, 0, 2, -1, 0, 2}}, -2, 0, false, false, true, true},
    };
    for (const auto& c : cases) {
        Select(c.kind, c.band, c.row, c.col, c.areas, c.anchorCell, c.anchorPivot);
        // The four answers are read from one unchanged selection, so the tests must not alter it.
        EXPECT_EQ(core->CanMergeCells(), c.merge) << c.what;
        EXPECT_EQ(core->CanSplitCell(), c.split) << c.what;
        EXPECT_EQ(core->IsSelectionValid(), c.valid) << c.what;
        EXPECT_EQ(core->CanPasteCells(), c.paste) << c.what;
    }
    EXPECT_TRUE(core->HasBandRows());
}

TEST_F(GridCtseSelection, AreasInDifferentColumnBandsNeitherMergeNorSplit)
{
    ASSERT_EQ(Open(Fixture("f.xml"), "wide"), IDOK);
    // With another format shown, the refusals below could come from a different cause.
    ASSERT_EQ(Shown(), "wide");
    // Design column 1 is the left band's, 2 the body's.
    ASSERT_NE(Grid().GetBandTypeFormatCol(1), Grid().GetBandTypeFormatCol(2));
    // The same two neighbouring cells could merge in a format without column bands; here the
    // border between left band and body runs between them.
    Select(lumide::contents::kSelCell, 0, 0, 2, {{0, 0, 2, 0, 0, 2}, {0, 0, 1, 0, 0, 1}}, CellIndex(0, 0, 1));
    EXPECT_FALSE(core->CanMergeCells());
    // Set directly rather than through Select, so no areas or anchor are written by hand for the
    // split.
    core->SetSelection(lumide::contents::kSelCell, 0, CellIndex(0, 0, 2));
    EXPECT_FALSE(core->CanSplitCell());
}

TEST_F(GridCtseSelection, AFormatWithoutRowsHasNoBandRows)
{
    ASSERT_EQ(Open(Fixture("e.xml")), IDOK);
    EXPECT_FALSE(core->HasBandRows());
}

// The kind decides the menu text and the number of columns or rows decides the answer, so a single
// column still gets the Same Width text while the answer is false.
TEST_F(GridCtseSelection, SameSizeNeedsTwoColumnsOrRowsOfOneKind)
{
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    constexpr int kCol = lumide::contents::kSelColumn, kRow = lumide::contents::kSelRow;
    const struct {
        const char* what;
        int kind;
        std::vector<Area> areas;
        bool same;
        // Null where the text is not checked.
        const char* text;
    } cases[] = {
        {"one column", kCol, {{-1, 0, 2, -1, 0, 2}}, false, "Same &Width\tCtrl+W"},
        {"three columns", kCol, {{-1, 0, 1, -1, 0, 3}}, true, "Same &Width\tCtrl+W"},
        {"columns in two areas", kCol, {{-1, 0, 1, -1, 0, 1}, {-1, 0, 3, -1, 0, 4}}, true, "Same &Width\tCtrl+W"},
        {"two areas from one column", kCol, {{-1, 0, 2, -1, 0, 2}, {-1, 0, 2, -1, 0, 3}}, false, nullptr},
        {"two body rows", kRow, {{0, 0, 0, 0, 1, 0}}, true, "Same &Height\tCtrl+H"},
        {"rows and a column", kRow, {{0, 0, 0, 0, 1, 0}, {-1, 0, 3, -1, 0, 3}}, false, nullptr},
        {"a cell", lumide::contents::kSelCell, {{0, 0, 1, 0, 0, 2}}, false, nullptr},
    };
    for (const auto& c : cases) {
        // Band and cell stay the same throughout; only kind and areas tell the cases apart. Areas
        // 1 to 1 and 3 to 4 make three columns and pass, while two areas that both start at column
        // 2 do not.
        Select(c.kind, -1, 0, 1, c.areas);
        // A marker that no case expects, so a text left unwritten fails the comparison.
        std::string text = "<unset>";
        EXPECT_EQ(core->CanSameSize(&text), c.same) << c.what;
        if (c.text)
            EXPECT_EQ(text, c.text) << c.what;
    }
}

using GridCtseEnd = GridCtseScene;

// The question depends on unsaved edits alone. Yes gives IDOK, except in a read-only session, and
// No gives IDOK only if something was applied earlier.
TEST_F(GridCtseEnd, CloseAndOkDecisions)
{
    const struct {
        const char* what;
        bool edited, applied, readOnly;
        std::vector<int> answers;
        // 0 means that the dialog stays open.
        int result;
        bool asked;
    } cases[] = {
        {"nothing edited", false, false, false, {}, IDCANCEL, false},
        {"applied, nothing left", false, true, false, {}, IDOK, false},
        {"edited, Yes", true, false, false, {IDYES}, IDOK, true},
        {"edited, No", true, false, false, {IDNO}, IDCANCEL, true},
        {"edited and applied, No", true, true, false, {IDNO}, IDOK, true},
        {"edited, Cancel stays", true, false, false, {IDCANCEL}, 0, true},
        {"read-only, Yes", true, false, true, {IDYES}, IDCANCEL, true},
    };
    for (const auto& c : cases) {
        host.asked.clear();
        host.answers.assign(c.answers.begin(), c.answers.end());
        ASSERT_EQ(Open(Fixture("f.xml"), "", c.readOnly), IDOK) << c.what;
        // Both flags are set after Open, on the core it has just started, in place of real edits.
        core->SetApplied(c.applied);
        core->SetSourceModified(c.edited);
        EXPECT_EQ(core->OnClose(), c.result) << c.what;
        // Exactly one question or none, so a question asked twice fails too.
        EXPECT_EQ(host.asked, c.asked ? std::vector<std::string>{"ask:Save changes?|Confirm"}
                                      : std::vector<std::string>{})
            << c.what;
    }
}

}  // namespace gridctse_test
