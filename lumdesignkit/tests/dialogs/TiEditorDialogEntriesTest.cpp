// The grid's dialog entries after the IDE's dialogs are registered: the
// font entry shows the font dialog and hands back the font and the
// anti-alias switch on OK only; the control entry shows the chooser.
#include "lumdesignkit/dialogs/entries/TiEditorDialogEntries.h"

#include "lumdesignkit/dialogs/font/CTiFontDialog.h"
#include "lumdesignkit/dialogs/ocx/CTiDlgChooseOcx.h"
#include "lumdesignkit/propgrid/dialogs/TiPropGridDialogs.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/com/ComponentCategories.h"
#include "platform/com/ClassRegistry.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace TiEditorDialogEntriesTest {

namespace headless = plat::headless;

// The dialog the scripted step finds: the active window.
void Press(int id) { ::SendDlgItemMessageW(::GetActiveWindow(), id, BM_CLICK, 0, 0); }

}  // namespace TiEditorDialogEntriesTest

using namespace TiEditorDialogEntriesTest;

// The table of dialog entries is shared state that outlives a test, so each test registers into it
// and puts the earlier entries back.
class TiEditorDialogEntriesSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::Reset();
        // The copy must be taken before registering, which replaces entries in the table; taken
        // later, it would save the new ones.
        saved_ = TiGridDialogs();
        lumdesignkit::RegisterTiEditorDialogs();
    }
    void TearDown() override
    {
        TiGridDialogs() = saved_;
        // Keeps a registration of this class from reaching the next test.
        CoRevokeInprocClass(CLSID_StdComponentCategoriesMgr);
        headless::Reset();
    }
    TiPropGridDialogs saved_;
};

TEST_F(TiEditorDialogEntriesSuite, TheFontEntryAnswersTheDialogsChoiceOnOkOnly)
{
    LOGFONTW font{};
    font.lfHeight = -16;
    const std::u16string face = u"DejaVu Sans";
    // The structure starts zeroed, so the 11 characters copied without a terminator still end in
    // one.
    std::copy(face.begin(), face.end(), font.lfFaceName);
    int antiAlias = 1;
    // The switch is clicked before Cancel as well as before OK, so only the closing button can
    // explain the different outcomes.
    headless::ScriptWhenBlocked([] {
        ::SendDlgItemMessageW(::GetActiveWindow(), IDC_TI_FONT_ANTIALIAS, BM_CLICK, 0, 0);
        Press(IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, TiGridDialogs().chooseFont(nullptr, font, antiAlias));
    EXPECT_EQ(1, antiAlias);

    headless::ScriptWhenBlocked([] {
        ::SendDlgItemMessageW(::GetActiveWindow(), IDC_TI_FONT_ANTIALIAS, BM_CLICK, 0, 0);
        Press(IDOK);
    });
    EXPECT_EQ(IDOK, TiGridDialogs().chooseFont(nullptr, font, antiAlias));
    // The cancelled run left the switch at 1, so one click turns it to 0. Face and height were not
    // touched in the dialog and must come back as they went in.
    EXPECT_EQ(0, antiAlias);
    EXPECT_EQ(face, std::u16string(font.lfFaceName));
    EXPECT_EQ(-16, font.lfHeight);
}

TEST_F(TiEditorDialogEntriesSuite, TheControlEntryShowsTheChooser)
{
    // Starts non-empty so that the final check proves the entry wrote to the string, here an empty
    // one although the answer is IDOK.
    CString classId = u"unchanged";
    headless::ScriptWhenBlocked([] { Press(IDC_TI_OCX_INSERT); });
    EXPECT_EQ(IDOK, TiGridDialogs().chooseOcx(nullptr, classId));
    EXPECT_TRUE(classId.IsEmpty());
}
