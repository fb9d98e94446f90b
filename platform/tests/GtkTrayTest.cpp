// Tray icons of the GTK back end on a session bus of the test's own (a
// private dbus-daemon), where the test plays the panel's watcher and the
// notification server: an added icon registers as a StatusNotifierItem
// with its title and pixels, Activate and ContextMenu come back as the
// icon's callback message, a balloon is a notification (quiet: no sound)
// that the next one replaces, and a deleted icon leaves the bus. Skipped
// without a display or without dbus-daemon.
#include "platform/tray/ShellNotify.h"
#include "platform/window/Icon.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <gio/gio.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

const bool kTrayBackendChosen = setenv("LUM_WINDOW_BACKEND", "gtk", 1) == 0;

// Goes out as uCallbackMessage in Data and is what TrayProc looks for, so both have to use this
// constant.
constexpr UINT kTrayMessage = 2867;

// The order matters: SetUp registers interfaces[0] as the watcher and interfaces[1] as the
// notification server. GDBus checks incoming arguments against these signatures, so OnServerCall
// can unpack them without a test of its own.
const char kServerXml[] = R"(<node>
  <interface name='org.kde.StatusNotifierWatcher'>
    <method name='RegisterStatusNotifierItem'><arg name='service' type='s' direction='in'/></method>
  </interface>
  <interface name='org.freedesktop.Notifications'>
    <method name='Notify'>
      <arg type='s' direction='in'/><arg type='u' direction='in'/><arg type='s' direction='in'/>
      <arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='as' direction='in'/>
      <arg type='a{sv}' direction='in'/><arg type='i' direction='in'/><arg type='u' direction='out'/>
    </method>
  </interface>
</node>)";

struct Notification {
    guint32 replaces = 0;
    std::string icon;
    std::string summary;
    std::string body;
    bool quiet = false;
};

// The watcher and the notification server, as the test sees them.
struct Server {
    std::vector<std::string> registered;
    std::vector<Notification> notes;
};

// Pairs of the icon's id and the mouse message, in the order they came.
std::vector<std::pair<WPARAM, LPARAM>> g_clicks;

LRESULT TrayProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kTrayMessage)
        g_clicks.emplace_back(wParam, lParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Answers for both objects and tells the calls apart by method name. What is not a registration is
// taken as Notify, the one other method declared in the XML.
void OnServerCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                  GVariant* args, GDBusMethodInvocation* invocation, gpointer data)
{
    Server& server = *static_cast<Server*>(data);
    if (g_strcmp0(method, "RegisterStatusNotifierItem") == 0) {
        const gchar* service = nullptr;
        // The "&" borrows the string from args, so it is copied into the list before the call is
        // answered.
        g_variant_get(args, "(&s)", &service);
        server.registered.push_back(service);
        g_dbus_method_invocation_return_value(invocation, nullptr);
        return;
    }
    Notification note;
    const gchar *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
    GVariant* hints = nullptr;
    // The strings are borrowed, while "@a{sv}" hands out a reference of its own, which is why
    // hints is released below. The null pointers skip the actions and the timeout.
    g_variant_get(args, "(&su&s&s&s^a&s@a{sv}i)", &app, &note.replaces, &icon, &summary, &body, nullptr, &hints,
                  nullptr);
    note.icon = icon;
    note.summary = summary;
    note.body = body;
    gboolean quiet = FALSE;
    // A missing hint, or one that is not a boolean, makes the lookup fail and counts as not quiet.
    note.quiet = g_variant_lookup(hints, "suppress-sound", "b", &quiet) && quiet;
    g_variant_unref(hints);
    server.notes.push_back(note);
    // The note is already in the list, so the first gets id 42 and the second 43. An id of 0 is
    // avoided because in "replaces" it stands for no earlier notification.
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", guint32(41 + server.notes.size())));
}

class GtkTrayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Returning early leaves address_ empty, and SetUp turns that into a skip.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            return;
        // With --fork the started process ends once the daemon runs in the background, so pclose
        // does not wait for the daemon. The address and the pid arrive as two lines, read in that
        // order.
        FILE* daemon = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r");
        if (!daemon)
            return;
        char address[512] = {};
        char pid[32] = {};
        const bool read = std::fgets(address, sizeof address, daemon) && std::fgets(pid, sizeof pid, daemon);
        pclose(daemon);
        if (!read)
            return;
        address_ = address;
        // fgets keeps the line break, which must not become part of the address. A line of nothing
        // but breaks ends up empty, since npos + 1 is 0.
        address_.erase(address_.find_last_not_of("\r\n") + 1);
        daemonPid_ = std::atoi(pid);
        // Has to happen before anything in the process opens the session bus, because GIO shares
        // that connection once it is made.
        setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    }

    static void TearDownTestSuite()
    {
        // The check matters: kill with pid 0 would signal the test's own process group.
        if (daemonPid_ > 0)
            kill(daemonPid_, SIGTERM);
        daemonPid_ = 0;
    }

    void SetUp() override
    {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display";
        if (address_.empty())
            GTEST_SKIP() << "no dbus-daemon";
        ASSERT_TRUE(kTrayBackendChosen);
        static const bool registered = [] {
            WNDCLASSEXW wc{};
            wc.cbSize = sizeof wc;
            wc.lpfnWndProc = &TrayProc;
            wc.lpszClassName = u"GtkTrayTest";
            return RegisterClassExW(&wc) != 0;
        }();
        ASSERT_TRUE(registered);
        g_clicks.clear();
        hwnd_ = CreateWindowExW(0, u"GtkTrayTest", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(hwnd_, nullptr);

        // A private connection instead of the shared one from g_bus_get, so the test's services
        // have a bus name of their own and TearDown can close it without touching the tray's
        // connection.
        bus_ = g_dbus_connection_new_for_address_sync(
            address_.c_str(),
            GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        ASSERT_NE(bus_, nullptr);
        node_ = g_dbus_node_info_new_for_xml(kServerXml, nullptr);
        ASSERT_NE(node_, nullptr);
        static const GDBusInterfaceVTable vtable = {&OnServerCall, nullptr, nullptr, {}};
        objects_.push_back(g_dbus_connection_register_object(bus_, "/StatusNotifierWatcher", node_->interfaces[0],
                                                             &vtable, &server_, nullptr, nullptr));
        objects_.push_back(g_dbus_connection_register_object(bus_, "/org/freedesktop/Notifications",
                                                             node_->interfaces[1], &vtable, &server_, nullptr,
                                                             nullptr));
        // The names are claimed after the objects are in place, so a caller that finds a name also
        // finds its object.
        for (const char* name : {"org.kde.StatusNotifierWatcher", "org.freedesktop.Notifications"})
            ASSERT_TRUE(RequestName(name)) << name;
    }

    void TearDown() override
    {
        // Comes first, while the icon's window and the services on the bus still exist.
        plat::ResetTray();
        if (hwnd_)
            DestroyWindow(hwnd_);
        if (bus_) {
            // The objects hold a pointer to server_, which goes with the fixture, so they have to
            // be gone by then.
            for (guint object : objects_)
                g_dbus_connection_unregister_object(bus_, object);
            g_dbus_connection_close_sync(bus_, nullptr, nullptr);
            g_object_unref(bus_);
        }
        if (node_)
            g_dbus_node_info_unref(node_);
    }

    // May block, because the daemon answers it and not this process. A failed call and a reply
    // other than 1 both count as not having the name.
    bool RequestName(const char* name)
    {
        GVariant* reply = g_dbus_connection_call_sync(bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                      "org.freedesktop.DBus", "RequestName",
                                                      g_variant_new("(su)", name, 4u), G_VARIANT_TYPE("(u)"),
                                                      G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
        if (!reply)
            return false;
        guint32 result = 0;
        g_variant_get(reply, "(u)", &result);
        g_variant_unref(reply);
        return result == 1;
    }

    // A call that fails reads as no owner.
    bool HasOwner(const std::string& name)
    {
        GVariant* reply = g_dbus_connection_call_sync(bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                      "org.freedesktop.DBus", "NameHasOwner",
                                                      g_variant_new("(s)", name.c_str()), G_VARIANT_TYPE("(b)"),
                                                      G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
        gboolean owned = FALSE;
        if (reply) {
            g_variant_get(reply, "(b)", &owned);
            g_variant_unref(reply);
        }
        return owned;
    }

    // Serves the window layer (and with it the main context the bus
    // objects live in) until done says so, within a bound of rounds.
    bool ServeUntil(const std::function<bool()>& done)
    {
        SetTimer(hwnd_, 7, 10, nullptr);
        MSG msg{};
        // Asked once before the loop, so a condition that already holds costs no round. The 10 ms
        // timer keeps GetMessageW from blocking for good; with no other messages, 1000 rounds come
        // to about ten seconds.
        bool reached = done();
        for (int round = 0; round < 1000 && !reached && GetMessageW(&msg, nullptr, 0, 0) > 0; ++round) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            reached = done();
        }
        KillTimer(hwnd_, 7);
        return reached;
    }

    // A call to the item, answered while the layer serves; null when it
    // failed.
    GVariant* CallItem(const std::string& service, const char* interface, const char* method, GVariant* args)
    {
        struct Pending {
            bool done = false;
            GVariant* reply = nullptr;
        } pending;
        // Asynchronous of necessity: the item is served by this same thread, so a blocking call
        // would wait for an answer that nobody is free to give. The 5000 ms limit turns silence
        // into an error and so into a null reply. A reply that is not null is the caller's to
        // release.
        g_dbus_connection_call(
            bus_, service.c_str(), "/StatusNotifierItem", interface, method, args, nullptr, G_DBUS_CALL_FLAGS_NONE,
            5000, nullptr,
            [](GObject* source, GAsyncResult* result, gpointer data) {
                auto* p = static_cast<Pending*>(data);
                p->reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, nullptr);
                p->done = true;
            },
            &pending);
        EXPECT_TRUE(ServeUntil([&] { return pending.done; })) << method;
        return pending.reply;
    }

    // The two texts in angle brackets keep a failed call and a value of the wrong type apart in
    // the message of a failing test.
    std::string StringProperty(const std::string& service, const char* name)
    {
        GVariant* reply = CallItem(service, "org.freedesktop.DBus.Properties", "Get",
                                   g_variant_new("(ss)", "org.kde.StatusNotifierItem", name));
        if (!reply)
            return "<none>";
        GVariant* value = nullptr;
        // Get wraps the property in a variant; this takes it out with a reference of its own, so
        // value and reply are released separately. The text is copied before that.
        g_variant_get(reply, "(v)", &value);
        std::string text = g_variant_is_of_type(value, G_VARIANT_TYPE_STRING) ? g_variant_get_string(value, nullptr)
                                                                              : "<not a string>";
        g_variant_unref(value);
        g_variant_unref(reply);
        return text;
    }

    // Window and id together name the icon, so a later NIM_MODIFY or NIM_DELETE has to carry the
    // same two. The zeroed struct also ends the texts that the tests copy in without a terminator.
    NOTIFYICONDATAW Data(UINT flags)
    {
        NOTIFYICONDATAW data{};
        data.cbSize = NOTIFYICONDATAW_V3_SIZE;
        data.hWnd = hwnd_;
        data.uID = 4;
        data.uFlags = flags;
        data.uCallbackMessage = kTrayMessage;
        return data;
    }

    // Static because one daemon serves the whole suite, while the members below are made anew for
    // each test.
    static inline std::string address_;
    static inline int daemonPid_ = 0;
    HWND hwnd_ = nullptr;
    GDBusConnection* bus_ = nullptr;
    GDBusNodeInfo* node_ = nullptr;
    std::vector<guint> objects_;
    Server server_;
};

TEST_F(GtkTrayTest, AnIconIsAnItemWhoseClicksComeBackAsTheCallbackMessage)
{
    // Four pixels in BGRA, red, the last at alpha 128. The item has to offer them as ARGB with the
    // colour untouched: 0, 0, 255, 128 becomes 128, 255, 0, 0.
    const std::vector<uint8_t> red = {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 128};
    HICON icon = plat::CreateIconFromPixels(2, 2, red.data());
    NOTIFYICONDATAW data = Data(NIF_MESSAGE | NIF_ICON | NIF_TIP);
    data.hIcon = icon;
    // The last letter lies outside Latin-1, so the title check below also covers the change from
    // UTF-16 to UTF-8.
    const std::u16string tip = u"Tray tip \xD55C";
    tip.copy(data.szTip, tip.size());
    ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &data));
    // The registration comes in over the bus, so it can be seen only once messages have been
    // served.
    ASSERT_TRUE(ServeUntil([&] { return !server_.registered.empty(); }));
    const std::string service = server_.registered[0];
    EXPECT_EQ(service[0], ':');  // the item's own connection

    EXPECT_EQ(StringProperty(service, "Title"), "Tray tip \xED\x95\x9C");
    EXPECT_EQ(StringProperty(service, "Status"), "Active");
    // An icon made from pixels has no theme name; the stock icon further down is the opposite
    // case.
    EXPECT_EQ(StringProperty(service, "IconName"), "");
    GVariant* reply = CallItem(service, "org.freedesktop.DBus.Properties", "Get",
                               g_variant_new("(ss)", "org.kde.StatusNotifierItem", "IconPixmap"));
    ASSERT_NE(reply, nullptr);
    GVariant* pixmaps = nullptr;
    g_variant_get(reply, "(v)", &pixmaps);
    ASSERT_EQ(g_variant_n_children(pixmaps), 1u);
    gint32 width = 0, height = 0;
    GVariant* bytes = nullptr;
    g_variant_get_child(pixmaps, 0, "(ii@ay)", &width, &height, &bytes);
    gsize size = 0;
    // Points into bytes, so the comparison has to be done before that is released.
    const auto* argb = static_cast<const uint8_t*>(g_variant_get_fixed_array(bytes, &size, 1));
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(std::vector<uint8_t>(argb, argb + size),
              (std::vector<uint8_t>{255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 128, 255, 0, 0}));
    g_variant_unref(bytes);
    g_variant_unref(pixmaps);
    g_variant_unref(reply);

    data.uFlags = NIF_ICON;
    data.hIcon = LoadIconW(nullptr, IDI_WARNING);
    ASSERT_TRUE(Shell_NotifyIconW(NIM_MODIFY, &data));
    EXPECT_EQ(StringProperty(service, "IconName"), "dialog-warning");

    const struct {
        const char* method;
        LPARAM mouse;
    } clicks[] = {{"Activate", WM_LBUTTONUP}, {"ContextMenu", WM_RBUTTONUP}, {"SecondaryActivate", WM_MBUTTONUP}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.method);
        // Emptied for each method, so entry 0 belongs to the call just made.
        g_clicks.clear();
        GVariant* done = CallItem(service, "org.kde.StatusNotifierItem", click.method, g_variant_new("(ii)", 5, 6));
        ASSERT_NE(done, nullptr);
        g_variant_unref(done);
        // The reply may be back before the window message has been dispatched, so the click is
        // waited for on its own.
        ASSERT_TRUE(ServeUntil([] { return !g_clicks.empty(); }));
        // The 4 is the uID from Data, which tells a window with several icons which one was
        // clicked.
        EXPECT_EQ(g_clicks[0].first, WPARAM(4));
        EXPECT_EQ(g_clicks[0].second, click.mouse);
    }

    data.uFlags = 0;
    ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &data));
    // The item's name is that of its own connection, so it loses its owner when the connection
    // closes; the daemon may learn of that a little later, hence the wait.
    EXPECT_TRUE(ServeUntil([&] { return !HasOwner(service); }));
    // Destroyed after the icon has left the tray, not while it may still be in use.
    DestroyIcon(icon);
}

TEST_F(GtkTrayTest, ABalloonIsANotificationTheNextOneReplaces)
{
    NOTIFYICONDATAW data = Data(NIF_MESSAGE | NIF_TIP);
    ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &data));
    data.uFlags = NIF_INFO;
    // Five characters are "Saved", and the eight on the next line are "All done".
    std::u16string(u"Saved").copy(data.szInfoTitle, 5);
    std::u16string(u"All done").copy(data.szInfo, 8);
    data.dwInfoFlags = NIIF_WARNING | NIIF_NOSOUND;
    ASSERT_TRUE(Shell_NotifyIconW(NIM_MODIFY, &data));
    ASSERT_TRUE(ServeUntil([&] { return server_.notes.size() == 1; }));
    EXPECT_EQ(server_.notes[0].icon, "dialog-warning");
    EXPECT_EQ(server_.notes[0].summary, "Saved");
    EXPECT_EQ(server_.notes[0].body, "All done");
    EXPECT_TRUE(server_.notes[0].quiet);
    EXPECT_EQ(server_.notes[0].replaces, 0u);
    // A call to the item after the server answered comes to it behind the
    // answer, so once it returns the item knows the notification's id.
    ASSERT_TRUE(ServeUntil([&] { return !server_.registered.empty(); }));
    EXPECT_EQ(StringProperty(server_.registered[0], "Status"), "Active");

    // Overwrites both flags, so the sound hint has to go along with the warning icon. Title and
    // text stay as they were.
    data.dwInfoFlags = NIIF_ERROR;
    ASSERT_TRUE(Shell_NotifyIconW(NIM_MODIFY, &data));
    ASSERT_TRUE(ServeUntil([&] { return server_.notes.size() == 2; }));
    EXPECT_EQ(server_.notes[1].icon, "dialog-error");
    EXPECT_FALSE(server_.notes[1].quiet);
    EXPECT_EQ(server_.notes[1].replaces, 42u);  // the first one's id
}

}  // namespace
