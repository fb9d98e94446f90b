// The new file dialog's window over its values: the caption and the
// shortened dialog of each kind, the two registration check boxes that
// exclude each other, and OK, which makes the file and closes, or shows
// its refusal and stays.
#include "lumide/wizards/ui/newfile/DlgNewFiles.h"

#include "tests/wizards/base/WizardHarness.h"
#include "tests/wizards/screen/RecordedMessages.h"
#include "lumide/resources/FormWizardResources.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace NewFilesDialogTest {

using namespace lumide;
using namespace lumide::wizards;
namespace fs = std::filesystem;

class FolderHost : public NewFileHost {
public:
    explicit FolderHost(const std::string& folder) : folder(folder)
    {
        typedefinition.LoadXML("<TypeDefinition><Services><Service prefixid=\"Base\" type=\"form\" url=\"./Base/\"/>"
                               "</Services></TypeDefinition>",
                               -1);
    }
    Cy_XString ProjectFolder() override { return folder.c_str(); }
    Cy_XString ProjectPath() override { return (folder + "App1.jprj").c_str(); }
    Cy_XString TypeDefinitionPath() override { return (folder + "typedef.xml").c_str(); }
    _xmlNode* TypeDefinition() override { return typedefinition.GetRootNode(); }
    int FindServiceItem(const Cy_XString&) override { return 1; }
    bool AddTreeItem(const Cy_XString& location, const Cy_XString& fileName, int type, const Cy_XString&) override
    {
        calls.push_back(std::string("AddTreeItem(") + location.GetString() + ", " + fileName.GetString() + ", " +
                        std::to_string(type) + ")");
        return true;
    }
    void AddTheme(const Cy_XString&) override {}
    void AddApplicationStyle(const Cy_XString&, const Cy_XString&) override {}
    void AddFormStyle(const Cy_XString&, const Cy_XString&) override {}

    std::string folder;
    Cy_XmlDoc typedefinition;
    std::vector<std::string> calls;
};

std::string Text(HWND window)
{
    char16_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return CString(text).ToUtf8();
}

CRect ClientRectOf(HWND dialog, int id)
{
    return wizardharness::ChildRect(dialog, id);
}

class NewFilesDialogSuite : public wizardharness::WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        m_root = fs::temp_directory_path() / ("lum_newfile_ui_" + std::to_string(getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "Base");
        host = std::make_unique<FolderHost>(m_root.string() + "/");
    }
    void TearDown() override
    {
        wizardharness::DestroyAllWindows();
        host.reset();
        fs::remove_all(m_root);
        WizardTest::TearDown();
    }
    fs::path m_root;
    std::unique_ptr<FolderHost> host;
    wizard_test_support::RecordedMessages messages;
};

TEST_F(NewFilesDialogSuite, EachKindHasItsCaptionAndOnlyStyleSheetsRegister)
{
    struct Row {
        NewFileKind kind;
        const char* caption;
        bool registers;
    } rows[] = {
        {NewFileKind::StyleSheet, "Create a new Cascading Style Sheet (.css)", true},
        {NewFileKind::Xml, "Create a new XML file (.xml)", false},
        {NewFileKind::Script, "Create a new Java script file (.jjs)", false},
        {NewFileKind::Theme, "Create a new JTheme file (.jtheme)", false},
    };
    CRect full;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        CDlgNewFiles dialog(*host, messages, row.kind);
        ASSERT_TRUE(dialog.Create(kIdNewFilesDialog, nullptr));
        dialog.ShowWindow(SW_SHOW);
        const HWND hwnd = dialog.GetSafeHwnd();
        EXPECT_EQ(Text(hwnd), row.caption);
        CRect window;
        GetWindowRect(hwnd, &window);
        for (int id : {kIdNewFileInsertToAdl, kIdNewFileInsertToForm, kIdNewFileApplications, kIdNewFileForms})
            EXPECT_EQ(IsWindowVisible(GetDlgItem(hwnd, id)) != FALSE, row.registers) << id;
        if (row.registers) {
            full = window;
            // The lists wait for their check box.
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hwnd, kIdNewFileApplications)));
            // OK sits just left of Cancel.
            EXPECT_EQ(ClientRectOf(hwnd, IDOK).right + 1, ClientRectOf(hwnd, IDCANCEL).left);
        } else {
            const int shift = full.Height() - window.Height();
            EXPECT_GT(shift, 0);
            EXPECT_EQ(ClientRectOf(hwnd, IDOK).top, ClientRectOf(hwnd, kIdNewFileApplications).top);
            EXPECT_EQ(ClientRectOf(hwnd, IDCANCEL).top, ClientRectOf(hwnd, kIdNewFileApplications).top);
        }
        dialog.DestroyWindow();
    }
}

TEST_F(NewFilesDialogSuite, TheTwoRegistrationsExcludeEachOther)
{
    CDlgNewFiles dialog(*host, messages, NewFileKind::StyleSheet);
    dialog.SetApplications({{"App1", (m_root / "App1.jadl").string().c_str()}});
    dialog.SetForms({{"Base", "Form0", (m_root / "Base" / "Form0.jfdl").string().c_str(), false},
                     {"Base", "Open", (m_root / "Base" / "Open.jfdl").string().c_str(), true}});
    ASSERT_TRUE(dialog.Create(kIdNewFilesDialog, nullptr));
    const HWND hwnd = dialog.GetSafeHwnd();
    const HWND forms = GetDlgItem(hwnd, kIdNewFileForms);
    ASSERT_EQ(SendMessageW(forms, CB_GETCOUNT, 0, 0), 1) << "a form open in a view is not offered";
    char16_t entry[64] = {};
    SendMessageW(forms, CB_GETLBTEXT, 0, LPARAM(entry));
    EXPECT_EQ(CString(entry).ToUtf8(), "Base::Form0");
    auto tick = [&](int id) {
        const HWND box = GetDlgItem(hwnd, id);
        SendMessageW(box, BM_SETCHECK, BST_CHECKED, 0);
        SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(box));
    };
    auto checked = [&](int id) { return SendMessageW(GetDlgItem(hwnd, id), BM_GETCHECK, 0, 0) == BST_CHECKED; };
    tick(kIdNewFileInsertToForm);
    EXPECT_TRUE(IsWindowEnabled(forms));
    tick(kIdNewFileInsertToAdl);
    EXPECT_TRUE(checked(kIdNewFileInsertToAdl));
    EXPECT_FALSE(checked(kIdNewFileInsertToForm));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hwnd, kIdNewFileApplications)));
    EXPECT_FALSE(IsWindowEnabled(forms));
}

TEST_F(NewFilesDialogSuite, OkMakesTheFileOrStaysWithItsRefusal)
{
    std::ofstream(m_root / "Base" / "taken.jjs") << "";
    struct Row {
        const char16_t* name;
        bool closes;
        std::vector<std::string> shown;
    } rows[] = {
        {u"main", true, {}},
        {u"taken", false, {"File is already exist.\n\"" + (m_root / "Base" / "taken.jjs").string() + "\"|Error|16"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(CString(row.name).ToUtf8());
        CDlgNewFiles dialog(*host, messages, NewFileKind::Script);
        int result = -1;
        plat::headless::ScriptWhenBlocked([&] {
            SetWindowTextW(GetDlgItem(dialog.GetSafeHwnd(), kIdNewFileName), row.name);
            SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            if (IsWindow(dialog.GetSafeHwnd()) && IsWindowVisible(dialog.GetSafeHwnd()) && !row.closes)
                dialog.EndDialog(IDCANCEL);
        });
        result = int(dialog.DoModal());
        EXPECT_EQ(result, row.closes ? IDOK : IDCANCEL);
        EXPECT_EQ(messages.Take(), row.shown);
    }
    EXPECT_TRUE(fs::exists(m_root / "Base" / "main.jjs"));
    EXPECT_EQ(host->calls, (std::vector<std::string>{"AddTreeItem(Base, main.jjs, 47)"}));
}

}  // namespace NewFilesDialogTest

namespace NewFilesDialogTest {

TEST_F(NewFilesDialogSuite, TheDialogLooksAsItsReference)
{
    CDlgNewFiles dialog(*host, messages, NewFileKind::StyleSheet);
    dialog.SetApplications({{"App1", (m_root / "App1.jadl").string().c_str()}});
    ASSERT_TRUE(dialog.Create(kIdNewFilesDialog, nullptr));
    SetWindowTextW(GetDlgItem(dialog.GetSafeHwnd(), kIdNewFileName), u"site");
    dialog.ShowWindow(SW_SHOW);
    wizardharness::Pump();
    wizardharness::ExpectReferencePicture(dialog.GetSafeHwnd(), "wizards/new_file_dialog");
}

}  // namespace NewFilesDialogTest
