// ArchiveTree: see ArchiveTree.h for the rules kept here.
#include "lumide/archive/model/ArchiveTree.h"

#include "lumide/archive/model/ArchivePaths.h"

namespace lumide::archive {

void ArchiveTree::SetApplicationFolder(const std::string& folder)
{
    // The trailing "/" matters to the prefix test in AddItem: without it "/p/app2/" would count as
    // inside "/p/app".
    m_applicationFolder = WithSlash(folder);
}

int ArchiveTree::AddItem(int parent, int kind, const std::string& label, const std::string& path)
{
    ArchiveTreeItem item;
    item.kind = kind;
    item.label = label;
    item.path = path;
    item.parent = parent;
    if (!path.empty()) {
        const std::string folder = FolderOf(path);
        // While no application folder is set, each item with a path is cut. The flag is worked out
        // once here, so a later change of the folder does not reach items already added.
        item.cut = m_applicationFolder.empty() || folder.compare(0, m_applicationFolder.size(), m_applicationFolder) != 0;
    }
    // An item's index is its position in m_items. Items are only appended, so indexes held in
    // parent, children and by callers stay valid, whereas references may not survive the
    // push_back.
    const int index = static_cast<int>(m_items.size());
    m_items.push_back(std::move(item));
    if (parent >= 0)
        m_items[parent].children.push_back(index);
    return index;
}

std::vector<int> ArchiveTree::TopLevel() const
{
    std::vector<int> top;
    for (int i = 0; i < ItemCount(); ++i)
        if (m_items[i].parent < 0)
            top.push_back(i);
    return top;
}

int ArchiveTree::FindByLabels(const std::string& labels) const
{
    std::vector<int> level = TopLevel();
    size_t start = 0;
    int found = -1;
    // Each round matches one label and then narrows the level to that item's children:
    // "Styles/a.css" finds "Styles" at the top, then "a.css" below it. The "<=" lets an empty
    // label, as after a trailing "/", be looked up too.
    while (start <= labels.size()) {
        const size_t slash = labels.find('/', start);
        const std::string label = labels.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        found = -1;
        for (int index : level)
            if (m_items[index].label == label) {
                found = index;
                break;
            }
        if (found < 0 || slash == std::string::npos)
            return found;
        level = m_items[found].children;
        start = slash + 1;
    }
    return found;
}

bool ArchiveTree::IsTicked(int index) const
{
    return m_items[index].check == Check::Ticked || m_items[index].check == Check::Partly;
}

void ArchiveTree::SetUncut(int index, bool tick)
{
    if (!m_items[index].cut)
        m_items[index].check = tick ? Check::Ticked : Check::Unticked;
}

void ArchiveTree::PropagateDown(int index, bool tick)
{
    // The walk goes on below a cut child: the child keeps its state, but its uncut descendants
    // still change.
    for (int child : m_items[index].children) {
        SetUncut(child, tick);
        PropagateDown(child, tick);
    }
}

void ArchiveTree::Recount(int index)
{
    size_t ticked = 0;
    for (int child : m_items[index].children)
        ticked += IsTicked(child) ? 1 : 0;
    // Zero is tested first so that an item without children ends up Unticked, not Ticked by 0 ==
    // 0. With two of three children counting as ticked the result is Partly.
    m_items[index].check = ticked == 0                                 ? Check::Unticked
                           : ticked == m_items[index].children.size() ? Check::Ticked
                                                                       : Check::Partly;
}

void ArchiveTree::PropagateUp(int index, bool tick)
{
    const int parent = m_items[index].parent;
    if (parent < 0)
        return;
    ArchiveTreeItem& item = m_items[parent];
    if (tick) {
        bool othersTicked = true;
        for (int child : item.children)
            othersTicked = othersTicked && (child == index || IsTicked(child));
        if (othersTicked && !item.cut)
            item.check = Check::Ticked;
    } else {
        // The return leaves this parent and everything above it untouched; no recount happens
        // there either.
        if (!item.path.empty())
            return;
        SetUncut(parent, false);
    }
    PropagateUp(parent, tick);
    Recount(parent);
}

bool ArchiveTree::ClickStateIcon(int index)
{
    if (m_focused < 0)
        return false;
    // Only a full tick is cleared: Partly turns into Ticked, and the next click into Unticked. The
    // clicked item is set directly, so a click also changes a cut item.
    const bool tick = m_items[index].check != Check::Ticked;
    m_items[index].check = tick ? Check::Ticked : Check::Unticked;
    PropagateDown(index, tick);
    PropagateUp(index, tick);
    StoreTickedFiles();
    return true;
}

bool ArchiveTree::SpaceOnSelection(const std::vector<int>& selected)
{
    if (selected.empty() || m_focused < 0)
        return false;
    // With a single item the loop does not run and tick follows the state the tree has just given
    // it. With A ticked and B, the last, unticked, both are unticked; with A unticked, both are
    // ticked whatever B is.
    bool restTicked = true;
    for (size_t i = 0; i + 1 < selected.size(); ++i)
        restTicked = restTicked && IsTicked(selected[i]);
    const bool tick = !(restTicked && !IsTicked(selected.back()));
    for (int index : selected) {
        m_items[index].check = tick ? Check::Ticked : Check::Unticked;
        PropagateDown(index, tick);
        PropagateUp(index, tick);
    }
    StoreTickedFiles();
    return true;
}

void ArchiveTree::SetAll(bool tick)
{
    // Each item is set by itself, so no propagation is needed.
    for (ArchiveTreeItem& item : m_items)
        if (!item.cut)
            item.check = tick ? Check::Ticked : Check::Unticked;
    StoreTickedFiles();
}

void ArchiveTree::CollectTicked(int index, std::vector<std::string>& out) const
{
    // Groups and folders add no path themselves but are still walked through. A partly ticked item
    // that has a path is listed, ahead of its children.
    if (IsTicked(index) && !m_items[index].path.empty())
        out.push_back(m_items[index].path);
    for (int child : m_items[index].children)
        CollectTicked(child, out);
}

std::vector<std::string> ArchiveTree::TickedFiles() const
{
    std::vector<std::string> files;
    for (int top : TopLevel())
        CollectTicked(top, files);
    // One file may appear at several places in the tree; its first place in display order decides
    // its position.
    RemoveLaterDuplicates(files);
    return files;
}

void ArchiveTree::StoreTickedFiles()
{
    // Without a focused archive the ticks have no owner and are not kept.
    if (m_focused >= 0)
        m_archives[m_focused].files = TickedFiles();
}

void ArchiveTree::ShowArchive(int index)
{
    m_focused = index >= 0 && index < static_cast<int>(m_archives.size()) ? index : -1;
    // The previous archive's ticks are cleared first, or they would mix with the new ones. Cut
    // items keep their state here.
    for (int top : TopLevel()) {
        SetUncut(top, false);
        PropagateDown(top, false);
    }
    if (m_focused < 0)
        return;
    for (const std::string& path : m_archives[m_focused].files) {
        const int found = FindByPath(path);
        // A file with no item in the tree is passed over but stays in the archive's list until the
        // next StoreTickedFiles rebuilds that list from the ticks.
        if (found < 0)
            continue;
        // Set directly, so a listed file is ticked even when it is cut. Only parents are updated:
        // a listed application item does not tick what lies below it.
        m_items[found].check = Check::Ticked;
        PropagateUp(found, true);
    }
}

int ArchiveTree::FindByPath(const std::string& path) const
{
    const std::vector<int> top = TopLevel();
    // Top items and children are pushed in reverse, so the stack yields them in display order and
    // the first match is the topmost one.
    std::vector<int> stack(top.rbegin(), top.rend());
    while (!stack.empty()) {
        const int item = stack.back();
        stack.pop_back();
        if (m_items[item].path == path)
            return item;
        stack.insert(stack.end(), m_items[item].children.rbegin(), m_items[item].children.rend());
    }
    return -1;
}

int ArchiveTree::AddArchive()
{
    std::vector<std::string> names;
    for (const ArchiveEntry& entry : m_archives)
        names.push_back(entry.name);
    m_archives.push_back({NextArchiveName(names), {}});
    ShowArchive(static_cast<int>(m_archives.size()) - 1);
    return m_focused;
}

bool ArchiveTree::DeleteFocusedArchive()
{
    if (!CanDelete() || m_focused < 0)
        return false;
    m_archives.erase(m_archives.begin() + m_focused);
    // Deleting row 2 moves the focus to row 1; deleting row 0 keeps it on 0, which is now the
    // following archive. CanDelete has made sure that a row is left.
    const int previous = m_focused > 0 ? m_focused - 1 : 0;
    ShowArchive(-1);
    // Assigned directly because ShowArchive would tick that row's files, and the tree is to stay
    // unticked here.
    m_focused = previous;
    return true;
}

}  // namespace lumide::archive
