// The clipboard helper on a real display through the GTK back end
// (LUM_WINDOW_BACKEND=gtk on an X display, skipped otherwise): `xclip -o`
// reads back the text CopyToClipboard put.
#include "lumdesignkit/util/TiWindowHelpers.h"

#include "platform/window/Clipboard.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

extern char** environ;

namespace {

bool HasXclip()
{
    for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin"})
        if (access((std::string(folder) + "/xclip").c_str(), X_OK) == 0)
            return true;
    return false;
}

// Runs xclip -o while this thread serves the display (the clipboard's
// owner answers through its message queue); what it printed.
std::string ReadWithXclip()
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return "";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    const char* argv[] = {"xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING", nullptr};
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (pid < 0) {
        close(ends[0]);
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
    for (ssize_t got; (got = read(ends[0], chunk, sizeof chunk)) > 0;)
        text.append(chunk, size_t(got));
    close(ends[0]);
    return text;
}

TEST(TiWindowHelpersDisplay, XclipReadsWhatCopyToClipboardPut)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no X display";
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0)
        GTEST_SKIP() << "not on the GTK back end";
    if (!HasXclip())
        GTEST_SKIP() << "xclip is not installed";
    ASSERT_EQ(CopyToClipboard(CF_TEXT, "copied by the style view"), 1);
    EXPECT_EQ(ReadWithXclip(), "copied by the style view");
    // An empty text leaves the desktop's clipboard as it was.
    EXPECT_EQ(CopyToClipboard(CF_TEXT, ""), 0);
    EXPECT_EQ(ReadWithXclip(), "copied by the style view");
}

}  // namespace
