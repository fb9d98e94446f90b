// The delete and rename dialogs headless: the edited item is what is
// deleted and must stay in the project; the rename's new path, its OK
// rule and the refusal of an existing local name.
#include "dialogs/workingcopy/ItemDialogs.h"

#include "BoxScript.h"
#include "SvnFixture.h"

#include "lummfc/dialog/DialogManager.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/Headless.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

namespace {

using namespace lumvcssvn;
namespace headless = plat::headless;

TEST(SvnItemDialogs, DeleteTakesTheEditedItemOnlyInsideTheProject)
{
    // The path is judged after its ".." steps are resolved: /p/Shop/x/../b.js is /p/Shop/b.js and
    // stays inside, /p/Shop/../Other/a.js leaves. /p/Shopping shares the leading text but is
    // another folder, and a relative or empty path is refused.
    EXPECT_TRUE(IsDeletableItem(u"/p/Shop", u"/p/Shop/forms/a.jfdl"));
    EXPECT_TRUE(IsDeletableItem(u"/p/Shop", u"/p/Shop/x/../b.js"));
    for (const char16_t* outside : {u"", u"/p/Shop/../Other/a.js", u"/etc/passwd", u"/p/Shopping/a.js", u"a.js"})
        EXPECT_FALSE(IsDeletableItem(u"/p/Shop", outside)) << CString(outside).ToUtf8();

    headless::Reset();
    RegisterItemDialogs(nullptr);
    CDlgDelete dialog(u"/p/Shop");
    dialog.m_item = u"/p/Shop/a.js";
    CString shown;
    bool keepChecked = false;
    int focusAfterOutside = 0;
    // The first OK carries /p/Shop/../../home, which resolves to /home, and must be refused with
    // the dialog still open. The second carries a path inside the project and ends the dialog.
    headless::ScriptWhenBlocked([&] {
        const HWND window = dialog.GetSafeHwnd();
        CWnd::FromHandle(::GetDlgItem(window, kDeleteItemId))->GetWindowText(shown);
        keepChecked = ::IsDlgButtonChecked(window, kKeepLocalId) == BST_CHECKED;
        ::SetDlgItemTextW(window, kDeleteItemId, u"/p/Shop/../../home");
        ::SendMessageW(window, WM_COMMAND, IDOK, 0);
        // A closed window gives 0, so the one expectation covers both that the dialog stayed and
        // that the focus went to the item field.
        focusAfterOutside = ::IsWindowVisible(window) ? ::GetDlgCtrlID(::GetFocus()) : 0;
        ::SetDlgItemTextW(window, kDeleteItemId, u"/p/Shop/b.js");
        ::CheckDlgButton(window, kKeepLocalId, BST_UNCHECKED);
        ::SendMessageW(window, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(shown, u"/p/Shop/a.js");
    EXPECT_TRUE(keepChecked);
    EXPECT_EQ(focusAfterOutside, kDeleteItemId);
    EXPECT_EQ(dialog.m_item, u"/p/Shop/b.js");
    EXPECT_EQ(dialog.m_keepLocal, 0);
}

TEST(SvnItemDialogs, RenameBuildsTheNewPathAndRefusesAnExistingName)
{
    CString parent;
    CString name;
    // Without a separator the parent is empty and the whole text is the name; otherwise the split
    // is at the last separator, so a URL keeps its scheme and host in the parent.
    SplitOldPath(u"a.txt", u'/', parent, name);
    EXPECT_EQ(parent, u"");
    EXPECT_EQ(name, u"a.txt");
    SplitOldPath(u"svn://h/r/trunk/a.txt", u'/', parent, name);
    EXPECT_EQ(parent, u"svn://h/r/trunk");
    EXPECT_EQ(name, u"a.txt");

    headless::Reset();
    RegisterItemDialogs(nullptr);
    svntest::ScratchFolder scratch;
    svntest::WriteFile(scratch / "a.txt", "a");
    svntest::WriteFile(scratch / "taken.txt", "t");
    // It must exist before the dialog runs, since it records the message box that the taken name
    // brings up.
    svntest::BoxScript boxes;
    CDlgRename dialog;
    dialog.m_oldPath = CString::FromUtf8(scratch / "a.txt");
    std::vector<bool> okStates;
    bool openAfterRefusal = false;
    headless::ScriptWhenBlocked([&] {
        const HWND window = dialog.GetSafeHwnd();
        // OK is disabled at opening, where the name is unchanged, and for A.TXT, which differs
        // only in case. It is enabled for taken.txt, because an existing file is found only when
        // OK is pressed.
        okStates.push_back(::IsWindowEnabled(::GetDlgItem(window, IDOK)) != FALSE);
        for (const char16_t* typed : {u"A.TXT", u"taken.txt"}) {
            ::SetDlgItemTextW(window, kRenameNameId, typed);
            okStates.push_back(::IsWindowEnabled(::GetDlgItem(window, IDOK)) != FALSE);
        }
        ::SendMessageW(window, WM_COMMAND, IDOK, 0);
        // Names that would leave the folder keep the dialog open without a message box, which is
        // why just one box is counted below.
        for (const char16_t* refused : {u"../b.txt", u".."}) {
            ::SetDlgItemTextW(window, kRenameNameId, refused);
            ::SendMessageW(window, WM_COMMAND, IDOK, 0);
        }
        openAfterRefusal = ::IsWindowVisible(window) != FALSE;
        ::SetDlgItemTextW(window, kRenameNameId, u"b.txt");
        ::SendMessageW(window, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(okStates, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(openAfterRefusal);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, u"The file is already exist.\n\"" + CString::FromUtf8(scratch / "taken.txt") + u"\"");
    EXPECT_EQ(boxes.shown[0].style, 16u);
    // The new path is the old parent joined with the typed name.
    EXPECT_EQ(dialog.m_newPath, CString::FromUtf8(scratch / "b.txt"));
}

}  // namespace
