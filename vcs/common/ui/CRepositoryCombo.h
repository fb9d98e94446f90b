// CRepositoryCombo: the combo box of saved repository URLs in the
// Subversion dialogs. Enter in it does not reach the combo: the dialog
// gets WM_USER + 1 (1025) with both parameters 0 and acts on the URL
// typed or chosen.
#pragma once

#include "lummfc/controls/CComboBox.h"

class CRepositoryAuthList;

class CRepositoryCombo : public CComboBox {
public:
    // The message posted to the parent for Enter.
    static constexpr UINT kEnterMessage = WM_USER + 1;

    // Adds the URL of every saved login, in their order; nothing is
    // removed first, so a dialog calls it once as it initialises.
    void FillFromSavedLogins(const CRepositoryAuthList& logins);

    BOOL PreTranslateMessage(MSG* pMsg) override;
};
