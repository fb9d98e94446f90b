// Find in Files' windows: the dialog's boxes, checks and histories, and a
// find-result pane searching a scratch project (never reading outside it)
// and opening a double-clicked hit.
#include "lumide/find/dialogs/CDlgEditFindInFile.h"
#include "lumide/find/FindHistory.h"
#include "lumide/find/pane/CBarFindResult.h"
#include "lumide/resources/FindResources.h"
#include "lumide/tests/controls/ControlScenes.h"
#include "lumide/tests/find/RecordingOpenSite.h"
#include "lumide/tests/views/doubles/ViewsScene.h"

#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace find_pane_test {

namespace fs = std::filesystem;

// Drives the Find in Files dialog and the find-result pane as a user would, on headless windows
// over a scratch folder. The dialog test registers a script that runs while DoModal blocks, then
// reads the request and the stored histories the dialog left behind. The pane test writes files,
// points ProjectSite at them, searches, and compares the pane's whole text, which PaneText reads
// after Pump has emptied the message queue. What a double click opens is read from the recording
// open site inside ProjectSite. Set-up opens the scene before a pane can be made in it, and
// tear-down takes them apart the other way round.
void Pump()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Answers with the current value of project on each call, so a test can move or clear the project
// between two searches of the same pane.
class ProjectSite : public lumide::find::FindPaneSite {
public:
    std::string ProjectFolder() override { return project; }
    lumide::FileOpenSite* OpenSite() override { return &open; }
    std::string project;
    find_test::RecordingOpenSite open;
};

class FindWindows : public find_test::ScratchFolder {
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        ASSERT_TRUE(scene.Open(u"FindPane", "lumide-findpane-"));
    }
    void TearDown() override
    {
        // Only a test that called MakePane has one. The window is destroyed while its parent, the
        // scene's main window, still exists.
        if (pane) {
            pane->DestroyWindow();
            pane.reset();
        }
        // The recorded views' editors go before the windows' teardown.
        site.open = find_test::RecordingOpenSite();
        scene.Close();
        ScratchFolder::TearDown();
    }
    void MakePane()
    {
        pane = std::make_unique<CBarFindResult>(site, scene.main);
        ASSERT_TRUE(pane->Create(lumide::kBarMessageDialogId, scene.main));
        // A fixed size, so that the picture compared later does not depend on the scene's layout.
        pane->MoveWindow(0, 0, 640, 200);
        pane->ShowWindow(SW_SHOW);
    }
    std::string PaneText()
    {
        // Messages still waiting are handled first, so the text read is what the pane shows once
        // it has settled.
        Pump();
        return pane->Editor().GetText().ToUtf8();
    }

    lumide::views::tests::ViewsScene scene;
    ProjectSite site;
    // Declared last and so destroyed first, before the site and the scene it was built with.
    std::unique_ptr<CBarFindResult> pane;
};

TEST_F(FindWindows, TheDialogFillsItsBoxesRefusesAnEmptyBoxAndSavesTheHistories)
{
    std::vector<CString> history;
    // Stored before the dialog exists, so that its text box has an older entry to list under the
    // request's own text.
    SaveSearchHistory(lumide::find::kFindTextHistory, history, u"older", true);
    lumide::FindInFilesRequest request;
    request.text = u"needle";
    request.folder = u"/p/proj";
    CDlgEditFindInFile dialog(request, nullptr);
    // DoModal does not return until the dialog closes, so the checks are registered beforehand and
    // run from inside its wait. They capture by reference, which holds because dialog and request
    // outlive the call.
    plat::headless::ScriptWhenBlocked([&] {
        HWND window = dialog.GetSafeHwnd();
        char16_t caption[64] = {};
        ::GetWindowTextW(window, caption, 64);
        EXPECT_EQ(CString(caption), CString(u"Find In Files"));
        EXPECT_EQ(BST_CHECKED, ::IsDlgButtonChecked(window, lumide::kIdFindSubFolders));
        controlscenes::ExpectShownReference(window, "pane/dialog");
        EXPECT_EQ(BST_UNCHECKED, ::IsDlgButtonChecked(window, lumide::kIdFindMatchCase));
        // Reads a combo box's list through window messages, entry by entry, so the checks see what
        // the control holds and not what the dialog class keeps.
        auto items = [&](int id) {
            std::vector<std::string> texts;
            HWND box = ::GetDlgItem(window, id);
            const int count = int(::SendMessageW(box, CB_GETCOUNT, 0, 0));
            for (int i = 0; i < count; ++i) {
                char16_t text[256] = {};
                ::SendMessageW(box, CB_GETLBTEXT, i, LPARAM(text));
                texts.push_back(CString(text).ToUtf8());
            }
            return texts;
        };
        EXPECT_EQ(items(lumide::kIdFindText), (std::vector<std::string>{"needle", "older"}));
        EXPECT_EQ(items(lumide::kIdFindFileTypes),
                  (std::vector<std::string>{"*.jprj;*.jadl;*.jfdl;*.xml;", "*.jjs", "*.css", "*.*"}));
        EXPECT_EQ(items(lumide::kIdFindFolder), (std::vector<std::string>{"/p/proj"}));
        // The "..." button sits at the folder box's right end.
        RECT box{}, button{};
        ::GetWindowRect(::GetDlgItem(window, lumide::kIdFindFolder), &box);
        ::GetWindowRect(::GetDlgItem(window, lumide::kIdFindBrowse), &button);
        EXPECT_EQ(button.left, box.right + 4);
        EXPECT_EQ(button.top, box.top + 1);
        // An empty find text keeps the dialog open with the focus there.
        ::SetDlgItemTextW(window, lumide::kIdFindText, u"");
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(lumide::kIdFindAll, BN_CLICKED), 0);
        EXPECT_TRUE(::IsWindow(window));
        // The focus may be on the combo box itself or on the edit field inside it. If the focused
        // window's parent is the dialog, the focused window is compared; otherwise its parent is.
        EXPECT_EQ(::GetDlgItem(window, lumide::kIdFindText), ::GetParent(::GetFocus()) == window
                                                                 ? ::GetFocus()
                                                                 : ::GetParent(::GetFocus()));
        ::SetDlgItemTextW(window, lumide::kIdFindText, u" items ");
        ::CheckDlgButton(window, lumide::kIdFindMatchWholeWord, BST_CHECKED);
        ::CheckDlgButton(window, lumide::kIdFindSecondPane, BST_CHECKED);
        ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(lumide::kIdFindAll, BN_CLICKED), 0);
    });
    // The script sends the first click, so its refusal can be checked at once, but posts the last
    // one: that click is handled after the script has returned, and ends the dialog with IDOK.
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(request.text, CString(u" items "));
    EXPECT_EQ(request.pattern, CString(u"*.jprj;*.jadl;*.jfdl;*.xml;"));
    // Sub folders were never touched by the script: the request starts with them on. The other two
    // were ticked there.
    EXPECT_TRUE(request.wholeWord && request.secondPane && request.subFolders);
    EXPECT_FALSE(request.matchCase);
    // The text kept as typed, newest first.
    std::vector<CString> stored;
    LoadSearchHistory(lumide::find::kFindTextHistory, stored);
    // Three entries: the text typed last, the request's starting text, which was never searched
    // for, and the one stored before the dialog opened.
    ASSERT_EQ(3u, stored.size());
    EXPECT_EQ(stored[0], CString(u" items "));
    EXPECT_EQ(stored[1], CString(u"needle"));
    stored.clear();
    LoadSearchHistory(lumide::find::kFindFolderHistory, stored);
    ASSERT_EQ(1u, stored.size());
    EXPECT_EQ(stored[0], CString(u"/p/proj"));
}

TEST_F(FindWindows, ThePaneSearchesOnlyInsideTheProjectAndOpensADoubleClickedHit)
{
    const std::string project = Path("proj");
    site.project = project;
    Write("proj/a.jjs", "var items = 1;\nitems_x = items;\n\nlast(items)");
    Write("proj/sub/b.jjs", "// Items here\n");
    // Holds the word but has another file type, so a search for jjs must not list it.
    Write("proj/c.css", "items {}\n");
    const std::string secret = Write("outside/secret.jjs", "items\n");
    // The link's own path is inside the project but its target is not. The search has to judge it
    // by the target and report it as skipped.
    fs::create_symlink(secret, project + "/link.jjs");
    MakePane();

    // Searched from the scratch folder by a relative name, so the lines
    // (and the picture) do not carry the scratch folder's own name.
    const fs::path here = fs::current_path();
    fs::current_path(m_folder);
    site.project = "proj";
    pane->ClearResults();
    pane->SearchFiles(u"proj", u"jjs", true, u"items", false, true);
    EXPECT_EQ(PaneText(), "Searching for 'items'...\n"
                          "Skip proj/link.jjs: outside the project folder\n"
                          "Find proj/a.jjs(1):var items = 1;\n"
                          "Find proj/a.jjs(4):last(items)\n"
                          "Find proj/sub/b.jjs(1):// Items here\n"
                          "3 occurrence(s) have been found.\n");
    // The current folder belongs to the whole process, so it is put back before the searches by
    // full path below. The check above does not end the test when it fails, so this line is
    // reached either way.
    fs::current_path(here);
    site.project = project;
    controlscenes::ExpectShownReference(pane->GetSafeHwnd(), "pane/results");

    // The second line's hit: a script outside the tree opens as text, at
    // the line, with the search text selected.
    pane->Editor().GotoLine(3);
    // Built by hand and given straight to PreTranslateMessage. It carries no mouse position: which
    // hit opens depends on the line GotoLine chose.
    MSG click{pane->Editor().GetSafeHwnd(), WM_LBUTTONDBLCLK, 0, 0, 0, {}};
    (void)pane->PreTranslateMessage(&click);
    // The tree holds no paths and no view is open, so the text opener is the one left. The path is
    // the one printed in the pane, still relative although the project is a full path again.
    EXPECT_NE(std::find(site.open.calls.begin(), site.open.calls.end(), "text:txt proj/a.jjs"),
              site.open.calls.end());
    // A line that is no result opens nothing.
    site.open.calls.clear();
    pane->Editor().GotoLine(0);
    (void)pane->PreTranslateMessage(&click);
    EXPECT_TRUE(site.open.calls.empty());

    // A folder outside the project, and no project at all, read nothing.
    for (const std::string& folder : {Path("outside"), project + "/../outside"}) {
        // The second spelling starts with the project's own path and leaves it again through "..",
        // so comparing the beginnings of the two names would let it in. The folder does hold a
        // match in secret.jjs, so a count of 0 shows that nothing was read.
        pane->ClearResults();
        pane->SearchFiles(CString::FromUtf8(folder), u"*.*", true, u"items", false, false);
        EXPECT_EQ(PaneText(), "Searching for 'items'...\nSkip " + folder +
                                  ": outside the project folder\n0 occurrence(s) have been found.\n");
    }
    // With an empty project name even the former project folder counts as outside: no project
    // means nothing may be read, not that everything may.
    site.project.clear();
    pane->ClearResults();
    pane->SearchFiles(CString::FromUtf8(project), u"*.*", true, u"items", false, false);
    EXPECT_EQ(PaneText(), "Searching for 'items'...\nSkip " + project +
                              ": outside the project folder\n0 occurrence(s) have been found.\n");
}

}  // namespace find_pane_test
