// The GTK popup menu: items (plain, checked, greyed, separators, cascades) with their
// mnemonics and shortcut texts, anchored at the requested screen point, and
// the loop that waits for the menu to close with or without a pick.
#include "platform/window/gtk/GtkPopupMenu.h"

#include "platform/window/WinUser.h"
#include "window/gtk/GtkText_p.h"

#include <gtk/gtk.h>

#include <cctype>
#include <cstring>

namespace plat_gtk {

namespace {

struct Run {
    GMainLoop* loop = nullptr;
    UINT picked = 0;
    bool closed = false;
};

void OnActivate(GtkMenuItem* item, gpointer data)
{
    static_cast<Run*>(data)->picked = GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(item), "lum-menu-id"));
}

// GTK deactivates the menu before it activates the item picked, in the
// same dispatch: the loop ends after both. A menu that could not take the
// pointer is deactivated before the loop runs.
void OnDeactivate(GtkMenuShell*, gpointer data)
{
    auto* run = static_cast<Run*>(data);
    run->closed = true;
    if (run->loop)
        g_main_loop_quit(run->loop);
}

GtkWidget* MakeItem(const plat::PopupMenuItem& item, Run* run)
{
    if (item.state & MF_SEPARATOR)
        return gtk_separator_menu_item_new();
    std::string shortcut;
    const std::string label = MenuLabel(item.text, &shortcut);
    GtkWidget* widget = nullptr;
    if (item.state & MF_CHECKED) {
        widget = gtk_check_menu_item_new_with_mnemonic(label.c_str());
        gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(widget), TRUE);
    } else {
        widget = gtk_menu_item_new_with_mnemonic(label.c_str());
    }
    unsigned key = 0, mods = 0;
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(widget));
    if (!shortcut.empty() && GTK_IS_ACCEL_LABEL(child) && ParseShortcut(shortcut, &key, &mods))
        gtk_accel_label_set_accel(GTK_ACCEL_LABEL(child), key, GdkModifierType(mods));
    gtk_widget_set_sensitive(widget, (item.state & (MF_GRAYED | MF_DISABLED)) == 0);
    if (item.state & MF_POPUP) {
        // A cascade: its items pick as the popup's own do.
        GtkWidget* submenu = gtk_menu_new();
        for (const plat::PopupMenuItem& child : item.children) {
            GtkWidget* made = MakeItem(child, run);
            gtk_menu_shell_append(GTK_MENU_SHELL(submenu), made);
            gtk_widget_show(made);
        }
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(widget), submenu);
        return widget;
    }
    g_object_set_data(G_OBJECT(widget), "lum-menu-id", GUINT_TO_POINTER(item.id));
    g_signal_connect(widget, "activate", G_CALLBACK(OnActivate), run);
    return widget;
}

bool SameWord(const std::string& a, const char* b)
{
    if (a.size() != std::strlen(b))
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string MenuLabel(const std::u16string& text, std::string* shortcut)
{
    const size_t tab = text.find(u'\t');
    if (shortcut)
        *shortcut = tab == std::u16string::npos ? std::string() : ToUtf8(text.substr(tab + 1));
    const std::string utf8 = ToUtf8(text.substr(0, tab));
    std::string label;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '&') {
            if (i + 1 < utf8.size() && utf8[i + 1] == '&') {
                label += '&';
                ++i;
            } else {
                label += '_';
            }
        } else if (c == '_') {
            label += "__";
        } else {
            label += c;
        }
    }
    return label;
}

bool ParseShortcut(const std::string& text, unsigned* key, unsigned* mods)
{
    unsigned m = 0;
    size_t start = 0;
    for (;;) {
        const size_t plus = text.find('+', start + 1);  // a last "+" alone is the key
        if (plus == std::string::npos)
            break;
        const std::string word = text.substr(start, plus - start);
        if (SameWord(word, "Ctrl"))
            m |= GDK_CONTROL_MASK;
        else if (SameWord(word, "Shift"))
            m |= GDK_SHIFT_MASK;
        else if (SameWord(word, "Alt"))
            m |= GDK_MOD1_MASK;
        else
            return false;
        start = plus + 1;
    }
    std::string name = text.substr(start);
    if (SameWord(name, "Del"))
        name = "Delete";
    else if (SameWord(name, "Ins"))
        name = "Insert";
    else if (SameWord(name, "Esc"))
        name = "Escape";
    else if (SameWord(name, "Enter"))
        name = "Return";
    guint k = name.size() == 1 ? gdk_unicode_to_keyval(gunichar(std::tolower(static_cast<unsigned char>(name[0]))))
                               : gdk_keyval_from_name(name.c_str());
    if (k == GDK_KEY_VoidSymbol || k == 0 || name.empty())
        return false;
    *key = k;
    *mods = unsigned(m);
    return true;
}

DesktopPopupMenu::DesktopPopupMenu(std::function<bool()> onGtkThread,
                                   std::function<GdkWindow*(HWND, POINT*)> anchorOf)
    : onGtkThread_(std::move(onGtkThread)), anchorOf_(std::move(anchorOf))
{
}

DesktopPopupMenu::~DesktopPopupMenu() = default;

UINT DesktopPopupMenu::Track(const plat::PopupMenuRequest& request, bool* failed)
{
    POINT origin{};
    GdkWindow* anchor = !active_ && onGtkThread_() ? anchorOf_(request.owner, &origin) : nullptr;
    if (!anchor) {
        *failed = true;
        return 0;
    }
    Run run;
    GtkWidget* menu = gtk_menu_new();
    g_object_ref_sink(menu);
    for (const plat::PopupMenuItem& item : request.items) {
        GtkWidget* widget = MakeItem(item, &run);
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), widget);
        gtk_widget_show(widget);
    }
    g_signal_connect(menu, "deactivate", G_CALLBACK(OnDeactivate), &run);

    // The press that asked for the menu reached the layer, not GTK: a
    // stand-in tells the menu which pointer to grab.
    GdkEvent* trigger = gdk_event_new(GDK_BUTTON_PRESS);
    trigger->button.window = GDK_WINDOW(g_object_ref(anchor));
    trigger->button.send_event = TRUE;
    trigger->button.time = GDK_CURRENT_TIME;
    trigger->button.button = (request.flags & TPM_RIGHTBUTTON) ? 3 : 1;
    trigger->button.x = request.x - origin.x;
    trigger->button.y = request.y - origin.y;
    trigger->button.x_root = request.x;
    trigger->button.y_root = request.y;
    GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(anchor));
    if (GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr)
        gdk_event_set_device(trigger, pointer);
    const GdkRectangle at{request.x - int(origin.x), request.y - int(origin.y), 1, 1};
    gtk_menu_popup_at_rect(GTK_MENU(menu), anchor, &at, GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST, trigger);
    gdk_event_free(trigger);

    if (run.closed || !gtk_widget_get_visible(menu)) {
        gtk_widget_destroy(menu);
        g_object_unref(menu);
        *failed = true;
        return 0;
    }
    active_ = menu;
    run.loop = g_main_loop_new(nullptr, FALSE);
    g_main_loop_run(run.loop);
    g_main_loop_unref(run.loop);
    run.loop = nullptr;
    active_ = nullptr;
    gtk_widget_destroy(menu);
    g_object_unref(menu);
    return run.picked;
}

bool DesktopPopupMenu::TakeEvent(GdkEvent* event)
{
    if (!active_) {
        if (event->type == GDK_BUTTON_PRESS)
            closingButton_ = 0;
        if (event->type != GDK_BUTTON_RELEASE || !closingButton_ || event->button.button != closingButton_)
            return false;
        closingButton_ = 0;
        return true;
    }
    switch (event->type) {
    case GDK_BUTTON_PRESS:
    case GDK_2BUTTON_PRESS:
    case GDK_3BUTTON_PRESS:
        closingButton_ = event->button.button;
        gtk_menu_shell_deactivate(GTK_MENU_SHELL(active_));
        return true;
    case GDK_KEY_PRESS:
    case GDK_KEY_RELEASE:
        gtk_widget_event(active_, event);
        return true;
    case GDK_BUTTON_RELEASE:
    case GDK_MOTION_NOTIFY:
    case GDK_SCROLL:
        return true;
    default:
        return false;
    }
}

}  // namespace plat_gtk
