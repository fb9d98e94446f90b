// The combo's layout (the edit part and the drop button side by side, one
// pixel apart), the drawing of its own background (the parts draw
// themselves), the styles it answers for its parts, and what screen
// readers ask of it.
//
//   |<------------- edit part ------------->| |<--- button --->|
//   left                            right-b-2   right-b-1    right
//
// b, the button's width: h - 2 without a "buttonsize" (h the padded
// client height), 0 for one given but left at its default, else its
// number (-1 meaning h - 2).
#include "lumwidgets/List/Cy_Combo.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Common/Cy_WidgetDraw.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/List/Cy_ListBox.h"

#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"

#include <algorithm>

using namespace cy_widget_draw;

namespace {

// Pseudo states above this number are looked up as special states first in AnswerItemStyle; at or
// below it, the assigned or bound item value comes first.
constexpr int kPseudoNormal = 1;

// Turns an inside-out rectangle round by swapping edges. A narrow combo produces these: with a
// client 20 wide and 30 high, b is 28 and the edit would run from 0 to -10, which becomes -10 to
// 0.
Cy_Rect Normalised(Cy_Rect rect)
{
    if (rect.left > rect.right)
        std::swap(rect.left, rect.right);
    if (rect.top > rect.bottom)
        std::swap(rect.top, rect.bottom);
    return rect;
}

}  // namespace

// --- layout ---------------------------------------------------------------------------------

int32_t Cy_Combo::OnRecalcLayout()
{
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    (void)GetClientRectPadding(client, CyStyleValueOf<Cy_Padding>(*this, padding, "padding"));
    const int h = client.Height();
    // With no room left inside the padding, both parts and an open popup keep their last places.
    if (client.Width() <= 0 || h <= 0)
        return 0;
    // For a 100 by 22 client without a "buttonsize", b is 20: the button runs from 79 to 100 and
    // the edit from 0 to 78.
    int b = h - 2;
    auto* size = CyStyleValueOf<Cy_Scalar>(*this, m_buttonsize, "buttonsize");
    if (size && CyIsStyleValueSet(size) && !size->GetValue().IsEmptyOrNull()) {
        // -1 leaves b at h - 2; other numbers are taken as they stand, with no clamp to the
        // client, which is why both rectangles go through Normalised.
        if (const int number = NumberOf(size->GetValue()); number != -1)
            b = number;
    } else if (m_buttonSizeGiven) {
        // Present but left at its default: no button to speak of.
        b = 0;
    }
    if (m_dropButton)
        (void)m_dropButton->MovePosition(Normalised(Cy_Rect(client.right - b - 1, client.top, client.right,
                                                            client.top + h)));
    if (m_edit)
        (void)m_edit->MovePosition(Normalised(Cy_Rect(client.left, client.top, client.right - b - 2, client.bottom)));
    // An open popup has to follow the combo when its layout changes. Only the corner of the
    // computed rectangle is used, so the popup keeps its size.
    if (IsDropped() && m_popup) {
        Cy_Rect current;
        (void)m_popup->GetCanvasRect(current, CY_COORD_SCREEN);
        const Cy_Rect placed = CalcPopupRect(current);
        (void)m_popup->Move(placed.left, placed.top);
    }
    return 0;
}

// --- drawing ---------------------------------------------------------------------------------

int32_t Cy_Combo::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    // Refuses a canvas that isn't a painter, a combo not yet created, and a nested call made while
    // a paint is still running.
    if (!painter || !createdMarker || paintStatus == kPainting)
        return -1;
    (void)RequestRefStyleChildCtrl();
    // The state changes before the handler is told, so a Redraw asked for from here until the end
    // of the paint is dropped by the check in Redraw.
    Change(paintStatus, previousPaintStatus, kPainting);
    (void)onchange_paint(nullptr);
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    // An empty client still passes through both state changes and reports -1, having drawn
    // nothing.
    int32_t result = -1;
    if (client.Width() > 0 && client.Height() > 0) {
        Cy_BackGround* back = CyStyleValueOf<Cy_BackGround>(*this, background, "background");
        Cy_Gradations* gradient = CyStyleValueOf<Cy_Gradations>(*this, gradation, "gradation");
        // The image goes over the plain background or gradient, and only when that step returned 0
        // and a background style exists.
        if (DrawBackGround(painter, client, back, gradient) == 0 && back)
            (void)DrawBackGroundImage(painter, client, back, 0);
        result = 0;
    }
    // Must be reached on every path after kPainting is set: otherwise the check at the top would
    // turn away later paints and Redraw would stay silent.
    Change(paintStatus, previousPaintStatus, kPainted);
    (void)onchange_paint(nullptr);
    return result;
}

void Cy_Combo::Redraw(int kind)
{
    // Nothing is asked of the canvas before the first paint has ended.
    if (!IsVisible() || paintStatus != kPainted)
        return;
    Cy_ContainerComponent::Redraw(kind);
}

// --- the parts' styles ----------------------------------------------------------------------------

Cy_BindExprProperty* Cy_Combo::ItemHolder(const Cy_XString& name)
{
    struct Item {
        const char* asked;
        Cy_BindExprProperty Cy_Combo::*holder;
    };
    // Keyed by the names the list asks with, so "color" finds m_itemcolor while "itemcolor" itself
    // finds nothing. A new item property needs a row here before AnswerItemStyle can answer it.
    static constexpr Item kItems[] = {
        {"color", &Cy_Combo::m_itemcolor},
        {"font", &Cy_Combo::m_itemfont},
        {"itembackground", &Cy_Combo::m_itembackground},
        {"itemborder", &Cy_Combo::m_itemborder},
        {"itembordertype", &Cy_Combo::m_itembordertype},
        {"itemgradation", &Cy_Combo::m_itemgradation},
        {"itempadding", &Cy_Combo::m_itempadding},
        {"itemaccessibility", &Cy_Combo::m_itemaccessibility},
    };
    for (const Item& item : kItems)
        if (name == item.asked)
            return &(this->*item.holder);
    return nullptr;
}

// Tries three sources in order: the style of a special state, the combo's own item property
// (assigned, bound or computed), then the general style. For "color" in state 2 that is
// "itemcolor" in state 2, m_itemcolor, then "color" in state 2. Returns 1 when out holds a style
// object, 0 when the name is unknown or nothing was found.
int32_t Cy_Combo::AnswerItemStyle(const Cy_XString& name, Cy_Variant& out, int pseudo, int row, int withRow)
{
    Cy_BindExprProperty* holder = ItemHolder(name);
    if (!holder)
        return 0;
    // The list asks for "color" and "font"; the combo keeps them as
    // "itemcolor" and "itemfont".
    const bool plain = name == "color" || name == "font";
    const Cy_XString own = plain ? Cy_XString("item") + name : name;
    // A special state goes ahead of the item property, so that a row's bound colour doesn't hide
    // the style of that state.
    if (pseudo > kPseudoNormal) {
        (void)GetStyleRealValue(own, pseudo, out);
        if (CyIsStyleValueSet(out.ToObject()))
            return 1;
    }
    if (holder->IsNotNull() || holder->isSetBindExpr()) {
        // Without a row, the expression or bound column is evaluated for row 0.
        out = holder->GetRealValue(this, withRow ? row : 0, 0);
        if (CyIsStyleValueSet(out.ToObject()))
            return 1;
    }
    // Drops whatever the earlier steps left in out, so that the final test sees only the result of
    // this last lookup.
    out.Clear();
    (void)GetStyleRealValue(pseudo > kPseudoNormal && plain ? name : own, pseudo, out);
    return out.ToObject() ? 1 : 0;
}

// The form of the request that carries a row, in a. The list's requests are all settled here, with
// item styles computed for that row; other requesters go on to the overload without one.
int32_t Cy_Combo::OnRequestRefStyleValue(const Cy_Object* requester, unsigned& cache, const Cy_XString& name,
                                         Cy_Variant& out, int pseudo, int a, int)
{
    if (requester && requester == static_cast<const Cy_Object*>(m_list.Get())) {
        if (name == "accessibility")
            return GetStyleRealValue(cache, name, pseudo, out);
        if (name == "opacity")
            return GetStyleValue(opacity, cache, name, out, pseudo, nullptr);
        if (name == "itemheight")
            return GetStyleValue(m_itemheight, cache, name, out, pseudo, nullptr);
        return AnswerItemStyle(name, out, pseudo, a, 1);
    }
    return OnRequestRefStyleValue(requester, cache, name, out, pseudo);
}

int32_t Cy_Combo::OnRequestRefStyleValue(const Cy_Object* requester, unsigned& cache, const Cy_XString& name,
                                         Cy_Variant& out, int pseudo)
{
    // The edit shares the combo's own color, align and font rather than the item ones. Its
    // "caretcolor" is kept under another name, "editcaretcolor", and is looked up under that.
    if (requester && requester == static_cast<const Cy_Object*>(m_edit.Get())) {
        if (name == "color")
            return GetStyleValue(color, cache, name, out, pseudo, nullptr);
        if (name == "align")
            return GetStyleValue(align, cache, name, out, pseudo, nullptr);
        if (name == "font")
            return GetStyleValue(font, cache, name, out, pseudo, nullptr);
        if (name == "caretcolor")
            return GetStyleValue(m_editcaretcolor, cache, Cy_XString("editcaretcolor"), out, pseudo, nullptr);
        return 0;
    }
    if (requester && requester == static_cast<const Cy_Object*>(m_list.Get())) {
        if (name == "opacity")
            return GetStyleValue(opacity, cache, name, out, pseudo, nullptr);
        if (name == "itemheight")
            return GetStyleValue(m_itemheight, cache, name, out, pseudo, nullptr);
        if (name == "buttonsize")
            return GetStyleValue(m_buttonsize, cache, name, out, pseudo, nullptr);
        // Stopped before AnswerItemStyle, which would otherwise answer "itemaccessibility" with
        // the value of row 0 for a request that names no row.
        if (name == "itemaccessibility" || name == "accessibility")
            return 0;
        return AnswerItemStyle(name, out, pseudo, -1, 0);
    }
    return 0;
}

// --- accessibility -----------------------------------------------------------------------------

int Cy_Combo::GetAccessibleRole(int child)
{
    switch (child) {
    case 1: return kRoleText;
    case 2: return kRolePushButton;
    case 3: return kRoleList;
    default: return kRoleComboBox;
    }
}

// While the list is open it answers for the combo, here and in AccessibleLocation, with the
// arguments passed on unchanged; closed, the container base answers.
int Cy_Combo::AccessibleHitTest(int x, int y)
{
    if (IsDropped())
        return m_list->AccessibleHitTest(x, y);
    return Cy_ContainerComponent::AccessibleHitTest(x, y);
}

int Cy_Combo::AccessibleLocation(int child, Cy_Rect& rect)
{
    if (IsDropped())
        return m_list->AccessibleLocation(child, rect);
    return Cy_ContainerComponent::AccessibleLocation(child, rect);
}

int Cy_Combo::GetAccessibleSelection(Cy_VariantArray& selection)
{
    // -1 is no selection, and leaves the selection array untouched. Otherwise the index moves up
    // by one, since child numbers start at 1: index 0 is reported as child 1, which
    // GetAccessibleName turns back into row 0.
    if (m_index == -1)
        return -1;
    (void)selection.Add(Cy_Variant(int32_t(m_index + 1)));
    return 0;
}

// Names a row by the first of these that isn't empty: the "label" of its accessibility object, its
// item text, the combo's tooltip. Child 0 or below is the combo itself and goes to the base.
Cy_XString Cy_Combo::GetAccessibleName(int child)
{
    if (child <= 0)
        return Cy_ContainerComponent::GetAccessibleName(child);
    const int row = child - 1;
    Cy_Variant label;
    if (m_itemaccessibility.IsNotNull() || m_itemaccessibility.isSetBindExpr())
        label = m_itemaccessibility.GetRealValue(this, row, 0);
    // A value that isn't an object, or whose label can't be read or is empty, falls through to the
    // item text.
    if (Cy_Object* object = label.ToObject()) {
        Cy_Variant text;
        if (object->GetProperty(Cy_XString("label"), text) == 0 && !text.Deref().ToString().IsEmpty())
            return text.Deref().ToString();
    }
    const Cy_XString shown = GetItemText(row);
    if (!shown.IsEmpty())
        return shown;
    // The tooltip belongs to the combo, so rows without a text of their own share it.
    Cy_Variant tip;
    (void)GetProperty(Cy_XString("tooltiptext"), tip);
    return tip.Deref().IsEmptyOrNull() ? Cy_XString() : tip.Deref().ToString();
}

Cy_XString Cy_Combo::OnRequestParentAccessibleName(Cy_VisualObject* child)
{
    // With m_announceName set, the child hears the parent's name, a space, then the combo's own
    // name (child 0); otherwise the base decides.
    if (!m_announceName)
        return Cy_ContainerComponent::OnRequestParentAccessibleName(child);
    Cy_XString name = GetParentAccessibleName();
    name += " ";
    name += Cy_ContainerComponent::GetAccessibleName(0);
    return name;
}

int Cy_Combo::OnRequestOperationChildCtrl(Cy_VisualObject* child, int operation)
{
    // The conditional covers the whole test: an edit gets 1 for operation 1, and for operation 2
    // only while m_announceName is set. Other children get 0.
    if (child && child->IsInstanceOf(Cy_Edit::_TypeCode()))
        return operation == 1 || (operation == 2 && m_announceName) ? 1 : 0;
    return 0;
}

int32_t Cy_Combo::ReservedMethod(int code, void* data, int size, void* out)
{
    (void)data;
    (void)size;
    // Code 1 asks whether the popup is showing. The return value says only that the code was
    // understood; the answer goes to out as an int32_t, and a null out is accepted.
    if (code != 1)
        return 0;
    if (out)
        *static_cast<int32_t*>(out) = m_popup && m_popup->IsPopup() ? 1 : 0;
    return 1;
}
