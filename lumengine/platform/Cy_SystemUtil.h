// The runtime's system services, one namespace of free functions: where
// the runtime keeps its files (folders, folder aliases), paths and URLs,
// module versions, the application's trace log files, answers about the
// system, the monitors, the clipboard, starting programs and documents,
// printing one picture and reading colour texts.
//
// The sources are split by area (Cy_SystemUtilFolders.cpp, ...Urls.cpp,
// ...Version.cpp, ...TraceLog.cpp, ...System.cpp, ...Screen.cpp,
// ...Clipboard.cpp, ...Launch.cpp, ...Print.cpp, ...Color.cpp). Results
// follow the runtime's habit: 0 success, -1 failure, or a system error
// or'ed with 0x80070000 where a function says so.
//
// Folders end with "/"; a folder computed once per process is kept for
// the rest of the run (ForgetFolders drops them for a host whose
// environment changed).
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumv8base/core/Cy_DateTime.h"
#include "lumv8base/io/Cy_Buffer.h"
#include "lumv8base/text/Cy_XString.h"

#include <cstdint>
#include <ctime>

struct HWND__;
struct HMONITOR__;

namespace lumrt {

struct Cy_Rect;

namespace Cy_SystemUtil {

// The system error e as a result: e | 0x80070000.
constexpr int32_t SystemError(uint32_t error)
{
    return int32_t(0x80070000u | (error & 0xFFFFu));
}

// --- folders -------------------------------------------------------------
// The application folder ($XDG_DATA_HOME, else ~/.local/share), created.
LUMRT_API int GetAppFolderPath(Cy_XString& out);
// The local application folder (the same tree on this system), created.
LUMRT_API int GetAppLocalFolderPath(Cy_XString& out);
// The user's documents folder (XDG_DOCUMENTS_DIR, else ~/Documents), created.
LUMRT_API int GetMyDocumentPath(Cy_XString& out);
// The folder of the running program's file.
LUMRT_API int GetExecuteFolderPath(Cy_XString& out);
// The settings folder: application folder + "lumetra/14/", created.
LUMRT_API int GetSettingXmlPath(Cy_XString& out);
// Settings folder + "Component/", created.
LUMRT_API int GetDefaultComponentPath(Cy_XString& out);
// Settings folder + "Cache/", created with its "Temp/".
LUMRT_API int GetDefaultCachePath(Cy_XString& out);
// Shell folder numbers: 5 documents, 28 local application data, 40 the
// user's home, 35 and 26 the configuration folder; others -1.
LUMRT_API int GetSpacialFolderPath(int csidl, Cy_XString& out);
LUMRT_API int GetFolderPath(int csidl, Cy_XString& out);
// Drops the process-wide folders so that the next call computes them.
LUMRT_API void ForgetFolders();

// --- aliases and paths ---------------------------------------------------
// Expands every "%NAME%" once, left to right: expanded text is not read
// again, so no folder name can make the expansion loop. 0, or -1 when the
// result would pass kMaxExpandedLength units (out then empty).
constexpr int32_t kMaxExpandedLength = 32767;
LUMRT_API int ConvertRealPath(const Cy_XString& path, const Cy_XString& componentFolder, Cy_XString& out);
LUMRT_API int IsPersonalPath(const Cy_XString& path);
LUMRT_API int IsPathUnderOf(Cy_XString path, Cy_XString base);

// --- URLs ----------------------------------------------------------------
LUMRT_API int IsFullUrl(const Cy_XString& url);
LUMRT_API Cy_XString GetAbsUrl(const Cy_XString& url);
LUMRT_API int TransAbsUrl(const Cy_XString& base, Cy_XString& url);
LUMRT_API Cy_XString TransURL(const Cy_XString& base, const Cy_XString& url);
// The scheme of a URL: the text before "://", empty when there is none or
// when it holds one of / : ? { } ( ) [ ].
LUMRT_API Cy_XString GetUrlScheme(const Cy_XString& url);
// The host: after "://" (or from the start) up to the first ":" or "/".
LUMRT_API Cy_XString GetUrlHost(const Cy_XString& url);

// --- small file services -------------------------------------------------
LUMRT_API int SetEnvironmentPath(const Cy_XString& folder);
// A new empty file in folder (mode 0600, made exclusively), its name
// without the folder in *out; 0 or -1.
LUMRT_API int GetRandomFileName(const Cy_XString& folder, const Cy_XString& unused, Cy_XString* out);
// The same with a name prefix (the global-value hand-over uses "kestr").
LUMRT_API int MakeUniqueFile(const Cy_XString& folder, const char* prefix, Cy_XString* name, int* fd);
LUMRT_API int SaveFileFromBuffer(const Cy_XString& path, const void* bytes, int32_t length);

// --- versions ------------------------------------------------------------
// The file version of the module holding address ("%d,%d,%d,%d").
LUMRT_API int32_t LoadResourceVersion(const void* addressInModule, Cy_XString& out);
LUMRT_API int32_t LoadResourceVersion(const Cy_XString& name, const Cy_XString& folder, Cy_XString& out);
// The resources of the engine library; module is any address inside it
// (another module has none here). The string in the user's language, cut
// to 127 characters, or a copy of a data resource's bytes; 0, or -1 with
// out untouched.
LUMRT_API int LoadResourceString(const void* module, int id, Cy_XString& out);
LUMRT_API int LoadResourceData(const void* module, int id, const char16_t* type, Cy_Buffer& out);
LUMRT_API int VersionCompare(Cy_XString a, Cy_XString b);

// --- trace logs ----------------------------------------------------------
// The trace name of an application URL: the URL without \ / . blank : '
// and double quotes.
LUMRT_API Cy_XString GetTraceName(const Cy_XString& applicationUrl);
LUMRT_API int GetTraceLogFile(Cy_XString& folder, Cy_XString& name, const Cy_XString& applicationUrl);
// Opens the application's trace log: path receives the file (dated in
// "append" mode with days >= 1, after old logs are deleted); the header
// line names the time and the platform window. 0.
LUMRT_API int MakeTraceLogFile(Cy_XString& path, const Cy_XString& applicationUrl, const Cy_XString& mode, int days,
                               uintptr_t platformWindow, std::time_t now = 0);
LUMRT_API int WriteTraceLogFile(Cy_XString& path, const Cy_XString& text, const Cy_XString& applicationUrl,
                                const Cy_XString& mode, int days, std::time_t now = 0);
// Deletes the undated log and the dated ones up to now less days calendar
// days (up to now itself when days is below 1). 0.
LUMRT_API int DeleteTraceLogFile(const Cy_XString& folder, const Cy_XString& name, const Cy_DateTime& now, int days);
LUMRT_API int DeleteTraceLogFile(const Cy_XString& applicationUrl, int unused);

// --- system information --------------------------------------------------
LUMRT_API int GetOs(Cy_XString& out);
LUMRT_API int GetOsVersionString(Cy_XString& out);
LUMRT_API int GetSystemType(Cy_XString& out);
LUMRT_API int GetComputerNameW(Cy_XString& out);
LUMRT_API int GetHostName(Cy_XString& out);
LUMRT_API int GetDeviceName(Cy_XString& out);
LUMRT_API int GetDeviceModelName(Cy_XString& out);
LUMRT_API int GetLoginUserName(Cy_XString& out);
LUMRT_API Cy_XString GetLocale();
LUMRT_API int GetProcessorArch(Cy_XString& out);
LUMRT_API int GetProcessorType(Cy_XString& out);
LUMRT_API int GetProcessorCount();
LUMRT_API int IsSupportMultipleInput();
// The texts of the architecture and processor-type numbers.
LUMRT_API const char* ProcessorArchName(int architecture);
LUMRT_API const char* ProcessorTypeName(int type);

// --- screens -------------------------------------------------------------
LUMRT_API int GetScreenWidth();
LUMRT_API int GetScreenHeight();
LUMRT_API int GetColorResolution();
LUMRT_API int GetMonitorCount();
LUMRT_API int GetMonitorIndexFromHandle(HMONITOR__* monitor);
LUMRT_API HMONITOR__* GetMonitorHandleFromIndex(int index);
LUMRT_API int GetMonitorIndex(int x, int y);
LUMRT_API int GetNearestMonitorIndex(HWND__* window);
LUMRT_API int IsPrimaryMonitor(int index);
LUMRT_API void GetScreenSize(int index, int& width, int& height);
LUMRT_API void GetScreenRect(int index, int& left, int& top, int& right, int& bottom);
LUMRT_API void GetScreenRect(int index, Cy_Rect& out);
LUMRT_API void GetScreenWorkArea(int index, int& left, int& top, int& right, int& bottom);
LUMRT_API void GetScreenWorkArea(int index, Cy_Rect& out);
LUMRT_API int GetScreenResolutionString(int index, Cy_XString& out);
// "%d*%d*%d" with the colour count shortened by K and M.
LUMRT_API Cy_XString FormatScreenResolution(int width, int height, int64_t colours);
LUMRT_API int GetCursorX();
LUMRT_API int GetCursorY();
LUMRT_API int GetTaskBarSize();
LUMRT_API HWND__* GetTaskBarHandle();
LUMRT_API HWND__* GetInputPanelHandle();
LUMRT_API HWND__* GetSIPbuttonHandle();

// --- clipboard (formats: 0 ANSI text, 1 Unicode text, 2 "Csv") ------------
LUMRT_API int GetClipboard(unsigned int format, Cy_XString& out);
LUMRT_API int SetClipboard(unsigned int format, const Cy_XString& text);
LUMRT_API int ClearClipboard();

// --- starting programs and documents -------------------------------------
// Opens an http or https address with the desktop's opener; anything else
// is refused with SystemError(87).
LUMRT_API int ExecBrowser(const Cy_XString& url);
// Opens a document, a folder or an http, https or mailto address; never a
// program (SystemError(5) for one, SystemError(87) for an option-like or
// empty text).
LUMRT_API int ExecShell(const Cy_XString& target);
// Starts program with arguments split as a Windows program splits its own
// command line; the arguments are quoted as one when they hold a blank and
// no quote. wait: the exit code; else 0. A failing start: the system error.
LUMRT_API int ExecProc(const Cy_XString& program, const Cy_XString& arguments, int wait);

// --- printing ------------------------------------------------------------
// Prints a 32-bit top-down picture on one page: 1 printed, 0 cancelled or
// no printer. vertical 1 top, 2 bottom, else centred; horizontal 1 left,
// 2 right, else centred.
LUMRT_API int DoPrintImage(const void* owner, const void* pixels, int width, int height, int useDefaultPrinter,
                           int vertical, int horizontal);

// --- colours -------------------------------------------------------------
constexpr uint32_t kNoColor = 0x0FFFFFFF;
LUMRT_API uint32_t GetColorValueARGB(const char16_t* text);
// The leading tab, line-feed, carriage-return and blank bytes of a range.
LUMRT_API int32_t SkipWhiteSpace(const char* bytes, int32_t length);

}  // namespace Cy_SystemUtil
}  // namespace lumrt
