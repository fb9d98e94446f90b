// The title bar's class, its script surface as rows, its creation with the
// four system buttons, the button flags and the states the frame writes.
// Layout and painting are in Cy_TitlebarFormPaint.cpp.
#include "lumwidgets/Form/Cy_TitlebarForm.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Common/Cy_WidgetDraw.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Common/Cy_WidgetStyleSlots.h"
#include "lumwidgets/Form/Cy_BarWindow.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_TitlebarForm, Cy_FormBase, 0, 1)

namespace {

using namespace cy_widget_style_rows;

constexpr int32_t kSubObjectType = 100;
constexpr int32_t kCategorySubObject = 20;
constexpr uint32_t kHiddenRow = 0xa0;
constexpr uint32_t kSubObjectRow = 0x4020;
// The buttons' canvases: internal parts of the bar.
constexpr int kPartCanvas = 0x2000;
constexpr int kPseudoNested = 18;
constexpr int kPseudoDeactivate = 19;
constexpr int kPseudoDisabled = 2;
// A result of this tag asks only to read the style: nothing is made.
constexpr uint8_t kPeekTag = 66;

template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO BarRow(const char* name, uint32_t flags, int32_t typeCode, const char* typeName,
                                   int32_t category, const char* help)
{
    return Row<Getter, Setter>(name, flags, typeCode, typeName, "", category, help, 0);
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_TitlebarForm> {
    static const _MAP_OBJPROP_INFO properties[9];
    static const _MAP_OBJMETHOD_INFO methods[3];
    static _MAP_OBJSTATUS_INFO status[5];
    static _MAP_OBJPSEUDO_INFO pseudo[3];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_TitlebarForm>::properties[9] = {
    BarRow<&Cy_TitlebarForm::get_icon, &Cy_TitlebarForm::set_icon>("icon", kStyleRow, 7, "Picture", kCategoryStyle,
                                                                    "icon Property"),
    BarRow<&Cy_TitlebarForm::get_nested, &Cy_TitlebarForm::set_nested>("nested", kHiddenRow, 1, "",
                                                                        kCategoryBehaviour, "nested Property"),
    BarRow<&Cy_TitlebarForm::get_titlealign, &Cy_TitlebarForm::set_titlealign>(
        "titlealign", kHiddenRow, 1, "", kCategoryBehaviour, "titlealign Property"),
    BarRow<&Cy_TitlebarForm::get_resizable, &Cy_TitlebarForm::set_resizable>(
        "resizable", kHiddenRow, 2, "", kCategoryBehaviour, "resizable Property"),
    BarRow<&Cy_TitlebarForm::get_openstatus, &Cy_TitlebarForm::set_openstatus>(
        "openstatus", kHiddenRow, 0, "", kCategoryBehaviour, "openstatus Property"),
    BarRow<&Cy_TitlebarForm::get_minbutton>("minbutton", kSubObjectRow, kSubObjectType, "", kCategorySubObject,
                                            "minbutton Property"),
    BarRow<&Cy_TitlebarForm::get_normalbutton>("normalbutton", kSubObjectRow, kSubObjectType, "",
                                               kCategorySubObject, "normalbutton Property"),
    BarRow<&Cy_TitlebarForm::get_maxbutton>("maxbutton", kSubObjectRow, kSubObjectType, "", kCategorySubObject,
                                            "maxbutton Property"),
    BarRow<&Cy_TitlebarForm::get_closebutton>("closebutton", kSubObjectRow, kSubObjectType, "", kCategorySubObject,
                                              "closebutton Property"),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_TitlebarForm>::methods[3] = {
    CyMethodRow<&Cy_TitlebarForm::method_modifyStyle>("modifyStyle", "modifyStyle()", 0, 3, 0, 0x0),
    CyMethodRow<&Cy_TitlebarForm::method_setAbsoluteStyle>("setAbsoluteStyle", "setAbsoluteStyle()", 0, 3, 0, 0x80),
    CyMethodRow<&Cy_TitlebarForm::method_arrangeButtons>("arrangeButtons", "arrangeButtons()", 0, 0, 0, 0x0),
};

// Sorted by name in place on first use; the empty row ends each table.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_TitlebarForm>::status[5] = {CY_STATUS_ROWS_FOCUS_MOUSE_SELECT_DISABLE};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_TitlebarForm>::pseudo[3] = {CY_PSEUDO_ROWS_DISABLE_DEACTIVATE};

CY_IMPLEMENT_MEMBER_MAPS(Cy_TitlebarForm, Cy_FormBase, Cy_ScriptTable<Cy_TitlebarForm>::properties,
                         Cy_ScriptTable<Cy_TitlebarForm>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_TitlebarForm, Cy_ScriptTable<Cy_TitlebarForm>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_TitlebarForm, Cy_ScriptTable<Cy_TitlebarForm>::pseudo)

// --- construction and lifecycle ------------------------------------------------------------

Cy_TitlebarForm::Cy_TitlebarForm() = default;

Cy_TitlebarForm::~Cy_TitlebarForm()
{
    DestroyComponentCanvas(this);
    OnDestroy();
}

int32_t Cy_TitlebarForm::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    if (!args || argc < 5)
        return -1;
    Cy_Object* frame = args[0].ToObject();
    SetOwnerFrame(frame && frame->IsInstanceOf(Cy_FrameBase::_TypeCode()) ? static_cast<Cy_FrameBase*>(frame)
                                                                           : nullptr);
    Cy_FrameBase* owner = GetOwnerFrameField();
    if (!owner)
        return -1;
    const int32_t left = args[1].ToInt32(), top = args[2].ToInt32();
    const int32_t width = args[3].ToInt32(), height = args[4].ToInt32();
    m_buttonStyle = argc == 6 ? uint32_t(args[5].ToInt32()) : kDefaultButtonStyle;
    SetPlatformGlobal(owner->GetPlatformGlobal());
    if (position)
        position->Init(Cy_Rect(left, top, int32_t(int64_t(left) + width), int32_t(int64_t(top) + height)));
    return Cy_FormBase::OnCreate(parent, node, nullptr, 0);
}

int32_t Cy_TitlebarForm::OnCreated()
{
    for (Cy_Button* button : {m_minButton.Get(), m_restoreButton.Get(), m_maxButton.Get(), m_closeButton.Get()})
        if (button)
            (void)button->OnCreated();
    ApplyButtonStyle(m_buttonStyle);
    return Cy_FormBase::OnCreated();
}

void Cy_TitlebarForm::OnDestroy()
{
    if (GetFormWindow()) {
        cy_bar_window::Destroy(*this);
        SetFormWindow(nullptr);
    }
    m_icon.Destroy();
    Cy_FormBase::OnDestroy();
}

Cy_Canvas* Cy_TitlebarForm::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    if (CreateCanvas(owner, parentCanvas, form, GetRect(), CY_CANVASPOS_NONCLIENT, 0) != 0)
        return nullptr;
    return canvas.Get();
}

Cy_Window* Cy_TitlebarForm::CreateFormWindow(uint32_t, int, int, int, int, Cy_Window* parent)
{
    return cy_bar_window::Create(*this, parent);
}

// --- the buttons ------------------------------------------------------------------------------

Cy_Button* Cy_TitlebarForm::MakeButton(const char* name)
{
    Cy_ClassObjectBase* buttonClass = Cy_Button::GetClassObject();
    Cy_ObjectPtr made(buttonClass ? buttonClass->CreateInstanceObject() : nullptr);
    if (!made || !made->IsInstanceOf(Cy_Button::_TypeCode()))
        return nullptr;
    auto* button = static_cast<Cy_Button*>(made.Get());
    button->SetName(name);
    button->SetStyleUseType(2);
    button->textReplacesStyleImage = true;
    (void)button->OnCreate(this, nullptr, nullptr, 0);
    Cy_Canvas* container = canvas ? canvas->ContainerCanvas() : nullptr;
    if (button->CreateCanvas(button, container, this, Cy_Rect(0, 0, 23, 23), 0, kPartCanvas) != 0) {
        button->OnDestroy();
        button->SetParentObject(nullptr);
        return nullptr;
    }
    (void)AddControl(button);
    return button;
}

int32_t Cy_TitlebarForm::OnCreateSubCanvas(Cy_Object*, Cy_Object*)
{
    m_minButton = MakeButton("minbutton");
    m_restoreButton = MakeButton("normalbutton");
    m_maxButton = MakeButton("maxbutton");
    m_closeButton = MakeButton("closebutton");
    ApplyButtonStates();
    return 0;
}

int32_t Cy_TitlebarForm::OnDestroySubCanvas(Cy_Object*)
{
    for (Cy_ObjectPtrT<Cy_Button>* slot : {&m_minButton, &m_restoreButton, &m_maxButton, &m_closeButton}) {
        const Cy_ObjectPtrT<Cy_Button> button = *slot;
        slot->Release();
        if (!button)
            continue;
        (void)DelControl(button.Get());
        button->OnDestroy();
        button->SetParentObject(nullptr);
    }
    return 0;
}

void Cy_TitlebarForm::InstallClickHandlers(bool install)
{
    using Handler = int32_t (Cy_TitlebarForm::*)(const Cy_Object*, Cy_Object*);
    const std::pair<Cy_Button*, Handler> bindings[] = {
        {m_minButton.Get(), &Cy_TitlebarForm::OnMinButtonClick},
        {m_restoreButton.Get(), &Cy_TitlebarForm::OnRestoreButtonClick},
        {m_maxButton.Get(), &Cy_TitlebarForm::OnMaxButtonClick},
        {m_closeButton.Get(), &Cy_TitlebarForm::OnCloseButtonClick},
    };
    for (const auto& [button, handler] : bindings) {
        if (!button)
            continue;
        if (install) {
            if (Cy_EventObject* event = button->RequestEventObject(&Cy_Component::onclick, "onclick"))
                (void)event->AddHandler(this, CyEventHandler(handler));
        } else if (Cy_EventObject* event = button->onclick.Get()) {
            (void)event->RemoveHandler(this, CyEventHandler(handler));
        }
    }
}

int32_t Cy_TitlebarForm::OnCreateCanvas(Cy_Object* created, Cy_Object* creator)
{
    (void)Cy_Component::OnCreateCanvas(created, creator);
    InstallClickHandlers(true);
    return 0;
}

int32_t Cy_TitlebarForm::OnDestroyCanvas(Cy_Object* destroyed)
{
    InstallClickHandlers(false);
    (void)Cy_Component::OnDestroyCanvas(destroyed);
    return 0;
}

// The frame may close, and so destroy this bar, inside its handler: both
// are held for the call.
int32_t Cy_TitlebarForm::RelayClick(FrameHandler handler, const Cy_Object* sender, Cy_Object* info)
{
    const Cy_ObjectPtrT<Cy_TitlebarForm> keep(this);
    const Cy_ObjectPtrT<Cy_FrameBase> frame(GetOwnerFrameField());
    if (!frame)
        return 0;
    auto* event = info && info->IsInstanceOf(Cy_EventInfo::_TypeCode()) ? static_cast<Cy_EventInfo*>(info) : nullptr;
    return (frame.Get()->*handler)(sender, event);
}

int32_t Cy_TitlebarForm::OnMinButtonClick(const Cy_Object* sender, Cy_Object* info)
{
    return RelayClick(&Cy_FrameBase::onminimize, sender, info);
}

int32_t Cy_TitlebarForm::OnRestoreButtonClick(const Cy_Object* sender, Cy_Object* info)
{
    return RelayClick(&Cy_FrameBase::onrestore, sender, info);
}

int32_t Cy_TitlebarForm::OnMaxButtonClick(const Cy_Object* sender, Cy_Object* info)
{
    return RelayClick(&Cy_FrameBase::onmaximize, sender, info);
}

int32_t Cy_TitlebarForm::OnCloseButtonClick(const Cy_Object* sender, Cy_Object* info)
{
    return RelayClick(&Cy_FrameBase::onclose, sender, info);
}

namespace {

void Enable(Cy_Button* button, bool enabled)
{
    if (button)
        (void)button->SetEnable(enabled ? 1 : 0);
}

void Show(Cy_Button* button, bool shown)
{
    if (button)
        (void)button->SetVisible(shown ? 1 : 0);
}

}  // namespace

// The groups in their order: restore and maximise, minimise, close; a
// group without its buttons is skipped.
void Cy_TitlebarForm::ApplyButtonStyle(uint32_t flags)
{
    const uint32_t absolute = m_absoluteStyle;
    if (m_restoreButton && m_maxButton) {
        if ((flags & 0x100) && !(absolute & 0x200)) {
            Enable(m_restoreButton.Get(), true);
            Enable(m_maxButton.Get(), true);
        }
        if ((flags & 0x200) || !m_resizable || (absolute & 0x200)) {
            Enable(m_restoreButton.Get(), false);
            Enable(m_maxButton.Get(), false);
        }
        if ((flags & 0x800) && !(absolute & 0x800)) {
            Show(m_restoreButton.Get(), false);
            Show(m_maxButton.Get(), false);
        }
        if ((flags & 0x400) || (absolute & 0x800)) {
            Show(m_restoreButton.Get(), false);
            Show(m_maxButton.Get(), true);
        }
    }
    if (Cy_Button* button = m_minButton.Get()) {
        if ((flags & 0x10) && !(absolute & 0x20))
            Enable(button, true);
        if ((flags & 0x20) || (absolute & 0x20))
            Enable(button, false);
        if ((flags & 0x40) && !(absolute & 0x80))
            Show(button, true);
        if ((flags & 0x80) || (absolute & 0x80))
            Show(button, false);
    }
    if (Cy_Button* button = m_closeButton.Get()) {
        const bool initialising = IsInit() != 0;
        if ((flags & 0x1) && !(absolute & 0x2) && !initialising)
            Enable(button, true);
        if ((flags & 0x2) || (absolute & 0x2))
            Enable(button, false);
        if ((flags & 0x4) && !(absolute & 0x8) && !initialising)
            Show(button, true);
        if ((flags & 0x8) || (absolute & 0x8))
            Show(button, false);
    }
}

// By the open status; the close button is the button style's alone. The
// minimised row governs restore by minimise's absolute bits, as the frames
// have always had it: restore takes minimise's place there.
void Cy_TitlebarForm::ApplyButtonStates()
{
    Cy_Button* minimize = m_minButton.Get();
    Cy_Button* restore = m_restoreButton.Get();
    Cy_Button* maximize = m_maxButton.Get();
    if (!minimize || !restore || !maximize)
        return;
    const uint32_t absolute = m_absoluteStyle;
    Enable(minimize, !(absolute & 0x20));
    Enable(maximize, !(absolute & 0x200));
    switch (m_openStatus) {
    case kOpenMaximized:
        Show(minimize, !(absolute & 0x80));
        Enable(restore, m_resizable && !(absolute & 0x200));
        Show(restore, true);
        Show(maximize, false);
        break;
    case kOpenMinimized:
        Show(minimize, false);
        Enable(restore, m_resizable && !(absolute & 0x20));
        Show(restore, !(absolute & 0x80));
        Show(maximize, true);
        break;
    default:
        Show(minimize, !(absolute & 0x80));
        Show(restore, false);
        Show(maximize, true);
        break;
    }
}

// --- states -----------------------------------------------------------------------------------

void Cy_TitlebarForm::SetOpenStatus(int16_t status)
{
    m_previousOpenStatus = m_openStatus;
    m_openStatus = status;
}

void Cy_TitlebarForm::SetActivateStatus(int16_t status)
{
    m_previousActivateStatus = m_activateStatus;
    m_activateStatus = status;
}

int32_t Cy_TitlebarForm::onchange_activatestatus(void*)
{
    if (m_activateStatus == kActive) {
        if (Cy_FrameBase* frame = GetOwnerFrameField())
            (void)frame->SetFocus();
        ApplyPseudoClass(0);
    } else if (m_activateStatus == kInactive) {
        ApplyPseudoClass(kPseudoDeactivate);
    }
    return 0;
}

int32_t Cy_TitlebarForm::onchange_openstatus(void*)
{
    if (enableStatus == CY_STATUS_DISABLED)
        return ApplyPseudoClass(kPseudoDisabled);
    if (m_openStatus == kOpenMinimized || m_openStatus == kOpenMaximized || m_openStatus == kOpenRestored)
        ApplyButtonStates();
    return 0;
}

int32_t Cy_TitlebarForm::onchange_nestedstatus(void*)
{
    if (m_nestedStatus == kNested)
        ApplyPseudoClass(kPseudoNested);
    else if (m_nestedStatus == kNotNested && m_previousNestedStatus == kNested)
        ApplyPseudoClass(0);
    return 0;
}

int32_t Cy_TitlebarForm::onchange_titlealign(void*)
{
    (void)RecalcLayout(1);
    return 0;
}

#define CY_TITLEBAR_OPEN_SLOT(Name, Status)                             \
    int32_t Cy_TitlebarForm::Name(const Cy_Object*, Cy_EventInfo* info) \
    {                                                                   \
        SetOpenStatus(Status);                                          \
        (void)onchange_openstatus(info);                                \
        return 0;                                                       \
    }
CY_TITLEBAR_OPEN_SLOT(onminimize, kOpenMinimized)
CY_TITLEBAR_OPEN_SLOT(onmaximize, kOpenMaximized)
CY_TITLEBAR_OPEN_SLOT(onrestore, kOpenRestored)
CY_TITLEBAR_OPEN_SLOT(onclose, kOpenClosed)
#undef CY_TITLEBAR_OPEN_SLOT

void Cy_TitlebarForm::ModifyStyle(uint32_t, uint32_t, unsigned int)
{
    SetOpenStatus(kOpenMaximized);
    (void)onchange_openstatus(nullptr);
}

// --- script members ---------------------------------------------------------------------------

int32_t Cy_TitlebarForm::get_icon(Cy_Variant& out)
{
    if (m_icon.IsNull() && out.GetTag() != kPeekTag)
        (void)m_icon.InitNewObject(this, new Cy_Picture(this));
    out.SetObject(m_icon.GetObject(), 0);
    return 0;
}

int32_t Cy_TitlebarForm::set_icon(const Cy_Variant& value)
{
    CyWriteStyleValue(m_icon, value, [&] {
        if (m_icon.IsNull())
            (void)m_icon.InitNewObject(this, new Cy_Picture(this));
        return m_icon.GetObject();
    });
    if (Cy_FrameBase* frame = GetOwnerFrameField())
        (void)frame->ApplyIcon();
    Redraw(1);
    return 0;
}

int32_t Cy_TitlebarForm::get_nested(Cy_Variant& out)
{
    out = Cy_Variant(m_nested);
    return 0;
}

int32_t Cy_TitlebarForm::set_nested(const Cy_Variant& value)
{
    m_nested = value.Deref().ToBoolean() ? 1 : 0;
    m_previousNestedStatus = m_nestedStatus;
    m_nestedStatus = m_nested == 1 ? kNested : kNotNested;
    (void)onchange_nestedstatus(nullptr);
    Redraw(1);
    return 0;
}

int32_t Cy_TitlebarForm::get_titlealign(Cy_Variant& out)
{
    out = Cy_Variant(m_titleAlign);
    return 0;
}

int32_t Cy_TitlebarForm::set_titlealign(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    if (text == m_titleAlign)
        return 0;
    m_titleAlign = text;
    m_previousOrientation = m_orientation;
    m_orientation = !text.IsEmpty() && text.CompareNoCase("top") == 0 ? kVertical : kHorizontal;
    (void)onchange_titlealign(nullptr);
    return 0;
}

int32_t Cy_TitlebarForm::get_resizable(Cy_Variant& out)
{
    out = Cy_Variant(m_resizable);
    return 0;
}

int32_t Cy_TitlebarForm::set_resizable(const Cy_Variant& value)
{
    m_resizable = value.Deref().ToBoolean() ? 1 : 0;
    if (IsInit())
        return 0;
    Enable(m_maxButton.Get(), m_resizable != 0);
    Enable(m_restoreButton.Get(), m_resizable != 0);
    Redraw(1);
    return 0;
}

int32_t Cy_TitlebarForm::get_openstatus(Cy_Variant& out)
{
    out = Cy_Variant(int32_t(m_openStatus));
    return 0;
}

int32_t Cy_TitlebarForm::set_openstatus(const Cy_Variant& value)
{
    SetOpenStatus(int16_t(value.Deref().ToInt32()));
    (void)onchange_openstatus(nullptr);
    Redraw(1);
    return 0;
}

namespace {

int32_t GiveObject(Cy_Object* object, Cy_Variant& out)
{
    out.SetObject(object, 0);
    return 0;
}

}  // namespace

int32_t Cy_TitlebarForm::get_minbutton(Cy_Variant& out)
{
    return GiveObject(m_minButton.Get(), out);
}

int32_t Cy_TitlebarForm::get_normalbutton(Cy_Variant& out)
{
    return GiveObject(m_restoreButton.Get(), out);
}

int32_t Cy_TitlebarForm::get_maxbutton(Cy_Variant& out)
{
    return GiveObject(m_maxButton.Get(), out);
}

int32_t Cy_TitlebarForm::get_closebutton(Cy_Variant& out)
{
    return GiveObject(m_closeButton.Get(), out);
}

int32_t Cy_TitlebarForm::method_modifyStyle(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc != 1 || !args)
        return -1;
    m_buttonStyle = uint32_t(args[0].Deref().ToInt32());
    ApplyButtonStyle(m_buttonStyle);
    Redraw(1);
    return 0;
}

int32_t Cy_TitlebarForm::method_setAbsoluteStyle(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc != 1 || !args)
        return -1;
    m_absoluteStyle = uint32_t(args[0].Deref().ToInt32());
    ApplyButtonStates();
    Redraw(1);
    return 0;
}

// --- input ------------------------------------------------------------------------------------

int32_t Cy_TitlebarForm::onchange_focus(void*)
{
    if (focusStatus == CY_STATUS_FOCUSED) {
        ApplyPseudoClass(CY_STATUS_FOCUSED);
        ReportAccessibleEvent(0x800C, 0);
        ReportAccessibleEvent(0x8005, 0);
    } else if (focusStatus == CY_STATUS_UNFOCUSED) {
        ApplyPseudoClass(0);
    }
    return 0;
}

void Cy_TitlebarForm::OnSetFocus(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    previousFocusStatus = focusStatus;
    focusStatus = CY_STATUS_FOCUSED;
    (void)onchange_focus(info);
}

void Cy_TitlebarForm::OnKillFocus(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    previousFocusStatus = focusStatus;
    focusStatus = CY_STATUS_UNFOCUSED;
    (void)onchange_focus(info);
}

int Cy_TitlebarForm::OnLButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    SetActivateStatus(kActive);
    (void)onchange_activatestatus(info);
    return 0;
}

int Cy_TitlebarForm::OnActivate(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    SetActivateStatus(kActive);
    (void)onchange_activatestatus(info);
    return 0;
}

int Cy_TitlebarForm::OnDeActivate(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    SetActivateStatus(kInactive);
    (void)onchange_activatestatus(info);
    return 0;
}

// A bar inside its frame's canvas answers nothing: the frame moves and
// sizes itself by its title bar.
int Cy_TitlebarForm::OnNcHittest(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return cy_bar_window::HitTestOwnWindow(*this, info);
}

Cy_XString Cy_TitlebarForm::GetAccessibleText(int child)
{
    Cy_XString text = Cy_FormBase::GetAccessibleText(child);
    Cy_FrameBase* frame = GetOwnerFrameField();
    if (text.IsEmpty() && frame) {
        Cy_Variant cascade;
        (void)frame->get_showcascadetitletext(cascade);
        (void)frame->GetTitleText(text, cascade.ToBoolean() ? 1 : 0);
    }
    return text;
}

// --- the icon -----------------------------------------------------------------------------------

Cy_Picture* Cy_TitlebarForm::ShownIcon()
{
    if (Cy_FrameBase* frame = GetOwnerFrameField()) {
        Cy_Variant value;
        (void)frame->get_icon(value);
        auto* picture = dynamic_cast<Cy_Picture*>(value.ToObject());
        if (cy_widget_draw::DecodedImage(picture))
            return picture;
    }
    auto* own = CyStyleValueOf<Cy_Picture>(*this, m_icon, "icon");
    return cy_widget_draw::DecodedImage(own) ? own : nullptr;
}
