// The Import dialog: a missing or empty source, a form already in the
// project (and one in a folder whose name only starts like the
// project's), a colliding destination, target names that would leave
// their folder, a project folder that holds files or is empty; the
// window offering only "jfdl File" when opened from a form file, the
// target group and target path taking turns by type.
#include "lumide/dialogs/import/CDlgImportProject.h"
#include "lumide/dialogs/import/model/ImportProject.h"
#include "lumide/resources/IdeDialogsResources.h"

#include "lumide/tests/controls/ControlScenes.h"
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
#include <string>
#include <unistd.h>

namespace import_project_test {

namespace fs = std::filesystem;
using lumide::dialogs::ImportAnswer;
using lumide::dialogs::ImportInput;
using lumide::dialogs::ImportPlaces;
using lumide::dialogs::ImportProject;
using Field = ImportAnswer::Field;

// Checks the import rules against a small folder tree on disk, first through the model and then
// through the dialog. The fixture builds the tree and gives the model its view of it through three
// callbacks: the folder of a service, whether a path exists, and whether a folder holds files. The
// model answers with accepted or not, the field to focus, an error text and the destination. The
// window tests queue their message box answers and a script before DoModal, then press OK several
// times, mending one refused field after another. This helper builds the text expected for a
// forbidden character.
std::string Invalid(const char* shown)
{
    return std::string("( ") + shown +
           " ) is an invalid character in File names.\n\"( space(' '), \\t, \\n, \\r, \\, /, :, ;, *, ?, ', \", <, "
           ">, | )\"";
}

// root/prj the project (services Form and Base), root/prj2 a folder whose
// name starts like it, root/exports with a full and an empty folder.
class ImportFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        SKIP_HEADLESS_STEPS_ON_DISPLAY();
        // The process id keeps test programs running at the same time out of each other's folders.
        root = (fs::temp_directory_path() / ("import_project_" + std::to_string(::getpid()))).string();
        fs::remove_all(root);
        // The folders come first because an ofstream creates a file but not the folder around it.
        // "exports/empty" contains a folder but no file, which is the case that must still count
        // as empty.
        for (const char* folder : {"prj/Form", "prj/Base", "prj2", "exports/full/sub", "exports/empty/sub"})
            fs::create_directories(root + "/" + folder);
        for (const char* file : {"prj/Form/x.jfdl", "prj2/a.jfdl", "exports/full/sub/f.txt", "orders.jprj_export"})
            std::ofstream(root + "/" + file) << "<FDL/>";
        places.projectFolder = root + "/prj";
        // A prefix other than the two services gives an empty string, not a path.
        places.serviceFolder = [this](const std::string& prefix) {
            return prefix == "Form" || prefix == "Base" ? root + "/prj/" + prefix : std::string();
        };
        places.exists = [](const std::string& path) { return fs::exists(path); };
        // Looks through all levels and stops at the first regular file: "full" is true because of
        // sub/f.txt, "empty" is false although it contains sub.
        places.holdsFiles = [](const std::string& folder) {
            std::error_code error;
            // The error code forms keep a missing folder from throwing: the loop ends at once and
            // the folder counts as holding no files, as for the "new" target.
            for (fs::recursive_directory_iterator at(folder, error), end; !error && at != end; at.increment(error))
                if (at->is_regular_file(error))
                    return true;
            return false;
        };
    }
    void TearDown() override { fs::remove_all(root); }

    std::string root;
    ImportPlaces places;
};

TEST_F(ImportFixture, ChecksOnOk)
{
    const std::string prj = root + "/prj";
    const std::string outside = root + "/prj2/a.jfdl";
    const struct {
        // Filled in the order type, source, target name, target group, target path. Type 0 imports
        // a form and uses the group; type 1 imports an exported project and uses the path.
        ImportInput input;
        bool accepted;
        Field focus;
        // A refusal with an empty text is a silent one: an empty source, target name or target
        // path only moves the focus.
        std::string error;
        // Set only when the input is accepted. For a form it is the service folder, the name and
        // ".jfdl"; for a project it is the path and the name, and a trailing slash on the path is
        // not doubled.
        std::string destination;
    } rows[] = {
        {{0, "", "a", "Form", ""}, false, Field::kSource, "", ""},
        {{0, root + "/none.jfdl", "a", "Form", ""}, false, Field::kSource,
         "This file is not exist.\n\"" + root + "/none.jfdl\"", ""},
        {{0, prj + "/Form/x.jfdl", "y", "Form", ""}, false, Field::kSource,
         "This file is already exist.\n\"" + prj + "/Form/x.jfdl\"", ""},
        // Through ".." into the project is inside it too.
        {{0, root + "/prj2/../prj/Form/x.jfdl", "y", "Form", ""}, false, Field::kSource,
         "This file is already exist.\n\"" + root + "/prj2/../prj/Form/x.jfdl\"", ""},
        // "/prj2" only starts like "/prj".
        {{0, outside, "a", "Form", ""}, true, Field::kNone, "", prj + "/Form/a.jfdl"},
        {{0, outside, "x", "Form", ""}, false, Field::kTargetName,
         "This file is already exist.\n\"" + prj + "/Form/x.jfdl\"", ""},
        {{0, outside, "x", "Base", ""}, true, Field::kNone, "", prj + "/Base/x.jfdl"},
        {{0, outside, "../x", "Form", ""}, false, Field::kTargetName, Invalid("/"), ""},
        {{0, outside, "..", "Form", ""}, false, Field::kTargetName, Invalid("/"), ""},
        {{0, outside, "a\\b", "Form", ""}, false, Field::kTargetName, Invalid("\\"), ""},
        {{1, root + "/orders.jprj_export", "", "", root + "/exports"}, false, Field::kTargetName, "", ""},
        {{1, root + "/orders.jprj_export", "n", "", ""}, false, Field::kTargetPath, "", ""},
        {{1, root + "/orders.jprj_export", "full", "", root + "/exports"}, false, Field::kTargetName,
         "This target path already exist. Replace with different target name.\n\"" + root + "/exports/full\"", ""},
        {{1, root + "/orders.jprj_export", "empty", "", root + "/exports/"}, true, Field::kNone, "",
         root + "/exports/empty"},
        {{1, root + "/orders.jprj_export", "new", "", root + "/exports"}, true, Field::kNone, "",
         root + "/exports/new"},
        {{1, root + "/orders.jprj_export", "../prj", "", root + "/exports"}, false, Field::kTargetName, Invalid("/"),
         ""},
    };
    // One model serves all the rows, as Check only looks at the disk and creates nothing; "x" is
    // refused in Form but accepted in Base, where no such file exists. The name ".." contains no
    // slash, yet it is refused with the text for "/", because it would leave the folder just the
    // same.
    const ImportProject model(places);
    for (const auto& row : rows) {
        // Names the source and target in a failure message, since the rows have no titles of their
        // own.
        SCOPED_TRACE(row.input.source + " -> " + row.input.targetName);
        const ImportAnswer answer = model.Check(row.input);
        EXPECT_EQ(answer.accepted, row.accepted);
        EXPECT_EQ(answer.focus, row.focus);
        EXPECT_EQ(answer.error, row.error);
        EXPECT_EQ(answer.destination, row.destination);
    }
}

TEST(ImportProjectTexts, TypesFiltersAndNames)
{
    // The whole label is compared without regard to case, so "JFDL file" matches the combo's "jfdl
    // File", while "jfdl" alone is no type and gives -1.
    EXPECT_EQ(ImportProject::TypeOf("JFDL file"), 0);
    EXPECT_EQ(ImportProject::TypeOf("import JPRJ file"), 1);
    EXPECT_EQ(ImportProject::TypeOf("jfdl"), -1);
    EXPECT_EQ(ImportProject::FilterOf(0), "Form Definition Files (*.jfdl)|*.jfdl|");
    EXPECT_EQ(ImportProject::FilterOf(1), "Export Project File (*.jprj_export)|*.jprj_export|");
    // The dot in the folder name "b.c" plays no part; only the last path component is looked at.
    EXPECT_EQ(ImportProject::NameOf("/a/b.c/entry.jfdl"), "entry");
    // Only the last extension is cut off, so "orders.v2" keeps its own dot.
    EXPECT_EQ(ImportProject::NameOf("/a/orders.v2.jprj_export"), "orders.v2");
}

// Runs the dialog over the same tree. The headless layer is reset before the base class deletes
// the folders.
class ImportWindow : public ImportFixture {
protected:
    void TearDown() override
    {
        plat::headless::Reset();
        ImportFixture::TearDown();
    }
    static std::u16string TextOf(HWND window)
    {
        // Room for 255 characters and the closing zero; GetWindowTextW cuts a longer text.
        char16_t text[256] = {};
        ::GetWindowTextW(window, reinterpret_cast<LPWSTR>(text), 256);
        return text;
    }
    static std::u16string ComboText(HWND combo, int at)
    {
        // CB_GETLBTEXT is not told the size of the buffer, so the entries read here must stay
        // below 128 characters.
        char16_t text[128] = {};
        ::SendMessageW(combo, CB_GETLBTEXT, WPARAM(at), LPARAM(text));
        return text;
    }
    // The command is sent, not posted, so OK has been fully handled, message box included, when
    // Click returns.
    static void Click(HWND window, int id) { ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    static bool Shown(HWND window, int id) { return ::IsWindowVisible(::GetDlgItem(window, id)) != FALSE; }
};

TEST_F(ImportWindow, FromAFormFileOnlyTheFormTypeAndTheChecksOnOk)
{
    CDlgImportProject dialog(places, {"Form", "Base"}, nullptr);
    dialog.m_strSourcePath = root + "/prj/Form/x.jfdl";
    dialog.m_strTargetName = "x";
    // 0 is the form type; with this restriction it is the only entry in the type combo.
    dialog.m_nTypeRestriction = 0;
    // Two of the three OK clicks below are refused with a message box. Their answers have to be
    // queued beforehand, as the box blocks inside the click.
    plat::headless::AnswerMessageBox(IDOK);
    plat::headless::AnswerMessageBox(IDOK);
    plat::headless::ScriptWhenBlocked([&] {
        HWND window = dialog.GetSafeHwnd();
        EXPECT_EQ(TextOf(window), u"Import");
        HWND types = ::GetDlgItem(window, lumide::kIdImportType);
        ASSERT_EQ(::SendMessageW(types, CB_GETCOUNT, 0, 0), 1);
        EXPECT_EQ(ComboText(types, 0), u"jfdl File");
        EXPECT_EQ(TextOf(::GetDlgItem(window, lumide::kIdImportSource)),
                  CString::FromUtf8(dialog.m_strSourcePath.c_str()).str());
        EXPECT_TRUE(Shown(window, lumide::kIdImportGroup));
        EXPECT_FALSE(Shown(window, lumide::kIdImportPath));
        EXPECT_FALSE(Shown(window, lumide::kIdImportFolder));
        // The services sorted, the first chosen.
        HWND groups = ::GetDlgItem(window, lumide::kIdImportGroup);
        // The groups were passed as Form, Base, so this order shows that the dialog sorts them.
        EXPECT_EQ(ComboText(groups, 0), u"Base");
        EXPECT_EQ(::SendMessageW(groups, CB_GETCURSEL, 0, 0), 0);
        // Already in the project: refused, the source focused.
        Click(window, IDOK);
        // The group is still Base, where the name "x" is free, so it is the source that stops this
        // import.
        EXPECT_TRUE(::IsWindow(window));
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(window, lumide::kIdImportSource));
        // From outside into Form, where x.jfdl exists: the name focused.
        ::SetDlgItemTextW(window, lumide::kIdImportSource, CString::FromUtf8((root + "/prj2/a.jfdl").c_str()));
        ::SendMessageW(groups, CB_SETCURSEL, 1, 0);
        // Index 1 is Form after sorting. The source is now fine, and the existing Form/x.jfdl
        // makes the target name the refused field.
        Click(window, IDOK);
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(window, lumide::kIdImportTargetName));
        ::SetDlgItemTextW(window, lumide::kIdImportTargetName, u"orders");
        Click(window, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nImportType, 0);
    EXPECT_EQ(dialog.m_strTargetGroup, "Form");
    EXPECT_EQ(dialog.m_strTargetName, "orders");
    EXPECT_EQ(dialog.GetDestination(), root + "/prj/Form/orders.jfdl");
    const auto boxes = plat::headless::MessageBoxesShown();
    // The third click, with the free name "orders", must not open a box.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, u"Error");
    EXPECT_EQ(boxes[0].type & MB_ICONSTOP, UINT(MB_ICONSTOP));
    EXPECT_EQ(CString(boxes[0].text.c_str()).ToUtf8(), "This file is already exist.\n\"" + root + "/prj/Form/x.jfdl\"");
    // The same text for two reasons: the first box names the source, which lies in the project,
    // and this one names the destination, which is already taken.
    EXPECT_EQ(CString(boxes[1].text.c_str()).ToUtf8(), "This file is already exist.\n\"" + root + "/prj/Form/x.jfdl\"");
}

TEST_F(ImportWindow, TheExportTypeShowsTheTargetPathInTheGroupsPlace)
{
    // No type restriction is set here, so both types are offered.
    CDlgImportProject dialog(places, {"Form"}, nullptr);
    dialog.m_strSourcePath = "/home/user/orders.jfdl";
    dialog.m_strTargetName = "orders";
    plat::headless::ScriptWhenBlocked([&] {
        HWND window = dialog.GetSafeHwnd();
        HWND types = ::GetDlgItem(window, lumide::kIdImportType);
        ASSERT_EQ(::SendMessageW(types, CB_GETCOUNT, 0, 0), 2);
        EXPECT_EQ(ComboText(types, 1), u"Import jprj File");
        controlscenes::ExpectShownReference(window, "dialogs/import");
        // GetWindowRect also works for a hidden window, so the two positions can be compared while
        // only the group is showing.
        RECT group {}, path {};
        ::GetWindowRect(::GetDlgItem(window, lumide::kIdImportGroup), &group);
        ::GetWindowRect(::GetDlgItem(window, lumide::kIdImportPath), &path);
        EXPECT_EQ(path.left, group.left);
        EXPECT_EQ(path.top, group.top);
        ::SendMessageW(types, CB_SETCURSEL, 1, 0);
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(lumide::kIdImportType, CBN_SELCHANGE), LPARAM(types));
        EXPECT_FALSE(Shown(window, lumide::kIdImportGroup));
        EXPECT_TRUE(Shown(window, lumide::kIdImportPath));
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(window, lumide::kIdImportFolder)));
        // A source that is not there; then an empty path asks for one
        // without a message.
        Click(window, IDOK);
        ::SetDlgItemTextW(window, lumide::kIdImportSource, CString::FromUtf8((root + "/orders.jprj_export").c_str()));
        // The source exists now, and the empty target path is the next thing to be refused.
        Click(window, IDOK);
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(window, lumide::kIdImportPath));
        ::SetDlgItemTextW(window, lumide::kIdImportPath, CString::FromUtf8((root + "/exports").c_str()));
        Click(window, IDOK);
    });
    // One answer is enough, for the missing source. It may be queued after the script, because
    // nothing runs before DoModal.
    plat::headless::AnswerMessageBox(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nImportType, 1);
    EXPECT_EQ(dialog.m_strTargetPath, root + "/exports");
    // exports/orders does not exist yet; the import takes it as a new folder name under the target
    // path.
    EXPECT_EQ(dialog.GetDestination(), root + "/exports/orders");
    const auto boxes = plat::headless::MessageBoxesShown();
    // Exactly one box proves that the empty target path was refused without a message.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"This file is not exist.\n\"/home/user/orders.jfdl\"");
}

}  // namespace import_project_test
