// Recovery copies: their names, writing them only when switched on, the
// interval, and the recovery after a crash over copies in sub-folders
// (the prompt, No, a partial Yes, permission bits, a failed copy-back).
#include "lumide/project/model/recovery/AutoRecovery.h"

#include "lumide/options/ConfigFile.h"
#include "tests/ModelTestSupport.h"
#include "tests/project/doubles/RecordingChooser.h"
#include "tests/project/doubles/RecordingView.h"

#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "tests/TiBoxAnswer.h"

#include "lumdesignmodel/project/CTiFileItem.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace auto_recovery_test {

using namespace lumide::project;
namespace fs = std::filesystem;
namespace headless = plat::headless;

// A copy sits beside its original with "$" put before and after the file name, so "/p/Base/a.jfdl"
// gives "/p/Base/$a.jfdl$". A path with no slash has no folder to hold the copy and gives an empty
// string, as an empty path does.
TEST(ProjectAutoRecoveryNames, RecoveryPaths)
{
    EXPECT_STREQ(MakeRecoveryFilePath("/p/Base/a.jfdl").GetString(), "/p/Base/$a.jfdl$");
    EXPECT_STREQ(MakeRecoveryFilePath("a.jfdl").GetString(), "");
    EXPECT_STREQ(MakeRecoveryFilePath("").GetString(), "");
    EXPECT_STREQ(MakeRecoveryFilePath("/a").GetString(), "/$a$");
}

// Each test starts with three old files at different depths under the project folder and with the
// scripted message boxes cleared. Recovery is not switched on here; a test that needs it calls
// SwitchOn.
class ProjectAutoRecovery : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        headless::ResetServices();
        TiBoxAnswer::ResetBoxes();
        project = Path("p");
        // The order matters: tests address these by index, so files[0] is the form in Base,
        // files[1] the one in the sub-folder and files[2] the file at the project's top.
        for (const char* name : {"Base/a.jfdl", "Base/sub/b.jfdl", "c.jadl"}) {
            Write("p/" + std::string(name), "old");
            files.push_back(project + "/" + name);
        }
    }
    void TearDown() override
    {
        headless::ResetServices();
        ModelTest::TearDown();
    }
    // Sets the option items directly, with the interval in minutes. It starts no timer; that takes
    // EnableAutoRecoveryTimer.
    void SwitchOn(int minutes = 10)
    {
        GetOptionItems().autoRecover.useautorecovery = 1;
        GetOptionItems().autoRecover.autosavetime = minutes;
    }
    // Leaves the state a crash would: each original still holds "old" while its copy holds "new "
    // and the path. Call SwitchOn first, because with recovery off WriteRecoveryFile returns 0 and
    // the assertion fails.
    void Crash()
    {
        for (const std::string& file : files)
            ASSERT_EQ(WriteRecoveryFile(file.c_str(), Cy_XString(("new " + file).c_str())), 1);
    }
    static bool HasCopy(const std::string& file) { return Exists(MakeRecoveryFilePath(file.c_str()).GetString()); }

    std::string project;
    std::vector<std::string> files;
    project_doubles::RecordingChooser chooser;
};

TEST_F(ProjectAutoRecovery, OffWritesAndOffersNothing)
{
    EXPECT_EQ(WriteRecoveryFile(files[0].c_str(), Cy_XString("text")), 0);
    EXPECT_FALSE(HasCopy(files[0]));
    SwitchOn();
    Crash();
    // The copies must be written while recovery is on, so it is switched off only now, between the
    // crash and the next open.
    GetOptionItems().autoRecover.useautorecovery = 0;
    EXPECT_EQ(RecoverCrashedFiles(project.c_str(), chooser), 0);
    EXPECT_TRUE(TiBoxAnswer::BoxesShown().empty());
    EXPECT_TRUE(HasCopy(files[0]));  // left for a later open with recovery on
}

TEST_F(ProjectAutoRecovery, WritingNeedsTheFileAndText)
{
    SwitchOn(10);
    // Ten minutes times 60 seconds times 1000 gives 600000 milliseconds.
    EXPECT_EQ(GetAutoSaveIntervalMs(), 600000);
    // A copy is refused when its original is not on disk, and the next line shows the same for
    // empty text, so an empty view cannot replace a useful copy.
    EXPECT_EQ(WriteRecoveryFile(Path("p/missing.jfdl").c_str(), Cy_XString("text")), 0);
    EXPECT_EQ(WriteRecoveryFile(files[0].c_str(), Cy_XString("")), 0);
    EXPECT_EQ(WriteRecoveryFile(files[0].c_str(), Cy_XString("one")), 1);
    // A second write replaces the first copy instead of adding to it or failing because it exists.
    EXPECT_EQ(WriteRecoveryFile(files[0].c_str(), Cy_XString("two")), 1);
    EXPECT_EQ(Read(Path("p/Base/$a.jfdl$")), "two");
    EXPECT_EQ(DeleteRecoveryFile(files[0].c_str()), 1);
    EXPECT_FALSE(HasCopy(files[0]));
}

TEST_F(ProjectAutoRecovery, NoRemovesTheCopies)
{
    SwitchOn();
    Crash();
    // The answer has to be queued before the call that opens the box. It names the button by its
    // label, including the "&" of the shortcut key.
    TiBoxAnswer::AnswerBox(u"&No");
    // The result is 1 for No as well, so it does not tell whether anything was copied back.
    EXPECT_EQ(RecoverCrashedFiles(project.c_str(), chooser), 1);
    auto shown = TiBoxAnswer::BoxesShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, u"lumetra razori14 encountered a problem and was shut down. Do you want to recover file(s)?");
    EXPECT_EQ(shown[0].caption, u"Confirm");
    // The mask keeps the button and icon bits, 0x04 and 0x20 here, and ignores higher flags such
    // as the default button.
    EXPECT_EQ(shown[0].type & 0xFF, UINT(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(chooser.calls, 0);
    for (const std::string& file : files) {
        EXPECT_FALSE(HasCopy(file)) << file;
        EXPECT_EQ(Read(file), "old");
    }
}

TEST_F(ProjectAutoRecovery, YesCopiesBackTheTickedOnesKeepingPermissions)
{
    SwitchOn();
    Crash();
    // The original is made read-only after the crash, so the copy-back has to get past the missing
    // write permission and still leave the file with exactly these bits.
    fs::permissions(files[1], fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The third file is left unticked on purpose: it must keep its old text, yet its copy is
    // removed with the others.
    chooser.ticked = {files[0], files[1]};
    TiBoxAnswer::AnswerBox(u"&Yes");
    EXPECT_EQ(RecoverCrashedFiles(project.c_str(), chooser), 1);
    EXPECT_EQ(chooser.shown, (std::vector<std::string>{files[0], files[1], files[2]}));  // sub-folders too
    EXPECT_EQ(Read(files[0]), "new " + files[0]);
    EXPECT_EQ(Read(files[1]), "new " + files[1]);
    EXPECT_EQ(Read(files[2]), "old");
    EXPECT_EQ(fs::status(files[1]).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    for (const std::string& file : files)
        EXPECT_FALSE(HasCopy(file)) << file;
    EXPECT_TRUE(m_output.lines.empty());
}

TEST_F(ProjectAutoRecovery, AFailedCopyBackKeepsTheCopy)
{
    SwitchOn();
    Crash();
    // Every folder writable, but b.jfdl's copy unreadable for the user
    // who recovers: putting it back fails, deleting it would not.
    for (const fs::path& folder : {m_folder, fs::path(project), fs::path(project) / "Base", fs::path(project) / "Base" / "sub"})
        fs::permissions(folder, fs::perms::all);
    // Widened to 0644 so that the unprivileged user can read the copies; otherwise every copy-back
    // would fail and not just the one under test.
    for (const std::string& file : files)  // copies are made private (0600)
        fs::permissions(MakeRecoveryFilePath(file.c_str()).GetString(), fs::perms::owner_read | fs::perms::owner_write |
                                                                            fs::perms::group_read | fs::perms::others_read);
    // Deleting needs write permission on the folder only, so this copy could still be removed.
    // That it survives shows the recovery kept it after the failed copy-back.
    fs::permissions(MakeRecoveryFilePath(files[1].c_str()).GetString(), fs::perms::none);
    // The outcome comes back as a number: 0 when every check held, 1 when one did not, and -1 when
    // there is no user to switch to.
    int code = model_test_support::RunUnprivileged([&] {
        TiBoxAnswer::AnswerBox(u"&Yes");
        int result = RecoverCrashedFiles(project.c_str(), chooser);
        // Exactly one line is expected, and it names the original file rather than the copy.
        bool reported = m_output.lines.size() == 1 && m_output.lines[0].id == 16606 && m_output.lines[0].kind == 0 &&
                        m_output.lines[0].text == "Fail to copy file : \"" + files[1] + "\"";
        // One failure does not stop the rest: a.jfdl is restored and its copy removed, and the
        // overall result is still 1.
        return result == 1 && reported && Read(files[1]) == "old" && HasCopy(files[1]) &&
                       Read(files[0]) == "new " + files[0] && !HasCopy(files[0])
                   ? 0
                   : 1;
    });
    if (code == -1)
        GTEST_SKIP() << "no unprivileged user";
    EXPECT_EQ(code, 0);
}

TEST_F(ProjectAutoRecovery, ViewsWriteTheirTextThemesAreSkipped)
{
    using project_doubles::RecordingView;
    using Kind = RecoveryView::Kind;
    RecordingView form(files[0], "form text");
    EXPECT_EQ(SaveAutoRecoveryCopy(form), 0);  // off
    EXPECT_FALSE(HasCopy(files[0]));
    SwitchOn();
    struct Case {
        Kind kind;
        bool window;
        bool hasText;
        int result;
        bool written;
    };
    // A theme returns 1 although nothing is written, so a skipped view counts as handled. A
    // missing window or missing text returns 0.
    const Case kCases[] = {
        {Kind::Document, true, true, 1, true},
        {Kind::Theme, true, true, 1, false},
        {Kind::ThemeLinkedCss, true, true, 1, false},
        {Kind::Document, false, true, 0, false},  // no window
        {Kind::Document, true, false, 0, false},  // a list view: no text
    };
    for (const Case& c : kCases) {
        // Without this, a copy left by the first case would make HasCopy true for the later ones
        // that must write nothing.
        DeleteRecoveryFile(files[1].c_str());
        RecordingView view(files[1], "view text", c.kind);
        view.window = c.window;
        view.hasText = c.hasText;
        EXPECT_EQ(SaveAutoRecoveryCopy(view), c.result) << int(c.kind) << c.window << c.hasText;
        EXPECT_EQ(HasCopy(files[1]), c.written) << int(c.kind) << c.window << c.hasText;
        // Themes are turned away by their kind before their text is asked for.
        if (c.kind != Kind::Document)
            EXPECT_EQ(view.textReads, 0);
    }
    EXPECT_EQ(Read(MakeRecoveryFilePath(files[1].c_str()).GetString()), "");  // the last case wrote nothing
    RecordingView script(files[1], "view text");
    EXPECT_EQ(SaveAutoRecoveryCopy(script), 1);
    EXPECT_EQ(Read(MakeRecoveryFilePath(files[1].c_str()).GetString()), "view text");
    EXPECT_EQ(DeleteAutoRecoveryCopyOfView(script), 1);
    EXPECT_FALSE(HasCopy(files[1]));
}

TEST_F(ProjectAutoRecovery, ItemCopiesAreTheirSerialisedDocument)
{
    SwitchOn();
    std::string path = Write("p/td.xml", "<TypeDefinition version=\"1.1\"/>");
    auto* item = new CTiFileItem(nullptr, nullptr, nullptr, "td", 1, nullptr, nullptr, 0);
    item->AddRef();
    ASSERT_EQ(item->Open(path.c_str(), 0), 1);
    // The item was opened without a line end after its root element, but the saved text has one:
    // the copy is the document written out again, not the file's bytes. The mark cut off below is
    // three bytes long in UTF-8.
    EXPECT_EQ(SaveAutoRecoveryCopyOfItem(item), 1);
    // The document's text as a save writes it, without the byte-order mark.
    EXPECT_EQ(Read(MakeRecoveryFilePath(path.c_str()).GetString()),
              Saved("<TypeDefinition version=\"1.1\"/>\n").substr(3));
    EXPECT_EQ(DeleteAutoRecoveryCopyOfItem(item), 1);
    EXPECT_FALSE(HasCopy(path));
    EXPECT_EQ(SaveAutoRecoveryCopyOfItem(nullptr), 0);
    item->Release();
}

TEST_F(ProjectAutoRecovery, TheTimerRunsOnlyWhileOnAndTicksWriteEveryView)
{
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, u"frame", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    SetAutoRecoveryTimerWindow(frame.GetSafeHwnd());
    // Off: the flag follows the request, no timer starts.
    EXPECT_TRUE(EnableAutoRecoveryTimer(true));
    // KillTimer fails when the window has no timer of that id, which makes it a probe for whether
    // one was really started.
    EXPECT_FALSE(::KillTimer(frame.GetSafeHwnd(), kAutoRecoveryTimerId));
    // Puts the request flag back before the part with recovery on, so that part starts from a
    // stopped state.
    EnableAutoRecoveryTimer(false);

    SwitchOn(1);
    EXPECT_TRUE(EnableAutoRecoveryTimer(true));
    EXPECT_TRUE(IsAutoRecoveryTimerRunning());
    project_doubles::RecordingView a(files[0], "a now"), b(files[2], "c now");
    // The tick is called directly, so the test need not wait out the one-minute interval.
    OnAutoRecoveryTimer({&a, &b});
    EXPECT_EQ(Read(MakeRecoveryFilePath(files[0].c_str()).GetString()), "a now");
    EXPECT_EQ(Read(MakeRecoveryFilePath(files[2].c_str()).GetString()), "c now");
    // The tick armed it again; switching off stops it.
    EXPECT_FALSE(EnableAutoRecoveryTimer(false));
    EXPECT_FALSE(IsAutoRecoveryTimerRunning());
    EXPECT_FALSE(::KillTimer(frame.GetSafeHwnd(), kAutoRecoveryTimerId));
    EXPECT_TRUE(EnableAutoRecoveryTimer(true));
    // Here the probe succeeds, which proves the timer was started again, and it also removes that
    // timer.
    EXPECT_TRUE(::KillTimer(frame.GetSafeHwnd(), kAutoRecoveryTimerId));
    // The window is forgotten before it is destroyed, so no later call uses a dead handle.
    SetAutoRecoveryTimerWindow(nullptr);
    frame.DestroyWindow();
}

} // namespace auto_recovery_test
