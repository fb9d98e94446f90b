// CXTPEdit: the kit's edit field, a masked edit (CXTPMaskEditT) over the
// framework's edit with the kit's select-all. Its change notifications
// stay free for a derived class's reflection entries.
#pragma once

#include "lumuikit/controls/CXTPMaskEdit.h"

class CXTPEdit : public CXTPMaskEditT<CEdit> {
    LUM_DECLARE_DYNAMIC(CXTPEdit)
public:
    CXTPEdit() = default;

    // Selects the whole text.
    void SelectAll() { SetSel(0, -1); }
};
