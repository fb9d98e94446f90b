// The demonstration program end to end on the headless back end, driven as
// a user drives it: two documents from a folder, the Properties command
// picked from the menu bar's Edit menu (routed to the active view), the
// dialog filled by clicks, typing and keys and closed with OK, the view's
// context menu picked, Ctrl+S saving the file, and a modified document
// closed with the message box answered No. The main frame's picture at
// each step, and the dialog's, are compared with the PNGs in reference/
// (drawn under the bundled font set), pixel for pixel; the Python driver
// (test_demo_e2e.py) compares the screen of the same run on GTK with them.
// A second run opens a script in the script view (the code editor): typed
// keys, a member list chosen with the keyboard, a Hangul syllable through
// the input method, Ctrl+Z back to the save point, a breakpoint toggled by
// a click in the marker margin.
//
// LUM_UPDATE_REFERENCES=1 writes the references anew from this run; look
// at them before committing them.
#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/assist/MemberList.h"
#include "lummfc/demo/DemoApp.h"
#include "lummfc/demo/DemoDocument.h"
#include "lummfc/demo/DemoIds.h"
#include "lummfc/demo/DemoScriptView.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/docview/CView.h"
#include "lummfc/frame/CMenuBar.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMenu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace DemoProgramTest_ns {

namespace fs = std::filesystem;
using namespace demo;

const char kTextFile[] = "Hello from the text document.\nIts second line.\n";
const char kNoteFile[] = "#name: Shopping\n#category: 2\nMilk\nBread\n";

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

POINT CentreOf(HWND hwnd)
{
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void ClickAt(POINT p, int button = VK_LBUTTON)
{
    plat::headless::Click(p.x, p.y, button);
}

void Keys(std::initializer_list<UINT> held, UINT key)
{
    for (UINT k : held)
        plat::headless::KeyDown(k);
    plat::headless::KeyDown(key);
    plat::headless::KeyUp(key);
    for (auto k = std::rbegin(held); k != std::rend(held); ++k)
        plat::headless::KeyUp(*k);
}

void Press(UINT key)
{
    Keys({}, key);
}

class demo_program : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/lummfc-demo-XXXXXX";
        ASSERT_NE(nullptr, ::mkdtemp(pattern));
        folder = pattern;
        WriteDocuments();
        shots = folder / "shots";
        fs::create_directory(shots);
        app = std::make_unique<DemoApp>();
        app->SetCommandLine({CString(u"lummfc_demo"), CString(u"--snapshot-dir"), CString::FromUtf8(shots.string()),
                             CString::FromUtf8(folder.string())});
        ASSERT_TRUE(app->InitInstance());
        Settle();
    }

    // The documents the program opens from its folder.
    virtual void WriteDocuments()
    {
        WriteFile(folder / "a.txt", kTextFile);
        WriteFile(folder / "b.note", kNoteFile);
    }

    void TearDown() override
    {
        if (app) {
            app->CloseAllDocuments(TRUE);
            if (app->m_pMainWnd)
                app->m_pMainWnd->DestroyWindow();
            app->ExitInstance();
        }
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        app.reset();
        CWnd::DeleteTempMap();
        plat::headless::ResetServices();
        plat::headless::Reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // Runs what is queued as the program's pump would, then its idle work
    // (the bars follow), then the paints that asked for.
    void Settle()
    {
        for (int round = 0; round < 3; ++round) {
            MSG msg;
            while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (!app->PreTranslateMessage(&msg)) {
                    ::TranslateMessage(&msg);
                    ::DispatchMessageW(&msg);
                }
            }
            app->OnIdle(0);
        }
    }

    DemoMainFrame* Frame() { return app->MainFrame(); }
    DemoDocument* Document(int index) { return static_cast<DemoDocument*>(OpenDocuments().at(index)); }
    CView* ViewOf(CDocument* doc)
    {
        POSITION pos = doc->GetFirstViewPosition();
        return doc->GetNextView(pos);
    }
    DemoDocument* Active() { return static_cast<DemoDocument*>(Frame()->GetActiveDocument()); }

    POINT MenuItem(int index)
    {
        CMenuBar* bar = Frame()->GetMenuBar();
        CRect r = bar->GetItemRect(index);
        POINT p{r.CenterPoint().x, r.CenterPoint().y};
        ::ClientToScreen(bar->GetSafeHwnd(), &p);
        return p;
    }

    // Compares the window's composed picture with reference `name`.
    void ExpectPicture(HWND hwnd, const std::string& name)
    {
        plat::headless::Image image;
        ASSERT_TRUE(plat::headless::GetComposedImage(hwnd, &image)) << name;
        const fs::path written = shots / (name + ".png");
        ASSERT_TRUE(plat::headless::SaveImagePng(image, written.string())) << name;
        const fs::path reference = fs::path(LUM_DEMO_REFERENCES) / (name + ".png");
        const char* update = std::getenv("LUM_UPDATE_REFERENCES");
        if (update != nullptr && std::string(update) == "1") {
            fs::copy_file(written, reference, fs::copy_options::overwrite_existing);
            return;
        }
        const std::string expected = ReadFile(reference);
        if (expected != ReadFile(written)) {
            const fs::path kept = fs::temp_directory_path() / ("lummfc-demo-" + name + ".png");
            fs::copy_file(written, kept, fs::copy_options::overwrite_existing);
            ADD_FAILURE() << name << " differs from " << reference << "; this run's picture: " << kept;
        }
    }

    fs::path folder;
    fs::path shots;
    std::unique_ptr<DemoApp> app;
};

TEST_F(demo_program, two_documents_the_dialog_the_popup_save_and_close)
{
    // ---- two documents, side by side, listed in the pane ----
    ASSERT_EQ(2u, OpenDocuments().size());
    DemoDocument* text = Document(0);
    DemoDocument* note = Document(1);
    EXPECT_EQ(CString(u"a.txt"), text->GetTitle());
    EXPECT_EQ(CString(u"Shopping"), note->GetProperties().name);
    EXPECT_EQ(2, note->GetProperties().category);
    HWND tree = Frame()->m_documentsBar.GetTree();
    EXPECT_EQ(2, static_cast<int>(::SendMessageW(tree, TVM_GETCOUNT, 0, 0)));
    EXPECT_EQ(note, Active()) << "the last opened is active";
    ExpectPicture(Frame()->GetSafeHwnd(), "start");

    // A click in the text's view makes it the active document.
    ClickAt(CentreOf(ViewOf(text)->GetSafeHwnd()));
    Settle();
    ASSERT_EQ(text, Active());

    // ---- Edit > Properties from the menu bar reaches the active view ----
    HWND dialog = nullptr;
    auto control = [&dialog](int id) { return CentreOf(::GetDlgItem(dialog, id)); };
    plat::headless::ScriptWhenBlocked([&] {
        dialog = ::GetActiveWindow();
        ASSERT_NE(nullptr, ::GetDlgItem(dialog, IDC_PROP_NAME)) << "the Properties dialog is up";
        ExpectPicture(dialog, "dialog-open");
        // The name: the edit's text replaced.
        ClickAt(control(IDC_PROP_NAME));
        Keys({VK_CONTROL}, 'A');
        plat::headless::Characters(u"Greeting");
        // The size: digits only ("x" refused), then the spin's up arrow.
        ClickAt(control(IDC_PROP_SIZE));
        Keys({VK_CONTROL}, 'A');
        plat::headless::Characters(u"1x6");
        RECT spin{};
        ::GetWindowRect(::GetDlgItem(dialog, IDC_PROP_SIZE_SPIN), &spin);
        ClickAt(POINT{(spin.left + spin.right) / 2, spin.top + 2});
        ClickAt(control(IDC_PROP_BOLD));
        ClickAt(control(IDC_PROP_ALIGN_CENTER));
    });
    plat::headless::ScriptWhenBlocked([&] {
        // The colour from the drop-down list: open it, one down, Enter.
        ClickAt(control(IDC_PROP_COLOUR));
    });
    plat::headless::ScriptWhenBlocked([&] {
        Press(VK_DOWN);
        Press(VK_RETURN);
    });
    plat::headless::ScriptWhenBlocked([&] {
        // The category's second row, and the priority two steps right.
        RECT row{};
        ::SendMessageW(::GetDlgItem(dialog, IDC_PROP_CATEGORY), LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
        POINT p{(row.left + row.right) / 2, (row.top + row.bottom) / 2};
        ::ClientToScreen(::GetDlgItem(dialog, IDC_PROP_CATEGORY), &p);
        ClickAt(p);
        ClickAt(control(IDC_PROP_PRIORITY));
        Press(VK_RIGHT);
        Press(VK_RIGHT);
    });
    plat::headless::ScriptWhenBlocked([&] {
        ExpectPicture(dialog, "dialog-filled");
        // The Summary page: the text's figures and the document's parts.
        RECT tab{};
        HWND tabs = ::GetDlgItem(dialog, IDC_PROP_TABS);
        ::SendMessageW(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&tab));
        POINT p{(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2};
        ::ClientToScreen(tabs, &p);
        ClickAt(p);
    });
    plat::headless::ScriptWhenBlocked([&] {
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(dialog, IDC_PROP_SUMMARY)));
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(dialog, IDC_PROP_NAME)));
        EXPECT_EQ(2, static_cast<int>(::SendMessageW(::GetDlgItem(dialog, IDC_PROP_SUMMARY), LVM_GETITEMCOUNT, 0, 0)));
        ExpectPicture(dialog, "dialog-summary");
        ClickAt(control(IDOK));
    });
    plat::headless::PickPopupMenuItem(ID_DOC_PROPERTIES);
    ClickAt(MenuItem(1));
    Settle();
    ASSERT_FALSE(::IsWindow(dialog)) << "OK closed the dialog";
    const DocumentProperties& p = text->GetProperties();
    EXPECT_EQ(CString(u"Greeting"), p.name);
    EXPECT_EQ(17, p.size) << "16 typed, one up";
    EXPECT_EQ(1, p.bold);
    EXPECT_EQ(1, p.align);
    EXPECT_EQ(1, p.colour) << "Blue";
    EXPECT_EQ(1, p.category) << "Work";
    EXPECT_EQ(7, p.priority);
    EXPECT_TRUE(text->IsModified());
    const auto menus = plat::headless::PopupMenusShown();
    ASSERT_EQ(1u, menus.size());
    EXPECT_EQ(ID_DOC_PROPERTIES, menus[0].picked);
    ExpectPicture(Frame()->GetSafeHwnd(), "properties");

    // ---- the view's context menu: Append Line ----
    plat::headless::PickPopupMenuItem(ID_EDIT_APPEND_LINE);
    ClickAt(CentreOf(ViewOf(text)->GetSafeHwnd()), VK_RBUTTON);
    Settle();
    ASSERT_EQ(2u, plat::headless::PopupMenusShown().size());
    EXPECT_EQ(CString(u"Hello from the text document.\nIts second line.\nAnother line.\n"), text->GetText());
    ExpectPicture(Frame()->GetSafeHwnd(), "popup");

    // ---- Ctrl+S saves it (57603, routed to the document) ----
    Keys({VK_CONTROL}, 'S');
    Settle();
    EXPECT_FALSE(text->IsModified());
    EXPECT_EQ("#name: Greeting\n#size: 17\n#bold: 1\n#align: 1\n#colour: 1\n#category: 1\n#priority: 7\nHello from the text document.\nIts second line.\nAnother line.\n",
              ReadFile(folder / "a.txt"));
    ExpectPicture(Frame()->GetSafeHwnd(), "saved");

    // ---- the note changed and closed: the message box answered No ----
    ClickAt(CentreOf(ViewOf(note)->GetSafeHwnd()));
    Settle();
    ASSERT_EQ(note, Active());
    plat::headless::PickPopupMenuItem(ID_EDIT_UPPER_CASE);
    ClickAt(CentreOf(ViewOf(note)->GetSafeHwnd()), VK_RBUTTON);
    Settle();
    EXPECT_EQ(CString(u"MILK\nBREAD\n"), note->GetText());
    plat::headless::AnswerMessageBox(IDNO);
    plat::headless::PickPopupMenuItem(ID_FILE_CLOSE);
    ClickAt(MenuItem(0));
    Settle();
    const auto boxes = plat::headless::MessageBoxesShown();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(IDNO, boxes[0].answer);
    EXPECT_NE(std::u16string::npos, boxes[0].text.find(u"b.note")) << "it names the document";
    EXPECT_EQ(1u, OpenDocuments().size()) << "No closes it unsaved";
    EXPECT_EQ(kNoteFile, ReadFile(folder / "b.note"));
    EXPECT_EQ(1, static_cast<int>(::SendMessageW(tree, TVM_GETCOUNT, 0, 0)));
    ExpectPicture(Frame()->GetSafeHwnd(), "closed");
}

TEST_F(demo_program, new_documents_the_window_menu_and_the_bars_follow)
{
    // Ctrl+N: a new, untitled text; the pane lists it, the command bar's
    // Save follows the active document's modified flag.
    Keys({VK_CONTROL}, 'N');
    Settle();
    ASSERT_EQ(3u, OpenDocuments().size());
    DemoDocument* fresh = Active();
    ASSERT_NE(nullptr, fresh);
    EXPECT_TRUE(fresh->IsKindOf(LUM_RUNTIME_CLASS(DemoTextDocument)));
    EXPECT_TRUE(fresh->GetPathName().IsEmpty());
    EXPECT_EQ(3, static_cast<int>(::SendMessageW(Frame()->m_documentsBar.GetTree(), TVM_GETCOUNT, 0, 0)));
    CToolBar& bar = Frame()->m_toolBar;
    EXPECT_NE(0u, bar.GetButtonStyle(bar.CommandToIndex(ID_FILE_SAVE)) & TBBS_DISABLED) << "nothing to save";
    fresh->SetText(u"typed");
    Settle();
    EXPECT_EQ(0u, bar.GetButtonStyle(bar.CommandToIndex(ID_FILE_SAVE)) & TBBS_DISABLED);

    // Window > Next from the menu bar, then Cascade: the active one on top.
    plat::headless::PickPopupMenuItem(ID_WINDOW_NEXT);
    ClickAt(MenuItem(3));
    Settle();
    EXPECT_NE(fresh, Active());
    plat::headless::PickPopupMenuItem(ID_WINDOW_CASCADE);
    ClickAt(MenuItem(3));
    Settle();
    CFrameWnd* activeFrame = Active()->GetFrames().front();
    EXPECT_EQ(activeFrame->GetSafeHwnd(), ::GetTopWindow(Frame()->m_hWndMDIClient));

    // View > Documents hides the pane and gives its strip to the documents.
    plat::headless::PickPopupMenuItem(IDW_DOCUMENTS_BAR);
    ClickAt(MenuItem(2));
    Settle();
    EXPECT_FALSE(Frame()->m_documentsBar.IsWindowVisible());
    RECT client{};
    ::GetWindowRect(Frame()->m_hWndMDIClient, &client);
    EXPECT_EQ(0, client.left);
    const auto menus = plat::headless::PopupMenusShown();
    ASSERT_EQ(3u, menus.size());
    EXPECT_EQ(u"&Documents", menus[2].items[1].text);
    EXPECT_NE(0u, menus[2].items[1].state & MF_CHECKED) << "checked while it showed";
}

// The script view alone: a script in the code editor, styled as the IDE
// styles its script views.
const char kScriptFile[] =
    "// totals\nvar total = 0;\nfunction add(n) {\n\tif (n) {\n\t\ttotal += n;\n\t}\n\treturn total;\n}\n";

class demo_script : public demo_program {
protected:
    void WriteDocuments() override { WriteFile(folder / "s.js", kScriptFile); }

    CLumcodeedit& Editor()
    {
        return static_cast<DemoScriptView*>(ViewOf(Document(0)))->Editor();
    }

    // A screen point on the line, `x` pixels into the editor.
    POINT OnLine(int line, int x)
    {
        const CRect first = static_cast<DemoScriptView*>(ViewOf(Document(0)))->FirstLineOnScreen();
        return POINT{first.left + x, first.top + first.Height() * line + first.Height() / 2};
    }
};

TEST_F(demo_script, typing_composing_members_undo_and_a_breakpoint)
{
    ASSERT_EQ(1u, OpenDocuments().size());
    CLumcodeedit& edit = Editor();
    const CString loaded = edit.GetText();
    EXPECT_EQ(CString::FromUtf8(kScriptFile), loaded);
    EXPECT_EQ(5, edit.GetStyleAt(edit.GetPositionFromLine(1))) << "\"var\" is a keyword";
    EXPECT_EQ(2, edit.GetStyleAt(0)) << "a line comment";
    EXPECT_FALSE(edit.GetModify());
    ExpectPicture(Frame()->GetSafeHwnd(), "script-start");

    // ---- typed on the last line: a member list after "." ----
    ClickAt(OnLine(8, 60));
    Settle();
    ASSERT_EQ(edit.GetPositionFromLine(8), edit.GetCurrentPos());
    plat::headless::Characters(u"var s = this.ds1.");
    Settle();
    codeedit::MemberListView list = codeedit::DescribeMemberList(edit);
    ASSERT_TRUE(list.shown) << "\".\" asks the view for members";
    EXPECT_EQ((std::vector<std::u16string>{u"set", u"setX", u"get"}), list.rows);
    plat::headless::Characters(u"se");
    Press(VK_DOWN);
    Settle();
    list = codeedit::DescribeMemberList(edit);
    ASSERT_TRUE(list.shown);
    EXPECT_EQ((std::vector<std::u16string>{u"set", u"setX"}), list.rows);
    EXPECT_EQ(1, list.selected);
    EXPECT_EQ(u"setX(value)", list.tip);
    ExpectPicture(Frame()->GetSafeHwnd(), "script-members");
    // The list is a popup of its own, over the frame.
    ASSERT_NE(nullptr, list.popup);
    ExpectPicture(list.popup, "script-member-list");
    Press(VK_RETURN);
    Settle();
    EXPECT_FALSE(codeedit::DescribeMemberList(edit).shown);
    EXPECT_EQ(CString::FromUtf8(std::string(kScriptFile) + "var s = this.ds1.setX"), edit.GetText());
    ExpectPicture(Frame()->GetSafeHwnd(), "script-chosen");

    // ---- a Hangul syllable through the input method ----
    plat::headless::Characters(u"(\"");
    HWND editor = edit.GetSafeHwnd();
    plat::headless::SetKeyboardLayout(reinterpret_cast<HKL>(static_cast<uintptr_t>(0x04120412)));
    ASSERT_TRUE(plat::headless::ImeSetOpen(editor, true));
    ASSERT_TRUE(plat::headless::ImeCompose(editor, "ㅎ"));
    ASSERT_TRUE(plat::headless::ImeCompose(editor, "하"));
    ASSERT_TRUE(plat::headless::ImeCompose(editor, "한"));
    Settle();
    // The bundled font set has no Hangul glyphs: the syllable takes no
    // room in the pictures, the text holds it.
    ExpectPicture(Frame()->GetSafeHwnd(), "script-composing");
    ASSERT_TRUE(plat::headless::ImeCommit(editor, "한"));
    plat::headless::Characters(u"\");");
    Settle();
    EXPECT_EQ(CString::FromUtf8(std::string(kScriptFile) + "var s = this.ds1.setX(\"한\");"), edit.GetText());
    EXPECT_TRUE(edit.GetModify());
    // Every edit is in the document, so saving writes what is shown.
    EXPECT_EQ(edit.GetText(), Document(0)->GetText());
    EXPECT_TRUE(Document(0)->IsModified());
    ExpectPicture(Frame()->GetSafeHwnd(), "script-typed");

    // ---- Ctrl+Z back to the save point ----
    int presses = 0;
    while (edit.GetModify() && presses < 20) {
        Keys({VK_CONTROL}, 'Z');
        ++presses;
    }
    Settle();
    EXPECT_FALSE(edit.GetModify());
    EXPECT_EQ(loaded, edit.GetText());
    EXPECT_FALSE(edit.CanUndo()) << "nothing before the save point";
    EXPECT_EQ(loaded, Document(0)->GetText());
    ExpectPicture(Frame()->GetSafeHwnd(), "script-undone");

    // ---- a click in the marker margin toggles line 4's breakpoint ----
    ClickAt(OnLine(4, 38));
    Settle();
    EXPECT_TRUE(edit.HasBreakpoint(4));
    EXPECT_EQ(4, edit.FindMarker(0, static_cast<int>(codeedit::kBreakpointMask), 1));
    ExpectPicture(Frame()->GetSafeHwnd(), "script-breakpoint");
    ClickAt(OnLine(4, 38));
    Settle();
    EXPECT_FALSE(edit.HasAnyBreakpoint()) << "a second click takes it away";

    // A change the document makes (a command, another view) is shown.
    Document(0)->SetText(u"var t;\n");
    EXPECT_EQ(CString(u"var t;\n"), edit.GetText());
}

}  // namespace DemoProgramTest_ns
