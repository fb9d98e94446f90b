// The user-confirm box's class and rows, its check box, the size and place
// of the check box, and its keys.
#include "lumwidgets/Dialog/Cy_UserConfirm.h"

#include "Dialog/Cy_DialogRows_p.h"
#include "lumwidgets/Common/Cy_WidgetDraw.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "platform/window/WinUser.h"

#include <algorithm>

CY_IMPLEMENT_WIDGET_CLASS(Cy_UserConfirm, Cy_Confirm, 1, 1)

namespace {

using namespace cy_dialog_rows;

constexpr int kFocusableInner = 0x2004;
constexpr int kDefaultBox = 13;
// Between the check box and the buttons.
constexpr int kCheckBoxGap = 6;

// The keywords of "type": the alert's, in a table of this class's own.
Cy_EnumInfo g_userConfirmType(5, "default", 0, 0, "error", 1, 0, "question", 2, 0, "warning", 3, 0, "information", 4,
                              0);

int Side(const Cy_Scalar* side)
{
    return side ? cy_widget_draw::NumberOf(side->GetValue()) : 0;
}

// Grows size by the sides of a box value that is not at its default.
template <class Box>
void Grow(Cy_Size& size, const Box* box)
{
    if (!box || box->ChkDefault())
        return;
    size.cx += Side(box->GetLeft()) + Side(box->GetRight());
    size.cy += Side(box->GetTop()) + Side(box->GetBottom());
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_UserConfirm> {
    static const _MAP_OBJPROP_INFO properties[38];
    static const _MAP_OBJMETHOD_INFO methods[2];
    static _MAP_OBJSTATUS_INFO status[5];
    static _MAP_OBJPSEUDO_INFO pseudo[5];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_UserConfirm>::properties[38] = {
    CY_DIALOG_DROPFORMAT_ROW,
    CY_DIALOG_TITLE_ROWS,
    Row<&Cy_Alert::get_message, &Cy_Alert::set_message>("text", 0x8, 1, "Text", "Confirm", kCategoryStyle,
                                                        "Text Property", 0),
    CY_DIALOG_STYLE_ROW(okbuttontext, 0x8, 1, "Text", "OK", "OKButtonText Property"),
    Row<&Cy_Confirm::get_cancelbuttontext, &Cy_Confirm::set_cancelbuttontext>(
        "cancelbuttontext", 0x8, 1, "Text", "Cancel", kCategoryStyle, "CancelButtonText Property", 0),
    CY_DIALOG_STYLE_ROW(icon, 0x8, 7, "Picture", "", "Icon Property"),
    CY_DIALOG_STYLE_ROW(iconalign, 0x8, 100, "ImageTextAlign", "lefttext middle", "IconAlign Property"),
    CY_DIALOG_SIZE_ROWS,
    // The alert's accessors, over the alert's table; the row offers this
    // class's own list of the same keywords.
    Row<&Cy_Alert::get_type, &Cy_Alert::set_type>("type", 0x80, 21, "", "", kCategoryBehaviour, "Type Property", 0,
                                                  &g_userConfirmType),
    CY_DIALOG_ICON_ROWS,
    Row<&Cy_UserConfirm::get_checkboxtext, &Cy_UserConfirm::set_checkboxtext>(
        "checkboxtext", 0x20, 1, "", "", kCategoryBehaviour, "CheckBoxText Property", 0),
    CY_DIALOG_EVENT_ROWS,
    CY_DIALOG_OBJECT_ROW("closebutton", &Cy_Alert::get_closebutton, "Close Button Property"),
    CY_DIALOG_OBJECT_ROW("okbutton", &Cy_Alert::get_okbutton, "OK Button Property"),
    CY_DIALOG_OBJECT_ROW("cancelbutton", &Cy_Confirm::get_cancelbutton, "Cancel Button Property"),
    CY_DIALOG_OBJECT_ROW("checkbox", &Cy_UserConfirm::get_checkbox, "Checkbox Property"),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_UserConfirm>::methods[2] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 1, 0, 0x0),
    CyMethodRow<&Cy_UserConfirm::method_getCheck>("getCheck", "getCheck()", 0, 0, 0, 0x80),
};

// The alert's rows, flagged.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_UserConfirm>::status[5] = {
    {{CY_MAP_STATUS, "enabled"}, 88001, 1, 1, "enable"},
    {{CY_MAP_STATUS, "disabled"}, 88001, 2, 1, "enable"},
    cy_status_rows::kFocused,
    {{CY_MAP_STATUS, "unfocused"}, 88003, 13, 1, "focus"},
    cy_status_rows::kEnd,
};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_UserConfirm>::pseudo[5] = {
    cy_pseudo_rows::kDisabled,
    cy_pseudo_rows::kFocused,
    cy_pseudo_rows::kMouseOver,
    cy_pseudo_rows::kSelected,
    cy_pseudo_rows::kEnd,
};

// Properties over the confirm's, methods over the component's.
using Cy_UserConfirmMapBases = CyMapBases<Cy_Confirm, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_UserConfirm, Cy_UserConfirmMapBases, Cy_ScriptTable<Cy_UserConfirm>::properties,
                         Cy_ScriptTable<Cy_UserConfirm>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_UserConfirm, Cy_ScriptTable<Cy_UserConfirm>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_UserConfirm, Cy_ScriptTable<Cy_UserConfirm>::pseudo)

// --- the check box -------------------------------------------------------------------------------

Cy_UserConfirm::~Cy_UserConfirm()
{
    DestroyComponentCanvas(this);
    m_checkBox.Release();
}

Cy_CheckBox* Cy_UserConfirm::EnsureCheckBox()
{
    if (!m_checkBox)
        m_checkBox =
            static_cast<Cy_CheckBox*>(MakeInnerControl(Cy_CheckBox::GetClassObject(), "checkbox", kFocusableInner));
    return m_checkBox.Get();
}

int32_t Cy_UserConfirm::OnCreateSubCanvas(Cy_Object* created, Cy_Object* parent)
{
    (void)Cy_Confirm::OnCreateSubCanvas(created, parent);
    if (!m_checkBox) {
        (void)EnsureCheckBox();
        return 0;
    }
    // Made earlier by a size question: it follows the buttons in the child
    // order, so the focus search still finds OK first.
    Cy_Canvas* own = m_checkBox->GetComponentCanvas();
    Cy_Canvas* container = canvas ? canvas->ContainerCanvas() : nullptr;
    if (own && container && !own->GetContainerParent())
        (void)own->AttachCanvas(container, 0);
    if (own)
        (void)own->BringToFront();
    return 0;
}

int32_t Cy_UserConfirm::OnDestroySubCanvas(Cy_Object* destroyed)
{
    if (Cy_CheckBox* control = m_checkBox.Get()) {
        const Cy_ObjectPtrT<Cy_CheckBox> hold(control);
        (void)DelControl(control);
        (void)control->DestroyComponentCanvas(control);
        control->OnDestroy();
        control->SetParentObject(nullptr);
    }
    m_checkBox.Release();
    return Cy_Confirm::OnDestroySubCanvas(destroyed);
}

int32_t Cy_UserConfirm::OnCreated()
{
    if (m_checkBox)
        (void)m_checkBox->OnCreated();
    const int32_t result = Cy_Confirm::OnCreated();
    if (m_checkBox)
        (void)m_checkBox->set_text(Cy_Variant(m_checkBoxText));
    return result;
}

Cy_Size Cy_UserConfirm::GetCheckBoxSize(Cy_Painter* given)
{
    Cy_CheckBox* box = EnsureCheckBox();
    if (!box)
        return {};
    // 1. The square: 13 × 13, the button size, or the button image's.
    Cy_Size square(kDefaultBox, kDefaultBox);
    const Cy_Scalar* size = CyStyleValueOf<Cy_Scalar>(*box, box->buttonsize, "buttonsize");
    if (size && !size->ChkDefault() && !size->GetValue().IsEmptyOrNull()) {
        square.cx = square.cy = cy_widget_draw::NumberOf(size->GetValue());
    } else if (void* image = cy_widget_draw::DecodedImage(
                   CyStyleValueOf<Cy_Picture>(*box, box->buttonimage, "buttonimage"))) {
        int width = 0, height = 0;
        if (Cy_Painter::GetImageSize(image, &width, &height, 0) >= 0) {
            const Cy_Enum* mode =
                CyStyleValueOf<Cy_Enum>(*box, box->buttonbackgroundimagemode, "buttonbackgroundimagemode");
            square = Cy_Size(mode && mode->GetCurValue() == 1 ? width / 4 : width, height);
        }
    }
    // 2. The caption in the check box's font, with its insets and 2 pixels
    // on each side.
    Cy_Size caption;
    Cy_Painter* painter = MeasurePainter(given);
    Cy_ObjectPtrT<Cy_Painter> temporary;
    if (!painter) {
        temporary = new Cy_Painter();
        painter = temporary.Get();
    }
    const Cy_Font* captionFont = CyStyleValueOf<Cy_Font>(*box, box->font, "font");
    Cy_Rect extent;
    if (captionFont && cy_widget_draw::MeasureLine(*painter, captionFont->GetFontInfo(), m_checkBoxText, extent))
        caption = Cy_Size(int32_t(extent.Width()), int32_t(extent.Height()));
    Grow(caption, CyStyleValueOf<Cy_Padding>(*box, box->textpadding, "textpadding"));
    Grow(caption, CyStyleValueOf<Cy_Margin>(*box, box->margin, "margin"));
    int left = 0, top = 0, right = 0, bottom = 0;
    (void)box->GetNCSize(left, top, right, bottom);
    caption.cx += left + right + 4;
    caption.cy += top + bottom + 4;
    // 3. Side by side.
    return Cy_Size(caption.cx + square.cx, std::max(caption.cy, square.cy));
}

int Cy_UserConfirm::MessageBottomInset()
{
    return GetCheckBoxSize(nullptr).cy + kCheckBoxGap;
}

int32_t Cy_UserConfirm::GetCalcComponentFitSize(Cy_Painter* painter, Cy_Rect& rect)
{
    const Cy_Size check = GetCheckBoxSize(painter);
    const Cy_Size fit = FittedSize(painter);
    // The gap above the buttons counts too: the message stands above the
    // check box and its gap, and a box that left the gap out would cut
    // the message's last line whenever a padding takes the frame's room.
    const int gap = check.cy > 0 ? kCheckBoxGap : 0;
    rect = Cy_Rect(0, 0, fit.cx + check.cx, fit.cy + check.cy + gap);
    return 0;
}

int32_t Cy_UserConfirm::OnRecalcLayout()
{
    (void)Cy_Confirm::OnRecalcLayout();
    if (!m_checkBox)
        return 0;
    const Cy_Size check = GetCheckBoxSize(nullptr);
    const Cy_Rect client = ClientRect();
    const int left = client.left + (client.right - client.left - check.cx) / 2;
    const int top = client.bottom - 4 - GetButtonSize().cy - kCheckBoxGap - check.cy;
    (void)m_checkBox->MovePosition(Cy_Rect(left, top, left + check.cx, top + check.cy));
    return 0;
}

// --- keys ----------------------------------------------------------------------------------------

Cy_Component* Cy_UserConfirm::GetNextInnerComp(Cy_Component* from, int forward)
{
    Cy_Component* ok = m_okButton.Get();
    Cy_Component* cancel = m_cancelButton.Get();
    Cy_Component* check = m_checkBox.Get();
    if (!from)
        return nullptr;
    if (from == ok)
        return forward ? cancel : check;
    if (from == cancel)
        return forward ? check : ok;
    if (from == check)
        return forward ? ok : cancel;
    return nullptr;
}

int Cy_UserConfirm::ProcessPreTranslateMsg(void* message)
{
    // Tab acts once: a key the alert moved the focus with is not handed on
    // to the button that has it now.
    if (Cy_Confirm::ProcessPreTranslateMsg(message))
        return 1;
    auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
    if (!record || record->code != CYWM_KEYDOWN || cy_widget_events::VirtualKeyOf(record) != VK_ESCAPE)
        return 0;
    // Wherever the focus is, Escape is "no": the answer is stored before
    // the frame closes, so no earlier value of the frame can read as yes.
    Answer(kDecline);
    return 1;
}

// --- script natives ------------------------------------------------------------------------------

int32_t Cy_UserConfirm::get_checkboxtext(Cy_Variant& out)
{
    out.Set(m_checkBoxText);
    return 0;
}

int32_t Cy_UserConfirm::set_checkboxtext(const Cy_Variant& value)
{
    m_checkBoxText = value.IsEmptyOrNull() ? Cy_XString("") : value.Deref().ToString();
    // The platform sets the caption after the box was created: the check
    // box shows it from then on, not only from the next creation.
    if (m_checkBox && !IsInit())
        (void)m_checkBox->set_text(Cy_Variant(m_checkBoxText));
    return 0;
}

int32_t Cy_UserConfirm::get_checkbox(Cy_Variant& out)
{
    out.SetObject(m_checkBox.Get(), 0);
    return 0;
}

int32_t Cy_UserConfirm::method_getCheck(const Cy_Variant*, int, Cy_Variant& result)
{
    if (!m_checkBox)
        return -1;
    result.SetBoolean(m_checkBox->IsChecked() != 0);
    return 0;
}
