// The options dialog's entries, tree and OK dispatch (CQDOptionsTree.h).
#include "lumide/options/pages/model/CQDOptionsTree.h"

#include <cstring>
#include <utility>

namespace lumide::optpages {

namespace {

// The pages OK stores, by (parent caption, caption); a null parent matches
// any parent.
struct DispatchRow {
    const char* parent;
    const char* caption;
};
// OnOK stores only entries listed here, so a new page needs a row as well as an add. "General"
// occurs three times and is told apart by its parent.
constexpr DispatchRow kDispatch[] = {
    {"Environment", "General"},      {"Environment", "Startup"},        {"Environment", "Auto Recover"},
    {"Environment", "Font and Color"}, {"Environment", "Project Explorer"}, {"Environment", "Script"},
    {"Environment", "Launch"},       {"Debugging", "General"},          {"Form Design", "General"},
    {"Form Design", "Paste Special"}, {"Form Design", "Layout Manager"}, {"Form Design", "Position Unit"},
    {nullptr, "Source Control"},     {nullptr, "External Tools"},
};

}  // namespace

// All the adds end here. A page just made becomes the entry's page and is owned by m_owned; with
// made null, info.page stays as the caller set it, which is how AddSharedPage enters a page it
// does not own.
OptionsPageModel* CQDOptionsTree::Append(_PageInfo info, std::unique_ptr<OptionsPageModel> made)
{
    if (made) {
        info.page = made.get();
        m_owned.push_back(std::move(made));
    }
    m_entries.push_back(std::move(info));
    return m_entries.back().page;
}

OptionsPageModel* CQDOptionsTree::AddPage(const PageFactory& make, const Cy_XString& caption, unsigned templateId,
                                          OptionsPageModel* parentPage)
{
    // Tested before the factory runs, so a late add makes no page at all.
    if (m_created)
        return nullptr;
    _PageInfo info;
    info.templateId = templateId;
    info.caption = caption;
    info.parentPage = parentPage;
    return Append(std::move(info), make ? make() : nullptr);
}

OptionsPageModel* CQDOptionsTree::AddPage(const PageFactory& make, const Cy_XString& caption, unsigned templateId,
                                          const Cy_XString& parentCaption)
{
    if (m_created)
        return nullptr;
    _PageInfo info;
    info.templateId = templateId;
    info.caption = caption;
    info.parentCaption = parentCaption;
    return Append(std::move(info), make ? make() : nullptr);
}

// The entry gets its own page from make, yet the result is sharedPage, the one that ShownPage
// prefers when showShared is set.
OptionsPageModel* CQDOptionsTree::AddCategory(const PageFactory& make, OptionsPageModel* sharedPage,
                                              const Cy_XString& caption, unsigned templateId, int showShared)
{
    if (m_created)
        return nullptr;
    _PageInfo info;
    info.templateId = templateId;
    info.caption = caption;
    info.sharedPage = sharedPage;
    info.showShared = showShared;
    Append(std::move(info), make ? make() : nullptr);
    return sharedPage;
}

OptionsPageModel* CQDOptionsTree::AddSharedPage(OptionsPageModel* page, const Cy_XString& caption,
                                                unsigned templateId, const Cy_XString& parentCaption)
{
    if (m_created)
        return nullptr;
    _PageInfo info;
    info.templateId = templateId;
    info.caption = caption;
    info.parentCaption = parentCaption;
    info.page = page;
    Append(std::move(info), nullptr);
    return page;
}

// AddCategory and AddSharedPage store bare pointers to a shared page, so it is handed over here to
// live as long as the tree.
OptionsPageModel* CQDOptionsTree::Adopt(std::unique_ptr<OptionsPageModel> page)
{
    m_owned.push_back(std::move(page));
    return m_owned.back().get();
}

// Searches an item's whole subtree before its next sibling and gives an index into m_items, or -1.
// Of two items with the same caption, the first in that order wins.
int CQDOptionsTree::FindItem(const std::vector<int>& level, const Cy_XString& caption) const
{
    for (int item : level) {
        if (m_items[item].caption.CompareNoCase(caption) == 0)
            return item;
        int below = FindItem(m_items[item].children, caption);
        if (below >= 0)
            return below;
    }
    return -1;
}

void CQDOptionsTree::Initialize()
{
    if (m_created)
        return;
    m_created = true;
    // Pairs each page with its item, to resolve entries that name their parent by page pointer
    // instead of by caption.
    std::vector<std::pair<const OptionsPageModel*, int>> pageItems;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const _PageInfo& info = m_entries[i];
        int parent = -1;
        if (info.parentPage) {
            // Only items already built can be found, so a parent has to be added before its
            // children; otherwise the child lands at the top. The loop runs to the end, so the
            // last item with that page wins.
            for (const auto& [page, item] : pageItems)
                if (page == info.parentPage)
                    parent = item;
        } else if (!info.parentCaption.IsEmpty()) {
            parent = FindItem(m_top, info.parentCaption);
        }
        OptionsTreeItem item;
        item.caption = info.caption;
        item.parent = parent;
        item.entry = static_cast<int>(i);
        m_items.push_back(std::move(item));
        // Items refer to each other by index because push_back may move the whole vector. Every
        // entry makes one item, so item 5 belongs to entry 5.
        const int made = static_cast<int>(m_items.size()) - 1;
        (parent < 0 ? m_top : m_items[parent].children).push_back(made);
        pageItems.emplace_back(info.page, made);
    }
    for (const _PageInfo& info : m_entries) {
        // insert reports true only the first time a page is seen, so a page shared by two entries
        // is loaded once.
        if (info.page && m_windows.insert(info.page).second)
            info.page->Load();
    }
    // Entry 1 is the first category's "General" child in the main frame's tree. With fewer than
    // two entries nothing is selected and ShownPage gives null.
    if (m_entries.size() > 1)
        Select(1);
}

void CQDOptionsTree::Select(int entry)
{
    if (entry < 0 || entry >= static_cast<int>(m_entries.size()))
        return;
    m_selected = entry;
}

// A category with showShared set gives its child's page: in the main tree, entries 0 and 1 both
// give the shared "General" page.
OptionsPageModel* CQDOptionsTree::ShownPage() const
{
    if (m_selected < 0)
        return nullptr;
    const _PageInfo& info = m_entries[m_selected];
    return info.showShared && info.sharedPage ? info.sharedPage : info.page;
}

int CQDOptionsTree::Dispatch(const _PageInfo& info)
{
    for (const DispatchRow& row : kDispatch)
        if (info.caption == row.caption && (!row.parent || info.parentCaption == row.parent))
            return info.page->SaveOptions();
    return 0;
}

bool CQDOptionsTree::OnOK()
{
    bool rebuild = false;
    for (const _PageInfo& info : m_entries) {
        if (!info.page || !HasWindow(info.page))
            continue;
        // Dispatch is called for every page, even once rebuild is true; joining the two with a
        // short-circuiting "or" would leave later pages unstored.
        if (Dispatch(info) != 0)
            rebuild = true;
    }
    // The files are written after the loop, when every page has stored its options.
    m_site.SaveConfiguration();
    m_site.SaveProjectEnvironment();
    if (rebuild)
        m_site.RebuildMainMenu();
    // From here HasWindow is false for every page, so a second OnOK would store none. m_created
    // stays true, so the tree cannot be initialized again.
    m_windows.clear();
    return rebuild;
}

void CQDOptionsTree::OnCancel()
{
    m_windows.clear();
}

}  // namespace lumide::optpages
