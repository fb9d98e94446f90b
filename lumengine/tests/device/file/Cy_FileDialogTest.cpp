// The file dialogs headless, with the answers scripted: the default
// extension rule, the multiple-open answer, the download's filter, and the
// dialog command, which runs even while the synchronous flag is set on the
// device-API thread and has the window's thread show the dialog; the
// hook that places a dialog against its owner.
#include "lumengine/device/Cy_DeviceAPIResult.h"
#include "lumengine/device/commands/Cy_DCMD_FileDialog.h"
#include "lumengine/device/file/Cy_FileDialog.h"
#include "lumengine/device/file/Cy_FileTransfer.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace lumrt {
namespace {

// The tests climb from plain string rules to whole dialogs, with the headless back end standing in
// for the user: an answer or a cancel is scripted before the dialog that consumes it, and the back
// end logs what was shown. FileDialogCommand sends its commands to the device thread and pumps
// messages on the test's own, since the dialog needs the window's thread to appear. Upload and
// download call their dialogs directly. The last two tests cover placement, first by calling
// PositionHook on plain windows, then by opening dialogs and reading the position the chooser was
// asked for.
TEST(Cy_FileDialog, DefaultExtensionRule)
{
    // An extension is added only where the chosen name has none: "my.notes" stays, and so does
    // "/d/", which has no name at all. Of several patterns the first counts, so "*.txt;*.log"
    // gives ".txt". "*.*" supplies nothing; in the fourth case the ".log" comes from the pair
    // after it. Index -1 adds nothing.
    struct Case {
        const char16_t* filter;
        int index;
        const char16_t* chosen;
        const char16_t* result;
    } cases[] = {
        {Cy_FileDialog::kDefaultFilter, 0, u"/d/notes", u"/d/notes"},
        {u"Text(*.txt;*.log)|*.txt;*.log|", 0, u"/d/notes", u"/d/notes.txt"},
        {u"Text(*.txt;*.log)|*.txt;*.log|", 0, u"/d/my.notes", u"/d/my.notes"},
        {u"All|*.*|Log|*.log|", 0, u"/d/notes", u"/d/notes.log"},
        {u"Text|*.txt|", -1, u"/d/notes", u"/d/notes"},
        {u"Text|*.txt|", 0, u"/d/", u"/d/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cy_FileDialog::ApplyDefaultExtension(c.filter, c.index, c.chosen), Cy_XString(c.result))
            << Cy_XString(c.filter).ToUtf8String();
}

TEST(Cy_FileDialog, MultipleAnswersAndDownloadFilters)
{
    // A single string is already the full path. sizeof / 2 gives the length in char16_t, with the
    // literal's own terminator included.
    const char16_t one[] = u"/d/a.txt\0\0";
    EXPECT_EQ(Cy_FileDialog::SplitMultipleAnswer(one, sizeof one / 2), (std::vector<Cy_XString>{u"/d/a.txt"}));
    // With several strings the first is the folder and the rest are names, each joined to it by a
    // slash. Take care when changing the names: \0 is an octal escape, so a name starting with a
    // digit from 0 to 7 would be swallowed by it.
    const char16_t two[] = u"/d\0a.txt\0b.txt\0\0";
    EXPECT_EQ(Cy_FileDialog::SplitMultipleAnswer(two, sizeof two / 2),
              (std::vector<Cy_XString>{u"/d/a.txt", u"/d/b.txt"}));
    // The name's extension makes the first pair and "All" follows; a name without an extension
    // leaves "All" alone.
    EXPECT_EQ(CyDownloadFilter(u"x.pdf"), Cy_XString(u"pdf(*.pdf)|*.pdf|All(*.*)|*.*|"));
    EXPECT_EQ(CyDownloadFilter(u"x"), Cy_XString(u"All(*.*)|*.*|"));
}

// Messages are counted apart from records because a cancelled multiple open sends a message that
// carries no record, and RunDialog still has to see it arrive.
struct DialogWindow : Cy_Window {
    std::vector<Cy_ObjectPtrT<Cy_FileDialogEventInfo>> records;
    int messages = 0;
    int WindowMessageProc(uint32_t code, Cy_WndMsgParam p1, Cy_WndMsgParam p2) override
    {
        if (code != kMsgDataResult)
            return Cy_Window::WindowMessageProc(code, p1, p2);
        ++messages;
        // The cast gives null when the message brings no dialog record; the message has been
        // counted by then.
        if (auto* record = dynamic_cast<Cy_FileDialogEventInfo*>(p2.GetObject()))
            records.emplace_back(record);
        return 0;
    }
};

// Runs the real manager thread against a headless window that belongs to the test's thread.
class FileDialogCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        window = new DialogWindow;
        window->AddRef();
        ASSERT_EQ(window->Create(WS_POPUP, 0, 0, 10, 10, nullptr, 0), 1);
        dialog = new Cy_FileDialog;
        Cy_DeviceAPIManager::GetManager().Init();
        Cy_DeviceAPIManager::GetManager().Start();
    }
    void TearDown() override
    {
        // The device thread is stopped first, so no command is still using the dialog or the
        // window when they go.
        Cy_DeviceAPIManager::GetManager().Stop();
        dialog.Reset();
        window->Destroy();
        // Takes out what is still queued while the fixture's reference keeps the window object
        // alive.
        Pump();
        window->Release();
        plat::headless::Reset();
    }
    // Empties this thread's queue without blocking. The null window takes messages for every
    // window of the thread, including the device thread's request to show a dialog.
    static void Pump()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }
    // Sends one dialog command and pumps until its message is back. The flag is set to show that
    // this command goes to the device thread all the same: run at once, it would have answered
    // before Request returned.
    void RunDialog(int type, const char16_t* name)
    {
        // Compared as a difference, since the window keeps counting over several calls in one
        // test.
        const int before = window->messages;
        Cy_DeviceAPIManager& manager = Cy_DeviceAPIManager::GetManager();
        manager.SetSync(1);
        manager.Request(new Cy_DCMD_FileDialog_Open(window, dialog.Get(), u"Pick", type, u"", name, nullptr));
        manager.SetSync(0);
        // The dialog waits for this thread: nothing has come back yet.
        EXPECT_EQ(window->messages, before);
        // The limit turns an answer that never comes into a failed expectation instead of a hang.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (window->messages == before && std::chrono::steady_clock::now() < end) {
            Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(window->messages, before + 1);
    }

    DialogWindow* window = nullptr;
    Cy_ObjectPtrT<Cy_FileDialog> dialog;
};

TEST_F(FileDialogCommand, ChoicesBecomeRecords)
{
    // The log may already hold dialogs from before; the count marks where this test's own begin.
    const size_t shownBefore = plat::headless::FileDialogsShown().size();
    dialog->SetFilter(u"Text(*.txt;*.log)|*.txt;*.log|");
    // Answered without an extension, so the record must show the ".txt" that the first filter
    // adds.
    plat::headless::AnswerFileDialog({u"/tmp/notes"});
    RunDialog(Cy_FileDialog::kSave, u"notes");
    plat::headless::CancelFileDialog();
    RunDialog(Cy_FileDialog::kOpen, u"");
    plat::headless::AnswerFileDialog({u"/tmp/one.txt"});
    RunDialog(Cy_FileDialog::kOpenMultiple, u"");
    // A cancelled multiple open is a message without a record.
    plat::headless::CancelFileDialog();
    RunDialog(Cy_FileDialog::kOpenMultiple, u"");
    // Four dialogs but three records: the cancelled multiple open has none.
    ASSERT_EQ(window->records.size(), 3u);
    EXPECT_EQ(window->records[0]->reason, 2);
    ASSERT_EQ(window->records[0]->files.size(), 1u);
    EXPECT_EQ(window->records[0]->files[0].fullpath, Cy_XString(u"/tmp/notes.txt"));
    EXPECT_EQ(window->records[0]->files[0].filename, Cy_XString(u"notes.txt"));
    // The folder part keeps its trailing slash, so path and filename joined give fullpath.
    EXPECT_EQ(window->records[0]->files[0].path, Cy_XString(u"/tmp/"));
    // A cancelled single open, unlike the multiple one, does deliver a record: reason 0 and no
    // files.
    EXPECT_EQ(window->records[1]->reason, 0);
    EXPECT_TRUE(window->records[1]->files.empty());
    EXPECT_EQ(window->records[2]->reason, 3);
    ASSERT_EQ(window->records[2]->files.size(), 1u);
    EXPECT_EQ(window->records[2]->files[0].fullpath, Cy_XString(u"/tmp/one.txt"));

    auto shown = plat::headless::FileDialogsShown();
    // Drops the earlier entries, so that index 0 is this test's first dialog.
    shown.erase(shown.begin(), shown.begin() + static_cast<long>(shownBefore));
    // Cancelled dialogs are logged too.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].title, u"Pick");
    EXPECT_EQ(shown[0].name, u"notes");
    ASSERT_EQ(shown[0].filters.size(), 1u);
    EXPECT_EQ(shown[0].filters[0].second, u"*.txt;*.log");
}

}  // namespace
}  // namespace lumrt

namespace lumrt {
namespace {

TEST(Cy_FileTransfer, UploadChoicesAndDownloadQuestion)
{
    plat::headless::Reset();
    const size_t before = plat::headless::FileDialogsShown().size();
    Cy_ObjectPtrT<Cy_FileUpload> upload(new Cy_FileUpload(u"up"));
    Cy_ObjectPtrT<Cy_FileUploadItem> item(new Cy_FileUploadItem(u"files"));
    plat::headless::AnswerFileDialog({u"/tmp/a.txt", u"/tmp/b.txt"});
    // With 1 the multiple dialog is shown, as the kind of shown[0] confirms below. 0 means that
    // files were chosen, -1 that the user cancelled.
    EXPECT_EQ(upload->FindClick(*item, 1), 0);
    ASSERT_EQ(item->m_files.size(), 2u);
    // A cancel keeps what was chosen before.
    plat::headless::CancelFileDialog();
    EXPECT_EQ(upload->FindClick(*item, 0), -1);
    ASSERT_EQ(item->m_files.size(), 2u);
    Cy_XString path;
    item->m_files[1]->GetFullPath(path);
    EXPECT_EQ(path, Cy_XString(u"/tmp/b.txt"));
    plat::headless::AnswerFileDialog({u"/tmp/c.txt"});
    // A new choice replaces the list instead of adding to it: two files become one.
    EXPECT_EQ(upload->FindClick(*item, 0), 0);
    EXPECT_EQ(item->m_files.size(), 1u);

    // The download asks with its own filter first; without a platform
    // global nothing is loaded.
    Cy_ObjectPtrT<Cy_FileDownload> download(new Cy_FileDownload);
    plat::headless::AnswerFileDialog({u"/tmp/x"});
    // Null although a file was chosen: the dialog comes first, and the load after it needs a
    // platform global.
    EXPECT_EQ(download->Download(nullptr, u"http://127.0.0.1/x.pdf", u"x.pdf"), nullptr);
    plat::headless::CancelFileDialog();
    EXPECT_EQ(download->Download(nullptr, u"http://127.0.0.1/y", u"y"), nullptr);
    auto shown = plat::headless::FileDialogsShown();
    shown.erase(shown.begin(), shown.begin() + static_cast<long>(before));
    // Three uploads and two downloads, so index 3 is the first download and index 4 the second.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].kind, plat::FileDialogKind::kOpenMultiple);
    EXPECT_EQ(shown[3].title, u"FileSave");
    EXPECT_EQ(shown[3].name, u"x.pdf");
    ASSERT_EQ(shown[3].filters.size(), 2u);
    EXPECT_EQ(shown[3].filters[0].first, u"pdf(*.pdf)");
    EXPECT_EQ(shown[3].filters[0].second, u"*.pdf");
    // "y" has no extension, so "All" is the single filter.
    ASSERT_EQ(shown[4].filters.size(), 1u);
    EXPECT_EQ(shown[4].filters[0].second, u"*.*");
    plat::headless::Reset();
}

}  // namespace
}  // namespace lumrt

namespace lumrt {
namespace {

// Registers the class at the first call and remembers the result, since a class name can be
// registered once. If that fails the name is empty, window creation fails with it, and the tests
// stop at their check of the owner.
const char16_t* PlainClass()
{
    static const bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &DefWindowProcW;
        wc.lpszClassName = u"LumPlacementTest";
        return RegisterClassExW(&wc) != 0;
    }();
    return registered ? u"LumPlacementTest" : u"";
}

// For a WS_POPUP window the parent argument sets the owner, which is what the hook measures
// against.
HWND Popup(HWND owner, int x, int y, int width, int height)
{
    return CreateWindowExW(0, PlainClass(), u"", WS_POPUP, x, y, width, height, owner, nullptr, nullptr, nullptr);
}

// The hook is handed a child of the dialog and not the dialog itself, so it has to go to the
// parent to move anything. This empty child plays that part.
HWND HookIn(HWND dialog)
{
    return CreateWindowExW(0, PlainClass(), u"", WS_CHILD, 0, 0, 0, 0, dialog, nullptr, nullptr, nullptr);
}

// The upper left corner in screen coordinates.
POINT Corner(HWND hwnd)
{
    RECT r{};
    GetWindowRect(hwnd, &r);
    return POINT{r.left, r.top};
}

// The hook with windows of the test's own: a dialog opens centred by the
// owner's and its own right and bottom edges, where the last one was closed
// while the owner stays put, centred again once it moved, and on the
// desktop for an owner without a size.
TEST(Cy_FileDialog, PositionHookCentresOrReturnsToTheLastCorner)
{
    plat::headless::Reset();
    HWND owner = Popup(nullptr, 123, 45, 1001, 701);
    ASSERT_NE(owner, nullptr);
    struct Step {
        const char* what;
        int ownerX, ownerY;  // where the owner is moved first
        // The owner is 1001 by 701, so at 123, 45 its right and bottom edges are 1124 and 746. The
        // dialog opens at 0, 0 with edges 800 and 560, which gives 123 + 162 = 285 and 45 + 93 =
        // 138. At 200, 100 the edges are 1201 and 801 and the result is 400, 220, halves rounded
        // down.
        POINT placed;
        // Becomes the expected place of the next step if the owner has not moved by then.
        POINT movedTo;  // where the user leaves the dialog
    } steps[] = {
        {"centred", 123, 45, {123 + (1124 - 800) / 2, 45 + (746 - 560) / 2}, {10, 20}},
        {"where it was closed", 123, 45, {10, 20}, {30, 40}},
        {"owner moved", 200, 100, {200 + (1201 - 800) / 2, 100 + (801 - 560) / 2}, {0, 0}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Moves without resizing; the two zeros are ignored because of SWP_NOSIZE.
        SetWindowPos(owner, nullptr, step.ownerX, step.ownerY, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        HWND dialog = Popup(owner, 0, 0, 800, 560);
        HWND hook = HookIn(dialog);
        EXPECT_EQ(Cy_FileDialog::PositionHook(hook, WM_INITDIALOG, 0, 0), 1u);
        const POINT placed = Corner(dialog);
        EXPECT_EQ(placed.x, step.placed.x);
        EXPECT_EQ(placed.y, step.placed.y);
        RECT size{};
        GetWindowRect(dialog, &size);
        // The hook moves the dialog and leaves its width as it was.
        EXPECT_EQ(size.right - size.left, 800);
        SetWindowPos(dialog, nullptr, step.movedTo.x, step.movedTo.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        // Sent while the dialog still exists, because its corner is what the next opening returns
        // to. The hook is called without an object, so the corner outlives the single dialog.
        EXPECT_EQ(Cy_FileDialog::PositionHook(hook, WM_DESTROY, 0, 0), 1u);
        // Messages the hook has no use for give 0.
        EXPECT_EQ(Cy_FileDialog::PositionHook(hook, WM_SIZE, 0, 0), 0u);
        DestroyWindow(dialog);
    }
    RECT desktop{};
    GetWindowRect(GetDesktopWindow(), &desktop);
    // With no size there is nothing to centre on, so the desktop's rectangle takes the owner's
    // place, and the corner left by the last step is not used.
    HWND sizeless = Popup(nullptr, 0, 0, 0, 0);
    HWND dialog = Popup(sizeless, 0, 0, 800, 560);
    HWND hook = HookIn(dialog);
    Cy_FileDialog::PositionHook(hook, WM_INITDIALOG, 0, 0);
    EXPECT_EQ(Corner(dialog).x, desktop.left + (desktop.right - 800) / 2);
    EXPECT_EQ(Corner(dialog).y, desktop.top + (desktop.bottom - 560) / 2);
    DestroyWindow(dialog);
    DestroyWindow(sizeless);
    DestroyWindow(owner);
}

// Through the common dialogs: each of the three kinds the hook serves asks
// the chooser to open where the hook placed it.
TEST(Cy_FileDialog, TheChooserOpensWhereTheHookPlacedIt)
{
    plat::headless::Reset();
    HWND owner = Popup(nullptr, 321, 54, 1003, 703);
    ASSERT_NE(owner, nullptr);
    // The dialog first stands at the owner's corner: it comes out centred.
    const POINT centred{321 + (1003 - plat::kFileChooserSize.cx) / 2, 54 + (703 - plat::kFileChooserSize.cy) / 2};
    Cy_ObjectPtrT<Cy_FileDialog> dialog(new Cy_FileDialog);
    dialog->SetOwnerWnd(owner);
    // The owner stays put, so the second and third openings may return to the last corner; nobody
    // moved the chooser, and that corner is the centred one again.
    for (int type : {Cy_FileDialog::kOpen, Cy_FileDialog::kSave, Cy_FileDialog::kOpenMultiple}) {
        SCOPED_TRACE(type);
        plat::headless::AnswerFileDialog({u"/tmp/placed.txt"});
        Cy_FileDialogResult result;
        EXPECT_EQ(dialog->Open(u"Placed", type, u"", u"", result), 0);
        EXPECT_EQ(result.kind, type);
        // The log grows with each opening, so the newest entry is taken from the back.
        const auto shown = plat::headless::FileDialogsShown();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().owner, owner);
        // The position is optional and must be present before it is read.
        ASSERT_TRUE(shown.back().position.has_value());
        // The same edge rule as in the test before gives true centring here, because the dialog
        // starts at the owner's corner: the owner's right edge is 321 + 1003 and the dialog's 321
        // + cx, so the 321 cancels out and (1003 - cx) / 2 remains as the offset.
        EXPECT_EQ(shown.back().position->x, centred.x);
        EXPECT_EQ(shown.back().position->y, centred.y);
    }
    DestroyWindow(owner);
    plat::headless::Reset();
}

}  // namespace
}  // namespace lumrt
