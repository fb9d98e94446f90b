// The system's file dialogs in the shapes of the common dialogs: open and
// save (GetOpenFileNameW, GetSaveFileNameW over OPENFILENAMEW) and the
// folder browser (SHBrowseForFolderW).
//
// A window back end that has a desktop offers its file chooser through
// SetNativeFileChooser (the GTK back end uses GtkFileChooserNative). Without
// one, the dialogs take the answers a test scripted (HeadlessScript.h); a
// dialog with no answer scripted fails and says why on the debug output.
//
// With OFN_ENABLEHOOK the record's hook is called on the calling thread with
// a hook window whose parent is the dialog's window (a hidden stand-in of
// the chooser's size at its owner's top-left corner, where the system's
// dialog first stands, whose parent is the owner): WM_INITDIALOG, lParam the record, before the chooser shows, and
// WM_DESTROY once it closed. Where the hook moved the dialog's window, the
// chooser is asked to open at that corner; where the chooser tells where
// it was left, the window is moved there before WM_DESTROY.
//
// Paths are handed over as the chooser gives them; backslashes in the texts
// the caller passes in (initial folder, initial name) stay as they are and
// are converted only where the chooser meets the file system.
#pragma once

#include "platform/window/WinDef.h"
#include "platform/window/WinMessages.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// --- open and save --------------------------------------------------------------

enum : DWORD {
    OFN_READONLY = 0x00000001,
    OFN_OVERWRITEPROMPT = 0x00000002,
    OFN_HIDEREADONLY = 0x00000004,
    OFN_NOCHANGEDIR = 0x00000008,
    OFN_ENABLEHOOK = 0x00000020,
    OFN_ALLOWMULTISELECT = 0x00000200,
    OFN_PATHMUSTEXIST = 0x00000800,
    OFN_FILEMUSTEXIST = 0x00001000,
    OFN_EXPLORER = 0x00080000,
    OFN_ENABLESIZING = 0x00800000,
};

// The hook of an open or save dialog (OFN_ENABLEHOOK); hdlg is the hook
// window, GetParent(hdlg) the dialog's.
using LPOFNHOOKPROC = UINT_PTR (*)(HWND hdlg, UINT message, WPARAM wParam, LPARAM lParam);

// CommDlgExtendedError's answers.
enum : DWORD {
    CDERR_DIALOGFAILURE = 0xFFFF,
    CDERR_STRUCTSIZE = 0x0001,
    CDERR_INITIALIZATION = 0x0002,
    FNERR_BUFFERTOOSMALL = 0x3003,
};

struct OPENFILENAMEW {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    // Pairs of description and pattern, each NUL-terminated, the list ended
    // by an empty text. A pattern may hold several, split by ";".
    LPCWSTR lpstrFilter;
    LPWSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    // One-based pair shown first; on return the pair the user left selected.
    DWORD nFilterIndex;
    // In: the initial name (may be empty). Out: the chosen path; with
    // OFN_ALLOWMULTISELECT and several files, the folder and then each name,
    // each NUL-terminated, ended by an empty text.
    LPWSTR lpstrFile;
    DWORD nMaxFile;
    LPWSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCWSTR lpstrInitialDir;
    LPCWSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    LPCWSTR lpstrDefExt;
    LPARAM lCustData;
    LPOFNHOOKPROC lpfnHook;
    LPCWSTR lpTemplateName;
    void* pvReserved;
    DWORD dwReserved;
    DWORD FlagsEx;
};

// TRUE when the user confirmed; FALSE when cancelled (CommDlgExtendedError
// 0) or failed (its code; FNERR_BUFFERTOOSMALL with the needed size in
// units in the first two units of lpstrFile). Modal; call on the owner's
// thread.
BOOL GetOpenFileNameW(OPENFILENAMEW* ofn);
BOOL GetSaveFileNameW(OPENFILENAMEW* ofn);
// The calling thread's last dialog failure.
DWORD CommDlgExtendedError();

// --- folder browser -------------------------------------------------------------

enum : UINT {
    BIF_RETURNONLYFSDIRS = 0x0001,
    BFFM_INITIALIZED = 1,
    // wParam TRUE: lParam is a path text.
    BFFM_SETSELECTIONW = WM_USER + 103,
};

struct ITEMIDLIST;
using PIDLIST_ABSOLUTE = ITEMIDLIST*;
// Called with BFFM_INITIALIZED and the browser's window before it shows; the
// callback may send it BFFM_SETSELECTIONW.
using BFFCALLBACK = int (*)(HWND hwnd, UINT message, LPARAM lParam, LPARAM data);

struct BROWSEINFOW {
    HWND hwndOwner;
    PIDLIST_ABSOLUTE pidlRoot;
    LPWSTR pszDisplayName;  // optional, MAX_PATH units: the folder's own name
    LPCWSTR lpszTitle;
    UINT ulFlags;
    BFFCALLBACK lpfn;
    LPARAM lParam;
    int iImage;
};

// The chosen folder, freed with ILFree; null when cancelled or failed.
PIDLIST_ABSOLUTE SHBrowseForFolderW(BROWSEINFOW* info);
// Copies the folder's path, NUL-terminated, into `path` of `capacity` units;
// FALSE when it does not fit or the item is null.
BOOL SHGetPathFromIDListEx(PIDLIST_ABSOLUTE item, LPWSTR path, DWORD capacity, int options);
void ILFree(PIDLIST_ABSOLUTE item);

// --- back ends ------------------------------------------------------------------

namespace plat {

enum class FileDialogKind { kOpen, kSave, kOpenMultiple, kFolder };

// What a dialog shows.
struct FileChooserRequest {
    FileDialogKind kind = FileDialogKind::kOpen;
    HWND owner = nullptr;
    std::u16string title;
    // Description and pattern ("*.txt;*.text").
    std::vector<std::pair<std::u16string, std::u16string>> filters;
    int filterIndex = 0;  // zero-based
    std::u16string folder;
    std::u16string name;
    bool confirmOverwrite = false;
    // The top-left screen corner the dialog is to open at (its hook placed
    // it there); a chooser honours it where the window manager lets it.
    std::optional<POINT> position;
};

// The size the dialog's stand-in window has when its hook places it.
inline constexpr SIZE kFileChooserSize{800, 560};

// What the user chose: full paths (one unless several were allowed) and the
// zero-based filter left selected.
struct FileChooserAnswer {
    std::vector<std::u16string> paths;
    int filterIndex = 0;
    // Where the dialog's top-left corner was when it closed, when the
    // chooser knows.
    std::optional<POINT> position;
};

class NativeFileChooser {
public:
    virtual ~NativeFileChooser() = default;
    // Shows the dialog modally. nullopt when cancelled, and then *failed
    // true when it could not be shown at all.
    virtual std::optional<FileChooserAnswer> Choose(const FileChooserRequest& request, bool* failed) = 0;
};

// Null removes it; the caller keeps the object alive while it is set.
void SetNativeFileChooser(NativeFileChooser* chooser);
NativeFileChooser* GetNativeFileChooser();

}  // namespace plat
