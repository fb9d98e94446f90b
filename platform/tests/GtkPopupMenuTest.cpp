// TrackPopupMenu on the GTK back end (under xvfb-run; skipped without a
// display): the loaded menu shows as a GtkMenu at the point with its
// labels, shortcuts, separator, checked and greyed items; a click on an
// item (xdotool) is the answer, or its WM_COMMAND without TPM_RETURNCMD;
// Escape and a press on the owner close it with nothing picked, the press
// reaching the owner as no click; and a popup asked for on another thread
// fails. The menu as shown is written as a PNG to look at. The labels'
// and shortcuts' translation is checked without a display.
#include "platform/error/LastError.h"
#include "platform/image/PngWrite.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"
#include "platform/window/gtk/GtkPopupMenu.h"

#include <gtk/gtk.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Drives real popups from within one process. A test first calls WhenShown, which leaves a GLib
// timer behind, and then TrackPopupMenu, which blocks in the menu's own loop; the timer fires
// inside that loop, reads the mapped GtkMenu into the fixture and starts xdotool on a second
// thread, whose input ends the loop. That thread has to be joined before the next WhenShown,
// because assigning over a joinable std::thread terminates the program. What reaches the owner
// window is gathered in two globals that SetUp clears. The variable is set here during static
// initialization, so it is in place before a test asks for the back end.
const bool kChosen = setenv("LUM_WINDOW_BACKEND", "gtk", 1) == 0;

// Serves just as a key: RegisterMenuTable and LoadMenuW have to be given the same value, with the
// same menu number 9.
HINSTANCE const kModule = reinterpret_cast<HINSTANCE>(0x7A11);
// The first row is the popup itself, and the rows after it are its items. The tests count
// positions from there with the separator included: 0 is 501, 1 is 502, 2 the separator, 3 is 503
// and 4 is 504.
const MENUTABLEROW kTable[] = {
    {MF_POPUP, 0, u"POPUP"},
    {MF_STRING, 501, u"&Reload\tCtrl+F5"},
    {MF_STRING, 502, u"View Source\tCtrl+F7"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING | MF_CHECKED, 503, u"Always on Top"},
    {MF_STRING | MF_GRAYED, 504, u"Delete\tDel"},
};

TEST(GtkPopupMenuLabels, MnemonicsAndShortcutsTranslate)
{
    // GTK marks a mnemonic with "_" where the menu text uses "&", so an underscore already in the
    // text has to be doubled to stay visible, and "&&" comes out as one plain ampersand. What
    // follows the tab is handed back apart from the label.
    const struct {
        const char16_t* text;
        const char* label;
        const char* shortcut;
    } rows[] = {
        {u"&Reload\tCtrl+F5", "_Reload", "Ctrl+F5"},
        {u"Select&All", "Select_All", ""},
        {u"Fish && Chips", "Fish & Chips", ""},
        {u"snake_case\tShift+Del", "snake__case", "Shift+Del"},
        {u"Caf\u00e9", "Caf\xc3\xa9", ""},
    };
    for (const auto& row : rows) {
        // Declared inside the loop so that a row without a tab is seen to leave it empty, not
        // holding the row before's shortcut.
        std::string shortcut;
        EXPECT_EQ(row.label, plat_gtk::MenuLabel(row.text, &shortcut));
        EXPECT_EQ(row.shortcut, shortcut);
    }
    // Two rows are less plain than the rest: "Ctrl+Alt+C" has to give the lower-case key value
    // although the text has a capital, and in "Ctrl++" the first plus separates while the second
    // is the key.
    const struct {
        const char* text;
        guint key;
        unsigned mods;
    } keys[] = {
        {"Ctrl+F5", GDK_KEY_F5, GDK_CONTROL_MASK},
        {"Shift+Del", GDK_KEY_Delete, GDK_SHIFT_MASK},
        {"Ctrl+Alt+C", GDK_KEY_c, GDK_CONTROL_MASK | GDK_MOD1_MASK},
        {"Ctrl++", GDK_KEY_plus, GDK_CONTROL_MASK},
        {"F12", GDK_KEY_F12, 0},
    };
    for (const auto& k : keys) {
        unsigned key = 0, mods = 0;
        ASSERT_TRUE(plat_gtk::ParseShortcut(k.text, &key, &mods)) << k.text;
        EXPECT_EQ(k.key, key) << k.text;
        EXPECT_EQ(k.mods, mods) << k.text;
    }
    unsigned key = 0, mods = 0;
    // Three ways to be refused: no text at all, a modifier that is not known, and a known modifier
    // with a key name that is not.
    for (const char* bad : {"", "Hyper+X", "Ctrl+NoSuchKey"})
        EXPECT_FALSE(plat_gtk::ParseShortcut(bad, &key, &mods)) << bad;
}

std::vector<UINT> g_commands;
int g_clicks = 0;

// Records and still passes the message on, so the owner behaves as a plain window would. Presses
// and releases are both counted, so one full click would add 2 to g_clicks.
LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND)
        g_commands.push_back(UINT(wParam));
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP)
        ++g_clicks;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// What the test reads of the menu on screen, once it is mapped.
struct Shown {
    // The five vectors run in step, one entry for each child of the menu, so an index means the
    // same item in all of them.
    std::vector<std::string> labels;  // "-" for a separator
    std::vector<std::string> shortcuts;
    std::vector<bool> sensitive;
    std::vector<bool> checked;
    std::vector<GdkRectangle> places;  // on screen
    GdkRectangle menu{};
};

// GTK puts a GtkMenu into a toplevel window of its own, so the menu is found as the child of one
// of the toplevels. Null means that none is mapped, which the tests also use to check that a menu
// has closed.
GtkWidget* ShownMenu()
{
    GtkWidget* found = nullptr;
    GList* all = gtk_window_list_toplevels();
    for (GList* it = all; it; it = it->next) {
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(it->data));
        if (child && GTK_IS_MENU(child) && gtk_widget_get_mapped(child))
            found = child;
    }
    // Frees the list alone; the widgets in it still belong to GTK.
    g_list_free(all);
    return found;
}

// Needs a menu that is already on screen, since the origins and sizes are taken from its
// GdkWindows.
Shown Read(GtkWidget* menu)
{
    Shown s;
    GdkWindow* window = gtk_widget_get_window(gtk_widget_get_toplevel(menu));
    gdk_window_get_origin(window, &s.menu.x, &s.menu.y);
    s.menu.width = gdk_window_get_width(window);
    s.menu.height = gdk_window_get_height(window);
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* it = items; it; it = it->next) {
        GtkWidget* item = GTK_WIDGET(it->data);
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(item));
        if (GTK_IS_SEPARATOR_MENU_ITEM(item) || !child) {
            s.labels.push_back("-");
            s.shortcuts.push_back("");
        } else {
            // The label as it was set, with the mnemonic's underscore still in it;
            // gtk_label_get_text would drop that.
            s.labels.push_back(gtk_label_get_label(GTK_LABEL(child)));
            guint key = 0;
            GdkModifierType mods{};
            gtk_accel_label_get_accel(GTK_ACCEL_LABEL(child), &key, &mods);
            // Key 0 means the item has no shortcut. The name is GTK's own spelling, so Ctrl+F5 is
            // read back as "<Primary>F5".
            gchar* name = key ? gtk_accelerator_name(key, mods) : nullptr;
            s.shortcuts.push_back(name ? name : "");
            g_free(name);
        }
        s.sensitive.push_back(gtk_widget_is_sensitive(item));
        s.checked.push_back(GTK_IS_CHECK_MENU_ITEM(item) && gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(item)));
        GtkAllocation a{};
        gtk_widget_get_allocation(item, &a);
        int x = 0, y = 0;
        // Gives the item's corner within the menu; adding the origin of the menu's window turns it
        // into the screen position that xdotool needs.
        gtk_widget_translate_coordinates(item, menu, 0, 0, &x, &y);
        int mx = 0, my = 0;
        gdk_window_get_origin(gtk_widget_get_window(menu), &mx, &my);
        s.places.push_back(GdkRectangle{mx + x, my + y, a.width, a.height});
    }
    g_list_free(items);
    return s;
}

class GtkPopupMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display";
        ASSERT_TRUE(kChosen);
        ASSERT_STREQ("gtk", plat::CurrentWindowBackend().Name());
        // A window class name can be registered once, while SetUp runs for each test, so the
        // static keeps the first run's result for the later ones.
        static bool registered = [] {
            WNDCLASSEXW wc{};
            wc.cbSize = sizeof wc;
            wc.lpfnWndProc = &Proc;
            wc.lpszClassName = u"GtkPopupMenuTest";
            plat::RegisterMenuTable(kModule, 9, kTable, int(std::size(kTable)));
            return RegisterClassExW(&wc) != 0;
        }();
        ASSERT_TRUE(registered);
        owner = CreateWindowExW(0, u"GtkPopupMenuTest", u"owner", WS_POPUP | WS_VISIBLE, 100, 80, 400, 300, nullptr,
                                nullptr, nullptr, nullptr);
        ASSERT_TRUE(owner);
        std::vector<uint8_t> grey(size_t(400) * 300 * 4, 200);
        ASSERT_TRUE(plat::PresentWindow(owner, RECT{0, 0, 400, 300}, grey.data(), 400 * 4, 400, 300, false));
        Serve(30);
        bar = LoadMenuW(kModule, MAKEINTRESOURCEW(9));
        ASSERT_TRUE(bar);
        popup = GetSubMenu(bar, 0);
        g_commands.clear();
        g_clicks = 0;
    }
    void TearDown() override
    {
        // Runs after a skipped or failed SetUp too, hence the null checks. The popup is part of
        // the bar and goes with it.
        if (bar)
            DestroyMenu(bar);
        if (owner)
            DestroyWindow(owner);
        // Destroying a std::thread that is still joinable would terminate the whole test program.
        if (user.joinable())
            user.join();
    }

    void Serve(int rounds)
    {
        // GetMessageW blocks on an empty queue, so a 10 ms timer keeps messages coming. Rounds
        // count messages, not time: with nothing but the timer, Serve(10) lasts about 100 ms.
        SetTimer(owner, 7, 10, nullptr);
        MSG msg{};
        for (int i = 0; i < rounds && GetMessageW(&msg, nullptr, 0, 0) > 0; ++i)
            DispatchMessageW(&msg);
        KillTimer(owner, 7);
    }

    // Once the menu is up and drawn: reads it, then runs the user's xdotool steps
    // (built from what was read) on a thread of their own, so that the
    // menu's loop keeps serving the display meanwhile.
    void WhenShown(std::function<std::string(const Shown&)> steps)
    {
        struct Watch {
            GtkPopupMenuTest* test;
            std::function<std::string(const Shown&)> steps;
            int tries = 0;
            int seen = 0;  // ticks the menu has been mapped for
        };
        // On the heap because it outlives WhenShown; the timer callback deletes it on its last
        // tick.
        auto* watch = new Watch{this, std::move(steps)};
        g_timeout_add(
            50,
            [](gpointer data) -> gboolean {
                auto* w = static_cast<Watch*>(data);
                // Mapped a while, it has been drawn too.
                GtkWidget* menu = ShownMenu();
                // Counts ticks in a row and starts again at 0 if the menu goes. A menu mapped from
                // the first tick on is read at the fifth, about 250 ms in; if none appears, the
                // hundredth try ends the timer without starting any input.
                w->seen = menu ? w->seen + 1 : 0;
                if (w->seen < 5 && ++w->tries < 100)
                    return G_SOURCE_CONTINUE;
                if (menu) {
                    w->test->shown = Read(menu);
                    const std::string command = w->steps(w->test->shown);
                    w->test->user = std::thread([command] { (void)std::system(command.c_str()); });
                }
                delete w;
                return G_SOURCE_REMOVE;
            },
            watch);
    }

    // Aims at the middle of the rectangle: one at (182, 175) of 160 by 24 gives "262 187". The
    // first sleep lets the menu's loop settle before the pointer moves.
    static std::string ClickAt(const GdkRectangle& r)
    {
        const std::string at = std::to_string(r.x + r.width / 2) + " " + std::to_string(r.y + r.height / 2);
        return "xdotool sleep 0.3 mousemove " + at + " sleep 0.2 click 1";
    }

    HWND owner = nullptr;
    HMENU bar = nullptr;
    HMENU popup = nullptr;
    Shown shown;
    std::thread user;
};

TEST_F(GtkPopupMenuTest, TheItemClickedIsTheAnswer)
{
    // Has to come before TrackPopupMenu, which returns when the menu has closed.
    WhenShown([](const Shown& s) { return ClickAt(s.places.at(1)); });
    EXPECT_EQ(502, TrackPopupMenu(popup, TPM_RIGHTBUTTON | TPM_RETURNCMD, 180, 150, 0, owner, nullptr));
    user.join();
    EXPECT_EQ((std::vector<std::string>{"_Reload", "View Source", "-", "Always on Top", "Delete"}), shown.labels);
    EXPECT_EQ((std::vector<std::string>{"<Primary>F5", "<Primary>F7", "", "", "Delete"}), shown.shortcuts);
    EXPECT_EQ((std::vector<bool>{true, true, true, true, false}), shown.sensitive);
    EXPECT_EQ((std::vector<bool>{false, false, false, true, false}), shown.checked);
    // At the point asked for.
    EXPECT_EQ(180, shown.menu.x);
    EXPECT_EQ(150, shown.menu.y);
    // With TPM_RETURNCMD the id is the return value, and the owner must not be sent the command as
    // well.
    EXPECT_TRUE(g_commands.empty());
    EXPECT_EQ(nullptr, ShownMenu());
}

TEST_F(GtkPopupMenuTest, WithoutReturnCmdThePickIsACommand)
{
    WhenShown([](const Shown& s) { return ClickAt(s.places.at(3)); });
    // Here the return value tells success and not which item was picked; the id has to come
    // through the message.
    EXPECT_NE(0, TrackPopupMenu(popup, TPM_RIGHTBUTTON, 150, 120, 0, owner, nullptr));
    user.join();
    // Lets a WM_COMMAND that is still queued get to Proc before the list is checked.
    Serve(10);
    EXPECT_EQ(std::vector<UINT>{503}, g_commands);
}

TEST_F(GtkPopupMenuTest, EscapeOrAPressOnTheOwnerPicksNothing)
{
    // The menu as shown, to look at, before Escape closes it.
    WhenShown([](const Shown& s) {
        GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), s.menu.x, s.menu.y, s.menu.width,
                                                     s.menu.height);
        // The picture is an extra for people: without one the test goes on and still sends Escape.
        if (shot) {
            const std::string path = ::testing::TempDir() + "popup_menu_gtk.png";
            gdk_pixbuf_save(shot, path.c_str(), "png", nullptr, nullptr);
            std::printf("menu: %s\n", path.c_str());
            g_object_unref(shot);
        }
        return std::string("xdotool sleep 0.3 key Escape");
    });
    EXPECT_EQ(0, TrackPopupMenu(popup, TPM_RETURNCMD, 150, 120, 0, owner, nullptr));
    user.join();
    // Shows that the menu was really up, so the 0 above comes from Escape and not from a popup
    // that failed to open.
    EXPECT_EQ(5u, shown.labels.size());

    // A press on the owner, away from the menu: the menu goes, and the
    // owner sees no click of it.
    WhenShown([](const Shown&) { return std::string("xdotool sleep 0.3 mousemove 460 350 sleep 0.2 click 1"); });
    // The owner covers (100, 80) to (500, 380), so the press at (460, 350) lands on it.
    EXPECT_EQ(0, TrackPopupMenu(popup, TPM_RETURNCMD, 150, 120, 0, owner, nullptr));
    user.join();
    // Gives a click that is still queued the time to be counted, without which the 0 would prove
    // little.
    Serve(10);
    EXPECT_EQ(0, g_clicks);
    EXPECT_EQ(nullptr, ShownMenu());
}

TEST_F(GtkPopupMenuTest, AnotherThreadCannotShowAPopup)
{
    // Starts as TRUE so that the FALSE checked below has to come from the call.
    BOOL answer = TRUE;
    DWORD error = 0;
    std::thread other([&] {
        answer = TrackPopupMenu(popup, TPM_RETURNCMD, 150, 120, 0, owner, nullptr);
        // Read on the calling thread, straight after the call it belongs to.
        error = plat::GetLastError();
    });
    other.join();
    EXPECT_EQ(FALSE, answer);
    EXPECT_EQ(DWORD(plat::ERROR_NOT_SUPPORTED), error);
}

}  // namespace

// A code-made popup with a cascade: the submenu opens from its item and an
// item clicked there is the answer.
TEST_F(GtkPopupMenuTest, AnItemOfACascadeIsTheAnswer)
{
    HMENU made = CreatePopupMenu();
    HMENU more = CreatePopupMenu();
    ASSERT_TRUE(AppendMenuW(made, MF_STRING, 601, u"First"));
    ASSERT_TRUE(AppendMenuW(more, MF_STRING, 602, u"Deep"));
    // With MF_POPUP the id argument carries the submenu's handle. From here on it belongs to the
    // outer menu, so the one DestroyMenu at the end covers both.
    ASSERT_TRUE(AppendMenuW(made, MF_POPUP, UINT_PTR(more), u"More"));
    WhenShown([](const Shown& s) {
        const GdkRectangle& item = s.places.at(1);
        const std::string over = std::to_string(item.x + item.width / 2) + " " + std::to_string(item.y + item.height / 2);
        // Assumes that the cascade opens to the right with its first item level with "More": a
        // menu at x 180 that is 100 wide is clicked at x 310. The 0.6 s pause over "More" gives
        // the cascade time to open.
        const std::string deep =
            std::to_string(s.menu.x + s.menu.width + 30) + " " + std::to_string(item.y + item.height / 2);
        return "xdotool sleep 0.3 mousemove " + over + " sleep 0.6 mousemove " + deep + " sleep 0.3 click 1";
    });
    EXPECT_EQ(602, TrackPopupMenu(made, TPM_RETURNCMD, 180, 150, 0, owner, nullptr));
    user.join();
    // Two labels, because the menu was read before the pointer opened the cascade.
    EXPECT_EQ((std::vector<std::string>{"First", "More"}), shown.labels);
    DestroyMenu(made);
}
