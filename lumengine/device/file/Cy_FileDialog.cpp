// The file dialogs over the window layer's common dialogs.
#include "lumengine/device/file/Cy_FileDialog.h"

#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumv8base/io/Cy_Dir.h"
#include "platform/dialog/FileDialog.h"
#include "platform/window/WinUser.h"

#include <vector>

namespace lumrt {
namespace {

constexpr DWORD kFileBufferUnits = 65535;
constexpr DWORD kBaseFlags = 0x880020;
constexpr DWORD kMaxFolderUnits = 260;

// The folder the next folder picker starts in.
Cy_XString& PickerFolder()
{
    static Cy_XString folder;
    return folder;
}

int SelectPickerFolder(HWND hwnd, UINT message, LPARAM, LPARAM)
{
    if (message == BFFM_INITIALIZED && !PickerFolder().IsEmpty())
        SendMessageW(hwnd, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(PickerFolder().GetString()));
    return 0;
}

// Where the last dialog was closed and the owner rectangle it was placed
// against.
struct DialogPlacement {
    bool closed = false;
    POINT corner{};
    bool placed = false;
    RECT owner{};
};

DialogPlacement& Placement()
{
    static DialogPlacement placement;
    return placement;
}

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::vector<Cy_XString> SplitBars(const Cy_XString& filter)
{
    std::vector<Cy_XString> parts;
    int32_t start = 0;
    for (int32_t bar; (bar = filter.Find(u'|', start)) >= 0; start = bar + 1)
        parts.push_back(filter.Mid(start, bar - start));
    if (start < filter.GetLength())
        parts.push_back(filter.Mid(start));
    return parts;
}

}  // namespace

Cy_XString Cy_FileDialog::ApplyDefaultExtension(const Cy_XString& filter, int filterIndex, const Cy_XString& path)
{
    if (filterIndex < 0)
        return path;
    const std::vector<Cy_XString> parts = SplitBars(filter);
    Cy_XString extension(u".*");
    for (size_t pair = static_cast<size_t>(filterIndex); pair * 2 + 1 < parts.size(); ++pair) {
        const Cy_XString& pattern = parts[pair * 2 + 1];
        const int32_t dot = pattern.Find(u'.');
        const Cy_XString text = dot < 0 ? pattern : pattern.Mid(dot);
        if (text == Cy_XString(u".*"))
            continue;
        extension = text;
        break;
    }
    const int32_t cut = std::max(path.ReverseFind(u'\\'), path.ReverseFind(u'/'));
    const Cy_XString last = path.Mid(cut + 1);
    if (last.IsEmpty() || last.Find(u'.') >= 0 || extension == Cy_XString(u".*"))
        return path;
    const int32_t semicolon = extension.Find(u';');
    return path + (semicolon < 0 ? extension : extension.Left(semicolon));
}

UINT_PTR Cy_FileDialog::PositionHook(HWND hook, UINT message, WPARAM, LPARAM)
{
    HWND dialog = GetParent(hook);
    DialogPlacement& memory = Placement();
    if (message == WM_DESTROY) {
        RECT at{};
        if (dialog && GetWindowRect(dialog, &at)) {
            memory.corner = POINT{at.left, at.top};
            memory.closed = true;
        }
        return 1;
    }
    if (message != WM_INITDIALOG)
        return 0;
    RECT box{};
    RECT owner{};
    if (!dialog || !GetWindowRect(dialog, &box))
        return 1;
    HWND ownerWindow = GetParent(dialog);
    if (!ownerWindow || !GetWindowRect(ownerWindow, &owner))
        owner = RECT{};
    if (owner.right < 1 && owner.bottom < 1)
        (void)GetWindowRect(GetDesktopWindow(), &owner);
    // The dialog's own right and bottom edges: it first stands at its
    // owner's top-left corner, so this centres it.
    POINT to{owner.left + (owner.right - box.right) / 2, owner.top + (owner.bottom - box.bottom) / 2};
    if (memory.placed && memory.closed && SameRect(owner, memory.owner))
        to = memory.corner;
    SetWindowPos(dialog, nullptr, to.x, to.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(dialog, nullptr, TRUE);
    memory.owner = owner;
    memory.placed = true;
    return 1;
}

std::vector<Cy_XString> Cy_FileDialog::SplitMultipleAnswer(const char16_t* buffer, size_t capacity)
{
    std::vector<Cy_XString> names;
    size_t at = 0;
    while (at < capacity && buffer[at]) {
        size_t end = at;
        while (end < capacity && buffer[end])
            ++end;
        names.emplace_back(buffer + at, static_cast<int32_t>(end - at));
        at = end + 1;
    }
    if (names.size() <= 1)
        return names;
    std::vector<Cy_XString> paths;
    Cy_XString folder = names[0];
    const char16_t last = folder.IsEmpty() ? u'\0' : folder.GetString()[folder.GetLength() - 1];
    if (last != u'/' && last != u'\\')
        folder.ConcatInPlace(folder.Find(u'\\') >= 0 ? u"\\" : u"/");
    for (size_t i = 1; i < names.size(); ++i)
        paths.push_back(folder + names[i]);
    return paths;
}

Cy_XString Cy_FileDialog::InitialFolder(const Cy_XString& initialPath) const
{
    Cy_XString folder = initialPath.IsEmpty() ? Cy_XString(u"%MYDOCUMENT%") : initialPath;
    if (folder.Left(2) == Cy_XString(u".\\")) {
        Cy_XString documents;
        Cy_SystemUtil::GetMyDocumentPath(documents);
        if (!documents.IsEmpty() && documents.GetString()[documents.GetLength() - 1] != u'/')
            documents.ConcatInPlace(u"/");
        folder.Replace(u".\\", documents.GetString());
        return folder;
    }
    if (folder.Left(1) == Cy_XString(u"%")) {
        Cy_XString expanded;
        if (m_host && m_host->ConvertRealPath(folder, expanded) == 0)
            return expanded;
        return Cy_XString();
    }
    return Cy_Dir::IsExist(folder) ? folder : Cy_XString();
}

Cy_ObjectPtrT<Cy_VirtualFile> Cy_FileDialog::MakeFile(const Cy_XString& path) const
{
    Cy_ObjectPtrT<Cy_VirtualFile> file(new Cy_VirtualFile);
    if (file) {
        file->SetAccessHost(m_host);
        file->SetChosenPath(path);
    }
    return file;
}

int Cy_FileDialog::Open(const Cy_XString& title, int type, const Cy_XString& initialPath, const Cy_XString& fileName,
                        Cy_FileDialogResult& result)
{
    const Cy_XString folder = InitialFolder(initialPath);
    if (type == kFolder) {
        PickerFolder() = folder.IsEmpty() ? Cy_XString(u"/") : folder;
        BROWSEINFOW info{};
        info.hwndOwner = m_owner;
        info.lpszTitle = title.GetString();
        info.ulFlags = BIF_RETURNONLYFSDIRS;
        info.lpfn = SelectPickerFolder;
        if (PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&info)) {
            char16_t path[kMaxFolderUnits] = {};
            if (SHGetPathFromIDListEx(item, path, kMaxFolderUnits, 0)) {
                result.folder = Cy_XString(path);
                result.kind = kFolder;
            }
            ILFree(item);
        }
        return 0;
    }
    if (type < kOpen || type > kOpenMultiple)
        return 0;

    Cy_XString filter = m_filter;
    std::u16string zeroed(filter.GetString(), static_cast<size_t>(filter.GetLength()));
    for (char16_t& unit : zeroed)
        if (unit == u'|')
            unit = u'\0';
    zeroed.push_back(u'\0');
    std::vector<char16_t> buffer(kFileBufferUnits, u'\0');
    const int32_t nameLength = std::min<int32_t>(fileName.GetLength(), kFileBufferUnits - 2);
    std::copy(fileName.GetString(), fileName.GetString() + nameLength, buffer.begin());

    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = m_owner;
    ofn.lpstrFilter = zeroed.c_str();
    ofn.nFilterIndex = static_cast<DWORD>(m_filterIndex + 1);
    ofn.lpstrFile = buffer.data();
    ofn.nMaxFile = kFileBufferUnits;
    ofn.lpstrInitialDir = folder.IsEmpty() ? nullptr : folder.GetString();
    ofn.lpstrTitle = title.GetString();
    ofn.lpfnHook = &Cy_FileDialog::PositionHook;
    if (type == kOpen) {
        ofn.Flags = kBaseFlags | OFN_NOCHANGEDIR;
        if (!GetOpenFileNameW(&ofn))
            return 0;
    } else if (type == kSave) {
        ofn.Flags = kBaseFlags | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR;
        if (!GetSaveFileNameW(&ofn))
            return 0;
    } else {
        ofn.Flags = kBaseFlags | 0x81A08;
        const BOOL chosen = GetOpenFileNameW(&ofn);
        m_filterIndex = static_cast<int>(ofn.nFilterIndex) - 1;
        if (!chosen) {
            (void)CommDlgExtendedError();
            return -1;
        }
        for (const Cy_XString& path : SplitMultipleAnswer(buffer.data(), buffer.size()))
            result.files.push_back(MakeFile(path));
        result.kind = kOpenMultiple;
        return 0;
    }
    m_filterIndex = static_cast<int>(ofn.nFilterIndex) - 1;
    Cy_XString path(buffer.data());
    if (m_defaultExtension)
        path = ApplyDefaultExtension(m_filter, m_filterIndex, path);
    result.file = MakeFile(path);
    result.kind = type;
    return 0;
}

Cy_XString CyDownloadFilter(const Cy_XString& fileName)
{
    const int32_t dot = fileName.ReverseFind(u'.');
    if (dot < 0)
        return Cy_XString(Cy_FileDialog::kDefaultFilter);
    const Cy_XString extension = fileName.Mid(dot + 1);
    Cy_XString filter;
    filter.Format(u"%s(*.%s)|*.%s|", extension.GetString(), extension.GetString(), extension.GetString());
    filter.ConcatInPlace(Cy_FileDialog::kDefaultFilter);
    return filter;
}

}  // namespace lumrt
