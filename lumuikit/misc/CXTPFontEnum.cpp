// The font enumerator over the framework's fontconfig family list.
#include "lumuikit/misc/CXTPFontEnum.h"

#include "lummfc/dialog/CFontDialog.h"
#include "lummfc/gdi/CDC.h"

#include <algorithm>

namespace {

// CString's order without regard to ASCII case, on the names as they are
// (the sort compares each name many times: no copies).
int CompareNoCase(const std::u16string& a, const std::u16string& b)
{
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; };
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const char16_t x = lower(a[i]), y = lower(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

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
    std::stable_sort(families.begin(), families.end(),
                     [](const std::u16string& a, const std::u16string& b) { return CompareNoCase(a, b) < 0; });
    std::u16string previous;
    for (const std::u16string& family : families) {
        // A face a LOGFONTW cannot name is no use to a font record, and
        // names that differ only in case are one face to the lookups.
        if (family.empty() || family.size() >= size_t(LF_FACESIZE))
            continue;
        if (!previous.empty() && CompareNoCase(previous, family) == 0)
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
