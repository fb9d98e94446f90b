// The file dialogs a script opens: one file to open, a name to save
// under, several files, or a folder, through the common dialogs of the
// window layer, with the choice handed back as virtual files. The
// download's save question and the upload's choice of files use the same
// dialog.
//
// The dialogs are modal on the thread that owns the windows; a command
// that runs on the device-API thread has the UI thread run them (see the
// dialog command).
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/device/Cy_DeviceAccess.h"
#include "lumengine/device/Cy_DeviceObject.h"
#include "lumengine/device/file/Cy_VirtualFile.h"
#include "lumv8base/text/Cy_XString.h"
#include "platform/window/WinDef.h"

#include <vector>

namespace lumrt {

// What an open operation chose.
struct Cy_FileDialogResult {
    int kind = -1;  // 1 open, 2 save, 3 several, 4 folder; -1 nothing
    Cy_ObjectPtrT<Cy_VirtualFile> file;
    std::vector<Cy_ObjectPtrT<Cy_VirtualFile>> files;
    Cy_XString folder;
};

class LUMRT_API Cy_FileDialog : public Cy_DeviceObject {
public:
    enum Type : int { kOpen = 1, kSave = 2, kOpenMultiple = 3, kFolder = 4 };
    static constexpr const char16_t* kDefaultFilter = u"All(*.*)|*.*|";

    void SetAccessHost(Cy_DeviceAccessHost* host) { m_host = host; }
    int SetFilter(const Cy_XString& filter)
    {
        m_filter = filter;
        return 0;
    }
    const Cy_XString& GetFilter() const { return m_filter; }
    int SetFilterIndex(int index)
    {
        m_filterIndex = index;
        return 0;
    }
    int GetFilterIndex() const { return m_filterIndex; }
    int SetDefaultExtension(int flag)
    {
        m_defaultExtension = flag;
        return 0;
    }
    int GetDefaultExtension() const { return m_defaultExtension; }
    int SetOwnerWnd(HWND owner)
    {
        m_owner = owner;
        return 0;
    }
    HWND GetOwnerWnd() const { return m_owner; }

    // Runs the dialog on the calling thread; 0, or -1 when a multiple-open
    // dialog was cancelled or failed.
    int Open(const Cy_XString& title, int type, const Cy_XString& initialPath, const Cy_XString& fileName,
             Cy_FileDialogResult& result);

    // The chosen path with the filter's extension added by the rule of
    // single open and save dialogs.
    static Cy_XString ApplyDefaultExtension(const Cy_XString& filter, int filterIndex, const Cy_XString& path);
    // The full paths in a multiple-open answer buffer.
    static std::vector<Cy_XString> SplitMultipleAnswer(const char16_t* buffer, size_t capacity);
    // The open and save dialogs' hook: a dialog opens centred on its owner
    // (the desktop when the owner has no size), or where the last one was
    // closed when the owner has not moved since. The memory is
    // process-wide and serves one dialog at a time.
    static UINT_PTR PositionHook(HWND hook, UINT message, WPARAM wParam, LPARAM lParam);

private:
    Cy_XString InitialFolder(const Cy_XString& initialPath) const;
    Cy_ObjectPtrT<Cy_VirtualFile> MakeFile(const Cy_XString& path) const;

    Cy_XString m_filter{kDefaultFilter};
    int m_filterIndex = 0;
    int m_defaultExtension = 1;
    HWND m_owner = nullptr;
    Cy_DeviceAccessHost* m_host = nullptr;
};

// The save question of a download: the filter it offers for a name.
LUMRT_API Cy_XString CyDownloadFilter(const Cy_XString& fileName);

}  // namespace lumrt
