// A form's Save As and the resize factors: the extension added or kept,
// the target from the chosen service or the bare name, the overwrite
// question, a target another view shows, names that would leave the
// service's folder, and the resize percentages with their refusal.
#include "lumide/dialogs/saveas/CDlgFormSaveAs.h"
#include "lumide/dialogs/saveas/model/FormSaveAs.h"
#include "lumide/formdesigner/view/CDlgGetResizeScale.h"
#include "lumide/resources/IdeDialogsResources.h"

#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include "lumide/tests/dialogs/HeadlessSteps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

namespace form_save_as_test {

namespace fs = std::filesystem;
using lumide::dialogs::FormSaveAs;
using lumide::dialogs::ResizeScale;
using lumide::dialogs::SaveAsAnswer;
using lumide::dialogs::SaveAsPlaces;

// The whole message as shown for `../x`. The character named at the front is the slash: dots are
// allowed, so the slash is the first one refused.
const char kInvalid[] = "( / ) is an invalid character in File names.\n\"( space(' '), \\t, \\n, \\r, \\, /, :, ;, *, "
                        "?, ', \", <, >, | )\"";

// A project folder with the services Form and Base; a bare name resolves
// against the project folder.
class SaveAsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        SKIP_HEADLESS_STEPS_ON_DISPLAY();
        // The process id keeps test processes running side by side out of each other's folder. The
        // removal that follows clears what an earlier run with the same id may have left.
        root = fs::temp_directory_path() / ("form_save_as_" + std::to_string(::getpid()));
        fs::remove_all(root);
        // A folder whose name ends in the form extension, there to be left out when the service's
        // files are listed.
        fs::create_directories(root / "Form" / "sub.jfdl");
        fs::create_directories(root / "Base");
        // Two forms and one file with another extension; `notes.txt` must not be listed either.
        for (const char* file : {"f1.jfdl", "list.jfdl", "notes.txt"})
            std::ofstream(root / "Form" / file) << "<FDL/>";
        // Turns `Form::f2.jfdl` into the path of f2.jfdl in the Form folder. A name without `::`
        // lands directly in the project folder, and an unknown service gives an empty path.
        places.resolve = [this](const std::string& url) {
            const size_t split = url.find("::");
            if (split == std::string::npos)
                return (root / url).string();
            const std::string service = url.substr(0, split);
            if (service != "Form" && service != "Base")
                return std::string();
            return (root / service).string() + "/" + url.substr(split + 2);
        };
        places.exists = [](const std::string& path) { return fs::exists(path); };
        // Looks into `shown` at the time of the call, so a test can change which files are open
        // after the model or dialog has been built.
        places.shownInView = [this](const std::string& path) { return shown.count(path) != 0; };
    }
    // Runs after a skipped SetUp as well; `root` is then an empty path and there is nothing to
    // remove.
    void TearDown() override { fs::remove_all(root); }
    std::string In(const char* service, const char* file) const { return (root / service / file).string(); }

    fs::path root;
    SaveAsPlaces places;
    std::set<std::string> shown;
};

TEST_F(SaveAsFixture, NamesTargetsAndRefusals)
{
    FormSaveAs model(places);
    const std::string current = In("Form", "f1.jfdl");
    int asked = 0;
    std::string question;
    bool yes = false;
    // Stands in for the overwrite question. It counts the calls, keeps the last text and answers
    // with whatever `yes` holds at that moment.
    auto overwrite = [&](const std::string& text) {
        ++asked;
        question = text;
        return yes;
    };
    // Blanks around the name are trimmed. The extension is recognised in any case, so `F2.JFDL`
    // stays as typed. A name that is nothing but the extension gets it once more, and `..` becomes
    // the ordinary file name `...jfdl` inside the service's folder. Without a service the bare
    // name goes to the project folder.
    const struct {
        const char* typed;
        const char* service;
        bool accepted;
        const char* name;
        std::string target;
    } rows[] = {
        {"f2", "Form", true, "f2.jfdl", In("Form", "f2.jfdl")},
        {"  F2.JFDL ", "Form", true, "F2.JFDL", In("Form", "F2.JFDL")},
        {".jfdl", "Base", true, ".jfdl.jfdl", In("Base", ".jfdl.jfdl")},
        {"f2", "", true, "f2.jfdl", (root / "f2.jfdl").string()},
        {"", "Form", false, "", ""},
        {"..", "Form", true, "...jfdl", In("Form", "...jfdl")},
    };
    for (const auto& row : rows) {
        const SaveAsAnswer answer = model.Check(row.typed, row.service, current, overwrite);
        EXPECT_EQ(answer.accepted, row.accepted) << row.typed;
        EXPECT_EQ(answer.name, row.name) << row.typed;
        EXPECT_EQ(answer.target, row.target) << row.typed;
        // Holds for the empty name too: it is refused, but without a message.
        EXPECT_EQ(answer.error, "") << row.typed;
    }
    // None of these targets exists on disk, so the question never came up.
    EXPECT_EQ(asked, 0);
    // Forbidden characters, a way out of the folder included.
    for (const char* typed : {"../x", "a/b", "..\\x"}) {
        const SaveAsAnswer answer = model.Check(typed, "Form", current, overwrite);
        EXPECT_FALSE(answer.accepted) << typed;
        EXPECT_NE(answer.error.find("is an invalid character in File names."), std::string::npos) << typed;
    }
    // The loop above looks for part of the text only; here the complete message counts.
    EXPECT_EQ(model.Check("../x", "Form", current, overwrite).error, kInvalid);

    // An existing file asks; No keeps the dialog open, Yes goes on.
    const std::string list = In("Form", "list.jfdl");
    // `yes` is still false, so this is the No answer.
    EXPECT_FALSE(model.Check("list", "Form", current, overwrite).accepted);
    EXPECT_EQ(question, "This file is already exist. Do you want to overwrite?\n\"" + list + "\"");
    yes = true;
    EXPECT_TRUE(model.Check("list", "Form", current, overwrite).accepted);
    // Shown in another view: refused by name; the form's own path is not.
    shown = {list, current};
    // The answer is still Yes, so agreeing to overwrite does not help against a file that another
    // view shows.
    const SaveAsAnswer opened = model.Check("list.jfdl", "Form", current, overwrite);
    EXPECT_FALSE(opened.accepted);
    EXPECT_EQ(opened.error, "This file is already opened. Replace with different name.\n\"list.jfdl\"");
    asked = 0;
    // The form's own path is in `shown` as well and yet passes, since it equals `current`. The
    // file exists, so the overwrite question is still asked, once.
    EXPECT_TRUE(model.Check("f1", "Form", current, overwrite).accepted);
    EXPECT_EQ(asked, 1);

    // The folder `sub.jfdl` and `notes.txt` are missing from the list, and so is `f2.jfdl`: Check
    // accepted that name but creates no file.
    EXPECT_EQ(model.FilesOf("Form"), (std::vector<std::string>{"f1.jfdl", "list.jfdl"}));
    EXPECT_TRUE(model.FilesOf("").empty());
    EXPECT_EQ(FormSaveAs::StartName(current), "f1.jfdl");
}

TEST(ResizeScale, PercentagesToFactors)
{
    // The factor is the percentage divided by 100. Zero, a negative or an empty text refuses the
    // pair, even when the other value is good. A number too large for an int is held at
    // 2147483647, which gives 21474836.47.
    const struct {
        const char* x;
        const char* y;
        bool read;
        double scaleX, scaleY;
    } rows[] = {{"150", "50", true, 1.5, 0.5},
                {"100", "100", true, 1, 1},
                {"0", "100", false, 0, 0},
                {"100", "", false, 0, 0},
                {"-5", "20", false, 0, 0},
                {"99999999999", "1", true, 21474836.47, 0.01}};
    for (const auto& row : rows) {
        // Fresh zeros for each row, so the factors expected of a refused row cannot come from the
        // row before.
        double x = 0, y = 0;
        EXPECT_EQ(ResizeScale::Read(row.x, row.y, &x, &y), row.read) << row.x << " " << row.y;
        EXPECT_DOUBLE_EQ(x, row.scaleX);
        EXPECT_DOUBLE_EQ(y, row.scaleY);
    }
}

// Adds the headless desktop to the folder fixture, for the tests that open real dialogs over
// `places`.
class SaveAsWindow : public SaveAsFixture {
protected:
    void SetUp() override
    {
        // Checked here again because a check inside the base SetUp can only return from that
        // function; the lines below would still run.
        SKIP_HEADLESS_STEPS_ON_DISPLAY();
        SaveAsFixture::SetUp();
        plat::headless::Reset();
        plat::headless::ResetServices();
        LumRegisterControlClasses();
    }
    void TearDown() override
    {
        plat::headless::Reset();
        plat::headless::ResetServices();
        // The folder goes last, after the windows that may still look into it.
        SaveAsFixture::TearDown();
    }
    static std::u16string TextOf(HWND window)
    {
        char16_t text[256] = {};
        ::GetWindowTextW(window, reinterpret_cast<LPWSTR>(text), 256);
        return text;
    }
    // Sent, not posted: when it returns, the handler is through, any message box it raised
    // included.
    static void Click(HWND window, int id) { ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
};

TEST_F(SaveAsWindow, ServicesFilesAndTheChecksOnOk)
{
    CDlgFormSaveAs dialog(places, {"Form", "Base"}, nullptr);
    dialog.m_strCurPath = In("Form", "f1.jfdl");
    // Written in lower case although the service is `Form`. Its two files are expected all the
    // same, so the match ignores case.
    dialog.m_strCurService = "form";
    shown = {In("Form", "list.jfdl")};
    // Answers are used up in the order the boxes appear: Yes for the overwrite question, then OK
    // for the error.
    plat::headless::AnswerMessageBox(IDYES);
    plat::headless::AnswerMessageBox(IDOK);
    plat::headless::ScriptWhenBlocked([&] {
        HWND window = dialog.GetSafeHwnd();
        EXPECT_EQ(TextOf(window), u"Save As");
        HWND name = ::GetDlgItem(window, lumide::kIdFormSaveAsName);
        EXPECT_EQ(TextOf(name), u"f1.jfdl");
        EXPECT_EQ(::GetFocus(), name);
        HWND services = ::GetDlgItem(window, lumide::kIdFormSaveAsServices);
        EXPECT_EQ(::SendMessageW(services, LB_GETCOUNT, 0, 0), 2);
        ASSERT_EQ(dialog.Files().GetItemCount(), 2);
        EXPECT_EQ(dialog.Files().GetItemText(1, 0), CString(u"list.jfdl"));
        // Picking a file names it; it is shown in another view.
        dialog.Files().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        // Selecting a row is enough to put its file name into the edit.
        EXPECT_EQ(TextOf(name), u"list.jfdl");
        // `list.jfdl` exists and is shown elsewhere, so this one click raises both boxes and
        // leaves the dialog open.
        Click(window, IDOK);
        EXPECT_TRUE(::IsWindow(window));
        // Another service (the list sorts: Base first).
        ::SendMessageW(services, LB_SETCURSEL, 0, 0);
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(lumide::kIdFormSaveAsServices, LBN_SELCHANGE), LPARAM(services));
        // Base is an empty folder, so the file list follows the service without keeping rows of
        // the one before.
        EXPECT_EQ(dialog.Files().GetItemCount(), 0);
        ::SetWindowTextW(name, u"f2");
        Click(window, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetChosenService(), "Base");
    EXPECT_EQ(dialog.GetTargetPath(), In("Base", "f2.jfdl"));
    const auto boxes = plat::headless::MessageBoxesShown();
    // Two boxes in all: the second OK, for a new name in Base, asked nothing.
    ASSERT_EQ(boxes.size(), 2u);
    // The order shows the order of the checks: the overwrite question comes first, and only after
    // Yes is the file found to be open in another view.
    EXPECT_EQ(boxes[0].caption, u"Confirm");
    // The type also carries icon bits, so the button bits are masked out before the comparison.
    EXPECT_EQ(boxes[0].type & MB_YESNO, UINT(MB_YESNO));
    EXPECT_EQ(boxes[1].caption, u"Error");
    EXPECT_EQ(boxes[1].text, u"This file is already opened. Replace with different name.\n\"list.jfdl\"");
    EXPECT_EQ(boxes[1].type & MB_ICONSTOP, UINT(MB_ICONSTOP));
}

TEST_F(SaveAsWindow, ResizeRefusesZeroAndCancelGivesOne)
{
    const struct {
        const char16_t* x;
        const char16_t* y;
        INT_PTR button;
        double scaleX, scaleY;
    } rows[] = {{u"150", u"50", IDOK, 1.5, 0.5}, {u"0", u"", IDCANCEL, 1, 1}};
    for (const auto& row : rows) {
        // Clears the boxes and unused answers of the previous row; the first row queues an answer
        // that it never needs.
        plat::headless::Reset();
        plat::headless::AnswerMessageBox(IDOK);
        CDlgGetResizeScale scale;
        // The scale's DoModal ends up in this handler, which runs the real window over the same
        // object. The handler is static state shared by all instances.
        CDlgGetResizeScale::Answer() = [&](CDlgGetResizeScale& asked) {
            CResizeScaleWindow window(asked, nullptr);
            plat::headless::ScriptWhenBlocked([&] {
                HWND dialog = window.GetSafeHwnd();
                EXPECT_EQ(TextOf(dialog), u"Resize");
                EXPECT_EQ(TextOf(::GetDlgItem(dialog, lumide::kIdResizeScaleX)), u"100");
                ::SetDlgItemTextW(dialog, lumide::kIdResizeScaleX, row.x);
                ::SetDlgItemTextW(dialog, lumide::kIdResizeScaleY, row.y);
                // With 150 and 50 this closes the window. With 0 it raises the error box and the
                // window stays, so that row needs the Cancel below to get out.
                Click(dialog, IDOK);
                if (row.button == IDCANCEL)
                    Click(dialog, IDCANCEL);
            });
            return window.DoModal();
        };
        EXPECT_EQ(scale.DoModal(), row.button);
        // Taken away before the row ends, as the handler holds references to `row`, which is gone
        // after the loop.
        CDlgGetResizeScale::Answer() = nullptr;
        // After Cancel both factors are 1, so the refused 0 has left no trace in them.
        EXPECT_DOUBLE_EQ(scale.GetScaleX(), row.scaleX);
        EXPECT_DOUBLE_EQ(scale.GetScaleY(), row.scaleY);
        const auto boxes = plat::headless::MessageBoxesShown();
        ASSERT_EQ(boxes.size(), row.button == IDCANCEL ? 1u : 0u);
        if (!boxes.empty())
            EXPECT_EQ(boxes[0].text, u"Enter a number larger than 0");
    }
}

}  // namespace form_save_as_test
