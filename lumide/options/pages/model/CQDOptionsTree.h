// CQDOptionsTree: the options dialog's page entries and what its tree,
// selection and buttons do with them, without the windows.
//
// 1. Pages are added (AddPage, AddCategory, AddSharedPage) before
//    Initialize; once it ran, every add does nothing and gives null.
// 2. Initialize builds the tree (each entry under the first item of a
//    depth-first walk whose caption equals its parent caption, ignoring
//    case; at the top when there is none), makes every entry's page
//    "window" (its Load, once per page object) and shows the second entry.
// 3. OK stores every page with a window whose (parent caption, caption)
//    is in the dispatch table (compared exactly), writes the configuration
//    file once, then rebuilds the main menu when a page asked for it.
//    Cancel stores nothing. Both end the dialog; the pages stay readable.
#pragma once

#include "lumide/options/pages/model/OptionsPageModel.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace lumide::optpages {

using PageFactory = std::function<std::unique_ptr<OptionsPageModel>()>;

// One entry of the tree.
struct _PageInfo {
    int notADialog = 1;
    unsigned templateId = 0;
    OptionsPageModel* page = nullptr;
    OptionsPageModel* sharedPage = nullptr;  // a category's first child's page
    int showShared = 0;
    OptionsPageModel* parentPage = nullptr;
    Cy_XString caption;
    Cy_XString parentCaption;
};

// One item of the built tree.
struct OptionsTreeItem {
    Cy_XString caption;
    int parent = -1;  // -1: at the top
    int entry = -1;   // index into the entries
    std::vector<int> children;
};

class CQDOptionsTree {
public:
    explicit CQDOptionsTree(OptionsPagesSite& site) : m_site(site) {}

    // The four adds; each gives the page its entry uses.
    OptionsPageModel* AddPage(const PageFactory& make, const Cy_XString& caption, unsigned templateId,
                              OptionsPageModel* parentPage);
    OptionsPageModel* AddPage(const PageFactory& make, const Cy_XString& caption, unsigned templateId,
                              const Cy_XString& parentCaption);
    OptionsPageModel* AddCategory(const PageFactory& make, OptionsPageModel* sharedPage, const Cy_XString& caption,
                                  unsigned templateId, int showShared);
    OptionsPageModel* AddSharedPage(OptionsPageModel* page, const Cy_XString& caption, unsigned templateId,
                                    const Cy_XString& parentCaption);
    // Hands a page made outside the adds (a shared page) to the tree.
    OptionsPageModel* Adopt(std::unique_ptr<OptionsPageModel> page);

    void Initialize();
    bool IsCreated() const { return m_created; }
    bool HasWindow(const OptionsPageModel* page) const { return m_windows.count(page) != 0; }

    // Selecting a tree item that carries an entry hides the shown one and
    // shows it.
    void Select(int entry);
    int SelectedEntry() const { return m_selected; }
    // The page the selected entry shows (its shared page for a category).
    OptionsPageModel* ShownPage() const;

    // IDOK's and IDCANCEL's work; OK gives whether the menu was rebuilt.
    bool OnOK();
    void OnCancel();

    const std::vector<_PageInfo>& Entries() const { return m_entries; }
    const std::vector<OptionsTreeItem>& Items() const { return m_items; }
    // The items at the top, in order.
    const std::vector<int>& TopItems() const { return m_top; }
    // The entry's page as its class, or null.
    template <class Page>
    Page* PageOf(const char* parentCaption, const char* caption) const
    {
        for (const _PageInfo& info : m_entries)
            if (info.parentCaption == parentCaption && info.caption == caption)
                return dynamic_cast<Page*>(info.page);
        return nullptr;
    }

private:
    OptionsPageModel* Append(_PageInfo info, std::unique_ptr<OptionsPageModel> made);
    int FindItem(const std::vector<int>& level, const Cy_XString& caption) const;
    // The page's SaveOptions when the entry is in the dispatch table.
    int Dispatch(const _PageInfo& info);

    OptionsPagesSite& m_site;
    std::vector<_PageInfo> m_entries;
    std::vector<std::unique_ptr<OptionsPageModel>> m_owned;
    std::vector<OptionsTreeItem> m_items;
    std::vector<int> m_top;
    std::set<const OptionsPageModel*> m_windows;
    bool m_created = false;
    int m_selected = -1;
};

class FontCatalogue;

// The main frame's tree for "&Options...": the pages over the site, the
// "Position Unit" entry only while a project is open and "Source Control"
// only when makeScm is given (at least one adaptor was found).
void BuildMainOptionsTree(CQDOptionsTree& tree, OptionsPagesSite& site, FontCatalogue& fonts,
                          const PageFactory& makeScm);

}  // namespace lumide::optpages
