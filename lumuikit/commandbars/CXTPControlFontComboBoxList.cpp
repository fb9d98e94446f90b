// The font list and the process's font description holder, over the
// kit's font enumerator.
#include "lumuikit/commandbars/CXTPControlFontComboBoxList.h"

#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "XTPPopupTracker_p.h"
#include "lumuikit/misc/CXTPFontEnum.h"

// Fills a popup bar with one row for each font the enumerator lists. EnumFontFamilies has the
// process-wide holder rebuild its descriptions, then makes the rows from them, so the holder must
// be refreshed first. Each row's tag is its index in that shared array.
LUM_IMPLEMENT_DYNCREATE(CXTPControlFontComboBoxList, CXTPPopupBar)

CXTPControlFontComboBoxList::CFontDescHolder::CFontDescHolder() = default;

CXTPControlFontComboBoxList::CFontDescHolder::~CFontDescHolder()
{
    Clear();
}

// Created on the first call and shared by all font lists.
CXTPControlFontComboBoxList::CFontDescHolder* CXTPControlFontComboBoxList::CFontDescHolder::GetInstance()
{
    static CFontDescHolder holder;
    return &holder;
}

// The holder owns the descriptions, so pointers taken from the array are invalid after this.
void CXTPControlFontComboBoxList::CFontDescHolder::Clear()
{
    for (INT_PTR i = 0; i < m_arrayFonts.GetSize(); ++i)
        delete m_arrayFonts[i];
    m_arrayFonts.RemoveAll();
}

void CXTPControlFontComboBoxList::CFontDescHolder::EnumFontFamilies()
{
    // Without this a second enumeration would add the fonts again behind the old ones.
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
    // Drops the old rows, whose tags were indexes into the array just replaced.
    GetControls()->RemoveAll();
    for (INT_PTR i = 0; i < holder->m_arrayFonts.GetSize(); ++i) {
        CXTPControl* row = GetControls()->Add(xtpControlButton, 0);
        // Escaped so that an ampersand in a face name is shown and not taken as a mnemonic.
        row->SetCaption(XTPEscapeMnemonics(holder->m_arrayFonts[i]->m_strFaceName));
        row->SetTag(static_cast<DWORD_PTR>(i));
        row->SetFlags(xtpFlagManualUpdate);
    }
}
