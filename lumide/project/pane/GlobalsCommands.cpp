// The commands that add to the global variables from the tree: a dataset
// through the global dataset view (33108), images picked from disk
// (33174) and an object of a class chosen in the object list dialog
// (33169).
#include "lumide/project/pane/CBarProject.h"

#include "lumide/project/model/tree/ItemTypes.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lummfc/dialog/CFileDialog.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <string>
#include <vector>

using namespace lumide::project;

namespace globals_commands {

// The global dataset view's own insert-dataset command.
constexpr UINT kInsertDatasetCommand = 1130;

// Labels and patterns alternate, split by "|", and "||" ends the list. Filter indexes count from
// 1, so the nFilterIndex of 1 set below picks the first pair, all image types.
constexpr char16_t kImageFilters[] =
    u"All image files (*.bmp, *.jpg, *.jpeg, *.jpe, *.jfif, *.gif, *.png)|*.bmp;*.jpg;*.jpeg;*.jpe;*.jfif;*.gif;*.png|"
    u"Bitmap (*.BMP)|*.bmp|JPEG (*.JPG;*.JPEG;*.JPE;*.JFIF)|*.jpg;*.jpeg;*.jpe;*.jfif|GIF (*.GIF)|*.gif|"
    u"PNG (*.PNG)|*.png|All files (*.*)|*.*||";

}  // namespace globals_commands

// Three lookups in order: the selected item itself, an ancestor of it, then the global variables
// its project object leads to. A null result means the command has nothing to work on.
HTREEITEM CBarProject::SelectedGlobalsItem()
{
    HTREEITEM item = m_wndTree.GetSelectedItem();
    if (!item)
        return nullptr;
    if (m_wndTree.GetItemType(item) == kItemGlobals)
        return item;
    if (HTREEITEM ancestor = m_wndTree.GetParentItem(item, kItemGlobals))
        return ancestor;
    // The selection lies outside the globals branch here, so the way goes through the model and
    // back to the tree item. An item without an object ends in null.
    CTiObject* object = m_wndTree.GetItemData(item);
    CTiObject* globals = object ? object->GetGlobalvarsItem(1) : nullptr;
    return globals ? globals->GetTreeItem() : nullptr;
}

void CBarProject::OnInsertGlobalDataset()
{
    HTREEITEM globals = SelectedGlobalsItem();
    auto* file = globals ? dynamic_cast<CTiFileItem*>(m_wndTree.GetItemData(globals)) : nullptr;
    if (!file || !file->GetFile())
        return;
    // Null goes to the view when the globals have no dataset child yet.
    HTREEITEM first = m_wndTree.GetChildItem(globals, kItemDataset, "", 1);
    const HWND view = Host().OpenGlobalDatasetView(file, first ? m_wndTree.GetItemData(first) : nullptr);
    // SendMessage returns only after the view has handled the command. Without a view nothing is
    // inserted.
    if (view)
        ::SendMessageW(view, WM_COMMAND, globals_commands::kInsertDatasetCommand, 0);
}

void CBarProject::OnInsertGlobalImages()
{
    HTREEITEM globals = m_wndTree.GetParentItem(m_wndTree.GetSelectedItem(), kItemGlobals);
    const std::string path = globals ? FilePathOf(globals) : "";
    if (path.empty())
        return;
    CFileDialog dialog(TRUE, u"*.*", nullptr, OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_EXPLORER,
                       globals_commands::kImageFilters, this);
    // A multiple selection comes back in this one buffer, the folder and all names together, and
    // nMaxFile counts characters, not bytes. It is zeroed because the dialog reads it as the
    // initial file name, and it must outlive the GetNextPathName loop.
    std::vector<char16_t> buffer(20000, 0);
    dialog.m_ofn.lpstrFile = buffer.data();
    dialog.m_ofn.nMaxFile = static_cast<DWORD>(buffer.size());
    dialog.m_ofn.nFilterIndex = 1;
    // The title and the start folder are named locals because m_ofn holds bare pointers, which
    // must stay valid through DoModal.
    const CString title(u"Select Image File(s) to Add");
    dialog.m_ofn.lpstrTitle = title;
    // The folder part of the globals file: "/work/app/vars.xml" gives "/work/app".
    const CString start(path.substr(0, path.rfind('/')).c_str());
    dialog.m_ofn.lpstrInitialDir = start;
    if (dialog.DoModal() != IDOK)
        return;
    std::vector<std::string> files;
    for (POSITION position = dialog.GetStartPosition(); position;)
        files.push_back(dialog.GetNextPathName(position).ToUtf8());
    m_model.AddGlobalImageFiles(files);
}

void CBarProject::OnGlobalObjectList()
{
    // The classes are refreshed before the dialog, so the index it returns refers to the list just
    // shown. A negative or too large index inserts nothing.
    RefreshObjectClasses();
    const int chosen = Host().ChooseGlobalObjectClass(m_objectClasses);
    if (chosen >= 0 && static_cast<size_t>(chosen) < m_objectClasses.size())
        m_model.InsertGlobalObject(m_objectClasses[static_cast<size_t>(chosen)].c_str());
}

void CBarProject::ShowQueryPane()
{
    Host().ShowQueryPane();
}
