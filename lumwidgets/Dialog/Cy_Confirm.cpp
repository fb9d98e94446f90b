// The confirm box's class and rows, its cancel button, the layout of the
// two buttons and the handlers that store the answer before they close.
#include "lumwidgets/Dialog/Cy_Confirm.h"

#include "Dialog/Cy_DialogRows_p.h"
#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "platform/window/WinUser.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Confirm, Cy_Alert, 1, 1)

namespace {

using namespace cy_dialog_rows;

constexpr uint32_t kEventNameChange = 0x800C;
constexpr uint32_t kEventFocus = 0x8005;
constexpr int kFocusableInner = 0x2004;
constexpr int kButtonGap = 6;

}  // namespace

template <>
struct Cy_ScriptTable<Cy_Confirm> {
    static const _MAP_OBJPROP_INFO properties[36];
    static const _MAP_OBJMETHOD_INFO methods[1];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Confirm>::properties[36] = {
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
    Row<&Cy_Alert::get_type, &Cy_Alert::set_type>("type", 0x80, 21, "", "", kCategoryBehaviour, "Type Property", 0,
                                                  &g_Enum_AlertIconType),
    CY_DIALOG_ICON_ROWS,
    CY_DIALOG_EVENT_ROWS,
    CY_DIALOG_OBJECT_ROW("closebutton", &Cy_Alert::get_closebutton, "Close Button Property"),
    CY_DIALOG_OBJECT_ROW("okbutton", &Cy_Alert::get_okbutton, "OK Button Property"),
    CY_DIALOG_OBJECT_ROW("cancelbutton", &Cy_Confirm::get_cancelbutton, "Cancel Button Property"),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_Confirm>::methods[1] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 1, 0, 0x0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Confirm, Cy_Alert, Cy_ScriptTable<Cy_Confirm>::properties,
                         Cy_ScriptTable<Cy_Confirm>::methods)

// --- lifecycle and the cancel button ----------------------------------------------------------

Cy_Confirm::~Cy_Confirm()
{
    DestroyComponentCanvas(this);
    m_cancelButton.Release();
    cancelbuttontext.Destroy();
}

void Cy_Confirm::OnDestroy()
{
    cancelbuttontext.Destroy();
    Cy_Alert::OnDestroy();
}

int32_t Cy_Confirm::OnCreated()
{
    if (m_cancelButton) {
        (void)m_cancelButton->OnCreated();
        (void)m_cancelButton->set_text(Cy_Variant(StyleText(cancelbuttontext, "cancelbuttontext")));
    }
    return Cy_Alert::OnCreated();
}

int32_t Cy_Confirm::OnCreateSubCanvas(Cy_Object* created, Cy_Object* parent)
{
    (void)Cy_Alert::OnCreateSubCanvas(created, parent);
    m_cancelButton =
        static_cast<Cy_Button*>(MakeInnerControl(Cy_Button::GetClassObject(), "cancelbutton", kFocusableInner));
    return 0;
}

int32_t Cy_Confirm::OnDestroySubCanvas(Cy_Object* destroyed)
{
    (void)Cy_Alert::OnDestroySubCanvas(destroyed);
    DropInnerControl(m_cancelButton);
    return 0;
}

int32_t Cy_Confirm::OnCreateCanvas(Cy_Object* created, Cy_Object* creator)
{
    const int32_t result = Cy_Alert::OnCreateCanvas(created, creator);
    Bind(m_cancelButton.Get(), &Cy_Component::onclick, "onclick",
         static_cast<int32_t (Cy_Alert::*)(const Cy_Object*, Cy_Object*)>(&Cy_Confirm::OnCancelButtonClick), true);
    Bind(m_cancelButton.Get(), &Cy_Component::onkeydown, "onkeydown",
         static_cast<int32_t (Cy_Alert::*)(const Cy_Object*, Cy_Object*)>(&Cy_Confirm::OnCancelButtonKeyDown), true);
    return result;
}

int32_t Cy_Confirm::OnDestroyCanvas(Cy_Object* destroyed)
{
    Bind(m_cancelButton.Get(), &Cy_Component::onclick, "onclick",
         static_cast<int32_t (Cy_Alert::*)(const Cy_Object*, Cy_Object*)>(&Cy_Confirm::OnCancelButtonClick), false);
    Bind(m_cancelButton.Get(), &Cy_Component::onkeydown, "onkeydown",
         static_cast<int32_t (Cy_Alert::*)(const Cy_Object*, Cy_Object*)>(&Cy_Confirm::OnCancelButtonKeyDown),
         false);
    return Cy_Alert::OnDestroyCanvas(destroyed);
}

int32_t Cy_Confirm::get_cancelbuttontext(Cy_Variant& out)
{
    return GetCaptionStyle(cancelbuttontext, m_cancelButton.Get(), out);
}

int32_t Cy_Confirm::set_cancelbuttontext(const Cy_Variant& value)
{
    return SetCaptionStyle(cancelbuttontext, m_cancelButton.Get(), value);
}

int32_t Cy_Confirm::get_cancelbutton(Cy_Variant& out)
{
    out.SetObject(m_cancelButton.Get(), 0);
    return 0;
}

int32_t Cy_Confirm::onchange_focus(void*)
{
    if (focusStatus == CY_STATUS_FOCUSED) {
        NotifyEvent(kEventNameChange, 0, 1);
        NotifyEvent(kEventFocus, 0, 1);
    }
    return 0;
}

// --- layout -------------------------------------------------------------------------------------

Cy_Size Cy_Confirm::GetButtonAreaSize()
{
    const Cy_Size button = GetButtonSize();
    return Cy_Size(2 * button.cx + 18, button.cy + 4);
}

int32_t Cy_Confirm::OnRecalcLayout()
{
    const Cy_Rect client = ClientRect();
    const Cy_Size button = GetButtonSize();
    const Cy_Rect ok = PlaceTitleAndOK(client.left + (client.right - client.left - 2 * button.cx - kButtonGap) / 2);
    if (!m_cancelButton)
        return 0;
    const int title = StyleNumber(titleheight, "titleheight", kDefaultTitleHeight);
    const int left = ok.right + kButtonGap;
    const int bottom = client.bottom - 4;
    const Cy_Rect cancel(std::max(left, client.left), std::max(bottom - button.cy, client.top + title),
                         std::min(left + button.cx, client.right), bottom);
    (void)m_cancelButton->MovePosition(cancel);
    return 0;
}

Cy_Component* Cy_Confirm::GetNextInnerComp(Cy_Component* from, int)
{
    if (from && from == m_okButton.Get())
        return m_cancelButton.Get();
    if (from && from == m_cancelButton.Get())
        return m_okButton.Get();
    return nullptr;
}

// --- the answers ---------------------------------------------------------------------------------

int32_t Cy_Confirm::OnCloseButtonClick(const Cy_Object*, Cy_Object*)
{
    Answer(kDecline);
    return 0;
}

int32_t Cy_Confirm::OnOKButtonClick(const Cy_Object*, Cy_Object*)
{
    Answer(kAccept);
    return 0;
}

int32_t Cy_Confirm::OnCancelButtonClick(const Cy_Object*, Cy_Object*)
{
    Answer(kDecline);
    return 0;
}

int32_t Cy_Confirm::OnOKButtonKeyDown(const Cy_Object*, Cy_Object* info)
{
    switch (KeyOf(info)) {
    case VK_TAB:
        if (m_cancelButton)
            (void)m_cancelButton->SetFocus();
        return 1;
    case VK_RETURN:
        Answer(kAccept);
        return 1;
    case VK_ESCAPE:
        Answer(kDecline);
        return 1;
    default:
        return 0;
    }
}

int32_t Cy_Confirm::OnCancelButtonKeyDown(const Cy_Object*, Cy_Object* info)
{
    switch (KeyOf(info)) {
    case VK_TAB:
        if (m_okButton)
            (void)m_okButton->SetFocus();
        return 1;
    case VK_RETURN:
    case VK_ESCAPE:
        Answer(kDecline);
        return 1;
    default:
        return 0;
    }
}
