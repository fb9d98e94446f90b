// The compressed-scripts folder dialog headless over a scripted host: its
// options in and out, OK and ignore-eval enabling, the question when the
// folder is the generate output, and a folder that cannot be made.
#include "../BuildTestHost.h"
#include "HeadlessDialogs.h"

#include "lumide/build/ui/CDlgCompressJsPath.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"

#include <filesystem>
#include <functional>

namespace lumide::build::test {
namespace {

// The host is filled before a dialog is built on it, and the results are read back from
// host.options, host.boxes and the dialog's getters after DoModal has returned.
class CompressPathDialogTest : public HeadlessDialogTest {
protected:
    void SetUp() override
    {
        HeadlessDialogTest::SetUp();
        host.projectFile = scratch.Path() + "/prj/orders.jprj";
        // With the project file orders.jprj this makes out/orders the generate output that the
        // second test runs into; the other tests pick folders away from it.
        host.settings["outputpath"] = scratch.Path() + "/out/";
        std::filesystem::create_directories(scratch.Path() + "/min");
    }
    // The dialog's answer, the steps run while it shows.
    INT_PTR Run(CDlgCompressJsPath& dialog, const std::function<void(HWND)>& steps)
    {
        // DoModal blocks until the dialog ends and the window exists only from then on, so the
        // script is registered first and asks for the handle when it runs. If a step fails an
        // ASSERT, only the steps return, and the cancel below still ends the loop.
        plat::headless::ScriptWhenBlocked([&] {
            steps(dialog.GetSafeHwnd());
            // Whatever the steps left open ends here.
            if (::IsWindow(dialog.GetSafeHwnd()))
                ::PostMessageW(dialog.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
        });
        return dialog.DoModal();
    }
    static void Type(HWND dialog, const std::string& text)
    {
        ::SetWindowTextW(::GetDlgItem(dialog, kCompressPathEdit), CString::FromUtf8(text).GetString());
    }
    static bool Enabled(HWND dialog, int id) { return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != FALSE; }
    static bool Checked(HWND dialog, int id)
    {
        return ::SendMessageW(::GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    // Sends the notice a button would send to its parent, and returns after the handler has run.
    // It does not flip a check box, so a test sets the tick with BM_SETCHECK before calling this.
    static void Click(HWND dialog, int id)
    {
        ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(::GetDlgItem(dialog, id)));
    }

    ScratchFolder scratch;
    ScriptedHost host;
};

TEST_F(CompressPathDialogTest, OptionsFillTheDialogAndOkStoresThem)
{
    // This folder is never created, so OK has to start disabled although the edit is filled.
    host.options["compresspath"] = scratch.Path() + "/missing";
    host.options["compressevalignore"] = "true";  // shrink unset: ticked
    CDlgCompressJsPath dialog(host);
    const INT_PTR answer = Run(dialog, [&](HWND box) {
        EXPECT_EQ(WindowText(::GetDlgItem(box, kCompressPathEdit)), scratch.Path() + "/missing");
        EXPECT_FALSE(Enabled(box, IDOK)) << "a folder that does not exist";
        EXPECT_TRUE(Checked(box, kCompressShrink));
        EXPECT_TRUE(Checked(box, kCompressIgnoreEval));
        EXPECT_TRUE(Enabled(box, kCompressIgnoreEval));
        // Shrink off: ignore-eval off too, its tick kept.
        ::SendMessageW(::GetDlgItem(box, kCompressShrink), BM_SETCHECK, BST_UNCHECKED, 0);
        Click(box, kCompressShrink);
        EXPECT_FALSE(Enabled(box, kCompressIgnoreEval));
        EXPECT_TRUE(Checked(box, kCompressIgnoreEval));
        // The min folder was made in SetUp. The new text alone must turn OK on, as nothing else is
        // sent to the dialog between these two lines.
        Type(box, scratch.Path() + "/min");
        EXPECT_TRUE(Enabled(box, IDOK));
        Click(box, IDOK);
    });
    EXPECT_EQ(answer, IDOK);
    // The typed path had no slash at its end; the dialog adds one, and the same form goes into the
    // options.
    EXPECT_EQ(dialog.GetFolder(), scratch.Path() + "/min/");
    EXPECT_FALSE(dialog.IsShrink());
    EXPECT_TRUE(dialog.IsIgnoreEval());
    EXPECT_EQ(host.options["compresspath"], scratch.Path() + "/min/");
    EXPECT_EQ(host.options["compressshrink"], "false");
    EXPECT_EQ(host.options["compressevalignore"], "true");
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(CompressPathDialogTest, TheGenerateOutputIsAskedAbout)
{
    // SetUp gives out/ plus the project name orders, here spelled OUT/orders. On a file system
    // that minds case these are two folders, so the match has to come from comparing the text
    // without case.
    const std::string generated = scratch.Path() + "/OUT/orders";
    std::filesystem::create_directories(scratch.Path() + "/out/orders");
    std::filesystem::create_directories(generated);  // the same folder written in other case
    // Used in order: the first OK meets No and leaves the dialog open, the second meets Yes and
    // ends it.
    host.answers = {kBoxNo, kBoxYes};
    CDlgCompressJsPath dialog(host);
    const INT_PTR answer = Run(dialog, [&](HWND box) {
        Type(box, generated);
        Click(box, IDOK);
        // No: back in the edit with all of it selected.
        ASSERT_TRUE(::IsWindow(box));
        // Starting from 1 and 0 shows that the message really filled both values.
        DWORD from = 1, to = 0;
        ::SendMessageW(::GetDlgItem(box, kCompressPathEdit), EM_GETSEL, WPARAM(&from), LPARAM(&to));
        EXPECT_EQ(from, 0u);
        // The edit counts UTF-16 units and size() counts bytes, which agree as long as the scratch
        // path is plain ASCII.
        EXPECT_EQ(to, DWORD(generated.size()));
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(box, kCompressPathEdit));
        Click(box, IDOK);
    });
    EXPECT_EQ(answer, IDOK);
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].kind, BoxKind::YesNoWarning);
    EXPECT_EQ(host.boxes[0].title, "Warning");
    EXPECT_EQ(host.boxes[0].text,
              "The compress path is same with generate path. This can affect generate file. Do you want to continue?\n"
              "( Warning! : Compressed files may also be affected by auto generating.)");
    EXPECT_EQ(dialog.GetFolder(), generated + "/");
}

TEST_F(CompressPathDialogTest, AFolderThatCannotBeMadeKeepsTheDialogOpen)
{
    const std::string folder = scratch.Path() + "/gone";
    std::filesystem::create_directories(folder);
    host.options["compressshrink"] = "true";
    CDlgCompressJsPath dialog(host);
    const INT_PTR answer = Run(dialog, [&](HWND box) {
        Type(box, folder);
        // OK has to be enabled while the folder still exists. The text is not touched after that,
        // so the dialog has no change to react to when the folder goes.
        EXPECT_TRUE(Enabled(box, IDOK));
        // The folder goes and a file takes its name before OK.
        std::filesystem::remove(folder);
        // A file of the same name makes creating the directory fail, whatever rights the test runs
        // with.
        scratch.Write("gone", "a file");
        Click(box, IDOK);
        EXPECT_TRUE(::IsWindow(box)) << "the dialog stays";
    });
    // The failed OK did not end the dialog, so this answer comes from the IDCANCEL that Run posts
    // once the steps are over.
    EXPECT_EQ(answer, IDCANCEL);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(host.boxes[0].title, "Error");
    EXPECT_EQ(host.boxes[0].text, "Fail to create directory.\n\"" + folder + "/\"");
    // Cancel leaves the options as they were.
    EXPECT_EQ(host.options["compresspath"], "");
    EXPECT_EQ(host.options["compressshrink"], "true");
}

}  // namespace
}  // namespace lumide::build::test
