// Message boxes through the window layer's headless script, resource
// strings and files, and the configuration readers.
#include "lumdesignmodel/util/TiMessages.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignkit/ide/CTiApp.h"
#include "lumdesignkit/resources/TiDialogs.h"
#include "lumdesignmodel/resources/TiResources.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"
#include "tests/TiBoxAnswer.h"
#include "tests/TiTestObjects.h"
#include "tests/TiXmlLint.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace headless = plat::headless;

// SetUp registers neither a string nor a resource under this id, so a lookup by it takes the
// failure path.
constexpr int kMissingString = 9999;
constexpr int kDefaultsXml = 61001;
constexpr int kThemeTemplate = 61002;
const char kDefaults[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Config><Item name=\"a\"/></Config>\n";

// Every test starts from the same state: no recorded boxes, one app object holding string 100, and
// two registered resources. The app and the resources live outside the fixture, so TearDown has to
// undo each of them or they leak into the next test.
class TiMessagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::ResetServices();
        TiBoxAnswer::ResetBoxes();
        m_app.m_name = u"lumdesign";
        m_app.m_strings[100] = u"Delete %s (%d items)?";
        // Set hands back the app that was current before. m_app dies with the fixture, so TearDown
        // must put the old pointer back or the global would point at a destroyed object.
        m_previous = CTiApp::Set(&m_app);
        // strlen leaves out the terminating zero, so the resource is exactly the bytes that
        // ResourceFiles later compares by content and by length.
        TiAddResource(kTiResourceHtml, kDefaultsXml, kDefaults, std::strlen(kDefaults));
        TiAddResource(kTiResourceTheme, kThemeTemplate, "theme", 5);
        // The process id keeps test processes running at the same time out of each other's folder.
        // The folder is only cleared here and not created, because ResourceFiles needs to begin
        // with missing folders.
        m_folder = fs::temp_directory_path() / ("timsg-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
    }
    void TearDown() override
    {
        CTiApp::Set(m_previous);
        TiRemoveResource(kTiResourceHtml, kDefaultsXml);
        TiRemoveResource(kTiResourceTheme, kThemeTemplate);
        fs::remove_all(m_folder);
        headless::ResetServices();
    }

    CTiApp m_app;
    CTiApp* m_previous = nullptr;
    fs::path m_folder;
};

TEST_F(TiMessagesTest, BoxesTakeTheScriptedAnswer)
{
    // The answer is scripted before the call that opens the box, since the call does not return
    // until the box is answered. The text is the button's caption, including the & of its mnemonic
    // where it has one.
    TiBoxAnswer::AnswerBox(u"OK");
    EXPECT_EQ(IDOK, MsgBox(CString(u"Saved."), nullptr, MB_OK));
    TiBoxAnswer::AnswerBox(u"&Yes");
    // String 100 is the format "Delete %s (%d items)?". The arguments fill it in order, form1 for
    // %s and 3 for %d, which gives "Delete form1 (3 items)?".
    EXPECT_EQ(IDYES, ConfirmMsgBox(MB_YESNO, 100, {"form1", 3}));
    TiBoxAnswer::AnswerBox(u"&No");
    EXPECT_EQ(IDNO, ConfirmMsgBox(MB_YESNO, CString(u"Replace %s?"), {"a.jfdl"}));
    TiBoxAnswer::AnswerBox(u"OK");
    Cy_XStrArray list;
    ASSERT_GE(list.Add("a.jfdl"), 0);
    ASSERT_GE(list.Add("b.jfdl"), 0);
    MsgListBox(CString(u"Files changed:"), list, u"Files", MB_OK);

    auto shown = TiBoxAnswer::BoxesShown();
    ASSERT_EQ(4u, shown.size());
    // The caption depends on the call. A null caption and a confirmation by string id both give
    // "Message", while a confirmation by text takes the app's name, "lumdesign".
    EXPECT_EQ(u"Message", shown[0].caption);
    EXPECT_EQ(u"Delete form1 (3 items)?", shown[1].text);
    EXPECT_EQ(u"Message", shown[1].caption);
    EXPECT_EQ(static_cast<UINT>(MB_YESNO), shown[1].type);
    EXPECT_EQ(u"Replace a.jfdl?", shown[2].text);
    EXPECT_EQ(u"lumdesign", shown[2].caption);
    // The list box shows its texts in its list, under the message.
    EXPECT_EQ(u"Files changed:", shown[3].text);
    EXPECT_EQ((std::vector<std::u16string>{u"a.jfdl", u"b.jfdl"}), shown[3].list);
}

TEST_F(TiMessagesTest, MissingStringsShowNothing)
{
    // No answer is scripted in this test because no box may open. A missing string makes the
    // confirmation return IDCANCEL, so a caller that tests for IDYES does nothing, while
    // ResourceMsgBox reports -1.
    EXPECT_EQ(IDCANCEL, ConfirmMsgBox(MB_YESNO, kMissingString));
    EXPECT_EQ(-1, ResourceMsgBox(u"Caption", MB_OK, kMissingString));
    MsgBox(kMissingString);
    // Without a current app even string 100 and a ready text end in IDCANCEL. TearDown restores
    // m_previous whatever is set here.
    CTiApp::Set(nullptr);
    EXPECT_EQ(IDCANCEL, ConfirmMsgBox(MB_YESNO, 100));
    EXPECT_EQ(IDCANCEL, ConfirmMsgBox(MB_YESNO, CString(u"text")));
    EXPECT_TRUE(TiBoxAnswer::BoxesShown().empty());
}

TEST_F(TiMessagesTest, EditStringValueKeepsTheTextOnCancel)
{
    Cy_XString value("old");
    CString caption;
    // The lambda runs while EditStringValue is blocked in its dialog, which is then the active
    // window. The caption has to be read in there, because the dialog is gone once the call
    // returns.
    headless::ScriptWhenBlocked([&] {
        HWND dialog = ::GetActiveWindow();
        CWnd::FromHandle(dialog)->GetWindowText(caption);
        ::SetDlgItemTextW(dialog, IDC_TI_EDIT_STRING_VALUE, u"new");
        ::SendDlgItemMessageW(dialog, IDCANCEL, BM_CLICK, 0, 0);
    });
    // The script typed "new" before it pressed Cancel, so finding "old" afterwards proves that the
    // edit was dropped and not merely that nothing was typed.
    EXPECT_FALSE(EditStringValue("Title", value));
    EXPECT_STREQ("old", value);
    EXPECT_EQ(CString(u"Title"), caption);
    headless::ScriptWhenBlocked([&] {
        HWND dialog = ::GetActiveWindow();
        ::SetDlgItemTextW(dialog, IDC_TI_EDIT_STRING_VALUE, u"new");
        ::SendDlgItemMessageW(dialog, IDC_TI_EDIT_STRING_OK, BM_CLICK, 0, 0);
    });
    EXPECT_TRUE(EditStringValue("Title", value));
    EXPECT_STREQ("new", value);
}

TEST_F(TiMessagesTest, ResourceFiles)
{
    CString text;
    // The id is found among the HTML resources that SetUp filled. These loaders return 1 when the
    // resource was found and 0 when it was not.
    ASSERT_EQ(1, LoadResourceString(kDefaultsXml, text));
    EXPECT_EQ(0, LoadResourceString(kMissingString, text));
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    ASSERT_EQ(1, LoadResourceXml(kDefaultsXml, *doc));
    EXPECT_STREQ("Config", Cy_XmlNode(doc->GetRootNode()).GetName());

    // Neither a nor b exists yet, so this call has to make the whole chain of folders, write the
    // file and fill the buffer with the same bytes.
    std::string path = (m_folder / "a" / "b" / "defaults.xml").string();
    Cy_Buffer buffer;
    ASSERT_EQ(1, LoadResourceXml(path.c_str(), kDefaultsXml, &buffer, 0));
    EXPECT_EQ(std::string(kDefaults), std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetLength()));
    EXPECT_EQ(0, TiXmlLint(path));
    {
        std::ofstream edited(path);
        edited << "<Config/>";
    }
    // With 0 as last argument an existing file wins over the resource. The next call therefore
    // reads back the 9 bytes of "<Config/>", and only the call with 1 writes the resource over
    // them.
    ASSERT_EQ(1, LoadResourceXml(path.c_str(), kDefaultsXml, nullptr, 0));  // kept: it exists
    ASSERT_EQ(1, LoadResourceXml(path.c_str(), kDefaultsXml, &buffer, 0));
    EXPECT_EQ(9, buffer.GetLength());
    ASSERT_EQ(1, LoadResourceXml(path.c_str(), kDefaultsXml, &buffer, 1));  // forced
    EXPECT_EQ(static_cast<int>(std::strlen(kDefaults)), buffer.GetLength());
    EXPECT_EQ(0, LoadResourceXml((m_folder / "x.xml").string().c_str(), kMissingString, nullptr, 0));

    std::string theme = (m_folder / "missing" / "t.jtheme").string();
    // Unlike LoadResourceXml, the theme loader does not make the missing folder and returns 0. The
    // same call succeeds below, where the folder exists, and writes the 5 bytes of "theme".
    EXPECT_EQ(0, LoadJThemeTemplate(kThemeTemplate, theme.c_str()));
    fs::create_directories(m_folder);
    theme = (m_folder / "t.jtheme").string();
    EXPECT_EQ(1, LoadJThemeTemplate(kThemeTemplate, theme.c_str()));
    EXPECT_EQ(5u, fs::file_size(theme));
    EXPECT_EQ(0, LoadJThemeTemplate(kMissingString, theme.c_str()));
}

TEST(TiConfigItems, DefaultsForEmptyAndAbsent)
{
    TiTestDoc doc("<Config size=\"\" count=\"12\" name=\"\" title=\"Main\"/>");
    Cy_XmlNode root(doc.Root());
    // The start value 7 is neither the default nor the attribute, so a macro that left the
    // variable alone would show. The empty size gives the default 3, and count gives its own 12.
    int32_t value = 7;
    SET_CONFIG_ITEM_INT(root, "size", value, 3);
    EXPECT_EQ(3, value);
    SET_CONFIG_ITEM_INT(root, "count", value, 3);
    EXPECT_EQ(12, value);
    Cy_XString text("kept");
    // With an absent attribute and a null default there is nothing to assign, so the variable
    // keeps its earlier text.
    SET_CONFIG_ITEM_STR(root, "absent", text, nullptr);
    EXPECT_STREQ("kept", text);
    SET_CONFIG_ITEM_STR(root, "name", text, u"fallback");
    EXPECT_STREQ("fallback", text);
    SET_CONFIG_ITEM_STR(root, "title", text, u"fallback");
    EXPECT_STREQ("Main", text);
}

} // namespace
