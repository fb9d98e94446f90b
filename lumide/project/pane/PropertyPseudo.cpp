// The pseudo-state list on the property pane's toolbar (33219): it offers
// the states of the shown component's pseudo table, and picking one puts
// the component in that state and reads every row again, so the user
// edits the values of the state chosen. The style property pane follows.
#include "lumide/project/pane/CBarProperty.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "lumuikit/commandbars/CXTPControls.h"

using namespace lumide::project;

namespace property_pseudo {

// Keeps the toolbar list in step with the object shown in the grid. The update handler hands that
// object to SetPseudoTarget, which refills the list only when the object changes and otherwise
// just switches it on or off. A pick runs the other way: OnPseudoChosen takes the text, and
// ApplyPseudo turns it into a code for the component and has the grid read its values again. Both
// directions meet in m_grid.m_strPseudo, the text of the state the grid is showing.
bool IsVisual(Cy_Object* object)
{
    return object && (IsVisibleObject(object) || dynamic_cast<Cy_VisualObject*>(object) != nullptr);
}

}  // namespace property_pseudo

void CBarProperty::AddPseudoList()
{
    // Add hands back a general control; if it is not a combo box the member stays null, and the
    // methods below test for that.
    m_pPseudoList =
        dynamic_cast<CXTPControlComboBox*>(m_wndToolBar.GetControls()->Add(xtpControlComboBox, kPseudoListId));
    if (!m_pPseudoList)
        return;
    m_pPseudoList->SetStyle(xtpButtonCaption);
    m_pPseudoList->SetWidth(180);
    m_pPseudoList->SetTooltip(u"Pseudo");
    m_pPseudoList->SetBeginGroup(TRUE);
    // Stays off until SetPseudoTarget is given an object.
    m_pPseudoList->SetEnabled(FALSE);
}

// The list holds the states of the object's pseudo table (rows marked -1
// are not offered), the component's current one chosen; codes 0 and 1
// are both the plain state.
void CBarProperty::SetPseudoTarget(Cy_Object* object, bool enable)
{
    // The update handler calls this repeatedly, so the refill happens only for a different object;
    // refilling each time would put the user's pick back. An object that is not visual is
    // remembered as null.
    if (m_pPseudoList && object != m_pPseudoObject) {
        m_pPseudoList->ResetContent();
        m_pPseudoList->SetEnabled(FALSE);
        m_pPseudoObject = property_pseudo::IsVisual(object) ? object : nullptr;
        Cy_Component* component = m_pPseudoObject ? Ti_object_safe_cast(object) : nullptr;
        const _MAP_OBJPSEUDO_INFO* rows = component ? component->GetObjPseudoMap() : nullptr;
        // Only the low 16 bits of the current state are compared with the rows' codes.
        const int current = component ? static_cast<uint16_t>(component->GetCurPseudo()) : 0;
        const auto plain = [](int code) { return code == 0 || code == 1; };
        // Without a table the count is 0, so component is not touched when it is null.
        for (int i = 0, count = rows ? component->GetObjPseudoMapCount() : 0; i < count; ++i) {
            if (rows[i].reserved == -1)
                continue;
            const int code = rows[i].pseudoValue;
            CString text(Cy_CSSObject::GetPseudoString(code).GetString());
            if (text.IsEmpty() && plain(code))
                text = u"enabled";
            const int index = m_pPseudoList->AddString(text);
            // The code travels with the entry, so GetSelectedStatus need not parse the text. Going
            // through uint32_t keeps a negative code from being sign-extended: -1 is stored as
            // 0xFFFFFFFF.
            m_pPseudoList->SetItemData(index, static_cast<DWORD_PTR>(static_cast<uint32_t>(code)));
            // With current 0, a row of code 1 is chosen too. If several rows match, the last one
            // stays selected.
            if (code == current || (plain(code) && plain(current)))
                m_pPseudoList->SetCurSel(index);
        }
        if (component)
            m_pPseudoList->SetEnabled(enable ? TRUE : FALSE);
    } else if (m_pPseudoList && m_pPseudoObject) {
        m_pPseudoList->SetEnabled(enable ? TRUE : FALSE);
    }
    // Done on every call, so the grid's text follows the list even when it was not refilled.
    const Cy_XString& text = Cy_CSSObject::GetPseudoString(GetSelectedStatus());
    m_grid.m_strPseudo = CString(text.GetString());
}

// No list, no selection and code 0 all give 1, so callers see a single code for the plain state.
int CBarProperty::GetSelectedStatus() const
{
    const int index = m_pPseudoList ? m_pPseudoList->GetCurSel() : -1;
    const int code = index >= 0 ? static_cast<int>(m_pPseudoList->GetItemData(index)) : 0;
    return code == 0 ? 1 : code;
}

void CBarProperty::ApplyPseudo(const CString& text)
{
    // The same state again costs nothing: no call to the component and no reading of the rows.
    if (text == m_grid.m_strPseudo)
        return;
    Cy_Component* component = Ti_object_safe_cast(GetSuperObject(m_grid.m_pObject));
    if (!component)
        return;
    // The component must change state before ResetValues, or the rows would be read in the old
    // one.
    component->ApplyPseudoClass(Cy_CSSObject::GetPseudoCode(text.ToUtf8().c_str()));
    m_grid.m_strPseudo = text.IsEmpty() ? CString(u"enabled") : text;
    m_grid.ResetValues(true, false);
}

// A null object stands for the grid's own. With the linked view active, a style sheet view accepts
// any object and other views a visual one; in the remaining cases only a form will do.
bool CBarProperty::IsPseudoUsable(Cy_Object* object)
{
    if (!object)
        object = m_grid.m_pObject;
    if (!object)
        return false;
    if (Host().IsLinkedViewActive()) {
        if (Host().GetViewKind(m_pLinkedView) == PropertyViewKind::kCss)
            return true;
        if (property_pseudo::IsVisual(object))
            return true;
    }
    return dynamic_cast<Cy_FormBase*>(object) != nullptr;
}

void CBarProperty::OnPseudoChosen(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CXTPControlComboBox* list = m_pPseudoList;
    const int index = list ? list->GetCurSel() : -1;
    CString text = index >= 0 ? list->GetLBText(index) : CString();
    text.Trim();
    // An empty pick falls back to the present state, which makes ApplyPseudo return at once; the
    // style pane is still refreshed.
    if (text.IsEmpty())
        text = m_grid.m_strPseudo;
    ApplyPseudo(text);
    Host().ShowInStylePane(m_grid.m_pObject);
}

void CBarProperty::OnUpdatePseudoList(CCmdUI*)
{
    SetPseudoTarget(m_grid.m_pObject, IsPseudoUsable(m_grid.m_pObject));
}
