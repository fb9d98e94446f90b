// The text value editor and the new user property dialog on the headless
// back end: the table's controls, what OK, Enter and Escape answer, the
// suggested name and each refusal of a name (with its box, the dialog
// staying open and the focus back in the edit field).
#include "lumdesignkit/dialogs/string/CTiDlgEditString.h"

#include "lumdesignkit/dialogs/entries/TiEditorDialogEntries.h"
#include "lumdesignkit/propgrid/dialogs/TiPropGridDialogs.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"
#include "tests/TiBoxAnswer.h"
#include "tests/TiDesignForm.h"
#include "tests/TiScenes.h"
#include "tests/propgrid/TiGridScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CTiDlgEditStringTest {

namespace headless = plat::headless;

struct Control {
    std::u16string className;
    std::u16string text;
    CRect place;
    bool visible = false;
    bool operator==(const Control&) const = default;
};

Control Read(HWND dialog, int id)
{
    Control c;
    HWND h = ::GetDlgItem(dialog, id);
    char16_t name[64] = {};
    ::GetClassNameW(h, name, 64);
    c.className = name;
    CString text;
    CWnd::FromHandle(h)->GetWindowText(text);
    c.text.assign(text.GetString(), text.GetLength());
    ::GetWindowRect(h, &c.place);
    ::ScreenToClient(dialog, reinterpret_cast<POINT*>(&c.place.left));
    ::ScreenToClient(dialog, reinterpret_cast<POINT*>(&c.place.right));
    c.visible = ::IsWindowVisible(h) != FALSE;
    return c;
}

std::u16string EditText(HWND dialog)
{
    return Read(dialog, IDC_TI_EDIT_STRING_VALUE).text;
}

void Key(UINT key)
{
    headless::KeyDown(key);
    headless::KeyUp(key);
}

void Click(HWND dialog, int id)
{
    headless::AdvanceClock(1000);
    const POINT at = TiBoxAnswer::ControlCentre(dialog, id);
    headless::Click(at.x, at.y);
}

// Replaces the edit field's text as typed keys would.
void Type(HWND dialog, const std::u16string& text)
{
    ::SendDlgItemMessageW(dialog, IDC_TI_EDIT_STRING_VALUE, EM_SETSEL, 0, -1);
    if (text.empty())
        Key(VK_DELETE);
    else
        headless::Characters(text);
}

constexpr char kForm[] = R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>
<Button id="btn00" left="10" top="10" width="80" height="24" text="OK"/>
</Layout></Form></FDL>)";

}  // namespace CTiDlgEditStringTest

using namespace CTiDlgEditStringTest;

class CTiDlgEditStringSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::Reset();
        TiBoxAnswer::ResetBoxes();
    }
    void TearDown() override
    {
        headless::Reset();
        TiBoxAnswer::ResetBoxes();
    }
};

TEST_F(CTiDlgEditStringSuite, TheTableShowsTheValueWithLineBreaksSelected)
{
    CTiDlgEditString dialog;
    dialog.m_strValue = u"a\r\nb";
    std::vector<Control> controls;
    CString caption;
    bool focused = false;
    DWORD selection = 0;
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        for (int id : {IDC_TI_EDIT_STRING_VALUE, IDC_TI_EDIT_STRING_OK, int(IDCANCEL)})
            controls.push_back(Read(h, id));
        CWnd::FromHandle(h)->GetWindowText(caption);
        focused = ::GetFocus() == ::GetDlgItem(h, IDC_TI_EDIT_STRING_VALUE);
        selection = static_cast<DWORD>(::SendDlgItemMessageW(h, IDC_TI_EDIT_STRING_VALUE, EM_GETSEL, 0, 0));
        TiScenes::ExpectScene(h, "dialogs/edit_string");
        Click(h, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(CString(u"Edit Expression Value"), caption);
    ASSERT_EQ(3u, controls.size());
    EXPECT_EQ(u"Edit", controls[0].className);
    EXPECT_EQ(u"a\r\nb", controls[0].text);
    EXPECT_EQ(u"OK", controls[1].text);
    EXPECT_EQ(u"Cancel", controls[2].text);
    for (const Control& c : controls)
        EXPECT_TRUE(c.visible);
    // Buttons below the field, OK left of Cancel, right edges in line.
    EXPECT_LT(controls[0].place.bottom, controls[1].place.top);
    EXPECT_LT(controls[1].place.right, controls[2].place.left);
    EXPECT_EQ(controls[0].place.right, controls[2].place.right);
    EXPECT_TRUE(focused);
    EXPECT_EQ(MAKELONG(0, 4), selection);
    EXPECT_EQ(CString(u"a\r\nb"), dialog.m_strValue);
}

// How the editor ends: (typed text or none, the way out, always-accept)
// against the answer and the value after it.
TEST_F(CTiDlgEditStringSuite, OkEnterAndEscapeAnswerAsTheValueChanged)
{
    enum Way { kOkClick, kEnterInField, kEnterOnButton, kEscape };
    struct Case {
        const char16_t* typed;  // null: the value left as it is
        Way way;
        BOOL alwaysAccept;
        int answer;
        const char16_t* value;
    };
    const Case cases[] = {
        {nullptr, kOkClick, FALSE, IDCANCEL, u"old"},
        {u"OLD", kOkClick, FALSE, IDOK, u"OLD"},  // case counts
        {nullptr, kOkClick, TRUE, IDOK, u"old"},
        {u"new", kEnterInField, FALSE, IDOK, u"new"},  // no line break typed
        {u"new", kEnterOnButton, FALSE, IDOK, u"new"},
        {u"new", kEscape, FALSE, IDCANCEL, u"old"},
        {u"", kOkClick, FALSE, IDOK, u""},
    };
    for (const Case& c : cases) {
        CTiDlgEditString dialog;
        dialog.m_strValue = u"old";
        dialog.m_bAlwaysAccept = c.alwaysAccept;
        // The keys typed are taken before the way out is tried.
        headless::ScriptWhenBlocked([&] {
            if (c.typed)
                Type(dialog.GetSafeHwnd(), c.typed);
        });
        headless::ScriptWhenBlocked([&] {
            HWND h = dialog.GetSafeHwnd();
            switch (c.way) {
            case kOkClick:
                Click(h, IDC_TI_EDIT_STRING_OK);
                break;
            case kEnterInField:
                Key(VK_RETURN);
                break;
            case kEnterOnButton:
                ::SetFocus(::GetDlgItem(h, IDC_TI_EDIT_STRING_OK));
                Key(VK_RETURN);
                break;
            case kEscape:
                Key(VK_ESCAPE);
                break;
            }
        });
        EXPECT_EQ(c.answer, dialog.DoModal()) << int(c.way);
        EXPECT_EQ(CString(c.value), dialog.m_strValue) << int(c.way);
    }
}

TEST_F(CTiDlgEditStringSuite, EditStringValueCopiesBackOnlyAChangedValue)
{
    CString value(u"a\r\nb");
    std::u16string shown, caption;
    headless::ScriptWhenBlocked([&] {
        HWND h = ::GetActiveWindow();
        shown = EditText(h);
        CString text;
        CWnd::FromHandle(h)->GetWindowText(text);
        caption.assign(text.GetString(), text.GetLength());
        Key(VK_RETURN);
    });
    EXPECT_FALSE(EditStringValue(value, CString(u"Set Expression")));
    EXPECT_EQ(u"a\r\nb", shown);
    EXPECT_EQ(u"Set Expression", caption);
    EXPECT_EQ(CString(u"a\r\nb"), value);

    headless::ScriptWhenBlocked([&] {
        Type(::GetActiveWindow(), u"c");
        Key(VK_RETURN);
    });
    EXPECT_TRUE(EditStringValue(value, CString(u"Set Expression")));
    EXPECT_EQ(CString(u"c"), value);
}

class CTiDlgAddUserPropSuite : public CTiDlgEditStringSuite {
protected:
    void SetUp() override
    {
        CTiDlgEditStringSuite::SetUp();
        form = std::make_unique<TiDesignForm>();
        ASSERT_TRUE(form->Open(kForm));
        lumdesignkit::RegisterTiEditorDialogs();
        // A grid without the grid scene, whose making resets the window
        // layer under the form's tree.
        ASSERT_TRUE(owner.CreateEx(0, nullptr, u"owner", WS_POPUP | WS_VISIBLE, 40, 40, 420, 520, nullptr, nullptr));
        ASSERT_TRUE(grid.Create(CRect(0, 0, 400, 500), &owner, 7));
        grid.m_pObject = form->Find("btn00");
        ASSERT_NE(nullptr, grid.m_pObject);
    }
    void TearDown() override
    {
        TiGridDialogs().addUserProp = nullptr;
        // The form's tree window goes before the window layer is reset.
        grid.DestroyWindow();
        owner.DestroyWindow();
        form.reset();
        CTiDlgEditStringSuite::TearDown();
    }
    void AddUserRow(const char16_t* caption)
    {
        CXTPPropertyGridItem* parent = grid.GetCategoryItem(TI_CATEGORY_USER_PROPERTIES, true);
        ASSERT_NE(nullptr, parent);
        parent->AddChildItem(new CTiPropGridItem(CString(caption)));
    }
    std::unique_ptr<TiDesignForm> form;
    TiGridOwner owner;
    CTiPropGrid grid;
};

TEST_F(CTiDlgAddUserPropSuite, SuggestsTheFirstFreeNameAndAcceptsItUnchanged)
{
    AddUserRow(u"userdata");
    AddUserRow(u"userdata0");
    std::u16string suggested;
    CString caption;
    headless::ScriptWhenBlocked([&] {
        HWND h = ::GetActiveWindow();
        suggested = EditText(h);
        CWnd::FromHandle(h)->GetWindowText(caption);
        Click(h, IDC_TI_EDIT_STRING_OK);
    });
    CString name;
    EXPECT_EQ(IDOK, TiGridDialogs().addUserProp(&owner, &grid, name));
    EXPECT_EQ(u"userdata1", suggested);
    EXPECT_EQ(CString(u"Add a New User Property"), caption);
    EXPECT_EQ(CString(u"userdata1"), name);
    EXPECT_TRUE(TiBoxAnswer::BoxesShown().empty());
}

// Each refused name: its box, then the dialog still open with the focus
// in the field; a good name then ends it.
TEST_F(CTiDlgAddUserPropSuite, RefusesNamesInTheChecksOrder)
{
    const std::u16string invalidDot = u"( . ) is an invalid character in user property";
    struct Case {
        const char16_t* name;
        const char16_t* text;  // null: the text starts with `start`
        const char16_t* start;
        const char16_t* caption;
        UINT style;
    };
    const Case cases[] = {
        {u"text", u"Property 'text' is already exist.", nullptr, u"Error", 16},
        {u"mine", u"Property 'mine' is already exist.", nullptr, u"Error", 16},
        {u"", u"Property name is empty. Enter property name.", nullptr, u"Warning", 48},
        {u"a.b", invalidDot.c_str(), nullptr, u"Error", 16},
        {u"a.b c", invalidDot.c_str(), nullptr, u"Error", 16},  // before the space
        {u"a b", nullptr, u"( space(' ') ) is an invalid character in user property.\n", u"Error", 16},
        {u"a-b", nullptr, u"( - ) is an invalid character in user property.\n", u"Error", 16},
        {u"eval", u"Cannot use the name. The name 'eval' is a invalid identifier.", nullptr, u"Error", 16},
        {u"1a", u"Number cannot be used as a first character.", nullptr, u"Error", 16},
    };
    AddUserRow(u"mine");
    for (const Case& c : cases) {
        TiBoxAnswer::ResetBoxes();
        bool openAfter = false, focusedAfter = false;
        headless::ScriptWhenBlocked([&] {
            HWND h = ::GetActiveWindow();
            Type(h, c.name);
            Click(h, IDC_TI_EDIT_STRING_OK);
        });
        TiBoxAnswer::AnswerBox(u"OK");
        headless::ScriptWhenBlocked([&] {
            HWND h = ::GetActiveWindow();
            openAfter = dynamic_cast<CTiDlgAddUserProp*>(CWnd::FromHandlePermanent(h)) != nullptr;
            focusedAfter = ::GetFocus() == ::GetDlgItem(h, IDC_TI_EDIT_STRING_VALUE);
            Type(h, u"fine");
            Key(VK_RETURN);
        });
        CString name;
        EXPECT_EQ(IDOK, TiGridDialogs().addUserProp(&owner, &grid, name)) << CString(c.name).ToUtf8();
        EXPECT_EQ(CString(u"fine"), name);
        const auto boxes = TiBoxAnswer::BoxesShown();
        ASSERT_EQ(1u, boxes.size()) << CString(c.name).ToUtf8();
        if (c.text)
            EXPECT_EQ(c.text, boxes[0].text) << CString(c.name).ToUtf8();
        else
            EXPECT_EQ(0u, boxes[0].text.find(c.start)) << CString(c.name).ToUtf8() << " " << CString(boxes[0].text.c_str()).ToUtf8();
        EXPECT_EQ(c.caption, boxes[0].caption);
        EXPECT_EQ(c.style, boxes[0].type);
        EXPECT_TRUE(openAfter) << CString(c.name).ToUtf8();
        EXPECT_TRUE(focusedAfter) << CString(c.name).ToUtf8();
    }
}

TEST_F(CTiDlgAddUserPropSuite, ARefusalAsDrawn)
{
    CTiDlgAddUserProp dialog;
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        Type(h, u"a b");
        Click(h, IDC_TI_EDIT_STRING_OK);
    });
    headless::ScriptWhenBlocked([&] {
        TiScenes::ExpectScene(::GetActiveWindow(), "dialogs/add_user_prop_refused");
        Key(VK_RETURN);
    });
    headless::ScriptWhenBlocked([&] { Key(VK_ESCAPE); });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
}
