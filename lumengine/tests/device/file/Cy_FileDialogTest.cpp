// The file dialogs headless, with the answers scripted: the default
// extension rule, the multiple-open answer, the download's filter, and the
// dialog command, which runs even while the synchronous flag is set on the
// device-API thread and has the window's thread show the dialog.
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

TEST(Cy_FileDialog, DefaultExtensionRule)
{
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
    const char16_t one[] = u"/d/a.txt\0\0";
    EXPECT_EQ(Cy_FileDialog::SplitMultipleAnswer(one, sizeof one / 2), (std::vector<Cy_XString>{u"/d/a.txt"}));
    const char16_t two[] = u"/d\0a.txt\0b.txt\0\0";
    EXPECT_EQ(Cy_FileDialog::SplitMultipleAnswer(two, sizeof two / 2),
              (std::vector<Cy_XString>{u"/d/a.txt", u"/d/b.txt"}));
    EXPECT_EQ(CyDownloadFilter(u"x.pdf"), Cy_XString(u"pdf(*.pdf)|*.pdf|All(*.*)|*.*|"));
    EXPECT_EQ(CyDownloadFilter(u"x"), Cy_XString(u"All(*.*)|*.*|"));
}

struct DialogWindow : Cy_Window {
    std::vector<Cy_ObjectPtrT<Cy_FileDialogEventInfo>> records;
    int messages = 0;
    int WindowMessageProc(uint32_t code, Cy_WndMsgParam p1, Cy_WndMsgParam p2) override
    {
        if (code != kMsgDataResult)
            return Cy_Window::WindowMessageProc(code, p1, p2);
        ++messages;
        if (auto* record = dynamic_cast<Cy_FileDialogEventInfo*>(p2.GetObject()))
            records.emplace_back(record);
        return 0;
    }
};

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
        Cy_DeviceAPIManager::GetManager().Stop();
        dialog.Reset();
        window->Destroy();
        Pump();
        window->Release();
        plat::headless::Reset();
    }
    static void Pump()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }
    void RunDialog(int type, const char16_t* name)
    {
        const int before = window->messages;
        Cy_DeviceAPIManager& manager = Cy_DeviceAPIManager::GetManager();
        manager.SetSync(1);
        manager.Request(new Cy_DCMD_FileDialog_Open(window, dialog.Get(), u"Pick", type, u"", name, nullptr));
        manager.SetSync(0);
        // The dialog waits for this thread: nothing has come back yet.
        EXPECT_EQ(window->messages, before);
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
    const size_t shownBefore = plat::headless::FileDialogsShown().size();
    dialog->SetFilter(u"Text(*.txt;*.log)|*.txt;*.log|");
    plat::headless::AnswerFileDialog({u"/tmp/notes"});
    RunDialog(Cy_FileDialog::kSave, u"notes");
    plat::headless::CancelFileDialog();
    RunDialog(Cy_FileDialog::kOpen, u"");
    plat::headless::AnswerFileDialog({u"/tmp/one.txt"});
    RunDialog(Cy_FileDialog::kOpenMultiple, u"");
    // A cancelled multiple open is a message without a record.
    plat::headless::CancelFileDialog();
    RunDialog(Cy_FileDialog::kOpenMultiple, u"");
    ASSERT_EQ(window->records.size(), 3u);
    EXPECT_EQ(window->records[0]->reason, 2);
    ASSERT_EQ(window->records[0]->files.size(), 1u);
    EXPECT_EQ(window->records[0]->files[0].fullpath, Cy_XString(u"/tmp/notes.txt"));
    EXPECT_EQ(window->records[0]->files[0].filename, Cy_XString(u"notes.txt"));
    EXPECT_EQ(window->records[0]->files[0].path, Cy_XString(u"/tmp/"));
    EXPECT_EQ(window->records[1]->reason, 0);
    EXPECT_TRUE(window->records[1]->files.empty());
    EXPECT_EQ(window->records[2]->reason, 3);
    ASSERT_EQ(window->records[2]->files.size(), 1u);
    EXPECT_EQ(window->records[2]->files[0].fullpath, Cy_XString(u"/tmp/one.txt"));

    auto shown = plat::headless::FileDialogsShown();
    shown.erase(shown.begin(), shown.begin() + static_cast<long>(shownBefore));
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
    EXPECT_EQ(upload->FindClick(*item, 0), 0);
    EXPECT_EQ(item->m_files.size(), 1u);

    // The download asks with its own filter first; without a platform
    // global nothing is loaded.
    Cy_ObjectPtrT<Cy_FileDownload> download(new Cy_FileDownload);
    plat::headless::AnswerFileDialog({u"/tmp/x"});
    EXPECT_EQ(download->Download(nullptr, u"http://127.0.0.1/x.pdf", u"x.pdf"), nullptr);
    plat::headless::CancelFileDialog();
    EXPECT_EQ(download->Download(nullptr, u"http://127.0.0.1/y", u"y"), nullptr);
    auto shown = plat::headless::FileDialogsShown();
    shown.erase(shown.begin(), shown.begin() + static_cast<long>(before));
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].kind, plat::FileDialogKind::kOpenMultiple);
    EXPECT_EQ(shown[3].title, u"FileSave");
    EXPECT_EQ(shown[3].name, u"x.pdf");
    ASSERT_EQ(shown[3].filters.size(), 2u);
    EXPECT_EQ(shown[3].filters[0].first, u"pdf(*.pdf)");
    EXPECT_EQ(shown[3].filters[0].second, u"*.pdf");
    ASSERT_EQ(shown[4].filters.size(), 1u);
    EXPECT_EQ(shown[4].filters[0].second, u"*.*");
    plat::headless::Reset();
}

}  // namespace
}  // namespace lumrt
