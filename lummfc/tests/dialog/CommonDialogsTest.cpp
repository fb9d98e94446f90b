// The common dialogs' framework shapes on the platform's choosers: filters,
// the chosen path and its parts, several files, a cancel; the colour
// dialog's initial colour and answer.
#include "DialogTestSupport.h"

#include "lummfc/dialog/CColorDialog.h"
#include "lummfc/dialog/CFileDialog.h"
#include "lummfc/gdi/GdiTypes.h"

using namespace dialogtest;

// Checks CFileDialog and CColorDialog with no real chooser on the screen. Each test queues an
// answer or a cancel through plat::headless before DoModal, then compares the dialog's getters
// with that answer and the recorded request with what the caller had set.
class CommonDialogs : public DialogTest {};

TEST_F(CommonDialogs, TheFileDialogSplitsItsFilterAndThePathChosen)
{
    HWND owner = MakeOwner();
    CFileDialog save(FALSE, u"txt", u"notes", OFN_OVERWRITEPROMPT, u"Text (*.txt)|*.txt|All files (*.*)|*.*||",
                     CWnd::FromHandle(owner));
    // The filter here counts from 0 while nFilterIndex counts from 1, so 1 comes back as 2.
    plat::headless::AnswerFileDialog({u"/home/user/docs/report.final.txt"}, 1);
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), u"/home/user/docs/report.final.txt");
    // The last dot alone starts the extension, so the title keeps its own dot: "report.final" and
    // "txt".
    EXPECT_EQ(save.GetFileName(), u"report.final.txt");
    EXPECT_EQ(save.GetFileTitle(), u"report.final");
    EXPECT_EQ(save.GetFileExt(), u"txt");
    EXPECT_EQ(save.GetFolderPath(), u"/home/user/docs");
    EXPECT_EQ(save.m_ofn.nFilterIndex, 2u);

    const auto shown = plat::headless::FileDialogsShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, plat::FileDialogKind::kSave);
    EXPECT_EQ(shown[0].owner, owner);
    EXPECT_EQ(shown[0].name, u"notes");
    using Filters = std::vector<std::pair<std::u16string, std::u16string>>;
    EXPECT_EQ(shown[0].filters, (Filters{{u"Text (*.txt)", u"*.txt"}, {u"All files (*.*)", u"*.*"}}));

    // A name without an extension, then a cancel.
    CFileDialog open(TRUE);
    plat::headless::AnswerFileDialog({u"/tmp/Makefile"});
    ASSERT_EQ(open.DoModal(), IDOK);
    EXPECT_EQ(open.GetFileExt(), u"");
    EXPECT_EQ(open.GetFileTitle(), u"Makefile");
    plat::headless::CancelFileDialog();
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    // The same object held /tmp/Makefile a moment ago; a cancelled run must not leave that path
    // behind.
    EXPECT_EQ(open.GetPathName(), u"");
}

TEST_F(CommonDialogs, SeveralFilesComeBackOneAfterAnother)
{
    CFileDialog open(TRUE, u"*.*", nullptr, OFN_ALLOWMULTISELECT, u"Images (*.png)|*.png||");
    // The caller's buffer receives the chosen paths, so it must outlive the reading of them below;
    // nMaxFile counts characters, not bytes.
    std::vector<char16_t> buffer(20000, u'\0');
    open.m_ofn.lpstrFile = buffer.data();
    open.m_ofn.nMaxFile = static_cast<DWORD>(buffer.size());
    plat::headless::AnswerFileDialog({u"/img/a.png", u"/img/b.png", u"/img/c.png"});
    ASSERT_EQ(open.DoModal(), IDOK);
    std::vector<std::u16string> paths;
    // GetNextPathName moves pos on and makes it null after the last path, so the loop needs no
    // step of its own.
    for (POSITION pos = open.GetStartPosition(); pos != nullptr;)
        paths.push_back(open.GetNextPathName(pos).str());
    EXPECT_EQ(paths, (std::vector<std::u16string>{u"/img/a.png", u"/img/b.png", u"/img/c.png"}));
    EXPECT_EQ(plat::headless::FileDialogsShown().back().kind, plat::FileDialogKind::kOpenMultiple);
}

TEST_F(CommonDialogs, TheColourDialogStartsAtItsColourAndAnswersThePick)
{
    HWND owner = MakeOwner();
    CColorDialog dialog(RGB(10, 20, 30), CC_FULLOPEN, CWnd::FromHandle(owner));
    plat::headless::AnswerColorDialog(RGB(200, 100, 50));
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetColor(), RGB(200, 100, 50));
    const auto shown = plat::headless::ColorDialogsShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].initial, RGB(10, 20, 30));
    EXPECT_EQ(shown[0].owner, owner);
    // The caller passed CC_FULLOPEN alone; CC_RGBINIT is added by the dialog so that the chooser
    // honours the initial colour.
    EXPECT_EQ(shown[0].flags & (CC_RGBINIT | CC_FULLOPEN), DWORD(CC_RGBINIT | CC_FULLOPEN));

    plat::headless::CancelColorDialog();
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}
