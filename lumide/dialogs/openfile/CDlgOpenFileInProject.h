// CDlgOpenFileInProject: "Open File in Project", every file of the
// project's services in a sortable list narrowed by a search string
// (rules in model/OpenFileList.h). The search string is kept for the
// next opening while the IDE runs. OK or a double click hands the chosen
// row's tree item to the opener and closes.
#pragma once

#include "lumide/dialogs/openfile/model/OpenFileList.h"
#include "lumide/wizards/base/QDResizeDialog.h"
#include "lumdesignkit/controls/lists/CTiSortListCtrl.h"

#include <functional>

class CDlgOpenFileInProject : public CQDResizeDialog {
public:
    using Opener = std::function<void(void* treeItem)>;

    CDlgOpenFileInProject(std::vector<lumide::dialogs::ProjectFileRow> files, Opener open, CWnd* pParent);

    // The project item images (optional).
    void SetImages(CImageList* images) { m_images = images; }
    CTiSortListCtrl& List() { return m_list; }
    // The search string kept between openings.
    static std::string& KeptSearch();

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    void OnSearchChanged();
    void OnDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void Fill();
    void Select(int row);
    int RowOfItem(void* item) const;
    const lumide::dialogs::ProjectFileRow* RowAt(int row) const;

    lumide::dialogs::OpenFileList m_model;
    Opener m_open;
    CTiSortListCtrl m_list;
    CImageList* m_images = nullptr;
    bool m_ready = false;
};
