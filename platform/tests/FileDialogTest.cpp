// The common file dialogs over scripted answers: what a dialog shows (kind,
// title, filters, folder, name), the answer written back in the record's
// form (one path, a folder and names, the filter index), a buffer too small,
// cancel against failure, the folder browser's start-up callback, and the
// open and save dialogs' hook with the windows it is shown.
#include "platform/dialog/FileDialog.h"

#include "platform/debug/DebugOutput.h"
#include "platform/window/HeadlessScript.h"
#include "WindowTestSupport.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using plat::FileDialogKind;

// Runs the open, save and folder dialogs on the headless platform: a test scripts an answer, calls
// the dialog, then checks both what came back and the request that was recorded. The fixture
// supplies an owner window at 10,10, a buffer of 64 characters and a record filled in one place,
// and it resets the scripted services before and after so that no answer leaks into the next test.
// The hook test installs a chooser of its own and collects its findings through a global, because
// the hook is a plain function pointer.
class FileDialogTest : public wintest::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        plat::headless::ResetServices();
        owner = wintest::Top(10, 10, 200, 100);
        ASSERT_TRUE(owner);
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // object is gone.
        previousSink = plat::SetDebugSink([this](std::string_view text) { debug += text; });
        buffer.assign(64, u'\0');
    }
    void TearDown() override
    {
        plat::SetDebugSink(previousSink);
        plat::headless::ResetServices();
        WindowTest::TearDown();
    }

    // The record keeps the buffer's address and size as they are now, so a test that resizes the
    // buffer must do so before calling this.
    OPENFILENAMEW Record(DWORD flags)
    {
        OPENFILENAMEW ofn{};
        ofn.lStructSize = sizeof ofn;
        ofn.hwndOwner = owner;
        // Pairs of label and pattern, each ended by a null; the literal's own terminator adds the
        // second null that closes the list.
        ofn.lpstrFilter = u"Text(*.txt)\0*.txt\0All(*.*)\0*.*\0";
        ofn.nFilterIndex = 2;
        ofn.lpstrFile = buffer.data();
        ofn.nMaxFile = DWORD(buffer.size());
        ofn.lpstrInitialDir = u"C:\\work";
        ofn.lpstrTitle = u"Pick";
        ofn.Flags = flags;
        return ofn;
    }

    HWND owner = nullptr;
    std::u16string buffer;
    std::string debug;
    plat::DebugSink previousSink;
};

TEST_F(FileDialogTest, OpenShowsTheRecordAndWritesThePathBack)
{
    buffer.replace(0, 5, u"a.txt");
    plat::headless::AnswerFileDialog({u"/data/report.txt"}, 0);
    OPENFILENAMEW ofn = Record(OFN_NOCHANGEDIR);
    ASSERT_TRUE(GetOpenFileNameW(&ofn));
    EXPECT_EQ(std::u16string(buffer.c_str()), u"/data/report.txt");
    // The scripted index counts from zero and the record from one, so answer 0 turns the record's
    // 2 into 1.
    EXPECT_EQ(ofn.nFilterIndex, 1u);
    // "/data/" is 6 characters, so the name starts at 6; "report" and the dot take 7 more, so the
    // extension starts at 13.
    EXPECT_EQ(ofn.nFileOffset, 6);
    EXPECT_EQ(ofn.nFileExtension, 13);

    const auto shown = plat::headless::FileDialogsShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, FileDialogKind::kOpen);
    EXPECT_EQ(shown[0].owner, owner);
    EXPECT_EQ(shown[0].title, u"Pick");
    ASSERT_EQ(shown[0].filters.size(), 2u);
    EXPECT_EQ(shown[0].filters[0].first, u"Text(*.txt)");
    EXPECT_EQ(shown[0].filters[1].second, u"*.*");
    EXPECT_EQ(shown[0].filterIndex, 1);
    EXPECT_EQ(shown[0].folder, u"C:\\work");
    EXPECT_EQ(shown[0].name, u"a.txt");
    EXPECT_TRUE(shown[0].answered);
}

TEST_F(FileDialogTest, SaveAsksAboutOverwritingAndKeepsTheFilterShown)
{
    plat::headless::AnswerFileDialog({u"/data/name"});
    OPENFILENAMEW ofn = Record(OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR);
    ASSERT_TRUE(GetSaveFileNameW(&ofn));
    // No index was scripted, so the record's own 2 stands.
    EXPECT_EQ(ofn.nFilterIndex, 2u);
    EXPECT_EQ(ofn.nFileExtension, 0);
    EXPECT_EQ(plat::headless::FileDialogsShown().at(0).kind, FileDialogKind::kSave);
}

TEST_F(FileDialogTest, SeveralFilesComeAsTheFolderAndTheirNames)
{
    plat::headless::AnswerFileDialog({u"/d/a.txt", u"/d/b.txt", u"/d/c.txt"});
    OPENFILENAMEW ofn = Record(0x81A08);
    ASSERT_TRUE(GetOpenFileNameW(&ofn));
    // "/d" with its null is 3 characters and each name with its null 6, so 3 + 18 = 21; the
    // further null at 21 closes the list. The explicit length keeps the nulls inside the literal.
    EXPECT_EQ(buffer.substr(0, 21), std::u16string(u"/d\0a.txt\0b.txt\0c.txt\0", 21));
    EXPECT_EQ(buffer[21], u'\0');
    EXPECT_EQ(ofn.nFileOffset, 3);
    EXPECT_EQ(plat::headless::FileDialogsShown().at(0).kind, FileDialogKind::kOpenMultiple);

    // One file of a multiple choice is its full path.
    plat::headless::AnswerFileDialog({u"/d/a.txt"});
    ASSERT_TRUE(GetOpenFileNameW(&ofn));
    EXPECT_EQ(std::u16string(buffer.c_str()), u"/d/a.txt");
    // Index 8 ends the path. Index 9 still held the "b" of "b.txt" from the answer before, so a
    // null here shows that the list was closed again.
    EXPECT_EQ(buffer[9], u'\0');
}

TEST_F(FileDialogTest, ABufferTooSmallTellsTheSizeItNeeds)
{
    buffer.assign(8, u'\0');
    plat::headless::AnswerFileDialog({u"/d/a.txt", u"/d/b.txt"});
    OPENFILENAMEW ofn = Record(0x81A08);
    EXPECT_FALSE(GetOpenFileNameW(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), DWORD(FNERR_BUFFERTOOSMALL));
    // The needed size, 2 + 5 + 5 + 4 = 16, comes back as a number in the first character, not as
    // text.
    EXPECT_EQ(buffer[0], u'\x10');  // "/d", two names, four ends
    EXPECT_EQ(buffer[1], u'\0');
}

TEST_F(FileDialogTest, CancelIsNoFailureButAMissingAnswerIs)
{
    plat::headless::CancelFileDialog();
    OPENFILENAMEW ofn = Record(0);
    EXPECT_FALSE(GetOpenFileNameW(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    // The one scripted cancel was used up by the first call, so this call finds no answer and
    // reports a failure.
    EXPECT_FALSE(GetOpenFileNameW(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_DIALOGFAILURE));
    EXPECT_NE(debug.find("no answer scripted"), std::string::npos);
    EXPECT_EQ(plat::headless::FileDialogsShown().size(), 2u);

    ofn.lStructSize = 8;
    EXPECT_FALSE(GetOpenFileNameW(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_STRUCTSIZE));
}

int SelectWork(HWND hwnd, UINT message, LPARAM, LPARAM data)
{
    // The data is the browse record's lParam, here the folder's text; the 1 tells the browser that
    // it gets a string and not an item list.
    if (message == BFFM_INITIALIZED)
        SendMessageW(hwnd, BFFM_SETSELECTIONW, 1, data);
    return 0;
}

TEST_F(FileDialogTest, TheFolderBrowserStartsWhereItsCallbackSays)
{
    plat::headless::AnswerFileDialog({u"/srv/out"});
    WCHAR display[260] = {};
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.lpszTitle = u"Folder";
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    info.lpfn = &SelectWork;
    info.lParam = reinterpret_cast<LPARAM>(u"/srv/work");
    info.pszDisplayName = display;
    PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&info);
    ASSERT_NE(item, nullptr);
    WCHAR path[16] = {};
    ASSERT_TRUE(SHGetPathFromIDListEx(item, path, 16, 0));
    EXPECT_EQ(std::u16string(path), u"/srv/out");
    // "/srv/out" has 8 characters and needs 9 with its null, so room for 8 is refused.
    EXPECT_FALSE(SHGetPathFromIDListEx(item, path, 8, 0));
    EXPECT_EQ(std::u16string(display), u"out");
    ILFree(item);
    const auto shown = plat::headless::FileDialogsShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, FileDialogKind::kFolder);
    EXPECT_EQ(shown[0].folder, u"/srv/work");
    EXPECT_EQ(shown[0].title, u"Folder");

    plat::headless::CancelFileDialog();
    EXPECT_EQ(SHBrowseForFolderW(&info), nullptr);
}

// What the hook saw, and a chooser that tells where the user left it.
struct HookLog {
    std::vector<UINT> messages;
    std::vector<RECT> dialogAt;
    std::vector<HWND> owners;
    LPARAM record = 0;
};
HookLog* g_hookLog = nullptr;

// The hook is given a child of the dialog, so the dialog is its parent and the owner is one step
// further up. The position is read before the move, so the first log entry holds where the dialog
// was placed at the start.
UINT_PTR MoveOnInit(HWND hook, UINT message, WPARAM, LPARAM lParam)
{
    HWND dialog = GetParent(hook);
    RECT at{};
    GetWindowRect(dialog, &at);
    g_hookLog->messages.push_back(message);
    g_hookLog->dialogAt.push_back(at);
    g_hookLog->owners.push_back(GetParent(dialog));
    if (message == WM_INITDIALOG) {
        g_hookLog->record = lParam;
        SetWindowPos(dialog, nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return 1;
}

// Keeps the position it was asked to open at and answers as if the user had dragged the dialog to
// 70,80.
struct LeftAt final : plat::NativeFileChooser {
    std::optional<POINT> asked;
    std::optional<plat::FileChooserAnswer> Choose(const plat::FileChooserRequest& request, bool*) override
    {
        asked = request.position;
        plat::FileChooserAnswer answer;
        answer.paths = {u"/data/x.txt"};
        answer.position = POINT{70, 80};
        return answer;
    }
};

TEST_F(FileDialogTest, TheHookPlacesTheDialogAndSeesWhereItWasLeft)
{
    HookLog log;
    g_hookLog = &log;
    LeftAt chooser;
    plat::SetNativeFileChooser(&chooser);
    OPENFILENAMEW ofn = Record(OFN_ENABLEHOOK);
    ofn.lpfnHook = &MoveOnInit;
    const BOOL chosen = GetSaveFileNameW(&ofn);
    // The chooser and the log are locals of this test, so both pointers are cleared before a
    // failing ASSERT can return.
    plat::SetNativeFileChooser(nullptr);
    g_hookLog = nullptr;
    ASSERT_TRUE(chosen);
    ASSERT_EQ(log.messages, (std::vector<UINT>{WM_INITDIALOG, WM_DESTROY}));
    EXPECT_EQ(log.record, reinterpret_cast<LPARAM>(&ofn));
    // The dialog stands at its owner's corner with the chooser's size, the
    // owner its parent; the chooser opens where the hook put it, and the
    // hook sees it where the user left it.
    EXPECT_EQ(log.owners, (std::vector<HWND>{owner, owner}));
    EXPECT_EQ(log.dialogAt[0].left, 10);
    EXPECT_EQ(log.dialogAt[0].top, 10);
    EXPECT_EQ(log.dialogAt[0].right - log.dialogAt[0].left, plat::kFileChooserSize.cx);
    EXPECT_EQ(log.dialogAt[0].bottom - log.dialogAt[0].top, plat::kFileChooserSize.cy);
    ASSERT_TRUE(chooser.asked.has_value());
    EXPECT_EQ(chooser.asked->x, 40);
    EXPECT_EQ(chooser.asked->y, 30);
    EXPECT_EQ(log.dialogAt[1].left, 70);
    EXPECT_EQ(log.dialogAt[1].top, 80);

    // Without the flag the hook is not called.
    HookLog none;
    g_hookLog = &none;
    plat::headless::AnswerFileDialog({u"/data/y.txt"});
    ofn = Record(0);
    ofn.lpfnHook = &MoveOnInit;
    EXPECT_TRUE(GetOpenFileNameW(&ofn));
    g_hookLog = nullptr;
    EXPECT_TRUE(none.messages.empty());
    // With no hook run, the request carries no position at all.
    EXPECT_FALSE(plat::headless::FileDialogsShown().back().position.has_value());
}

}  // namespace
