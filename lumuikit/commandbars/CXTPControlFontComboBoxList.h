// CXTPControlFontComboBoxList: the drop-down list of a font combo, one row
// a font face, and its font description holder: the process's list of the
// desktop's faces (made on first use, destroyed at exit), listed again on
// every EnumFontFamilies so that a face installed meanwhile shows.
#pragma once

#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lumstrings/collections/CArray.h"
#include "lummfc/gdi/GdiTypes.h"

class CXTPControlFontComboBoxList : public CXTPPopupBar {
    LUM_DECLARE_DYNCREATE(CXTPControlFontComboBoxList)
public:
    // One face: its name, font type word (TRUETYPE_FONTTYPE for scalable
    // faces) and character set.
    struct CFontDesc {
        CString m_strFaceName;
        DWORD m_dwFontType = 0;
        BYTE m_nCharSet = DEFAULT_CHARSET;
    };

    class CFontDescHolder {
    public:
        CFontDescHolder();
        ~CFontDescHolder();
        CFontDescHolder(const CFontDescHolder&) = delete;
        CFontDescHolder& operator=(const CFontDescHolder&) = delete;

        // The process's holder.
        static CFontDescHolder* GetInstance();
        // Lists the faces again, in the font enumerator's order.
        void EnumFontFamilies();
        // The faces of the last listing (the holder owns them).
        CArray<CFontDesc*, CFontDesc*> m_arrayFonts;

    private:
        void Clear();
    };

    CXTPControlFontComboBoxList();
    ~CXTPControlFontComboBoxList() override;

    // One row a face of the holder's listing (the rows replaced), each
    // with the face's index in the listing as its tag.
    void EnumFontFamilies();
};
