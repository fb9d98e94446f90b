// The desktop's notification area for the GTK back end: each tray icon is
// a StatusNotifierItem on the session bus and each balloon a desktop
// notification (org.freedesktop.Notifications).
#pragma once

#include "platform/tray/ShellNotify.h"

#include <functional>
#include <memory>

namespace plat_gtk {

// Runs a call on the GTK thread (at once when already on it).
using GtkRunner = std::function<void(std::function<void()>)>;

std::unique_ptr<plat::NativeTray> MakeDesktopTray(GtkRunner onGtk);

}  // namespace plat_gtk
