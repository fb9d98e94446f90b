// The bind-and-style end to end, headless under the bundled font set: the
// Edit's "value" bind row shows ds1 and a; b is chosen in the column combo
// with injected input; the owner writes the Bind element and the grid
// shows b; then the focused state's colour is typed and the composed style
// text lands in the element; Undo gives the file back byte for byte; the
// grid's pictures equal their references.
#include "tests/propgrid/TiPropGridBindEndToEnd.h"

#include "tests/TiDesignForm.h"
#include "tests/propgrid/TiGridScene.h"

#include "lumdesignkit/propgrid/CTiPropGridView.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace TiPropGridBindEndToEndTest {

using namespace TiPropGridBindEndToEnd;

TEST(TiPropGridBindEndToEnd, AColumnChoiceAndAFocusedColourReachTheFileAndUndo)
{
    TiDesignForm form;
    TiGridScene scene;
    ASSERT_TRUE(form.Open(kForm));
    const std::string original = form.Saved();
    CTiPropGrid& grid = scene.grid;
    Cy_ObjectHashArray objects;
    FillFormObjects(form.Form(), objects);
    grid.m_pFormObjects = &objects;
    CTiObject* item = form.Item("edt00");
    Owner writer{&grid, item, form.FormItem(), {}, {}, false};
    scene.owner.during = [&writer](WPARAM code, LPARAM param) { writer(code, param); };

    // Bind mode: the value row shows its binding.
    grid.m_bBindMode = true;
    ASSERT_EQ(1, grid.ShowProperties(item, true, true, false));
    auto* value = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemBind, grid.FindItem(CString(u"value"), 1));
    ASSERT_NE(nullptr, value);
    EXPECT_EQ(CString(u"ds1"), value->GetDatasetName());
    EXPECT_EQ(CString(u"a"), value->GetColumnName());
    grid.CollapseAll();
    value->CXTPPropertyGridItem::GetParentItem()->Expand();

    // b from the column combo: a click into its field, F4, Down, Return.
    value->Select();
    TiGridScene::Pump();
    CInplaceComboBox& columns = value->GetColumnCombo();
    ASSERT_TRUE(columns.GetSafeHwnd());
    CRect field;
    columns.GetWindowRect(&field);
    plat::headless::Click(field.left + 5, field.top + 5);
    TiGridScene::Pump();
    TiGridScene::Press(VK_F4);
    TiGridScene::Press(VK_DOWN);
    TiGridScene::Press(VK_RETURN);
    EXPECT_EQ(1, std::count(writer.codes.begin(), writer.codes.end(), WPARAM(XTP_PGN_BIND_CHANGED)));
    EXPECT_EQ(kBindAfter, ElementText(form.FormItem()->GetBindNode()));

    // The grid shows the binding the file now holds.
    grid.GetGridView().SelectItem(nullptr);
    grid.ShowProperties(item, true, true, false);
    value = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemBind, grid.FindItem(CString(u"value"), 1));
    ASSERT_NE(nullptr, value);
    EXPECT_EQ(CString(u"b"), value->GetColumnName());
    scene.ExpectPicture("bind_endtoend.png");

    // The focused state's colour, typed into its row.
    grid.m_bBindMode = false;
    grid.ResetContent(false, false);
    grid.ShowProperties(item, true, true, false);
    grid.m_strPseudo = u"focused";
    grid.ResetValues(true, true);
    CTiPropGridItem* colour = grid.FindItem(CString(u"color"), 0);
    ASSERT_NE(nullptr, colour);
    grid.CollapseAll();
    colour->CXTPPropertyGridItem::GetParentItem()->Expand();
    scene.EditRow(colour);
    scene.Type(u"#0000ff");
    scene.Press(VK_RETURN);
    EXPECT_TRUE(writer.styleWritten);
    EXPECT_STREQ(kStyleAfter, Cy_XmlNode(item->GetNode()).GetAttrStr("style"));
    grid.GetGridView().SelectItem(nullptr);
    scene.ExpectPicture("style_endtoend.png");

    // Undo: the file as it was.
    scene.owner.during = nullptr;
    ASSERT_TRUE(writer.Undo());
    EXPECT_EQ(kBindBefore, ElementText(form.FormItem()->GetBindNode()));
    EXPECT_EQ(original, form.Saved());
    grid.m_strPseudo = u"enabled";
    grid.m_pFormObjects = nullptr;
}

}  // namespace TiPropGridBindEndToEndTest
