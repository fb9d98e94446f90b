// The new form wizard's windows over its values: Finish from the first
// page with the defaults, the walk through the size and position pages
// with what each writes, a refused name and an existing file, and the
// wizard cancelled when no form service is wanted.
#include "lumide/wizards/ui/form/DlgNewFormWizard.h"

#include "tests/wizards/base/WizardHarness.h"
#include "tests/wizards/screen/RecordedMessages.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/resources/FormWizardResources.h"
#include "lumide/resources/IdeResources.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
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

namespace NewFormWizardTest {

using namespace lumide;
using namespace lumide::wizards;
namespace fs = std::filesystem;

// A project folder with a type definition whose services are Work then
// Base (type "FORM"), and a recorder for what Finish hands the IDE.
class ProjectHost : public NewFormHost {
public:
    // The folder must end in a slash, since the paths are joined by plain concatenation: folder +
    // "typedef.xml". The script service between the two form services is there to be left out of
    // the location list.
    explicit ProjectHost(const std::string& folder) : folder(folder)
    {
        services.LoadXML("<Services><Service prefixid=\"Work\" type=\"form\" url=\"./Work/\"/>"
                         "<Service prefixid=\"Script\" type=\"js\" url=\"./Script/\"/>"
                         "<Service prefixid=\"Base\" type=\"FORM\" url=\"./Base/\"/></Services>",
                         -1);
    }
    Cy_XString ProjectFolder() override { return folder.c_str(); }
    Cy_XString TypeDefinitionPath() override { return (folder + "typedef.xml").c_str(); }
    _xmlNode* Services() override { return withServices ? services.GetRootNode() : nullptr; }
    Cy_XString SelectedService(Cy_XString* type) override
    {
        *type = "form";
        return selected.c_str();
    }
    // Cancel is the one answer this host gives, so a wizard that finds no form service ends
    // itself, as NoFormServiceWantedCancelsTheWizard expects.
    int AskMakeFormService() override
    {
        calls.push_back("AskMakeFormService");
        return IDCANCEL;
    }
    int EditTypeDefinitionServices() override { return IDCANCEL; }
    _xmlNode* ActiveApplication() override { return application.GetRootNode(); }
    // The path is not recorded, as it holds the temporary folder. The false result shows no
    // message: tests that finish a form through this host still find the recorder empty.
    bool InsertFormItem(const Cy_XString& prefix, const Cy_XString& fileName, const Cy_XString&, _xmlDoc*) override
    {
        calls.push_back(std::string("InsertFormItem(") + prefix.GetString() + ", " + fileName.GetString() + ")");
        return false;
    }
    // In the position page's lists 0 reads as % and 1 as px, so these defaults show as %, px, %,
    // px, %, px.
    PositionUnits ReadLayoutRect() override { return {0, 1, 0, 1, 0, 1}; }
    void WriteFormUnits(const PositionUnits& units, const Cy_XString& prefix, const Cy_XString&) override
    {
        calls.push_back(std::string("WriteFormUnits(") + prefix.GetString() + ", " + Units(units) + ")");
    }
    void WriteDefaultUnits(const PositionUnits& units) override
    {
        calls.push_back("WriteDefaultUnits(" + Units(units) + ")");
    }
    // One digit for each unit, in left, top, width, height, right, bottom order: {1, 1, 0, 1, 0,
    // 1} becomes 110101.
    static std::string Units(const PositionUnits& units)
    {
        std::string text;
        for (int unit : units)
            text += std::to_string(unit);
        return text;
    }

    std::string folder;
    Cy_XmlDoc services;
    Cy_XmlDoc application;
    bool withServices = true;
    std::string selected;
    std::vector<std::string> calls;
};

std::string Text(HWND window)
{
    char16_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return CString(text).ToUtf8();
}

// Binary mode keeps the byte order mark and line ends as written. A file that is missing reads as
// an empty string, so a comparison with it fails instead of throwing.
std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Gives each test a temporary project folder and a host for it. Through Open the wizard is created
// modeless and no message loop runs, so the helpers do what a loop would: Offer passes a message
// through PreTranslateMessage, where the wizard brings its buttons up to date, and Press and
// Enabled call it around their own work.
class NewFormWizardSuite : public wizardharness::WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        // The process id keeps test runs going on at the same time apart; a folder left by an
        // earlier process with the same id is cleared first.
        m_root = fs::temp_directory_path() / ("lum_newform_ui_" + std::to_string(getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "Base");
        fs::create_directories(m_root / "Work");
        // The temporary stream is closed at the end of the statement, so the file is complete on
        // disk before a wizard opens. The services come from the host's document, not from here.
        std::ofstream(m_root / "typedef.xml") << "<TypeDefinition/>";
        host = std::make_unique<ProjectHost>(m_root.string() + "/");
    }
    void TearDown() override
    {
        wizardharness::DestroyAllWindows();
        host.reset();
        fs::remove_all(m_root);
        WizardTest::TearDown();
    }
    // The assertion returns from Open alone, not from the test that called it. The closing Offer
    // puts the buttons into their first state.
    void Open(CDlgNewFormWizard& wizard)
    {
        ASSERT_TRUE(wizard.Create(kIdWizardDialog, nullptr));
        wizard.ShowWindow(SW_SHOW);
        Offer(wizard);
    }
    static void Offer(CDlgNewFormWizard& wizard)
    {
        MSG msg{wizard.GetSafeHwnd(), WM_NULL, 0, 0, 0, {0, 0}};
        wizard.PreTranslateMessage(&msg);
    }
    static void SetText(CWnd& page, int id, const char16_t* text)
    {
        SetWindowTextW(GetDlgItem(page.GetSafeHwnd(), id), text);
    }
    // Offer runs before the click so that it meets buttons matching the edits, and after it so
    // that they match the new page. SendMessageW returns when the handler is done, so a test can
    // read files and calls straight after Press.
    static void Press(CDlgNewFormWizard& wizard, int id)
    {
        Offer(wizard);
        SendMessageW(wizard.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     LPARAM(GetDlgItem(wizard.GetSafeHwnd(), id)));
        Offer(wizard);
    }
    static bool Enabled(CDlgNewFormWizard& wizard, int id)
    {
        Offer(wizard);
        return IsWindowEnabled(GetDlgItem(wizard.GetSafeHwnd(), id)) != FALSE;
    }
    // size is the pair of attributes as text, such as width="0" height="300"; layouts brings its
    // own indentation and line ends. The type definition is one folder up, as the forms lie in a
    // service folder.
    std::string Form(const char* id, const std::string& size, const std::string& layouts) const
    {
        return "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<FDL version=\"1.5\">\n"
               "  <TypeDefinition url=\"../typedef.xml\"/>\n  <Form id=\"" +
               std::string(id) + "\" classname=\"" + id + "\" left=\"0\" top=\"0\" " + size +
               " titletext=\"New Form\">\n    <Layouts>\n" + layouts + "    </Layouts>\n  </Form>\n</FDL>\n";
    }

    fs::path m_root;
    std::unique_ptr<ProjectHost> host;
    wizard_test_support::RecordedMessages messages;
};

TEST_F(NewFormWizardSuite, FinishOnTheFirstPageWritesTheDefaults)
{
    // The sorted list is Base, Work, so the tree's service is entry 1 although the document names
    // it first.
    host->selected = "Work";
    CDlgNewFormWizard wizard(*host, messages);
    Open(wizard);
    EXPECT_EQ(Text(wizard.GetSafeHwnd()), "Craete New Form Wizard");
    const HWND list = GetDlgItem(wizard.GetLocationPage().GetSafeHwnd(), kIdFormLocation);
    ASSERT_EQ(SendMessageW(list, CB_GETCOUNT, 0, 0), 2);
    char16_t first[32] = {};
    SendMessageW(list, CB_GETLBTEXT, 0, LPARAM(first));
    EXPECT_EQ(CString(first).ToUtf8(), "Base");
    EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 1) << "the tree's service";
    EXPECT_FALSE(Enabled(wizard, IDOK));
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the wizard has to read the list itself for the form
    // to land in Base instead of Work.
    SendMessageW(list, CB_SETCURSEL, 0, 0);
    SetText(wizard.GetLocationPage(), kIdFormName, u"Form0");
    EXPECT_TRUE(Enabled(wizard, IDOK));
    Press(wizard, IDOK);
    EXPECT_TRUE(messages.Take().empty());
    const auto& design = GetOptionItems().designGeneral;
    const std::string size =
        "width=\"" + std::to_string(design.defaultwidth) + "\" height=\"" + std::to_string(design.defaultheight) + "\"";
    EXPECT_EQ(ReadFile(m_root / "Base" / "Form0.jfdl"), Form("Form0", size, "      <Layout/>\n"));
    EXPECT_EQ(host->calls, (std::vector<std::string>{"InsertFormItem(Base, Form0.jfdl)"}));
    EXPECT_STREQ(wizard.GetServicePrefix().GetString(), "Base");
}

TEST_F(NewFormWizardSuite, TheSizeAndPositionPagesWriteWhatTheyShow)
{
    CDlgNewFormWizard wizard(*host, messages);
    Open(wizard);
    SetText(wizard.GetLocationPage(), kIdFormName, u"Form1");
    Press(wizard, kIdWizardNext);
    CDlgNewFormDimension& size = wizard.GetDimensionPage();
    ASSERT_EQ(wizard.GetCurrentPage(), &size);
    SetText(size, kIdFormHeight, u"");
    EXPECT_FALSE(Enabled(wizard, kIdWizardNext));
    EXPECT_FALSE(Enabled(wizard, IDOK));
    // A width of 0 is a filled edit and goes to the file as it is.
    SetText(size, kIdFormWidth, u"0");
    SetText(size, kIdFormHeight, u"300");
    Press(wizard, kIdWizardNext);
    CDlgNewFormPosition& position = wizard.GetPositionPage();
    ASSERT_EQ(wizard.GetCurrentPage(), &position);
    const char* shown[6] = {"%", "px", "%", "px", "%", "px"};
    for (int i = 0; i < 6; ++i) {
        const HWND list = GetDlgItem(position.GetSafeHwnd(), kIdFormUnitLists[i]);
        char16_t text[8] = {};
        SendMessageW(list, CB_GETLBTEXT, WPARAM(SendMessageW(list, CB_GETCURSEL, 0, 0)), LPARAM(text));
        EXPECT_EQ(CString(text).ToUtf8(), shown[i]) << i;
    }
    // A list entry's index is not its unit: entry 0 is px, unit 1. The units go from 010101 to
    // 110101.
    SendMessageW(GetDlgItem(position.GetSafeHwnd(), kIdFormUnitLists[0]), CB_SETCURSEL, 0, 0);
    SendMessageW(GetDlgItem(position.GetSafeHwnd(), kIdFormSaveUnits), BM_SETCHECK, BST_CHECKED, 0);
    Press(wizard, IDOK);
    EXPECT_TRUE(messages.Take().empty());
    EXPECT_EQ(ReadFile(m_root / "Base" / "Form1.jfdl"), Form("Form1", "width=\"0\" height=\"300\"", "      <Layout/>\n"));
    EXPECT_EQ(host->calls, (std::vector<std::string>{"WriteFormUnits(Base, 110101)", "WriteDefaultUnits(110101)",
                                                     "InsertFormItem(Base, Form1.jfdl)"}));
}

TEST_F(NewFormWizardSuite, ARefusedFinishKeepsTheWizardAndWritesNothing)
{
    // The content is a marker: the last check of the test finds it unchanged if no refused Finish
    // opened the file for writing.
    std::ofstream(m_root / "Base" / "Main.jfdl") << "<FDL/>";
    const std::string existing = (m_root / "Base" / "Main.jfdl").string();
    struct Row {
        const char16_t* name;
        std::string shown;
    } rows[] = {
        {u"1Form", "Number cannot be used as a first character.|Error|16"},
        {u"Main", "FDL is already exist.\n\"" + existing + "\"|Error|16"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(CString(row.name).ToUtf8());
        // Each row gets a new wizard, destroyed at the end of its turn so that a single wizard
        // window exists at a time.
        CDlgNewFormWizard wizard(*host, messages);
        Open(wizard);
        SetText(wizard.GetLocationPage(), kIdFormName, row.name);
        Press(wizard, IDOK);
        EXPECT_EQ(messages.Take(), std::vector<std::string>{row.shown});
        EXPECT_TRUE(IsWindowVisible(wizard.GetSafeHwnd()));
        EXPECT_EQ(wizard.GetCurrentPage(), &wizard.GetLocationPage());
        EXPECT_TRUE(host->calls.empty());
        wizard.DestroyWindow();
    }
    EXPECT_EQ(ReadFile(existing), "<FDL/>");
}

TEST_F(NewFormWizardSuite, NoFormServiceWantedCancelsTheWizard)
{
    host->services.LoadXML("<Services/>", -1);
    CDlgNewFormWizard wizard(*host, messages);
    // No button is pressed, so DoModal comes back just because the wizard ends itself after the
    // answer.
    EXPECT_EQ(wizard.DoModal(), IDCANCEL);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"AskMakeFormService"}));
    EXPECT_TRUE(fs::is_empty(m_root / "Base"));
}

TEST_F(NewFormWizardSuite, TheLayoutPageStartsFromTheScreensAndWritesItsRows)
{
    // The layout width wins over the screen width where a screen has one: 1024, not 1280, for
    // desk, but 800 for pad. The height has no such substitute, so the phone's stays empty.
    ASSERT_TRUE(host->application.LoadXML(
        "<Application><ScreenInfo><Screen name=\"desk\" screenwidth=\"1280\" formlayoutwidth=\"1024\" "
        "formlayoutheight=\"768\"/><Screen name=\"pad\" screenwidth=\"800\" formlayoutheight=\"600\"/>"
        "<Screen name=\"phone\" screenwidth=\"480\"/></ScreenInfo></Application>",
        -1));
    CDlgNewFormWizard wizard(*host, messages);
    Open(wizard);
    SetText(wizard.GetLocationPage(), kIdFormName, u"Form2");
    for (int i = 0; i < 3; ++i)
        Press(wizard, kIdWizardNext);
    CDlgNewFormLayout& page = wizard.GetLayoutPage();
    ASSERT_EQ(wizard.GetCurrentPage(), &page);
    // A row holds name, screenid, width, height and description, in this order; later lines reach
    // into the model by these positions.
    const std::vector<FormLayoutRow> start = {
        {u"Layout00", u"desk", u"1024", u"768", u""},
        {u"Layout01", u"pad", u"800", u"600", u""},
        {u"Layout02", u"phone", u"480", u"", u""},
    };
    EXPECT_EQ(wizard.GetModel().layouts, start);
    CTiReportControl& grid = page.GetGrid();
    ASSERT_EQ(grid.GetRowCount(), 3);
    CString cell;
    grid.GetCellData(1, 1, cell);
    EXPECT_EQ(cell.ToUtf8(), "pad");

    // The phone's empty height stops Finish.
    Press(wizard, IDOK);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"Layout height is Empty.|Warninig|48"});
    EXPECT_FALSE(fs::exists(m_root / "Base" / "Form2.jfdl"));

    // The button belongs to the page, so the command goes to the page's window; Press would send
    // it to the wizard.
    SendMessageW(page.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(kIdFormAddLayout, BN_CLICKED),
                 LPARAM(GetDlgItem(page.GetSafeHwnd(), kIdFormAddLayout)));
    ASSERT_EQ(wizard.GetModel().layouts.size(), 4u);
    ASSERT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(wizard.GetModel().layouts[3][0].ToUtf8(), "Layout03");
    // The added row has the options' default size, none in this process.
    auto& rows = wizard.GetModel().layouts;
    // The cells are set in the model, past the grid; Finish reads the rows from the model, so they
    // count. With the phone's height filled, the check moves on to the added row and stops at its
    // width.
    rows[2][3] = u"800";
    Press(wizard, IDOK);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"Layout width is Empty.|Warning|48"});
    rows[3][2] = u"320";
    rows[3][3] = u"240";
    Press(wizard, IDOK);
    EXPECT_TRUE(messages.Take().empty());
    const auto& design = GetOptionItems().designGeneral;
    const std::string w = std::to_string(design.defaultwidth), h = std::to_string(design.defaultheight);
    // An empty screenid or description leaves its attribute out, as in Layout03. The unnamed
    // Layout before the rows repeats the form's size.
    EXPECT_EQ(ReadFile(m_root / "Base" / "Form2.jfdl"),
              Form("Form2", "width=\"" + w + "\" height=\"" + h + "\"",
                   "      <Layout width=\"" + w + "\" height=\"" + h + "\"/>\n"
                   "      <Layout name=\"Layout00\" screenid=\"desk\" width=\"1024\" height=\"768\"/>\n"
                   "      <Layout name=\"Layout01\" screenid=\"pad\" width=\"800\" height=\"600\"/>\n"
                   "      <Layout name=\"Layout02\" screenid=\"phone\" width=\"480\" height=\"800\"/>\n"
                   "      <Layout name=\"Layout03\" width=\"320\" height=\"240\"/>\n"));
}

TEST_F(NewFormWizardSuite, DeleteTakesTheSelectedRowsAndIsOffWithoutRows)
{
    ASSERT_TRUE(host->application.LoadXML(
        "<Application><ScreenInfo><Screen name=\"desk\" screenwidth=\"1280\"/><Screen name=\"pad\" "
        "screenwidth=\"800\"/></ScreenInfo></Application>",
        -1));
    CDlgNewFormWizard wizard(*host, messages);
    Open(wizard);
    SetText(wizard.GetLocationPage(), kIdFormName, u"Form3");
    for (int i = 0; i < 3; ++i)
        Press(wizard, kIdWizardNext);
    CDlgNewFormLayout& page = wizard.GetLayoutPage();
    const HWND remove = GetDlgItem(page.GetSafeHwnd(), kIdFormDeleteLayout);
    // The page updates its Delete button in its own PreTranslateMessage, so the message goes to
    // the page and not through Offer.
    MSG msg{page.GetSafeHwnd(), WM_NULL, 0, 0, 0, {0, 0}};
    page.PreTranslateMessage(&msg);
    EXPECT_TRUE(IsWindowEnabled(remove));
    page.GetGrid().SelectItemsAllRows();
    page.OnDelete();
    page.PreTranslateMessage(&msg);
    EXPECT_EQ(page.GetGrid().GetRowCount(), 0);
    EXPECT_TRUE(wizard.GetModel().layouts.empty());
    EXPECT_FALSE(IsWindowEnabled(remove));
    page.OnAddLayout();
    ASSERT_EQ(wizard.GetModel().layouts.size(), 1u);
    // The number comes from the names in use, not from a running count, so after deleting both
    // rows it is 00 again.
    EXPECT_EQ(wizard.GetModel().layouts[0][0].ToUtf8(), "Layout00");
}

TEST_F(NewFormWizardSuite, ThePagesLookAsTheirReferences)
{
    // The layout page's buttons take their icons from the IDE's image
    // lists, as in the IDE; whether an earlier test built them must not
    // change the picture.
    wizardharness::ImageListsForTest images;
    CDlgNewFormWizard wizard(*host, messages);
    Open(wizard);
    SetText(wizard.GetLocationPage(), kIdFormName, u"Form0");
    Offer(wizard);
    wizardharness::Pump();
    wizardharness::ExpectReferencePicture(wizard.GetSafeHwnd(), "wizards/new_form_first_page");
    Press(wizard, kIdWizardNext);
    Press(wizard, kIdWizardNext);
    wizardharness::Pump();
    wizardharness::ExpectReferencePicture(wizard.GetSafeHwnd(), "wizards/new_form_position_page");
    Press(wizard, kIdWizardNext);
    // No application is loaded, so the page starts without rows; the added one gives the grid
    // something to draw.
    wizard.GetLayoutPage().OnAddLayout();
    wizardharness::Pump();
    wizardharness::ExpectReferencePicture(wizard.GetSafeHwnd(), "wizards/new_form_layout_page");
}

}  // namespace NewFormWizardTest
