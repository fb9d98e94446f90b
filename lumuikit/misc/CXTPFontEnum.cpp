// The font enumerator over fontconfig.
#include "lumuikit/misc/CXTPFontEnum.h"

CXTPLogFont::CXTPLogFont() : LOGFONTW{} {}
CXTPLogFont::CXTPLogFont(const LOGFONTW& lf, DWORD dwFontType) : LOGFONTW(lf), dwType(dwFontType) {}

CXTPFontEnum& CXTPFontEnum::Get()
{
    static CXTPFontEnum fonts;
    return fonts;
}
void CXTPFontEnum::Init(CDC*, BYTE) {}
CList<CXTPLogFont, CXTPLogFont&>& CXTPFontEnum::GetFontList() { return m_listFonts; }
BOOL CXTPFontEnum::DoesFontExist(const CString&) { return FALSE; }
const CXTPLogFont* CXTPFontEnum::FindFont(const CString&) { return nullptr; }
int CXTPFontEnum::GetMaxWidth() { return 0; }
void CXTPFontEnum::EnsureListed() { m_listed = true; }
