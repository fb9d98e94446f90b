// UserObjectAddPage: a page of the user object dialog's add modes (Add
// Function, Add Override, Add Property). The dialog hands it the scanned
// script, creates it over its page area, asks it whether OK is on and
// runs its Apply on OK; a failed Apply keeps the dialog open.
#pragma once

#include "lumide/wizards/core/userobject/UserObjectScan.h"

class CRect;
class CWnd;

namespace lumide::wizards {

class UserObjectAddPage {
public:
    virtual ~UserObjectAddPage() = default;
    // Before the page is made: what the script declares.
    virtual void SetScan(const UserObjectScan& scan) = 0;
    virtual bool CreatePage(CWnd* parent, const CRect& place) = 0;
    virtual bool CanApply() = 0;
    virtual bool Apply() = 0;
    // The page's main control gets the focus.
    virtual void FocusMain() = 0;
};

}  // namespace lumide::wizards
