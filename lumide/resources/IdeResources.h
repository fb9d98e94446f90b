// The IDE's own resources: the wizard frame's dialog table (4108), its
// header bitmap (913), the splash's empty popup (4083) and pictures (PNG
// 19908, the picture; 19909-19912, the progress strip), the project tree's two state markers (bitmap 310,
// 8 x 16, red transparent) and the application icon (group icon 128, a 16 and a
// 32 pixel picture). The pictures are files under resources/data, linked in
// by the build; RegisterIdeResources puts everything under the
// application's module, where the framework's resource search ends, and
// hands the header bitmap to the design kit's bitmap store (MakeBmp).
#pragma once

#include "lummfc/resource/LinkedResources.h"
#include "platform/window/WinDef.h"

#include <cstddef>

namespace lumide {

inline constexpr UINT kIdAppIcon = 128;
inline constexpr UINT kIdWizardHeaderBitmap = 913;
inline constexpr UINT kIdTreeMarkersBitmap = 310;
inline constexpr UINT kIdWizardDialog = 4108;
inline constexpr UINT kIdPaneIcons = 130;      // PNG: the panes' 19 icons of 16 x 16
inline constexpr UINT kIdSplashDialog = 4083;  // the splash's empty popup (PNG 19908-19912)

// The wizard frame's controls.
inline constexpr int kIdWizardHeader = 1311;
inline constexpr int kIdWizardPageArea = 1312;
inline constexpr int kIdWizardSeparator = 1760;
inline constexpr int kIdWizardPrevious = 1231;
inline constexpr int kIdWizardNext = 1232;

// Registers the resources under the application's module, once for the
// process (the dialogs' constructors call it; the application may call it
// first, at start-up).
void RegisterIdeResources();

// The application icon at `size` pixels (the group's picture of that width,
// else its first), made from the resource the framework's search finds.
// One icon a size is made and shared, as loaded icons are; null when the
// group, its picture or the picture's bytes are missing or bad.
HICON LoadAppIcon(int size);

// Installs the application icon as the window's small icon (WM_SETICON,
// ICON_SMALL) when there is one; the large icon is left alone.
void InstallAppSmallIcon(HWND window);

}  // namespace lumide

// The linked-in table, written by the build.
extern const LINKEDRESOURCEROW kIdeLinkedResources[];
extern const size_t kIdeLinkedResourceCount;
