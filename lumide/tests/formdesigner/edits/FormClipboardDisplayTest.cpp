// The form clipboard on a real display through the GTK back end
// (LUM_WINDOW_BACKEND=gtk on an X display, skipped otherwise): the copied
// document reaches the desktop's clipboard, `xclip -o` shows the same
// characters, and a text another program put there is read back for the
// paste; a copy in one process pasted in another; and the Paste Special
// dialog on screen, its picture taken.
#include "lumide/formdesigner/edits/FormClipboard.h"

#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/formdesigner/bindings/BindItemsList.h"
#include "lumide/formdesigner/view/FormViewClipboardDialog.h"
#include "lumide/options/COptDesign.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"
#include "tests/formdesigner/designform/FormObjectScene.h"
#include "tests/formdesigner/XmlNodeText.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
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
}

// The Paste Special dialog on screen: a thread timer, once the dialog has
// been shown a while, compares what reached the screen with the headless
// picture, takes the screen's picture with ImageMagick's import, unticks
// " Event" and confirms.
struct OnScreen {
    CDlgPasteSpecial* dialog = nullptr;
    std::string picture;
    bool taken = false;
    bool read = false;
    long differing = -1;  // colour bytes unlike the headless picture; -1: other sizes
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
    // What reached the screen of the dialog, beside the headless picture.
    plat::WindowPixels pixels;
    scene.read = plat::ReadWindowPixels(hwnd, &pixels);
    std::ifstream in(std::string(LUM_IDE_FIXTURES) + "/paste-options.png", std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    CBitmap reference;
    if (scene.read && reference.LoadFromMemory(bytes.data(), bytes.size()) && reference.GetWidth() == pixels.width &&
        reference.GetHeight() == pixels.height) {
        scene.differing = 0;
        for (size_t i = 0; i < pixels.bgra.size(); ++i)
            scene.differing += (i % 4 != 3) && reference.GetPixels()[i] != pixels.bgra[i];
    }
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
                    "/paste-options-gtk.png";
    g_onScreen = &scene;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, OnScreenTick);
    ASSERT_NE(timer, 0u);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    g_onScreen = nullptr;
    EXPECT_TRUE(scene.taken);
    EXPECT_TRUE(scene.read);
    EXPECT_EQ(scene.differing, 0);
    EXPECT_GT(std::filesystem::exists(scene.picture) ? std::filesystem::file_size(scene.picture) : 0u, 1000u);
    EXPECT_EQ(record.event, 0);
    EXPECT_EQ(record.normal, 1);
    EXPECT_EQ(record.bindItem, 0);
}

// Two processes on one desktop: this program again, as the copying side,
// copies A (with its bind item) and keeps serving the clipboard until its
// input closes; here the paste reads the other process's text and makes
// the same element a paste within one process makes.
constexpr char kTwoForms[] = R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.3">
  <Form id="abc" left="0" top="0" width="400" height="300">
    <Layout>
      <Button id="A" left="40" top="30" width="100" height="40" text="주문 A" style="color:red;"/>
      <Button id="B" left="146" top="30" width="100" height="40" text="B"/>
      <Button id="C" left="140" top="70" width="100" height="40" text="C"/>
    </Layout>
    <Objects>
      <Dataset id="ds1"/>
    </Objects>
    <InitValue>
      <Button id="A" text="init"/>
    </InitValue>
    <Bind>
      <BindItem id="item0" compid="A" propid="text" datasetid="ds1" columnid=""/>
    </Bind>
  </Form>
</FDL>)";

struct NoDialogPort : FormPastePort {
    bool ShowPasteSpecial(PasteOptions&) override { return true; }
    lumide::formbindings::BindItemsPort& Binds() override { return binds; }
    lumide::formbindings::BindItemsPort binds;
};

// The element the paste made, as text.
std::string PastedElement(FormObjectScene& scene, const Cy_XString& text)
{
    ClipboardDocument document;
    if (ReadClipboardDocument(text, document) == ClipboardKind::None)
        return "<unreadable>";
    scene.Select({"A"});
    NoDialogPort port;
    PasteResult made;
    int special = 0;
    if (PasteDocument(scene.FormItem(), scene.Form(), document, PasteOptions(), special, port, &made) != 1 ||
        made.components.size() != 1)
        return "<not pasted>";
    // The scene writes no elements for new components: what the paste
    // made, as the engine and the bind list hold it.
    Cy_Object* pasted = made.components[0];
    const Cy_Rect rect = Cy_PIDFormBase::GetRect(pasted);
    std::string summary = std::string(pasted->GetName()) + " " + std::to_string(rect.left) + "," +
                          std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
                          std::to_string(rect.bottom);
    for (const char* name : {"text", "style"}) {
        Cy_Variant value;
        if (pasted->GetProperty(Cy_XString(name), value) >= 0)
            summary += std::string(" ") + name + "=" +
                       (value.Deref().ToString().GetString() ? value.Deref().ToString().GetString() : "");
    }
    return summary + " " + formdesigner_test::NodeText(lumide::formbindings::BindElement(scene.FormItem(), false));
}

TEST(FormClipboardDisplay, CopyingProcess)
{
    if (!std::getenv("LUM_CLIPBOARD_COPYING_SIDE"))
        GTEST_SKIP() << "run by TwoProcessesShareTheClipboard";
    FormObjectScene scene(kTwoForms);
    ASSERT_TRUE(scene.Ready());
    ASSERT_EQ(CopyComponents(scene.FormItem(), scene.Form(), {scene.Get("A")}), 1);
    std::printf("copied\n");
    std::fflush(stdout);
    // Serve the selection until the other side closes our input.
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, nullptr);
    MSG msg{};
    for (int i = 0; i < 3000 && GetMessageW(&msg, nullptr, 0, 0) > 0; ++i) {
        DispatchMessageW(&msg);
        pollfd input{0, POLLIN, 0};
        if (poll(&input, 1, 0) > 0)
            break;
    }
    KillTimer(nullptr, timer);
}

TEST(FormClipboardDisplay, TwoProcessesShareTheClipboard)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no X display";
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0)
        GTEST_SKIP() << "not on the GTK back end";
    int out[2];
    int in[2];
    ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(in, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    std::vector<std::string> environment;
    for (char** at = environ; *at; ++at)
        environment.emplace_back(*at);
    environment.emplace_back("LUM_CLIPBOARD_COPYING_SIDE=1");
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    const char* args[] = {"/proc/self/exe", "--gtest_filter=FormClipboardDisplay.CopyingProcess", nullptr};
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, args[0], &actions, nullptr, const_cast<char**>(args), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(in[0]);
    // Its word that the copy is on the desktop's clipboard, while this
    // thread serves its queue: taking the clipboard over may ask the
    // owner before (an earlier test left it to this process).
    std::string said;
    char chunk[256];
    (void)fcntl(out[0], F_SETFL, O_NONBLOCK);
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, nullptr);
    MSG msg{};
    bool ended = false;
    for (int i = 0; i < 3000 && !ended && said.find("copied\n") == std::string::npos &&
                    GetMessageW(&msg, nullptr, 0, 0) > 0;
         ++i) {
        DispatchMessageW(&msg);
        for (ssize_t got; (got = read(out[0], chunk, sizeof chunk)) != 0;) {
            if (got < 0)
                break;
            said.append(chunk, size_t(got));
        }
        ended = waitpid(pid, nullptr, WNOHANG) == pid;
    }
    KillTimer(nullptr, timer);
    ASSERT_NE(said.find("copied\n"), std::string::npos) << said;

    // Read while serving our own queue: the owner answers from its own.
    Cy_XString foreign;
    ASSERT_EQ(GetClipboardText(foreign), 1);
    close(in[1]);
    close(out[0]);
    int status = 0;
    if (!ended) {
        (void)waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    FormObjectScene here(kTwoForms);
    ASSERT_TRUE(here.Ready());
    Cy_XString local;
    ASSERT_EQ(BuildComponentsText(here.FormItem(), here.Form(), {here.Get("A")}, local), 1);
    EXPECT_EQ(std::string(foreign.GetString()), std::string(local.GetString()));
    const std::string fromThere = PastedElement(here, foreign);
    FormObjectScene again(kTwoForms);
    ASSERT_TRUE(again.Ready());
    const std::string fromHere = PastedElement(again, local);
    EXPECT_EQ(fromThere, fromHere);
    EXPECT_EQ(fromThere.rfind("A00 48,38,148,78 text=주문 A", 0), 0u) << fromThere;
    EXPECT_NE(fromThere.find("<BindItem id=\"item1\" compid=\"A00\""), std::string::npos) << fromThere;
}

}  // namespace
