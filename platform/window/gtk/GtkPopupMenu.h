// The popup menus of TrackPopupMenu for the GTK back end: a GtkMenu made
// of the request's items, shown at the point over the owner's top-level
// window and run in a main loop of its own until it closes.
#pragma once

#include "platform/window/WinMenu.h"

#include <functional>
#include <string>

// GTK's own types, named here so that the header needs no GTK headers.
struct _GdkWindow;
struct _GtkWidget;
union _GdkEvent;
using GdkWindow = _GdkWindow;
using GtkWidget = _GtkWidget;
using GdkEvent = _GdkEvent;

namespace plat_gtk {

class DesktopPopupMenu final : public plat::NativePopupMenu {
public:
    // onGtkThread answers whether the caller is on the GTK thread (a popup
    // runs there only); anchorOf the GDK window that shows a window's
    // top-level window and that GDK window's screen origin, or null.
    DesktopPopupMenu(std::function<bool()> onGtkThread, std::function<GdkWindow*(HWND, POINT*)> anchorOf);
    ~DesktopPopupMenu() override;

    UINT Track(const plat::PopupMenuRequest& request, bool* failed) override;

    // While a popup is up, pointer and keys that GDK reports for the back
    // end's own windows belong to it, as the desktop's own windows' do: a
    // press closes it (and its release is dropped after it), keys drive
    // it, the rest is dropped. True when the event was taken (the back end
    // then hands it on no further).
    bool TakeEvent(GdkEvent* event);

private:
    std::function<bool()> onGtkThread_;
    std::function<GdkWindow*(HWND, POINT*)> anchorOf_;
    GtkWidget* active_ = nullptr;
    // The button whose press closed the last popup, until its release.
    unsigned closingButton_ = 0;
};

// The label of an item's text: "&" marks the mnemonic ("&&" a plain "&"),
// GTK's "_" stands for it, a plain "_" is doubled; the tab and what
// follows it are the shortcut, set apart in *shortcut.
std::string MenuLabel(const std::u16string& text, std::string* shortcut);
// A shortcut text ("Ctrl+F5", "Shift+Del") as GTK's key value and
// modifier mask (GdkModifierType bits); false when it names no key.
bool ParseShortcut(const std::string& text, unsigned* key, unsigned* mods);

}  // namespace plat_gtk
