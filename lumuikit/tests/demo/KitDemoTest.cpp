// The kit's demonstration program end to end on the headless back end,
// driven as a user drives it: two documents from a folder; the Documents
// pane's caption dragged off (the pane floats) and let go at the frame's
// right edge (it docks there); the Name row of the property grid edited;
// the lines' report sorted by a click on its Length caption; Upper Case
// picked from the menu bar's Edit menu and Append Line from the view's
// context menu (both popup bars); the Options dialog opened from the
// Tools menu and made larger by its size grip. The picture at each step
// is compared with the PNGs in reference/ (drawn under the bundled font
// set), pixel for pixel; the Python driver (test_kit_demo_e2e.py) compares
// the screen of the same road on GTK with them. The pane layout the frame
// saves as it goes is the one a new run shows.
//
// LUM_UPDATE_REFERENCES=1 writes the references anew from this run; look
// at them before committing them.
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPMenuBar.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lumuikit/demo/KitDemoApp.h"
#include "lumuikit/demo/KitDemoIds.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceEdit.h"
#include "lumuikit/propgrid/CXTPPropertyGridItem.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "lumuikit/report/CXTPReportColumn.h"
#include "lumuikit/report/CXTPReportRecord.h"
#include "lumuikit/report/CXTPReportRecordItem.h"
#include "lumuikit/report/CXTPReportRow.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/demo/DemoBars.h"
#include "lummfc/demo/DemoDocument.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/docview/CView.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <stdlib.h>

namespace KitDemoTest_ns {

namespace fs = std::filesystem;
using namespace kitdemo;
using demo::DemoDocument;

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

POINT OnScreen(HWND hwnd, CPoint point)
{
    POINT p{point.x, point.y};
    ::ClientToScreen(hwnd, &p);
    return p;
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

// The screen point at the centre of a command bar's control.
POINT ControlCentre(CXTPCommandBar* bar, int index)
{
    return OnScreen(bar->GetSafeHwnd(), bar->GetControl(index)->GetRect().CenterPoint());
}

// A press at `from`, a move half-way and on to `to`, a release there, each
// when the loop that runs has handled the one before (a press takes the
// capture that the moves then go to).
void ScriptDrag(POINT from, POINT to)
{
    plat::headless::ScriptWhenBlocked([from] { plat::headless::MouseDown(from.x, from.y); });
    plat::headless::ScriptWhenBlocked(
        [from, to] { plat::headless::MouseMove((from.x + to.x) / 2, (from.y + to.y) / 2); });
    plat::headless::ScriptWhenBlocked([to] { plat::headless::MouseMove(to.x, to.y); });
    plat::headless::ScriptWhenBlocked([to] { plat::headless::MouseUp(to.x, to.y); });
}

class kit_demo_program : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/lumuikit-demo-XXXXXX";
        ASSERT_NE(nullptr, ::mkdtemp(pattern));
        folder = pattern;
        documents = folder / "documents";
        shots = folder / "shots";
        fs::create_directory(documents);
        fs::create_directory(shots);
        fs::create_directory(folder / "config");
        WriteFile(documents / "a.txt", kTextFile);
        WriteFile(documents / "b.note", kNoteFile);
        if (const char* home = std::getenv("XDG_CONFIG_HOME")) {
            hadConfigHome = true;
            savedConfigHome = home;
        }
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    }

    void TearDown() override
    {
        Stop();
        plat::headless::ResetServices();
        plat::headless::Reset();
        if (hadConfigHome)
            setenv("XDG_CONFIG_HOME", savedConfigHome.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    void Start()
    {
        app = std::make_unique<KitDemoApp>();
        app->SetCommandLine({CString(u"lumuikit_demo"), CString(u"--snapshot-dir"),
                             CString::FromUtf8(shots.string()), CString::FromUtf8(documents.string())});
        ASSERT_TRUE(app->InitInstance());
        Settle();
    }

    // The program ends as its main window goes (the layout saved then).
    void Stop()
    {
        if (!app)
            return;
        app->CloseAllDocuments(TRUE);
        if (app->m_pMainWnd)
            app->m_pMainWnd->DestroyWindow();
        app->ExitInstance();
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        app.reset();
        CWnd::DeleteTempMap();
        CMenu::DeleteTempMap();
    }

    // Runs what is queued as the program's pump would, then its idle work
    // (the panes and bars follow), then the paints that asked for.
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

    // A press, two moves and a release, each handled before the next.
    void DragWithPumps(POINT from, POINT to)
    {
        plat::headless::MouseDown(from.x, from.y);
        Settle();
        plat::headless::MouseMove((from.x + to.x) / 2, (from.y + to.y) / 2);
        Settle();
        plat::headless::MouseMove(to.x, to.y);
        Settle();
        plat::headless::MouseUp(to.x, to.y);
        Settle();
    }
    // Where the mouse rests before a picture: near the text view's top
    // left corner, where nothing shows it (the display driver rests it
    // there too).
    POINT RestPoint()
    {
        RECT r{};
        ::GetWindowRect(ViewOf(Document(0))->GetSafeHwnd(), &r);
        return POINT{r.left + 20, r.top + 20};
    }
    // In the report below its rows, right of the floating pane.
    POINT ReportEmptyPoint()
    {
        RECT r{};
        ::GetWindowRect(Frame()->m_linesReport.GetSafeHwnd(), &r);
        return POINT{r.right - 150, r.bottom - 15};
    }
    void Rest()
    {
        const POINT at = RestPoint();
        plat::headless::MouseMove(at.x, at.y);
        Settle();
    }

    KitDemoFrame* Frame() { return app->MainFrame(); }
    DemoDocument* Document(int index) { return static_cast<DemoDocument*>(demo::OpenDocuments().at(index)); }
    CView* ViewOf(CDocument* doc)
    {
        POSITION pos = doc->GetFirstViewPosition();
        return doc->GetNextView(pos);
    }
    DemoDocument* Active() { return static_cast<DemoDocument*>(Frame()->GetActiveDocument()); }
    CXTPMenuBar* MenuBar() { return Frame()->GetCommandBars()->GetMenuBar(); }
    CXTPDockingPane* Pane(UINT id) { return Frame()->m_paneManager.FindPane(static_cast<int>(id)); }
    // The centre of a docked pane's caption, on the screen.
    POINT CaptionOf(UINT id)
    {
        auto* group = static_cast<CXTPDockingPaneTabbedContainer*>(Pane(id)->GetContainer());
        CPoint grip = group->GetCaptionRect().CenterPoint();
        grip.x = group->GetCaptionRect().left + 30;
        return OnScreen(group->GetSafeHwnd(), grip);
    }
    // The side a docked pane's strip lies at, -1 when it is not docked.
    int DockedSide(UINT id)
    {
        const auto& arrangement = Frame()->m_paneManager.GetArrangement();
        const auto place = lumuikit::docking::Locate(arrangement, static_cast<int>(id));
        return place.state == lumuikit::docking::PaneState::Docked ? arrangement.strips[place.index].side : -1;
    }
    // The report's rows, by their line numbers.
    std::vector<int> ReportOrder()
    {
        std::vector<int> order;
        CXTPReportRows* rows = Frame()->m_linesReport.GetRows();
        for (int i = 0; i < rows->GetCount(); ++i)
            order.push_back(static_cast<int>(
                static_cast<CXTPReportRecordItemNumber*>(rows->GetAt(i)->GetRecord()->GetItem(0))->GetValue()));
        return order;
    }
    CString StatusLines()
    {
        CXTPStatusBar& bar = Frame()->m_statusBar;
        return bar.GetPaneText(bar.CommandToIndex(ID_INDICATOR_LINES));
    }

    // Compares the window's composed picture with reference `name`.
    void ExpectPicture(HWND hwnd, const std::string& name) { ExpectScreenPicture({hwnd}, name); }
    // The same for what the screen shows of the first window: the others
    // (popups it owns) laid over it at their places, in the order given.
    void ExpectScreenPicture(std::initializer_list<HWND> windows, const std::string& name)
    {
        plat::headless::Image image;
        const HWND base = *windows.begin();
        ASSERT_TRUE(plat::headless::GetComposedImage(base, &image)) << name;
        RECT at{};
        ::GetWindowRect(base, &at);
        for (HWND above : windows) {
            if (above == base)
                continue;
            plat::headless::Image popup;
            ASSERT_TRUE(plat::headless::GetComposedImage(above, &popup)) << name;
            RECT r{};
            ::GetWindowRect(above, &r);
            for (int y = 0; y < popup.height; ++y)
                for (int x = 0; x < popup.width; ++x) {
                    const int tx = r.left - at.left + x;
                    const int ty = r.top - at.top + y;
                    if (tx < 0 || ty < 0 || tx >= image.width || ty >= image.height)
                        continue;
                    std::copy_n(&popup.bgra[(static_cast<size_t>(y) * popup.width + x) * 4], 4,
                                &image.bgra[(static_cast<size_t>(ty) * image.width + tx) * 4]);
                }
        }
        const fs::path written = shots / (name + ".png");
        ASSERT_TRUE(plat::headless::SaveImagePng(image, written.string())) << name;
        const fs::path reference = fs::path(LUM_KIT_DEMO_REFERENCES) / (name + ".png");
        const char* update = std::getenv("LUM_UPDATE_REFERENCES");
        if (update != nullptr && std::string(update) == "1") {
            fs::copy_file(written, reference, fs::copy_options::overwrite_existing);
            return;
        }
        const std::string expected = ReadFile(reference);
        if (expected != ReadFile(written)) {
            const fs::path kept = fs::temp_directory_path() / ("lumuikit-demo-" + name + ".png");
            fs::copy_file(written, kept, fs::copy_options::overwrite_existing);
            ADD_FAILURE() << name << " differs from " << reference << "; this run's picture: " << kept;
        }
    }

    fs::path folder;
    fs::path documents;
    fs::path shots;
    std::string savedConfigHome;
    bool hadConfigHome = false;
    std::unique_ptr<KitDemoApp> app;
};

TEST_F(kit_demo_program, floats_docks_edits_sorts_picks_resizes_and_keeps_the_layout)
{
    Start();
    // ---- two documents in tabs, the panes at their first places ----
    ASSERT_EQ(2u, demo::OpenDocuments().size());
    DemoDocument* text = Document(0);
    DemoDocument* note = Document(1);
    EXPECT_EQ(note, Active()) << "the last opened is active";
    EXPECT_EQ(2, static_cast<int>(Frame()->m_documentsTree.GetCount()));
    EXPECT_EQ(CString(u"Lines: 2"), StatusLines());
    EXPECT_FALSE(Frame()->m_layoutLoaded) << "a first run has no saved layout";
    EXPECT_EQ(xtpPaneDockLeft, DockedSide(IDP_DOCUMENTS));
    EXPECT_EQ(xtpPaneDockRight, DockedSide(IDP_PROPERTIES));
    EXPECT_EQ(xtpPaneDockBottom, DockedSide(IDP_LINES));
    ExpectPicture(Frame()->GetSafeHwnd(), "start");

    // A click in the text's view makes it the active document; the panes follow.
    const POINT textView = CentreOf(ViewOf(text)->GetSafeHwnd());
    plat::headless::Click(textView.x, textView.y);
    Settle();
    ASSERT_EQ(text, Active());
    EXPECT_EQ(CString(u"Lines: 2"), StatusLines());
    EXPECT_EQ(CString(u"a.txt"), Frame()->m_propertiesGrid.FindItem(IDG_NAME)->GetValue());

    // ---- the Documents pane dragged off by its caption floats ----
    const POINT caption = CaptionOf(IDP_DOCUMENTS);
    const POINT dropped{caption.x + 250, caption.y + 150};
    DragWithPumps(caption, dropped);
    ASSERT_TRUE(Pane(IDP_DOCUMENTS)->IsFloating());
    CXTPDockingPaneMiniWnd* floating = Frame()->m_paneManager.GetFloatingFrame(Pane(IDP_DOCUMENTS));
    ASSERT_NE(nullptr, floating);
    ExpectPicture(floating->GetSafeHwnd(), "floating-pane");
    // A click on the report's empty part takes the focus from the pane
    // (its popup keeps it otherwise on one back end and not on the
    // other); the screen shows the floating pane over the frame.
    const POINT empty = ReportEmptyPoint();
    plat::headless::Click(empty.x, empty.y);
    Settle();
    Rest();
    ExpectScreenPicture({Frame()->GetSafeHwnd(), floating->GetSafeHwnd()}, "floating");
    // ... and its caption let go at the frame's right edge docks it there.
    CRect client;
    Frame()->GetClientRect(&client);
    DragWithPumps(CaptionOf(IDP_DOCUMENTS), OnScreen(Frame()->GetSafeHwnd(), CPoint(client.right - 5, 300)));
    EXPECT_FALSE(Pane(IDP_DOCUMENTS)->IsFloating());
    EXPECT_EQ(xtpPaneDockRight, DockedSide(IDP_DOCUMENTS));
    Rest();
    ExpectPicture(Frame()->GetSafeHwnd(), "docked");

    // ---- the grid's Name row edited: the document takes the name ----
    CXTPPropertyGrid& grid = Frame()->m_propertiesGrid;
    CRect nameValue = grid.FindItem(IDG_NAME)->GetValueRect();
    const POINT name = OnScreen(grid.GetGridView().GetSafeHwnd(), CPoint(nameValue.left + 20, nameValue.CenterPoint().y));
    plat::headless::Click(name.x, name.y);
    Settle();
    Keys({VK_CONTROL}, 'A');
    plat::headless::Characters(u"Greeting");
    Keys({}, VK_RETURN);
    Settle();
    EXPECT_EQ(CString(u"Greeting"), text->GetProperties().name);
    EXPECT_TRUE(text->IsModified());
    Rest();
    ExpectPicture(Frame()->GetSafeHwnd(), "grid-edited");

    // ---- the report sorted by a click on its Length caption ----
    EXPECT_EQ((std::vector<int>{1, 2}), ReportOrder());
    CXTPReportControl& report = Frame()->m_linesReport;
    const CRect length = report.GetColumns()->GetAt(2)->GetRect();
    const POINT lengthCaption = OnScreen(report.GetSafeHwnd(), CPoint(length.left + 20, length.CenterPoint().y));
    plat::headless::Click(lengthCaption.x, lengthCaption.y);
    Settle();
    EXPECT_EQ((std::vector<int>{2, 1}), ReportOrder()) << "16 letters before 29";
    Rest();
    ExpectPicture(Frame()->GetSafeHwnd(), "sorted");

    // ---- Edit > Upper Case from the menu bar (a popup bar) ----
    CXTPPopupBar* opened = nullptr;
    plat::headless::ScriptWhenBlocked([&] {
        opened = CXTPCommandBars::GetOpenPopup();
        ASSERT_NE(nullptr, opened);
        ExpectPicture(opened->GetSafeHwnd(), "edit-menu");
        const POINT upper = ControlCentre(opened, 1);
        plat::headless::Click(upper.x, upper.y);
    });
    const POINT editMenu = ControlCentre(MenuBar(), 1);
    plat::headless::Click(editMenu.x, editMenu.y);
    Settle();
    ASSERT_NE(nullptr, opened) << "the Edit menu dropped down";
    EXPECT_EQ(CString(u"HELLO FROM THE TEXT DOCUMENT.\nITS SECOND LINE.\n"), text->GetText());
    EXPECT_EQ((std::vector<int>{2, 1}), ReportOrder()) << "the report keeps its order for the new text";
    Rest();
    ExpectPicture(Frame()->GetSafeHwnd(), "menu-command");

    // ---- Append Line from the view's context menu ----
    opened = nullptr;
    plat::headless::ScriptWhenBlocked([&] {
        opened = CXTPCommandBars::GetOpenPopup();
        ASSERT_NE(nullptr, opened);
        ExpectPicture(opened->GetSafeHwnd(), "context-menu");
        const POINT append = ControlCentre(opened, 0);
        plat::headless::Click(append.x, append.y);
    });
    // The views kept their places as the client shrank: the text's is where it was left.
    const POINT textNow = CentreOf(ViewOf(text)->GetSafeHwnd());
    plat::headless::Click(textNow.x, textNow.y, VK_RBUTTON);
    Settle();
    ASSERT_NE(nullptr, opened) << "the context menu showed";
    EXPECT_EQ(CString(u"HELLO FROM THE TEXT DOCUMENT.\nITS SECOND LINE.\nAnother line.\n"), text->GetText());
    EXPECT_EQ(CString(u"Lines: 3"), StatusLines());
    EXPECT_EQ((std::vector<int>{3, 2, 1}), ReportOrder()) << "13, 16 and 29 letters";
    Rest();
    ExpectPicture(Frame()->GetSafeHwnd(), "context-command");

    // ---- Tools > Options: the dialog made larger by its grip ----
    HWND dialog = nullptr;
    CRect notesBefore;
    plat::headless::ScriptWhenBlocked([&] {
        const POINT options = ControlCentre(CXTPCommandBars::GetOpenPopup(), 0);
        plat::headless::Click(options.x, options.y);
    });
    plat::headless::ScriptWhenBlocked([&] {
        dialog = ::GetActiveWindow();
        ASSERT_NE(nullptr, ::GetDlgItem(dialog, IDC_OPTIONS_NOTES)) << "the Options dialog is up";
        ::GetWindowRect(::GetDlgItem(dialog, IDC_OPTIONS_NOTES), &notesBefore);
        RECT label{};
        ::GetWindowRect(::GetDlgItem(dialog, IDC_OPTIONS_LABEL), &label);
        plat::headless::MouseMove(label.left + 4, label.top + 4);
    });
    plat::headless::ScriptWhenBlocked([&] {
        ExpectPicture(dialog, "options");
        RECT r{};
        ::GetWindowRect(dialog, &r);
        ScriptDrag(POINT{r.right - 4, r.bottom - 4}, POINT{r.right + 76, r.bottom + 36});
        plat::headless::ScriptWhenBlocked([&] {
            RECT grown{};
            ::GetWindowRect(::GetDlgItem(dialog, IDC_OPTIONS_NOTES), &grown);
            EXPECT_EQ(CRect(notesBefore.left, notesBefore.top, notesBefore.right + 80, notesBefore.bottom + 40),
                      CRect(grown)) << "the notes take the growth";
            ExpectPicture(dialog, "options-resized");
            const POINT ok = CentreOf(::GetDlgItem(dialog, IDOK));
            plat::headless::Click(ok.x, ok.y);
        });
    });
    const POINT toolsMenu = ControlCentre(MenuBar(), 2);
    plat::headless::Click(toolsMenu.x, toolsMenu.y);
    Settle();
    ASSERT_NE(nullptr, dialog);
    EXPECT_FALSE(::IsWindow(dialog)) << "OK closed the dialog";

    // ---- a new run shows the layout the last one left ----
    Stop();
    Start();
    EXPECT_TRUE(Frame()->m_layoutLoaded);
    EXPECT_EQ(xtpPaneDockRight, DockedSide(IDP_DOCUMENTS));
    EXPECT_EQ(xtpPaneDockRight, DockedSide(IDP_PROPERTIES));
    EXPECT_EQ(xtpPaneDockBottom, DockedSide(IDP_LINES));
    ExpectPicture(Frame()->GetSafeHwnd(), "reloaded");
}

}  // namespace KitDemoTest_ns
