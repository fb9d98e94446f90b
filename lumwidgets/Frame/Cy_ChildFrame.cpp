// Cy_ChildFrame: the class object, the script tables, creation, loading
// the main form from a URL or from form text, adopting it and sizing the
// frame to it, the property accessors and destruction.
#include "lumwidgets/Frame/Cy_ChildFrame.h"

#include "lumwidgets/Form/Cy_CoverForm.h"

#include "Frame/Cy_ChildFrame_p.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppState.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

// Hosts one main form inside a frame and keeps frame, form and canvas in step from creation to
// destruction. OnCreate and SetInit take the rectangle, address and style from their arguments,
// and OnCreated then loads the form unless one is already attached. SetMainForm adopts a form,
// sizes the frame around it and runs the form's created step, while ReleaseMainForm undoes the
// adoption when another form comes or the canvas goes. The path taken depends on shared state:
// m_formUrl, m_mainForm and m_windowMode. Loading, adopting and closing can end the frame's own
// life, so those methods hold a counted reference to it while they run.
CY_IMPLEMENT_WIDGET_CLASS(Cy_ChildFrame, Cy_FrameBase, 1, 1)

using namespace cy_child_frame;

namespace {

// The keywords of "winlevel".
Cy_EnumInfo g_childFrameWinLevel(4, "bottom", 1, 0, "notopmost", -2, 0, "top", 0, 0, "topmost", -1, 0);

// The catalogue's "already created" warning and where init reports it.
constexpr int32_t kAlreadyCreated = 0x00010004;
constexpr int kInitWarningLine = 3586;
// A frame never shrinks below this with auto size.
constexpr int kMinAutoSize = 50;

// A length a form gives itself in pixels (its width or height); 0 when it
// gives none or gives a share of its parent.
int32_t OwnLength(const Cy_Position2& edges, int edge)
{
    // The edge number picks both the scalar and its flag bits. Each edge has four bits in the
    // percent flags and the lowest of them marks a share of the parent, so an edge numbered 2 is
    // tested with 1 << 8, which is 0x100.
    const Cy_Scalar* length = edges.GetEdgeScalar(edge);
    if (!length || length->ChkDefault() || (edges.GetPercentFlags() & (1u << (4 * edge))))
        return 0;
    // A negative length becomes 0, which callers read the same way as a length not given.
    return std::max<int32_t>(0, length->GetValue().ToInt32());
}

bool BeginsWithXml(const Cy_XString& text)
{
    // The match is exact and case-sensitive from the first character. Text with a space before the
    // declaration counts as an address, not as form text.
    return text.GetLength() >= 5 && std::strncmp(text.GetString(), "<?xml", 5) == 0;
}

void SetBool(Cy_Variant& out, int value)
{
    // Every nonzero value becomes true, a marker such as -2 included, so a field with an "unset"
    // marker has to be tested before it comes here.
    out.SetBoolean(value ? 1 : 0);
}

int ReadBool(const Cy_Variant& value)
{
    return value.Deref().ToBoolean() ? 1 : 0;
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_ChildFrame> {
    // The row counts are part of the declarations. Too many rows fail to compile, but too few
    // leave value-initialised rows at the end, so change a number together with its rows.
    static const _MAP_OBJPROP_INFO properties[18];
    static const _MAP_OBJMETHOD_INFO methods[10];
    // Not const, unlike the two tables above, because the rows are sorted in place.
    static _MAP_OBJSTATUS_INFO status[2];
    static _MAP_OBJPSEUDO_INFO pseudo[3];
};

// The rows for "frames" and "form" name a getter and no setter. Where a row has a second argument
// that is not null, it is the keyword or unit table for the property's values.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_ChildFrame>::properties[18] = {
    CyFramePropRow<&Cy_Component::get_zorder, &Cy_Component::set_zorder>("zorder"),
    CyFramePropRow<&Cy_FrameBase::get_frames>("frames"),
    CyFramePropRow<&Cy_FrameBase::get_openstatus, &Cy_FrameBase::set_openstatus>("openstatus", &g_Enum_OpenStatus),
    CyFramePropRow<&Cy_FrameBase::get_dragmovetype, &Cy_FrameBase::set_dragmovetype>("dragmovetype",
                                                                                        &g_Enum_DragMoveType),
    CyFramePropRow<&Cy_FrameBase::get_minimizewidth, &Cy_FrameBase::set_minimizewidth>("minimizewidth",
                                                                                          &g_Unit_Size),
    CyFramePropRow<&Cy_FrameBase::get_minimizeheight, &Cy_FrameBase::set_minimizeheight>("minimizeheight",
                                                                                            &g_Unit_Size),
    CyFramePropRow<&Cy_ChildFrame::get_winlevel, &Cy_ChildFrame::set_winlevel>("winlevel", &g_childFrameWinLevel),
    CyFramePropRow<&Cy_ChildFrame::get_layered, &Cy_ChildFrame::set_layered>("layered"),
    CyFramePropRow<&Cy_ChildFrame::get_openalign, &Cy_ChildFrame::set_openalign>("openalign"),
    // The design tools choose its value among the project's forms.
    CyFramePropRow<&Cy_ChildFrame::get_formurl, &Cy_ChildFrame::set_formurl>("formurl", nullptr,
                                                                                {.support = 1, .typeCode = 30}),
    CyFramePropRow<&Cy_ChildFrame::get_resizable, &Cy_ChildFrame::set_resizable>("resizable"),
    CyFramePropRow<&Cy_ChildFrame::get_openeffect, &Cy_ChildFrame::set_openeffect>("openeffect"),
    CyFramePropRow<&Cy_ChildFrame::get_hideeffect, &Cy_ChildFrame::set_hideeffect>("hideeffect"),
    CyFramePropRow<&Cy_ChildFrame::get_autosize, &Cy_ChildFrame::set_autosize>("autosize"),
    CyFramePropRow<&Cy_ChildFrame::get_form>("form"),
    CyFramePropRow<&Cy_ChildFrame::get_showontaskbar, &Cy_ChildFrame::set_showontaskbar>("showontaskbar"),
    CyFramePropRow<&Cy_ChildFrame::get_restoremainframe, &Cy_ChildFrame::set_restoremainframe>(
        "restoremainframe"),
    CyFramePropRow<&Cy_FrameBase::get_icon, &Cy_FrameBase::set_icon>("icon"),
};

// A newline inside a prototype string separates two ways to call the method, as in showModeless,
// which can take an id before the parent frame.
constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_ChildFrame>::methods[10] = {
    CyMethodRow<&Cy_ChildFrame::method_show>("show", "show({argument})", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_ChildFrame::method_showModal>(
        "showModal", "showModal(parentFrameObj,{argument}[, objOpener[, strLockType [, callbackFunc[, bAsync ]]]]])",
        0, 1, 1, 0x0),
    CyMethodRow<&Cy_ChildFrame::method_showModeless>(
        "showModeless", "showModeless(parentFrameObj,{argument})\nshowModeless(strID, parentFrameObj,{argument})", 0,
        1, 2, 0x0),
    CyMethodRow<&Cy_ChildFrame::method_showModalAsync>("showModalAsync",
                                                       "showModalAsync(parentFrameObj,{argument}[,opener][,callbackFunc])"
                                                       "\nshowModal(strID, parentFrameObj,{argument}[,callbackFunc])",
                                                       0, 1, 0, 0x0),
    CyMethodRow<&Cy_ChildFrame::method_hideModalAsync>("hideModalAsync", "hideModalAsync()", 0, 1, 0, 0x0),
    CyMethodRow<&Cy_FrameBase::method_getHandle>("getHandle", "getHandle()", 0, 0, 0, 0x0),
    CyMethodRow<&Cy_ChildFrame::method_hideModal>("hideModal", "hideModal()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_ChildFrame::method_hideModeless>("hideModeless", "hideModeless()", 0, 0, 0, 0x0),
    CyMethodRow<&Cy_ChildFrame::method_activate>("activate", "activate(strMessage)", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_ChildFrame::method_getForm>("getForm", "getForm()", 0, 1, 1, 0x0),
};

// Sorted by name in place on first use; the empty row ends each table.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_ChildFrame>::status[2] = {
    cy_status_rows::kMouseOver,
    cy_status_rows::kEnd,
};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_ChildFrame>::pseudo[3] = {CY_PSEUDO_ROWS_DISABLE_DEACTIVATE};

CY_IMPLEMENT_MEMBER_MAPS(Cy_ChildFrame, Cy_FrameBase, Cy_ScriptTable<Cy_ChildFrame>::properties,
                         Cy_ScriptTable<Cy_ChildFrame>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_ChildFrame, Cy_ScriptTable<Cy_ChildFrame>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_ChildFrame, Cy_ScriptTable<Cy_ChildFrame>::pseudo)

// --- construction and creation ---------------------------------------------------------------

Cy_ChildFrame::Cy_ChildFrame() : m_openAlign(new Cy_Align(this))
{
    if (m_openAlign)
        m_openAlign->SetDefault();
    // A child frame decides on its title bar when it opens (see show).
    SetShowTitleBarFlag(-2);
    // Stays off until ApplyFrameStyleBits meets bit 0x2000.
    SetShowStatusBarFlag(0);
    // A frame is placed by its rectangle (creation, auto size, its window),
    // never by layout edges.
    layoutPositionType = 0;
}

Cy_ChildFrame::~Cy_ChildFrame()
{
    // Released by hand to fix the order, main form first. Left to the language, members go in
    // reverse order of declaration, which would start with the hidden owner window.
    m_mainForm = nullptr;
    m_asyncOpener = nullptr;
    m_hiddenOwnerWindow = nullptr;
}

void Cy_ChildFrame::ApplyFrameStyleBits(int32_t bits)
{
    // The title bar, title icon and status bar are only ever switched on here; a clear bit leaves
    // them as they were. Resizable is written either way. So 0x1100 gives a title bar, an icon and
    // a resizable frame, while 0x2000 gives an icon and a status bar and makes the frame fixed in
    // size.
    m_frameStyleBits = bits;
    if (bits & 0x1000)
        SetShowTitleBarFlag(1);
    if (bits & 0x3000)
        (void)set_showtitleicon(Cy_Variant(int32_t(1)));
    if (bits & 0x2000)
        SetShowStatusBarFlag(1);
    m_resizable = (bits & 0x100) ? 1 : 0;
}

int32_t Cy_ChildFrame::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    // args[0] is the platform global. With a node, args[1] holds the style bits and args[2] says
    // whether to fill the parent. Without a node there is either nothing more, or left, top,
    // width, height and address, with the style bits as an optional seventh argument. Other counts
    // without a node answer -1, after the base creation has already run.
    Cy_FrameBase* parentFrame = CyObjectAs<Cy_FrameBase>(parent);
    Cy_PlatformGlobal* global = args && argc > 0 ? Cy_PlatformGlobalCast::FromObject(args[0].ToObject()) : nullptr;
    Cy_AppState* state = Cy_AppStateOf(global);
    // Runs before any style bits are applied, so bits passed in the arguments override this value.
    if (state && state->IsDesignMode() && parentFrame && parentFrame->IsFrameSet())
        m_resizable = 1;
    // A frame its opener gave a platform global keeps it when init finds
    // none to pass (an application without a running script).
    Cy_Variant held[1];
    const Cy_Variant* baseArgs = args;
    if (!global && GetPlatformGlobal() && argc == 1) {
        // Stands in for args[0] only when that is the sole argument, because the replacement array
        // has just one element.
        held[0].SetObject(Cy_PlatformGlobalCast::AsObject(GetPlatformGlobal()), 0);
        baseArgs = held;
    }
    if (Cy_FrameBase::OnCreate(parent, node, baseArgs, argc) != 0)
        return -1;

    if (node) {
        int fit = 1;
        if (argc > 1)
            ApplyFrameStyleBits(args[1].Deref().ToInt32());
        if (argc > 2)
            fit = args[2].Deref().ToBoolean() ? 1 : 0;
        // Set before the form-level creation so that IsNestedFrame already answers true while that
        // runs.
        m_windowMode = CYNEWWND_NESTED;
        (void)Cy_FormBase::OnCreate(parent, node, args, argc);
        if (fit && parentFrame) {
            // The nested frame fills its parent from the origin, so only the parent's size counts.
            // A parent at (100, 50, 500, 350) gives this frame (0, 0, 400, 300).
            const Cy_Rect around = parentFrame->GetPositionValue() ? parentFrame->GetPositionValue()->GetRect()
                                                                   : Cy_Rect();
            PlaceFrame(Cy_Rect(0, 0, around.right - around.left, around.bottom - around.top));
        }
        return 0;
    }
    if (argc >= 6) {
        const int left = args[1].Deref().ToInt32();
        const int top = args[2].Deref().ToInt32();
        // The arguments are a position and a size, while the rectangle wants edges: 10, 20, 300,
        // 200 becomes (10, 20, 310, 220).
        PlaceFrame(Cy_Rect(left, top, left + args[3].Deref().ToInt32(), top + args[4].Deref().ToInt32()));
        m_formUrl = args[5].Deref().ToString();
        if (argc >= 7)
            ApplyFrameStyleBits(args[6].Deref().ToInt32());
    } else if (argc != 1) {
        return -1;
    }
    (void)Cy_FormBase::OnCreate(parent, nullptr, baseArgs, argc);
    return 0;
}

void Cy_ChildFrame::PlaceFrame(const Cy_Rect& rect)
{
    // Both position values say the same, whichever the frame's creation
    // reads back.
    if (positionType)
        positionType->SetEnum(0);
    // The rectangle goes in first because the call after it resets the second position value from
    // this one.
    if (position)
        (void)position->SetValueRect(rect);
    (void)ResetPosition2ByPosition();
}

int32_t Cy_ChildFrame::SetInit(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    m_windowMode = CYNEWWND_INITIAL;
    if (!IsInit()) {
        // A second init is a warning, not an error: the arguments are ignored and the answer is
        // still 0.
        OnSystemError(0, kAlreadyCreated, kOwnSourceFile, kInitWarningLine, {Cy_FmtArg(GetName())});
        return 0;
    }
    const int32_t answer = Cy_FrameBase::SetInit(args, argc, result);
    if (answer != 0)
        return answer;
    // The address is taken only from a call with exactly six arguments, and only after the base
    // has accepted them.
    if (argc == 6 && args)
        m_formUrl = args[5].Deref().ToString();
    return 0;
}

// --- loading the main form -------------------------------------------------------------------

int32_t Cy_ChildFrame::OnCreated()
{
    // Loading runs the form's own code, which may close this frame. The reference keeps the object
    // alive for the steps after the load.
    const Cy_ObjectPtrT<Cy_ChildFrame> keep(this);
    m_loadFailed = 0;
    int32_t loaded = 0;
    if (!InDesignMode(*this)) {
        // A form attached before this point is kept and only the placement is applied; the address
        // is not loaded on top of it.
        if (m_mainForm) {
            ApplyOpenPlacement();
        } else if (!m_formUrl.IsEmpty()) {
            // A copy, because set_formurl can replace m_formUrl while the load is still using the
            // text.
            const Cy_XString url = m_formUrl;
            // The -1 for ordinary addresses skips the text road. Form text that could not be built
            // also arrives below as nonzero and gets its second try as an address.
            loaded = BeginsWithXml(url) ? LoadMainFormFrmString(url) : -1;
            if (loaded != 0) {
                loaded = LoadMainForm(url);
                // Only -1 raises the flag. Other nonzero answers are passed back to the caller
                // without it.
                if (loaded == -1)
                    m_loadFailed = 1;
            }
        }
    }
    (void)Cy_FrameBase::OnCreated();
    (void)ApplyIcon();
    if (GetFormWindow())
        ApplyWindowResizeStyle(m_resizable, 1);
    (void)ApplyTitlebarStyle();
    // Returned last, so the icon, resize and title-bar steps run even when the load failed.
    return loaded;
}

int32_t Cy_ChildFrame::LoadMainForm(const Cy_XString& url)
{
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    if (!global)
        return -1;
    // An empty address removes a form that came from an address, but leaves one that was attached
    // in another way. The answer is -1 in both cases, as nothing was loaded.
    if (url.IsEmpty()) {
        if (m_mainForm && m_mainForm->IsUrlLoaded())
            ReleaseMainForm();
        return -1;
    }
    // The load's start and end are heard through a unit of its address;
    // a load that does not go ahead drops it again.
    Cy_XString fullUrl;
    Cy_Service* service = nullptr;
    Cy_AppUrls* urls = Cy_AppUrlsOf(global);
    Cy_AppState* state = Cy_AppStateOf(global);
    const bool unit = urls && state && urls->TransUrlIntoFullUrl(url, fullUrl, service) > 0 && !fullUrl.IsEmpty();
    if (unit) {
        // The handlers of an earlier load come off before the slots are filled again. Overwriting
        // the slots first would lose the events that still point at this frame.
        LeaveLoadUnit();
        Cy_EventObject* events[3] = {};
        if (state->AddLoadUnit(fullUrl, this, nullptr, events) == 0) {
            // The order must match the order in which AddLoadUnit fills events, since slot i is
            // paired with handler i.
            const CY_EVENT_HANDLER handlers[3] = {CyEventHandler(&Cy_ChildFrame::OnLoadUnitStarted),
                                                  CyEventHandler(&Cy_ChildFrame::OnLoadUnitEnded),
                                                  CyEventHandler(&Cy_ChildFrame::OnLoadUnitChildrenEnded)};
            for (int i = 0; i < 3; ++i) {
                m_loadUnitEvents[i] = events[i];
                if (events[i])
                    (void)events[i]->AddHandler(this, handlers[i]);
            }
        }
    }
    const Cy_ObjectPtrT<Cy_ChildFrame> keep(this);
    const int32_t result = Cy_FrameBase::LoadMainForm(url);
    // The unit is dropped under the full address, the same text it was added under, and not under
    // the address the caller passed. The frame's handlers stay on the events until LeaveLoadUnit
    // runs for the next load or at destruction.
    if (result != 0 && unit) {
        Cy_Variant name(fullUrl);
        (void)ReservedMethod(0, &name, 1, nullptr);
    }
    return result;
}

// The handlers hang on events the application keeps: they come off before
// the frame goes.
void Cy_ChildFrame::LeaveLoadUnit()
{
    // The local reference keeps an event alive through RemoveHandler even if the slot held the
    // last one. Empty slots are passed over, so the frame may call this without ever having joined
    // a unit.
    for (Cy_ObjectPtrT<Cy_EventObject>& event : m_loadUnitEvents)
        if (const Cy_ObjectPtrT<Cy_EventObject> held = std::move(event))
            held->RemoveHandler(this);
}

int32_t Cy_ChildFrame::OnLoadUnitStarted(const Cy_Object*, Cy_Object*)
{
    return 0;
}

int32_t Cy_ChildFrame::OnLoadUnitEnded(const Cy_Object*, Cy_Object*)
{
    return 0;
}

int32_t Cy_ChildFrame::OnLoadUnitChildrenEnded(const Cy_Object*, Cy_Object*)
{
    return 0;
}

int32_t Cy_ChildFrame::LoadMainFormFrmString(const Cy_XString& text)
{
    Cy_FrameState* state = FrameState(*this);
    // The test reads m_formUrl and not the text passed in, so the form text must already be stored
    // there, as it is when OnCreated calls.
    if (!BeginsWithXml(m_formUrl) || !state)
        return -1;
    // The text is parsed as any form definition is, with the parser's own
    // limits; a text that is not well formed is then tried as an address.
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc());
    if (!document->LoadXML(text.GetString(), text.GetLength())) {
        // The parser's message is fetched and thrown away, so nothing is reported from here. The
        // -1 makes OnCreated go on to the address road.
        Cy_XString discarded;
        (void)Cy_XmlDoc::GetLastErrorMsg(discarded);
        return -1;
    }
    // Forms built from text share this one pseudo address. The definition kept under it is
    // therefore cleared after the build, so that it cannot stand in for the next text.
    const Cy_XString pseudoUrl(kStringFormUrl);
    const Cy_ObjectPtrT<Cy_FormBase> form = LoadMainFormFrmNode(document.Get(), pseudoUrl, 0);
    (void)state->ClearFormDefinition(pseudoUrl);
    return form ? 0 : -1;
}

void Cy_ChildFrame::ReleaseMainForm()
{
    // Holds the form through the whole teardown, since clearing the member below may drop the last
    // other reference.
    const Cy_ObjectPtrT<Cy_FormBase> form = m_mainForm;
    // Cleared even when there is no main form, so a drag cannot go on holding a form that is being
    // let go.
    m_dragComponent = nullptr;
    if (!form)
        return;
    // The member is emptied before Destroy. Code that runs during the teardown and asks for the
    // main form, or releases it again, then finds none instead of a half-destroyed one.
    m_mainForm = nullptr;
    form->RemoveHandlerAxOnMove(this);
    form->Destroy();
    // The parent link is cut only after Destroy, so the form can still reach its frame while it
    // tears down.
    form->SetParentObject(nullptr);
    if (canvas && form->GetComponentCanvas())
        canvas->DelChildCanvas(form->GetComponentCanvas());
    if (Cy_FrameState* state = FrameState(*this))
        (void)state->DelBaseForm(form.Get());
}

int32_t Cy_ChildFrame::SetMainForm(Cy_FormBase* form)
{
    const Cy_ObjectPtrT<Cy_ChildFrame> keep(this);
    // The old form goes first, even when form is null, so passing null is a way to empty the
    // frame.
    ReleaseMainForm();
    if (!canvas || !form)
        return 0;

    m_mainForm = form;
    // The form is kept hidden while its canvas is made and the frame gets its size, then shown
    // through SetVisible. Without this it could appear at a size that is about to change.
    const int wasVisible = form->visible;
    if (wasVisible)
        form->visible = 0;
    (void)form->CreateComponentCanvas(form, canvas.Get(), this);
    (void)SetArgumentList();

    if (m_autoSize == 1 && !IsNestedFrame() && position) {
        int left = 0, top = 0, right = 0, bottom = 0;
        (void)GetNCSize(left, top, right, bottom);
        // Only the size is taken from the form. The left and top edges stay where the frame
        // already was.
        const Cy_Rect own = position->GetRect();
        Cy_Rect made = form->GetRect();
        // A form that gives its size as width and height has no rectangle
        // until a parent lays it out: the lengths it gives are its size.
        if ((made.Width() <= 0 || made.Height() <= 0) && form->position2)
            made = Cy_Rect(0, 0, OwnLength(*form->position2, Cy_Position2::Width),
                           OwnLength(*form->position2, Cy_Position2::Height));
        // The borders are added before the minimum is applied. A form of 400 by 300 with borders
        // of 4 left, 30 top, 4 right and 4 bottom gives 408 by 334; a form of 20 by 10 with the
        // same borders gives 28 by 44, and both are raised to 50.
        const int w = std::max(kMinAutoSize, made.right - made.left + left + right);
        const int h = std::max(kMinAutoSize, made.bottom - made.top + top + bottom);
        (void)MovePosition(Cy_Rect(own.left, own.top, own.left + w, own.top + h));
    }
    // Placement follows the sizing so that aligning the window works with its final size.
    if (!IsNestedFrame())
        ApplyOpenPlacement();

    Cy_FrameBase* parentFrame = GetOwnerFrameField();
    // A nested parent can be disabled on its canvas alone. The new form has to take over that
    // state, or it would accept input inside a disabled frame.
    const int parentDisabled = parentFrame && parentFrame->IsNestedFrame() && parentFrame->GetComponentCanvas() &&
                               !parentFrame->GetComponentCanvas()->IsEnabledState();
    if (!enable || parentDisabled)
        (void)form->SetEnable(0);

    {
        // Keeps the form alive if its created step closes it. It also keeps its address from being
        // reused, so the comparison with m_mainForm below cannot match a different form.
        const Cy_ObjectPtrT<Cy_FormBase> held(form);
        if (wasVisible)
            (void)form->SetVisible(1);
        (void)form->RunOnCreated();
        // The form closed while it loaded: nothing more to lay out.
        if (m_mainForm.Get() != form)
            return 0;
    }
    (void)RecalcLayout(4);
    (void)form->CheckValidLayout();
    if (Cy_AppSettings* settings = Cy_AppSettingsOf(GetPlatformGlobal()))
        if (Cy_LayoutManager* layouts = settings->GetLayoutManager())
            layouts->RecalcStepControl(form);
    // A form that loads in an inactive frame with a parent must not take the focus from the frame
    // the user is working in.
    if (IsActiveFrame() || !parentFrame)
        (void)form->SetFocus();
    // The texts are applied after the created step, so a title or status the form sets there is
    // included.
    ApplyTitleText();
    ApplyStatusText();
    ApplyTaskbarWindowStyle();
    if (m_windowMode == CYNEWWND_MODAL)
        (void)ApplyIcon();
    return 0;
}

int32_t Cy_ChildFrame::CloseForm(Cy_FormBase* form)
{
    // Null counts as a match when no main form is attached. OnError and
    // OnLoadingXmlDomResourceError rely on this to close a frame whose form never arrived.
    if (form != m_mainForm.Get()) {
        Destroy();
        Cy_Component::SetParentObject(nullptr);
        return -1;
    }
    SetAccessibleEnable(0);
    // A frame with a parent is not destroyed directly here: the deletion goes through the parent,
    // and its answer is passed on.
    if (Cy_FrameBase* parentFrame = GetOwnerFrameField())
        return CallDeleteFrame(parentFrame, this);
    // Cutting the parent link can drop the last outside reference, so the frame holds itself until
    // both calls are done.
    const Cy_ObjectPtrT<Cy_ChildFrame> keep(this);
    Destroy();
    Cy_Component::SetParentObject(nullptr);
    return 0;
}

int32_t Cy_ChildFrame::OnError()
{
    (void)CloseForm(m_mainForm.Get());
    return 0;
}

void Cy_ChildFrame::OnLoadingXmlDomResourceError(int code)
{
    // Acts once, and only for code -1 before a main form exists. The state 4 set below is what
    // stops a second report from closing the frame again.
    if (m_mainForm || code != -1 || m_loadErrorState == 4)
        return;
    m_loadErrorState = 4;
    // Only a layered frame closes itself over the failed load; others just record the state.
    if (m_layered)
        (void)CloseForm(nullptr);
}

int32_t Cy_ChildFrame::SetVisibleSubForm(int visible)
{
    if (Cy_FormBase* titlebar = GetTitlebar())
        (void)titlebar->SetVisible(visible == 1 && GetShowTitleBar() != 1 ? 0 : 1);
    if (m_mainForm)
        (void)m_mainForm->SetVisible(visible);
    return 0;
}

// --- names, children and closing -------------------------------------------------------------

int Cy_ChildFrame::CanClose(Cy_Object* requester)
{
    // Child frames are asked first and the first refusal ends the search, so the frame's own check
    // runs only when every child frame agrees.
    if (Cy_FrameBaseArrayObject* frames = GetFrames())
        for (int i = 0; i < frames->GetCount(); ++i)
            if (Cy_FrameBase* child = CyObjectAs<Cy_FrameBase>(frames->GetObjectAt(i)))
                if (!child->CanClose(requester))
                    return 0;
    return Cy_FrameBase::CanClose(requester) ? 1 : 0;
}

int32_t Cy_ChildFrame::Close(Cy_Object* requester)
{
    // Children are gathered first because closing one can remove it from the frames collection,
    // which would shift the indexes of a loop still running over it.
    std::vector<Cy_ObjectPtrT<Cy_FrameBase>> children;
    if (Cy_FrameBaseArrayObject* frames = GetFrames())
        for (int i = 0; i < frames->GetCount(); ++i)
            if (Cy_FrameBase* child = CyObjectAs<Cy_FrameBase>(frames->GetObjectAt(i)))
                children.emplace_back(child);
    for (const auto& child : children)
        (void)child->Close(requester);
    return Cy_FrameBase::Close(requester);
}

int32_t Cy_ChildFrame::GetTitleText(Cy_XString& out, int withForm)
{
    Cy_XString formText;
    if (withForm && m_mainForm)
        m_mainForm->GetTitleText(formText);
    Cy_Variant own;
    (void)get_titletext(own);
    const Cy_XString ownText = own.ToString();
    // With no text of its own the frame leaves out as it came, and the form's text is appended to
    // that, so callers should pass an empty string. "Orders" in the frame and "New" in the form
    // give "Orders - New"; if only one of them is set, it stands without the separator.
    if (!ownText.IsEmpty())
        out = ownText;
    if (!formText.IsEmpty()) {
        if (!ownText.IsEmpty())
            out += " - ";
        out += formText;
    }
    return 0;
}

int32_t Cy_ChildFrame::GetStatusText(Cy_XString& out, int withForm)
{
    Cy_XString formText;
    if (withForm && m_mainForm)
        m_mainForm->GetStatusText(formText);
    Cy_Variant own;
    (void)get_statustext(own);
    const Cy_XString ownText = own.ToString();
    // Same rule as in GetTitleText: out is replaced only by a text of the frame's own, otherwise
    // the form's text is added to whatever out holds.
    if (!ownText.IsEmpty())
        out = ownText;
    if (!formText.IsEmpty()) {
        if (!ownText.IsEmpty())
            out += " - ";
        out += formText;
    }
    return 0;
}

// --- Ax forwarding ---------------------------------------------------------------------------

void Cy_ChildFrame::BeginAxBitmapDrawing()
{
    if (m_mainForm)
        m_mainForm->BeginAxBitmapDrawing();
}

void Cy_ChildFrame::EndAxBitmapDrawing()
{
    if (m_mainForm)
        m_mainForm->EndAxBitmapDrawing();
}

void Cy_ChildFrame::RecalcWindowedAx()
{
    if (m_mainForm)
        m_mainForm->RecalcWindowedAx();
}

void Cy_ChildFrame::AddHandlerAxOnMove(Cy_Object* target)
{
    // Without a main form the request is dropped and not remembered, so a form adopted later does
    // not receive the handler from here.
    if (m_mainForm)
        m_mainForm->AddHandlerAxOnMove(target);
}

void Cy_ChildFrame::RemoveHandlerAxOnMove(Cy_Object* target)
{
    if (m_mainForm)
        m_mainForm->RemoveHandlerAxOnMove(target);
}

// --- destruction -----------------------------------------------------------------------------

void Cy_ChildFrame::OnDestroy()
{
    const Cy_ObjectPtrT<Cy_ChildFrame> keep(this);
    LeaveLoadUnit();
    (void)m_windowIcon.DestroyIcon();
    SetAccessibleEnable(0);
    // Must come before m_windowMode is reset below, as the mode is the only sign here that this
    // dialog has locks to lift.
    if (m_windowMode == CYNEWWND_MODALASYNC && !InDesignMode(*this))
        ReleaseAsyncLocks();
    if (Cy_FrameState* state = FrameState(*this))
        (void)state->DelOpenFrame(this);
    m_windowMode = CYNEWWND_INITIAL;
    m_dialogParent = nullptr;
    // The window lets go of the canvas before the base destruction, so it is not left pointing at
    // a canvas that is torn down there.
    if (Cy_Window* window = GetFormWindow())
        window->DetachCanvas();
    Cy_FrameBase::OnDestroy();
    if (const Cy_ObjectPtrT<Cy_Window> hidden = m_hiddenOwnerWindow) {
        // The member is emptied before Destroy, so a call that comes back during it finds no
        // window to destroy twice. The frame's own window below is handled the same way.
        m_hiddenOwnerWindow = nullptr;
        hidden->Destroy();
    }
    if (const Cy_ObjectPtrT<Cy_Window> own = GetFormWindow()) {
        SetFormWindow(nullptr);
        own->Destroy();
    }
}

int32_t Cy_ChildFrame::OnDestroySubCanvas(Cy_Object* canvasObject)
{
    // The main form goes while the frame's canvas still exists, since ReleaseMainForm needs that
    // canvas to detach the form's child canvas.
    ReleaseMainForm();
    return Cy_FrameBase::OnDestroySubCanvas(canvasObject);
}

int32_t Cy_ChildFrame::OnDestroyCanvas(Cy_Object* canvasObject)
{
    // Holds counted references, so each child survives both calls below even if destroying it
    // takes it out of the frames collection.
    std::vector<Cy_ObjectPtr> children;
    if (Cy_FrameBaseArrayObject* frames = GetFrames())
        for (int i = 0; i < frames->GetCount(); ++i)
            if (Cy_Object* child = frames->GetObjectAt(i))
                children.emplace_back(child);
    for (const Cy_ObjectPtr& child : children) {
        child->Destroy();
        child->SetParentObject(nullptr);
    }
    (void)Cy_FrameBase::OnDestroyCanvas(canvasObject);
    return 0;
}

// --- properties ------------------------------------------------------------------------------

int32_t Cy_ChildFrame::get_formurl(Cy_Variant& out) const
{
    out.Set(m_formUrl);
    return 0;
}

int32_t Cy_ChildFrame::set_formurl(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    // Case is ignored, so changing "Main" to "MAIN" neither stores the new spelling nor loads
    // again.
    if (text.CompareNoCase(m_formUrl) == 0)
        return 0;
    const int created = !IsInit();
    if (created && m_mainForm) {
        // A refusal keeps the old address and form and still answers 0. A script learns of it only
        // by reading the property back.
        if (!CanClose(this))
            return 0;
        Cy_Variant closing(int32_t(1));
        (void)m_mainForm->FireCloseEvent(closing, this);
    }
    m_formUrl = text;
    // Before creation the address is just stored, and OnCreated loads it later. In design mode
    // nothing is loaded at all.
    if (created && !InDesignMode(*this))
        (void)LoadMainForm(m_formUrl);
    return 0;
}

int32_t Cy_ChildFrame::get_resizable(Cy_Variant& out) const
{
    SetBool(out, m_resizable);
    return 0;
}

int32_t Cy_ChildFrame::set_resizable(const Cy_Variant& value)
{
    const int resizable = ReadBool(value);
    if (resizable != m_resizable) {
        m_resizable = resizable;
        // The title bar is told only when the value really changes, while the window styles below
        // are applied on every call.
        if (Cy_FormBase* titlebar = GetTitlebar()) {
            Cy_Variant flag;
            flag.SetBoolean(resizable);
            (void)titlebar->SetProperty(Cy_XString("resizable"), flag);
        }
    }
    ApplyTaskbarWindowStyle();
    (void)ApplyTitlebarStyle();
    return 0;
}

int32_t Cy_ChildFrame::get_layered(Cy_Variant& out) const
{
    SetBool(out, m_layered);
    return 0;
}

int32_t Cy_ChildFrame::set_layered(const Cy_Variant& value)
{
    m_layered = ReadBool(value);
    return 0;
}

int32_t Cy_ChildFrame::get_openalign(Cy_Variant& out) const
{
    // Hands out the live object, not its text, so a script can go on to change the alignment
    // through it.
    out.SetObject(m_openAlign.Get(), 0);
    return 0;
}

int32_t Cy_ChildFrame::set_openalign(const Cy_Variant& value)
{
    if (!m_openAlign)
        m_openAlign = new Cy_Align(this);
    // The text is loaded into the existing object, so references a script got from get_openalign
    // stay connected to this frame.
    if (m_openAlign)
        (void)m_openAlign->Load(value.Deref().ToString());
    return 0;
}

int32_t Cy_ChildFrame::get_autosize(Cy_Variant& out) const
{
    SetBool(out, m_autoSize);
    return 0;
}

int32_t Cy_ChildFrame::set_autosize(const Cy_Variant& value)
{
    // Only stored. A form already attached keeps its frame size, and the value takes effect the
    // next time SetMainForm adopts a form.
    m_autoSize = ReadBool(value);
    return 0;
}

int32_t Cy_ChildFrame::get_openeffect(Cy_Variant& out) const
{
    out.Set(m_openEffect);
    return 0;
}

int32_t Cy_ChildFrame::set_openeffect(const Cy_Variant& value)
{
    m_openEffect = value.Deref().ToString();
    return 0;
}

int32_t Cy_ChildFrame::get_hideeffect(Cy_Variant& out)
{
    out.Set(m_hideEffect);
    return 0;
}

int32_t Cy_ChildFrame::set_hideeffect(const Cy_Variant& value)
{
    m_hideEffect = value.Deref().ToString();
    return 0;
}

int32_t Cy_ChildFrame::get_winlevel(Cy_Variant& out) const
{
    out.Set(g_childFrameWinLevel.ConvToName(m_winLevel));
    return 0;
}

// The level is kept for the window layer, which has no z-order bands of
// its own to put a window in.
int32_t Cy_ChildFrame::set_winlevel(const Cy_Variant& value)
{
    // The level is kept as the table's number, with 0 as the fallback, and 0 is the number of
    // "top".
    m_winLevel = g_childFrameWinLevel.ConvToValue(value.Deref().ToString().GetString(), 0);
    return 0;
}

int32_t Cy_ChildFrame::get_showontaskbar(Cy_Variant& out) const
{
    // The marker -2 means that no value was ever set. It is reported as null, because SetBool
    // would turn it into true.
    if (m_showOnTaskbar == -2)
        out.SetNULL();
    else
        SetBool(out, m_showOnTaskbar);
    return 0;
}

int32_t Cy_ChildFrame::set_showontaskbar(const Cy_Variant& value)
{
    // Once the frame is created the value is fixed outside design mode: a later write changes
    // nothing and still answers 0.
    if (IsInit() || InDesignMode(*this))
        m_showOnTaskbar = ReadBool(value);
    return 0;
}

int32_t Cy_ChildFrame::get_restoremainframe(Cy_Variant& out) const
{
    SetBool(out, m_restoreMainFrame);
    return 0;
}

int32_t Cy_ChildFrame::set_restoremainframe(const Cy_Variant& value)
{
    m_restoreMainFrame = ReadBool(value);
    return 0;
}

int32_t Cy_ChildFrame::get_form(Cy_Variant& out) const
{
    if (m_mainForm)
        out.SetObject(m_mainForm.Get(), 0);
    else
        out.SetNULL();
    return 0;
}

int32_t Cy_ChildFrame::method_getForm(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

Cy_FrameBase* Cy_ChildFrame::GetDialogParent() const
{
    // The reference is weak, so callers must expect null once the parent has gone or after
    // OnDestroy has cleared it.
    return CyObjectAs<Cy_FrameBase>(m_dialogParent.Get());
}

Cy_Object* Cy_ChildFrame::CreateCoverForm()
{
    return Cy_CoverForm::CreateFor(*this);
}
