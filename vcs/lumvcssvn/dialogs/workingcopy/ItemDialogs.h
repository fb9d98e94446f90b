// The single-item dialogs: delete (the item, editable, and whether the
// local copy stays) and rename (a new name beside the old path or URL).
#pragma once

#include "lumstrings/strings/CString.h"
#include "lummfc/dialog/CDialog.h"

namespace lumvcssvn {

enum ItemDialogId : UINT {
    kRenameDialogId = 21009,
    kDeleteDialogId = 21074,
};

enum ItemControlId : int {
    kRenameNameId = 21046,
    kDeleteItemId = 21056,
    kKeepLocalId = 21057,
};

void RegisterItemDialogs(HINSTANCE module);

// Whether the item typed into the delete dialog may be deleted: inside
// the project folder (or the folder itself) once normalised.
bool IsDeletableItem(const CString& projectFolder, const CString& item);

// The old path split at its last separator: the parent ("" without one)
// and the name.
void SplitOldPath(const CString& oldPath, char16_t separator, CString& parent, CString& name);
// OK of the rename dialog is enabled while the new path differs from the
// old one in any case.
bool RenameEnabled(const CString& newPath, const CString& oldPath);

class CDlgDelete : public CDialog {
public:
    explicit CDlgDelete(const CString& projectFolder, CWnd* parent = nullptr);

    CString m_item;
    int m_keepLocal = 1;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_projectFolder;
};

class CDlgRename : public CDialog {
public:
    explicit CDlgRename(CWnd* parent = nullptr);

    CString m_oldPath;
    // Set for a URL; local paths separate with "/" here too, so the
    // separator is the same in both modes.
    int m_urlMode = 0;
    CString m_parent;
    CString m_newPath;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnNameChange();
    CString NewPath() const;

    LUM_DECLARE_MESSAGE_MAP()
};

}  // namespace lumvcssvn
