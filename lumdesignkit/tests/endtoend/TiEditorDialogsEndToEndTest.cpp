// The editor dialogs opened from the property grid over a design form,
// headless: the font row's dialog (face and size typed, anti-alias
// clicked) and "Add User Property" with the new row's value, after which
// the saved form differs from the fixture by exactly the edited values and
// passes xmllint; the control chooser from a class-id row over a registry
// store of one control; then the chart's series collection from a row of
// its edit type, whose OK reaches the engine's series set and the
// chart's stored format, the chart's legend in its part editor and the
// splitter's and the panel's items, each changing the saved form by its edit only.
#include "tests/endtoend/TiEditorDialogsEndToEnd.h"

#include "lumdesignkit/dialogs/entries/TiEditorDialogEntries.h"
#include "lumdesignkit/dialogs/font/CTiFontDialog.h"
#include "lumdesignkit/propgrid/TiPropGridResources.h"
#include "lumdesignkit/propgrid/dialogs/TiPropGridDialogs.h"
#include "lumdesignkit/resources/TiDialogs.h"
#include "lummfc/dialog/CFontDialog.h"
#include "lummfc/dialog/DialogManager.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "tests/TiDesignForm.h"
#include "tests/TiRegistryStore.h"
#include "tests/TiXmlLint.h"
#include "tests/propgrid/TiGridScene.h"

#include <gtest/gtest.h>

#include <string>

namespace TiEditorDialogsEndToEndTest {

namespace headless = plat::headless;
using namespace TiEditorDialogsEndToEnd;

void Press(int id) { ::SendDlgItemMessageW(::GetActiveWindow(), id, BM_CLICK, 0, 0); }

void SetText(int id, const char16_t* text) { ::SetDlgItemTextW(::GetActiveWindow(), id, text); }

constexpr const char16_t* kControl = u"{1A2B3C4D-0001-0002-0102-030405060799}";

void PressRowButton(CTiPropGridItem* row)
{
    row->OnInplaceButtonDown(row->GetInplaceButtons()->Find(XTP_ID_PROPERTYGRID_EXPANDBUTTON));
}

// A row the test added has no buttons of its own: its expand button's
// press, as the grid passes it on.
void PressExpand(CTiPropGridItem* row)
{
    CXTPPropertyGridInplaceButton expand(XTP_ID_PROPERTYGRID_EXPANDBUTTON);
    row->OnInplaceButtonDown(&expand);
}

}  // namespace TiEditorDialogsEndToEndTest

namespace ede = TiEditorDialogsEndToEndTest;

TEST(TiEditorDialogsEndToEnd, EachEditorFromItsRowChangesOnlyTheEditedValues)
{
    namespace headless = plat::headless;
    const TiPropGridDialogs saved = TiGridDialogs();
    lumdesignkit::RegisterTiEditorDialogs();
    {
        TiDesignForm form;
        TiGridScene scene;
        ASSERT_TRUE(form.AddModule("lumplot"));
        ASSERT_TRUE(form.Open(TiEditorDialogsEndToEnd::kForm));
        const std::string original = form.Saved();
        CTiPropGrid& grid = scene.grid;
        grid.m_pPlatformGlobal = form.Global();
        grid.SetModeFlag(true, false, false);

        // The button: its font row (face and size typed, anti-alias on),
        // then a user property under the suggested name, and its value.
        CTiObject* button = form.Item("btn00");
        ede::Writer writer{&grid, button, form.FormItem()};
        scene.owner.during = [&writer](WPARAM code, LPARAM param) { writer(code, param); };
        ASSERT_EQ(1, grid.ShowProperties(button, true, true, false));
        CTiPropGridItem* font = grid.FindItem(CString(u"font"), 0);
        ASSERT_NE(font, nullptr);
        headless::ScriptWhenBlocked([] {
            ede::SetText(lummfc::kFontFaceId, u"DejaVu Sans");
            ede::SetText(lummfc::kFontSizeId, u"10");
            ede::Press(IDC_TI_FONT_ANTIALIAS);
            ede::Press(IDOK);
        });
        ede::PressRowButton(font);
        std::u16string suggested;
        headless::ScriptWhenBlocked([&suggested] {
            char16_t text[64] = {};
            ::GetDlgItemTextW(::GetActiveWindow(), IDC_TI_EDIT_STRING_VALUE, text, 64);
            suggested = text;
            ede::Press(IDC_TI_EDIT_STRING_OK);
        });
        grid.SendMessage(WM_COMMAND, ID_PROP_POPUP_ADDUSERPROP, 0);
        EXPECT_EQ(u"userdata", suggested);
        CTiPropGridItem* user = grid.FindItem(CString(u"userdata"), 0);
        ASSERT_NE(user, nullptr);
        scene.EnterText(user, u"v1");
        scene.owner.during = nullptr;
        grid.ResetContent(true, false);

        const std::string edited = form.Saved();
        EXPECT_EQ(ede::AfterButtonEdits(original), edited);
        EXPECT_EQ(0, TiXmlLintText(edited));

        // The control chooser from a row of the class-id kind (29), its one
        // control selected and inserted; the row takes its class id.
        {
            TiRegistryStore store;
            TiRegistryStore::WriteClass(ede::kControl, u"Gauge Control", true, u"InprocServer32",
                                        u"/opt/gauge/gauge.so");
            CTiPropGridItem* control = scene.AddRow(u"classid");
            ASSERT_NE(control, nullptr);
            control->SetEditType(29);
            headless::ScriptWhenBlocked([] {
                LVITEMW item{};
                item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
                item.state = LVIS_SELECTED | LVIS_FOCUSED;
                ::SendDlgItemMessageW(::GetActiveWindow(), IDC_TI_OCX_LIST, LVM_SETITEMSTATE, 0,
                                      reinterpret_cast<LPARAM>(&item));
                ede::Press(IDC_TI_OCX_INSERT);
            });
            CXTPPropertyGridInplaceButton expand(XTP_ID_PROPERTYGRID_EXPANDBUTTON);
            control->OnInplaceButtonDown(&expand);
            EXPECT_EQ(CString(ede::kControl), control->GetValue());
            grid.ResetContent(true, false);
            EXPECT_EQ(edited, form.Saved());
        }

        // The chart's series: one added and OK.
        CTiObject* chart = form.Item("cht00");
        CTiPropGridItem* series = ede::ShowChartWithSeriesRow(grid, chart);
        ASSERT_NE(series, nullptr);
        headless::ScriptWhenBlocked([] {
            ede::Press(IDC_TI_ITEMS_ADD);
            ede::Press(IDC_TI_ITEMS_OK);
        });
        CXTPPropertyGridInplaceButton seriesButton(XTP_ID_PROPERTYGRID_EXPANDBUTTON);
        series->OnInplaceButtonDown(&seriesButton);
        EXPECT_EQ(CString(u"Collection:3"), series->GetViewValue());
        Cy_Variant set;
        chart->GetProperty("seriesset", set, nullptr);
        auto* array = dynamic_cast<Cy_ObjectArrayObject*>(set.Deref().ToObject());
        ASSERT_NE(array, nullptr);
        EXPECT_EQ(3, array->GetCount());
        grid.ResetContent(true, false);
        EXPECT_EQ(ede::AfterSeriesAdded(edited), form.Saved());

        // The chart's legend in the part editor (119): its text changed in
        // the editor's grid, OK.
        CTiPropGridItem* legend = ede::ShowWithRow(grid, chart, u"legend", 119);
        ASSERT_NE(legend, nullptr);
        bool typed = false;
        headless::ScriptWhenBlocked([&typed] {
            typed = ede::SetEditorGridValue(::GetActiveWindow(), u"text", u"Sales and cost");
            ede::Press(IDC_TI_ITEMS_OK);
        });
        ede::PressExpand(legend);
        EXPECT_TRUE(typed);
        grid.ResetContent(true, false);

        // The splitter's and the panel's items (108): the stored item
        // listed, one added (the first free "itemNN"), OK.
        for (const char* id : {"spl00", "pnl00"}) {
            CTiPropGridItem* items = ede::ShowWithRow(grid, form.Item(id), u"items", 108);
            ASSERT_NE(items, nullptr);
            int listed = -1;
            headless::ScriptWhenBlocked([&listed] {
                listed = static_cast<int>(
                    ::SendDlgItemMessageW(::GetActiveWindow(), IDC_TI_ITEMS_LIST, LVM_GETITEMCOUNT, 0, 0));
                ede::Press(IDC_TI_ITEMS_ADD);
                ede::Press(IDC_TI_ITEMS_OK);
            });
            ede::PressExpand(items);
            EXPECT_EQ(1, listed) << id;
            grid.ResetContent(true, false);
            Cy_Variant now;
            form.Item(id)->GetProperty("items", now, nullptr);
            auto* held = dynamic_cast<Cy_ObjectArrayObject*>(now.Deref().ToObject());
            ASSERT_NE(held, nullptr) << id;
            EXPECT_EQ(2, held->GetCount()) << id;
        }
        grid.m_pTiObject = nullptr;
        const std::string collections = form.Saved();
        EXPECT_EQ(ede::AfterCollectionEdits(edited), collections);
        EXPECT_EQ(0, TiXmlLintText(collections));
    }
    TiGridDialogs() = saved;
}
