// The system's file dialogs for the GTK back end: open, save with the
// overwrite question, several files and a folder, through
// GtkFileChooserNative (the desktop portal's chooser where there is one).
#pragma once

#include "platform/dialog/FileDialog.h"

#include <functional>
#include <memory>

namespace plat_gtk {

// onGtkThread answers whether the caller is on the GTK thread: a dialog runs
// there, modally; on other threads it fails.
std::unique_ptr<plat::NativeFileChooser> MakeDesktopFileChooser(std::function<bool()> onGtkThread);

}  // namespace plat_gtk
