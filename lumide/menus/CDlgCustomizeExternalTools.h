// CDlgCustomizeExternalTools: the Customize sheet's "External Tools" page
// (template 373) over the process's tool list (CustomizeToolList.h). The
// page edits its own copies of the tools; when the page closes they
// replace the list, and every tool whose command resolves gets its icon in
// the image manager under the next id from 8000.
#pragma once

#include "lumide/menus/CustomizeToolList.h"

#include "lumuikit/controls/CXTPBrowseEdit.h"
#include "lumuikit/resize/CXTPPropertyPage.h"
#include "lummfc/controls/CListBox.h"

#include <string>

class CDlgCustomizeExternalTools : public CXTPPropertyPage {
    LUM_DECLARE_DYNAMIC(CDlgCustomizeExternalTools)
public:
    CDlgCustomizeExternalTools();
    ~CDlgCustomizeExternalTools() override;

    BOOL OnInitDialog() override;

    lumide::CustomizeToolsPage& Model() { return m_model; }
    // The icon a tool's command file shows: the file's own icon when it
    // holds one, else the IDE's program icon.
    static void RegisterToolIcon(int id, const std::string& file);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDestroy();
    void OnSelectionChange();
    void OnFieldChange();
    void OnAdd();
    void OnDelete();
    void OnMoveUp();
    void OnMoveDown();
    LUM_DECLARE_MESSAGE_MAP()

private:
    // The list and the fields again from the model.
    void ShowModel();

    lumide::CustomizeToolsPage m_model;
    CListBox m_list;
    CXTPBrowseEdit m_command, m_arguments, m_folder;
    bool m_showing = false;
    bool m_loaded = false;
};
