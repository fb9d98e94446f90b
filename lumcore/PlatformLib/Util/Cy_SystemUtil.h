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
#include <vector>

class Cy_Buffer;
class Cy_XStrArray;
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
    // The version note of the loaded module that holds the address (any
    // function or datum of it), written into version: 0 when found. A file
    // without a note answers 0x80070002 ("file not found") and an address
    // outside every module 0x8007007E ("module not found"), memory running
    // out 0x80070008; the text is left alone on every failure. Each library
    // publishes its GetModuleVersion through this, so the answer is what
    // its file on disk says.
    static int32_t LoadModuleVersion(const void* addressInModule, Cy_XString& version);

    // 1 when the name ends in "ico" (any case): bytes of such a name are
    // decoded as an icon.
    static int IsIconFile(const Cy_XString& name);

    // The text the wait window shows while the wait cursor is up; one for
    // the process. Setting it answers 1.
    static int SetWaitCursorMessage(const Cy_XString& text);
    static Cy_XString GetWaitCursorMessage();
    // 1 on a touch device, where a press captures the pointer without
    // taking the focus (the process-wide mark the -MM switch sets), else 0.
    // The mark is kept here, below the command line that sets it, so the
    // areas that ask need not see the command line.
    static int IsMobileDevice();
    static void SetMobileDevice(int32_t flag);

    // Flashes a window to ask for the user's attention. mode: 0 count times
    // (count), 1 until stopped, 2 until the window comes to the front, 3
    // stops; interval is the time between flashes in ms (-1 or 0: the
    // system's). 0 for the four modes, -1 for another.
    static int FlashWindow(HWND__* hwnd, int mode, int count, int interval);

    // The system the engine's applications were written for, which screens
    // and servers select on: "Win64". 0.
    static int32_t GetDeviceInfo(Cy_XString& out);
    // The text of GetOsVersion; 0, or -2 when it is empty.
    static int32_t GetOSInfo(Cy_XString& out);

    // --- the machine, its user and the device texts ------------------------------
    // Every Linux release counts as at least the version the engine asks
    // for: 1.
    static int IsAfterVista();
    // The machine's name: the host name up to its first ".".
    static Cy_XString GetComName();
    // The name of the user the process runs as; empty when none is known.
    static Cy_XString GetLoginUser();
    // The host name as the system holds it; empty when it cannot be read.
    static void GetHostName(Cy_XString& out);
    // The processor architecture and type by the names the engine's
    // applications know ("AMD64", "AMD X8664"; "INTEL", "INTEL 586"); an
    // architecture outside the table is "UNKNOWN", a type "UNKNOWN
    // PROCESSOR".
    static Cy_XString GetCpuVender();
    static Cy_XString GetCpuType();
    // The number of processors online, at least 1.
    static int GetCpuCount();
    // The operating system's name and release ("Linux 6.1.0"); "UNKNOWN"
    // when the system does not tell.
    static Cy_XString GetOsVersion();
    // The name of the user's default locale for character classes
    // ("ko_KR.UTF-8"; "C" when the environment names none the system has).
    // Worked out for the call alone: no locale of the process or of the
    // thread changes.
    static Cy_XString GetLocale();
    // A memory figure in bytes by its name, compared exactly:
    // "TotalPhysical", "FreePhysical" (what can be had without swapping),
    // "TotalVirtual" (the process's address space), "FreeVirtual" and its
    // old spelling "FreeVitual". Figures above the largest int are that
    // int; any other name is 0.
    static int GetSystemMemory(const Cy_XString& what);
    // No device model is known on the desktop: empty.
    static Cy_XString GetDeviceModel();
    // The mouse position in screen coordinates.
    static int GetCursorX();
    static int GetCursorY();
    // Texts a handheld device gives and the desktop has not: each empties
    // out and answers -2 (GetStorageSizeInfo leaves out alone).
    static int32_t GetUIInfo(Cy_XString& out);
    static int32_t GetCPUInfo(Cy_XString& out);
    static int32_t GetMemorySizeInfo(Cy_XString& out);
    static int32_t GetStorageSizeInfo(Cy_XString& out);
    // The values the machine adds to the browser's platform text, joined
    // as Cy_Registry::GetAllValue joins them, from the local machine's key
    // "SOFTWARE\Microsoft\Windows\CurrentVersion\Internet Settings\User
    // Agent\Post Platform": 0, 3 when the key cannot be opened for
    // reading, -1 when its values cannot be read.
    static int32_t GetInternetSettingInfo(Cy_XString& out);

    // --- handheld functions, inert on the desktop ------------------------------
    // ShowSip answers 0. SetSipStatus keeps the input panel's status, which
    // IsShowSip gives back (0 until a status is set).
    static int ShowSip(int show, int type);
    static void SetSipStatus(int status);
    static int IsShowSip();
    // E_FAIL (0x80004005): there is no phone.
    static int32_t GetMobilePhoneNumber(char16_t* buffer, int size, int line);
    static int GetTaskBarSize();
    static int SetIMEMode(int mode, HWND__* hwnd);
    static int MakeNumberKeyPad(int on);
    static HWND__* ShowMenuBar(HWND__* hwnd);
    static HWND__* GetInputPanelHandle();
    static HWND__* GetSIPbuttonHandle();
    static HWND__* GetTaskBarHandle();
    static int ShowWindowforWINAPI(HWND__* hwnd, int show);
    static void ShowWaitCursor(int show);
    // 0; unixTime is left alone.
    static int64_t FileTimeToUnixTime(uint64_t fileTime, int64_t* unixTime);

    // --- programs, documents and addresses (Cy_SystemUtilShell.cpp) -----------
    // Every program here starts with an argument vector, never through a
    // shell. ExecProc's programs are looked up in GetEnvironmentPath and
    // get it as their PATH; the desktop's opener is looked up in the
    // process's own PATH only, so no folder added here can stand in for it.
    //
    // Starts program with args: text without quotes of either kind is one
    // argument ("a b" gives the one argument a b), text with quotes is cut
    // as a Windows command line ("x 'y'" gives x and 'y'); empty args give
    // none. Without wait: 0 when started, -1 otherwise. With wait: blocks
    // until the program ends and answers its exit code (negative ones too),
    // or -1 when it did not start or the wait failed.
    static int32_t ExecProc(const Cy_XString& program, const Cy_XString& args, int wait);
    // The same with the arguments as they are, one text each, none cut or
    // joined: for arguments that come from outside (a file name holding
    // quotes or blanks stays one argument).
    static int32_t ExecProc(const Cy_XString& program, const std::vector<Cy_XString>& args, int wait);
    // Opens an http or https address with the desktop's browser, the
    // address as one argument. 0 when the opener started, -1 otherwise
    // (any other address, a blank or control character in it).
    static int32_t ExecBrowser(const Cy_XString& url);
    // Opens a document with the program the desktop holds for it, never
    // runs one: the target is an http, https or mailto address, or the name
    // of an existing file or folder that is no program (IsExecutableTarget,
    // or a file anyone may execute). A target starting with "-" is refused.
    // 0 when the opener started, -1 otherwise.
    static int32_t ExecShell(const Cy_XString& target);
    // 1 when the name's extension, in any case, is one of a program or of
    // something the system would run (".exe", ".EXE", ".bat", ".sh",
    // ".desktop", ...); the script methods refuse those targets outright.
    static int IsExecutableTarget(const Cy_XString& target);
    // Puts the folder in front of the PATH the engine's programs get: the
    // folder, ":" and the previous value. The process's own environment is
    // not changed. 1 done; 0 for an empty folder, one holding ":", or a PATH
    // that would pass 32767 bytes.
    static int32_t SetEnvironmentPath(const Cy_XString& folder);
    // The folders given to SetEnvironmentPath, most recent first, then the
    // process's PATH, joined by ":".
    static Cy_XString GetEnvironmentPath();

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
    // Deletes the file; non-zero when it was deleted.
    static int32_t DeleteFileW(const Cy_XString& path);
    // The bytes of a resource compiled into a library: module null stands
    // for the engine library (type "DEFAULT_ERR", id 21000, ...); other
    // modules carry none here. 1 with out replaced, 0 when there is no such
    // resource, -1 when no memory could be had; out is untouched unless 1.
    static int32_t LoadResourceBuffer(void* module, int id, const char* type, Cy_Buffer& out);
    // The comma-separated list of a method text: trimmed, then cut at
    // commas, runs of them counting as one, quotes grouping and "\"
    // escaping inside them. out is left alone for a text that is empty once
    // trimmed. 0.
    static int32_t SetMethodStream(Cy_XString& text, Cy_XStrArray& out, int unused);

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

// A component library's version export: the note its file carries among its
// constant data, and GetModuleVersion reading that note back from the
// library's own file (Cy_SystemUtil::LoadModuleVersion), so the answer is
// what the file on disk says. GetModuleVersion gives the version as four
// comma-separated numbers ("2015,3,5,1") and 0; on a failure (0x80070002
// for a file without its note) the text stays as it was. Once, at file
// scope, in the library's module entry:
//   CY_MODULE_VERSION_EXPORT("2015,3,5,1")
#define CY_MODULE_VERSION_EXPORT(version)                                                                      \
    namespace {                                                                                                \
    [[gnu::used]] constexpr char kModuleVersionNote[] = "lumetra-file-version:" version;                      \
    }                                                                                                          \
    extern "C" __attribute__((visibility("default"))) int32_t GetModuleVersion(Cy_XString& versionText)      \
    {                                                                                                          \
        return Cy_SystemUtil::LoadModuleVersion(reinterpret_cast<const void*>(&GetModuleVersion), versionText); \
    }
