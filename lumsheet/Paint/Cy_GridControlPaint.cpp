// In-cell controls: the check box, combo, date, image, button and progress
// bar a cell shows for its display type, and the expand button any cell
// may show. Each has an information step, which fills the control's record
// for the cell, and a content painter, which lays the control out inside
// the cell's content rectangle.
//
// The look is borrowed from the in-cell editor's real controls: the
// editor's control of the kind is prepared for the cell, its effective
// style values are copied into the record, and the editor's control is
// bound back to the cell it is editing, so that an open editor keeps its
// state.
//
// The combo's and the date's parts, in the content rectangle (right and
// bottom edges inclusive; b the box border's widths):
//
//   box.left                                              box.right
//   |b| edit part ... |b| drop button (box height - 3 wide) |b|
#include "lumsheet/Core/Cy_Grid.h"

#include "Paint/Cy_GridPaint_p.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Button/Cy_CheckBox.h"
#include "lumwidgets/Calendar/Cy_Calendar.h"
#include "lumwidgets/Display/Cy_ProgressBar.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/List/Cy_Combo.h"

#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"

#include <algorithm>

using namespace cy_grid_paint;

namespace {

constexpr int32_t kStatusPressed = 15, kStatusOver = 17;
constexpr uint16_t kMousePressed = 71;

// One style value of a control (in the given pseudo state, 0 for its
// current one), read through the control's holder of that name; absent
// without a control, for a value of another class and for one left at its
// default.
template <class T, class C, class H>
Cy_ObjectPtrT<T> StyleOf(C* control, Cy_StyleProperty H::*holder, const char* name, int pseudo = 0)
{
    if (!control)
        return Cy_ObjectPtrT<T>();
    // The answer is held from the variant on: a value the cell makes for
    // the question lives no longer than that.
    const Cy_Variant answer = pseudo ? control->GetStyleValue(control->*holder, Cy_XString(name), pseudo, nullptr)
                                     : control->GetStyleValue(control->*holder, Cy_XString(name), nullptr);
    const Cy_ObjectPtr found(answer.Deref().ToObject());
    if (!found || !found->IsInstanceOf(T::_TypeCode()))
        return Cy_ObjectPtrT<T>();
    auto* value = static_cast<T*>(found.Get());
    return CyIsStyleValueSet(value) ? Cy_ObjectPtrT<T>(value) : Cy_ObjectPtrT<T>();
}

// The loaded image of a picture value, null for none.
void* LoadedImageOf(Cy_Object* value)
{
    auto* picture = dynamic_cast<Cy_Picture*>(value);
    Cy_ImagePtr image = picture ? picture->GetImageObject() : Cy_ImagePtr();
    return image ? image->GetLoadedImage() : nullptr;
}

int32_t BorderWidth(const Cy_Border* border, int (Cy_Border::*side)() const)
{
    return border ? std::max(0, (border->*side)()) : 0;
}

// A control alignment: the value with defaults centre and middle.
int32_t ControlAlign(const Cy_RawCell& cell, int prop, int32_t fallback)
{
    return AlignOf(Pick<Cy_Align>(cell, prop).Get(), 4, 1, fallback);
}

}  // namespace

// --- borrowing the editor's controls --------------------------------------------------------------------

Cy_Component* Cy_Grid::PrepareCellControl(int kind, Cy_RawCell* cell)
{
    (void)m_cellEdit.CreateControl(kind, cell);
    return m_cellEdit.GetControl(kind);
}

void Cy_Grid::RestoreCellControl(int kind) { (void)m_cellEdit.BindControlStyles(kind, m_cellEdit.GetEditingCell()); }

void Cy_Grid::BorrowTextControl(Cy_GridTextInfo& info, Cy_RawCell* cell, bool display, bool full)
{
    info.ctrlBackground = {};
    info.ctrlGradation = {};
    info.ctrlBorder = {};
    info.ctrlBorderType = {};
    info.ctrlMargin = {};
    info.ctrlPadding = {};
    info.ctrlAlign = {};
    info.ctrlFont = {};
    info.ctrlColor = {};
    if (!display)
        return;
    Cy_Component* edit = PrepareCellControl(Cy_CellEdit::kEditText, cell);
    if (edit) {
        info.ctrlBackground = StyleOf<Cy_BackGround>(edit, &Cy_Component::background, "background");
        info.ctrlGradation = StyleOf<Cy_Gradations>(edit, &Cy_Component::gradation, "gradation");
        info.ctrlBorder = StyleOf<Cy_Border>(edit, &Cy_Component::border, "border");
        info.ctrlBorderType = StyleOf<Cy_BorderType>(edit, &Cy_Component::bordertype, "bordertype");
        info.ctrlMargin = StyleOf<Cy_Margin>(edit, &Cy_Component::margin, "margin");
        if (full) {
            info.ctrlPadding = StyleOf<Cy_Padding>(edit, &Cy_Component::padding, "padding");
            info.ctrlAlign = StyleOf<Cy_Align>(edit, &Cy_Component::align, "align");
            info.ctrlFont = StyleOf<Cy_Font>(edit, &Cy_Component::font, "font");
            info.ctrlColor = StyleOf<Cy_Color>(edit, &Cy_Component::color, "color");
        }
    }
    RestoreCellControl(Cy_CellEdit::kEditText);
}

// --- information steps ---------------------------------------------------------------------------------

Cy_GridCheckInfo& Cy_Grid::GetCheckInfo(Cy_RawCell* cell, int32_t align, int32_t, int32_t row, int32_t pivot,
                                        int fill)
{
    Cy_GridCheckInfo& info = m_drawCaches.check;
    auto* source = dynamic_cast<Cy_Cell*>(cell);
    const bool hasData = source && (row < 0 || row < m_nRowCount);
    info.checked = hasData ? std::max(0, GetCellCheck(source, row, pivot, 0, 0)) : 0;
    info.valueText = hasData ? GetCellValue(source, row, pivot, 0).ToString() : Cy_XString();
    info.value = 1;
    if (!fill || !cell)
        return info;
    info.initialised = 1;
    info.status = m_drawCaches.checkStatus;
    info.size = 12;
    info.markStyle = 1;
    info.checkImage = nullptr;
    info.checkColour = Cy_Colorref::FromValue(0xff000000);

    auto* box = dynamic_cast<Cy_CheckBox*>(PrepareCellControl(Cy_CellEdit::kEditCheckBox, cell));
    info.align = AlignOf(StyleOf<Cy_Align>(box, &Cy_Component::align, "align").Get(), 4, 1,
                         ControlAlign(*cell, kAlign, align));
    // Under the mouse, with cells entered on a click or key, the box takes
    // its hover and pressed looks.
    const bool hovered = m_nPseudoRow == row && m_nPseudoPivot == pivot && m_pPseudoCell == cell;
    if (m_nAutoEnter != 0 && hovered && cell->GetEnumValue(kDisplaytype) != kDispTree) {
        const Cy_Rect content = Inclusive(GetCheckContentRect(cell, row, pivot));
        const Cy_Rect place = GetCheckBoxRect(content, info.size, info.align);
        const Cy_Rect edges(place.left, place.top, place.right - 1, place.bottom - 1);
        if (m_ptMouse.x >= edges.left && m_ptMouse.x <= edges.right && m_ptMouse.y >= edges.top &&
            m_ptMouse.y <= edges.bottom)
            info.status = kStatusOver;
        if (m_wMousePushStatus.current == kMousePressed && (m_nCellClickBound == 2 || info.status == kStatusOver))
            info.status = kStatusPressed;
    }
    const int pseudo = info.status;
    info.boxBackground = StyleOf<Cy_BackGround>(box, &Cy_CheckBox::buttonbackground, "buttonbackground", pseudo);
    info.boxImageMode = StyleOf<Cy_Enum>(box, &Cy_CheckBox::buttonbackgroundimagemode, "buttonbackgroundimagemode",
                                               pseudo);
    info.boxGradation = StyleOf<Cy_Gradations>(box, &Cy_CheckBox::buttongradation, "buttongradation", pseudo);
    info.boxBorder = StyleOf<Cy_Border>(box, &Cy_CheckBox::buttonborder, "buttonborder", pseudo);
    info.boxBorderType = StyleOf<Cy_BorderType>(box, &Cy_CheckBox::buttonbordertype, "buttonbordertype", pseudo);
    info.boxMargin = StyleOf<Cy_Margin>(box, &Cy_Component::margin, "margin", pseudo);
    if (box) {
        if (auto size = StyleOf<Cy_Scalar>(box, &Cy_CheckBox::buttonsize, "buttonsize", pseudo);
            size && !size->GetValue().IsEmptyOrNull())
            info.size = size->GetValue().Deref().ToInt32();
        if (auto image = StyleOf<Cy_Picture>(box, &Cy_CheckBox::buttonimage, "buttonimage", pseudo))
            info.checkImage = LoadedImageOf(image.Get());
    }
    RestoreCellControl(Cy_CellEdit::kEditCheckBox);
    return info;
}

// The check box's content rectangle at a row, as the painter lays it out
// (the line and padding the cell lacks, the body band gives).
Cy_Rect Cy_Grid::GetCheckContentRect(Cy_RawCell* cell, int32_t row, int32_t pivot)
{
    Cy_Rect work;
    Cy_Rect rect = GetCellRect(work, cell, nullptr, m_pBody, row, pivot, 0, 0);
    return InsetSuppText(rect, cell, row, pivot);
}

Cy_GridComboInfo& Cy_Grid::FillComboInfo(Cy_GridComboInfo& info, int kind, Cy_RawCell* cell, int32_t align,
                                         int32_t textFlags, int32_t row, int32_t pivot, int fill)
{
    info.text = GetCellPaintText(cell, row, pivot);
    if (!fill || !cell)
        return info;
    const bool date = kind == Cy_CellEdit::kEditDate;
    info.ctrlDisplay = std::max(0, cell->GetEnumValue(date ? kCalendardisplay : kCombodisplay));
    info.align = ControlAlign(*cell, kAlign, align);
    const int32_t wrap = OwnWordWrap(*cell);
    info.textFlags = date ? 1 : wrap >= 0 ? (wrap | 1) : textFlags;
    // The style fields hold the look only of a cell shown in "display".
    const Cy_GridComboInfo kept = info;
    info = Cy_GridComboInfo();
    info.ctrlDisplay = kept.ctrlDisplay;
    info.align = kept.align;
    info.textFlags = kept.textFlags;
    info.text = kept.text;
    if (info.ctrlDisplay != 1)
        return info;
    Cy_Component* control = PrepareCellControl(kind, cell);
    if (control) {
        info.boxBackground = StyleOf<Cy_BackGround>(control, &Cy_Component::background, "background");
        info.boxGradation = StyleOf<Cy_Gradations>(control, &Cy_Component::gradation, "gradation");
        info.boxBorder = StyleOf<Cy_Border>(control, &Cy_Component::border, "border");
        info.boxBorderType = StyleOf<Cy_BorderType>(control, &Cy_Component::bordertype, "bordertype");
        info.boxMargin = StyleOf<Cy_Margin>(control, &Cy_Component::margin, "margin");
        Cy_Component* edit = control;
        Cy_Button* button = nullptr;
        if (auto* combo = dynamic_cast<Cy_Combo*>(control)) {
            edit = combo->GetEditPart() ? static_cast<Cy_Component*>(combo->GetEditPart()) : control;
            button = combo->GetDropButton();
            // The combo keeps its button size to itself: its own value counts.
            Cy_Variant size;
            if (combo->get_buttonsize(size) == 0)
                if (auto* scalar = dynamic_cast<Cy_Scalar*>(size.ToObject()); scalar && CyIsStyleValueSet(scalar))
                    info.buttonSize = Cy_ScalarPtr(scalar);
        } else if (auto* calendar = dynamic_cast<Cy_Calendar*>(control)) {
            button = calendar->dropbutton.Get();
            info.buttonSize = StyleOf<Cy_Scalar>(calendar, &Cy_Calendar::buttonsize, "buttonsize");
        }
        info.editBackground = StyleOf<Cy_BackGround>(edit, &Cy_Component::background, "background");
        info.editGradation = StyleOf<Cy_Gradations>(edit, &Cy_Component::gradation, "gradation");
        info.editBorder = StyleOf<Cy_Border>(edit, &Cy_Component::border, "border");
        info.editBorderType = StyleOf<Cy_BorderType>(edit, &Cy_Component::bordertype, "bordertype");
        info.editPadding = StyleOf<Cy_Padding>(edit, &Cy_Component::padding, "padding");
        info.editAlign = StyleOf<Cy_Align>(edit, &Cy_Component::align, "align");
        info.font = StyleOf<Cy_Font>(edit, &Cy_Component::font, "font");
        info.colour = StyleOf<Cy_Color>(edit, &Cy_Component::color, "color");
        if (button) {
            info.buttonBackground = StyleOf<Cy_BackGround>(button, &Cy_Component::background, "background");
            info.buttonImageMode = StyleOf<Cy_Enum>(button, &Cy_Button::backgroundimagemode, "backgroundimagemode");
            info.buttonGradation = StyleOf<Cy_Gradations>(button, &Cy_Component::gradation, "gradation");
            info.buttonBorder = StyleOf<Cy_Border>(button, &Cy_Component::border, "border");
            info.buttonBorderType = StyleOf<Cy_BorderType>(button, &Cy_Component::bordertype, "bordertype");
            info.buttonMargin = StyleOf<Cy_Margin>(button, &Cy_Component::margin, "margin");
            info.buttonImage = Cy_ObjectPtr(StyleOf<Cy_Picture>(button, &Cy_Button::image, "image").Get());
        }
    }
    RestoreCellControl(kind);
    return info;
}

Cy_GridComboInfo& Cy_Grid::GetComboInfo(Cy_RawCell* cell, int32_t align, int32_t textFlags, int32_t row,
                                        int32_t pivot, int fill)
{
    return FillComboInfo(m_drawCaches.combo, Cy_CellEdit::kEditCombo, cell, align, textFlags, row, pivot, fill);
}

Cy_GridComboInfo& Cy_Grid::GetDateInfo(Cy_RawCell* cell, int32_t align, int32_t textFlags, int32_t row,
                                       int32_t pivot, int fill)
{
    return FillComboInfo(m_drawCaches.date, Cy_CellEdit::kEditDate, cell, align, textFlags, row, pivot, fill);
}

Cy_GridImageInfo& Cy_Grid::GetImageInfo(Cy_RawCell* cell, int32_t align, int32_t, int32_t row, int32_t pivot,
                                        int fill)
{
    Cy_GridImageInfo& info = m_drawCaches.image;
    const Cy_XString text = GetCellPaintText(cell, row, pivot);
    // The cell's display picture follows its value: a new value names a
    // new image.
    if (!info.holder || text != info.text) {
        Cy_ObjectPtrT<Cy_Picture> picture(new Cy_Picture(this));
        if (!text.IsEmpty())
            (void)picture->Load(text, Cy_XString(" "));
        info.holder = Cy_ObjectPtr(picture.Get());
    }
    info.text = text;
    info.image = LoadedImageOf(info.holder.Get());
    if (fill && cell)
        info.align = ControlAlign(*cell, kAlign, align);
    return info;
}

void Cy_Grid::FillButtonInfo(Cy_GridButtonInfo& info, Cy_Component* control, Cy_RawCell& cell, int32_t align,
                             int32_t textFlags)
{
    info.background = StyleOf<Cy_BackGround>(control, &Cy_Component::background, "background");
    info.gradation = StyleOf<Cy_Gradations>(control, &Cy_Component::gradation, "gradation");
    info.border = StyleOf<Cy_Border>(control, &Cy_Component::border, "border");
    info.borderType = StyleOf<Cy_BorderType>(control, &Cy_Component::bordertype, "bordertype");
    info.margin = StyleOf<Cy_Margin>(control, &Cy_Component::margin, "margin");
    info.colour = StyleOf<Cy_Color>(control, &Cy_Component::color, "color");
    info.font = StyleOf<Cy_Font>(control, &Cy_Component::font, "font");
    info.align = ControlAlign(cell, kControlalign, AlignOf(Pick<Cy_Align>(cell, kAlign).Get(), align & kAlignHorz,
                                                           align & kAlignVert, align));
    const Cy_PaddingPtr padding = Pick<Cy_Padding>(cell, kPadding);
    Cy_Rect sides;
    if (padding)
        (void)GetRectDeflatePadding(sides, padding.Get(), 1);
    info.padding[0] = sides.left;
    info.padding[1] = sides.top;
    info.padding[2] = -sides.right;
    info.padding[3] = -sides.bottom;
    const int32_t wrap = OwnWordWrap(cell);
    info.textFlags = wrap >= 0 ? (wrap | 1) : textFlags;
}

Cy_GridButtonInfo& Cy_Grid::GetButtonInfo(Cy_RawCell* cell, int32_t align, int32_t textFlags, int32_t row,
                                          int32_t pivot, int fill)
{
    Cy_GridButtonInfo& info = m_drawCaches.button;
    info.text = GetCellPaintText(cell, row, pivot);
    if (!fill || !cell)
        return info;
    Cy_Component* button = PrepareCellControl(Cy_CellEdit::kEditButton, cell);
    FillButtonInfo(info, button, *cell, align, textFlags);
    auto* push = dynamic_cast<Cy_Button*>(button);
    info.imageMode = StyleOf<Cy_Enum>(push, &Cy_Button::backgroundimagemode, "backgroundimagemode");
    RestoreCellControl(Cy_CellEdit::kEditButton);
    return info;
}

Cy_GridBarInfo& Cy_Grid::GetBarInfo(Cy_RawCell* cell, int32_t align, int32_t textFlags, int32_t row, int32_t pivot,
                                    int fill)
{
    Cy_GridBarInfo& info = m_drawCaches.bar;
    auto* source = dynamic_cast<Cy_Cell*>(cell);
    info.text = GetCellPaintText(cell, row, pivot);
    info.value = source && (row < 0 || row < m_nRowCount) ? GetCellValue(source, row, pivot, 0).ToInt32() : 0;
    if (!fill || !cell)
        return info;
    Cy_Component* control = PrepareCellControl(Cy_CellEdit::kEditProgressBar, cell);
    FillButtonInfo(info, control, *cell, align, textFlags);
    auto* bar = dynamic_cast<Cy_ProgressBar*>(control);
    info.barColour = StyleOf<Cy_Color>(bar, &Cy_ProgressBar::barcolor, "barcolor");
    info.barGradation = StyleOf<Cy_Gradations>(bar, &Cy_ProgressBar::bargradation, "bargradation");
    info.direction = StyleOf<Cy_Enum>(bar, &Cy_ProgressBar::direction, "direction");
    RestoreCellControl(Cy_CellEdit::kEditProgressBar);
    return info;
}

Cy_GridExpandInfo& Cy_Grid::GetExpandInfo(Cy_RawCell* cell, int32_t, int32_t, int32_t, int32_t, int fill)
{
    Cy_GridExpandInfo& info = m_drawCaches.expand;
    if (!cell)
        return info;
    info.label = cell->GetTextValue(kExpandchar);
    info.imageHolder = Cy_ObjectPtr(cell->GetValueObject(kExpandimage));
    info.image = LoadedImageOf(info.imageHolder.Get());
    if (!fill)
        return info;
    Cy_Component* control = PrepareCellControl(Cy_CellEdit::kEditExpand, cell);
    info.initialised = 1;
    info.background = StyleOf<Cy_BackGround>(control, &Cy_Component::background, "background");
    info.gradation = StyleOf<Cy_Gradations>(control, &Cy_Component::gradation, "gradation");
    info.border = StyleOf<Cy_Border>(control, &Cy_Component::border, "border");
    info.borderType = StyleOf<Cy_BorderType>(control, &Cy_Component::bordertype, "bordertype");
    info.margin = StyleOf<Cy_Margin>(control, &Cy_Component::margin, "margin");
    info.colour = StyleOf<Cy_Color>(control, &Cy_Component::color, "color");
    info.font = StyleOf<Cy_Font>(control, &Cy_Component::font, "font");
    auto* button = dynamic_cast<Cy_Button*>(control);
    info.imageMode = StyleOf<Cy_Enum>(button, &Cy_Button::backgroundimagemode, "backgroundimagemode");
    info.align = kAlignCentreMiddle;
    info.textFlags = 17;
    RestoreCellControl(Cy_CellEdit::kEditExpand);
    return info;
}

// --- layout -------------------------------------------------------------------------------------------

Cy_Rect Cy_Grid::GetCheckBoxRect(const Cy_Rect& content, int32_t size, int32_t align)
{
    int32_t top = content.top, left = content.left;
    if (align & 1)
        top += (content.Height() - size) / 2;
    else if (align & 2)
        top = content.bottom - size;
    if (align & 4)
        left += (content.Width() - size) / 2;
    else if (align & 8)
        left = content.right - size;
    Cy_Rect box(left, top, left + size, top + size);
    if (box.right < box.left)
        std::swap(box.left, box.right);
    if (box.bottom < box.top)
        std::swap(box.top, box.bottom);
    return Inclusive(box);
}

Cy_Grid::ComboParts Cy_Grid::GetComboParts(const Cy_Rect& content, const Cy_GridComboInfo& info)
{
    ComboParts parts;
    parts.box = content;
    if (info.boxMargin)
        (void)GetRectDeflateMargin(parts.box, info.boxMargin.Get(), 1);
    const Cy_Border* border = info.boxBorder.Get();
    const int32_t left = BorderWidth(border, &Cy_Border::GetWidthLeft);
    const int32_t right = BorderWidth(border, &Cy_Border::GetWidthRight);
    const int32_t top = BorderWidth(border, &Cy_Border::GetWidthTop);
    const int32_t bottom = BorderWidth(border, &Cy_Border::GetWidthBottom);
    const Cy_Rect& box = parts.box;
    const Cy_Rect inner(box.left, box.top, box.right - right, box.bottom - bottom);

    int32_t size = -1;
    if (info.buttonSize && !info.buttonSize->GetValue().IsEmptyOrNull())
        size = info.buttonSize->GetValue().Deref().ToInt32();
    parts.button = Cy_Rect(size >= 0 ? box.right - size : box.right - box.Height() + 3, box.top + top,
                           inner.right + 1, inner.bottom + 1);
    if (info.buttonMargin)
        (void)GetRectDeflateMargin(parts.button, info.buttonMargin.Get(), 1);
    parts.edit = Cy_Rect(box.left + left, box.top + top, parts.button.left - right, inner.bottom);
    parts.text = parts.edit;
    if (info.editPadding)
        (void)GetRectDeflatePadding(parts.text, info.editPadding.Get(), 1);
    return parts;
}

int32_t Cy_Grid::GetComboTextAlign(const Cy_GridComboInfo& info, bool controlLook)
{
    return controlLook ? AlignOf(info.editAlign.Get(), 4, 1, 1) : info.align;
}

// --- content painters -------------------------------------------------------------------------------------

int32_t Cy_Grid::DrawCheckContent(Cy_Painter* painter, Cy_Rect content, const Cy_Rect& back, const Cy_FontPtr& font,
                                  const Cy_ColorPtr& colour, Cy_GridCheckInfo& info, const Cy_GridSuppInfo& supp,
                                  int flags)
{
    if (!painter || !(flags & 1))
        return 0;
    if ((supp.align & kSuppOver) && supp.value != 0) {
        DrawOverText(painter, back, supp, FontInfoOf(font), ColourOf(colour), info.valueText, info.align, 0);
        return 0;
    }
    const Cy_Rect box = GetCheckBoxRect(Inclusive(content), info.size, info.align);
    (void)DrawCheckBox(canvas, painter, box, info.boxBackground.Get(), info.boxGradation.Get(),
                       info.boxImageMode.Get(), info.boxBorder.Get(), info.boxBorderType.Get(), info.checked,
                       info.checkImage, info.checkColour, info.markStyle, 0);
    return 0;
}

int32_t Cy_Grid::DrawComboContent(Cy_Painter* painter, Cy_Rect content, const Cy_Rect& back, const Cy_FontPtr& font,
                                  const Cy_ColorPtr& colour, Cy_GridComboInfo& info, const Cy_GridSuppInfo& supp,
                                  int flags, bool date)
{
    if (!painter || flags == 0)
        return 0;
    const Cy_FontPtr shownFont = info.ctrlDisplay == 1 && info.font ? info.font : font;
    const Cy_ColorPtr shownColour = info.ctrlDisplay == 1 && info.colour ? info.colour : colour;
    const Cy_VGFontInfo face = FontInfoOf(shownFont);
    const Cy_Colorref ink = ColourOf(shownColour);
    const bool controlLook = flags & 2;
    Cy_Rect textRect = Inclusive(content);
    if (controlLook) {
        const ComboParts parts = GetComboParts(content, info);
        (void)DrawButton(canvas, painter, Inclusive(parts.box), info.boxBackground.Get(), info.boxGradation.Get(),
                         nullptr, info.boxBorder.Get(), info.boxBorderType.Get(), face, ink, Cy_XString(), nullptr,
                         kAlignCentreMiddle, 1, 0);
        if (parts.button.Width() > 0 && parts.button.Height() > 0)
            (void)DrawButton(canvas, painter, parts.button, info.buttonBackground.Get(), info.buttonGradation.Get(),
                             info.buttonImageMode.Get(), info.buttonBorder.Get(), info.buttonBorderType.Get(), face,
                             ink, Cy_XString(), LoadedImageOf(info.buttonImage.Get()), kAlignCentreMiddle, 1, 0);
        const Cy_Rect edit = Inclusive(parts.edit);
        if (edit.Width() > 0 && edit.Height() > 0)
            (void)DrawButton(canvas, painter, edit, info.editBackground.Get(), info.editGradation.Get(), nullptr,
                             info.editBorder.Get(), info.editBorderType.Get(), face, ink, Cy_XString(), nullptr,
                             kAlignCentreMiddle, 1, 0);
        textRect = Inclusive(parts.text);
    }
    if (!(flags & 1) || info.text.IsEmpty())
        return 0;
    const int32_t textFlags = date ? 1 : info.textFlags;
    if ((supp.align & kSuppOver) && supp.value != 0) {
        DrawOverText(painter, back, supp, face, ink, info.text, info.align, textFlags);
        return 0;
    }
    int32_t align = GetComboTextAlign(info, controlLook);
    if (controlLook) {
        Cy_Rect extent;
        (void)painter->GetTextExtent(face, &extent, info.text);
        if (Measured(extent)) {
            if (extent.Height() > textRect.Height())
                align &= ~kAlignVert;
            if (extent.Width() > textRect.Width())
                align &= ~kAlignHorz;
        }
    }
    painter->BeginClipping();
    painter->SetClippingRect(textRect);
    painter->CyDrawText(face, ink, textRect, info.text, static_cast<unsigned>(align), static_cast<unsigned>(textFlags),
                        0);
    painter->EndClipping();
    return 0;
}

int32_t Cy_Grid::DrawImageContent(Cy_Painter* painter, Cy_Rect content, const Cy_Rect& back, Cy_GridImageInfo& info,
                                  const Cy_GridSuppInfo& supp, int flags)
{
    if (!painter || !(flags & 1) || !info.image)
        return 0;
    if ((supp.align & kSuppOver) && supp.value != 0) {
        painter->BeginClipping();
        painter->SetClippingRect(Inclusive(back));
        const auto align = static_cast<uint32_t>(GetSuppAlign(&supp, info.align));
        painter->DrawImage(Inclusive(supp.runRect), info.image, 0, align, 0);
        painter->EndClipping();
        return 0;
    }
    painter->DrawImage(Inclusive(content), info.image, 0, static_cast<uint32_t>(info.align), 0);
    return 0;
}

int32_t Cy_Grid::DrawButtonContent(Cy_Painter* painter, Cy_Rect content, const Cy_Rect& back,
                                   const Cy_FontPtr& font, const Cy_ColorPtr& colour, Cy_GridButtonInfo& info,
                                   const Cy_GridSuppInfo& supp, int flags)
{
    if (!painter || flags == 0)
        return 0;
    if (flags & 2) {
        // The text goes onto the button as its label.
        const bool label = flags & 1;
        const Cy_VGFontInfo face = FontInfoOf(label && info.font ? info.font : font);
        const Cy_Colorref ink = ColourOf(label && info.colour ? info.colour : colour);
        Cy_Rect rect = content;
        if (info.margin)
            (void)GetRectDeflateMargin(rect, info.margin.Get(), 1);
        (void)DrawButton(canvas, painter, Inclusive(rect), info.background.Get(), info.gradation.Get(),
                         info.imageMode.Get(), info.border.Get(), info.borderType.Get(), face, ink,
                         label ? info.text : Cy_XString(), nullptr, static_cast<unsigned>(info.align),
                         static_cast<unsigned>(info.textFlags), 0);
        if (label)
            return 0;
    }
    if (!(flags & 1) || info.text.IsEmpty())
        return 0;
    const Cy_VGFontInfo face = FontInfoOf(font);
    const Cy_Colorref ink = ColourOf(colour);
    if ((supp.align & kSuppOver) && supp.value != 0) {
        DrawOverText(painter, back, supp, face, ink, info.text, info.align, info.textFlags);
        return 0;
    }
    painter->CyDrawText(face, ink, Inclusive(content), info.text, static_cast<unsigned>(info.align),
                        static_cast<unsigned>(info.textFlags), 0);
    return 0;
}

int32_t Cy_Grid::DrawBarContent(Cy_Painter* painter, Cy_Rect content, const Cy_Rect& back, const Cy_FontPtr& font,
                                const Cy_ColorPtr& colour, Cy_GridBarInfo& info, const Cy_GridSuppInfo& supp,
                                int flags)
{
    if (!painter || flags == 0)
        return 0;
    Cy_Rect rect = content;
    if (info.margin)
        (void)GetRectDeflateMargin(rect, info.margin.Get(), 1);
    rect = Inclusive(rect);
    const Cy_VGFontInfo face = FontInfoOf(info.font ? info.font : font);
    const Cy_Colorref ink = ColourOf(info.colour ? info.colour : colour);
    if (flags & 2) {
        // The bar's fill is a background of the bar colour, made for this
        // bar only.
        Cy_BackGroundPtr fill(new Cy_BackGround());
        if (info.barColour) {
            Cy_XString text;
            (void)info.barColour->Save(text, Cy_XString(" "));
            (void)fill->Load(text, Cy_XString(" "));
        }
        const int32_t direction = info.direction ? info.direction->GetCurValue() : 0;
        (void)DrawBar(canvas, painter, rect, info.background.Get(), info.gradation.Get(), info.border.Get(),
                      info.borderType.Get(), fill.Get(), info.barGradation.Get(), face, ink, Cy_XString(),
                      direction, static_cast<unsigned>(info.align), std::clamp(info.value, 0, 100));
    }
    if (!(flags & 1) || info.text.IsEmpty())
        return 0;
    if ((supp.align & kSuppOver) && supp.value != 0) {
        DrawOverText(painter, back, supp, face, ink, info.text, info.align, 1);
        return 0;
    }
    painter->CyDrawText(face, ink, rect, info.text, static_cast<unsigned>(info.align), 1, 0);
    return 0;
}
