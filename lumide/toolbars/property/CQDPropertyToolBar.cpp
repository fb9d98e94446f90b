// The property toolbar: the resource's six buttons with their tooltips and
// darkened disabled faces, and the pseudo-state combo over the selected
// component's pseudo table.
#include "lumide/toolbars/property/CQDPropertyToolBar.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/image/CXTPImageManager.h"

// Sets up the property pane's bar and fills its pseudo combo for the object the pane hands over.
// LoadToolBar has to succeed first because it creates the combo; until then the other methods
// change nothing and return their defaults. SetPseudoObject clears the combo and refills it
// through FillPseudoCombo, which stores each row's code as item data. GetSelectedPseudo reads the
// code back from there, so it depends neither on the shown text nor on the position.
LUM_IMPLEMENT_DYNCREATE(CQDPropertyToolBar, CXTPToolBar)

namespace {

const char16_t* const kTooltips[] = {u"Group Sort", u"Alphabet Sort", u"Attribute Info",
                                     u"Init Info",  u"Event Info",    u"Bind Info"};

// Codes 0 and 1 are both the plain (enabled) state.
bool SameState(int code, int state)
{
    const auto plain = [](int c) { return c == 0 || c == 1; };
    return code == state || (plain(code) && plain(state));
}

} // namespace

BOOL CQDPropertyToolBar::LoadToolBar(UINT nIDResource, BOOL bLoadIcons)
{
    if (!CXTPToolBar::LoadToolBar(nIDResource, bLoadIcons))
        return FALSE;
    // Bounded by both the six tooltips and the controls actually loaded. It runs before the combo
    // is added, so the combo keeps its own tooltip.
    for (int i = 0; i < 6 && i < GetControlCount(); ++i) {
        CXTPControl* control = GetControl(i);
        control->SetTooltip(kTooltips[i]);
        if (CXTPImageManagerIcon* icon = control->GetImage(16))
            icon->CreateDisabledIconDrak(COLORREF(-1), COLORREF(-1));
    }
    m_pPseudo = dynamic_cast<CXTPControlComboBox*>(GetControls()->Add(xtpControlComboBox, kPseudo));
    if (m_pPseudo) {
        m_pPseudo->SetStyle(xtpButtonCaption);
        m_pPseudo->SetFlags(8);
        m_pPseudo->EnableShellAutoComplete(7);
        m_pPseudo->SetWidth(180);
        m_pPseudo->SetCurSel(-1);
        m_pPseudo->SetTooltip(u"Pseudo");
        m_pPseudo->SetBeginGroup(TRUE);
        m_pPseudo->SetEnabled(FALSE);
    }
    // The new combo is empty; forgetting the old object keeps the next SetPseudoObject from taking
    // the same object for a repeat and returning early.
    m_pObject = nullptr;
    return TRUE;
}

int CQDPropertyToolBar::FillPseudoCombo(const _MAP_OBJPSEUDO_INFO* rows, int count, int state)
{
    if (!m_pPseudo)
        return -1;
    int selected = -1;
    for (int i = 0; rows && i < count; ++i) {
        const _MAP_OBJPSEUDO_INFO& row = rows[i];
        if (row.reserved == -1)
            continue;
        const int code = row.pseudoValue;
        CString text(Cy_CSSObject::GetPseudoString(code).GetString());
        // Only the plain codes get a substitute label; another code without a name is added with
        // empty text.
        if (text.IsEmpty() && (code == 0 || code == 1))
            text = u"enabled";
        // Skipped rows make the combo's index differ from i, so the item data and the result must
        // use the index returned here.
        const int index = m_pPseudo->AddString(text);
        // Going through uint32_t avoids sign extension on 64-bit: -1 is stored as 0xFFFFFFFF and
        // turns back into -1 when GetSelectedPseudo casts it to int.
        m_pPseudo->SetItemData(index, static_cast<DWORD_PTR>(static_cast<uint32_t>(code)));
        if (SameState(code, state))
            selected = index;
    }
    return selected;
}

void CQDPropertyToolBar::SetPseudoObject(Cy_Object* object, BOOL bEnable)
{
    // A repeat of the object already shown stops before the reset, which preserves the user's
    // chosen entry.
    if (!m_pPseudo || object == m_pObject)
        return;
    m_pPseudo->ResetContent();
    m_pPseudo->SetEnabled(FALSE);
    if (!object) {
        m_pObject = nullptr;
        return;
    }
    const bool visual = IsVisibleObject(object) || dynamic_cast<Cy_VisualObject*>(object) != nullptr;
    if (!visual || (m_isStyleView && m_isStyleView()))
        return;
    // Remembered before the component test, so a visual object that is no component still counts
    // as shown, with the combo empty and disabled.
    m_pObject = object;
    Cy_Component* component = Ti_object_safe_cast(object);
    if (!component)
        return;
    // Only the low 16 bits are compared with the table: 0x10002 would look for code 2.
    const int state = static_cast<uint16_t>(component->GetCurPseudo());
    const int selected = FillPseudoCombo(component->GetObjPseudoMap(), component->GetObjPseudoMapCount(), state);
    m_pPseudo->SetEnabled(bEnable);
    m_pPseudo->SetCurSel(selected);
    if (GetSafeHwnd())
        RedrawBar();
}

int CQDPropertyToolBar::GetSelectedPseudo() const
{
    const int selected = m_pPseudo ? m_pPseudo->GetCurSel() : -1;
    const int code = selected >= 0 ? static_cast<int>(m_pPseudo->GetItemData(selected)) : 0;
    return code == 0 ? 1 : code;
}
