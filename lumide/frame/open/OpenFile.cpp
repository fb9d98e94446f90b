// The file opener's dispatcher by file extension, the files dropped on it,
// the Open File and Open Project dialogs and the new-file commands. A
// missing file and an unknown kind are told in the output pane; nothing
// else changes then.
#include "lumide/frame/open/FileOpener.h"
#include "lumide/frame/FramePorts.h"
#include "lumide/frame/open/OpenTexts.h"

#include "lummfc/docview/PathCompare.h"
#include "platform/dialog/FileDialog.h"
#include "platform/window/FileDrop.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <filesystem>
#include <string>

using namespace lumide::open;

namespace {

// The filter list in the dialog's form: description, pattern, ... each
// ended by a null, the list by a second.
std::u16string MakeFilter(std::initializer_list<std::pair<const char16_t*, const char16_t*>> rows)
{
    std::u16string filter;
    for (const auto& [description, pattern] : rows) {
        filter += description;
        filter.push_back(u'\0');
        filter += pattern;
        filter.push_back(u'\0');
    }
    filter.push_back(u'\0');
    return filter;
}

}  // namespace

namespace lumide::open {

// The file dialog; a chosen path goes to the dispatcher without a tree
// item.
void FileOpener::AskAndOpen(const char16_t* title, const std::u16string& filter)
{
    char16_t file[4096] = {};
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = m_host.GetOpenerWindow();
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file;
    ofn.nMaxFile = static_cast<DWORD>(std::size(file));
    ofn.lpstrTitle = title;
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
    if (::GetOpenFileNameW(&ofn) && file[0] != u'\0')
        OpenFile(Cy_XString(CString(file).ToUtf8().c_str()), nullptr);
}

BOOL FileOpener::OpenFile(const Cy_XString& path, HTREEITEM item)
{
    if (!FileExists(path)) {
        std::error_code ec;
        CString line;
        if (std::filesystem::is_directory(path.GetString(), ec))
            line.Format(kFolderNotFile, Wide(path).GetString());
        else
            line.Format(kNotExistLine, u"This file", Wide(path).GetString());
        m_port->AddOutputLine(line);
        return FALSE;
    }
    const CString extension = ExtensionOf(path);
    auto is = [&extension](const char16_t* kind) { return extension.CompareNoCase(kind) == 0; };
    if (is(u"jprj") || is(u"jadl")) {
        // An application definition opens as a project of its own. The
        // opening may ask (a version to convert), and the frame can be
        // closed while the question shows: the frame is not touched after
        // its window went.
        const HWND window = m_host.GetOpenerWindow();
        const BOOL opened = m_host.GetShellProject().OpenProject(Wide(path));
        if (!::IsWindow(window))
            return FALSE;
        m_host.UpdateTitle();
        return opened;
    }
    if (is(u"jtheme"))
        return OpenThemeView(path, Cy_XString()) != nullptr;
    if (is(u"jfdl")) {
        if (!m_host.GetShellProject().IsProjectOpen())
            return OpenTextView(path, "txt", nullptr) != nullptr;
        if (HTREEITEM form = m_port->FindProjectTreeItemByPath(path, kItemForm))
            return OpenFormView(path, form, 0) != nullptr;
        if (::MessageBoxW(m_host.GetOpenerWindow(), kImportOtherProject, u"Confirm", MB_YESNO | MB_ICONQUESTION) == IDYES) {
            const std::string name = std::string(path.GetString()).substr(
                std::string(path.GetString()).find_last_of("/\\") + 1);
            return ImportProject(path, Cy_XString(name.c_str()), 0) == 1;
        }
        return OpenTextView(path, "txt", nullptr) != nullptr;
    }
    if (is(u"js") || is(u"jjs"))
        return OpenTextView(path, is(u"js") ? "js" : "jjs", item) != nullptr;
    if (is(u"xml") || is(u"txt"))
        return OpenTextView(path, "txt", nullptr) != nullptr;
    if (is(u"css"))
        return OpenCssView(path, item) != nullptr;
    CString line;
    line.Format(kUnknownFileType, Wide(path).GetString());
    m_port->AddOutputLine(line);
    return FALSE;
}

void FileOpener::OpenDroppedFiles(const std::vector<Cy_XString>& paths)
{
    // Paths are taken whole, whatever their length.
    for (const Cy_XString& path : paths)
        OpenFile(path, nullptr);
}

void FileOpener::OpenDrop(HDROP drop)
{
    std::vector<Cy_XString> paths;
    const UINT count = ::DragQueryFileW(drop, 0xFFFFFFFFu, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        std::u16string path(::DragQueryFileW(drop, i, nullptr, 0) + 1, u'\0');
        ::DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size()));
        paths.emplace_back(CString(path.c_str()).ToUtf8().c_str());
    }
    ::DragFinish(drop);
    OpenDroppedFiles(paths);
}

void FileOpener::AskAndOpenFile()
{
    static const std::u16string filter = MakeFilter({
        {u"All Editable Files (*.jfdl;*.jjs;*.css;*.jds;*.jtheme;*.jprj;*.jadl;*.xml)",
         u"*.jfdl;*.jjs;*.js;*.css;*.jds;*.jtheme;*.jprj;*.jadl;*.xml"},
        {u"Form Definition Files (*.jfdl)", u"*.jfdl"},
        {u"Script Files (*.jjs;*.js)", u"*.jjs;*.js"},
        {u"Style Sheet Files (*.css)", u"*.css"},
        {u"lumetra platform Files (*.jfdl;*.jjs;*.css;*.jds)", u"*.jfdl;*.jjs;*.css;*.jds"},
        {u"Theme Files (*.jtheme)", u"*.jtheme"},
        {u"Project Files (*.jprj)", u"*.jprj"},
        {u"ADL Files (*.jadl)", u"*.jadl"},
        {u"All Available XML Files (*.xml)", u"*.xml"},
        {u"All Files (*.*)", u"*.*"},
    });
    AskAndOpen(u"Open File", filter);
}

void FileOpener::AskAndOpenProject()
{
    static const std::u16string filter = MakeFilter({
        {u"Project Files (*.jprj)", u"*.jprj"},
        {u"ADL Files (*.jadl)", u"*.jadl"},
        {u"All Available XML Files (*.xml)", u"*.xml"},
        {u"All Files (*.*)", u"*.*"},
    });
    AskAndOpen(u"Open Project", filter);
}

void FileOpener::OpenNewFile(UINT id)
{
    int kind = -1;
    switch (id) {
    case 33273: kind = 0; break;
    case 33274: kind = 1; break;
    case 33275: kind = 2; break;
    case 34607: kind = 3; break;
    default: return;
    }
    Cy_XString path;
    HTREEITEM item = nullptr;
    if (!m_port->RunNewFiles(kind, &path, &item))
        return;
    // A theme keeps its item only when the explorer's selection is the
    // new file's theme item.
    if (kind == 3) {
        HTREEITEM selected = m_port->GetSelectedItem();
        const bool same = selected != nullptr && m_port->GetItemType(selected) == kItemThemeFile &&
                          AfxComparePath(Wide(m_port->GetItemPath(selected)).str(), Wide(path).str());
        item = same ? selected : nullptr;
    }
    OpenFile(path, item);
    m_port->AddToSourceControl(path);
}

}  // namespace lumide::open
