// The alert box's class, its script surface as rows, its style values, the
// message and type properties, the inner OK and close buttons and the
// handlers that close the frame. Input is in Cy_AlertInput.cpp; sizes,
// layout and painting in Cy_AlertLayout.cpp.
#include "lumwidgets/Dialog/Cy_Alert.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Common/Cy_WidgetStyleSlots.h"
#include "Dialog/Cy_DialogRows_p.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeyEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"
#include "platform/window/WinUser.h"

#include <string>
#include <string_view>

// Builds the alert box as a container with an OK button and a close button inside it, and closes
// the owning frame when either is used. Script reaches the box through the property and method
// tables, whose rows lead to the get_ and set_ methods below. OnCreateSubCanvas makes the buttons
// and OnCreateCanvas attaches the click and key handlers to them, so the buttons have to exist by
// then; OnDestroyCanvas and OnDestroySubCanvas undo the two steps. The handlers end in CloseFrame,
// which finds the frame through the base form. Style values sit in holders that stay empty until
// something is read from or written to them.
CY_IMPLEMENT_WIDGET_CLASS(Cy_Alert, Cy_ContainerComponent, 1, 1)

// The icon kinds of the alert and the confirm dialog ("type").
Cy_EnumInfo g_Enum_AlertIconType(5, "default", 0, 0, "error", 1, 0, "question", 2, 0, "warning", 3, 0,
                                 "information", 4, 0);

namespace {

using namespace cy_widget_style_rows;

constexpr uint32_t kEventNameChange = 0x800C;
constexpr uint32_t kEventFocus = 0x8005;
// A caller whose variant carries this tag only looks at a style value.
constexpr uint8_t kProbeTag = 66;
// Inner controls: the parent-base flag, and 0x4 when the canvas takes the
// focus.
constexpr int kFocusableInner = 0x2004;
// For the close button, which lacks the 0x4 bit and so leaves the focus with the OK button.
constexpr int kPassiveInner = 0x2000;

// The kind of value each style holder keeps.
enum StyleKind { kScalar, kBackground, kColor, kFont, kPadding, kGradations, kText, kPicture, kIconAlign };

}  // namespace

template <>
struct Cy_ScriptTable<Cy_Alert> {
    static const _MAP_OBJPROP_INFO properties[34];
    static const _MAP_OBJMETHOD_INFO methods[1];
    static _MAP_OBJSTATUS_INFO status[5];
    static _MAP_OBJPSEUDO_INFO pseudo[5];
};

// Some of the macros stand for several rows, so the bound of 34 counts expanded rows, not lines. A
// row too many fails to compile, but a missing one can leave a blank row at the end, so change the
// bound here and in the declaration together with the rows.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Alert>::properties[34] = {
    CY_DIALOG_DROPFORMAT_ROW,
    CY_DIALOG_TITLE_ROWS,
    Row<&Cy_Alert::get_message, &Cy_Alert::set_message>("text", 0x0, 1, "Text", "Alert", kCategoryBehaviour,
                                                        "Text Property", 0),
    CY_DIALOG_STYLE_ROW(okbuttontext, 0x8, 1, "Text", "OK", "OKButtonText Property"),
    CY_DIALOG_STYLE_ROW(icon, 0x8, 7, "Picture", "", "Icon Property"),
    CY_DIALOG_STYLE_ROW(iconalign, 0x8, 100, "IconTextAlign", "lefttext middle", "IconAlign Property"),
    CY_DIALOG_SIZE_ROWS,
    Row<&Cy_Alert::get_type, &Cy_Alert::set_type>("type", 0x80, 21, "", "", kCategoryBehaviour, "Type Property", 0,
                                                  &g_Enum_AlertIconType),
    CY_DIALOG_ICON_ROWS,
    CY_DIALOG_EVENT_ROWS,
    CY_DIALOG_OBJECT_ROW("okbutton", &Cy_Alert::get_okbutton, "OK Button Property"),
    CY_DIALOG_OBJECT_ROW("closebutton", &Cy_Alert::get_closebutton, "Close Button Property"),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_Alert>::methods[1] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 1, 0, 0x0),
};

// Sorted by name in place on first use.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_Alert>::status[5] = {
    {{CY_MAP_STATUS, "enabled"}, 88001, 1, 0, "enable"},
    {{CY_MAP_STATUS, "disabled"}, 88001, 2, 0, "enable"},
    {{CY_MAP_STATUS, "focused"}, 88003, 12, 0, "focus"},
    {{CY_MAP_STATUS, "unfocused"}, 88003, 13, 0, "focus"},
    cy_status_rows::kEnd,
};

// "disabled" and "focused" carry the same codes here as in the status table, 2 and 12; keep the
// two tables in step.
_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_Alert>::pseudo[5] = {
    {{CY_MAP_PSEUDO, "disabled"}, 0, 2, 0, "disabled"},
    {{CY_MAP_PSEUDO, "focused"}, 0, 12, 0, "focused"},
    {{CY_MAP_PSEUDO, "mouseover"}, 0, 17, 0, "mouseover"},
    {{CY_MAP_PSEUDO, "selected"}, 0, 14, 0, "selected"},
    cy_pseudo_rows::kEnd,
};

// Properties over Cy_ContainerComponent's, methods over Cy_Component's.
using Cy_AlertMapBases = CyMapBases<Cy_ContainerComponent, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_Alert, Cy_AlertMapBases, Cy_ScriptTable<Cy_Alert>::properties,
                         Cy_ScriptTable<Cy_Alert>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_Alert, Cy_ScriptTable<Cy_Alert>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_Alert, Cy_ScriptTable<Cy_Alert>::pseudo)

// --- construction and lifecycle ------------------------------------------------------------

Cy_Alert::Cy_Alert() : m_message(new Cy_Text())
{
    // The text object exists from construction on and starts empty, so get_message has an object
    // to hand out before any message was set.
    if (m_message)
        m_message->Init(Cy_XString(""));
}

Cy_Alert::~Cy_Alert()
{
    // The canvas goes first, while the buttons and style holders that the teardown handlers work
    // on are still there.
    DestroyComponentCanvas(this);
    m_closeButton.Release();
    m_okButton.Release();
// The holders come from the class's list macro, while OnDestroy names its own by hand. A new style
// holder needs a place in the macro and, unless its value is to outlast a teardown, in OnDestroy
// too.
#define CY_DESTROY_ALERT_STYLE(name) name.Destroy();
    CY_ALERT_STYLE_PROPERTIES(CY_DESTROY_ALERT_STYLE)
#undef CY_DESTROY_ALERT_STYLE
    m_message.Release();
    SetParentObject(nullptr);
}

// The sizes left out of the list are titleheight, iconsize, buttonwidth and buttonheight. The
// message and the icon type are not reset here either.
void Cy_Alert::OnDestroy()
{
    // The four sizes keep their values: a box torn down and made again
    // lays out as before.
    for (Cy_StyleProperty* holder :
         {&titlebackground, &titlecolor, &titlefont, &titlepadding, &titlegradation, &titletext, &closeimage,
          &okbuttontext, &icon, &iconalign, &iconpadding, &erroricon, &questionicon, &warningicon, &informationicon})
        holder->Destroy();
    Cy_ContainerComponent::OnDestroy();
}

int32_t Cy_Alert::OnCreated()
{
    // Either slot may be empty, since MakeInnerControl returns null when a button or its canvas
    // could not be made.
    for (Cy_Button* button : {m_closeButton.Get(), m_okButton.Get()})
        if (button)
            (void)button->OnCreated();
    // A caption set while IsInit() was true went into the style holder alone (see
    // SetCaptionStyle). This copy brings it to the button; without it the button would not show a
    // caption given in the definition.
    if (m_okButton)
        (void)m_okButton->set_text(Cy_Variant(StyleText(okbuttontext, "okbuttontext")));
    return Cy_ContainerComponent::OnCreated();
}

Cy_Canvas* Cy_Alert::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    // The form is stored before the canvas is made, so code that runs during creation can already
    // find it through GetBaseForm.
    SetBaseFormObject(form);
    Cy_Canvas* container = parentCanvas ? parentCanvas->ContainerCanvas() : nullptr;
    Cy_Object* madeFor = owner == this ? nullptr : owner;
    // The creation flags' sizing bits (0x10, 0x20) are the box's own
    // business; the canvas always accepts the focus.
    const int flags = (GetCanvasCreateFlag() & 0xB) | CY_CANVAS_FOCUSACCEPT;
    // A result other than 0 means failure, and the caller then gets null. As an example of the
    // mask above, a creation flag of 0x33 keeps only 0x3 before the focus bit is added.
    if (CreateCanvas(owner, container, madeFor, GetRect(), 0, flags) != 0)
        return nullptr;
    return canvas.Get();
}

// Makes one control as a child of the box and adds it to the control list, or returns null with
// nothing added. The box's own canvas must exist first, because the control's canvas is made
// inside it. The pointer returned is plain and the local holder lets go on return, so the caller
// should store it in a holder at once.
Cy_Component* Cy_Alert::MakeInnerControl(Cy_ClassObjectBase* classObject, const char* name, int flags)
{
    Cy_ObjectPtr made(classObject ? classObject->CreateInstanceObject() : nullptr);
    if (!made || !made->IsInstanceOf(Cy_Component::_TypeCode()) || !canvas)
        return nullptr;
    auto* control = static_cast<Cy_Component*>(made.Get());
    control->SetName(name);
    control->SetStyleUseType(2);
    (void)control->OnCreate(this, nullptr, nullptr, 0);
    // Every inner control starts as the same 17 by 17 square at the origin; no layout is asked for
    // here.
    if (control->CreateCanvas(control, canvas.Get(), this, Cy_Rect(0, 0, 17, 17), 0, flags) != 0) {
        // OnCreate has already run, so it is undone and the parent link cut before the local
        // holder lets the control go. The control was not yet added, so there is nothing to take
        // off the list.
        control->OnDestroy();
        control->SetParentObject(nullptr);
        return nullptr;
    }
    (void)AddControl(control);
    return control;
}

// Takes a button down in the reverse order of MakeInnerControl: off the control list, then its
// canvas, then the object itself, and last the parent link. An empty slot is left empty, so a
// second call does nothing.
void Cy_Alert::DropInnerControl(Cy_ObjectPtrT<Cy_Button>& slot)
{
    if (Cy_Button* control = slot.Get()) {
        // Keeps the button alive through the steps below even if one of them drops the list's or
        // the slot's hold on it.
        const Cy_ObjectPtrT<Cy_Button> hold(control);
        (void)DelControl(control);
        (void)control->DestroyComponentCanvas(control);
        control->OnDestroy();
        control->SetParentObject(nullptr);
    }
    slot.Release();
}

int32_t Cy_Alert::OnCreateSubCanvas(Cy_Object*, Cy_Object*)
{
    Cy_ClassObjectBase* buttonClass = Cy_Button::GetClassObject();
    // The cast relies on buttonClass making a Cy_Button, as MakeInnerControl only checks for
    // Cy_Component. A null result stays null through the cast, and the method still returns 0, so
    // code that uses the slots has to test them.
    m_okButton = static_cast<Cy_Button*>(MakeInnerControl(buttonClass, "okbutton", kFocusableInner));
    m_closeButton = static_cast<Cy_Button*>(MakeInnerControl(buttonClass, "closebutton", kPassiveInner));
    return 0;
}

int32_t Cy_Alert::OnDestroySubCanvas(Cy_Object*)
{
    DropInnerControl(m_closeButton);
    DropInnerControl(m_okButton);
    return 0;
}

// Attaches or detaches one handler of the box on an inner control's event; a null control is
// skipped. Installing asks for the event object by name, while removing only looks in the slot, so
// no event object is made just to detach from it. Each removal must name the same slot and handler
// as its installation.
void Cy_Alert::Bind(Cy_Component* control, Cy_ObjectPtrT<Cy_EventObject> Cy_Component::*slot, const char* name,
                    int32_t (Cy_Alert::*handler)(const Cy_Object*, Cy_Object*), bool install)
{
    if (!control)
        return;
    if (install) {
        if (Cy_EventObject* event = control->RequestEventObject(slot, name))
            (void)event->SetHandlerBeforeScript(this, CyEventHandler(handler));
    } else if (Cy_EventObject* event = (control->*slot).Get()) {
        (void)event->RemoveHandler(this, CyEventHandler(handler));
    }
}

int32_t Cy_Alert::OnCreateCanvas(Cy_Object* created, Cy_Object* creator)
{
    // The base class runs first and its result is what the caller gets; attaching the handlers
    // does not change it.
    const int32_t result = Cy_ContainerComponent::OnCreateCanvas(created, creator);
    Bind(m_closeButton.Get(), &Cy_Component::onclick, "onclick", &Cy_Alert::OnCloseButtonClick, true);
    Bind(m_okButton.Get(), &Cy_Component::onclick, "onclick", &Cy_Alert::OnOKButtonClick, true);
    Bind(m_okButton.Get(), &Cy_Component::onkeydown, "onkeydown", &Cy_Alert::OnOKButtonKeyDown, true);
    return result;
}

int32_t Cy_Alert::OnDestroyCanvas(Cy_Object* destroyed)
{
    // Detached before the base class takes the canvas down, so the buttons' events no longer lead
    // back to this box.
    Bind(m_closeButton.Get(), &Cy_Component::onclick, "onclick", &Cy_Alert::OnCloseButtonClick, false);
    Bind(m_okButton.Get(), &Cy_Component::onclick, "onclick", &Cy_Alert::OnOKButtonClick, false);
    Bind(m_okButton.Get(), &Cy_Component::onkeydown, "onkeydown", &Cy_Alert::OnOKButtonKeyDown, false);
    return Cy_ContainerComponent::OnDestroyCanvas(destroyed);
}

// --- closing -------------------------------------------------------------------------------------

Cy_FrameBase* Cy_Alert::OwnerFrame()
{
    // Gives null when the box has no base form or the form is not a Cy_FormBase; CloseFrame then
    // does nothing.
    Cy_Object* form = GetBaseForm();
    if (!form || !form->IsInstanceOf(Cy_FormBase::_TypeCode()))
        return nullptr;
    return static_cast<Cy_FormBase*>(form)->GetOwnerFrame(1);
}

// Closes the owning frame by destroying its window. With a null answer the frame's return value
// stays as it was, which is how the handlers in this file call it. The box may be freed when this
// method returns and its holders let go, so a caller must not touch members afterwards; the
// handlers just return a constant.
void Cy_Alert::CloseFrame(const int32_t* answer)
{
    Cy_FrameBase* frame = OwnerFrame();
    if (!frame)
        return;
    // The frame's end may take the box's last holders with it.
    const Cy_ObjectPtrT<Cy_FrameBase> keepFrame(frame);
    const Cy_ObjectPtrT<Cy_Alert> keepBox(this);
    // The answer is stored before the window is destroyed, since the frame may be finished once
    // its window is gone.
    if (answer) {
        Cy_Variant value(*answer);
        (void)frame->SetReturnValue(value);
    }
    if (Cy_Window* window = frame->GetWindow())
        window->Destroy();
}

int Cy_Alert::KeyOf(Cy_Object* info)
{
    // The cast gives null for event info of another type, so VirtualKeyOf has to cope with a null
    // argument.
    auto* key = dynamic_cast<Cy_KeyEventInfo*>(info);
    return cy_widget_events::VirtualKeyOf(key ? key->GetMessageArgument() : nullptr);
}

int32_t Cy_Alert::OnCloseButtonClick(const Cy_Object*, Cy_Object*)
{
    CloseFrame(nullptr);
    return 0;
}

// Takes the same path as the close button, so the frame's return value does not tell which of the
// two was used.
int32_t Cy_Alert::OnOKButtonClick(const Cy_Object*, Cy_Object*)
{
    CloseFrame(nullptr);
    return 0;
}

// Closes the box on Escape while the OK button has the key input. Returns 1 for that key only and
// 0 for the rest.
int32_t Cy_Alert::OnOKButtonKeyDown(const Cy_Object*, Cy_Object* info)
{
    // Enter and Space are the button's own: it clicks on their release.
    if (KeyOf(info) != VK_ESCAPE)
        return 0;
    CloseFrame(nullptr);
    return 1;
}

// --- style values ----------------------------------------------------------------------------------


int Cy_Alert::StyleNumber(Cy_StyleProperty& holder, const char* name, int fallback)
{
    // The fallback is used in three cases: no scalar was found, the scalar is marked as default,
    // or its value is empty. A caller passing 30 gets 30 in each of them, otherwise the stored
    // value as an integer.
    const Cy_Scalar* scalar = StyleOf<Cy_Scalar>(holder, name);
    if (!scalar || scalar->ChkDefault() || scalar->GetValue().IsEmptyOrNull())
        return fallback;
    return scalar->GetValue().ToInt32();
}

// A missing value reads as empty text, so OnCreated can pass the result straight to the button.
Cy_XString Cy_Alert::StyleText(Cy_StyleProperty& holder, const char* name)
{
    const Cy_Text* value = StyleOf<Cy_Text>(holder, name);
    return value ? value->GetText() : Cy_XString("");
}

Cy_Object* Cy_Alert::HeldStyleValue(Cy_StyleProperty& holder, int kind)
{
    // A value already held is returned whatever kind says; kind only decides which type is made
    // the first time. An unknown kind makes nothing and gives null.
    if (holder.IsNotNull())
        return holder.GetObject();
    Cy_PropertyValue_Interface* value = nullptr;
    switch (kind) {
    case kScalar: value = new Cy_Scalar(this); break;
    case kBackground: value = new Cy_BackGround(this); break;
    case kColor: value = new Cy_Color(this); break;
    case kFont: value = new Cy_Font(this); break;
    case kPadding: value = new Cy_Padding(this); break;
    case kGradations: value = new Cy_Gradations(this); break;
    case kText: value = new Cy_Text(this); break;
    case kPicture: value = new Cy_Picture(this); break;
    case kIconAlign: value = new Cy_IconTextAlign(this); break;
    default: break;
    }
    return value ? holder.InitNewObject(this, value) : nullptr;
}

int32_t Cy_Alert::GetStyleSlot(Cy_StyleProperty& holder, int kind, Cy_Variant& out)
{
    // Reading normally fills an empty holder with a new value object. A caller that set the probe
    // tag on out beforehand gets the empty holder's content instead, and the holder stays empty.
    // Test the tag before writing to out, as SetObject replaces it.
    if (holder.IsNull() && out.GetTag() == kProbeTag) {
        out.SetObject(holder.GetObject(), 0);
        return 0;
    }
    out.SetObject(HeldStyleValue(holder, kind), 0);
    return 0;
}

int32_t Cy_Alert::SetStyleSlot(Cy_StyleProperty& holder, int kind, const Cy_Variant& value)
{
    // An icon counts in the box's size, so it loads before the box is
    // fitted (see GetIconSize); each request still passes the trust check
    // and its time-out.
    if (kind == kPicture && !value.IsNull())
        if (auto* picture = dynamic_cast<Cy_Picture*>(HeldStyleValue(holder, kind)))
            picture->SetSync(1);
    // The value object is made through the callback, when the writer asks for it. The picture step
    // above has to come before this write to affect the load, and it skips null so that no picture
    // is made just to be cleared.
    CyWriteStyleValue(holder, value, [&] { return HeldStyleValue(holder, kind); });
    Redraw(4);
    return 0;
}

int32_t Cy_Alert::GetCaptionStyle(Cy_StyleProperty& holder, Cy_Button* button, Cy_Variant& out)
{
    // Once IsInit() is false, the button's live text is the answer, so a caption that script set
    // directly on the button is seen here. The result is then a string; otherwise it is the
    // style's text object.
    if (!IsInit() && button) {
        out.Set(Cy_XString(button->text));
        return 0;
    }
    return GetStyleSlot(holder, kText, out);
}

int32_t Cy_Alert::SetCaptionStyle(Cy_StyleProperty& holder, Cy_Button* button, const Cy_Variant& value)
{
    (void)SetStyleSlot(holder, kText, value);
    // The button follows only once IsInit() is false; before that the holder alone keeps the
    // caption until OnCreated copies it. A null value gives the button an empty caption.
    if (!IsInit() && button)
        (void)button->set_text(Cy_Variant(value.IsNull() ? Cy_XString("") : value.Deref().ToString()));
    return 0;
}

// The name serves as both the holder and the accessor suffix: titleheight with kScalar yields
// get_titleheight and set_titleheight over the holder titleheight. The kind must fit the type that
// readers ask of the holder, such as Cy_Scalar in StyleNumber. okbuttontext is written out
// separately because it must also reach the button.
#define CY_DEFINE_ALERT_STYLE_ACCESSORS(name, kind)                                                 \
    int32_t Cy_Alert::get_##name(Cy_Variant& out) { return GetStyleSlot(name, kind, out); }        \
    int32_t Cy_Alert::set_##name(const Cy_Variant& value) { return SetStyleSlot(name, kind, value); }
CY_DEFINE_ALERT_STYLE_ACCESSORS(titleheight, kScalar)
CY_DEFINE_ALERT_STYLE_ACCESSORS(titlebackground, kBackground)
CY_DEFINE_ALERT_STYLE_ACCESSORS(titlecolor, kColor)
CY_DEFINE_ALERT_STYLE_ACCESSORS(titlefont, kFont)
CY_DEFINE_ALERT_STYLE_ACCESSORS(titlepadding, kPadding)
CY_DEFINE_ALERT_STYLE_ACCESSORS(titlegradation, kGradations)
CY_DEFINE_ALERT_STYLE_ACCESSORS(titletext, kText)
CY_DEFINE_ALERT_STYLE_ACCESSORS(closeimage, kPicture)
CY_DEFINE_ALERT_STYLE_ACCESSORS(icon, kPicture)
CY_DEFINE_ALERT_STYLE_ACCESSORS(iconalign, kIconAlign)
CY_DEFINE_ALERT_STYLE_ACCESSORS(iconpadding, kPadding)
CY_DEFINE_ALERT_STYLE_ACCESSORS(erroricon, kPicture)
CY_DEFINE_ALERT_STYLE_ACCESSORS(questionicon, kPicture)
CY_DEFINE_ALERT_STYLE_ACCESSORS(warningicon, kPicture)
CY_DEFINE_ALERT_STYLE_ACCESSORS(informationicon, kPicture)
CY_DEFINE_ALERT_STYLE_ACCESSORS(iconsize, kScalar)
CY_DEFINE_ALERT_STYLE_ACCESSORS(buttonwidth, kScalar)
CY_DEFINE_ALERT_STYLE_ACCESSORS(buttonheight, kScalar)
#undef CY_DEFINE_ALERT_STYLE_ACCESSORS

int32_t Cy_Alert::get_okbuttontext(Cy_Variant& out)
{
    return GetCaptionStyle(okbuttontext, m_okButton.Get(), out);
}

int32_t Cy_Alert::set_okbuttontext(const Cy_Variant& value)
{
    return SetCaptionStyle(okbuttontext, m_okButton.Get(), value);
}

// --- plain properties ----------------------------------------------------------------------------

Cy_XString Cy_Alert::NormaliseLineBreaks(const Cy_XString& text)
{
    const std::string_view in(text.GetString() ? text.GetString() : "", size_t(text.GetLength()));
    std::string out;
    out.reserve(in.size());
    // One real line feed anywhere decides how the whole text is treated. With one, each line feed
    // becomes CR LF and a backslash followed by n stays as typed; without one, that typed pair is
    // turned into the break.
    if (in.find('\n') != std::string_view::npos) {
        for (size_t i = 0; i < in.size(); ++i) {
            // Dropping this CR keeps an existing pair from becoming CR CR LF. Thus a, CR, LF, b,
            // LF, c comes out as a, CR, LF, b, CR, LF, c. A CR with no LF after it is copied
            // unchanged.
            if (in[i] == '\r' && i + 1 < in.size() && in[i + 1] == '\n')
                continue;  // the LF that follows makes the pair again
            if (in[i] == '\n')
                out += '\r';
            out += in[i];
        }
    } else {
        for (size_t i = 0; i < in.size(); ++i) {
            // The four characters a, backslash, n, b become a, CR, LF, b. A backslash at the very
            // end, or before another character, is copied as it is.
            if (in[i] == '\\' && i + 1 < in.size() && in[i + 1] == 'n') {
                out += "\r\n";
                // Steps over the n, which would otherwise be copied after the break.
                ++i;
            } else {
                out += in[i];
            }
        }
    }
    return Cy_XString(out.data(), int(out.size()));
}

const Cy_XString& Cy_Alert::GetMessage() const
{
    // Static because the method returns a reference, which has to outlive the call.
    static const Cy_XString kEmpty("");
    return m_message ? m_message->GetText() : kEmpty;
}

int32_t Cy_Alert::get_message(Cy_Variant& out)
{
    // Hands out the text object itself, not a string. set_message refills this same object, so a
    // script that kept it sees the later text.
    out.SetObject(m_message.Get(), 0);
    return 0;
}

int32_t Cy_Alert::set_message(const Cy_Variant& value)
{
    if (m_message)
        m_message->Init(NormaliseLineBreaks(value.IsEmptyOrNull() ? Cy_XString("") : value.Deref().ToString()));
    Redraw(4);
    return 0;
}

int32_t Cy_Alert::get_type(Cy_Variant& out)
{
    // With m_type at 3 this gives "warning", by the table at the top.
    out.Set(Cy_XString(g_Enum_AlertIconType.ConvToName(m_type)));
    return 0;
}

int32_t Cy_Alert::set_type(const Cy_Variant& value)
{
    // Stored as the table's number, so "error" becomes 1. The 0 passed along is the number of
    // "default".
    m_type = g_Enum_AlertIconType.ConvToValue(value.Deref().ToString().GetString(), 0);
    return IsInit() ? 1 : 0;
}

int32_t Cy_Alert::get_okbutton(Cy_Variant& out)
{
    // The object is null before OnCreateSubCanvas has made the button and after OnDestroySubCanvas
    // has dropped it.
    out.SetObject(m_okButton.Get(), 0);
    return 0;
}

int32_t Cy_Alert::get_closebutton(Cy_Variant& out)
{
    out.SetObject(m_closeButton.Get(), 0);
    return 0;
}

int Cy_Alert::GetAccessibleRole(int)
{
    return kRoleAlert;
}

int32_t Cy_Alert::onchange_focus(void*)
{
    // The OK button shows the box's focus as its own.
    const bool focused = focusStatus == CY_STATUS_FOCUSED;
    // Only a clear gain or loss of focus is passed on; with other status values the button keeps
    // its own.
    if (m_okButton && (focused || focusStatus == CY_STATUS_UNFOCUSED)) {
        // The old status is saved before it is overwritten, so the button's onchange_focus finds
        // both the previous and the new one.
        m_okButton->previousFocusStatus = m_okButton->focusStatus;
        m_okButton->focusStatus = focusStatus;
        (void)m_okButton->onchange_focus(nullptr);
    }
    if (focused) {
        // The name change is announced before the focus, and losing the focus announces neither.
        NotifyEvent(kEventNameChange, 0, 1);
        NotifyEvent(kEventFocus, 0, 1);
    }
    return 0;
}
