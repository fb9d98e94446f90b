// The form clipboard on a real display through the GTK back end
// (LUM_WINDOW_BACKEND=gtk on an X display, skipped otherwise): the copied
// document reaches the desktop's clipboard, `xclip -o` shows the same
// characters, and a text another program put there is read back for the
// paste; and the Paste Special dialog on screen, its picture taken.
#include "lumide/formdesigner/edits/FormClipboard.h"

#include "lumdesignkit/project/CTiFDLItem.h"
#include "lumide/formdesigner/view/FormViewClipboardDialog.h"
#include "lumide/options/COptDesign.h"
#include "lummfc/controls/ControlClasses.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"
#include "tests/formdesigner/designform/FormObjectScene.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using namespace lumide::formclipboard;

bool HasXclip()
{
    for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin"})
        if (access((std::string(folder) + "/xclip").c_str(), X_OK) == 0)
            return true;
    return false;
}

// Runs xclip with the arguments while this thread serves the display (the
// clipboard's owner answers through its message queue), feeding it input;
// what it printed.
std::string RunXclip(std::vector<const char*> args, const std::string& input = std::string())
{
    int out[2];
    int in[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return "";
    if (pipe2(in, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return "";
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    // A reading xclip prints to the pipe; a writing one stays behind to
    // serve the selection and must not hold the pipe open.
    if (input.empty())
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    args.insert(args.begin(), "xclip");
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, const_cast<char**>(args.data()), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(in[0]);
    if (pid >= 0 && !input.empty())
        (void)!write(in[1], input.data(), input.size());
    close(in[1]);
    if (pid < 0) {
        close(out[0]);
        return "";
    }
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, nullptr);
    bool ended = false;
    MSG msg{};
    for (int i = 0; i < 1000 && !ended && GetMessageW(&msg, nullptr, 0, 0) > 0; ++i) {
        DispatchMessageW(&msg);
        ended = waitpid(pid, nullptr, WNOHANG) == pid;
    }
    KillTimer(nullptr, timer);
    if (!ended) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    std::string text;
    char chunk[512];
    for (ssize_t got; (got = read(out[0], chunk, sizeof chunk)) > 0;)
        text.append(chunk, size_t(got));
    close(out[0]);
    return text;
}

TEST(FormClipboardDisplay, TheCopiedDocumentReachesTheDesktopClipboard)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no X display";
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0)
        GTEST_SKIP() << "not on the GTK back end";
    if (!HasXclip())
        GTEST_SKIP() << "xclip is not installed";
    FormObjectScene scene(R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.3">
  <Form id="abc" left="0" top="0" width="400" height="300">
    <Layout>
      <Button id="A" left="40" top="30" width="100" height="40" text="주문 A"/>
      <Button id="B" left="146" top="30" width="100" height="40" text="B"/>
      <Button id="C" left="140" top="70" width="100" height="40" text="C"/>
    </Layout>
    <Bind>
      <BindItem id="item0" compid="A" propid="text" datasetid="ds1" columnid=""/>
    </Bind>
  </Form>
</FDL>)");
    ASSERT_TRUE(scene.Ready());
    const std::vector<Cy_Object*> selection{scene.Get("A")};
    Cy_XString expected;
    ASSERT_EQ(BuildComponentsText(scene.FormItem(), scene.Form(), selection, expected), 1);
    ASSERT_EQ(CopyComponents(scene.FormItem(), scene.Form(), selection), 1);
    EXPECT_EQ(RunXclip({"-o", "-selection", "clipboard", "-t", "UTF8_STRING"}), std::string(expected.GetString()));

    // Another program's text is what a paste reads.
    const std::string foreign = "<qdformclipboard version=\"1.5\"><Button id=\"Z\" text=\"한\"/></qdformclipboard>";
    (void)RunXclip({"-i", "-selection", "clipboard"}, foreign);
    Cy_XString read;
    ASSERT_EQ(GetClipboardText(read), 1);
    EXPECT_EQ(std::string(read.GetString()), foreign);
    EXPECT_EQ(CanPasteClipboard(), 1);
    (void)RunXclip({"-i", "-selection", "clipboard"}, "plain words");
    EXPECT_EQ(CanPasteClipboard(), 0);
    // Taking the selection back ends the xclip left serving it.
    EXPECT_EQ(PutClipboardText(Cy_XString("done")), 1);
    (void)RunXclip({"-o", "-selection", "clipboard"});
    CQDPIDFormBase::Site() = CQDFormSite();
}

// The Paste Special dialog on screen: a thread timer, once the dialog has
// been shown a while, takes the screen's picture with ImageMagick's
// import, unticks " Event" and confirms.
struct OnScreen {
    CDlgPasteSpecial* dialog = nullptr;
    std::string picture;
    bool taken = false;
    int ticks = 0;
};
OnScreen* g_onScreen = nullptr;

void OnScreenTick(HWND, UINT, UINT_PTR timer, DWORD)
{
    OnScreen& scene = *g_onScreen;
    HWND hwnd = scene.dialog->GetSafeHwnd();
    if (!hwnd || ++scene.ticks < 5)
        return;
    KillTimer(nullptr, timer);
    pid_t pid = -1;
    const char* args[] = {"import", "-window", "root", scene.picture.c_str(), nullptr};
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, const_cast<char**>(args), environ) == 0) {
        int status = 0;
        scene.taken = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    SendMessageW(GetDlgItem(hwnd, kIdPasteEvent), BM_CLICK, 0, 0);
    SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

bool HasImport()
{
    for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin"})
        if (access((std::string(folder) + "/import").c_str(), X_OK) == 0)
            return true;
    return false;
}

TEST(FormClipboardDisplay, ThePasteSpecialDialogOnScreen)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no X display";
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0)
        GTEST_SKIP() << "not on the GTK back end";
    if (!HasImport())
        GTEST_SKIP() << "ImageMagick's import is not installed";
    LumRegisterControlClasses();
    COptPasteSpecial defaults;
    PasteOptions record;
    record.bindItem = 0;
    CDlgPasteSpecial dialog(&record, defaults);
    OnScreen scene;
    scene.dialog = &dialog;
    const char* keep = std::getenv("LUM_KEEP_PICTURES");
    scene.picture = (keep ? std::string(keep) : std::filesystem::temp_directory_path().string()) +
                    "/paste-special-gtk.png";
    g_onScreen = &scene;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, OnScreenTick);
    ASSERT_NE(timer, 0u);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    g_onScreen = nullptr;
    EXPECT_TRUE(scene.taken);
    EXPECT_GT(std::filesystem::exists(scene.picture) ? std::filesystem::file_size(scene.picture) : 0u, 1000u);
    EXPECT_EQ(record.event, 0);
    EXPECT_EQ(record.normal, 1);
    EXPECT_EQ(record.bindItem, 0);
}

}  // namespace
