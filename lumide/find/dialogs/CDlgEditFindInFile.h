// CDlgEditFindInFile: the modal "Find In Files" dialog (template 132). The
// caller fills the request's text and folder; the boxes open with those
// presets and the stored histories, "Include su&b-folders" checked.
// "&Find All" refuses an empty box (the focus goes there), else saves the
// three histories and closes with IDOK, the request holding the boxes'
// texts as typed and the four flags.
#pragma once

#include "lumide/controls/edit/QDCaptions.h"
#include "lumide/find/FindDialogModel.h"
#include "lumide/frame/FramePorts.h"

#include "lummfc/controls/CComboBox.h"
#include "lummfc/dialog/CDialog.h"
#include "lumuikit/controls/CXTPButton.h"

class CDlgEditFindInFile : public CDialog {
public:
    CDlgEditFindInFile(lumide::FindInFilesRequest& request, CWnd* parent);
    ~CDlgEditFindInFile() override;

    BOOL OnInitDialog() override;
    // Enter: as "&Find All".
    void OnOK() override { OnFindAll(); }

    CXTPButton& BrowseButton() { return m_browse; }
    CQDGroupBox& OptionsGroup() { return m_options; }

protected:
    void OnFindAll();
    void OnBrowse();
    LUM_DECLARE_MESSAGE_MAP()

private:
    void Fill(CComboBox& box, const std::vector<CString>& items);
    std::vector<CString> Items(const CComboBox& box) const;
    CString Text(int id) const;

    lumide::FindInFilesRequest& m_request;
    CString m_presetFolder;
    CComboBox m_text;
    CComboBox m_types;
    CComboBox m_folder;
    CXTPButton m_browse;
    CQDGroupBox m_options;
};
