// The system's colour dialog for the GTK back end: GtkColorChooserDialog,
// the caller's custom colours offered as a palette of their own.
#pragma once

#include "platform/dialog/ColorDialog.h"

#include <functional>
#include <memory>

struct _GdkWindow;
using GdkWindow = _GdkWindow;

namespace plat_gtk {

// onGtkThread answers whether the caller is on the GTK thread (a dialog
// runs there, modally; on other threads it fails); nativeOf gives the GDK
// window of a layer window, which the dialog is made transient for.
std::unique_ptr<plat::NativeColorChooser> MakeDesktopColorChooser(std::function<bool()> onGtkThread,
                                                                  std::function<GdkWindow*(HWND)> nativeOf);

}  // namespace plat_gtk
