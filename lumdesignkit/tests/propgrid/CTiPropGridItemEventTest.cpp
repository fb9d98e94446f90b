// Event rows: the list look-ups by prefix and by index, and an edit in
// event mode whose script has no functions (an empty list; the typed name
// still committed once).
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "tests/TiDesignForm.h"
#include "tests/propgrid/TiGridScene.h"

#include "lumdesignmodel/project/CTiObject.h"

#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"

#include <gtest/gtest.h>

namespace CTiPropGridItemEventTest {

// Takes event rows from plain list look-ups to a grid in event mode. Alone, a row searches the
// constraints the test adds; in the grid, the functions found in the script given to SetScript
// become the list. The event flag and the script are set before a list is dropped or an object is
// shown, since both steps draw on them. The last test opens a real form to compare events that
// have a handler with events that have none.
TEST(CTiPropGridItemEventRow, PrefixesMatchByCaseOnlyWhenAsked)
{
    CTiPropGridItemEvent row(CString(u"onclick"));
    // TRUE as second argument ignores case, FALSE compares it.
    EXPECT_EQ(-1, row.FindString(u"on", TRUE));  // no list entries yet
    row.GetConstraints()->AddConstraint(u"OnClick");
    row.GetConstraints()->AddConstraint(u"onLoad");
    // "OnClick" differs in case and "onLoad" does not start with "onc", so nothing matches until
    // case is ignored.
    EXPECT_EQ(-1, row.FindString(u"onc", FALSE));
    EXPECT_EQ(0, row.FindString(u"onc", TRUE));
    // With case compared, entry 0 starts with "On" and is passed over, leaving entry 1.
    EXPECT_EQ(1, row.FindString(u"on", FALSE));
    EXPECT_EQ(0, row.FindString(u"ON", TRUE));
    // An empty or null prefix matches nothing, rather than the first entry, and neither does a
    // prefix longer than the entry.
    EXPECT_EQ(-1, row.FindString(u"", TRUE));
    EXPECT_EQ(-1, row.FindString(nullptr, TRUE));
    EXPECT_EQ(-1, row.FindString(u"OnClickMore", TRUE));
    EXPECT_EQ(1, row.FindStringExact(u"onLoad", TRUE));

    row.SetValue(u"keep");
    // Two entries make 0 and 1 the valid indexes. Outside them the call returns -1 and the value
    // stays.
    EXPECT_EQ(-1, row.SetCurSel(2));
    EXPECT_EQ(-1, row.SetCurSel(-1));
    EXPECT_EQ(CString(u"keep"), row.GetValue());
    EXPECT_EQ(1, row.SetCurSel(1));
    EXPECT_EQ(CString(u"onLoad"), row.GetValue());
    EXPECT_EQ(0, row.SetCurSel(u"OnClick", TRUE));
    EXPECT_EQ(CString(u"OnClick"), row.GetValue());
}

TEST(CTiPropGridItemEventRow, ScriptWithoutFunctionsDropsAnEmptyListAndTakesATypedName)
{
    TiGridScene scene;
    scene.grid.SetEventFlag(true, false);
    // The script declares a variable but no function, so there is nothing to offer as a handler.
    scene.grid.SetScript(Cy_XString("main.jfdl"), CString(u"var count = 0;\n"));
    CXTPPropertyGridItem* category = scene.grid.GetCategoryItem(TI_CATEGORY_MISC, true);
    ASSERT_NE(nullptr, category);
    auto* row = new CTiPropGridItemEvent(CString(u"onclick"));
    ASSERT_NE(nullptr, category->AddChildItem(row));
    // Planted so that the count of 0 after the drop shows that the list was rebuilt, not just left
    // empty.
    row->GetConstraints()->AddConstraint(u"stale");
    scene.grid.GetGridView().UpdateWindow();
    TiGridScene::Pump();

    CXTPPropertyGridInplaceButtons* buttons = row->GetInplaceButtons();
    ASSERT_NE(nullptr, buttons);
    CXTPPropertyGridInplaceButton* drop = buttons->Find(XTP_ID_PROPERTYGRID_COMBOBUTTON);
    ASSERT_NE(nullptr, drop);
    row->OnInplaceButtonDown(drop);
    TiGridScene::Pump();
    EXPECT_EQ(0, row->GetConstraints()->GetCount());
    // Closes the dropped list before the row is edited by typing.
    TiGridScene::Press(VK_ESCAPE);

    // Forgets earlier notifications, so the one counted below comes from the typed name.
    scene.owner.heard.clear();
    scene.EditRow(row);
    TiGridScene::Type(u"onButtonClick");
    TiGridScene::Press(VK_RETURN);
    EXPECT_EQ(CString(u"onButtonClick"), row->GetValue());
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
}

// One button with a handler for onclick and none for onkeydown, which gives the last test both
// kinds of row.
constexpr char kEventForm[] = R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>
<Button id="btn00" left="10" top="10" width="80" height="24" onclick="btn00_onclick"/>
</Layout></Form></FDL>)";

TEST(CTiPropGridItemEventRow, EventModeShowsEveryEventWithItsHandler)
{
    // Declared before the scene and so destroyed after it: the grid shows an object that belongs
    // to this form.
    TiDesignForm form;
    TiGridScene scene;
    ASSERT_TRUE(form.Open(kEventForm));
    scene.grid.SetEventFlag(true, false);
    scene.grid.SetScript(Cy_XString("main.jfdl"),
                         CString(u"function btn00_onclick(obj, e) {}\nfunction other(obj, e) {}\n"));
    scene.grid.ShowTiObjectProperties(form.Item("btn00"), true);
    auto* click = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemEvent, scene.grid.FindItem(CString(u"onclick"), 1));
    ASSERT_NE(nullptr, click);
    EXPECT_EQ(CString(u"btn00_onclick"), click->GetValue());
    // Both script functions are offered, also the one that no event of the button uses.
    ASSERT_EQ(2, click->GetConstraints()->GetCount());
    EXPECT_EQ(0, click->FindStringExact(u"btn00_onclick", TRUE));
    EXPECT_EQ(nullptr, scene.grid.FindItem(CString(u"text"), 1)) << "event mode shows no properties";
    auto* other = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemEvent, scene.grid.FindItem(CString(u"onkeydown"), 1));
    // The form text has no onkeydown attribute, yet the event has a row, with an empty value.
    ASSERT_NE(nullptr, other);
    EXPECT_TRUE(other->GetValue().IsEmpty());
    // Takes the rows out of the grid while the form's object still exists.
    scene.grid.ResetContent(true, false);
}

}  // namespace CTiPropGridItemEventTest
