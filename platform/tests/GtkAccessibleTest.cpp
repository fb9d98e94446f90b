// The GTK back end's screen-reader bridge: the role and state mapping, and
// a window whose accessible object holds a button and an edit, read through
// the desktop's accessibility service by a pyatspi script (atk_tree.py) as a
// screen reader would: its tree, the button's action, and the edit taking
// the focus and its new text. The reader needs buses made before GTK comes
// up, so this runs in a process of its own; it skips without a display,
// without the at-spi programs or without pyatspi.
#include "AccessibleReader.h"
#include "platform/window/Accessible.h"
#include "platform/window/WinUser.h"
#include "window/gtk/AtkMapping_p.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace plat_gtk;

// --- the mapping -------------------------------------------------------------------------

TEST(AtkMappingTest, RolesReadAsAtkRoles)
{
    struct Row {
        int32_t role;
        uint32_t state;
        AtkRole expected;
    };
    const Row rows[] = {
        {43, 0, ATK_ROLE_PUSH_BUTTON},     {42, 0, ATK_ROLE_ENTRY},
        {42, kStateProtected, ATK_ROLE_PASSWORD_TEXT},
        {44, kStateProtected, ATK_ROLE_CHECK_BOX},
        {1, 0, ATK_ROLE_TITLE_BAR},        {64, 0, ATK_ROLE_PUSH_BUTTON},
        {14, 0, ATK_ROLE_FRAME},           {10, 0, ATK_ROLE_PANEL},
        {0, 0, ATK_ROLE_UNKNOWN},          {65, 0, ATK_ROLE_UNKNOWN},
        {-1, 0, ATK_ROLE_UNKNOWN},
    };
    for (const Row& row : rows)
        EXPECT_EQ(AtkRoleOf(row.role, row.state), row.expected) << row.role << " " << row.state;
}

TEST(AtkMappingTest, StatesReadAsAtkStates)
{
    const uint64_t enabled = AtkStateBit(ATK_STATE_ENABLED) | AtkStateBit(ATK_STATE_SENSITIVE);
    const uint64_t shown = AtkStateBit(ATK_STATE_VISIBLE) | AtkStateBit(ATK_STATE_SHOWING);
    struct Row {
        AtkRole role;
        uint32_t state;
        uint64_t expected;
    };
    const Row rows[] = {
        {ATK_ROLE_PUSH_BUTTON, 0, enabled | shown},
        {ATK_ROLE_PUSH_BUTTON, kStateUnavailable | kStateInvisible, 0},
        {ATK_ROLE_PUSH_BUTTON, kStateOffscreen, enabled | AtkStateBit(ATK_STATE_VISIBLE)},
        {ATK_ROLE_PUSH_BUTTON, kStateFocusable | kStateFocused | kStateDefault | kStatePressed,
         enabled | shown | AtkStateBit(ATK_STATE_FOCUSABLE) | AtkStateBit(ATK_STATE_FOCUSED)
             | AtkStateBit(ATK_STATE_DEFAULT) | AtkStateBit(ATK_STATE_PRESSED)},
        {ATK_ROLE_CHECK_BOX, kStateChecked | kStateMixed,
         enabled | shown | AtkStateBit(ATK_STATE_CHECKED) | AtkStateBit(ATK_STATE_INDETERMINATE)},
        {ATK_ROLE_TREE_ITEM, kStateCollapsed,
         enabled | shown | AtkStateBit(ATK_STATE_EXPANDABLE) | AtkStateBit(ATK_STATE_COLLAPSED)},
        {ATK_ROLE_LIST, kStateExtSelectable, enabled | shown | AtkStateBit(ATK_STATE_MULTISELECTABLE)},
        // A text field takes typing unless it is read-only or unavailable.
        {ATK_ROLE_ENTRY, 0, enabled | shown | AtkStateBit(ATK_STATE_EDITABLE)},
        {ATK_ROLE_PASSWORD_TEXT, 0, enabled | shown | AtkStateBit(ATK_STATE_EDITABLE)},
        {ATK_ROLE_ENTRY, kStateReadOnly, enabled | shown | AtkStateBit(ATK_STATE_READ_ONLY)},
        {ATK_ROLE_ENTRY, kStateUnavailable, shown},
        {ATK_ROLE_LABEL, 0, enabled | shown},
    };
    for (const Row& row : rows)
        EXPECT_EQ(AtkStatesOf(row.role, row.state), row.expected) << row.role << " " << row.state;
}

// --- the window a reader reads -----------------------------------------------------------

// The form (child id 0) holds a button (1), an edit (2), a progress bar (3)
// and a password field (4), children with no objects of their own.
struct Form {
    int presses = 0;
    uint32_t buttonState = kStateFocusable | kStateDefault;
    uint32_t editState = kStateFocusable;
    std::u16string editText = u"alice";
};
Form g_form;

constexpr LRESULT kFormAnswer = 0x4C55;
constexpr LONG kFormObjectId = 7;  // the id the form's events name it by

class FormElement final : public plat::AccessibleElement {
public:
    explicit FormElement(int32_t child) : child_(child) {}

    uintptr_t Identity() const override { return reinterpret_cast<uintptr_t>(&g_form); }
    int32_t ChildId() const override { return child_; }
    bool IsDefunct() override { return false; }
    int32_t Role() override
    {
        static const int32_t roles[] = {10, 43, 42, 48, 42};
        return roles[child_];
    }
    uint32_t State() override
    {
        static const uint32_t fixed[] = {0, 0, 0, 0, kStateFocusable | kStateProtected};
        return child_ == 1 ? g_form.buttonState : child_ == 2 ? g_form.editState : fixed[child_];
    }
    std::u16string Text(plat::AccessibleText kind) override
    {
        switch (kind) {
        case plat::AccessibleText::Name: {
            static const char16_t* names[] = {u"Login form", u"OK", u"User name", u"Progress", u"Password"};
            return names[child_];
        }
        case plat::AccessibleText::Description: return child_ == 2 ? u"Login name" : u"";
        case plat::AccessibleText::Value: {
            static const char16_t* fixed[] = {u"", u"", u"", u"40", u"secret"};
            return child_ == 2 ? g_form.editText : fixed[child_];
        }
        case plat::AccessibleText::DefaultAction: return child_ == 1 ? u"Press" : u"";
        default: return u"";
        }
    }
    int32_t ChildCount() override { return child_ == 0 ? 4 : 0; }
    std::unique_ptr<AccessibleElement> Child(int32_t index) override
    {
        if (child_ != 0 || index < 0 || index > 3)
            return nullptr;
        return std::make_unique<FormElement>(index + 1);
    }
    std::unique_ptr<AccessibleElement> Parent() override
    {
        return child_ == 0 ? nullptr : std::make_unique<FormElement>(0);
    }
    bool Location(RECT* screen) override
    {
        static const RECT places[] = {
            {40, 60, 340, 260}, {50, 80, 130, 110}, {150, 80, 330, 110}, {50, 200, 330, 220}, {150, 120, 330, 150},
        };
        *screen = places[child_];
        return true;
    }
    bool DoDefaultAction() override
    {
        if (child_ != 1)
            return false;
        ++g_form.presses;
        return true;
    }
    bool TakeFocus() override { return false; }

private:
    int32_t child_;
};

class FormClient final : public plat::AccessibleClient {
public:
    std::unique_ptr<plat::AccessibleElement> ElementFromLresult(LRESULT answer, WPARAM) override
    {
        return answer == kFormAnswer ? std::make_unique<FormElement>(0) : nullptr;
    }
};
FormClient g_client;

LRESULT FormProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETOBJECT && (LONG(lParam) == OBJID_CLIENT || LONG(lParam) == kFormObjectId))
        return kFormAnswer;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class GtkAccessibleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { skip_ = atk_reader::StartSession(); }
    static void TearDownTestSuite() { atk_reader::EndSession(); }

    void SetUp() override
    {
        if (!skip_.empty())
            GTEST_SKIP() << skip_;
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &FormProc;
        wc.lpszClassName = u"GtkAccessibleTest";
        ASSERT_NE(RegisterClassExW(&wc), 0);
        plat::SetAccessibleClient(&g_client);
    }

    void TearDown() override
    {
        plat::SetAccessibleClient(nullptr);
        UnregisterClassW(u"GtkAccessibleTest", nullptr);
    }

    static inline std::string skip_;
};

// Moves the focus between the button and the edit, announcing each move;
// the first move also changes the edit's text.
void MoveFocus(HWND hwnd, bool toEdit)
{
    g_form.buttonState = kStateFocusable | kStateDefault | (toEdit ? 0 : kStateFocused);
    g_form.editState = kStateFocusable | (toEdit ? kStateFocused : 0);
    NotifyWinEvent(EVENT_OBJECT_FOCUS, hwnd, kFormObjectId, toEdit ? 2 : 1);
    if (g_form.editText != u"bob") {
        g_form.editText = u"bob";
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, hwnd, kFormObjectId, 2);
    }
}

TEST_F(GtkAccessibleTest, AReaderReadsTheTreeActsAndHearsTheChanges)
{
    HWND hwnd = CreateWindowExW(0, u"GtkAccessibleTest", u"Accessible form", WS_OVERLAPPED, 40, 60, 300, 200,
                                nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    ShowWindow(hwnd, SW_SHOW);

    // Once the reader listens, the focus moves until it has heard the edit
    // take it.
    bool toEdit = false;
    const atk_reader::ReaderRun run =
        atk_reader::RunReader(hwnd, {"Accessible form", "OK", "User name", "User name"}, [&] {
            toEdit = !toEdit;
            MoveFocus(hwnd, toEdit);
        });
    DestroyWindow(hwnd);
    ASSERT_TRUE(run.finished) << "the reader did not finish:\n" << run.printed;
    if (run.exitCode == 77)
        GTEST_SKIP() << run.printed;

    EXPECT_EQ(run.printed,
              "frame 'Accessible form' [enabled showing] @40,60 300x200\n"
              "  panel 'Login form' [enabled showing] @0,0 300x200\n"
              "    push button 'OK' [enabled focusable showing default] @10,20 80x30 action 'Press'\n"
              "    entry 'User name' [enabled focusable editable showing] @110,20 180x30"
              " description 'Login name' text 'alice'\n"
              "    progress bar 'Progress' [enabled showing] @10,140 280x20 value 40.0\n"
              // What was typed into a password field never reaches a reader.
              "    password text 'Password' [enabled focusable editable showing] @110,60 180x30"
              " text '\u25CF\u25CF\u25CF\u25CF\u25CF\u25CF'\n"
              "listening\n"
              "focus entry 'User name'\n"
              "inserted 'bob'\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(g_form.presses, 1);
}

}  // namespace
