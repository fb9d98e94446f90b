// CTiBrowseEdit: the kit browse edit that asks its owner before it takes a
// chosen folder or file. The path goes to the owner (else the parent) as
// WM_BROWSE_PATH_CHOSEN, wParam a pointer to the path (CString), lParam 0;
// only a negative answer puts the path into the field. An owner answering
// 0 (or not handling the message) has set the text itself, a path
// relative to the project say, or refused it.
#pragma once

#include "lumuikit/controls/CXTPBrowseEdit.h"

#define WM_BROWSE_PATH_CHOSEN (WM_USER + 2000)

class CTiBrowseEdit : public CXTPBrowseEdit {
    LUM_DECLARE_DYNCREATE(CTiBrowseEdit)

protected:
    void OnPathChosen(const CString& strPath) override;
};
