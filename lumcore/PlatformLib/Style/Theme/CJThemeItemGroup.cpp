// The theme folder tree: building it from item paths, name searches over the
// sorted siblings, and path lookups that tolerate a folder found deeper than
// the path says.
#include "lumcore/PlatformLib/Style/Theme/CJThemeItemGroup.h"

#include "lumbase/core/Cy_CString.h"

#include <algorithm>
#include <cstring>

namespace {

// Binary search over elements sorted by name: first probe at count / 2, then
// halfway between the bounds.
template <class T>
int FindByName(const T* elements, int count, const char* name)
{
    if (count <= 0)
        return -1;
    int low = 0;
    int high = count - 1;
    int probe = count / 2;
    while (low <= high) {
        const int order = cy_stricmp(elements[probe].name, name);
        if (order == 0)
            return probe;
        if (order > 0)
            high = probe - 1;
        else
            low = probe + 1;
        probe = low + (high - low) / 2;
    }
    return -1;
}

// Where a new element of that name goes: after every element not greater
// than it, so equal names keep the order they came in. Packages arrive
// nearly sorted, so the end is tried first.
template <class T>
int InsertPosition(const T* elements, int count, const char* name)
{
    if (count == 0 || cy_stricmp(elements[count - 1].name, name) <= 0)
        return count;
    int low = 0;
    int high = count;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (cy_stricmp(elements[mid].name, name) <= 0)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

// Adds an element of that name to a sorted list at its place; null when the
// list cannot grow.
template <class LIST, class NAME>
auto InsertNamed(LIST& list, const NAME& name) -> decltype(list.GetPtrAt(0))
{
    const int at = list.InsertAt(InsertPosition(list.GetData(), list.GetCount(), name));
    if (at < 0)
        return nullptr;
    auto* element = list.GetPtrAt(at);
    element->name = name;
    return element;
}

} // namespace

int SplitJThemePath(const char* path, Cy_XStrArrayBase& parts)
{
    parts.RemoveAll();
    const size_t length = path ? std::strlen(path) : 0;
    if (length > size_t(kMaxThemePathLength))
        return -1;
    const int count = parts.Parse(path, int(length), "\\", 0, 1, 1, 1, 1, 0);
    return count > kMaxThemePathDepth ? -1 : count;
}

int CJThemeItemArray::Find(const char* name) const
{
    return FindByName(GetData(), GetCount(), name);
}

int CJThemeItemGroupArray::Find(const char* name) const
{
    return FindByName(GetData(), GetCount(), name);
}

CJThemeItemGroup* CJThemeItemGroup::AddJThemeGroup(const char* groupName)
{
    if (!groupName || !*groupName)
        return nullptr;
    return InsertNamed(children, groupName);
}

CJThemeItem* CJThemeItemGroup::AddJThemeItem(const char* path)
{
    if (!path || !*path)
        return nullptr;
    Cy_XStrArrayBase parts;
    const int count = SplitJThemePath(path, parts);
    if (count <= 0)
        return nullptr;
    CJThemeItemGroup* current = this;
    for (int i = 0; i + 1 < count; ++i) {
        const Cy_XString& part = parts.GetAt(i);
        if (part.IsEmpty())
            return nullptr;
        const int found = current->children.Find(part);
        current = found >= 0 ? current->children.GetPtrAt(found) : current->AddJThemeGroup(part);
        if (!current)
            return nullptr;
    }
    return InsertNamed(current->items, parts.GetAt(count - 1));
}

CJThemeItemGroup* CJThemeItemGroup::GetJThemeGroup(const char* groupName)
{
    if (!groupName || !*groupName)
        return nullptr;
    const int found = children.Find(groupName);
    if (found >= 0)
        return children.GetPtrAt(found);
    for (CJThemeItemGroup& child : children)
        if (CJThemeItemGroup* hit = child.GetJThemeGroup(groupName))
            return hit;
    return nullptr;
}

// 1. Descend through the folder parts, each found anywhere below the
//    current group; the first miss ends the descent.
// 2. Look the file part up among the items where the descent stopped.
// 3. Otherwise sweep: scan the children of a group G (G = this first); while
//    folder parts remain, a child that has the next one below it moves the
//    scan there; once they are used up, a child holding the file part ends
//    the lookup and any other child takes the scan one level down. The scan
//    of this group is bounded by the child count of the group where the
//    descent stopped, every later scan starts at the second child. Every
//    move goes deeper, so the sweep ends.
CJThemeItem* CJThemeItemGroup::GetJThemeItem(const char* path)
{
    if (!path || !*path)
        return nullptr;
    Cy_XStrArrayBase parts;
    const int count = SplitJThemePath(path, parts);
    if (count <= 0)
        return nullptr;
    const int folders = count - 1;
    const Cy_XString& file = parts.GetAt(folders);

    CJThemeItemGroup* stop = this;
    for (int i = 0; i < folders; ++i) {
        CJThemeItemGroup* hit = stop->GetJThemeGroup(parts.GetAt(i));
        if (!hit)
            break;
        stop = hit;
    }
    const int found = stop->items.Find(file);
    if (found >= 0)
        return stop->items.GetPtrAt(found);

    int next = 0;
    CJThemeItemGroup* group = this;
    int start = 0;
    int bound = std::min(GetGroupCount(), stop->GetGroupCount());
    for (;;) {
        CJThemeItemGroup* moveTo = nullptr;
        for (int i = start; i < bound && !moveTo; ++i) {
            CJThemeItemGroup* child = group->children.GetPtrAt(i);
            if (next < folders) {
                moveTo = child->GetJThemeGroup(parts.GetAt(next));
            } else {
                if (next == folders) {
                    const int hit = child->items.Find(file);
                    if (hit >= 0)
                        return child->items.GetPtrAt(hit);
                }
                moveTo = child;
            }
        }
        if (!moveTo)
            return nullptr;
        ++next;
        group = moveTo;
        start = 1;
        bound = group->GetGroupCount();
    }
}

void CJThemeItemGroup::Clear()
{
    name.Release();
    items.RemoveAll();
    children.RemoveAll();
}
