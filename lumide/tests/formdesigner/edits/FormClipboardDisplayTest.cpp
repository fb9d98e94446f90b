// The form clipboard on a real display through the GTK back end
// (LUM_WINDOW_BACKEND=gtk on an X display, skipped otherwise): the copied
// document reaches the desktop's clipboard, `xclip -o` shows the same
// characters, and a text another program put there is read back for the
// paste.
#include "lumide/formdesigner/edits/FormClipboard.h"

#include "lumdesignkit/project/CTiFDLItem.h"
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

}  // namespace
