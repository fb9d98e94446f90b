// CQDExplorerToolBar: the project pane's own toolbar over its tree: the
// search combo (40011) with Filter (40012) and Filter Clear (40013), the
// service-group combo (40014) and Edit Sync (40015). The resource table
// only names the bar; its controls are always built here. F3 on the bar
// goes to the pane as message 6579 (find next), never to the kit.
#pragma once

#include "lumuikit/commandbars/CXTPToolBar.h"

#include <optional>
#include <vector>

class CQDToolbarImages;
class CXTPControlComboBox;

class CQDExplorerToolBarSite {
public:
    virtual ~CQDExplorerToolBarSite() = default;
    // The "prefixid" of every child of the open project's "Services"
    // element in document order; nothing without a project or without
    // that element.
    virtual std::optional<std::vector<CString>> GetServicePrefixes() = 0;
};

class CQDExplorerToolBar : public CXTPToolBar {
    LUM_DECLARE_DYNCREATE(CQDExplorerToolBar)
public:
    static constexpr int kSearch = 40011;
    static constexpr int kFilter = 40012;
    static constexpr int kFilterClear = 40013;
    static constexpr int kServiceGroup = 40014;
    static constexpr int kEditSync = 40015;
    static constexpr UINT kFindNextMessage = 6579;

    void SetSite(CQDExplorerToolBarSite* site) { m_pSite = site; }
    void SetImages(CQDToolbarImages* images) { m_pImages = images; }

    // The kit's load of the table, then the bar's own controls; FALSE when
    // the kit's load fails.
    BOOL LoadToolBar(UINT nIDResource, BOOL bLoadIcons = TRUE) override;
    // "Entire Project" and the project's service prefixes, entry 0 chosen;
    // empty without a project or services.
    void FillServiceGroups();
    // The search text; with bRemember the text becomes (or stays) a list
    // entry, moved to the front when new, and that entry is selected.
    // The combo's selection.
    int GetSearchText(CString& text, BOOL bRemember);
    int GetServiceGroup(CString& text);
    // Turning Filter off also empties the search text.
    void SetFilterChecked(BOOL bChecked);
    CXTPControlComboBox* GetSearchCombo() const { return m_pSearch; }
    CXTPControlComboBox* GetServiceGroupCombo() const { return m_pServiceGroup; }

    BOOL OnHookKeyDown(UINT nChar, LPARAM lParam) override;

private:
    CXTPControl* AddIconButton(int id, const char16_t* tooltip, int icon);

    CQDExplorerToolBarSite* m_pSite = nullptr;
    CQDToolbarImages* m_pImages = nullptr;
    CXTPControlComboBox* m_pSearch = nullptr;
    CXTPControl* m_pFilter = nullptr;
    CXTPControl* m_pFilterClear = nullptr;
    CXTPControlComboBox* m_pServiceGroup = nullptr;
    CXTPControl* m_pEditSync = nullptr;
};
