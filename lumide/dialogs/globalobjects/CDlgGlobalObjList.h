// CDlgGlobalObjList: "Insert GlobalObject", the class of the global
// object the project pane inserts, picked from a searchable list (rules
// in model/GlobalObjList.h). The pane's classes come in at construction
// with the way to tell their kind; after IDOK the choice holds the class
// name and its insert command (38000 + its place in the pane's list),
// otherwise the command is -1.
#pragma once

#include "lumide/dialogs/globalobjects/model/GlobalObjList.h"
#include "lumide/wizards/base/QDResizeDialog.h"
#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lummfc/controls/CListCtrl.h"

class CDlgGlobalObjList : public CQDResizeDialog {
public:
    CDlgGlobalObjList(const std::vector<std::string>& classes, const lumide::dialogs::GlobalObjList::KindOf& kindOf,
                      CWnd* pParent);

    // The list's small images (the IDE's list 13) and the search icon;
    // both optional.
    void SetImages(CImageList* images, HICON searchIcon)
    {
        m_images = images;
        m_searchIcon = searchIcon;
    }

    const std::string& GetChoiceName() const { return m_choiceName; }
    int GetChoiceCommand() const { return m_choiceCommand; }
    CListCtrl& List() { return m_list; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnOK() override;
    void OnSearchChanged();
    void OnSearch();
    void OnListChanged(NMHDR* pNMHDR, LRESULT* pResult);
    LUM_DECLARE_MESSAGE_MAP()

private:
    std::string SearchText() const;
    void Refill(const std::string& filter);

    lumide::dialogs::GlobalObjList m_model;
    CListCtrl m_list;
    CTiButtonControl m_search;
    CImageList* m_images = nullptr;
    HICON m_searchIcon = nullptr;
    int m_filling = 0;
    std::string m_choiceName;
    int m_choiceCommand = lumide::dialogs::GlobalObjList::kNoChoice;
};
