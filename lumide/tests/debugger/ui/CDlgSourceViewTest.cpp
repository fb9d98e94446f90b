// The source view dialog over the headless window layer, with the options
// of a fresh data folder: its caption, the re-indented read-only text in
// the script editor's style, the editor following the dialog's size, and
// its picture.
#include "lumide/debugger/ui/CDlgSourceView.h"

#include "lumide/datafiles/DataFiles.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/resources/IdeResources.h"
#include "tests/ModelTestSupport.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumcodeedit/view/EditorCore_p.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using lumide::debugger::CDlgSourceView;
using lumide::debugger::kIdSourceViewDialog;
using lumide::debugger::kIdSourceViewPlaceholder;
using wizardharness::Pump;

namespace {

// Runs the dialog with the default options written to and loaded from a data folder of the test's
// own. Open builds and shows one dialog under the holder window; the tests then look at its
// caption, its editor's text and styles, and its geometry.
class SourceViewDialog : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Held in an optional so that it can start here, before the default files are written, and
        // end in TearDown only after the dialog and the window layer are gone.
        dataHome.emplace(Path("share"));
        lumide::WriteDefaultDataFiles();
        ASSERT_EQ(1, LoadConfiguration(GetConfigureFileItem()));
        plat::headless::Reset();
        plat::headless::ResetServices();
        // Control classes and dialog resources are registered after the window layer is reset and
        // before the first window is created.
        LumRegisterControlClasses();
        lumide::RegisterIdeResources();
        ASSERT_TRUE(holder.CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 400, nullptr, nullptr));
    }
    void Open(const char* title, const char* source)
    {
        dialog = std::make_unique<CDlgSourceView>(&holder);
        // Title and source are handed over before Create, so both are there when the dialog builds
        // its window and editor.
        dialog->SetTitleText(title);
        dialog->SetSourceText(source);
        ASSERT_TRUE(dialog->Create(kIdSourceViewDialog, &holder));
        dialog->ShowWindow(SW_SHOW);
        Pump();
        ASSERT_NE(nullptr, dialog->Editor());
    }
    void TearDown() override
    {
        // TearDown also runs after a failed SetUp or Open, when there may be no dialog, or one
        // without a window.
        if (dialog && dialog->GetSafeHwnd())
            dialog->DestroyWindow();
        dialog.reset();
        holder.DestroyWindow();
        plat::headless::Reset();
        plat::headless::ResetServices();
        dataHome.reset();
        ModelTest::TearDown();
    }
    std::string Caption() const
    {
        CString text;
        dialog->GetWindowText(text);
        return text.ToUtf8();
    }
    std::optional<model_test_support::ScopedDataHome> dataHome;
    CWnd holder;
    std::unique_ptr<CDlgSourceView> dialog;
};

TEST_F(SourceViewDialog, ShowsTheFramesSourceReindentedAndReadOnly)
{
    Open("onclick(obj, e)", "function onclick(obj, e)\n{\nif (obj)\nalert(\"}\");\n}\n");
    EXPECT_EQ("onclick", Caption());
    CLumcodeedit& editor = *dialog->Editor();
    // The source comes in without any indentation. The body gets one tab, the line after the "if"
    // one more, and the last brace returns to none; the brace inside the quotes is not counted.
    EXPECT_EQ("function onclick(obj, e)\n{\n\tif (obj)\n\t\talert(\"}\");\n}\n", editor.GetTextUtf8());
    EXPECT_TRUE(editor.GetReadOnly());
    EXPECT_TRUE(editor.IsWindowVisible());
    EXPECT_EQ(u"Courier New", editor.Core().Styles().Style(0).face);
    EXPECT_EQ(RGB(0, 0, 0xff), editor.Core().Styles().Style(5).fore);
    // The editor is found under the placeholder's control id, so code that looks the control up by
    // that id gets the editor.
    EXPECT_EQ(editor.GetSafeHwnd(), ::GetDlgItem(dialog->GetSafeHwnd(), kIdSourceViewPlaceholder));
    wizardharness::ExpectReferencePicture(dialog->GetSafeHwnd(), "source_view");
}

TEST_F(SourceViewDialog, TitleWithoutParenthesisGivesAnEmptyCaption)
{
    Open("main", "x = 1;");
    EXPECT_EQ("", Caption());
}

TEST_F(SourceViewDialog, EditorFollowsTheDialogsSize)
{
    Open("f()", "a;");
    // Measured in the parent's coordinates, so that only a move or resize inside the dialog shows
    // up.
    const CRect before = wizardharness::RectInParent(dialog->Editor()->GetSafeHwnd());
    CRect window;
    dialog->GetWindowRect(&window);
    // The outer size grows by 60 and 40. The frame keeps its thickness, so the client area grows
    // by the same amounts, and the editor must take all of it with its top left corner fixed.
    dialog->SetWindowPos(nullptr, 0, 0, window.Width() + 60, window.Height() + 40, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    const CRect after = wizardharness::RectInParent(dialog->Editor()->GetSafeHwnd());
    EXPECT_EQ(before.left, after.left);
    EXPECT_EQ(before.top, after.top);
    EXPECT_EQ(before.Width() + 60, after.Width());
    EXPECT_EQ(before.Height() + 40, after.Height());
}

} // namespace
