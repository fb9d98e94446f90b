// Multi-selection, project items and user properties on a real design
// form: the rows a Button and an Edit share, showing the same item again,
// the application item's verb, and user properties added in code and
// through "Add &User Property" with the dialog scripted.
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridView.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/TiPropGridResources.h"
#include "lumdesignkit/propgrid/dialogs/TiPropGridDialogs.h"
#include "tests/TiDesignForm.h"
#include "tests/propgrid/TiGridScene.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumuikit/KitMessages.h"
#include "platform/window/MessageBox.h"

#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace CTiPropGridMultiTest {

// The two components share the id, position and size attributes; text is set on the Button and
// value on the Edit, which gives the tests a property that belongs to one class alone.
constexpr char kMultiForm[] = R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>
<Button id="btn00" left="10" top="10" width="80" height="24" text="OK"/>
<Edit id="edt00" left="10" top="40" width="80" height="24" value="v"/>
</Layout></Form></FDL>)";

// Collects the captions of the rows directly below the categories; rows nested deeper are not
// visited. Being a set, the result says nothing about order or about a caption that occurs twice.
std::set<std::string> Captions(CTiPropGrid& grid)
{
    std::set<std::string> captions;
    CXTPPropertyGridItems* categories = grid.GetTiGridView().GetCategories();
    for (int i = 0; i < categories->GetCount(); ++i)
        for (int j = 0; j < categories->GetAt(i)->GetChilds()->GetCount(); ++j)
            captions.insert(categories->GetAt(i)->GetChilds()->GetAt(j)->GetCaption().ToUtf8());
    return captions;
}

class CTiPropGridMulti : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(form.Open(kMultiForm)); }
    // Runs even when an ASSERT ends a test early, so the scripted dialog never reaches the next
    // test. The grid is emptied here while the form and its objects still exist.
    void TearDown() override
    {
        TiGridDialogs().addUserProp = keptDialog;
        grid.ResetContent(true, false);
    }
    // Must stay ahead of the scene: constructing the form restarts the window layer that the
    // scene's windows need.
    TiDesignForm form;
    TiGridScene scene;
    CTiPropGrid& grid = scene.grid;
    const decltype(TiPropGridDialogs::addUserProp) keptDialog = TiGridDialogs().addUserProp;
};

// Each component is shown alone first to record its rows. The captions of the joint selection must
// then occur in both records, which holds for whatever properties the classes have.
TEST_F(CTiPropGridMulti, TwoClassesShowOnlyTheirCommonRowsAndNeverTheId)
{
    grid.ShowProperties(form.Item("btn00"), true, true, false);
    const std::set<std::string> button = Captions(grid);
    grid.ShowProperties(form.Item("edt00"), true, true, false);
    const std::set<std::string> edit = Captions(grid);

    CTiObjectList list;
    list.Add(form.Item("btn00"));
    list.Add(form.Item("edt00"));
    ASSERT_EQ(1, grid.ShowObjectListProperties(list, true));
    EXPECT_EQ(1, grid.m_bMultiSelect);
    const std::set<std::string> common = Captions(grid);
    EXPECT_FALSE(common.empty());
    EXPECT_EQ(0u, common.count("id"));
    for (const std::string& caption : common)
        EXPECT_TRUE(button.count(caption) && edit.count(caption)) << caption;
    EXPECT_EQ(0u, common.count("value"));  // the Edit's alone
    // The first object's values.
    EXPECT_EQ(form.Find("btn00"), grid.m_pObject);

    // After a multi-selection the next item always rebuilds.
    const int built = grid.GetBuildCount();
    // The Button is already the grid's object, being first in the selection, so comparing objects
    // alone would call for a refresh. The build count has to rise, since the rows on display are
    // the reduced common set.
    grid.ShowProperties(form.Item("btn00"), true, true, false);
    EXPECT_GT(grid.GetBuildCount(), built);
    EXPECT_EQ(0, grid.m_bMultiSelect);
}

TEST_F(CTiPropGridMulti, TheSameItemAgainRefreshesAndKeepsItsInformation)
{
    CTiObject* item = form.Item("btn00");
    ASSERT_EQ(1, grid.ShowProperties(item, true, true, false));
    const int built = grid.GetBuildCount();
    CTiPropGridItem* text = grid.FindItem(CString(u"text"), 0);
    ASSERT_NE(nullptr, text);
    // Changes the row and not the Button, whose text is still "OK". Seeing "OK" again with an
    // unchanged build count shows that the values were read anew into the existing rows.
    text->SetValue(u"stale");
    const std::set<std::string> before = Captions(grid);
    ASSERT_EQ(1, grid.ShowProperties(item, true, true, false));
    EXPECT_EQ(built, grid.GetBuildCount());
    EXPECT_EQ(CString(u"OK"), grid.FindItem(CString(u"text"), 0)->GetValue());
    EXPECT_EQ(before, Captions(grid));
}

TEST_F(CTiPropGridMulti, AnApplicationItemShowsItsVerbAndTellsTheOwner)
{
    // The item has no object behind it, only the form's XML element; the verb and the owner's
    // notification do not depend on one.
    Cy_ObjectPtrT<CTiObject> application(
        new CTiObject(form.FormElement(), &form.Tree(), nullptr, "app", 90, nullptr, 127));
    grid.ShowTiObjectProperties(application.Get(), true);
    ASSERT_NE(nullptr, grid.GetVerbs()->Find(100));
    EXPECT_EQ(CString(u"Add Application Property"), grid.GetVerbs()->Find(100)->GetCaption());
    ASSERT_EQ(1, scene.owner.Count(XTP_PGN_APPITEM_SHOWN));
    EXPECT_EQ(reinterpret_cast<LPARAM>(application.Get()), scene.owner.Params(XTP_PGN_APPITEM_SHOWN)[0]);
    grid.ShowTiObjectProperties(application.Get(), true);
    EXPECT_EQ(1, grid.GetVerbs()->GetCount());  // once per id
    // Empties the grid while the local item is still alive; the reset in TearDown would come after
    // this holder has let go of it.
    grid.ResetContent(true, false);
    EXPECT_EQ(0, grid.ShowTiObjectProperties(nullptr, true));
}

TEST_F(CTiPropGridMulti, UserPropertiesAddedInCodeAndThroughTheDialog)
{
    CTiObject* item = form.Item("btn00");
    grid.ShowProperties(item, true, true, false);
    EXPECT_EQ(nullptr, grid.AddUserProperty(u"text", nullptr, nullptr, CY_VTMSTR, nullptr));  // a property

    // The dialog answers a name; the owner hears it with the new row.
    std::string heardName;
    // The LPARAM points to the new property's name. The text is copied during the notification, so
    // the check afterwards does not rely on that pointer.
    scene.owner.during = [&](WPARAM code, LPARAM param) {
        if (code == XTP_PGN_USERPROP_ADDED)
            heardName = reinterpret_cast<const CString*>(param)->ToUtf8();
    };
    TiGridDialogs().addUserProp = [](CWnd*, CTiPropGrid*, CString& name) {
        name = u"userdata";
        return IDOK;
    };
    // Takes the same path as the popup menu: the command opens the scripted dialog, its name
    // becomes a row, and the owner is notified.
    grid.SendMessage(WM_COMMAND, ID_PROP_POPUP_ADDUSERPROP);
    scene.owner.during = nullptr;
    EXPECT_EQ("userdata", heardName);
    CTiPropGridItem* row = grid.FindItem(CString(u"userdata"), 0);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(CY_VTMSTR, row->GetEditType());
    // The qualified call picks the base class's GetParentItem, whose result is compared with the
    // category row.
    EXPECT_EQ(grid.GetCategoryItem(TI_CATEGORY_USER_PROPERTIES, false), row->CXTPPropertyGridItem::GetParentItem());
    Cy_Variant variable;
    // The property must exist on the Button itself as a variable, not just as a row in the grid.
    EXPECT_GE(form.Find("btn00")->GetVariable(Cy_XString("userdata"), variable, 0), 0);

    // Cancel adds nothing.
    TiGridDialogs().addUserProp = [](CWnd*, CTiPropGrid*, CString& name) {
        name = u"other";
        return IDCANCEL;
    };
    // The dialog sets a name and still returns IDCANCEL, so the return code alone must stop the
    // addition. The notification count stays at 1 from the accepted call.
    grid.SendMessage(WM_COMMAND, ID_PROP_POPUP_ADDUSERPROP);
    EXPECT_EQ(nullptr, grid.FindItem(CString(u"other"), 0));
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_USERPROP_ADDED));

    // An item type that carries no user properties.
    Cy_ObjectPtrT<CTiObject> application(
        new CTiObject(form.FormElement(), &form.Tree(), nullptr, "app", 90, form.Find("btn00"), 127));
    // This item refers to the same Button that accepted "userdata", and "free" is a new name, so
    // the refusal comes from the item's type.
    grid.m_pTiObject = application.Get();
    EXPECT_EQ(nullptr, grid.AddUserProperty(u"free", nullptr, nullptr, CY_VTMSTR, nullptr));
    grid.m_pTiObject = nullptr;
    // Detaches the Button, which belongs to the form, before the local item is released.
    application->SetObject(nullptr, 90);
}

}  // namespace CTiPropGridMultiTest
