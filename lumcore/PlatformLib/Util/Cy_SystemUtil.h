// Cy_SystemUtil: the system facts the engine asks for by name: the per-user
// application-data folder and the folder aliases ("%USERAPP%", "%CACHE%",
// ...) that settings and command lines may write instead of real paths,
// and whether the engine runs on a touch device.
//
// Folders are the XDG ones: the application-data folder is $XDG_DATA_HOME,
// or ~/.local/share when it is unset or not absolute. Folders the engine
// builds below it use "/" and end with one.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_Buffer;
struct HWND__;
// The clipboard and the monitors.
class Cy_Variant;
struct Cy_Rect;
struct HMONITOR__;

class Cy_SystemUtil {
public:
    // The per-user application-data folder, ending with "/"; read from the
    // environment on every call and created when missing. Empty when no
    // home is known.
    static Cy_XString GetAppFolderPath();
    // The user's documents folder ($XDG_DOCUMENTS_DIR, else the user-dirs
    // file's entry, else ~/Documents), ending with "/".
    static Cy_XString GetMyDocumentPath();
    // The folder of the running executable, ending with "/".
    static Cy_XString GetExecutePath();

    // Folder codes callers ask GetFolderPath for; a code's high byte holds
    // request flags and is not looked at.
    enum FolderCode : int {
        kFolderDesktop = 0x00,        // user-dirs DESKTOP, else ~/Desktop
        kFolderPersonal = 0x05,       // the documents folder
        kFolderMusic = 0x0d,          // user-dirs MUSIC, else ~/Music
        kFolderVideos = 0x0e,         // user-dirs VIDEOS, else ~/Videos
        kFolderTemplates = 0x15,      // user-dirs TEMPLATES, else ~/Templates
        kFolderAppData = 0x1a,        // per-user settings: $XDG_CONFIG_HOME or ~/.config
        kFolderLocalAppData = 0x1c,   // per-user data: $XDG_DATA_HOME or ~/.local/share
        kFolderInternetCache = 0x20,  // $XDG_CACHE_HOME or ~/.cache
        kFolderPictures = 0x27,       // user-dirs PICTURES, else ~/Pictures
        kFolderProfile = 0x28,        // the home folder
    };
    // The folder a code stands for, ending with "/", into out: 1 when the
    // code is known and the folder can be told, else 0 and an empty out.
    // Nothing is created.
    static int GetFolderPath(int folderCode, Cy_XString& out);
    // The same answer under the older name callers use for it.
    static int GetSpacialFolderPath(int folderCode, Cy_XString& out);

    // Expands the folder aliases of path, left to right, and makes a
    // relative result absolute against base (an empty base: the
    // executable's folder). An empty path stays empty; so does one whose
    // aliases would add more than MaxAliasTextBytes of text.
    static Cy_XString ConvertRealPath(const Cy_XString& path, const Cy_XString& base);
    // The most text the aliases of one path may add (64 KiB): each alias
    // stands for a folder, and a long caller folder written many times over
    // must not make the result grow without end. Values of 0 or less
    // restore the default.
    static int64_t MaxAliasTextBytes();
    static void SetMaxAliasTextBytes(int64_t bytes);

    // 1 when path is base or lies below it, else 0. Both are folded first
    // ("." and "..", "/" or "\", runs of them) and compared part by part
    // without regard to ASCII case, so "C:\Ab" is not below "C:\A". An
    // empty path or base is below nothing.
    static int IsPathUnderOf(Cy_XString path, Cy_XString base);

    // Compares two version texts ("1.0.10", "1,2,0,3"): 1 when a is the
    // newer, -1 when b is, 0 when equal. Parts separated by "." or ","
    // compare by length first, then byte by byte, never as numbers ("010"
    // is above "9"); blanks around the texts do not count; a leading "-"
    // makes a version negative; an empty text is below any other.
    static int VersionCompare(Cy_XString a, Cy_XString b);
    // The version a file states about itself: the text after the first
    // "lumetra-file-version:" note in its bytes (digits, "." and ","), as
    // modules and packages carry it. The file is only read, never loaded.
    // Empty when the file (name in folder) is missing or has no note, and
    // when the name is absolute or leads out of the folder ("../x").
    static Cy_XString LoadResourceVersion(const Cy_XString& name, const Cy_XString& folder);

    // 1 when the name ends in "ico" (any case): bytes of such a name are
    // decoded as an icon.
    static int IsIconFile(const Cy_XString& name);

    // The text the wait window shows while the wait cursor is up; one for
    // the process. Setting it answers 1.
    static int SetWaitCursorMessage(const Cy_XString& text);
    static Cy_XString GetWaitCursorMessage();
    // 1 on a touch device, where a press captures the pointer without
    // taking the focus (the process-wide mark the -MM switch sets), else 0.
    static int IsMobileDevice();

    // Flashes a window to ask for the user's attention. mode: 0 count times
    // (count), 1 until stopped, 2 until the window comes to the front, 3
    // stops; interval is the time between flashes in ms (-1 or 0: the
    // system's). 1 done, 0 for another mode or a bad window.
    static int FlashWindow(HWND__* hwnd, int mode, int count, int interval);

    // The system the engine's applications were written for, which screens
    // and servers select on: "Win64". 0.
    static int32_t GetDeviceInfo(Cy_XString& out);
    // The operating system's name and release ("Linux 6.1.0"); 0, or -2
    // when the system does not tell.
    static int32_t GetOSInfo(Cy_XString& out);

    // --- files a script asks the engine to write (Cy_SystemUtilFiles.cpp) -----
    // The absolute path an engine name stands for, "." and ".." folded and
    // the drive dropped ("C:\a\..\b.png" is "/b.png"); a relative name
    // counts from the working folder. Links are not followed. Empty for an
    // empty name or a web address.
    static Cy_XString GetNormalFilePath(const Cy_XString& path);
    // The normal path with every link of its folders followed, the last
    // name kept as it is: where a file of that name really lands. Empty
    // when the folder does not exist or the path names no file.
    static Cy_XString GetRealFilePath(const Cy_XString& path);
    // 1 when the file would land inside the user's documents folder once
    // every link of the folders on the way is followed, so a link placed
    // in the documents folder cannot lead a write out of it; 0 otherwise,
    // also when the folder does not exist.
    static int IsPersonalPath(const Cy_XString& path);
    // Writes data to a temporary file beside path and renames it over
    // path, so a reader never sees half a file and a link standing at path
    // is replaced, never written through. 0 when written, -1 otherwise
    // (nothing is left behind).
    [[nodiscard]] static int32_t SaveFileFromBuffer(const Cy_XString& path, const Cy_Buffer& data);

    // --- the clipboard (Cy_SystemUtilClipboard.cpp) -----------------------------
    // Text goes on the clipboard under one of three format names, compared
    // exactly: "CF_TEXT" (the locale's code page), "CF_UNICODETEXT"
    // (UTF-16) and "CF_CSV" (the locale's code page, under the format
    // registered as "Csv").
    // Empties the clipboard: 0, or -1 when it cannot be opened.
    static int32_t ClearClipboard();
    // Replaces what the clipboard holds by value's text in the named
    // format; another name leaves the clipboard empty and still answers 0.
    // -1 when the clipboard cannot be opened or no memory can be had.
    static int32_t SetClipboard(const Cy_XString& format, const Cy_Variant& value);
    // Reads the named format into value as a string; value is left as it
    // was when that format is not on the clipboard or the name is none of
    // the three, and becomes "Fail to open clipboard." when the clipboard
    // cannot be opened. Always 0.
    static int32_t GetClipboard(const Cy_XString& format, Cy_Variant& value);

    // --- the screen and its monitors (Cy_SystemUtilMonitor.cpp) ----------------
    // Monitors are counted from 1 in the order the system enumerates them;
    // each call walks them afresh, so an index names the monitor at that
    // place now.
    // The size of the virtual desktop, every monitor together.
    static int GetScreenWidth();
    static int GetScreenHeight();
    static int GetMonitorCount();
    // The count the walk reached when it met the monitor, or the number of
    // all monitors when it never did; 0 only when that number exceeds
    // GetMonitorCount (the monitors changed during the walk). Serialised by
    // a lock of its own.
    static int GetMonitorIndexFromHandle(HMONITOR__* monitor);
    // The monitor at index; null outside 1..GetMonitorCount().
    static HMONITOR__* GetMonitorHandleFromIndex(int index);
    // The monitor that holds a native window, or the one nearest to it:
    // -1 for no window or when the walk does not meet that monitor.
    static int GetNearestMonitorIdx(HWND__* nativeWindow);
    // The same for an engine window (Cy_Window): -1 for none, or before
    // it has its native window. A template so that this area, which lies
    // below the windows, needs nothing of the window class.
    template <class EngineWindow>
    static int GetNearestMonitorIdx(const EngineWindow* window)
    {
        return window ? GetNearestMonitorIdx(window->GetWindowHandle()) : -1;
    }
    // The monitor that holds the screen point, or the one nearest to it.
    static int GetMonitorIndex(int x, int y);
    // A monitor's work area (without panels and task bars), its whole
    // rectangle and its size; zeros outside 1..GetMonitorCount().
    static void GetWorkAreaRect(int index, Cy_Rect& out);
    static void GetScreenRect(int index, Cy_Rect& out);
    static void GetScreenResolution(int index, int& width, int& height);
    // 1 for the primary monitor, else 0 (also outside the count).
    static int IsPrimaryMonitor(int index);
    // Moves rect, keeping its size, back onto the desktop (the union of
    // every monitor) where it sticks out:
    // 1. left of the desktop: its left goes to the desktop's left;
    // 2. otherwise right of it: its right goes to the desktop's right, and
    //    when that puts its left beyond the desktop's, its left goes to 0;
    // 3. the same from top to bottom.
    // So a rectangle wider than the desktop ends with its left at 0, also
    // where the desktop starts left of 0.
    static void FixOutOfScreen(Cy_Rect& rect);
    // The origin that centres inner on outer: x = (outer.left +
    // outer.right) / 2 - inner width / 2, y likewise, each division
    // truncating toward zero; an inner wider than outer gives an x left of
    // outer's. 0.
    static int32_t GetCenterPos(const Cy_Rect& outer, const Cy_Rect& inner, int& x, int& y);
    // "width*height*colours" of monitor 1, the colour count (2 to the
    // display's colour resolution in bits, counted in 64 bits) divided by
    // 1024 while above it, with "K", "M", "G", ... for the divisions:
    // "1920*1080*16M" for 24 bits. 0, or -2 (out empty) when there is no
    // monitor or its width or height is 0.
    static int32_t GetScreenInfo(Cy_XString& out);
};

// The folder of the engine library file itself (not the module loader's
// folder, which a host may move), ending with "/"; empty when the system
// cannot tell.
Cy_XString GetModuleFolder();
