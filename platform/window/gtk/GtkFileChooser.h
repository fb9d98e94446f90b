// The system's file dialogs for the GTK back end: open, save with the
// overwrite question, several files and a folder, through
// GtkFileChooserNative (the desktop portal's chooser where there is one).
#pragma once

#include "platform/dialog/FileDialog.h"

#include <functional>
#include <memory>

// GDK's window, named without GDK's headers (as GDK declares it).
struct _GdkWindow;
using GdkWindow = _GdkWindow;

namespace plat_gtk {

// onGtkThread answers whether the caller is on the GTK thread: a dialog runs
// there, modally; on other threads it fails. nativeOf gives the GDK window
// of a layer window (null when it has none): the chooser is made transient
// for its owner's and opened at the position asked for, where GTK's own
// chooser shows (a desktop portal's is placed by the desktop).
std::unique_ptr<plat::NativeFileChooser> MakeDesktopFileChooser(std::function<bool()> onGtkThread,
                                                                std::function<GdkWindow*(HWND)> nativeOf);

}  // namespace plat_gtk
