// CXTPFontComboBox: a combo box listing the desktop's font faces, one row
// each in the kit font enumerator's order (CXTPFontEnum, by face name
// without regard to case), each row's item data the face's record
// (CXTPLogFont, owned by the enumerator). InitControl fills it again,
// with a face chosen or none; the caller's own choosing (SelectString
// picks the first face beginning with a text) works on the rows as on
// any combo box's.
#pragma once

#include "lumuikit/controls/CXTPComboBox.h"
#include "lumuikit/misc/CXTPFontEnum.h"

class CXTPFontComboBox : public CXTPComboBox {
    LUM_DECLARE_DYNAMIC(CXTPFontComboBox)
public:
    CXTPFontComboBox() = default;

    // Empties the list and lists every face; selects the face named
    // lpszFaceName exactly (without regard to case) when there is one,
    // else none. A width above 0 becomes the drop-down's width.
    virtual void InitControl(LPCWSTR lpszFaceName = nullptr, UINT nWidth = 0);

    // The chosen face's record into lf; FALSE when none is chosen.
    BOOL GetSelFont(CXTPLogFont& lf);
    // The chosen face's name; empty when none is chosen.
    CString GetSelFontName();
    // Chooses the face of that name (without regard to case); FALSE, and
    // the choice unchanged, when the list has no such face.
    BOOL SetSelFont(LPCWSTR lpszFaceName);
    BOOL SetSelFont(const CXTPLogFont& lf) { return SetSelFont(lf.lfFaceName); }
};
