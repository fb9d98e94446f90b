// The folder chooser and the file dialogs of CTiFileDialogs.h, on the
// window layer's shell dialogs.
#include "lumdesignkit/util/CTiFileDialogs.h"

#include "platform/dialog/FileDialog.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::u16string Wide(const Cy_XString& text)
{
    Cy_WString wide(text.GetString(), text.GetLength());
    return std::u16string(wide.GetString(), wide.GetLength());
}

Cy_XString Narrow(const char16_t* text)
{
    Cy_XString out;
    out.Set(text, -1);
    return out;
}

// Opens the browser at the folder it was given. The original changed the
// process's working folder around the dialog; threads share that folder,
// so the start folder travels with the callback instead.
int BrowseCallback(HWND window, UINT message, LPARAM, LPARAM data)
{
    if (message == BFFM_INITIALIZED && data)
        SendMessageW(window, BFFM_SETSELECTIONW, TRUE, data);
    return 0;
}

constexpr UINT kNewDialogStyle = 0x0040;

} // namespace

int CTiFileDialogs::GetFolder(HWND owner, const Cy_XString& title, Cy_XString& folder)
{
    std::u16string start = Wide(folder);
    std::u16string caption = Wide(title);
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.lpszTitle = caption.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | kNewDialogStyle;
    info.lpfn = BrowseCallback;
    info.lParam = start.empty() ? 0 : reinterpret_cast<LPARAM>(start.c_str());
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info);
    if (!chosen)
        return 0;
    std::vector<char16_t> path(4096);
    BOOL got = SHGetPathFromIDListEx(chosen, path.data(), static_cast<DWORD>(path.size()), 0);
    ILFree(chosen);
    if (!got)
        return 0;
    folder = Narrow(path.data());
    return 1;
}

int CTiFileDialogs::GetFilePath(const Cy_XString& title, const Cy_XString& filter, const Cy_XString& initialFolder,
                         Cy_XString& path, int open, int wantFilterIndex)
{
    std::u16string filters = Wide(filter);
    for (char16_t& c : filters)
        if (c == u'|')
            c = 0;
    filters.push_back(0);
    filters.push_back(0);
    std::u16string caption = Wide(title), folder = Wide(initialFolder);
    std::u16string proposed = open ? std::u16string() : Wide(path);
    std::vector<char16_t> name(proposed.size() + 1 > 260 ? proposed.size() + 1 : 260, 0);
    std::copy(proposed.begin(), proposed.end(), name.begin());

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.lpstrFilter = filters.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = static_cast<DWORD>(name.size());
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrTitle = caption.c_str();
    dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    BOOL chosen = open ? GetOpenFileNameW(&dialog) : GetSaveFileNameW(&dialog);
    if (!chosen)
        return 0;
    path = Narrow(name.data());
    return wantFilterIndex ? static_cast<int>(dialog.nFilterIndex) : 1;
}
