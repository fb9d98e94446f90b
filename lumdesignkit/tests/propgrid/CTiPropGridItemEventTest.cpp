// Event rows: the list look-ups by prefix and by index, and an edit in
// event mode whose script has no functions (an empty list; the typed name
// still committed once).
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "tests/propgrid/TiGridScene.h"

#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"

#include <gtest/gtest.h>

namespace CTiPropGridItemEventTest {

TEST(CTiPropGridItemEventRow, PrefixesMatchByCaseOnlyWhenAsked)
{
    CTiPropGridItemEvent row(CString(u"onclick"));
    EXPECT_EQ(-1, row.FindString(u"on", TRUE));  // no list entries yet
    row.GetConstraints()->AddConstraint(u"OnClick");
    row.GetConstraints()->AddConstraint(u"onLoad");
    EXPECT_EQ(-1, row.FindString(u"onc", FALSE));
    EXPECT_EQ(0, row.FindString(u"onc", TRUE));
    EXPECT_EQ(1, row.FindString(u"on", FALSE));
    EXPECT_EQ(0, row.FindString(u"ON", TRUE));
    EXPECT_EQ(-1, row.FindString(u"", TRUE));
    EXPECT_EQ(-1, row.FindString(nullptr, TRUE));
    EXPECT_EQ(-1, row.FindString(u"OnClickMore", TRUE));
    EXPECT_EQ(1, row.FindStringExact(u"onLoad", TRUE));

    row.SetValue(u"keep");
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
    scene.grid.SetScript(Cy_XString("main.jfdl"), CString(u"var count = 0;\n"));
    CXTPPropertyGridItem* category = scene.grid.GetCategoryItem(TI_CATEGORY_MISC, true);
    ASSERT_NE(nullptr, category);
    auto* row = new CTiPropGridItemEvent(CString(u"onclick"));
    ASSERT_NE(nullptr, category->AddChildItem(row));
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
    TiGridScene::Press(VK_ESCAPE);

    scene.owner.heard.clear();
    scene.EditRow(row);
    TiGridScene::Type(u"onButtonClick");
    TiGridScene::Press(VK_RETURN);
    EXPECT_EQ(CString(u"onButtonClick"), row->GetValue());
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
}

}  // namespace CTiPropGridItemEventTest
