// The dialogs over a repository besides the authentication: checkout,
// export and import (a URL and a folder or message), create folder,
// delete with a message and save as. Their rules are RepositoryRules';
// the classes bind them to the controls. The templates are registered
// by RegisterRepositoryDialogs (resources/RepositoryTemplates.cpp).
#pragma once

#include "dialogs/repository/RepositoryRules.h"

#include "vcs/common/ui/CRepositoryCombo.h"

#include "lummfc/controls/CListCtrl.h"
#include "lummfc/dialog/CDialog.h"

#include <functional>
#include <vector>

class CRepositoryAuthList;

namespace lumvcssvn {

enum RepositoryDialogId : UINT {
    kCheckoutDialogId = 21000,
    kImportDialogId = 21008,
    kSaveAsDialogId = 21075,
    kDeleteRepositoryDialogId = 21079,
    kCreateRepositoryDialogId = 21080,
    kExportDialogId = 21081,
};

enum RepositoryControlId : int {
    kRepositoryUrlId = 21002,
    kRepositoryBrowseUrlId = 21003,
    kCheckoutFolderId = 21004,
    kCheckoutBrowseFolderId = 21005,
    kCheckoutDepthId = 21006,
    kOmitExternalsId = 21008,
    kDeleteMessageId = 21017,
    kImportMessageId = 21044,
    kIncludeIgnoredId = 21045,
    kNewNameId = 21046,
    kSaveAsNameId = 21058,
    kSaveAsListId = 21059,
    kDeleteTextId = 21060,
    kExportBrowseFolderId = 21062,
    kExportFolderId = 21063,
};

void RegisterRepositoryDialogs(HINSTANCE module);

// The folder chooser "Folder Selection", file-system folders only, owned
// by the main window: the folder without a trailing "/", or "" when
// cancelled.
CString BrowseForFolder();

// Picks a repository URL starting at the given one (the repository
// browser); false when the user cancelled.
using UrlPicker = std::function<bool(CWnd* owner, CString& url)>;

// The URL-combo dialogs: the combo is a CRepositoryCombo whose Enter acts
// as OK, and "..." beside it asks the picker.
class CUrlDialog : public CDialog {
public:
    CUrlDialog(UINT templateId, const RepositoryContext& context, CWnd* parent);

    // Input and, after IDOK, result.
    CString m_url;
    UrlPicker m_pickUrl;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    void OnPickUrl();
    // Fills the combo from the saved logins (null: left empty) and shows
    // the text.
    void ShowUrl(const CRepositoryAuthList* logins, const CString& text);
    // The combo's text; false with the focus on it when empty.
    bool ReadUrl(CString& url);
    // The folder edit's text; false with the focus on it when empty.
    bool ReadFolder(int editId, CString& folder);
    // False when the folder holds files and the user answers No.
    bool ConfirmFolder(const CString& folder);
    void OnPickFolder(int editId);

    LUM_DECLARE_MESSAGE_MAP()

    RepositoryContext m_context;
    CRepositoryCombo m_combo;
    // Import asks the picker only for a non-empty URL.
    bool m_pickNeedsUrl = false;
};

class CDlgCheckout : public CUrlDialog {
public:
    CDlgCheckout(const RepositoryContext& context, const CRepositoryAuthList& logins, CWnd* parent = nullptr);

    CString m_folder;
    int m_depth = -1;
    int m_omitExternals = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnPickCheckoutFolder() { OnPickFolder(kCheckoutFolderId); }

    LUM_DECLARE_MESSAGE_MAP()

private:
    const CRepositoryAuthList& m_logins;
};

class CDlgExport : public CUrlDialog {
public:
    explicit CDlgExport(const RepositoryContext& context, CWnd* parent = nullptr);

    CString m_folder;
    int m_omitExternals = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnFolderChange();
    void OnPickExportFolder() { OnPickFolder(kExportFolderId); }

    LUM_DECLARE_MESSAGE_MAP()
};

class CDlgImport : public CUrlDialog {
public:
    CDlgImport(const RepositoryContext& context, const CRepositoryAuthList& logins, CWnd* parent = nullptr);

    CString m_message;
    int m_includeIgnored = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    const CRepositoryAuthList& m_logins;
};

class CDlgCreateRepository : public CDialog {
public:
    explicit CDlgCreateRepository(CWnd* parent = nullptr);

    CString m_name;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnNameChange();

    LUM_DECLARE_MESSAGE_MAP()
};

class CDlgDeleteRepository : public CDialog {
public:
    explicit CDlgDeleteRepository(CWnd* parent = nullptr);

    CString m_url;
    CString m_message;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};

class CDlgSaveAs : public CDialog {
public:
    explicit CDlgSaveAs(CWnd* parent = nullptr);

    CString m_name;
    std::vector<CString> m_existing;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnNameChange();
    void OnRowDoubleClick(NMHDR*, LRESULT* result);

    LUM_DECLARE_MESSAGE_MAP()

private:
    CString m_current;
    CListCtrl m_list;
};

}  // namespace lumvcssvn
