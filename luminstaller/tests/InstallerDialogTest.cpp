// The installer program run in this process on the headless back end:
// what it asks and shows before its window, the window's phases, the
// restart of lumetra after an engine update, and the progress window's
// picture (once more on the GTK back end, on an X display). The picture is
// written as installer_window.png into $LUM_DRAW_PNG_DIR (the build folder
// when unset).
#include "InstallerFixture.h"

#include "draw/CTextProgressCtrl.h"
#include "Cy_InstallerStrings.h"
#include "Cy_Registry.h"
#include "platform/error/LastError.h"
#include "platform/process/Process.h"
#include "platform/window/MessageBox.h"

#include <csignal>

#include <sys/file.h>
#include <fcntl.h>

namespace {

namespace fs = std::filesystem;

// Builds one argument that carries a whole option list inside double quotes, with a space before
// the closing quote: options '/S' become /vISSCRIPTCMDLINE="'/S' ". The installer has to unpack it
// itself, since it arrives as a single string.
std::string Wrapped(const std::string& options)
{
    return "/vISSCRIPTCMDLINE=\"" + options + " \"";
}

// The run gets no argument but the prefix, so it must install without a question and start nothing
// afterwards.
TEST_F(InstallerRun, InstallsEveryCarriedFileAndStartsNothingWithoutOptions)
{
    EXPECT_EQ(Install(), 0);
    for (const char* name : {"lumetra", "libnode.so.108", "liblumhostctl.so", "lumetra14_Uninstaller"})
        EXPECT_TRUE(fs::exists(folder + "/" + name)) << name;
    EXPECT_FALSE(fs::exists(folder + "/plugin.reg"));
    std::string version;
    EXPECT_TRUE(Cy_InstallRegistration::ReadInstalledValue("DisplayVersion", version));
    EXPECT_EQ(version, "14.0.0.143");
    EXPECT_TRUE(Boxes().empty());
    // A started lumetra would write its record in its own time, so checking at once would prove
    // nothing. The wait gives a wrongly started one 200 ms to show up.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(record + "/done")) << "lumetra was started";
    // Nothing extracted is left behind.
    EXPECT_TRUE(fs::is_empty(root + "/tmp"));
}

// The lock is held by the test itself and stays in scope across Install(). The run still returns
// 0, so the missing folder is what shows that it gave up.
TEST_F(InstallerRun, ASecondInstallerEndsAtOnceWithoutAWindow)
{
    Cy_InstallerChecks::InstanceLock first;
    ASSERT_TRUE(first.Acquire(0));
    EXPECT_EQ(Install(), 0);
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(Boxes().empty());
}

// Each case writes an uninstall entry by hand, runs the installer over it and compares the box
// shown and whether lumetra was copied. An empty installed string means an entry without
// DisplayVersion; an answer of 0 means that no reply is queued.
TEST_F(InstallerRun, TheInstalledVersionDecidesWhatIsAsked)
{
    struct Case {
        const char* installed;  // null: no entry
        bool silent;
        int answer;
        const char* text;  // null: nothing asked or shown
        bool installs;
    };
    const Case cases[] = {
        {"14.0.0.143", false, IDNO,
         "The version ( 14.0.0.143 ) that is in use currently. Do you want to continue with installation?", false},
        {"14.0.0.143", false, IDYES,
         "The version ( 14.0.0.143 ) that is in use currently. Do you want to continue with installation?", true},
        {"14.0.0.143", true, 0, nullptr, true},
        {"14.0.1", true, IDOK,
         "The version ( 14.0.0.143 ) that you are trying to install is lower than the version ( 14.0.1 ) that is "
         "already installed.",
         false},
        {"", false, 0, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.installed) + (c.silent ? " silent" : ""));
        // The cases share one fixture, so boxes, files and the registry entry of the case before
        // must go first. Otherwise the box count and the check for lumetra at the end would see
        // old results.
        plat::headless::ResetServices();
        std::error_code ec;
        fs::remove_all(folder, ec);
        (void)Cy_Registry::DeleteTree(plat::HKEY_CURRENT_USER, Cy_InstallRegistration::kUninstallKey);
        Cy_Registry entry;
        ASSERT_TRUE(entry.Create(plat::HKEY_CURRENT_USER, Cy_InstallRegistration::kUninstallKey));
        if (*c.installed)
            ASSERT_TRUE(entry.SetText("DisplayVersion", c.installed));
        ASSERT_TRUE(entry.Close());
        // The reply is queued before the run, because Install() returns only when the dialog is
        // over and nothing could answer in between.
        if (c.answer)
            plat::headless::AnswerMessageBox(c.answer);
        // A refused or declined installation returns 0 as well; the boxes and the folder tell the
        // outcomes apart.
        EXPECT_EQ(Install(c.silent ? std::vector<std::string>{"/s"} : std::vector<std::string>{}), 0);
        const std::vector<std::string> boxes = Boxes();
        if (c.text) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0], c.text);
        } else {
            EXPECT_TRUE(boxes.empty());
        }
        EXPECT_EQ(fs::exists(folder + "/lumetra"), c.installs);
    }
}

TEST_F(InstallerRun, TooLittleSpaceShowsBothAmounts)
{
    Cy_InstallerChecks::SetFreeSpaceReader([](const std::string&, uint64_t& bytes) {
        // One byte less than 15 MB: 15728639 bytes shown in whole megabytes give 14, while 15 are
        // required. This pins both the limit and the rounding down in the text.
        bytes = (uint64_t(15) << 20) - 1;
        return true;
    });
    plat::headless::AnswerMessageBox(IDOK);
    EXPECT_EQ(Install(), 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "Require more space to install the program. (Remaining Capacity: 14(M), Required "
                          "Capacity: 15(M) )");
    EXPECT_FALSE(fs::exists(folder));
}

// The options come wrapped, as one argument. -k and -s reach lumetra as -K and -S with their
// values, -US is passed on as it is, and /S and -X with its value are left out.
TEST_F(InstallerRun, AnEngineUpdateRestartsLumetraWithTheKeptOptions)
{
    const std::string url = "http://127.0.0.1:9/app/boot.xml";
    EXPECT_EQ(Install({Wrapped("'/S' '-k' 'demo' '-s' '" + url + "' '-US' 'true' '-X' 'dropped'")}), 0);
    EXPECT_TRUE(Boxes().empty());
    // The record is written by another process, so it is read only after its done file appears;
    // WaitFor gives up after about 10 seconds.
    ASSERT_TRUE(WaitFor(record + "/done"));
    // The expected text has the form of a process's command line on Linux, where each argument
    // ends with a zero byte. The zeros are added as one-character strings because a "\0" literal
    // would be appended as an empty string.
    const std::string expected = folder + "/lumetra" + std::string(1, '\0') + "-K" + std::string(1, '\0') + "demo" +
                                 std::string(1, '\0') + "-S" + std::string(1, '\0') + url + std::string(1, '\0') +
                                 "-US" + std::string(1, '\0') + "true" + std::string(1, '\0');
    EXPECT_EQ(ReadAll(record + "/cmdline"), expected);
}

// The same situation is played twice, first answered No, then Yes. The first installation supplies
// the folder and the bytes that lumetra must have again after Yes.
TEST_F(InstallerRun, ARunningEngineIsListedThenEndedOrKept)
{
    ASSERT_EQ(Install(), 0);
    const std::string installed = ReadAll(folder + "/lumetra");
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "Yes" : "No");
        plat::headless::ResetServices();
        // The installed lumetra held running, and a first installation again.
        fs::copy_file("/bin/sleep", folder + "/lumetra", fs::copy_options::overwrite_existing);
        plat::ProcessId running = 0;
        // The copy of sleep runs from the installed path and so keeps that file in use for up to
        // 600 seconds, long enough for the installer to find it.
        ASSERT_TRUE(plat::StartProcess(folder + "/lumetra", {"600"}, nullptr, running));
        // Gives the new process time to become the program at that path before the installer looks
        // for it.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        (void)Cy_Registry::DeleteTree(plat::HKEY_CURRENT_USER, Cy_InstallRegistration::kUninstallKey);
        plat::headless::AnswerMessageBox(answer);
        EXPECT_EQ(Install(), 0);
        const std::vector<std::string> boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        // rfind with position 0 matches only at the start of the text, so this is a test for a
        // prefix.
        EXPECT_EQ(boxes[0].rfind("The file is used by the following process.", 0), 0u) << boxes[0];
        EXPECT_NE(boxes[0].find("\n\n\t* lumetra ( PID: " + std::to_string(running) + " )\n"), std::string::npos)
            << boxes[0];
        int32_t code = 0;
        if (answer == IDNO) {
            EXPECT_FALSE(Cy_InstallRegistration::UninstallEntryExists());
            // After No the file must still be the copy of sleep; the payload's lumetra here would
            // mean that the copy had begun.
            EXPECT_EQ(ReadAll(folder + "/lumetra"), ReadAll("/bin/sleep")) << "a file changed";
            // No leaves the process running, so the test ends and reaps it. Left alive, it would
            // make the next round's overwrite of its program file fail.
            kill(running, SIGKILL);
            (void)plat::WaitProcess(running, code);
        } else {
            // Ended before the copy, which then put the payload's lumetra back.
            ASSERT_TRUE(plat::WaitProcess(running, code));
            EXPECT_TRUE(Cy_InstallRegistration::UninstallEntryExists());
            EXPECT_EQ(ReadAll(folder + "/lumetra"), installed);
        }
    }
}

// The window once the failure shows: the bar gone, the text and the detail.
plat::headless::Image g_failed;

// Runs from the dialog's own message loop, since Install() blocks the test. It takes one picture,
// at the first tick where the window is visible, the bar is hidden and the bar's position is 7; a
// width of 0 marks that none has been taken yet.
void LookAtFailure(HWND, UINT, UINT_PTR, DWORD)
{
    HWND window = FindWindowW(u"lumEngineInstallerDlg", nullptr);
    HWND bar = nullptr;
    // Ticks can come before the window exists; the loop then starts with null and bar stays null.
    for (HWND child = window ? GetWindow(window, GW_CHILD) : nullptr; child; child = GetWindow(child, GW_HWNDNEXT))
        if (GetWindowLongPtrW(child, GWLP_ID) == 1001)
            bar = child;
    if (bar && g_failed.width == 0 && IsWindowVisible(window) && !IsWindowVisible(bar) &&
        SendMessageW(bar, kPBM_GETPOS, 0, 0) == 7)
        (void)plat::headless::GetComposedImage(window, &g_failed);
}

TEST_F(InstallerRun, AFailedCopyShowsTheErrorAndThenSaysSoInABox)
{
    // The uninstaller's place is taken by a folder: its row cannot be
    // replaced.
    fs::create_directories(folder + "/lumetra14_Uninstaller/x");
    // Keeps the failed window up long enough for the 5 ms timer to see it. The fixture puts the
    // default timing back in TearDown.
    CQJEngineInstallerDlg::DefaultTiming().failCloseMs = 500;
    g_failed = {};
    // Without a window the timer belongs to the thread and gets an id chosen by the system, so the
    // returned value is the one to give to KillTimer.
    const UINT_PTR timer = SetTimer(nullptr, 0, 5, LookAtFailure);
    plat::headless::AnswerMessageBox(IDOK);
    EXPECT_EQ(Install(), 0);
    KillTimer(nullptr, timer);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "Error occurred during installation process.");
    // Rows copied before the failing one are not taken back, but no uninstall entry is written.
    EXPECT_TRUE(fs::exists(folder + "/lumetra"));
    EXPECT_FALSE(Cy_InstallRegistration::UninstallEntryExists());
    // Also fails when the timer never caught the failed window, as the width is then still 0.
    ASSERT_EQ(g_failed.width, 300);
    const char* png = std::getenv("LUM_DRAW_PNG_DIR");
    EXPECT_TRUE(plat::headless::SaveImagePng(g_failed, std::string(png ? png : ".") + "/installer_failed.png"));
}

// The window halfway through the copy phase, looked at where the back end
// put it: a thread timer of the dialog's thread looks at the bar until it
// has passed row 7, then reads the window once.
struct Capture {
    bool onDisplay = false;
    bool captured = false;
    plat::headless::Image image;
    UINT_PTR timer = 0;
};
// A timer callback has no parameter for user data, so it reaches the test's local Capture through
// this pointer. It must be set for as long as the timer can fire.
Capture* g_capture = nullptr;

void LookAtWindow(HWND, UINT, UINT_PTR, DWORD)
{
    Capture& capture = *g_capture;
    HWND window = FindWindowW(u"lumEngineInstallerDlg", nullptr);
    if (capture.captured || !window)
        return;
    HWND bar = nullptr;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (GetWindowLongPtrW(child, GWLP_ID) == 1001)
            bar = child;
    // Position 7 already counts; below it the next tick looks again.
    if (!bar || SendMessageW(bar, kPBM_GETPOS, 0, 0) < 7)
        return;
    // Stopped before reading, so there is one attempt: if it fails, captured stays false and the
    // test reports it.
    KillTimer(nullptr, capture.timer);
    // Paints what is still pending, so that the picture matches the position just read.
    UpdateWindow(window);
    if (capture.onDisplay) {
        // On a real display the drawing reaches the screen with a delay, and the pixels are read
        // back from there.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        plat::WindowPixels pixels;
        capture.captured = plat::ReadWindowPixels(window, &pixels);
        capture.image = {pixels.width, pixels.height, pixels.bgra};
    } else {
        capture.captured = plat::headless::GetComposedImage(window, &capture.image);
    }
}

TEST_F(InstallerRun, ProgressWindowShowsTheRowAndTheBar)
{
    const char* backend = std::getenv("LUM_WINDOW_BACKEND");
    Capture capture;
    capture.onDisplay = backend && std::string(backend) == "gtk";
    if (capture.onDisplay && !std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    // Rows must last longer than the 10 ms between two looks, or the copy could end unseen. The
    // display run gets 300 ms because its capture alone sleeps for 200.
    CQJEngineInstallerDlg::DefaultTiming().rowMs = capture.onDisplay ? 300 : 40;
    g_capture = &capture;
    capture.timer = SetTimer(nullptr, 0, 10, LookAtWindow);
    ASSERT_NE(capture.timer, 0u);
    EXPECT_EQ(Install(), 0);
    KillTimer(nullptr, capture.timer);
    g_capture = nullptr;
    ASSERT_TRUE(capture.captured);
    const plat::headless::Image& image = capture.image;
    ASSERT_EQ(image.width, 300);
    ASSERT_EQ(image.height, 119);
    const char* png = std::getenv("LUM_DRAW_PNG_DIR");
    EXPECT_TRUE(plat::headless::SaveImagePng(image, std::string(png ? png : ".") + "/installer_window.png"));
    // Pixels are stored as blue, green, red and a fourth byte, row after row, and are returned as
    // 0xRRGGBB. Point (12, 100) in a picture 300 wide starts at byte (100 * 300 + 12) * 4 =
    // 120048. Nothing checks the range, hence the size assertions before it.
    auto at = [&](int x, int y) {
        const uint8_t* p = &image.bgra[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
        return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    };
    // One point near the left end and one near the right end of the same line: the first must be
    // filled and the second not, so the bar is caught partly full.
    EXPECT_EQ(at(12, 100), 0x349CE1u) << "the bar";
    EXPECT_EQ(at(288, 100), 0x404040u) << "the rest";
}

// Closing the window during the copy phase cancels at the next row; the
// window then stays, saying so, until it is closed again.
int g_closes = 0;

// g_closes counts the steps: 0 waits for the copy to reach position 3, 1 waits for the bar to be
// hidden, and 2 does nothing more.
void CloseDuringCopy(HWND, UINT, UINT_PTR, DWORD)
{
    HWND window = FindWindowW(u"lumEngineInstallerDlg", nullptr);
    HWND bar = nullptr;
    for (HWND child = window ? GetWindow(window, GW_CHILD) : nullptr; child; child = GetWindow(child, GW_HWNDNEXT))
        if (GetWindowLongPtrW(child, GWLP_ID) == 1001)
            bar = child;
    if (!bar)
        return;
    // Three steps in, some files are already copied, which the test checks afterwards. The close
    // is posted, so it is handled after this callback has returned.
    if (g_closes == 0 && SendMessageW(bar, kPBM_GETPOS, 0, 0) >= 3) {
        PostMessageW(window, WM_CLOSE, 0, 0);
        ++g_closes;
    } else if (g_closes == 1 && !IsWindowVisible(bar)) {
        // Phase 5 hid the bar: the window is still there.
        ++g_closes;
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
}

TEST_F(InstallerRun, ClosingDuringTheCopyCancelsAndTheWindowStaysUntilClosedAgain)
{
    CQJEngineInstallerDlg::DefaultTiming().rowMs = 30;
    g_closes = 0;
    const UINT_PTR timer = SetTimer(nullptr, 0, 5, CloseDuringCopy);
    EXPECT_EQ(Install(), 0);
    KillTimer(nullptr, timer);
    // 2 means that the window was still there after the cancel and needed the second close.
    EXPECT_EQ(g_closes, 2);
    EXPECT_TRUE(fs::exists(folder + "/lumetra")) << "files copied before the cancel stay";
    EXPECT_FALSE(fs::exists(folder + "/lumetra14_Uninstaller"));
    EXPECT_FALSE(Cy_InstallRegistration::UninstallEntryExists());
    EXPECT_TRUE(Boxes().empty());
}

// A drag on the body while the copy runs moves the window.
RECT g_moved{};

// Drives a whole drag from inside one timer tick and leaves the result in g_moved, relative to the
// window's old corner.
void DragTheBody(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND window = FindWindowW(u"lumEngineInstallerDlg", nullptr);
    if (!window || !IsWindowVisible(window))
        return;
    // The timer has to stop first: the pump below dispatches timer messages too and would enter
    // this function again.
    KillTimer(nullptr, timer);
    RECT before{};
    GetWindowRect(window, &before);
    MSG m{};
    // This callback runs inside a dispatch of the dialog's loop, which cannot go on until it
    // returns, so the mouse messages need a loop of their own.
    auto pump = [&] {
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&m);
    };
    // Pressed 150 right of and 5 below the corner, moved to 190 and 35: the window must follow by
    // 40 and 30.
    EXPECT_TRUE(plat::headless::MouseDown(before.left + 150, before.top + 5));
    pump();
    EXPECT_TRUE(plat::headless::MouseMove(before.left + 190, before.top + 35));
    pump();
    EXPECT_TRUE(plat::headless::MouseUp(before.left + 190, before.top + 35));
    pump();
    RECT after{};
    GetWindowRect(window, &after);
    g_moved = {after.left - before.left, after.top - before.top, after.right - before.left,
               after.bottom - before.top};
}

TEST_F(InstallerRun, DraggingTheBodyMovesTheWindow)
{
    CQJEngineInstallerDlg::DefaultTiming().rowMs = 30;
    g_moved = {};
    (void)SetTimer(nullptr, 0, 5, DragTheBody);
    EXPECT_EQ(Install(), 0);
    EXPECT_EQ(g_moved.left, 40);
    EXPECT_EQ(g_moved.top, 30);
    // The width must still be 300, so the drag moved the window and did not resize it. Had the
    // drag never run, the zeros set above would fail these checks.
    EXPECT_EQ(g_moved.right - g_moved.left, 300);
}

// Waits for the window to be visible, then asks once. The timer is stopped before the message is
// sent, because SendMessageW returns only when the box has been answered.
void AskForAbout(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND window = FindWindowW(u"lumEngineInstallerDlg", nullptr);
    if (!window || !IsWindowVisible(window))
        return;
    KillTimer(nullptr, timer);
    SendMessageW(window, WM_SYSCOMMAND, 16, 0);
}

// The box comes up in the middle of the copy; the uninstall entry at the end shows that the
// installation still ran to completion.
TEST_F(InstallerRun, TheSystemMenusAboutEntryShowsTheVersion)
{
    CQJEngineInstallerDlg::DefaultTiming().rowMs = 30;
    plat::headless::AnswerMessageBox(IDOK);
    (void)SetTimer(nullptr, 0, 5, AskForAbout);
    EXPECT_EQ(Install(), 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "luminstaller 14.0.0.143\nZORVANET Co,.Ltd.");
    EXPECT_TRUE(Cy_InstallRegistration::UninstallEntryExists());
}

// The prefix may stand anywhere, as two arguments or joined with an equals sign, and is cleaned:
// /opt/x/ becomes /opt/x and /a/../b becomes /b. The other arguments keep their order.
TEST(InstallerArguments, ThePrefixIsTakenOutAndMadeAbsolute)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string prefix;
        std::vector<std::string> rest;
    };
    const Case cases[] = {
        {{"--prefix", "/opt/x/"}, "/opt/x", {}},
        {{"--prefix=/opt/y", "/s"}, "/opt/y", {"/s"}},
        {{"/S", "--prefix", "/a/../b"}, "/b", {"/S"}},
    };
    for (const Case& c : cases) {
        std::string prefix;
        std::vector<std::string> rest;
        Cy_InstallerApp::SplitArguments(c.arguments, prefix, rest);
        EXPECT_EQ(prefix, c.prefix);
        EXPECT_EQ(rest, c.rest);
    }
    // Without a prefix the default lies below HOME, here that of the test process, as this test
    // does not use the fixture.
    std::string prefix;
    std::vector<std::string> rest;
    Cy_InstallerApp::SplitArguments({}, prefix, rest);
    EXPECT_EQ(prefix, std::string(std::getenv("HOME")) + "/.local");
}

}  // namespace
