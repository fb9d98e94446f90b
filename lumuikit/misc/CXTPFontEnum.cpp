// The font enumerator over the framework's fontconfig family list.
#include "lumuikit/misc/CXTPFontEnum.h"

#include "lummfc/dialog/CFontDialog.h"
#include "lummfc/gdi/CDC.h"

#include <algorithm>

CXTPLogFont::CXTPLogFont() : LOGFONTW{} {}

CXTPLogFont::CXTPLogFont(const LOGFONTW& lf, DWORD dwFontType) : LOGFONTW(lf), dwType(dwFontType) {}

CXTPFontEnum& CXTPFontEnum::Get()
{
    static CXTPFontEnum fonts;
    return fonts;
}

void CXTPFontEnum::Init(CDC*, BYTE)
{
    m_listFonts.RemoveAll();
    std::vector<std::u16string> families = lummfc::FontFamilies();
    std::stable_sort(families.begin(), families.end(), [](const std::u16string& a, const std::u16string& b) {
        return CString(a.c_str()).CompareNoCase(b.c_str()) < 0;
    });
    std::u16string previous;
    for (const std::u16string& family : families) {
        // A face a LOGFONTW cannot name is no use to a font record, and
        // names that differ only in case are one face to the lookups.
        if (family.empty() || family.size() >= size_t(LF_FACESIZE))
            continue;
        if (!previous.empty() && CString(previous.c_str()).CompareNoCase(family.c_str()) == 0)
            continue;
        previous = family;
        LOGFONTW lf{};
        lf.lfWeight = FW_NORMAL;
        lf.lfCharSet = DEFAULT_CHARSET;
        std::copy(family.begin(), family.end(), lf.lfFaceName);
        CXTPLogFont record(lf, TRUETYPE_FONTTYPE);
        m_listFonts.AddTail(record);
    }
    m_listed = true;
}

void CXTPFontEnum::EnsureListed()
{
    if (!m_listed)
        Init();
}

CList<CXTPLogFont, CXTPLogFont&>& CXTPFontEnum::GetFontList()
{
    EnsureListed();
    return m_listFonts;
}

const CXTPLogFont* CXTPFontEnum::FindFont(const CString& strFaceName)
{
    EnsureListed();
    for (POSITION at = m_listFonts.GetHeadPosition(); at != nullptr;) {
        const CXTPLogFont& record = m_listFonts.GetNext(at);
        if (strFaceName.CompareNoCase(record.lfFaceName) == 0)
            return &record;
    }
    return nullptr;
}

BOOL CXTPFontEnum::DoesFontExist(const CString& strFaceName)
{
    return FindFont(strFaceName) != nullptr;
}

int CXTPFontEnum::GetMaxWidth()
{
    EnsureListed();
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr))
        return 0;
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    int widest = 0;
    for (POSITION at = m_listFonts.GetHeadPosition(); at != nullptr;) {
        const CXTPLogFont& record = m_listFonts.GetNext(at);
        widest = std::max<int>(widest, dc.GetTextExtent(CString(record.lfFaceName)).cx);
    }
    return widest;
}
