// The project template dialog headless: the services' folders at every
// depth, the checked application's files checked for good, the user's own
// choices, Make following the application's check, and Make packing the
// template; without a project the dialog ends at once.
#include "ArchiveDialogTestHost.h"

#include "../model/ArchiveTestSupport.h"
#include "lumcore/PlatformLib/Style/Theme/CJThemeReader.h"
#include "lumide/archive/CDlgMakePrjTempl.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <memory>
#include <string>

namespace archive_ui_test {

using namespace lumide::archive;
using archive_test::Scratch;
using archive_test::WriteFile;

// Runs the dialog over a real little project on disk and then unpacks the template it made. The
// project has two services, Forms with a file the application needs and Used with files it does
// not, so required and chosen files can be told apart. A script works the lists while DoModal
// blocks, with Toggle standing in for the user's click and Find for the eye that looks for a
// folder. What the script leaves checked at its end decides what the package must hold.
class ProjectTemplateDialogTest : public HeadlessArchiveTest {
protected:
    void SetUp() override
    {
        HeadlessArchiveTest::SetUp();
        const std::string p = scratch / "proj";
        WriteFile(p + "/orders.jprj", "<Project><TypeDefinition url=\"typedef.xml\"/><ADL url=\"app/app.jadl\"/></Project>");
        WriteFile(p + "/typedef.xml", "<TypeDefinition><Services><Service prefixid=\"Used\" url=\"svc/used\"/>"
                                      "<Service prefixid=\"Forms\" url=\"app/forms\"/></Services></TypeDefinition>");
        // The screen's url is relative to the application's folder, so forms/a.jfdl stands for
        // proj/app/forms/a.jfdl, the one required file. The other application below has no screen.
        WriteFile(p + "/app/app.jadl", "<ADL><Screen url=\"forms/a.jfdl\"/></ADL>");
        WriteFile(p + "/app/forms/a.jfdl", "<FDL/>");
        WriteFile(p + "/svc/used/u.js", "// u");
        WriteFile(p + "/svc/used/deep/x.js", "// x");
        WriteFile(p + "/other.jadl", "<ADL/>");
        std::filesystem::create_directories(scratch / "install");
        // Parsed from disk, so both files must have been written by now; xmlReadFile returns null
        // for a file it cannot read.
        projectDoc.reset(xmlReadFile((p + "/orders.jprj").c_str(), nullptr, 0));
        typedefDoc.reset(xmlReadFile((p + "/typedef.xml").c_str(), nullptr, 0));
        host.projectFile = p + "/orders.jprj";
        host.activeApplication = p + "/app/app.jadl";
        lumide::build::ProjectApplication app, other;
        app.path = host.activeApplication;
        other.path = p + "/other.jadl";
        // The order here is the row order in the dialog: row 0 is the active application and row 1
        // the other.
        host.applications = {app, other};
        TemplateRequest& t = host.templateProject;
        t.targetFolder = scratch / "install";
        t.projectFolder = p;
        t.projectFile = host.projectFile;
        // The request gets plain pointers while the fixture's smart pointers stay the owners. Both
        // documents therefore outlive the dialog, which is a local of the test body.
        t.projectDoc = projectDoc.get();
        t.typedefPath = p + "/typedef.xml";
        t.typedefDoc = typedefDoc.get();
    }
    // Searches one level only, from the given item through its later siblings, and returns null
    // when no label matches exactly. To look inside a folder, pass its first child, as the test
    // does to find deep under Used.
    static HTREEITEM Find(CTreeCtrl& tree, HTREEITEM first, const std::string& text)
    {
        for (HTREEITEM item = first; item != nullptr; item = tree.GetNextSiblingItem(item))
            if (tree.GetItemText(item).ToUtf8() == text)
                return item;
        return nullptr;
    }
    // Puts the row and its check in place before sending the notification, so that the dialog's
    // handler finds the new state in the list. The send is synchronous, so the handler may already
    // have overruled the check when this returns.
    static void Toggle(CDlgMakePrjTempl& dialog, CXTPCheckListBox& list, int row, int check)
    {
        list.SetCurSel(row);
        list.SetCaretIndex(row);
        list.SetCheck(row, check);
        ::SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(list.GetDlgCtrlID(), CLBN_CHKCHANGE),
                       LPARAM(list.GetSafeHwnd()));
    }
    bool MakeEnabled(CDlgMakePrjTempl& dialog) { return dialog.GetDlgItem(IDOK)->IsWindowEnabled() != FALSE; }

    Scratch scratch;
    TestHost host;
    // The deleter is a function pointer, so it has to be given even while there is no document. It
    // is not called for null, and reset keeps it.
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> projectDoc{nullptr, xmlFreeDoc};
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> typedefDoc{nullptr, xmlFreeDoc};
};

TEST_F(ProjectTemplateDialogTest, RequiredFilesStayAndChosenOnesArePacked)
{
    CDlgMakePrjTempl dialog(host);
    plat::headless::ScriptWhenBlocked([&] {
        CString name;
        dialog.GetDlgItemText(kTemplateName, name);
        EXPECT_EQ(name.ToUtf8(), "orders");
        // The captions are bold; the name field drops, as it is typed, what
        // a file name cannot hold.
        for (int id : {1153, 1757, 1758}) {
            CFont* font = dialog.GetDlgItem(id)->GetFont();
            LOGFONTW record{};
            ASSERT_NE(font, nullptr) << id;
            font->GetLogFont(&record);
            EXPECT_EQ(record.lfWeight, 700) << id;
        }
        CWnd* field = dialog.GetDlgItem(kTemplateName);
        // The characters are sent one by one because the filter works on typing: a stays, the
        // slash is dropped and b stays, which gives ab. The name is set back afterwards because
        // the package file is named after it.
        field->SetWindowText(u"");
        for (char16_t c : std::u16string(u"a/b"))
            field->SendMessage(WM_CHAR, c, 0);
        dialog.GetDlgItemText(kTemplateName, name);
        EXPECT_EQ(name.ToUtf8(), "ab");
        field->SetWindowText(u"orders");
        EXPECT_TRUE(MakeEnabled(dialog));
        ASSERT_EQ(dialog.Applications().GetCount(), 2);
        EXPECT_EQ(dialog.Applications().GetCheck(0), 1);
        EXPECT_EQ(dialog.Choice().Required(), std::vector<std::string>{scratch / "proj/app/forms/a.jfdl"});

        CTreeCtrl& tree = dialog.Folders();
        HTREEITEM used = Find(tree, tree.GetRootItem(), "Used");
        HTREEITEM forms = Find(tree, tree.GetRootItem(), "Forms");
        ASSERT_NE(used, nullptr);
        ASSERT_NE(forms, nullptr);
        HTREEITEM deep = Find(tree, tree.GetChildItem(used), "deep");
        ASSERT_NE(deep, nullptr);
        EXPECT_EQ(dialog.FolderOf(deep), scratch / "proj/svc/used/deep/");
        // Bold marks a folder with something to pack. Forms has it from the required file at the
        // start, while Used gets it only once a file below it is chosen.
        EXPECT_EQ(tree.GetItemState(forms, TVIS_BOLD) & TVIS_BOLD, UINT(TVIS_BOLD));
        EXPECT_EQ(tree.GetItemState(used, TVIS_BOLD) & TVIS_BOLD, 0u);

        tree.SelectItem(forms);
        CXTPCheckListBox& files = dialog.Files();
        ASSERT_EQ(files.GetCount(), 1);
        EXPECT_EQ(files.GetCheck(0), 1);
        EXPECT_FALSE(files.IsEnabled(0));
        // Clearing a required file must not stick: the row has to be checked again by the time
        // Toggle returns.
        Toggle(dialog, files, 0, 0);
        EXPECT_EQ(files.GetCheck(0), 1);

        tree.SelectItem(deep);
        ASSERT_EQ(files.GetCount(), 1);
        EXPECT_EQ(files.GetCheck(0), 0);
        Toggle(dialog, files, 0, 1);
        // The user's choice is kept apart from the required files, so a.jfdl does not appear here.
        EXPECT_EQ(dialog.Choice().Chosen(), std::vector<std::string>{scratch / "proj/svc/used/deep/x.js"});
        // The chosen file lies in deep, one level further down, so the mark has to climb to the
        // service's top folder.
        EXPECT_EQ(tree.GetItemState(used, TVIS_BOLD) & TVIS_BOLD, UINT(TVIS_BOLD));

        // With no application checked, Make goes off and the required files go with it. The chosen
        // x.js is not lost, since it is found in the package at the end.
        Toggle(dialog, dialog.Applications(), 0, 0);
        EXPECT_FALSE(MakeEnabled(dialog));
        EXPECT_TRUE(dialog.Choice().Required().empty());
        Toggle(dialog, dialog.Applications(), 1, 1);
        // Only one application can be checked: ticking row 0 clears row 1 and brings the required
        // form back.
        Toggle(dialog, dialog.Applications(), 0, 1);
        EXPECT_EQ(dialog.Applications().GetCheck(1), 0);
        EXPECT_TRUE(MakeEnabled(dialog));
        ::PostMessageW(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    // The script posts IDOK instead of sending it, so the dialog handles it after the script has
    // returned.
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.Package(), scratch / "install/orders.jPrjTmpl");
    // The extra parentheses keep the commas inside the braces and angle brackets from splitting
    // the macro's arguments.
    EXPECT_EQ(host.lines, (std::vector<std::pair<int, std::string>>{{2, "Successfully created template."}}));
    CJThemeReader reader;
    ASSERT_EQ(reader.Load(dialog.Package().c_str()), 1);
    const std::string out = scratch / "unpacked";
    ASSERT_EQ(reader.ExtractFiles(out.c_str(), 0), 1);
    // The project file goes in as template.jprj, not under its own name. The form comes from the
    // required files and x.js from the user's choice.
    for (const char* item : {"app/app.jadl", "app/forms/a.jfdl", "svc/used/deep/x.js", "template.jprj", "typedef.xml"})
        EXPECT_TRUE(std::filesystem::exists(out + "/" + item)) << item;
    // Its subfolder was packed, but u.js was not chosen itself: the choice goes by file, not by
    // folder.
    EXPECT_FALSE(std::filesystem::exists(out + "/svc/used/u.js"));
}

// The request and its documents stay filled, so the empty project path alone must end the dialog.
// No script is queued, so DoModal has to return by itself.
TEST_F(ProjectTemplateDialogTest, WithoutAProjectItEndsAtOnce)
{
    host.projectFile.clear();
    CDlgMakePrjTempl dialog(host);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace archive_ui_test
