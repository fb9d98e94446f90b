// The GTK back end's screen-reader bridge: the role and state mapping, and
// a window whose accessible object holds a button and an edit, read through
// the desktop's accessibility service by a pyatspi script (atk_tree.py) as a
// screen reader would: its tree, the button's action, and the edit taking
// the focus. The test starts a private session bus (the accessibility bus
// comes from it), so it runs in a process of its own; it skips without a
// display, without the at-spi programs or without pyatspi.
#include "platform/window/Accessible.h"
#include "platform/window/WinUser.h"
#include "window/gtk/AtkMapping_p.h"

#include <fcntl.h>
#include <gio/gio.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

// Runs argv to its end and answers what it printed; empty when it could not
// be run or failed.
std::string RunQuietly(const std::vector<const char*>& argv)
{
    std::vector<gchar*> args;
    for (const char* arg : argv)
        args.push_back(const_cast<gchar*>(arg));
    args.push_back(nullptr);
    gchar* out = nullptr;
    gint status = 0;
    const bool ran = g_spawn_sync(nullptr, args.data(), nullptr,
                                  GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDERR_TO_DEV_NULL), nullptr, nullptr,
                                  &out, nullptr, &status, nullptr);
    std::string text = ran && out && g_spawn_check_wait_status(status, nullptr) ? out : "";
    g_free(out);
    return text;
}

// A python with pyatspi: the system's first (a user's own python often
// lacks the binding).
std::string FindPython()
{
    for (const char* python : {"/usr/bin/python3", "python3"})
        if (RunQuietly({python, "-c", "import pyatspi; print(1)"}) == "1\n")
            return python;
    return {};
}

class GtkAccessibleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!std::getenv("DISPLAY"))
            return (void)(skip_ = "no display");
        if (access("/usr/libexec/at-spi-bus-launcher", X_OK) != 0 || access("/usr/libexec/at-spi2-registryd", X_OK) != 0)
            return (void)(skip_ = "no at-spi2-core (at-spi-bus-launcher, at-spi2-registryd)");
        python_ = FindPython();
        if (python_.empty())
            return (void)(skip_ = "no python3 with pyatspi (python3-pyatspi)");
        // A session bus of our own, before GTK starts: GTK's accessibility
        // bridge asks it for the accessibility bus once, as GTK comes up.
        const std::string daemon =
            RunQuietly({"dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"});
        const size_t split = daemon.find('\n');
        if (split == std::string::npos)
            return (void)(skip_ = "no dbus-daemon");
        const std::string address = daemon.substr(0, split);
        daemonPid_ = std::atoi(daemon.c_str() + split + 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        // The accessibility bus of this session, named outright so a stale
        // one another session left on the display is not taken.
        const std::string bus = AccessibilityBus(address);
        if (bus.empty())
            return (void)(skip_ = "the accessibility bus did not start");
        setenv("AT_SPI_BUS_ADDRESS", bus.c_str(), 1);
        setenv("LUM_WINDOW_BACKEND", "gtk", 1);
        unsetenv("NO_AT_BRIDGE");
    }

    static void TearDownTestSuite()
    {
        // The accessibility bus and its registry go with the session bus.
        if (daemonPid_ > 0)
            kill(daemonPid_, SIGTERM);
        daemonPid_ = 0;
    }

    // org.a11y.Bus starts the bus on first request; bounded by the call's
    // time-out.
    static std::string AccessibilityBus(const std::string& session)
    {
        GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
            session.c_str(),
            GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT
                                 | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        if (!connection)
            return {};
        GVariant* reply = g_dbus_connection_call_sync(connection, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                                      "GetAddress", nullptr, G_VARIANT_TYPE("(s)"),
                                                      G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, nullptr);
        std::string address;
        if (reply) {
            const gchar* text = nullptr;
            g_variant_get(reply, "(&s)", &text);
            address = text ? text : "";
            g_variant_unref(reply);
        }
        g_object_unref(connection);
        return address;
    }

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

    // Serves the window's thread for about ms milliseconds.
    static void Serve(HWND hwnd, int ms)
    {
        SetTimer(hwnd, 7, 10, nullptr);
        MSG msg{};
        for (int i = 0; i < ms / 10 && GetMessageW(&msg, nullptr, 0, 0) > 0; ++i)
            DispatchMessageW(&msg);
        KillTimer(hwnd, 7);
    }

    static inline std::string skip_;
    static inline std::string python_;
    static inline int daemonPid_ = 0;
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
    Serve(hwnd, 100);

    const std::string pid = std::to_string(getpid());
    const gchar* argv[] = {python_.c_str(), LUM_ATK_SCRIPT, pid.c_str(), "Accessible form", "OK", "User name",
                           "User name", nullptr};
    GPid child = 0;
    gint out = -1;
    ASSERT_TRUE(g_spawn_async_with_pipes(nullptr, const_cast<gchar**>(argv), nullptr,
                                         GSpawnFlags(G_SPAWN_DO_NOT_REAP_CHILD | G_SPAWN_SEARCH_PATH), nullptr,
                                         nullptr, &child, nullptr, &out, nullptr, nullptr));
    fcntl(out, F_SETFL, fcntl(out, F_GETFL) | O_NONBLOCK);

    // The reader's calls are served while the thread waits for messages;
    // once it listens, the focus moves until it has heard the edit take it.
    std::string printed;
    bool toEdit = false;
    const gint64 deadline = g_get_monotonic_time() + 40 * G_USEC_PER_SEC;
    bool ended = false;
    while (!ended && g_get_monotonic_time() < deadline) {
        Serve(hwnd, 100);
        char chunk[4096];
        ssize_t got;
        while ((got = read(out, chunk, sizeof chunk)) > 0)
            printed.append(chunk, size_t(got));
        ended = got == 0;
        if (printed.find("listening\n") != std::string::npos) {
            toEdit = !toEdit;
            MoveFocus(hwnd, toEdit);
        }
    }
    int status = 0;
    if (!ended)
        kill(child, SIGKILL);
    waitpid(child, &status, 0);
    g_spawn_close_pid(child);
    close(out);
    DestroyWindow(hwnd);
    ASSERT_TRUE(ended) << "the reader did not finish:\n" << printed;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        GTEST_SKIP() << printed;

    EXPECT_EQ(printed,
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
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(g_form.presses, 1);
}

}  // namespace
