// Tray icons as StatusNotifierItems, balloons as desktop notifications.
//
// Each icon has a session-bus connection of its own, whose unique name is
// the item's service: the watcher (org.kde.StatusNotifierWatcher) sees the
// item go when the connection closes, and several icons of one process
// never share the object path /StatusNotifierItem. Whenever a watcher
// appears the item registers with it, so an icon added before the panel
// started still shows.
//
// The item's title and tooltip are the icon's tooltip; a stock icon is
// named from the desktop's icon theme, a made icon is sent as its pixels.
// Activate (a click) arrives at the window as WM_LBUTTONUP, ContextMenu as
// WM_RBUTTONUP and SecondaryActivate as WM_MBUTTONUP, in the icon's
// callback message. A balloon replaces the icon's previous one; a quiet
// balloon asks the server for no sound.
//
// Every D-Bus object is used on the GTK thread only; the layer's calls copy
// what they need and hand it over.
#include "platform/window/gtk/GtkTray.h"

#include "platform/window/Icon.h"
#include "platform/window/WinMessages.h"

#include <gio/gio.h>

#include <map>
#include <string>
#include <utility>

namespace {

constexpr char kItemPath[] = "/StatusNotifierItem";
constexpr char kItemInterface[] = "org.kde.StatusNotifierItem";
constexpr char kItemXml[] = R"(<node>
  <interface name='org.kde.StatusNotifierItem'>
    <property name='Category' type='s' access='read'/>
    <property name='Id' type='s' access='read'/>
    <property name='Title' type='s' access='read'/>
    <property name='Status' type='s' access='read'/>
    <property name='IconName' type='s' access='read'/>
    <property name='IconPixmap' type='a(iiay)' access='read'/>
    <property name='ToolTip' type='(sa(iiay)ss)' access='read'/>
    <property name='ItemIsMenu' type='b' access='read'/>
    <method name='Activate'><arg name='x' type='i' direction='in'/><arg name='y' type='i' direction='in'/></method>
    <method name='SecondaryActivate'><arg name='x' type='i' direction='in'/><arg name='y' type='i' direction='in'/></method>
    <method name='ContextMenu'><arg name='x' type='i' direction='in'/><arg name='y' type='i' direction='in'/></method>
    <method name='Scroll'><arg name='delta' type='i' direction='in'/><arg name='orientation' type='s' direction='in'/></method>
    <signal name='NewTitle'/>
    <signal name='NewIcon'/>
    <signal name='NewToolTip'/>
  </interface>
</node>)";

using Key = std::pair<HWND, UINT>;

// What the GTK thread needs of an icon, copied on the caller's thread.
struct IconCopy {
    Key key;
    std::string title;
    std::string iconName;  // empty for a made icon
    plat::IconPixels pixels;
};

struct BalloonCopy {
    Key key;
    std::string title;
    std::string text;
    DWORD flags = 0;
    plat::IconPixels pixels;  // the balloon's own icon, when it has one
};

struct Item {
    GDBusConnection* bus = nullptr;
    guint object = 0;
    guint watch = 0;
    IconCopy icon;
    guint32 lastBalloon = 0;
};

std::string Utf8(const std::u16string& text)
{
    if (text.empty())
        return std::string();
    gchar* utf8 = g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(text.data()), glong(text.size()), nullptr,
                                  nullptr, nullptr);
    std::string out = utf8 ? utf8 : "";
    g_free(utf8);
    return out;
}

// The icon theme's names for the standard icons.
std::string ThemeIconName(HICON icon)
{
    switch (plat::StandardIconId(icon)) {
    case IDI_QUESTION_ID:
        return "dialog-question";
    case IDI_INFORMATION_ID:
        return "dialog-information";
    case IDI_ERROR_ID:
        return "dialog-error";
    case IDI_WARNING_ID:
        return "dialog-warning";
    case IDI_APPLICATION_ID:
        return "application-x-executable";
    case IDI_WINLOGO_ID:
        return "start-here";
    default:
        return std::string();
    }
}

// An item's pixmaps: none, or the icon as ARGB in network byte order.
GVariant* Pixmaps(const plat::IconPixels& pixels)
{
    GVariantBuilder builder;
    g_variant_builder_init(&builder, G_VARIANT_TYPE("a(iiay)"));
    if (pixels.width > 0 && pixels.height > 0) {
        std::string argb(pixels.bgra.size(), '\0');
        for (size_t i = 0; i + 3 < pixels.bgra.size(); i += 4) {
            argb[i] = char(pixels.bgra[i + 3]);
            argb[i + 1] = char(pixels.bgra[i + 2]);
            argb[i + 2] = char(pixels.bgra[i + 1]);
            argb[i + 3] = char(pixels.bgra[i]);
        }
        g_variant_builder_add(&builder, "(ii@ay)", gint32(pixels.width), gint32(pixels.height),
                              g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, argb.data(), argb.size(), 1));
    }
    return g_variant_builder_end(&builder);
}

// A notification's image-data hint: RGBA rows with alpha.
GVariant* ImageData(const plat::IconPixels& pixels)
{
    std::string rgba(pixels.bgra.size(), '\0');
    for (size_t i = 0; i + 3 < pixels.bgra.size(); i += 4) {
        rgba[i] = char(pixels.bgra[i + 2]);
        rgba[i + 1] = char(pixels.bgra[i + 1]);
        rgba[i + 2] = char(pixels.bgra[i]);
        rgba[i + 3] = char(pixels.bgra[i + 3]);
    }
    return g_variant_new("(iiibii@ay)", gint32(pixels.width), gint32(pixels.height), gint32(pixels.width * 4), TRUE,
                         8, 4, g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, rgba.data(), rgba.size(), 1));
}

class DesktopTray;

// What a bus callback needs to find its item again; the item may be gone.
struct ItemRef {
    DesktopTray* tray;
    Key key;
};

class DesktopTray final : public plat::NativeTray {
public:
    explicit DesktopTray(plat_gtk::GtkRunner onGtk) : onGtk_(std::move(onGtk)) {}
    ~DesktopTray() override
    {
        for (auto& [key, item] : items_)
            Close(item);
        if (node_)
            g_dbus_node_info_unref(node_);
    }

    void ShowIcon(const plat::TrayIconState& icon) override
    {
        IconCopy copy;
        copy.key = Key(icon.window, icon.id);
        copy.title = Utf8(icon.tip);
        copy.iconName = ThemeIconName(icon.icon);
        if (copy.iconName.empty())
            plat::GetIconPixels(icon.icon, copy.pixels);
        onGtk_([this, copy = std::move(copy)] { Show(copy); });
    }

    void RemoveIcon(HWND window, UINT id) override
    {
        onGtk_([this, key = Key(window, id)] {
            const auto found = items_.find(key);
            if (found == items_.end())
                return;
            Close(found->second);
            items_.erase(found);
        });
    }

    void ShowBalloon(const plat::TrayIconState& icon, const plat::TrayRecord& balloon) override
    {
        BalloonCopy copy;
        copy.key = Key(icon.window, icon.id);
        copy.title = Utf8(balloon.infoTitle);
        copy.text = Utf8(balloon.info);
        copy.flags = balloon.infoFlags;
        if (balloon.balloonIcon)
            plat::GetIconPixels(balloon.balloonIcon, copy.pixels);
        onGtk_([this, copy = std::move(copy)] { Notify(copy); });
    }

private:
    Item* Find(const Key& key)
    {
        const auto found = items_.find(key);
        return found == items_.end() ? nullptr : &found->second;
    }

    GDBusInterfaceInfo* Interface()
    {
        if (!node_)
            node_ = g_dbus_node_info_new_for_xml(kItemXml, nullptr);
        return node_ ? g_dbus_node_info_lookup_interface(node_, kItemInterface) : nullptr;
    }

    void Show(const IconCopy& icon)
    {
        if (Item* item = Find(icon.key)) {
            const bool newTitle = item->icon.title != icon.title;
            const bool newIcon = item->icon.iconName != icon.iconName || item->icon.pixels.bgra != icon.pixels.bgra;
            item->icon = icon;
            if (newTitle) {
                Emit(*item, "NewTitle");
                Emit(*item, "NewToolTip");
            }
            if (newIcon)
                Emit(*item, "NewIcon");
            return;
        }
        Item item;
        item.icon = icon;
        if (Open(item, icon.key))
            items_.emplace(icon.key, std::move(item));
    }

    // A connection of the item's own, its object and the watch for the
    // watcher; false, with nothing left open, without a session bus.
    bool Open(Item& item, const Key& key)
    {
        GDBusInterfaceInfo* info = Interface();
        gchar* address = info ? g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, nullptr) : nullptr;
        if (!address)
            return false;
        item.bus = g_dbus_connection_new_for_address_sync(
            address,
            GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        g_free(address);
        if (!item.bus)
            return false;
        g_dbus_connection_set_exit_on_close(item.bus, FALSE);
        static const GDBusInterfaceVTable vtable = {&DesktopTray::OnCall, &DesktopTray::OnGetProperty, nullptr, {}};
        item.object = g_dbus_connection_register_object(item.bus, kItemPath, info, &vtable, new ItemRef{this, key},
                                                        [](gpointer ref) { delete static_cast<ItemRef*>(ref); },
                                                        nullptr);
        if (item.object == 0) {
            Close(item);
            return false;
        }
        item.watch = g_bus_watch_name_on_connection(
            item.bus, "org.kde.StatusNotifierWatcher", G_BUS_NAME_WATCHER_FLAGS_NONE, &DesktopTray::OnWatcher,
            nullptr, nullptr, nullptr);
        return true;
    }

    static void Close(Item& item)
    {
        if (item.watch)
            g_bus_unwatch_name(item.watch);
        if (item.object)
            g_dbus_connection_unregister_object(item.bus, item.object);
        if (item.bus) {
            g_dbus_connection_close(item.bus, nullptr, nullptr, nullptr);
            g_object_unref(item.bus);
        }
        item = Item();
    }

    static void Emit(Item& item, const char* signal)
    {
        g_dbus_connection_emit_signal(item.bus, nullptr, kItemPath, kItemInterface, signal, nullptr, nullptr);
    }

    static void OnWatcher(GDBusConnection* bus, const gchar* name, const gchar*, gpointer)
    {
        g_dbus_connection_call(bus, name, "/StatusNotifierWatcher", "org.kde.StatusNotifierWatcher",
                               "RegisterStatusNotifierItem",
                               g_variant_new("(s)", g_dbus_connection_get_unique_name(bus)), nullptr,
                               G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr, nullptr);
    }

    static void OnCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method, GVariant*,
                       GDBusMethodInvocation* invocation, gpointer data)
    {
        const ItemRef& ref = *static_cast<ItemRef*>(data);
        UINT mouse = 0;
        if (g_strcmp0(method, "Activate") == 0)
            mouse = WM_LBUTTONUP;
        else if (g_strcmp0(method, "ContextMenu") == 0)
            mouse = WM_RBUTTONUP;
        else if (g_strcmp0(method, "SecondaryActivate") == 0)
            mouse = WM_MBUTTONUP;
        if (mouse != 0)
            plat::ClickTrayIcon(ref.key.first, ref.key.second, mouse);
        g_dbus_method_invocation_return_value(invocation, nullptr);
    }

    static GVariant* OnGetProperty(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* name,
                                   GError** error, gpointer data)
    {
        const ItemRef& ref = *static_cast<ItemRef*>(data);
        const Item* item = ref.tray->Find(ref.key);
        if (!item) {
            g_set_error(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_OBJECT, "no such icon");
            return nullptr;
        }
        const IconCopy& icon = item->icon;
        if (g_strcmp0(name, "Category") == 0)
            return g_variant_new_string("ApplicationStatus");
        if (g_strcmp0(name, "Id") == 0) {
            const gchar* program = g_get_prgname();
            return g_variant_new_string(program ? program : "");
        }
        if (g_strcmp0(name, "Title") == 0)
            return g_variant_new_string(icon.title.c_str());
        if (g_strcmp0(name, "Status") == 0)
            return g_variant_new_string("Active");
        if (g_strcmp0(name, "IconName") == 0)
            return g_variant_new_string(icon.iconName.c_str());
        if (g_strcmp0(name, "IconPixmap") == 0)
            return Pixmaps(icon.pixels);
        if (g_strcmp0(name, "ToolTip") == 0)
            return g_variant_new("(s@a(iiay)ss)", icon.iconName.c_str(), Pixmaps(plat::IconPixels()),
                                 icon.title.c_str(), "");
        if (g_strcmp0(name, "ItemIsMenu") == 0)
            return g_variant_new_boolean(FALSE);
        g_set_error(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_PROPERTY, "no property %s", name);
        return nullptr;
    }

    void Notify(const BalloonCopy& balloon)
    {
        Item* item = Find(balloon.key);
        if (!item)
            return;
        const char* appIcon = "";
        switch (balloon.flags & 0x0F) {
        case NIIF_INFO:
            appIcon = "dialog-information";
            break;
        case NIIF_WARNING:
            appIcon = "dialog-warning";
            break;
        case NIIF_ERROR:
            appIcon = "dialog-error";
            break;
        default:
            break;
        }
        GVariantBuilder hints;
        g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
        if (balloon.flags & NIIF_NOSOUND)
            g_variant_builder_add(&hints, "{sv}", "suppress-sound", g_variant_new_boolean(TRUE));
        if (balloon.pixels.width > 0)
            g_variant_builder_add(&hints, "{sv}", "image-data", ImageData(balloon.pixels));
        const gchar* program = g_get_prgname();
        GVariant* args = g_variant_new("(susss@as@a{sv}i)", program ? program : "", item->lastBalloon, appIcon,
                                       balloon.title.c_str(), balloon.text.c_str(),
                                       g_variant_new_strv(nullptr, 0), g_variant_builder_end(&hints), gint32(-1));
        g_dbus_connection_call(item->bus, "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                               "org.freedesktop.Notifications", "Notify", args, G_VARIANT_TYPE("(u)"),
                               G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &DesktopTray::OnNotified,
                               new ItemRef{this, balloon.key});
    }

    // Keeps the notification's id, so that the icon's next balloon
    // replaces it.
    static void OnNotified(GObject* source, GAsyncResult* result, gpointer data)
    {
        ItemRef* ref = static_cast<ItemRef*>(data);
        GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, nullptr);
        if (reply) {
            if (Item* item = ref->tray->Find(ref->key))
                g_variant_get(reply, "(u)", &item->lastBalloon);
            g_variant_unref(reply);
        }
        delete ref;
    }

    plat_gtk::GtkRunner onGtk_;
    GDBusNodeInfo* node_ = nullptr;
    std::map<Key, Item> items_;
};

}  // namespace

std::unique_ptr<plat::NativeTray> plat_gtk::MakeDesktopTray(GtkRunner onGtk)
{
    return std::make_unique<DesktopTray>(std::move(onGtk));
}
