// The user object template dialog and its new user object page over the
// user object values: the title and the page of mode 2, the add modes
// cancelled while their pages are missing, OK following the class name,
// the id following it while ticked, a refused create that keeps the dialog
// with the focus on the class name, and the script a create writes.
#include "lumide/wizards/ui/userobject/DlgNewTempL.h"

#include "tests/wizards/base/WizardHarness.h"
#include "tests/wizards/screen/RecordedMessages.h"
#include "lumide/resources/FormWizardResources.h"
#include "lumide/resources/IdeResources.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace NewTempLTest {

using namespace lumide;
using namespace lumide::wizards;
namespace fs = std::filesystem;

// A host kept in memory: it answers from a type definition with the single service Base and
// records the calls that would change the project tree. The service url ./Base/ is relative, so a
// create for Base lands in the Base folder below the given folder, which must exist on disk.
class ServiceHost : public UserObjectHost {
public:
    explicit ServiceHost(const std::string& folder) : folder(folder)
    {
        typedefinition.LoadXML("<TypeDefinition><Components/><Services><Service prefixid=\"Base\" type=\"form\" "
                               "url=\"./Base/\"/></Services></TypeDefinition>",
                               -1);
    }
    Cy_XString ProjectFolder() override { return folder.c_str(); }
    Cy_XString TypeDefinitionPath() override { return (folder + "typedef.xml").c_str(); }
    _xmlNode* TypeDefinition() override { return typedefinition.GetRootNode(); }
    int AddServiceFileItem(const Cy_XString& location, const Cy_XString& className, const Cy_XString&) override
    {
        calls.push_back(std::string("AddServiceFileItem(") + location.GetString() + ", " + className.GetString() + ")");
        return 1;
    }
    // The path argument is left out of the record, so the expected calls do not depend on the
    // temporary folder.
    void AddTypedefComponent(const char* id, const char*, const char* type) override
    {
        calls.push_back(std::string("AddTypedefComponent(") + id + ", " + type + ")");
    }
    bool OpenTextView(const char*, const char* kind) override
    {
        calls.push_back(std::string("OpenTextView(") + kind + ")");
        return true;
    }

    // Must end with a slash, because TypeDefinitionPath appends the file name directly to it.
    std::string folder;
    Cy_XmlDoc typedefinition;
    std::vector<std::string> calls;
};

// The buffer starts zeroed, so a window without text gives an empty string; longer texts are cut
// to 255 characters.
std::string Text(HWND window)
{
    char16_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return CString(text).ToUtf8();
}

class NewTempLSuite : public wizardharness::WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        // The process id keeps test programs that run at the same time out of each other's files.
        // Whatever an earlier run left under the same name is removed before the folder is built
        // again.
        m_root = fs::temp_directory_path() / ("lum_userobject_ui_" + std::to_string(getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "Base");
        host = std::make_unique<ServiceHost>(m_root.string() + "/");
    }
    void TearDown() override
    {
        // Windows a test left open go first, while the host and the folder still exist.
        wizardharness::DestroyAllWindows();
        host.reset();
        fs::remove_all(m_root);
        WizardTest::TearDown();
    }
    // Passes an empty message through the dialog's PreTranslateMessage, as a message loop would.
    // The tests call it before they look at the OK button, whose enabled state is expected to be
    // brought up to date there.
    static void Offer(CDlgNewTempL& dialog)
    {
        MSG msg{dialog.GetSafeHwnd(), WM_NULL, 0, 0, 0, {0, 0}};
        dialog.PreTranslateMessage(&msg);
    }
    fs::path m_root;
    std::unique_ptr<ServiceHost> host;
    wizard_test_support::RecordedMessages messages;
};

// Modes 3, 4 and 5 end DoModal with IDCANCEL by themselves, so no step has to close the dialog.
// Mode 5 alone refuses a script without a class and opens its text; mode 3 takes the same file
// without a message. In the fourth row the file has no class but the view text has Shown, so there
// is no refusal.
TEST_F(NewTempLSuite, TheAddModesAnswerAsCancelledAndAddPropertyRefusesAScriptWithoutClass)
{
    const std::string plain = (m_root / "Base" / "plain.jjs").string();
    const std::string customer = (m_root / "Base" / "Customer.jjs").string();
    std::ofstream(plain) << "<Script type=\"vexlang5.0\"><![CDATA[function f()\n{\n}\n]]></Script>";
    std::ofstream(customer) << "<Script type=\"vexlang5.0\"><![CDATA[class Customer extends Div\n{\n}\n]]></Script>";
    const std::string refusal = "Property can not be added. because the file is not userobject.|Message|" +
                                std::to_string(MB_ICONINFORMATION);
    // A view's text is read in place of the file.
    const Cy_XString classInView("<Script type=\"vexlang5.0\"><![CDATA[class Shown extends Edit\n{\n}\n]]></Script>");
    struct Row {
        int mode;
        std::string path;
        const Cy_XString* viewText;
        const char* className;  // as the script was read
        std::vector<std::string> shown;
        std::vector<std::string> calls;
    } rows[] = {
        {3, plain, nullptr, "", {}, {}},
        {4, customer, nullptr, "Customer", {}, {}},
        {5, customer, nullptr, "Customer", {}, {}},
        {5, plain, &classInView, "Shown", {}, {}},
        {5, plain, nullptr, "", {refusal}, {"OpenTextView(jjs)"}},
        {5, customer + ".missing", nullptr, "", {refusal}, {"OpenTextView(jjs)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.mode) + " " + row.path);
        // The host is shared by the rows while the dialog is new in each, so its calls are cleared
        // to compare one row at a time.
        host->calls.clear();
        CDlgNewTempL dialog(*host, messages);
        dialog.SetMode(row.mode);
        // Mode and script are set before DoModal, which decides about the refusal while it runs.
        dialog.SetScript(Cy_XString(row.path.c_str()), row.viewText);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(std::string(dialog.GetScan().className.GetString()), row.className);
        EXPECT_EQ(messages.Take(), row.shown);
        EXPECT_EQ(host->calls, row.calls);
    }
}

TEST_F(NewTempLSuite, TheIdFollowsTheClassNameWhileTickedAndOkFollowsTheName)
{
    CDlgNewTempL dialog(*host, messages);
    dialog.SetMode(CDlgNewTempL::kModeNewUserObject);
    // Created modeless, so the test can change controls and look at the result between steps.
    ASSERT_TRUE(dialog.Create(kIdNewTempLDialog, nullptr));
    dialog.ShowWindow(SW_SHOW);
    const HWND hwnd = dialog.GetSafeHwnd();
    EXPECT_EQ(Text(hwnd), "New User-Object");
    const HWND page = dialog.GetNewUserObjectPage().GetSafeHwnd();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(IsWindowVisible(page));
    // The page must cover exactly the placeholder area of the dialog template.
    EXPECT_EQ(wizardharness::RectInParent(page), wizardharness::ChildRect(hwnd, kIdWizardPageArea));
    const HWND name = GetDlgItem(page, kIdUserObjectClassName);
    const HWND id = GetDlgItem(page, kIdUserObjectTypedefId);
    const HWND tick = GetDlgItem(page, kIdUserObjectInsertToTypedef);
    EXPECT_EQ(GetFocus(), name);
    Offer(dialog);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hwnd, IDOK)));
    SetWindowTextW(name, u"Cust");
    Offer(dialog);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hwnd, IDOK)));
    EXPECT_EQ(Text(id), "Cust");
    // BM_SETCHECK changes the tick without notifying the parent, so the click notification is sent
    // by hand for the page to react.
    SendMessageW(tick, BM_SETCHECK, BST_UNCHECKED, 0);
    SendMessageW(page, WM_COMMAND, MAKEWPARAM(kIdUserObjectInsertToTypedef, BN_CLICKED), LPARAM(tick));
    EXPECT_FALSE(IsWindowEnabled(id));
    SetWindowTextW(name, u"Customer");
    EXPECT_EQ(Text(id), "Cust") << "the id keeps its text";
}

TEST_F(NewTempLSuite, OkCreatesTheScriptOrStaysOnTheClassName)
{
    // An empty file is enough for the refusal, since it depends on the file being there and not on
    // what it holds.
    std::ofstream(m_root / "Base" / "Taken.jjs") << "";
    struct Row {
        const char16_t* name;
        bool closes;
        std::string shown;
    } rows[] = {
        {u"My Object", false, "space(' ')"},
        {u"Taken", false, "User object is already exist."},
        {u"Customer", true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(CString(row.name).ToUtf8());
        CDlgNewTempL dialog(*host, messages);
        dialog.SetMode(CDlgNewTempL::kModeNewUserObject);
        dialog.GetNewUserObjectPage().SetBaseClasses({"Div", "Button"});
        // DoModal does not return until the dialog ends, so the steps are handed over beforehand
        // and run once it waits for input.
        plat::headless::ScriptWhenBlocked([&] {
            const HWND page = dialog.GetNewUserObjectPage().GetSafeHwnd();
            const HWND base = GetDlgItem(page, kIdUserObjectBaseClass);
            SendMessageW(base, CB_SETCURSEL, WPARAM(SendMessageW(base, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(u"Div"))),
                         0);
            SetWindowTextW(GetDlgItem(page, kIdUserObjectClassName), row.name);
            // The focus is moved off the class name first; finding it back there after OK shows
            // that the refusal moved it.
            SetFocus(GetDlgItem(page, kIdUserObjectLocation));
            SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            if (!row.closes) {
                EXPECT_TRUE(IsWindowVisible(dialog.GetSafeHwnd()));
                EXPECT_EQ(GetFocus(), GetDlgItem(page, kIdUserObjectClassName));
                // A refused create leaves the dialog open, and without this DoModal would not
                // return. It also explains the IDCANCEL expected for those rows.
                dialog.EndDialog(IDCANCEL);
            }
        });
        EXPECT_EQ(dialog.DoModal(), row.closes ? IDOK : IDCANCEL);
        const std::vector<std::string> shown = messages.Take();
        ASSERT_EQ(shown.size(), row.shown.empty() ? 0u : 1u);
        if (!shown.empty())
            EXPECT_NE(shown[0].find(row.shown), std::string::npos) << shown[0];
        if (row.closes)
            EXPECT_EQ(std::string(dialog.GetFilePath().GetString()), (m_root / "Base" / "Customer.jjs").string());
    }
    std::ifstream file(m_root / "Base" / "Customer.jjs", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("<Script type=\"vexlang5.0\"><![CDATA[class Customer extends Div\n{\n\n}\n]]></Script>"),
              std::string::npos)
        << text.str();
    // The calls were not cleared between rows, so this also shows that the two refused names
    // reached neither the tree nor the type definition.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"AddServiceFileItem(Base, Customer)",
                                                     "AddTypedefComponent(Customer, Script)"}));
}

TEST_F(NewTempLSuite, TheNewUserObjectPageLooksAsItsReference)
{
    CDlgNewTempL dialog(*host, messages);
    dialog.SetMode(CDlgNewTempL::kModeNewUserObject);
    // The bitmap and the base classes are set before Create, so they are there when the controls
    // are built.
    dialog.SetPreviewBitmap(kIdNewUserObjectBanner);
    dialog.GetNewUserObjectPage().SetBaseClasses({"Div"});
    ASSERT_TRUE(dialog.Create(kIdNewTempLDialog, nullptr));
    SetWindowTextW(GetDlgItem(dialog.GetNewUserObjectPage().GetSafeHwnd(), kIdUserObjectClassName), u"Customer");
    dialog.ShowWindow(SW_SHOW);
    // The OK button must have its final state and pending paints must be done before the picture
    // is compared.
    Offer(dialog);
    wizardharness::Pump();
    wizardharness::ExpectReferencePicture(dialog.GetSafeHwnd(), "wizards/new_user_object_page");
}

}  // namespace NewTempLTest
