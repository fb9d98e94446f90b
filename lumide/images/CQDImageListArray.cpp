// The IDE's image lists and the project's user icons (CQDImageListArray.h).
#include "lumide/images/CQDImageListArray.h"

#include "lumide/images/IconFile.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lummfc/object/AfxThrow.h"
#include "platform/window/WinUser.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <strings.h>

namespace {

// A COLORREF keeps red in its low byte, so this is red 0x58, green 0x59, blue 0x5B.
constexpr COLORREF kListZeroMask = 0x5B5958;
constexpr UINT kPlaceholderBitmap = 621;
constexpr UINT kMissingIconText = 16633;  // '%s is not exist : "%s"'

// One list of the array: its image size and its strips, in order.
struct ListRow {
    int size;
    // A zero ends the row. List 2, {169, 178}, gets the images of strip 169 first and those of 178
    // after them, so swapping the two would renumber the images.
    UINT strips[2];
};

// Lists 0 to 17. List 0 is 24-bit on its mask colour, the others 32-bit.
constexpr ListRow kLists[CQDImageListArray::kListCount] = {
    {16, {167, 0}}, {16, {168, 0}}, {16, {169, 178}}, {16, {176, 0}}, {16, {177, 0}}, {16, {386, 0}},
    {16, {192, 0}}, {32, {193, 0}}, {16, {162, 0}},   {16, {295, 0}}, {16, {318, 0}}, {32, {302, 0}},
    {16, {221, 0}}, {11, {466, 0}}, {16, {495, 0}},   {16, {515, 0}}, {16, {516, 0}}, {16, {4407, 0}},
};

// The icon the user picked: the small one at the index when the file
// gives exactly that, else the large one.
HICON ExtractUserIcon(const char* path, int index)
{
    // Both helpers know one icon per file, at index 0. Index 3, for example, gives null at 16 and
    // again at 32, and the callers then fall back to the placeholder.
    HICON icon = CountFileIcons(path) > 0 ? ExtractFileIcon(path, index, 16) : nullptr;
    return icon ? icon : ExtractFileIcon(path, index, 32);
}

_xmlNode* UserIconsOf(_xmlNode* root) { return root ? Cy_XmlNode(root).GetChild("UserIcons", 0) : nullptr; }

// The search covers the whole text, so "../icons/a.ico" is caught as well, through its second dot
// and the slash.
bool IsRelative(const char* path) { return std::strstr(path, ".\\") || std::strstr(path, "./"); }

}  // namespace

CQDImageListArray* GetImageListArray()
{
    static CQDImageListArray array;
    return &array;
}

CQDIconItem* CQDImageListArray::BuildList(int k)
{
    const ListRow& row = kLists[k];
    auto* item = new CQDIconItem(k);
    const UINT flags = k == 0 ? (ILC_COLOR24 | ILC_MASK) : ILC_COLOR32;
    const COLORREF mask = k == 0 ? kListZeroMask : CLR_NONE;
    bool built = item->m_ImageList.Create(row.size, row.size, flags, 0, 1) != FALSE;
    for (int n = 0; built && n < 2 && row.strips[n]; ++n) {
        // The icon cache is taken once, after the final strip. List 0 has a zero second strip, so
        // n = 0 is already the last; list 2 waits for n = 1 and its cache covers both strips.
        const bool last = n == 1 || row.strips[1] == 0;
        built = item->AddBitmap(row.strips[n], mask, last) != FALSE;
    }
    if (!built) {
        delete item;  // released by its destructor
        return nullptr;
    }
    return item;
}

BOOL CQDImageListArray::BuildImageLists()
{
    // A second build (a second application object in one process) starts
    // again rather than appending eighteen more lists.
    RemoveAll();
    // Lists are appended in table order and the loop stops at the first failure, so position k in
    // m_items always matches row k of kLists. RebuildList relies on this when it uses one k for
    // both.
    for (int k = 0; k < kListCount; ++k) {
        CQDIconItem* item = BuildList(k);
        if (!item)
            return FALSE;
        m_items.push_back(item);
    }
    return TRUE;
}

void CQDImageListArray::RemoveAll()
{
    // Image list pointers and icon handles given out earlier become invalid with their item.
    for (CQDIconItem* item : m_items)
        delete item;
    m_items.clear();
}

CQDIconItem* CQDImageListArray::ItemAt(int list) const
{
    if (list < 0 || list >= GetSize()) {
        AfxThrowInvalidArgException();  // reported; the caller gets nothing
        return nullptr;
    }
    return m_items[static_cast<size_t>(list)];
}

CImageList* CQDImageListArray::GetImageList(int list) const
{
    CQDIconItem* item = ItemAt(list);
    return item ? &item->m_ImageList : nullptr;
}

HICON CQDImageListArray::GetImageIndex(int list, int image) const
{
    const CQDIconItem* item = ItemAt(list);
    // The limit is the icon cache, not the image list. AddToUserLists does not extend the cache,
    // so a user icon is reached through GetImageList and answers null here.
    if (!item || image < 0 || image >= static_cast<int>(item->m_pIcons.size()))
        return nullptr;
    return item->m_pIcons[static_cast<size_t>(image)];
}

bool CQDImageListArray::RebuildList(int k)
{
    if (k < 0 || k >= GetSize())
        return false;
    // Built aside first: a strip that does not load leaves the list as it
    // was.
    std::unique_ptr<CQDIconItem> fresh(BuildList(k));
    if (!fresh)
        return false;
    // Then refilled in place: the toolbox, the trees and the panes hold
    // this list's address.
    CQDIconItem* item = m_items[static_cast<size_t>(k)];
    // Emptying the list makes numbering start again at 0, so user icons loaded earlier disappear
    // and new ones follow the built-in images directly.
    item->DestroyIcons();
    (void)item->m_ImageList.Remove(-1);
    const ListRow& row = kLists[k];
    const COLORREF mask = k == 0 ? kListZeroMask : CLR_NONE;
    bool built = true;
    for (int n = 0; built && n < 2 && row.strips[n]; ++n) {
        const bool last = n == 1 || row.strips[1] == 0;
        built = item->AddBitmap(row.strips[n], mask, last) != FALSE;
    }
    return built;
}

void CQDImageListArray::AddToUserLists(HICON icon)
{
    // Both lists get the icon so that one image number serves for either. The handle still belongs
    // to the caller, which destroys it afterwards.
    for (int k = 0; k < 2 && k < GetSize(); ++k)
        m_items[static_cast<size_t>(k)]->m_ImageList.Add(icon);
}

void CQDImageListArray::AddPlaceholderToUserLists()
{
    CBitmap placeholder;
    if (!LoadStripBitmap(kPlaceholderBitmap, placeholder))
        return;
    // The bitmap has to be a single square of the list's size: a 32 by 16 picture would be cut
    // into two images and shift the user icons after it.
    for (int k = 0; k < 2 && k < GetSize(); ++k)
        m_items[static_cast<size_t>(k)]->m_ImageList.Add(placeholder, CLR_NONE);
}

void CQDImageListArray::LoadUserIcons()
{
    _xmlNode* root = m_pProject ? m_pProject->GetProjectRoot() : nullptr;
    // The rebuild comes before the search for UserIcons, so a project without that element still
    // loses the icons of the one before.
    if (!root || !RebuildList(0) || !RebuildList(1))
        return;
    _xmlNode* icons = UserIconsOf(root);
    if (!icons)
        return;
    const Cy_XString folder = m_pProject->GetProjectFolder();
    // Children are counted whatever their name, as AddUserIcon does. The third one lands on image
    // 63 + 2 = 65.
    for (_xmlNode* child = Cy_XmlNode(icons).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
        const char* stored = Cy_XmlNode(child).GetAttrStr("orgFilePath");
        const char* indexText = Cy_XmlNode(child).GetAttrStr("orgIconIdx");
        Cy_XString path(stored ? stored : "");
        if (IsRelative(path.GetString()))
            CTiFile::GetAbsolutePath(path, folder);
        HICON icon = nullptr;
        if (CTiFile::IsExist(path.GetString()))
            icon = ExtractUserIcon(path.GetString(), indexText ? std::atoi(indexText) : 0);
        if (icon) {
            AddToUserLists(icon);
            ::DestroyIcon(icon);
            continue;
        }
        // A file that exists but yields no icon gets the placeholder without a message.
        if (!CTiFile::IsExist(path.GetString())) {
            CString line;
            line.Format(kMissingIconText, u"Icon file", CString::FromUtf8(path.GetString()));
            m_pProject->AddOutputLine(0, line);
        }
        // Every element keeps its place, so the icons after it keep theirs.
        AddPlaceholderToUserLists();
    }
}

int CQDImageListArray::AddUserIcon(const Cy_XString& path, int index)
{
    _xmlNode* root = m_pProject ? m_pProject->GetProjectRoot() : nullptr;
    // Two lists are required because the end of the method reads the image counts of lists 0 and 1
    // directly.
    if (!root || path.IsEmpty() || GetSize() < 2)
        return -1;
    // The icon is extracted before the duplicate search, so each return from here on has to
    // destroy it. A null icon is no failure: the element is still written and the placeholder
    // takes its image.
    HICON icon = ExtractUserIcon(path.GetString(), index);
    _xmlNode* icons = UserIconsOf(root);
    if (!icons)
        icons = Cy_XmlNode(root).AppendChild("UserIcons");
    if (!icons) {
        if (icon)
            ::DestroyIcon(icon);
        return -1;
    }
    Cy_XString folder = m_pProject->GetProjectFolder();
    Cy_XString given = path;
    Cy_XString relative;
    CTiFile::GetRelativePath(folder, given, relative, 1);
    // This stored form is also what the search below compares, so a file is recognised again only
    // if it is reduced to the same text.
    const Cy_XString stored = relative.IsEmpty() ? path : relative;

    int position = 0;
    for (_xmlNode* child = Cy_XmlNode(icons).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext(), ++position) {
        const char* file = Cy_XmlNode(child).GetAttrStr("orgFilePath");
        const char* indexText = Cy_XmlNode(child).GetAttrStr("orgIconIdx");
        // Letter case is ignored and a missing index counts as 0. A match on the second child has
        // position 1 and returns 63 + 1 = 64, with nothing added or saved.
        if (strcasecmp(file ? file : "", stored.GetString()) == 0 && (indexText ? std::atoi(indexText) : 0) == index) {
            if (icon)
                ::DestroyIcon(icon);
            return kUserIconBase + position;
        }
    }
    // The new element goes last because its image is also appended last; inserting it elsewhere
    // would break the link between position and image at the next load.
    _xmlNode* entry = Cy_XmlNode(icons).AppendChild("UserIcon");
    // The longest int, -2147483648, takes 11 characters and the terminator, so it fits.
    char indexText[16];
    std::snprintf(indexText, sizeof indexText, "%d", index);
    Cy_XmlNode(entry).SetAttrStr("orgFilePath", stored.GetString());
    Cy_XmlNode(entry).SetAttrStr("orgIconIdx", indexText);
    m_pProject->SaveProjectFile();
    if (icon) {
        AddToUserLists(icon);
        ::DestroyIcon(icon);
    } else {
        AddPlaceholderToUserLists();
    }
    const int count = m_items[0]->m_ImageList.GetImageCount();
    // The new image is the last one: with 63 built-in and two earlier user icons the count is now
    // 66 and the answer 65. Unequal counts mean that no single number fits both lists.
    return count == m_items[1]->m_ImageList.GetImageCount() ? count - 1 : -1;
}
