// The member pages in the user object dialog over a recording site: the
// function page built up by typing and Add, its picture, OK writing the
// method and the tree items; a refused name keeping the dialog; the
// property page's read-only text; the override page refusing a member the
// class already has.
#include "../controls/ControlScenes.h"
#include "lumide/tests/dialogs/WhenShown.h"
#include "lumide/dialogs/ucomp/CDlgUCompFunction.h"
#include "lumide/dialogs/ucomp/CDlgUCompOverride.h"
#include "lumide/dialogs/ucomp/CDlgUCompProperty.h"
#include "lumide/resources/DialogsResources.h"
#include "lumide/wizards/ui/userobject/DlgNewTempL.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include "lumide/tests/dialogs/HeadlessSteps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ucomp_pages_test {

using namespace lumide;
using lumide::dialogs::UCompSite;

// Gives the dialog the host its constructor asks for, with fixed or empty answers. What the pages
// write goes to the RecordingSite instead, so nothing is checked here.
class NoHost : public wizards::UserObjectHost {
public:
    Cy_XString ProjectFolder() override { return "/tmp/"; }
    Cy_XString TypeDefinitionPath() override { return "/tmp/typedef.xml"; }
    _xmlNode* TypeDefinition() override { return nullptr; }
    int AddServiceFileItem(const Cy_XString&, const Cy_XString&, const Cy_XString&) override { return 0; }
    void AddTypedefComponent(const char*, const char*, const char*) override {}
    bool OpenTextView(const char*, const char*) override { return true; }
};

// The editor is a string; messages, output lines and tree items are kept.
class RecordingSite : public UCompSite {
public:
    // The text is read anew at each call, so a call after Insert sees the source as it has grown.
    bool EditorText(Cy_XString& fileName, Cy_XString& shown) override
    {
        fileName = "Foo.jjs";
        shown = Cy_XString(text.c_str());
        return true;
    }
    // The position counts bytes from the start of `text`. One past the end makes std::string
    // throw, and so does a negative one, which the cast turns into a huge value.
    bool Insert(int position, const std::string& inserted) override
    {
        text.insert(static_cast<size_t>(position), inserted);
        return true;
    }
    // Lines go into the same list as the messages, with the string id in front. A test that
    // compares the whole list thus also shows that no output line was written.
    void Output(int stringId, const std::string& line) override
    {
        shown.push_back(std::to_string(stringId) + " " + line);
    }
    // Answers at once and opens no box, so the tests need no scripted message box answer.
    int Message(const std::string& message, const std::string& title, UINT) override
    {
        shown.push_back(title + ": " + message);
        return IDOK;
    }
    void AddFunctionItem(const std::string& className, const std::string& functionName) override
    {
        items.push_back(className + "/" + functionName);
    }
    // One member that Foo lacks and one it already has, which is what the override page must tell
    // apart.
    std::vector<std::string> SuperMembers(const std::string&) override { return {"onclick[obj, e]", "one"}; }

    // The last closing brace is the class's own. The tests cut the text there to work out where a
    // new method must land.
    std::string text = "class Foo extends Div\r\n{\r\n\tfunction one()\r\n\t{\r\n\t}\r\n}\r\n";
    std::vector<std::string> shown;
    std::vector<std::string> items;
};

// Reads at most 255 characters, the last place being the terminator; a longer text would be cut
// without notice.
std::string Text(HWND window)
{
    char16_t text[256] = {};
    ::GetWindowTextW(window, reinterpret_cast<LPWSTR>(text), 256);
    return CString(text).ToUtf8();
}

// Joins a page, the user object dialog and the recording site. A test builds its page over `site`,
// runs it through Run, then compares what the site has kept. The headless state is shared by the
// process and so is reset on both sides of each test.
class CDlgUCompPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SKIP_HEADLESS_STEPS_ON_DISPLAY();
        Prepare();
    }
    void Prepare()
    {
        plat::headless::Reset();
        plat::headless::ResetServices();
        LumRegisterControlClasses();
    }
    void TearDown() override
    {
        plat::headless::Reset();
        plat::headless::ResetServices();
    }
    // The user object dialog in mode over the site's text, with page; act
    // once it shows.
    INT_PTR Run(int mode, wizards::UserObjectAddPage& page, const std::function<void(HWND)>& act)
    {
        CDlgNewTempL dialog(host, messages);
        // The tests pair mode 3 with the function page, 4 with the override page and 5 with the
        // property page.
        dialog.SetMode(mode);
        // A named local, as SetScript is given its address; it lives until the dialog has
        // finished.
        const Cy_XString shown(site.text.c_str());
        dialog.SetScript("Foo.jjs", &shown);
        dialog.SetAddPage(&page);
        return dialogs_test::RunWhenShown(dialog, act);
    }
    // Sent, not posted, so the handler has run by the time the next line looks at the result. The
    // control's handle goes along in LPARAM, as in a real notification.
    static void Command(HWND window, int id, int code)
    {
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, code), LPARAM(::GetDlgItem(window, id)));
    }
    // No notification is sent by hand here. The tests count on the edit reporting its own change,
    // for example when they expect Add to be enabled right after typing a parameter name.
    static void Type(HWND page, int id, const char16_t* text)
    {
        ::SetWindowTextW(::GetDlgItem(page, id), reinterpret_cast<LPCWSTR>(text));
    }
    NoHost host;
    wizards::WizardMessages messages;
    // A member of the fixture, so it outlives the page that each test builds over it as a local.
    RecordingSite site;
};

// The function page's road runs on GTK too: the same picture and text.
class CDlgUCompPagesShown : public CDlgUCompPagesTest {
protected:
    void SetUp() override { Prepare(); }
};

TEST_F(CDlgUCompPagesShown, FunctionPageBuildsTheSignatureAndWritesTheMethod)
{
    CDlgUCompFunction page(site);
    // Taken before the dialog runs, since Insert changes `site.text` in place.
    const std::string before = site.text;
    EXPECT_EQ(Run(3, page,
                  [&](HWND window) {
                      const HWND shown = page.GetSafeHwnd();
                      // A failed ASSERT leaves only this lambda, not the test.
                      ASSERT_NE(shown, nullptr);
                      EXPECT_EQ(Text(window), "Add Function");
                      EXPECT_EQ(Text(::GetDlgItem(shown, kIdUCompClassName)), "Foo");
                      EXPECT_EQ(Text(::GetDlgItem(shown, kIdUCompSuper)), "Div");
                      EXPECT_EQ(Text(::GetDlgItem(shown, kIdUCompAccess)), "public");
                      EXPECT_EQ(::GetFocus(), ::GetDlgItem(shown, kIdUCompName));
                      // Add stays disabled while the parameter name is empty; the loop below sees
                      // it enabled after typing one.
                      EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(shown, kIdUCompAdd)));
                      Type(shown, kIdUCompName, u"go");
                      // One parameter with a type and one without: the first must become
                      // `a:String`, the second a bare `b` with no colon.
                      for (const auto& [name, type] : {std::pair{u"a", u"String"}, std::pair{u"b", u""}}) {
                          Type(shown, kIdUCompParameter, name);
                          EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(shown, kIdUCompAdd)));
                          Type(shown, kIdUCompType, type);
                          Command(shown, kIdUCompAdd, BN_CLICKED);
                      }
                      // Add has emptied the parameter field, ready for the next name.
                      EXPECT_EQ(Text(::GetDlgItem(shown, kIdUCompParameter)), "");
                      EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(shown, kIdUCompRemove)));
                      EXPECT_EQ(Text(::GetDlgItem(shown, kIdUCompFunctionSignature)),
                                "public function go(a:String, b)");
                      // WM_NULL asks for nothing. It only gives the window's PreTranslateMessage
                      // one run before the redraw and the picture, so its answer is dropped.
                      MSG offered{window, WM_NULL, 0, 0, 0, {0, 0}};
                      (void)CWnd::FromHandle(window)->PreTranslateMessage(&offered);
                      ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
                      controlscenes::ExpectShownReference(window, "dialogs/ucomp_function");
                      // A name the class has: the dialog stays on the name.
                      Type(shown, kIdUCompName, u"ONE");
                      // The class has `one` and the name typed is `ONE`, so this refusal depends
                      // on a comparison that ignores case.
                      Command(window, IDOK, BN_CLICKED);
                      EXPECT_TRUE(::IsWindowVisible(window));
                      EXPECT_EQ(::GetFocus(), ::GetDlgItem(shown, kIdUCompName));
                      Type(shown, kIdUCompName, u"go");
                      Command(window, IDOK, BN_CLICKED);
                  }),
              IDOK);
    // A single entry, with the name as typed: the refusal spoke once, and the accepted OK added
    // neither a message nor an output line.
    EXPECT_EQ(site.shown, (std::vector<std::string>{"Error: Function is already exist.\n\"ONE\""}));
    // All text before the class's last brace is unchanged. Then come the method, one tab deep with
    // a blank line as its body, and the brace with its line end again.
    EXPECT_EQ(site.text, before.substr(0, before.rfind('}')) +
                             "\tpublic function go(a:String, b)\r\n\t{\r\n\r\n\t}\r\n}\r\n");
    // The tree item takes the bare function name, without access word or parameters.
    EXPECT_EQ(site.items, (std::vector<std::string>{"Foo/go"}));
}

TEST_F(CDlgUCompPagesTest, PropertyPageWritesAReadOnlyProperty)
{
    CDlgUCompProperty page(site);
    EXPECT_EQ(Run(5, page,
                  [&](HWND window) {
                      const HWND shown = page.GetSafeHwnd();
                      ASSERT_NE(shown, nullptr);
                      Type(shown, kIdUCompName, u"p");
                      ::SendMessageW(::GetDlgItem(shown, kIdUCompReadOnly), BM_SETCHECK, BST_CHECKED, 0);
                      // BM_SETCHECK changes the box without telling its parent, so the click is
                      // sent by hand for the page to rebuild the signature.
                      Command(shown, kIdUCompReadOnly, BN_CLICKED);
                      EXPECT_EQ(Text(::GetDlgItem(shown, kIdUCompSignature)), "public function get p()");
                      Command(window, IDOK, BN_CLICKED);
                  }),
              IDOK);
    // One property is written in two places: the variable `p_value` at the top of the class, the
    // getter in front of its last brace. Being read-only, it gets no setter.
    EXPECT_EQ(site.text, "class Foo extends Div\r\n{\r\n\tpublic var p_value;\r\n\r\n\tfunction one()\r\n\t{\r\n\t}\r\n"
                         "\r\n\tpublic function get p()\r\n\t{\r\n\t\treturn p_value;\r\n\t}\r\n\r\n}\r\n");
    EXPECT_TRUE(site.shown.empty());
}

TEST_F(CDlgUCompPagesTest, OverridePageRefusesAnOverriddenMember)
{
    CDlgUCompOverride page(site);
    const std::string before = site.text;
    EXPECT_EQ(Run(4, page,
                  [&](HWND window) {
                      const HWND shown = page.GetSafeHwnd();
                      ASSERT_NE(shown, nullptr);
                      const HWND list = ::GetDlgItem(shown, kIdUCompMemberList);
                      // Both inherited members are listed, the one the class already has included.
                      EXPECT_EQ(::SendMessageW(list, LB_GETCOUNT, 0, 0), 2);
                      // The overridden member in grey, by its own text.
                      char16_t second[64] = {};
                      ::SendMessageW(list, LB_GETTEXT, 1, LPARAM(second));
                      EXPECT_EQ(std::u16string(second), u"one");
                      EXPECT_EQ(::SendMessageW(list, LB_GETITEMDATA, 0, 0), LRESULT(RGB(0, 0, 0)));
                      // Each row's item data holds its text colour: black for a member that can be
                      // overridden, grey for one the class already has.
                      EXPECT_EQ(::SendMessageW(list, LB_GETITEMDATA, 1, 0), LRESULT(RGB(221, 221, 221)));
                      controlscenes::ExpectShownReference(window, "dialogs/ucomp_override");
                      // The test has selected nothing yet, so the page itself starts on the first
                      // member.
                      EXPECT_EQ(Text(::GetDlgItem(shown, kIdUCompSignature)), "function onclick[obj, e]");
                      ::SendMessageW(list, LB_SETCURSEL, 1, 0);
                      // LB_SETCURSEL sends no notification, so the change is reported by hand.
                      Command(shown, kIdUCompMemberList, LBN_SELCHANGE);
                      // A member the class already has offers no signature.
                      EXPECT_EQ(Text(::GetDlgItem(shown, kIdUCompSignature)), "");
                      Command(window, IDOK, BN_CLICKED);
                      EXPECT_TRUE(::IsWindowVisible(window));
                      ::SendMessageW(list, LB_SETCURSEL, 0, 0);
                      // No LBN_SELCHANGE is sent this time, so OK can only arrive at `onclick` by
                      // reading the list's current selection.
                      Command(window, IDOK, BN_CLICKED);
                  }),
              IDOK);
    EXPECT_EQ(site.shown, (std::vector<std::string>{"Error: Function is already exist.\n\"one\""}));
    // The bracketed part of `onclick[obj, e]` is not written: the method arrives as `onclick()`,
    // without an access word. The text before the last brace is as it was, so the refused OK wrote
    // nothing.
    EXPECT_EQ(site.text, before.substr(0, before.rfind('}')) + "\tfunction onclick()\r\n\t{\r\n\r\n\t}\r\n}\r\n");
}

}  // namespace ucomp_pages_test
