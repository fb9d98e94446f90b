// Cy_SubEditLayout: opening a container for editing, dimming the rest of
// the form, the keys of the open container and the messages around its end.
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumwidgets/Tab/Cy_TabComponent.h"
#include "lumwidgets/Tab/Cy_Tabpage.h"
#include "platform/window/WinUser.h"

// Keeps one container open for editing and brackets the edit with messages to the parent of the
// design window. BeginSubEdit records the container and its rectangle; while m_bSubEditing is set,
// DrawBackDisable shades the layout area and draws the container over it, and IsInSubEditScope
// tells which objects lie inside. EditTabComponent works on m_pContainer, so it has an effect only
// after BeginSubEdit. The three ways out meet in End, which announces the end, puts the position
// mode back, drops the container and reports that it has finished.
CY_IMPLEMENT_TYPE(Cy_SubEditLayout, Cy_PIDLayout, "SubEditLayout")

Cy_SubEditLayout::Cy_SubEditLayout() : Cy_PIDLayout(CY_PIDLAYOUT_SUBEDIT, 1), m_brushDim(Cy_Colorref(50, 50, 50)) {}

Cy_SubEditLayout::~Cy_SubEditLayout() = default;

const char* Cy_SubEditLayout::GetTypeName() const
{
    return _TypeName();
}

void Cy_SubEditLayout::DrawBack(Cy_Painter& painter)
{
    if (m_pPIDFormBase && m_pPIDFormBase->IsShowSubLayoutName())
        DrawSubLayoutName(painter, m_bSubEditing ? m_pContainer : m_pPIDFormBase);
}

Cy_FormBase* Cy_SubEditLayout::InnerFormOf(Cy_Object* container)
{
    if (!container)
        return nullptr;
    if (auto* over = CyObjectAs<Cy_FormBase>(container->GetSuperObject()))
        return over;
    return CyObjectAs<Cy_FormBase>(container);
}

void Cy_SubEditLayout::DrawSubLayoutName(Cy_Painter& painter, Cy_Object* container)
{
    Cy_PIDFormBase* surface = m_pPIDFormBase;
    if (!m_bLayoutName || !surface || !container)
        return;
    for (int i = 0; i < container->GetChildCount(); ++i) {
        Cy_Object* child = container->GetChild(i);
        if (!child)
            continue;
        // Neither the open container nor a Tab gets a label of its own, but the recursive call at
        // the end of the loop still descends into both.
        if (child != m_pContainer && CyObjectAs<Cy_FormBase>(child) && !child->IsInstanceOf("Tab")) {
            const Cy_Object* placed = child;
            if (CyObjectAs<Cy_Tabpage>(child)) {
                // Only the page the Tab shows, labelled at the Tab's corner.
                auto* tab = CyObjectAs<Cy_TabComponent>(container);
                // This continue also skips the recursion, so forms nested in a page that is not
                // showing get no label either.
                if (!tab || tab->GetChild(tab->GetTabIndex()) != child)
                    continue;
                placed = tab;
            }
            Cy_Rect rect = surface->GetRectRoot(placed, CYGETRECT_FORM, CYGETSTEPRECT_NONE);
            surface->ConvertToBaseRect(rect, 0, 1);
            if (Cy_FormBase* form = InnerFormOf(child)) {
                const double saved = painter.BeginOpacity(50);
                painter.CyDrawText(m_fontLayoutName, Cy_Colorref(0, 0, 0), rect.left + 2, rect.top - 2,
                                   form->GetCurrentLayoutName());
                painter.EndOpacity(saved);
            }
        }
        DrawSubLayoutName(painter, child);
    }
}

void Cy_SubEditLayout::OnMouseMove(Cy_Point)
{
    if (m_bSubEditing)
        InvalidateLayout(0, 1, 1, 1);
}

// SendMessageW waits until the parent has handled the message, so the state its handler may look
// at must be ready before the call.
int Cy_SubEditLayout::Send(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    Cy_PIDFormBaseWnd* window = m_pPIDFormBase ? m_pPIDFormBase->GetFormBaseWnd() : nullptr;
    const HWND handle = window ? window->GetWindowHandle() : nullptr;
    const HWND parent = handle ? GetParent(handle) : nullptr;
    if (!parent)
        return 0;
    (void)SendMessageW(parent, message, WPARAM(wParam), LPARAM(lParam));
    return 1;
}

void Cy_SubEditLayout::DrawBackDisable(Cy_Painter& painter)
{
    // A parent that repaints on 2227 paints again inside this pass: that
    // nested paint neither dims a second time nor tells the parent again.
    if (!m_bSubEditing || !m_pPIDFormBase || m_bTellingDimmed)
        return;
    // The whole area is shaded first and the container drawn afterwards; the other way round it
    // would be dimmed with the rest.
    const double saved = painter.BeginOpacity(30);
    painter.FillRectangle(m_brushDim, m_rcLayout);
    painter.EndOpacity(saved);
    Cy_GridLayout* grid = m_pPIDFormBase->GetGridLayoutPtr();
    Cy_FormBase* inner = InnerFormOf(m_pContainer);
    if (grid && inner) {
        const Cy_Rect rect = m_pPIDFormBase->GetRectRoot(m_pContainer, CYGETRECT_FORM, CYGETSTEPRECT_NONE);
        grid->DrawSubLayoutWidget(inner, rect, painter);
        grid->DrawSubLayoutDotMatrix(rect, painter);
    }
    m_bTellingDimmed = 1;
    (void)Send(kDimmedMessage, 0, 0);
    m_bTellingDimmed = 0;
}

int Cy_SubEditLayout::BeginSubEdit(Cy_Object* container)
{
    m_pContainer = container;
    m_bSubEditing = 1;
    if (m_pPIDFormBase) {
        m_rcStart = m_pPIDFormBase->GetRectRoot(container, CYGETRECT_FORM, CYGETSTEPRECT_NONE);
        (void)m_pPIDFormBase->ClearTracker(nullptr);
        (void)m_pPIDFormBase->OnUpdateSelection();
    }
    InvalidateLayout(1, 1, 1, 1);
    return 1;
}

// Only ancestors are compared, so the open container itself gives 0. With a page open in a Tab, a
// button on the page is in scope, while the page and the Tab are not.
int Cy_SubEditLayout::IsInSubEditScope(const Cy_Object* object) const
{
    if (!m_bSubEditing)
        return 1;
    if (!object)
        return 0;
    // A parent chain is short; the bound keeps a malformed one from looping.
    int step = 0;
    for (const Cy_Object* up = object->GetParentObject(); up && step < 256; up = up->GetParentObject(), ++step)
        if (up == m_pContainer)
            return 1;
    return 0;
}

// EditTabComponent and End must reach the same object, so m_nTabMode and m_pContainer have to stay
// unchanged between the two. For an open page, mode 1 gives its Tab and mode 0 the page.
Cy_Object* Cy_SubEditLayout::PositionTarget() const
{
    if (!m_pContainer)
        return nullptr;
    return m_nTabMode ? m_pContainer->GetParentObject() : m_pContainer;
}

void Cy_SubEditLayout::EditTabComponent(int tabMode)
{
    if (!m_pContainer)
        return;
    m_nTabMode = tabMode;
    Cy_Object* target = PositionTarget();
    if (!target)
        return;
    // End writes this name back as the position type, and takes a non-empty name as the sign that
    // the mode was switched. A value that cannot be read is kept as an empty text.
    m_strSavedPositionName = Cy_XString("position2");
    Cy_Variant value;
    m_strSavedPositionValue =
        target->GetProperty(m_strSavedPositionName, value) == 0 ? value.Deref().ToString() : Cy_XString("");
    (void)target->SetProperty(Cy_XString("positiontype"), Cy_Variant(Cy_XString("position")));
}

void Cy_SubEditLayout::End(int kind, int argument)
{
    if (!m_bSubEditing)
        return;
    // Cleared before the first message, so an end method called from the parent's handler returns
    // at the check above. m_pContainer is still set then, so the handler can ask which container
    // is closing.
    m_bSubEditing = 0;
    m_rcStart = Cy_Rect();
    // Save sends 2230 with 1 and 0, cancel sends 2231 with 0 and 0, and EndCompleteEdit(5) sends
    // 2230 with 0 and 5.
    const unsigned begins = kind == 2 ? kCancellingMessage : kEndingMessage;
    if (!Send(begins, kind == 0 ? 1 : 0, kind == 1 ? argument : 0))
        return;
    // The position mode goes back only where EditTabComponent switched it.
    if (Cy_Object* target = PositionTarget(); target && !m_strSavedPositionName.IsEmpty()) {
        (void)target->SetProperty(Cy_XString("positiontype"), Cy_Variant(m_strSavedPositionName));
        // Complete and cancel both write the saved text back; only save leaves the value as it now
        // stands.
        if (kind != 0)
            (void)target->SetProperty(m_strSavedPositionName, Cy_Variant(m_strSavedPositionValue));
    }
    // Reset only after the position is written, because PositionTarget reads both m_nTabMode and
    // m_pContainer. A name left behind would make a later End write an old position.
    m_strSavedPositionName = Cy_XString();
    m_nTabMode = 0;
    m_pContainer = nullptr;
    if (m_pPIDFormBase) {
        (void)m_pPIDFormBase->ClearTracker(nullptr);
        (void)m_pPIDFormBase->OnUpdateSelection();
    }
    (void)Send(kEndedMessage, kind == 0 ? 1 : 0, 0);
}

void Cy_SubEditLayout::EndSaveEdit() { End(0, 0); }
void Cy_SubEditLayout::EndCompleteEdit(int argument) { End(1, argument); }
void Cy_SubEditLayout::EndCancelEdit() { End(2, 0); }

void Cy_SubEditLayout::OnKeyDown(unsigned int& key)
{
    Cy_PIDFormBase* surface = m_pPIDFormBase;
    if (!surface)
        return;
    // 9, 13 and 27 are Tab, Enter and Escape; 16 and 17 are Shift and Ctrl. Shift is asked first,
    // so Ctrl+Shift+Tab acts as Shift+Tab.
    switch (key) {
    case 9:
        if (surface->IsKeyPressed(16))
            surface->SelectNextComponent(1);
        else if (surface->IsKeyPressed(17))
            (void)surface->ForwardSpecialAction(CYPIDSPECACT_CTRLTAB);
        else
            surface->SelectNextComponent(0);
        return;
    case 13:
        if (surface->IsKeyPressed(17))
            EndSaveEdit();
        else
            EndCompleteEdit(0);
        return;
    case 27: EndCancelEdit(); return;
    default: (void)surface->RunKeyCommand(key); return;
    }
}
