// Cy_TabFramePage: the class object and member tables (its methods stand
// over the object's alone, not the frame base's; its properties over the
// frame base's), creation, the main form, the page's title and address,
// and the two script methods of its own.
#include "lumwidgets/Frame/Cy_TabFramePage.h"

#include "lumwidgets/Form/Cy_CoverForm.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Frame/Cy_TabBase.h"
#include "lumwidgets/Frame/Cy_TabFrame.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppState.h"
#include "lumcore/PlatformLib/AppServices/Cy_FrameState.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_TabFramePage, Cy_FrameBase, 1, 1)

namespace {

// The catalogue's "cannot be used under this owner frame" error.
constexpr int32_t kErrOwnerKind = static_cast<int32_t>(0x87000039);
// A script that destroyed the frame its own form lives in stops.
constexpr int32_t kStopScript = 16;

}  // namespace

template <>
struct Cy_ScriptTable<Cy_TabFramePage> {
    static const _MAP_OBJPROP_INFO properties[20];
    static const _MAP_OBJMETHOD_INFO methods[17];
    static _MAP_OBJSTATUS_INFO status[5];
    static _MAP_OBJPSEUDO_INFO pseudo[5];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_TabFramePage>::properties[20] = {
    CyFramePropRow<&Cy_TabFramePage::get_text, &Cy_TabFramePage::set_text>("text"),
    CyFramePropRow<&Cy_TabFramePage::get_formurl, &Cy_TabFramePage::set_formurl>("formurl"),
    CyFramePropRow<&Cy_FrameBase::get_titletext, &Cy_FrameBase::set_titletext>("titletext"),
    CyFramePropRow<&Cy_FrameBase::get_statustext, &Cy_FrameBase::set_statustext>("statustext"),
    CyFramePropRow<&Cy_FrameBase::get_showtitlebar, &Cy_FrameBase::set_showtitlebar>("showtitlebar"),
    CyFramePropRow<&Cy_FrameBase::get_showstatusbar, &Cy_FrameBase::set_showstatusbar>("showstatusbar"),
    CyFramePropRow<&Cy_FrameBase::get_titlebarheight, &Cy_FrameBase::set_titlebarheight>("titlebarheight",
                                                                                            &g_Unit_Size),
    CyFramePropRow<&Cy_FrameBase::get_statusbarheight, &Cy_FrameBase::set_statusbarheight>("statusbarheight",
                                                                                              &g_Unit_Size),
    CyFramePropRow<&Cy_Component::get_zorder, &Cy_Component::set_zorder>("zorder"),
    CyFramePropRow<&Cy_Component::get_visible, &Cy_Component::set_visible>("visible"),
    CyFramePropRow<&Cy_Component::get_anchor, &Cy_Component::set_anchor>("anchor"),
    CyFramePropRow<&Cy_FrameBase::get_openstatus, &Cy_FrameBase::set_openstatus>("openstatus", &g_Enum_OpenStatus),
    CyFramePropRow<&Cy_FrameBase::get_showcascadetitletext, &Cy_FrameBase::set_showcascadetitletext>(
        "showcascadetitletext"),
    CyFramePropRow<&Cy_FrameBase::get_showcascadestatustext, &Cy_FrameBase::set_showcascadestatustext>(
        "showcascadestatustext"),
    CyFramePropRow<&Cy_FrameBase::get_dragmovetype, &Cy_FrameBase::set_dragmovetype>("dragmovetype",
                                                                                        &g_Enum_DragMoveType),
    CyFramePropRow<&Cy_FrameBase::get_topmost, &Cy_FrameBase::set_topmost>("topmost"),
    CyFramePropRow<&Cy_FrameBase::get_minimizewidth, &Cy_FrameBase::set_minimizewidth>("minimizewidth",
                                                                                          &g_Unit_Size),
    CyFramePropRow<&Cy_FrameBase::get_minimizeheight, &Cy_FrameBase::set_minimizeheight>("minimizeheight",
                                                                                            &g_Unit_Size),
    CyFramePropRow<&Cy_TabFramePage::get_form>("form"),
    CyFramePropRow<&Cy_FrameBase::get_frames>("frames"),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_TabFramePage>::methods[17] = {
    CyMethodRow<&Cy_TabFramePage::method_show>("show", "show()", 0, 0, 0, 0x0),
    CyMethodRow<&Cy_TabFramePage::method_destroy>("destroy", "destroy()", 0, 1, 0, 0x0),
    CyMethodRow<&Cy_FrameBase::method_constructor>(
        "constructor", "constructor(strid[,nLeft,nTop,nRight,nBottm[,strUrl]])", 0, 0, 0, 0x0),
    CyMethodRow<&Cy_FrameBase::method_init>("init", "init(strid[,nLeft,nTop,nRight,nBottm[,strUrl]])", 0, 0, 0, 0x0),
    CyMethodRow<&Cy_FrameBase::method_getOwnerFrame>("getOwnerFrame", "getOwnerFrame()", 0, 1, 0, 0x0),
    CyMethodRow<&Cy_Component::method_saveToImage>("saveToImage", "saveToImage(strFilePath, strImageType[,nQuality])",
                                                   0, 3, 0, 0x0),
    CyMethodRow<&Cy_Component::method_move>("move", "move(nLeft,nTop[,nRight,nBottm])", 0, 2, 0, 0x0),
    CyMethodRow<&Cy_FrameBase::method_getHandle>("getHandle", "getHandle()", 0, 0, 0, 0x0),
    // The event-handler rows take the component's handlers: a frame page is
    // a component, not an event-sink object, and the component's keep its
    // handler lists.
    CyMethodRow<&Cy_Component::method_addEventHandler>("addEventHandler", "addEventHandler(evt_id, func, target)", 1, 2,
                                                       1, 0x0),
    CyMethodRow<&Cy_Component::method_setEventHandler>("setEventHandler", "setEventHandler(evt_id, func, target)", 1, 2,
                                                       1, 0x0),
    CyMethodRow<&Cy_Component::method_removeEventHandler>("removeEventHandler",
                                                          "removeEventHandler(evt_id, func, target)", 1, 2, 1, 0x0),
    CyMethodRow<&Cy_Component::method_findEventHandler>("findEventHandler", "findEventHandler(evt_id, func, target)", 1,
                                                        2, 1, 0x0),
    CyMethodRow<&Cy_Component::method_clearEventHandler>("clearEventHandler", "clearEventHandler(evt_id)", 1, 2, 1,
                                                         0x0),
    CyMethodRow<&Cy_Component::method_addEventHandlerLookup>(
        "addEventHandlerLookup", "addEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0x0),
    CyMethodRow<&Cy_Component::method_setEventHandlerLookup>(
        "setEventHandlerLookup", "setEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0x0),
    CyMethodRow<&Cy_Component::method_removeEventHandlerLookup>(
        "removeEventHandlerLookup", "removeEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0x0),
    CyMethodRow<&Cy_Component::method_findEventHandlerLookup>(
        "findEventHandlerLookup", "findEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0x0),
};

// Sorted by name in place on first use; the empty row ends each table.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_TabFramePage>::status[5] = {
    {{CY_MAP_STATUS, "enabled"}, 0, 1, 1, "enable status"},
    {{CY_MAP_STATUS, "disabled"}, 0, 2, 1, "disable status"},
    {{CY_MAP_STATUS, "focused"}, 0, 12, 1, "focus status"},
    {{CY_MAP_STATUS, "unfocused"}, 0, 13, 1, "unfocus status"},
    cy_status_rows::kEnd,
};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_TabFramePage>::pseudo[5] = {
    cy_pseudo_rows::kDisabled,
    cy_pseudo_rows::kFocused,
    cy_pseudo_rows::kMouseOver,
    cy_pseudo_rows::kSelected,
    cy_pseudo_rows::kEnd,
};

using Cy_TabFramePageMapBases = CyMapBases<Cy_FrameBase, Cy_Object>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_TabFramePage, Cy_TabFramePageMapBases, Cy_ScriptTable<Cy_TabFramePage>::properties,
                         Cy_ScriptTable<Cy_TabFramePage>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_TabFramePage, Cy_ScriptTable<Cy_TabFramePage>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_TabFramePage, Cy_ScriptTable<Cy_TabFramePage>::pseudo)

// --- construction and creation -----------------------------------------------------------------

Cy_TabFramePage::Cy_TabFramePage()
{
    SetShowTitleBarFlag(0);
    SetShowStatusBarFlag(0);
}

Cy_TabFramePage::~Cy_TabFramePage()
{
    m_mainForm = nullptr;
    m_tab = nullptr;
}

int Cy_TabFramePage::InDesignMode()
{
    const Cy_AppState* state = Cy_AppStateOf(GetPlatformGlobal());
    return state && state->IsDesignMode() ? 1 : 0;
}

// From a page element the page fills its owner and takes the strip handed
// as the second argument; by script it takes its rectangle (left, top,
// width, height), address and title from the arguments.
int32_t Cy_TabFramePage::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    if (Cy_FrameBase::OnCreate(parent, node, args, argc) != 0)
        return -1;
    if (node && !node->IsNull()) {
        (void)Cy_FormBase::OnCreate(parent, node, args, argc);
        const Cy_FrameBase* owner = GetOwnerFrameField();
        const Cy_Rect around = owner && owner->GetPositionValue() ? owner->GetPositionValue()->GetRect() : Cy_Rect();
        if (position)
            position->SetValueRect(Cy_Rect(0, 0, around.right - around.left, around.bottom - around.top));
        if (argc == 2) {
            Cy_Object* tab = args[1].Deref().ToObject();
            m_tab = tab && tab->IsInstanceOf("TabBase") ? static_cast<Cy_TabBase*>(tab) : nullptr;
        }
        return 0;
    }
    if (argc >= 5 && position) {
        const int left = args[1].Deref().ToInt32();
        const int top = args[2].Deref().ToInt32();
        position->SetValueRect(Cy_Rect(left, top, left + args[3].Deref().ToInt32(), top + args[4].Deref().ToInt32()));
    }
    if (argc >= 6)
        m_formUrl = args[5].Deref().ToString();
    if (argc >= 8)
        text = args[7].Deref().ToString();
    (void)Cy_FormBase::OnCreate(parent, nullptr, args, argc);
    return 0;
}

int32_t Cy_TabFramePage::OnCreated()
{
    const Cy_ObjectPtrT<Cy_TabFramePage> keep(this);
    // A page is completed again when its frame set and main frame both
    // complete their children: a page that holds its form already keeps it
    // rather than asking the server for it a second time.
    if (!InDesignMode() && !m_formUrl.IsEmpty() && !m_mainForm)
        (void)LoadMainForm(m_formUrl);
    return Cy_FrameBase::OnCreated();
}

int32_t Cy_TabFramePage::SetInit(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!IsInit()) {
        OnSystemError(0, CY_COMPONENT_E_ALREADYCREATED, kOwnSourceFile, kInitWarningLine,
                      {Cy_FmtArg(GetName() ? GetName() : "")});
        return 0;
    }
    if (const int32_t answer = Cy_FrameBase::SetInit(args, argc, result); answer != 0)
        return answer;
    if (argc == 6 && args)
        m_formUrl = args[5].Deref().ToString();
    return 0;
}

// --- the main form -------------------------------------------------------------------------------

void Cy_TabFramePage::ReleaseMainForm()
{
    const Cy_ObjectPtrT<Cy_FormBase> form = m_mainForm;
    if (!form)
        return;
    m_mainForm = nullptr;
    form->Destroy();
    form->SetParentObject(nullptr);
    if (canvas && form->GetComponentCanvas())
        canvas->DelChildCanvas(form->GetComponentCanvas());
    if (Cy_FrameState* state = Cy_FrameStateOf(GetPlatformGlobal()))
        (void)state->DelBaseForm(form.Get());
}

int32_t Cy_TabFramePage::SetMainForm(Cy_FormBase* form)
{
    const Cy_ObjectPtrT<Cy_TabFramePage> keep(this);
    const Cy_ObjectPtrT<Cy_FormBase> held(form);
    ReleaseMainForm();
    if (!form || !canvas)
        return 0;
    m_mainForm = form;
    (void)form->CreateComponentCanvas(form, canvas.Get(), this);
    (void)SetArgumentList();
    Cy_FrameBase* owner = GetOwnerFrameField();
    Cy_Canvas* ownerCanvas = owner ? owner->GetComponentCanvas() : nullptr;
    if (!enable || (ownerCanvas && !ownerCanvas->IsEnabledState()))
        (void)form->SetEnable(0);
    (void)form->RunOnCreated();
    (void)RecalcLayout(4);
    if (owner)
        (void)owner->RecalcLayout(4);
    return 0;
}

int32_t Cy_TabFramePage::OnDestroySubCanvas(Cy_Object* destroyed)
{
    ReleaseMainForm();
    return Cy_FrameBase::OnDestroySubCanvas(destroyed);
}

void Cy_TabFramePage::OnDestroy()
{
    const Cy_ObjectPtrT<Cy_TabFramePage> keep(this);
    ReleaseMainForm();
    Cy_FrameBase::OnDestroy();
}

int32_t Cy_TabFramePage::OnRecalcLayout()
{
    if (IsInit())
        return 0;
    (void)Cy_FrameBase::OnRecalcLayout();
    if (m_mainForm) {
        Cy_Rect client;
        (void)GetClientRect(client, static_cast<_CYCANVASCOORDINATE>(0));
        (void)m_mainForm->MovePosition(client);
    }
    return 0;
}

int32_t Cy_TabFramePage::OnMovePosition(const Cy_Rect& rect)
{
    if (canvas)
        return Cy_FormBase::OnMovePosition(rect);
    if (position)
        position->SetValueRect(rect);
    return 0;
}

// The page's background; then, without a form and without an address one
// is coming from, the page's text as a frame draws it.
int32_t Cy_TabFramePage::OnDrawClient(Cy_Object* painter)
{
    (void)Cy_Component::OnDrawClient(painter);
    if (!m_mainForm && m_formUrl.IsEmpty())
        return Cy_FrameBase::OnDrawClient(painter);
    return 0;
}

// --- the main form's hooks -----------------------------------------------------------------------

void Cy_TabFramePage::BeginAxBitmapDrawing()
{
    if (m_mainForm)
        m_mainForm->BeginAxBitmapDrawing();
}

void Cy_TabFramePage::EndAxBitmapDrawing()
{
    if (m_mainForm)
        m_mainForm->EndAxBitmapDrawing();
}

void Cy_TabFramePage::RecalcWindowedAx()
{
    if (m_mainForm)
        m_mainForm->RecalcWindowedAx();
}

void Cy_TabFramePage::AddHandlerAxOnMove(Cy_Object* target)
{
    if (m_mainForm)
        m_mainForm->AddHandlerAxOnMove(target);
}

void Cy_TabFramePage::RemoveHandlerAxOnMove(Cy_Object* target)
{
    if (m_mainForm)
        m_mainForm->RemoveHandlerAxOnMove(target);
}

int32_t Cy_TabFramePage::OnLayoutSelectTypeChanged()
{
    return m_mainForm ? m_mainForm->OnLayoutSelectTypeChanged() : 0;
}

// --- mouse -----------------------------------------------------------------------------------------

int Cy_TabFramePage::OnLButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_TabFramePage> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = cy_widget_events::RecordOf(info);
    const int answer = IsInit() ? 0 : cy_widget_events::Fire<Cy_MouseEventInfo>(*this, onlbuttondown, record);
    const CY_WINMSG_MOUSE_ARG* mouse = cy_widget_events::MouseOf(record);
    if (mouse && canvas && mouse->target == canvas.Get()) {
        if (mouse->buttons & 1) {
            if (SetFocusCapture(1, 1))
                Redraw(4);
        } else {
            Redraw(4);
        }
    }
    return answer;
}

int Cy_TabFramePage::OnLButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_TabFramePage> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = cy_widget_events::RecordOf(info);
    const int answer = IsInit() ? 0 : cy_widget_events::Fire<Cy_MouseEventInfo>(*this, onlbuttonup, record);
    const CY_WINMSG_MOUSE_ARG* mouse = cy_widget_events::MouseOf(record);
    if (mouse && canvas && mouse->target == canvas.Get() && GetCapture() == canvas.Get())
        (void)canvas->ReleaseCapture();
    return answer;
}

// --- script members --------------------------------------------------------------------------------

int32_t Cy_TabFramePage::get_text(Cy_Variant& out)
{
    return Cy_Component::get_text(out);
}

// The text is the tab button's title: the strip re-lays its buttons and
// the owner its title.
int32_t Cy_TabFramePage::set_text(const Cy_Variant& value)
{
    text = value.Deref().ToString();
    Cy_FrameBase* owner = GetOwnerFrameField();
    if (!m_tab)
        if (auto* frame = CyObjectAs<Cy_TabFrame>(owner); frame && frame->GetTab())
            m_tab = frame->GetTab();
    if (m_tab) {
        (void)m_tab->RearrangeButton(0);
        m_tab->Redraw(1);
    }
    if (owner)
        owner->ApplyTitleText();
    return 0;
}

int32_t Cy_TabFramePage::get_formurl(Cy_Variant& out) const
{
    out = Cy_Variant(m_formUrl);
    return 0;
}

int32_t Cy_TabFramePage::set_formurl(const Cy_Variant& value)
{
    const Cy_XString url = value.Deref().ToString();
    if (url.CompareNoCase(m_formUrl) == 0)
        return 0;
    m_formUrl = url;
    if (!canvas || InDesignMode())
        return 0;
    const Cy_ObjectPtrT<Cy_TabFramePage> keep(this);
    const bool fromAddress = m_mainForm && m_mainForm->IsUrlLoaded();
    if (LoadMainForm(m_formUrl) == -1 && fromAddress && m_formUrl.IsEmpty()) {
        // The frame base took the form down already; the page lets go.
        ReleaseMainForm();
        if (canvas->IsVisibleState())
            Redraw(4);
    }
    return 0;
}

int32_t Cy_TabFramePage::get_form(Cy_Variant& out) const
{
    out.SetObject(m_mainForm.Get(), 0);
    return 0;
}

int32_t Cy_TabFramePage::method_show(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_FrameBase* owner = GetOwnerFrameField();
    if (owner && !owner->IsInstanceOf(Cy_TabFrame::_TypeCode()))
        return CyReturnErrorInfo(result, kErrOwnerKind, GetName() ? GetName() : "",
                                 owner->GetName() ? owner->GetName() : "", "show");
    return Cy_FrameBase::method_show(args, argc, result);
}

int32_t Cy_TabFramePage::method_destroy(const Cy_Variant*, int, Cy_Variant& result)
{
    const Cy_ObjectPtrT<Cy_TabFramePage> keep(this);
    // Asked before the page goes: whether the running script's own form
    // lives in this page.
    auto* runBase = CyObjectAs<Cy_FormBase>(GetRunBaseObject());
    const bool ownForm = runBase && runBase->GetOwnerFrame(1) == this;
    if (auto* owner = CyObjectAs<Cy_TabFrame>(GetOwnerFrameField())) {
        const Cy_ObjectPtrT<Cy_TabFrame> heldOwner(owner);
        const Cy_Variant name(Cy_XString(GetName() ? GetName() : ""));
        result = Cy_Variant();
        (void)owner->method_removeChild(&name, 1, result);
        if (!result.Deref().ToObject()) {
            result.Set(int32_t(0));
            return 0;
        }
    }
    Destroy();
    Cy_Component::SetParentObject(nullptr);
    result.Set(int32_t(1));
    return ownForm ? kStopScript : 0;
}

Cy_Object* Cy_TabFramePage::CreateCoverForm()
{
    return Cy_CoverForm::CreateFor(*this);
}
