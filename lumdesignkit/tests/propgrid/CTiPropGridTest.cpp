// The property grid in a headless window: construction, rows by edit type,
// the commit of typed values through the row base, the mode switches and
// the build from a real Button of a design form, and rows that an owner
// removes while their own commit notifies it.
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridView.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignkit/propgrid/values/TiPropValueTables.h"
#include "tests/TiBoxAnswer.h"
#include "tests/TiDesignForm.h"
#include "tests/propgrid/TiGridScene.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumuikit/image/CXTPImageManager.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceEdit.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <strings.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace CTiPropGridTest {

// The note attribute is no property of a Button, so it has to show up as a user property. btn01
// has another text and no note, which gives a refresh something to change.
constexpr char kForm[] = R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>
<Button id="btn00" left="10" top="10" width="80" height="24" text="OK" note="kept"/>
<Button id="btn01" left="10" top="40" width="80" height="24" text="Two"/>
</Layout></Form></FDL>)";

TEST(CTiPropGridConstruction, CategoriesFieldsAndEditor)
{
    TiGridScene scene;
    CTiPropGrid& grid = scene.grid;
    // The position in this list is the category's index, so the order matters as much as the
    // spelling. The loop below reads one caption per category, so a new category needs its caption
    // here at the same place, or the loop runs past the end.
    const char16_t* captions[] = {
        u"Font",       u"Action",      u"Appearance", u"Position",         u"Binding",         u"Style",
        u"Event",      u"Effect",      u"Misc.",      u"GridTree",         u"GridCombo",       u"GridHead",
        u"GridBody",   u"GridSum",     u"GridSelect", u"GridCheck",        u"GridEdit",        u"GridDate",
        u"GridExpand", u"Information", u"Control",    u"Item Information", u"User Properties", u"Communication",
        u"SandBox",    u"[Layout Information]", u"Custom Properties", u"Application"};
    for (int i = 0; i < TI_CATEGORY_COUNT; ++i) {
        EXPECT_EQ(i, grid.GetCategory(i).m_nIndex);
        EXPECT_EQ(CString(captions[i]), grid.GetCategory(i).m_strCaption) << i;
        // Construction sets up index and caption only. The category's row doesn't exist until
        // something asks for it, as the later tests do with GetCategoryItem and true.
        EXPECT_EQ(nullptr, grid.GetCategory(i).m_pItem);
    }
    EXPECT_EQ(CString(u"enabled"), grid.m_strPseudo);
    EXPECT_TRUE(grid.m_bFilterStyleRows);
    EXPECT_TRUE(grid.m_bAutoExpand);
    EXPECT_EQ(1, grid.m_bDefaultLayout);
    EXPECT_FALSE(grid.m_bReducedMenu);
    // The grid has to create its own editor and view in place of the kit's. Other tests here go
    // through GetTiGridView and depend on that.
    EXPECT_NE(nullptr, LUM_DYNAMIC_DOWNCAST(CTiPropGridInplaceEdit, &grid.GetInplaceEdit()));
    EXPECT_NE(nullptr, LUM_DYNAMIC_DOWNCAST(CTiPropGridView, &grid.GetGridView()));
    EXPECT_TRUE(grid.IsKindOf(LUM_RUNTIME_CLASS(CXTPPropertyGrid)));
    // The support markers and the row buttons' icons.
    for (UINT image : {0u, 1u, 2u})
        EXPECT_TRUE(grid.GetImageManager()->Lookup(image)) << image;
    for (UINT button : {200u, 201u, 300u})
        EXPECT_TRUE(grid.GetImageManager()->Lookup(button)) << button;
}

TEST(CTiPropGridView, CategoriesSortByCaption)
{
    TiGridScene scene;
    CTiPropGridView& view = scene.grid.GetTiGridView();
    for (const char16_t* caption : {u"Style", u"Action", u"Binding"})
        view.AddCategory(caption);
    // InsertCategory doesn't sort. Both -1 and the too large 99 put the category at the end, in
    // the order of the calls, so Zeta stays in front of Alpha.
    view.InsertCategory(-1, u"Zeta");
    view.InsertCategory(99, u"Alpha");
    // The three added as Style, Action, Binding come out sorted; the two inserted ones follow
    // unsorted.
    const char16_t* expected[] = {u"Action", u"Binding", u"Style", u"Zeta", u"Alpha"};
    ASSERT_EQ(5, view.GetCategories()->GetCount());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(CString(expected[i]), view.GetCategories()->GetAt(i)->GetCaption());
}

TEST(CTiPropGridView, DividerHitAndEnterWithoutARow)
{
    TiGridScene scene;
    CTiPropGridView& view = scene.grid.GetTiGridView();
    const int divider = view.GetDividerPos();
    // At the divider's own position the answer is still -1, because an empty grid has nothing to
    // divide.
    EXPECT_EQ(-1, view.HitTest(CPoint(divider, 5)));  // no rows yet
    scene.AddRow(u"text");
    scene.grid.GetGridView().UpdateWindow();
    // The zone that grabs the divider isn't symmetric: it runs from three pixels left to two
    // pixels right. The offsets -4 and 3 are the first ones outside it, so the cases pin both
    // edges.
    struct Case {
        int dx;
        int hit;
    } cases[] = {{-4, -1}, {-3, 256}, {0, 256}, {2, 256}, {3, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.hit, view.HitTest(CPoint(divider + c.dx, 5))) << c.dx;
    MSG enter{};
    enter.hwnd = view.GetSafeHwnd();
    enter.message = WM_KEYDOWN;
    enter.wParam = VK_RETURN;
    EXPECT_TRUE(view.PreTranslateMessage(&enter));  // consumed, nothing selected
    EXPECT_EQ(nullptr, view.GetSelectedItem());
}

// ---- rows by edit type --------------------------------------------------------

TEST(CTiPropGridRowsByType, EveryEditTypeGivesItsRowClass)
{
    TiGridScene scene;
    CTiPropGrid& grid = scene.grid;
    CXTPPropertyGridItem* misc = grid.GetCategoryItem(TI_CATEGORY_MISC, true);
    // A null class means that AddChildItem has to refuse. CY_VTFONT and CY_VTCOLOR appear twice
    // because the type alone doesn't decide: "#ff0000" gives a colour row while "BIND:x" gives
    // none, and "default Arial" gives no font row.
    struct Case {
        int editType;
        CRuntimeClass* rowClass;  // null: no row
        const char16_t* value = u"v";
    } cases[] = {
        {CY_VTINT, LUM_RUNTIME_CLASS(CTiPropGridItemNumber), u"3"},
        {CY_VTSTR, LUM_RUNTIME_CLASS(CTiPropGridItem)},
        {CY_VTBOOL, LUM_RUNTIME_CLASS(CTiPropGridItemBool)},
        {CY_VTREAL, LUM_RUNTIME_CLASS(CTiPropGridItemDouble), u"1.5"},
        {CY_VTVARIANT, nullptr},
        {CY_VTIMAGEID, LUM_RUNTIME_CLASS(CTiPropGridItemImage)},
        {CY_VTFONT, LUM_RUNTIME_CLASS(CTiPropGridItemFont), u"bold 9 Arial"},
        {CY_VTFONT, nullptr, u"default Arial"},
        {CY_VTCOLOR, LUM_RUNTIME_CLASS(CTiPropGridItemColor), u"#ff0000"},
        {CY_VTCOLOR, nullptr, u"BIND:x"},
        {CY_VTPATH, LUM_RUNTIME_CLASS(CTiPropGridItemFolder)},
        {CY_VTSFILENAME, LUM_RUNTIME_CLASS(CTiPropGridItemFileBox)},
        {CY_VTMSTR, LUM_RUNTIME_CLASS(CTiPropGridItemMultilineString)},
        {CY_VTENUMMULTI, LUM_RUNTIME_CLASS(CTiPropGridItemMultiEnum)},
        {CY_VTHOTKEY, LUM_RUNTIME_CLASS(CTiPropGridItemHotKey)},
        {CY_VTMULTIUNIT, nullptr},
        {CY_VTSCALE, nullptr},
        {CY_VTDATASET, LUM_RUNTIME_CLASS(CTiPropGridItemEnum)},
        {CY_VTSCREEN, LUM_RUNTIME_CLASS(CTiPropGridItemMultiEnum)},
        {CY_VTFONTFAMILY, LUM_RUNTIME_CLASS(CTiPropGridItemMultiFontFace)},
        {CY_VTCONTENTSPARAM, LUM_RUNTIME_CLASS(CTiPropGridItemContentsParam)},
        {128, nullptr},
        {CY_NOTPROP, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editType);
        // The rows all go into the same category under the same caption, so a repeated caption is
        // no reason for AddChildItem to refuse a row.
        CTiPropGridItem* row = grid.AddChildItem(misc, c.editType, u"r", u"about", c.value, nullptr);
        if (!c.rowClass) {
            EXPECT_EQ(nullptr, row);
            continue;
        }
        ASSERT_NE(nullptr, row);
        // This compares the exact class. A row of a derived class would fail here, although
        // IsKindOf would accept it.
        EXPECT_EQ(c.rowClass, row->GetRuntimeClass());
        EXPECT_EQ(c.editType, row->GetEditType());
        EXPECT_EQ(CString(u"about"), row->GetDescription());
        // The call is qualified because CTiPropGridItem has a GetParentItem of its own; the kit's
        // version is the one that answers with the category row here.
        EXPECT_EQ(misc, row->CXTPPropertyGridItem::GetParentItem());
    }
}

TEST(CTiPropGridRowsByType, ButtonsKeywordsPrefixesAndBindMode)
{
    TiGridScene scene;
    CTiPropGrid& grid = scene.grid;
    CXTPPropertyGridItem* misc = grid.GetCategoryItem(TI_CATEGORY_MISC, true);

    CTiPropGridItem* contents = grid.AddChildItem(misc, CY_VTCONTENTSPARAM, u"contents", u"", u"", nullptr);
    ASSERT_NE(nullptr, contents);
    auto* persist = contents->GetInplaceButtons()->Find(TI_BUTTON_PERSISTDATA);
    auto* editor = contents->GetInplaceButtons()->Find(TI_BUTTON_CONTENTS);
    ASSERT_TRUE(persist && editor);
    EXPECT_EQ(CString(u"_p"), persist->GetCaption());
    EXPECT_EQ(CString(u"PersistData"), persist->GetTooltip());
    EXPECT_EQ(CString(u"..."), editor->GetCaption());
    EXPECT_EQ(CString(u"Contents Editor"), editor->GetTooltip());

    // Two rows of one edit type differ by caption alone: innerdataset gets the expand button and
    // ComboDataset doesn't. Renaming such a property therefore changes its editor.
    CTiPropGridItem* inner = grid.AddChildItem(misc, CY_VTINNERDATASET, u"innerdataset", u"", u"", nullptr);
    CTiPropGridItem* combo = grid.AddChildItem(misc, CY_VTINNERDATASET, u"ComboDataset", u"", u"", nullptr);
    EXPECT_TRUE(inner->GetFlags() & xtpGridItemHasExpandButton);
    EXPECT_FALSE(combo->GetFlags() & xtpGridItemHasExpandButton);
    EXPECT_FALSE(inner->GetConstraintEdit());

    // Keywords: flag 1 never listed, 0x400 the empty marker once a mode is on.
    Cy_EnumInfo table(3, "left", 0, 0, "hidden", 1, 1, "right", 2, 0x400);
    for (bool anyMode : {false, true}) {
        grid.m_bAnyMode = anyMode;
        CTiPropGridItem* align = grid.AddChildItem(misc, CY_VTENUM, u"align", u"", u"ExPr(a)", &table);
        ASSERT_NE(nullptr, align);
        CXTPPropertyGridItemConstraints* list = align->GetConstraints();
        ASSERT_EQ(2, list->GetCount());
        EXPECT_EQ(CString(u"left"), list->GetAt(0));
        EXPECT_EQ(CString(u"right"), list->GetAt(1));
        EXPECT_EQ(anyMode ? 0 : -1, list->GetConstraintAt(0)->m_nImage);
        EXPECT_EQ(anyMode ? 2 : -1, list->GetConstraintAt(1)->m_nImage);
        // The prefix is brought to one spelling and the rest is kept. With a parenthesis it
        // becomes upper case, so "ExPr(a)" turns into "EXPR(a)"; with a colon it becomes lower
        // case, as "BiNd:c" shows further down.
        EXPECT_EQ(CString(u"EXPR(a)"), align->GetValue());
        EXPECT_FALSE(align->GetConstraintEdit());
        EXPECT_TRUE(align->GetDefaultValue().IsEmpty());
    }
    grid.m_bAnyMode = false;
    CTiPropGridItem* bound = grid.AddChildItem(misc, CY_VTENUM, u"mode", u"", u"BiNd:c", &table);
    EXPECT_EQ(CString(u"bind:c"), bound->GetValue());
    // A pointer that is no table is never read as one.
    const int notATable[4] = {3, 0, 0, 0};
    // The array begins with 3, just as a table of three entries might. The row is still made, but
    // its list of choices stays empty.
    CTiPropGridItem* unknown = grid.AddChildItem(misc, CY_VTENUM, u"other", u"", u"", notATable);
    EXPECT_EQ(0, unknown->GetConstraints()->GetCount());

    // Bind mode changes what the same call yields: a border gets no row at all, and a string gets
    // a bind row that doesn't take over the value "x" it was given.
    grid.m_bBindMode = true;
    EXPECT_EQ(nullptr, grid.AddChildItem(misc, CY_VTBORDER, u"border", u"", u"", nullptr));
    CTiPropGridItem* text = grid.AddChildItem(misc, CY_VTSTR, u"text", u"", u"x", nullptr);
    ASSERT_NE(nullptr, text);
    EXPECT_TRUE(text->IsKindOf(LUM_RUNTIME_CLASS(CTiPropGridItemBind)));
    EXPECT_TRUE(text->GetValue().IsEmpty());
}

// ---- the row base --------------------------------------------------------------

class CTiPropGridRowBase : public ::testing::Test {
protected:
    TiGridScene scene;
    CTiPropGrid& grid = scene.grid;
    // Commits the text as the in-place edit does, and answers the
    // notifications 3 heard.
    int Commit(CTiPropGridItem* row, const CString& text)
    {
        // What earlier commits or the setup sent is dropped first, so the count returned belongs
        // to this one commit.
        scene.owner.heard.clear();
        row->OnValueChanged(text);
        return scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED);
    }
};

TEST_F(CTiPropGridRowBase, CommitsNormaliseCheckAndNotify)
{
    CTiPropGridItem* text = scene.AddRow(u"text");
    // The leading control character is removed and the prefix put in lower case. The literal is
    // split in two because the compiler would otherwise read the E as a further hex digit of the
    // escape.
    EXPECT_EQ(1, Commit(text, CString(u"\x01" u"Expr:a")));
    EXPECT_EQ(CString(u"expr:a"), text->GetValue());
    EXPECT_EQ(1, Commit(text, CString(u"bind(x")));
    EXPECT_EQ(CString(u"BIND(x"), text->GetValue());
    // The notification carries the row's address as its parameter; owners cast it back to reach
    // the row.
    EXPECT_EQ(reinterpret_cast<LPARAM>(text), scene.owner.Params(XTP_PGN_ITEMVALUE_CHANGED).at(0));

    text->SetPlaceholder(u"(no bind dataset)");
    // The placeholder is recognised in any letter case. Committing it counts as no input: nobody
    // is notified and the earlier "BIND(x" stays.
    EXPECT_EQ(0, Commit(text, CString(u"(No Bind Dataset)")));
    EXPECT_EQ(CString(u"BIND(x"), text->GetValue());

    // While the grid loads, a commit still stores its text but stays silent. The flag has to go
    // down again, or the commits that follow would go unheard too.
    grid.m_bLoading = true;
    EXPECT_EQ(0, Commit(text, CString(u"loaded")));
    EXPECT_EQ(CString(u"loaded"), text->GetValue());
    grid.m_bLoading = false;

    CTiPropGridItem* number = scene.AddRow(u"width");
    number->SetEditType(CY_VTINT);
    // An integer row keeps "12ab" as its value but doesn't tell the owner. No notification
    // therefore doesn't mean that the value is unchanged.
    EXPECT_EQ(0, Commit(number, CString(u"12ab")));
    EXPECT_EQ(CString(u"12ab"), number->GetValue());
    EXPECT_EQ(1, Commit(number, CString(u"12")));

    // A Boolean row keeps an expression as typed.
    CTiPropGridItem* flag = grid.AddChildItem(grid.GetCategoryItem(TI_CATEGORY_MISC, true), CY_VTBOOL, u"enable",
                                              u"", u"true", nullptr);
    EXPECT_EQ(1, Commit(flag, CString(u"expr:x")));
    EXPECT_EQ(CString(u"expr:x"), flag->GetValue());
}

TEST_F(CTiPropGridRowBase, IdentifiersAreChecked)
{
    CTiPropGridItem* id = scene.AddRow(u"id", TI_CATEGORY_INFORMATION);
    // The row is a plain one from the scene, so the edit type has to be set here for its text to
    // be checked as an identifier.
    id->SetEditType(CY_VTID);
    id->SetValue(u"btn00");
    // The three refused texts come first and the accepted one last, so "btn00" is still the value
    // each refusal has to preserve.
    struct Case {
        const char16_t* text;
        const char16_t* box;  // null: accepted
        const char16_t* title;
        UINT icon;
    } cases[] = {
        {u"", u"Name is empty. Enter Name.", u"Warning", 0x30},
        {u"1abc", u"Number cannot be used as a first character.", u"Error", 0x10},
        {u"a.b", u"( . ) is an invalid character in ID", u"Error", 0x10},
        {u"btn01", nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        TiBoxAnswer::ResetBoxes();
        // An answer is prepared only where a box is expected, so none is left over from the
        // accepted case.
        if (c.box)
            TiBoxAnswer::AnswerBox(u"OK");
        const CString before = id->GetValue();
        int heard = Commit(id, CString(c.text));
        std::vector<TiBoxAnswer::BoxShown> boxes = TiBoxAnswer::BoxesShown();
        if (!c.box) {
            EXPECT_EQ(1, heard);
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(CString(c.text), id->GetValue());
            continue;
        }
        EXPECT_EQ(0, heard);
        EXPECT_EQ(before, id->GetValue());
        // This has to be an ASSERT, since the lines below read the first box and there might be
        // none.
        ASSERT_EQ(1u, boxes.size());
        EXPECT_EQ(std::u16string(c.box), boxes[0].text);
        EXPECT_EQ(std::u16string(c.title), boxes[0].caption);
        // The mask keeps the icon bits of the box type and drops the button bits: 0x30 is the
        // warning sign and 0x10 the error sign.
        EXPECT_EQ(c.icon, boxes[0].type & 0xF0);
    }
}

TEST_F(CTiPropGridRowBase, OrderIdsAndReadOnly)
{
    for (const char16_t* caption : {u"height", u"top", u"width", u"left"})
        scene.AddRow(caption, 3);  // "Position"
    CXTPPropertyGridItems* position = grid.GetCategoryItem(3, false)->GetChilds();
    // The rows were added as height, top, width, left, so neither the order of adding nor the
    // alphabet gives this sequence. The category "Position" has a fixed order of its own.
    const char16_t* ordered[] = {u"left", u"top", u"width", u"height"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(CString(ordered[i]), position->GetAt(i)->GetCaption()) << i;
    // Another spelling of the caption orders by caption.
    CTiPropGridItem* lower = grid.GetTiGridView().AddCategory(u"position");
    for (const char16_t* caption : {u"top", u"Height", u"left"})
        lower->AddChildItem(new CTiPropGridItem(CString(caption)));
    // In the category spelled "position" the same kind of rows sort by caption. The fixed order
    // depends on the exact spelling, so changing that caption would silently change how its rows
    // are arranged.
    const char16_t* byCaption[] = {u"Height", u"left", u"top"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(CString(byCaption[i]), lower->GetChilds()->GetAt(i)->GetCaption()) << i;

    auto* font = new CTiPropGridItem(CString(u"font"));
    grid.GetCategoryItem(TI_CATEGORY_STYLE, true)->AddChildItem(font);
    // The read-only bit sits in the row type here, apart from what SetReadOnly sets. The checks
    // below depend on both bits being present.
    font->SetPropType(TI_ROW_STYLE | TI_ROW_READONLY);
    auto* size = new CTiPropGridItem(CString(u"size"));
    font->AddChildItem(size);
    // With 1 the path starts at "style", with 0 it starts at the row below the category.
    // GetAttrPropID names just the level above: "style" for font and "font" for size.
    EXPECT_EQ(CString(u"style.font.size"), size->GetPropID(1));
    EXPECT_EQ(CString(u"font.size"), size->GetPropID(0));
    EXPECT_EQ(CString(u"style"), font->GetAttrPropID());
    EXPECT_EQ(CString(u"font"), size->GetAttrPropID());
    EXPECT_EQ(font, size->GetParentItem());
    font->SetReadOnly(TRUE);
    // Switching read-only off has no effect while the type holds TI_ROW_READONLY. The sub-row has
    // no such bit and stays editable, so the state isn't handed down.
    font->SetReadOnly(FALSE);
    EXPECT_TRUE(font->GetReadOnly());
    EXPECT_FALSE(size->GetReadOnly());

    // The landed finders: nested rows after their parent, case counts.
    EXPECT_EQ(size, grid.FindItem(CString(u"size"), 1));
    EXPECT_EQ(nullptr, grid.FindItem(CString(u"size"), 0));
    EXPECT_EQ(nullptr, grid.FindItem(CString(u"Size"), 1));
    EXPECT_EQ(font, grid.FindItem(CString(u"font"), 0));
}

TEST_F(CTiPropGridRowBase, EnterInTheEditorRecommitsAnUnchangedValue)
{
    CTiPropGridItem* text = scene.AddRow(u"text");
    text->SetValue(u"same");
    scene.EditRow(text);
    // The key press below goes to the open editor, so the test stops here if the editor isn't on
    // this row.
    ASSERT_EQ(text, grid.GetInplaceEdit().GetItem());
    scene.owner.heard.clear();
    scene.Press(VK_RETURN);
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_EDIT_ENTER));
    // The value is still "same", yet Enter sends the change notification. An owner can't take the
    // notification as proof of a different value.
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
    // An owner that takes the Enter (answer 0 or more) keeps the edit open.
    scene.EditRow(text);
    // No answer was set for the first Enter, and the commit went ahead. The answer 0 now claims
    // the key, so the commit doesn't follow.
    scene.owner.answers[XTP_PGN_EDIT_ENTER] = 0;
    scene.owner.heard.clear();
    scene.Press(VK_RETURN);
    EXPECT_EQ(0, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
}

// ---- building from an engine object -------------------------------------------

class CTiPropGridShow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(form.Open(kForm)); }
    TiDesignForm form;
    TiGridScene scene;
    CTiPropGrid& grid = scene.grid;
};

TEST_F(CTiPropGridShow, AButtonBuildsOnceAndRefreshesForItsClass)
{
    CTiObject* first = form.Item("btn00");
    ASSERT_EQ(1, grid.ShowProperties(first, true, true, false));
    EXPECT_EQ(1, grid.GetBuildCount());
    CTiPropGridItem* text = grid.FindItem(CString(u"text"), 0);
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(CString(u"OK"), text->GetValue());
    CTiPropGridItem* id = grid.FindItem(CString(u"id"), 0);
    ASSERT_NE(nullptr, id);
    EXPECT_EQ(CY_VTID, id->GetEditType());
    EXPECT_EQ(CString(u"ID Property"), id->GetDescription());
    EXPECT_EQ(CString(u"btn00"), id->GetValue());
    // The style property doesn't appear as a row called "style"; its parts are shown as rows in
    // the Style category.
    EXPECT_EQ(nullptr, grid.FindItem(CString(u"style"), 0));
    // The node's other attribute is a user property; its properties are not.
    CTiPropGridItem* note = grid.FindItem(CString(u"note"), 0);
    ASSERT_NE(nullptr, note);
    EXPECT_EQ(CY_VTMSTR, note->GetEditType());
    EXPECT_EQ(grid.GetCategoryItem(TI_CATEGORY_USER_PROPERTIES, false), note->CXTPPropertyGridItem::GetParentItem());
    CXTPPropertyGridItem* user = grid.GetCategoryItem(TI_CATEGORY_USER_PROPERTIES, false);
    // The count of one shows that id, left, text and the other attributes that are properties
    // aren't repeated among the user properties.
    EXPECT_EQ(1, user->GetChilds()->GetCount());
    // The flag has to be down after a build, since a commit during loading isn't reported to the
    // owner.
    EXPECT_FALSE(grid.m_bLoading);

    // Another object of the class only refreshes.
    grid.ShowProperties(form.Find("btn01"), true, true, false);
    // The build count stays at 1 while the shown object moves on to btn01: the rows are kept and
    // given new values.
    EXPECT_EQ(1, grid.GetBuildCount());
    EXPECT_EQ(form.Find("btn01"), grid.m_pObject);

    // Categories come in the same order for every object of the class.
    auto order = [this](Cy_Object* object) {
        // Emptying the grid first forces a real build for each object. Without it the second call
        // would refresh the first object's rows, and the two orders would match without proving
        // anything.
        grid.ResetContent(true, false);
        grid.ShowObjectProperties(object, true, true, false);
        std::vector<CString> captions;
        for (int i = 0; i < grid.GetTiGridView().GetCategories()->GetCount(); ++i)
            captions.push_back(grid.GetTiGridView().GetCategories()->GetAt(i)->GetCaption());
        return captions;
    };
    std::vector<CString> captions = order(form.Find("btn00"));
    // Two empty lists would also compare equal, so an empty result has to fail on its own.
    EXPECT_FALSE(captions.empty());
    EXPECT_EQ(captions, order(form.Find("btn01")));
}

// A refresh for another object of the class repaints the rows in view
// whose value changed and none of the others; a refresh that changes no
// value repaints nothing.
TEST_F(CTiPropGridShow, ARefreshRepaintsOnlyTheRowsWhoseValueChanged)
{
    CXTPPropertyGridView& view = grid.GetGridView();
    const auto shownValues = [&] {
        std::vector<CString> values;
        for (int i = 0; i < view.GetCount(); ++i)
            values.push_back(view.GetItem(i)->GetViewValue());
        return values;
    };
    const auto updateRects = [&] {
        std::vector<RECT> rects(plat::kUpdateRects);
        // The buffer has room for the largest number of rectangles and is then cut to the number
        // returned. A negative answer is raised to 0 first, because converted to size_t it would
        // ask for a huge vector.
        rects.resize(static_cast<size_t>(std::max(plat::GetUpdateRects(view.GetSafeHwnd(), rects.data(), plat::kUpdateRects), 0)));
        return rects;
    };
    grid.ShowProperties(form.Find("btn00"), true, true, false);
    // The first build leaves areas waiting to be painted. They have to be gone before the refresh,
    // or the rectangles read later couldn't be put down to it; the ASSERT that follows makes sure
    // of that.
    view.UpdateWindow();
    TiGridScene::Pump();
    ASSERT_TRUE(updateRects().empty());
    const std::vector<CString> before = shownValues();

    grid.ShowProperties(form.Find("btn01"), true, true, false);
    const std::vector<CString> after = shownValues();
    // The rows are compared by index below, which works only if the refresh left their number the
    // same.
    ASSERT_EQ(before.size(), after.size());
    // The rectangles are taken before the next UpdateWindow, which would paint the areas and clear
    // them.
    const std::vector<RECT> dirty = updateRects();
    CRect client;
    view.GetClientRect(&client);
    int changed = 0;
    for (int i = view.GetTopIndex(); i < view.GetCount(); ++i) {
        CRect row;
        // Rows below the client area can't have an update rectangle, so the loop ends at the first
        // one that isn't visible.
        if (view.GetItemRect(i, &row) == LB_ERR || row.top >= client.bottom)
            break;
        const bool repainted = std::any_of(dirty.begin(), dirty.end(), [&](const RECT& r) {
            CRect overlap;
            return overlap.IntersectRect(&row, &r) != FALSE;
        });
        const bool differs = before[static_cast<size_t>(i)] != after[static_cast<size_t>(i)];
        changed += differs ? 1 : 0;
        // This checks both directions: a changed row that wasn't repainted would show an old
        // value, and an unchanged row that was repainted would be wasted drawing.
        EXPECT_EQ(differs, repainted) << CString(view.GetItem(i)->GetCaption()).ToUtf8();
    }
    // If no visible row had changed, the loop would pass without having seen a single repaint.
    EXPECT_GT(changed, 0);
    view.UpdateWindow();
    TiGridScene::Pump();

    grid.ShowProperties(form.Find("btn01"), true, true, false);
    EXPECT_TRUE(updateRects().empty());
}

// What each row shows and holds, sub-rows included, by its captions' path.
std::map<std::string, std::string> RowStates(CTiPropGrid& grid)
{
    std::map<std::string, std::string> states;
    // The lambda calls itself for the sub-rows, so it needs a std::function with a name it can
    // capture; an auto variable couldn't be used inside its own initialiser.
    std::function<void(CXTPPropertyGridItem*, const std::string&)> walk = [&](CXTPPropertyGridItem* row,
                                                                             const std::string& path) {
        const std::string at = path + "/" + CString(row->GetCaption()).ToUtf8();
        // A style row's default is the value in effect, which a refresh
        // keeps from the object shown before: left out there.
        const bool style = at.rfind("/Style/", 0) == 0;
        std::string state = "[" + CString(row->GetValue()).ToUtf8() + "] view [" +
                            CString(row->GetViewValue()).ToUtf8() + "]";
        // The prefix test includes the slash after Style, so it matches "/Style/font" but not the
        // category row "/Style", whose default is still recorded.
        if (!style)
            state += " default [" + CString(row->GetDefaultValue()).ToUtf8() + "]";
        // A row that isn't a CTiPropGridItem keeps just the texts gathered so far, since the
        // further state belongs to the derived class.
        if (auto* tiRow = LUM_DYNAMIC_DOWNCAST(CTiPropGridItem, row)) {
            if (!style)
                state += " changed " + std::to_string(tiRow->IsValueChanged());
            // Item data is noted only as set or not set, so two rows may hold different data and
            // still count as equal here.
            state += " mark " + std::to_string(tiRow->GetValueColorFlag()) + " data " +
                     std::to_string(tiRow->GetItemData() != 0) +
                     " entry " + std::to_string(tiRow->GetConstraints()->GetCurrent());
            if (const CXTPPropertyGridItemMetrics* metrics = tiRow->GetMetrics(TRUE, FALSE))
                state += " colour " + std::to_string(metrics->m_clrFore);
            if (auto* choice = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemEnum, row))
                state += " enum " + std::to_string(choice->GetEnum());
            if (auto* flag = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemBool, row))
                state += " bool " + std::to_string(flag->GetBool());
        }
        // The path is the key, so of two rows with the same captions all the way down the later
        // one replaces the earlier.
        states[at] = state;
        for (int i = 0; i < row->GetChilds()->GetCount(); ++i)
            walk(row->GetChilds()->GetAt(i), at);
    };
    CXTPPropertyGridItems* categories = grid.GetTiGridView().GetCategories();
    // Starting with an empty path gives each category a key such as "/Misc.", and its rows keys
    // such as "/Misc./text".
    for (int i = 0; i < categories->GetCount(); ++i)
        walk(categories->GetAt(i), "");
    return states;
}

class CTiPropGridRefresh : public ::testing::Test {
protected:
    void SetUp() override
    {
        // "set" gives a value to attributes of many kinds, among them an expression and style
        // values made of several parts. "bare" has just a position, so going from one to the other
        // makes rows both gain and lose values.
        ASSERT_TRUE(form.Open(R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>
<Button id="set" left="10" top="10" width="80" height="24" text="OK" color="#ff0000" font="bold 12px/normal Arial"
 enable="false" tooltiptext="tip" tabstop="false" cursor="hand" taborder="7" wordwrap="char" text2="expr:comp.x"
 background="#00ff00" border="1px solid #0000ff" align="left middle" opacity="50"/>
<Button id="bare" left="20" top="40"/>
</Layout></Form></FDL>)"));
    }
    TiDesignForm form;
    TiGridScene scene;
    CTiPropGrid& grid = scene.grid;
};

// A refresh for another object of the class leaves each row as a fill for
// that object does, each way between a component whose rows are set
// (texts, choices, Booleans, a colour, a font, numbers, style values with
// parts) and one left at its defaults. (The rows themselves are the first
// object's: a refresh neither adds nor removes any.)
TEST_F(CTiPropGridRefresh, LeavesEachRowAsAFillDoes)
{
    for (const auto& [from, to] : {std::pair{"set", "bare"}, std::pair{"bare", "set"}}) {
        // The target is first built from an empty grid, which gives the states to compare with.
        // The grid is then emptied again, so that the other object builds the rows the target will
        // later be refreshed into.
        grid.ResetContent(true, false);
        grid.ShowProperties(form.Find(to), true, true, false);
        const std::map<std::string, std::string> filled = RowStates(grid);
        grid.ResetContent(true, false);
        grid.ShowProperties(form.Find(from), true, true, false);
        const int builds = grid.GetBuildCount();
        grid.ShowProperties(form.Find(to), true, true, false);
        // If the last call had built the rows again, the comparison would set one fill against
        // another and say nothing about refreshing.
        ASSERT_EQ(builds, grid.GetBuildCount()) << "a refresh, not a build";
        int compared = 0;
        for (const auto& [path, state] : RowStates(grid))
            if (const auto found = filled.find(path); found != filled.end()) {
                EXPECT_EQ(found->second, state) << from << " to " << to << ": " << path;
                ++compared;
            }
        // Rows that exist for only one of the two objects are skipped, so a low count would mean
        // that hardly anything was compared.
        EXPECT_GT(compared, 100) << from << " to " << to;
    }
}

// A refresh finds its rows again once rows went or were renamed since the
// last one: the gone row is not touched (the sanitizer would tell), the
// renamed one is emptied like any row of no property.
TEST_F(CTiPropGridRefresh, FindsItsRowsAgainAfterRowsChanged)
{
    grid.ShowProperties(form.Find("set"), true, true, false);
    grid.ShowProperties(form.Find("bare"), true, true, false);
    // The first call builds and the next two refresh, so whatever a refresh remembers about its
    // rows is already in place when the rows are changed below.
    grid.ShowProperties(form.Find("set"), true, true, false);
    const int builds = grid.GetBuildCount();
    // One row is removed and another renamed without telling the grid to start over. The next
    // refresh has to notice both changes by itself.
    grid.FindItem(CString(u"tooltiptext"), 0)->Remove();
    grid.FindItem(CString(u"text"), 0)->SetCaption(u"renamed");
    grid.ShowProperties(form.Find("bare"), true, true, false);
    grid.ShowProperties(form.Find("set"), true, true, false);
    ASSERT_EQ(builds, grid.GetBuildCount());
    EXPECT_EQ(nullptr, grid.FindItem(CString(u"tooltiptext"), 0));
    ASSERT_NE(nullptr, grid.FindItem(CString(u"renamed"), 0));
    EXPECT_EQ(CString(), grid.FindItem(CString(u"renamed"), 0)->GetValue());
    // The rows that weren't touched still have to receive the values of "set", false and 7, so the
    // missing and renamed rows haven't shifted the assignment.
    EXPECT_EQ(CString(u"false"), grid.FindItem(CString(u"tabstop"), 0)->GetValue());
    EXPECT_EQ(CString(u"7"), grid.FindItem(CString(u"taborder"), 0)->GetValue());
}

TEST_F(CTiPropGridShow, ModeSwitchesRebuildOnlyWhenTheyChangeRows)
{
    CTiObject* item = form.Item("btn00");
    grid.ShowProperties(item, true, true, false);
    const int built = grid.GetBuildCount();
    // Style mode is already off, so setting it to false changes no rows and has to leave the build
    // count alone.
    grid.SetStyleFlag(false);
    EXPECT_EQ(built, grid.GetBuildCount());
    grid.SetStyleFlag(true);
    EXPECT_EQ(built + 1, grid.GetBuildCount());
    EXPECT_EQ(nullptr, grid.FindItem(CString(u"text"), 0));  // style rows only
    // The two modes exclude each other: switching events on ends style mode, and a single rebuild
    // covers both changes.
    grid.SetEventFlag(true, true);
    EXPECT_FALSE(grid.m_bStyleMode);
    EXPECT_TRUE(grid.m_bEventMode);
    EXPECT_EQ(built + 2, grid.GetBuildCount());
    // Leaving event mode doesn't bring back the style mode that was on before it.
    grid.SetEventFlag(false, true);
    EXPECT_FALSE(grid.m_bStyleMode);
    EXPECT_EQ(built + 3, grid.GetBuildCount());
    grid.SetModeFlag(false, false, false);
    EXPECT_EQ(built + 4, grid.GetBuildCount());
    EXPECT_FALSE(grid.m_bAnyMode);
    grid.SetModeFlag(false, true, false);
    EXPECT_TRUE(grid.m_bAnyMode);
    // The shown object has to survive these rebuilds, because the grid fills its rows from it each
    // time.
    EXPECT_EQ(item, grid.m_pTiObject);

    Cy_ObjectPtrT<Cy_ObjectArrayObject> datasets(new Cy_ObjectArrayObject);
    grid.m_pDatasets = datasets.Get();
    grid.m_pCurDataset = item;
    // With false as the first argument the grid drops the shown object but keeps the datasets and
    // the current one. The call with true below drops those as well.
    grid.ResetContent(false, false);
    EXPECT_EQ(datasets.Get(), grid.m_pDatasets.Get());
    EXPECT_EQ(item, grid.m_pCurDataset);
    EXPECT_EQ(nullptr, grid.m_pTiObject);
    grid.ResetContent(true, false);
    EXPECT_EQ(nullptr, grid.m_pDatasets.Get());
    EXPECT_EQ(nullptr, grid.m_pCurDataset);
    // Once the rows are gone, the category entries have to be null again, or the next build would
    // go on using rows that no longer exist.
    for (int i = 0; i < TI_CATEGORY_COUNT; ++i)
        EXPECT_EQ(nullptr, grid.GetCategory(i).m_pItem);
}

TEST_F(CTiPropGridShow, AnOwnerRebuildingInsideACommitLeavesTheRowAlive)
{
    CTiObject* item = form.Item("btn00");
    grid.ShowProperties(item, true, true, false);
    CTiPropGridItem* note = grid.FindItem(CString(u"note"), 0);
    ASSERT_NE(nullptr, note);
    int rebuilt = 0;
    scene.owner.during = [&](WPARAM code, LPARAM) {
        // Other notifications pass through here too. Without this check they would also start a
        // rebuild, and the count below would no longer be 1.
        if (code != XTP_PGN_ITEMVALUE_CHANGED)
            return;
        // This removes the very row whose OnValueChanged is still running further up the call
        // stack.
        grid.ResetContent(false, false);
        grid.ShowProperties(item, true, true, false);
        ++rebuilt;
    };
    // The row runs on after its notification: under the address sanitizer
    // a row deleted inside it would be a use after free.
    note->OnValueChanged(CString(u"changed"));
    // Exactly one rebuild also shows that filling the rows sends no change notification of its
    // own, which would have entered this handler again.
    EXPECT_EQ(1, rebuilt);
    // The handler captures locals by reference, so it is taken away before the test's last
    // lookups.
    scene.owner.during = nullptr;
    EXPECT_NE(nullptr, grid.FindItem(CString(u"note"), 0));
    EXPECT_NE(note, grid.FindItem(CString(u"text"), 0));
}

TEST_F(CTiPropGridShow, AnOwnerRefreshingInsideAUserPropertyCommitLeavesTheRowAlive)
{
    CTiObject* item = form.Item("btn00");
    grid.ShowProperties(item, true, true, false);
    CTiPropGridItem* note = grid.FindItem(CString(u"note"), 0);
    ASSERT_NE(nullptr, note);
    int refreshed = 0;
    scene.owner.during = [&](WPARAM code, LPARAM param) {
        if (code != XTP_PGN_ITEMVALUE_CHANGED)
            return;
        auto* row = reinterpret_cast<CTiPropGridItem*>(param);
        // The owner stores the new text in the project item before it refreshes, since the refresh
        // fills the rows from there. In the other order the old note would come back.
        item->SetAttrStr(row->GetCaption().ToUtf8().c_str(), row->GetValue().ToUtf8().c_str());
        // The whole-grid refresh makes "User Properties" again.
        grid.ResetValues(false, false);
        ++refreshed;
    };
    // Typed and committed with Enter: the kit's editor and the row run on
    // after the notification.
    grid.CollapseAll();
    // With the other categories collapsed and this one opened, the note's row can be reached by
    // the editor. The qualified call is needed to get the category row as parent.
    note->CXTPPropertyGridItem::GetParentItem()->Expand();
    scene.EditRow(note);
    ASSERT_EQ(note, grid.GetInplaceEdit().GetItem());
    scene.Type(u"changed");
    scene.Press(VK_RETURN);
    scene.owner.during = nullptr;
    EXPECT_EQ(1, refreshed);
    // The refresh made the category's rows again, so the row is looked up anew; the old pointer
    // isn't used for reading the value.
    CTiPropGridItem* again = grid.FindItem(CString(u"note"), 0);
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(CString(u"changed"), again->GetValue());
}

TEST_F(CTiPropGridShow, EveryTableOfTheFormsClassesIsOfAKnownKind)
{
    // The Button's rows and the rows of its value objects: a table is a
    // keyword, style keyword or unit table, and rows whose editor is
    // "Enum" carry the style system's keywords.
    std::vector<Cy_Object*> objects = {form.Find("btn00")};
    int tables = 0;
    // The list grows while the loop runs, so it goes by index and reads the size again each time;
    // an iterator could be invalidated by push_back. The limit of 64 bounds the walk.
    for (size_t at = 0; at < objects.size() && at < 64; ++at) {
        const Cy_ObjectMapPtr& map = objects[at]->GetObjPropertyMap();
        for (int i = 0; i < CyObjMapCount(map); ++i) {
            const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
            if (!row->info.valueTable)
                continue;
            ++tables;
            const TiValueTableKind kind = TiValueTableKindOf(row->info.valueTable);
            EXPECT_NE(TiValueTableKind::None, kind) << row->item.name;
            // The editor's name may be null, so it is tested before strcasecmp, which can't take a
            // null pointer. The comparison ignores letter case.
            if (row->info.typeName && strcasecmp(row->info.typeName, "Enum") == 0)
                EXPECT_EQ(TiValueTableKind::StyleKeyword, kind) << row->item.name;
            Cy_Variant value;
            // Only the Button itself, at index 0, adds further objects. The walk thus goes one
            // level deep and can't run in circles between objects that refer to each other.
            if (at == 0 && objects[at]->GetProperty(Cy_XString(row->item.name), value) >= 0 &&
                value.Deref().GetTag() == CY_VT_OBJECT && value.Deref().ToObject())
                objects.push_back(value.Deref().ToObject());
        }
    }
    // Without this check the test would also pass if the property maps held no tables at all.
    EXPECT_GT(tables, 0);
}

} // namespace CTiPropGridTest
