// The collection editors opened from the property grid's rows, headless:
// the row's button runs the registered editor, a scripted user adds items
// and confirms, and the row's text, the owner's notification and the
// engine object follow.
#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumdesignkit/dialogs/collection/CTiDlgEditItems.h"
#include "lumdesignkit/dialogs/entries/TiEditorDialogEntries.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignkit/propgrid/dialogs/TiPropGridDialogs.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lummfc/dialog/DialogManager.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "tests/TiDesignForm.h"
#include "tests/propgrid/TiGridScene.h"

#include <gtest/gtest.h>

#include <string>

namespace TiCollectionEditorsEndToEndTest {

constexpr char kForm[] = R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>
<Button id="btn00" left="10" top="10" width="80" height="24"/>
</Layout></Form></FDL>)";

// Opens the items row of a composite animation's grid, adds a transition
// and a property animation through the Add menu's commands and confirms.
void RunItemsRow()
{
    namespace headless = plat::headless;
    // The scene resets the windows first, so the form's tree comes after.
    TiDesignForm form;
    TiGridScene scene;
    ASSERT_TRUE(form.Open(TiCollectionEditorsEndToEndTest::kForm));
    Cy_ObjectPtr composite(Cy_CompositeAnimation::GetClassObject()->CreateInstanceObject());
    ASSERT_TRUE(composite);
    Cy_ObjectPtrT<CTiObject> owner(new CTiObject(nullptr, nullptr, nullptr, "ani00", 0, composite.Get(), 0));
    CTiPropGrid& grid = scene.grid;
    grid.m_pPlatformGlobal = form.Global();
    grid.SetModeFlag(true, false, false);
    grid.m_pTiObject = owner.Get();
    grid.ShowProperties(composite.Get(), true, true, false);
    CTiPropGridItem* row = grid.FindItem(CString(u"items"), 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(108, row->GetEditType());

    std::u16string title;
    headless::ScriptWhenBlocked([&title] {
        HWND h = ::GetActiveWindow();
        CString text;
        CWnd::FromHandle(h)->GetWindowText(text);
        title.assign(text.GetString(), text.GetLength());
        ::SendMessageW(h, WM_COMMAND, CTiDlgEditItems::kAddTypeFirst + 0, 0);
        ::SendMessageW(h, WM_COMMAND, CTiDlgEditItems::kAddTypeFirst + 1, 0);
        ::SendDlgItemMessageW(h, IDC_TI_ITEMS_OK, BM_CLICK, 0, 0);
    });
    scene.owner.heard.clear();
    row->OnInplaceButtonDown(row->GetInplaceButtons()->Find(XTP_ID_PROPERTYGRID_EXPANDBUTTON));
    EXPECT_EQ(u"Edit Items: CompositeAnimationItems", title);
    EXPECT_EQ(CString(u"Collection:2"), row->GetViewValue());
    bool changed = false;
    for (const TiGridHeard& heard : scene.owner.heard)
        changed = changed || heard.code == XTP_PGN_ITEMVALUE_CHANGED;
    EXPECT_TRUE(changed);
    EXPECT_EQ(2, static_cast<Cy_CompositeAnimation*>(composite.Get())->GetItemCount());
    // The owner shows the object afresh after the change, as the property
    // pane does: the row counts the items again and prints no object.
    grid.ShowProperties(composite.Get(), true, true, false);
    row = grid.FindItem(CString(u"items"), 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ("Collection:2", row->GetViewValue().ToUtf8());
    EXPECT_EQ("", row->GetValue().ToUtf8());
    grid.ResetContent(true, false);
    grid.m_pTiObject = nullptr;
    grid.m_pObject = nullptr;
    composite->Destroy();
}

}  // namespace TiCollectionEditorsEndToEndTest

// The chart keeps its series row out of the grid, so the grid's road is
// taken through a composite animation's items (edit type 108).
TEST(TiCollectionEditorsEndToEnd, TheItemsRowOpensTheItemEditorAndCountsOnOk)
{
    const TiPropGridDialogs saved = TiGridDialogs();
    lumdesignkit::RegisterTiEditorDialogs();
    TiCollectionEditorsEndToEndTest::RunItemsRow();
    TiGridDialogs() = saved;
}
