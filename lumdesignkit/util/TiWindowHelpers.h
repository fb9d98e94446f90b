// Small window chores of the IDE's dialogs, panes and editors: telling
// edit windows, the clipboard, finding and activating this process's
// windows, image lists and bitmaps from the library's resources, lining up
// buttons and separator lines, making folders and reading the version note
// of files. Coordinates are client coordinates of the given parent; windows
// are moved with repainting.
#pragma once

#include "lummfc/gdi/CImageList.h"
#include "platform/window/WinDef.h"

#include "lumbase/text/Cy_XString.h"

#include <vector>

// The resource type of the bitmaps that MakeIcon and MakeBmp read (PNG or
// BMP bytes, resources/data/BITMAP/<id>.png).
inline constexpr const char* kTiResourceBitmap = "BITMAP";

// 1 when the window exists and its class is "Edit" or "Lumcodeedit" (any
// case).
int IsEditWnd(HWND window);
// The read-only edit style bit (0x0800) of the window, else 0.
int IsEditWndReadonly(HWND window);
// Empties the clipboard and hands it the text's bytes (in a zero-filled
// block of twice the length plus two) under the format; 0 for a null or
// empty text, when the clipboard does not open or no block is had.
int CopyToClipboard(UINT format, const char* text);
int CanPasteFromClipboard(UINT format);
DWORD ProcIDFromWnd(HWND window);
// The first top-level window of the process in z-order; null when it has
// none, and for any process but this one: another program's windows are
// never looked at.
HWND GetWinHandle(DWORD processId);
// The process's foreground lock time-out (ms); answers the previous one.
int SetForegroundLockTimeout(int timeout);
// Brings one of this process's windows to the foreground; 1, or 0 when the
// handle is no window (of ours) or there is no foreground window.
int SetForegroundWindowForce(HWND window);

int MakeIcon(CImageList& list, int bitmapId, COLORREF mask, int cx, int cy);
int MakeBmp(CBitmap& bitmap, int bitmapId);

void AlignExpandButton(HWND parent, HWND reference, HWND button);
void ResizeStaticHight(HWND parent, HWND control, int height);
void ResizeStaticLine(HWND parent, HWND line, HWND leftControl);
// Lines the buttons up behind the first, one pixel apart, rightwards (or
// leftwards with toLeft).
void AlignButton(HWND parent, const std::vector<HWND>& buttons, int toLeft);
// Spreads the buttons over the reference's width, one pixel apart, the
// last button leftmost; the first (remainder) placed get a pixel more.
void AlignButton(HWND parent, const std::vector<HWND>& buttons, HWND reference);

// 1 when the folder exists or was made with every missing parent.
int MakeRecursiveDir(const char* path);
// The file's version note for "FileVersion" or "ProductVersion" (any
// case; the product's own note when the file has one, else the file's
// version); empty without a note and for any other name.
Cy_XString GetWinFileInfo(const char* path, const char* name);
