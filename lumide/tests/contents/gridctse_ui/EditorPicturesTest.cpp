// The editor as it looks, drawn with the bundled font set: the design
// view with a body cell selected, the source view, and the cell menu.
#include "EditorScene.h"

#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lumuikit/image/CXTPImageManager.h"
#include "platform/window/WindowBackend.h"

namespace gridctse_ui_test {

using namespace lumide;
using gridctse_test::Sized;

using EditorPictures = EditorScene;

// Every step waits for the one before it: a picture is compared only after the messages are pumped
// and the window is painted, and the cell menu comes last because its call returns only once the
// menu is closed.
TEST_F(EditorPictures, DesignViewSourceViewAndCellMenu)
{
    if (std::string(plat::CurrentWindowBackend().Name()) != "headless")
        GTEST_SKIP() << "the pictures are the headless back end's";
    XTPImageManager()->RemoveAll();
    const HWND h = OpenEditor(Sized(2, 2, 1, 3));
    // The area is set before the message goes out, since the event carries just a row, a cell and
    // a sub row. Band 0, sub row 0 and column 2 at both ends make it a single cell.
    SetArea(0, 0, 2, 0, 2);
    Cy_CellBand* body = Editing().DesignGrid()->GetDesignBodyBand();
    int cell = -1;
    // The event names a cell by its index in the band, so the index is looked up from row 0,
    // column 2. The loop stops at the first match.
    for (int i = 0; i < body->Count() && cell < 0; ++i)
        if (body->Get(i)->GetRow() == 0 && body->Get(i)->GetCol() == 2)
            cell = i;
    ASSERT_EQ(Select(contents::kMsgCellSelected, 0, cell), 0);
    wizardharness::Pump();
    UpdateWindow(h);
    wizardharness::ExpectReferencePicture(h, "contents/gridctse_design");

    (void)editor->ViewTabs()->SelectTab(1);
    wizardharness::Pump();
    UpdateWindow(h);
    wizardharness::ExpectReferencePicture(h, "contents/gridctse_source");
    (void)editor->ViewTabs()->SelectTab(0);
    wizardharness::Pump();

    // The script has to be in place before the message below, because that call blocks while the
    // menu is open. Escape then closes the menu and lets SendMessage return.
    plat::headless::ScriptWhenBlocked([&] {
        CXTPPopupBar* open = CXTPCommandBars::GetOpenPopup();
        ASSERT_NE(open, nullptr);
        ::UpdateWindow(open->GetSafeHwnd());
        wizardharness::ExpectReferencePicture(open->GetSafeHwnd(), "contents/gridctse_cell_menu");
        plat::headless::KeyDown(VK_ESCAPE);
        plat::headless::KeyUp(VK_ESCAPE);
    });
    Cy_ObjectPtrT<Cy_GridMouseEventInfo> info(new Cy_GridMouseEventInfo());
    info->SetField(Cy_GridMouseEventInfo::kCell, Cy_Variant(cell));
    EXPECT_EQ(editor->SendMessage(2026, WPARAM(Editing().DesignGrid()), LPARAM(info.Get())), 0);
}

}  // namespace gridctse_ui_test
