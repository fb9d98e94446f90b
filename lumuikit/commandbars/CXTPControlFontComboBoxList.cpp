// The font list and the process's font description holder, over the
// kit's font enumerator.
#include "lumuikit/commandbars/CXTPControlFontComboBoxList.h"

#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/misc/CXTPFontEnum.h"

LUM_IMPLEMENT_DYNCREATE(CXTPControlFontComboBoxList, CXTPPopupBar)

CXTPControlFontComboBoxList::CFontDescHolder::CFontDescHolder() = default;

CXTPControlFontComboBoxList::CFontDescHolder::~CFontDescHolder()
{
    Clear();
}

CXTPControlFontComboBoxList::CFontDescHolder* CXTPControlFontComboBoxList::CFontDescHolder::GetInstance()
{
    static CFontDescHolder holder;
    return &holder;
}

void CXTPControlFontComboBoxList::CFontDescHolder::Clear()
{
    for (INT_PTR i = 0; i < m_arrayFonts.GetSize(); ++i)
        delete m_arrayFonts[i];
    m_arrayFonts.RemoveAll();
}

void CXTPControlFontComboBoxList::CFontDescHolder::EnumFontFamilies()
{
    Clear();
    CXTPFontEnum& fonts = CXTPFontEnum::Get();
    fonts.Init();
    CList<CXTPLogFont, CXTPLogFont&>& list = fonts.GetFontList();
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        const CXTPLogFont& font = list.GetNext(pos);
        auto* desc = new CFontDesc;
        desc->m_strFaceName = font.lfFaceName;
        desc->m_dwFontType = font.dwType;
        desc->m_nCharSet = font.lfCharSet;
        m_arrayFonts.Add(desc);
    }
}

CXTPControlFontComboBoxList::CXTPControlFontComboBoxList() = default;
CXTPControlFontComboBoxList::~CXTPControlFontComboBoxList() = default;

void CXTPControlFontComboBoxList::EnumFontFamilies()
{
    CFontDescHolder* holder = CFontDescHolder::GetInstance();
    holder->EnumFontFamilies();
    GetControls()->RemoveAll();
    for (INT_PTR i = 0; i < holder->m_arrayFonts.GetSize(); ++i) {
        CString caption;
        const CString& face = holder->m_arrayFonts[i]->m_strFaceName;
        for (int at = 0; at < face.GetLength(); ++at) {
            if (face[at] == u'&')
                caption += u'&';
            caption += face[at];
        }
        CXTPControl* row = GetControls()->Add(xtpControlButton, 0);
        row->SetCaption(caption);
        row->SetTag(static_cast<DWORD_PTR>(i));
        row->SetFlags(xtpFlagManualUpdate);
    }
}
