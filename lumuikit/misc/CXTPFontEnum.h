// The kit's font enumerator: the font faces the desktop has (through
// fontconfig, as the framework's font dialog lists them), one record each
// (CXTPLogFont: the face's LOGFONTW and its font type word), sorted by face
// name without regard to case. The list is made once on first use;
// Init makes it again.
#pragma once

#include "lumstrings/collections/CList.h"
#include "lummfc/gdi/GdiTypes.h"
#include "lumstrings/strings/CString.h"

class CDC;

// A face record: the LOGFONTW followed by the font type word
// (TRUETYPE_FONTTYPE 4 for scalable faces).
struct CXTPLogFont : public LOGFONTW {
    CXTPLogFont();
    CXTPLogFont(const LOGFONTW& lf, DWORD dwFontType);

    DWORD dwType = 0;
};

#ifndef TRUETYPE_FONTTYPE
#define TRUETYPE_FONTTYPE 0x0004
#endif

class CXTPFontEnum {
public:
    // The process's enumerator.
    static CXTPFontEnum& Get();

    // Lists the faces again (a character set other than DEFAULT_CHARSET
    // keeps the faces that cover it; the kit knows only the default).
    void Init(CDC* pDC = nullptr, BYTE nCharSet = DEFAULT_CHARSET);
    CList<CXTPLogFont, CXTPLogFont&>& GetFontList();
    // Whether a face of that name (without regard to case) is listed.
    BOOL DoesFontExist(const CString& strFaceName);
    // The record of that face, or null.
    const CXTPLogFont* FindFont(const CString& strFaceName);
    // The widest face name in the default GUI font, in pixels (0 for none).
    int GetMaxWidth();

private:
    CXTPFontEnum() = default;
    void EnsureListed();

    CList<CXTPLogFont, CXTPLogFont&> m_listFonts;
    bool m_listed = false;
};
