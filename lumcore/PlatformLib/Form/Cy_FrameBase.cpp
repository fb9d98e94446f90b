// The frame as an object: construction and destruction, creation from the
// platform global or from script, its canvas and completion, the lookup of
// child frames by name, the owner chain and its windows, and closing.
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Component/Cy_BaseFormLinks.h"

#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CloseEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <algorithm>
#include <cstring>
#include <vector>

// Carries a frame from its first script call to its end. SetInit finds the platform global, hands
// it to OnCreate and builds the canvas; OnCreated later completes the bars and applies the icon
// and background texts held back until then. Child frames live in m_frames, which is null after
// OnDestroy, so its readers test it first. Questions about windows and root frames, and the wait
// cursor calls, climb the owner chain instead. Closing travels as message records: CanClose and
// Close send them to the main form or, without one, to the frame itself, while FireCloseEvent2
// fires the frame's own event and then tells the owner frame.
CY_IMPLEMENT_TYPE(Cy_FrameBase, Cy_FormBase, "FrameBase")

namespace {

// Every live frame, so that a form that goes away can clear the opener of
// the frames it opened (the opener is not counted). UI thread only.
std::vector<Cy_FrameBase*>& LiveFrames()
{
    // Never destroyed: a frame may outlive the end of main.
    static auto* frames = new std::vector<Cy_FrameBase*>();
    return *frames;
}

// The engine's message kinds a frame sends to its form.
constexpr uint32_t kMsgClose = 1811;
// CanClose sends this kind and reads the answer; Close and FireCloseEvent2 send kMsgClose and drop
// the answer.
constexpr uint32_t kMsgBeforeClose = 1813;
// The deepest nesting of frames a walk up the owner chain follows.
constexpr int kMaxOwnerChain = 256;

}  // namespace

Cy_FrameBase::Cy_FrameBase()
{
    m_frames = new Cy_FrameBaseArrayObject();
    // The list holds a plain pointer and no count, so the destructor has to take it out again.
    LiveFrames().push_back(this);
}

Cy_FrameBase::~Cy_FrameBase()
{
    // The frame leaves the list before ForgetOpener walks it, so the walk never touches the object
    // being destroyed. The call repeats the one in OnDestroy and so also serves a frame that is
    // deleted without having been destroyed first.
    auto& frames = LiveFrames();
    frames.erase(std::remove(frames.begin(), frames.end(), this), frames.end());
    ForgetOpener(this);
    m_maximizedChild = nullptr;
    m_dragPoints = nullptr;
    m_coverForm = nullptr;
    m_returnValue.Clear();
    m_frames = nullptr;
    m_argumentList = Cy_VariableArray();
    m_onorientationchange = nullptr;
    m_onactivateapp = nullptr;
    m_auxWindow = nullptr;
    m_statusbar = nullptr;
    m_titlebar = nullptr;
}

// Walks every live frame and compares addresses only; form itself is not read, so a destructor may
// pass its own object. SetOpener must not create or delete a frame here, because that would change
// the list under the loop.
void Cy_FrameBase::ForgetOpener(const Cy_Object* form)
{
    if (!form)
        return;
    for (Cy_FrameBase* frame : LiveFrames())
        if (frame->GetOpener() == form)
            frame->SetOpener(nullptr);
}

void Cy_FrameBase::ReportFrameError(int32_t code, int line, std::initializer_list<Cy_FmtArg> args)
{
    OnSystemError(1, code, kSourceFile, line, args);
}

// --- creation ---------------------------------------------------------------------------

int32_t Cy_FrameBase::OnCreate(Cy_Object* parent, Cy_XmlNode*, const Cy_Variant* args, int argc)
{
    // The first argument must hold the platform global. The answer is -1 without arguments, and
    // also at the end when the object turns out not to be a platform global; the owner links are
    // set by then.
    if (argc < 1 || !args)
        return -1;
    Cy_Object* object = args[0].ToObject();
    // Comes first because the style sheets on the next step are looked up through the global
    // stored here.
    SetPlatformGlobal(Cy_PlatformGlobalCast::FromObject(object));
    // A frame is styled by the application's sheets as well as its own.
    TakeApplicationStyleSheets(GetPlatformGlobal());
    if (parent) {
        // A parent that is not a frame gives a null owner, and both the owner link and the
        // component parent are then set to null rather than to that object.
        Cy_FrameBase* owner = parent->IsInstanceOf(Cy_FrameBase::_TypeCode()) ? static_cast<Cy_FrameBase*>(parent)
                                                                             : nullptr;
        SetOwnerFrame(owner);
        Cy_Component::SetParentObject(owner);
    }
    return GetPlatformGlobal() ? 0 : -1;
}

// The script arguments are the name and then four numbers for the rectangle. The rectangle is
// taken only when all five are there: with four arguments the name is set and the position stays
// as it was. An empty name keeps the present one.
int32_t Cy_FrameBase::SetInit(const Cy_Variant* args, int argc, Cy_Variant&)
{
    // A frame past its initial state reports the error but answers 0, so the caller sees no
    // failure code, and neither the name nor the position is touched.
    if (!IsInit()) {
        ReportFrameError(CY_COMPONENT_E_ALREADYCREATED, 211, {Cy_FmtArg(GetName())});
        return 0;
    }
    if (argc < 1 || !args)
        return -1;
    const Cy_XString name = args[0].ToString();
    if (!name.IsEmpty())
        SetName(name.GetString());
    if (argc > 4 && position)
        position->SetValueRect(Cy_Rect(args[1].ToInt32(), args[2].ToInt32(), args[3].ToInt32(), args[4].ToInt32()));
    // Once the status word is set, a repeated call may still change the name and the position, but
    // it does not run OnCreate or build a canvas again.
    if (statusFlags != 0)
        return 0;

    Cy_Variant list[1];
    // The platform global is reached from whatever object runs the script: a form gives its own,
    // the application object gives the one behind its run base, and an instance creator gives the
    // one of the form that is its parent.
    if (Cy_Object* base = GetRunBaseObject()) {
        Cy_PlatformGlobal* global = nullptr;
        if (base->IsInstanceOf(Cy_FormBase::_TypeCode())) {
            global = static_cast<Cy_FormBase*>(base)->GetPlatformGlobal();
        } else if (base->IsInstanceOf("Application")) {
            // The application object answers the platform global it serves
            // as its run base.
            Cy_Object* held = base->GetRunBaseObject();
            global = Cy_PlatformGlobalCast::FromObject(held);
        } else if (base->IsInstanceOf("UserInstanceCreator")) {
            Cy_Object* form = base->GetParentObject();
            if (form && form->IsInstanceOf(Cy_FormBase::_TypeCode()))
                global = static_cast<Cy_FormBase*>(form)->GetPlatformGlobal();
        }
        if (global)
            list[0].SetObject(Cy_PlatformGlobalCast::AsObject(global), 0);
    }
    (void)OnCreate(nullptr, nullptr, list, 1);
    (void)CreateComponentCanvas(this, nullptr, nullptr);
    // The old word has to be saved before the next line overwrites it.
    previousStatusFlags = statusFlags;
    statusFlags = CY_COMPONENT_CREATING;
    return 0;
}

Cy_Canvas* Cy_FrameBase::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* third)
{
    // Needs the platform global, so OnCreate must have run before; without it the answer is null
    // and nothing is changed.
    if (!GetPlatformGlobal())
        return nullptr;
    // Compared and reported before the new owner object is stored, since afterwards the change
    // could no longer be seen.
    if (ownerObject != third)
        CyNoteBaseFormLinkChange(this);
    ownerObject = third;
    canvas = new Cy_ContainerCanvas;
    // A frame without a position starts with a default rectangle.
    const Cy_Rect rect = position ? position->GetRect() : Cy_Rect();
    if (canvas->Create(owner, parentCanvas, third, rect, 0, GetCanvasCreateFlag() | 4) != 0)
        return nullptr;
    // Bars made before the frame had a canvas get theirs now, as children of the frame's canvas. A
    // bar that already has one is left alone.
    for (Cy_FormBase* bar : {m_titlebar.Get(), m_statusbar.Get()})
        if (bar && !bar->canvas)
            (void)bar->CreateComponentCanvas(bar, canvas.Get(), third);
    return canvas.Get();
}

int32_t Cy_FrameBase::OnCreateSubCanvas(Cy_Object* canvasObject, Cy_Object* parent)
{
    // The bars are made before the component's own step runs. OnCreated tests the same flags again
    // and makes a bar only if it is still missing.
    if (m_showtitlebar == 1)
        CreateTitlebar();
    if (m_showstatusbar == 1)
        CreateStatusbar();
    return Cy_Component::OnCreateSubCanvas(canvasObject, parent);
}

int32_t Cy_FrameBase::OnCreated()
{
    // Holds a count on the frame for the whole call, so code run from the bars or the base class
    // cannot delete it halfway.
    const Cy_ObjectPtrT<Cy_FrameBase> keep(this);
    if (m_showtitlebar == 1 && !m_titlebar)
        CreateTitlebar();
    if (m_showstatusbar == 1 && !m_statusbar)
        CreateStatusbar();
    for (Cy_FormBase* bar : {m_titlebar.Get(), m_statusbar.Get()}) {
        if (!bar)
            continue;
        // A bar made only now, or one that has no canvas yet, must get its canvas before its own
        // completion runs on the next step.
        if (!bar->canvas)
            (void)bar->CreateComponentCanvas(bar, canvas.Get(), this);
        (void)bar->RunOnCreated();
    }
    for (Cy_StyleProperty* effect : {&m_openstatuseffect, &m_moveeffect}) {
        // The cast gives null for a property without an object, and that effect is skipped. A
        // trigger is written out as text and initialised again from the same text; an empty text
        // leaves it as it is.
        if (auto* trigger = dynamic_cast<Cy_EffectTrigger*>(effect->GetObject())) {
            Cy_XString text;
            trigger->Save(text);
            if (!text.IsEmpty())
                trigger->Init(text);
        }
    }
    // The icon was kept as text until the frame was created. The text is dropped once applied, so
    // a second pass does not overwrite an icon set in between.
    if (m_pendingIcon) {
        (void)SetStyleValueObject(m_icon, Cy_Variant(*m_pendingIcon), "Picture");
        m_pendingIcon.reset();
    }
    if (m_pendingBackground) {
        // The variant is built once and used twice, for the style value and for the ambient
        // change, before the text it came from is dropped.
        const Cy_Variant value(*m_pendingBackground);
        (void)SetStyleValueObject(m_background, value, "BackGround");
        (void)AmbientPropertyChange(Cy_XString("background"), value);
        m_pendingBackground.reset();
    }
    (void)OnRecalcFrameLayout();
    // Only a frame without a form window of its own is raised here, among the children of the
    // canvas it lives in. The type of the parent canvas is checked by name because the cast that
    // follows checks nothing.
    if (!GetFormWindow() && canvas && m_topmost == 1) {
        Cy_Canvas* parent = canvas->GetParent();
        if (parent && parent->IsInstanceOf("ContainerCanvas"))
            (void)static_cast<Cy_ContainerCanvas*>(parent)->BringChildToTopMost(canvas.Get());
    }
    if (m_openstatus == CY_OPENSTATUS_MINIMIZE && m_titlebar) {
        Cy_XString title;
        (void)GetTitleText(title, 1);
    }
    // The form's own completion runs last, when the bars, the icon, the background and the layout
    // are in place.
    return Cy_FormBase::OnCreated();
}

// --- destruction ------------------------------------------------------------------------

void Cy_FrameBase::DestroyBar(Cy_ObjectPtrT<Cy_FormBase>& slot)
{
    // A counted copy keeps the bar alive while it is detached step by step; the slot is emptied
    // only at the end. An empty slot makes the call do nothing, so it may be repeated.
    const Cy_ObjectPtrT<Cy_FormBase> bar = slot;
    if (!bar)
        return;
    (void)DelControl(bar.Get());
    // Done before the bar is destroyed, while its canvas can still be named to the parent canvas.
    if (canvas && bar->canvas)
        canvas->DelChildCanvas(bar->canvas.Get());
    bar->Destroy();
    bar->SetParentObject(nullptr);
    slot = nullptr;
}

int32_t Cy_FrameBase::OnDestroySubCanvas(Cy_Object* canvasObject)
{
    // The bars go before the component's step, because DestroyBar still uses the frame's canvas to
    // unhook theirs.
    DestroyBar(m_titlebar);
    DestroyBar(m_statusbar);
    if (m_auxWindow) {
        m_auxWindow->Destroy();
        m_auxWindow = nullptr;
    }
    return Cy_Component::OnDestroySubCanvas(canvasObject);
}

void Cy_FrameBase::OnDestroy()
{
    const Cy_ObjectPtrT<Cy_FrameBase> keep(this);
    if (Cy_FrameBaseArrayObject* frames = m_frames.Get()) {
        // The children are copied into a counted list first. Destroying a child may take it out of
        // m_frames, which would shift the indexes of a direct loop and could release the child
        // while it is still in use.
        std::vector<Cy_ObjectPtr> children;
        for (int i = 0; i < frames->GetCount(); ++i)
            if (Cy_Object* child = frames->GetObjectAt(i))
                children.emplace_back(child);
        for (const Cy_ObjectPtr& child : children) {
            child->Destroy();
            child->SetParentObject(nullptr);
        }
    }
    // This pointer is not counted and names one of the children, so it is cleared before the list
    // that keeps them alive is released.
    m_maximizedChild = nullptr;
    m_frames = nullptr;
    m_icon.Destroy();
    m_moveeffect.Destroy();
    m_openstatuseffect.Destroy();
    // Frames opened from this one lose their opener here, while the object still exists, and not
    // only in the destructor.
    ForgetOpener(this);
    Cy_FormBase::OnDestroy();
}

// --- the object tree and names ----------------------------------------------------------

Cy_Object* Cy_FrameBase::GetParentObject() const
{
    return Cy_Component::GetParentObject();
}

void Cy_FrameBase::SetParentObject(const Cy_Object* parent)
{
    Cy_Component::SetParentObject(parent);
}

// Never answers null: after OnDestroy has dropped the list, a call makes a new, empty one. Code
// that only wants to look should test m_frames, as the lookups and counts do.
Cy_FrameBaseArrayObject* Cy_FrameBase::GetFrames()
{
    if (!m_frames)
        m_frames = new Cy_FrameBaseArrayObject();
    return m_frames.Get();
}

// A child frame hides a variable of the same name. With byReference the result points at the
// variable's own storage, so it is good only as long as the variable exists; otherwise the value
// is handed over through SetValue. When nothing matches, out is left untouched.
int32_t Cy_FrameBase::GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const
{
    if (m_frames) {
        if (Cy_Object* child = m_frames->LookupObject(name.GetString())) {
            out.SetObject(child, 0);
            return 0;
        }
    }
    if (variables) {
        if (Cy_Variable* variable = variables->Lookup(name.GetString())) {
            if (byReference)
                out.SetReference(&variable->value);
            else
                out.SetValue(variable->value);
            return 0;
        }
    }
    return -5;
}

int Cy_FrameBase::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                  CY_OBJECT_RELATION relation) const
{
    // The object's own members win here, then child frames, then variables; -1 means not found and
    // lets the search go on. This differs from GetVariable, which looks at the child frames first.
    const int found = Cy_Object::GetObjectByName(name, holder, info, relation);
    if (found != -1)
        return found;
    if (m_frames) {
        if (Cy_Object* child = m_frames->LookupObject(name.GetString())) {
            // The holder may be null when the caller only wants to know what kind of thing the
            // name is: 3 for a child frame, 1 for a variable.
            if (holder)
                holder->SetObject(child, 0);
            return 3;
        }
    }
    if (variables) {
        if (Cy_Variable* variable = variables->Lookup(name.GetString())) {
            if (holder)
                holder->SetReference(&variable->value);
            return 1;
        }
    }
    return -1;
}

// Writes to an existing variable and never looks at the child frames. If a child and a variable
// share a name, this changes the variable while GetVariable goes on answering the child. A name
// without a variable is left to the object's own version.
int32_t Cy_FrameBase::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    if (variables) {
        if (Cy_Variable* variable = variables->Lookup(name.GetString())) {
            variable->value.SetValue(value);
            return 0;
        }
    }
    return Cy_Object::SetVariable(name, value);
}

Cy_EventObject* Cy_FrameBase::GetEventObject(const Cy_XString& name)
{
    // A string without a buffer becomes an empty text, since strcasecmp must not be given null.
    // Names match in any letter case, and names other than these two answer null.
    const char* text = name.GetString() ? name.GetString() : "";
    if (strcasecmp(text, "onmove") == 0)
        return RequestEventObject(&Cy_Component::onmove, "onmove");
    if (strcasecmp(text, "onsize") == 0)
        return RequestEventObject(&Cy_Component::onsize, "onsize");
    return nullptr;
}

// --- owner chain and windows ------------------------------------------------------------

Cy_Window* Cy_FrameBase::GetWindow() const
{
    Cy_Window* window = GetFormWindow();
    return window ? window : m_window;
}

// Answers the outermost owner and never the frame itself: for A owned by B owned by C, A gets C,
// and C, which has no owner, gets null.
Cy_FrameBase* Cy_FrameBase::GetRootOwnerFrame()
{
    // The chain is bounded so that a loop of owners cannot hang the walk.
    Cy_FrameBase* root = nullptr;
    // The test against this ends a loop that leads back to the start; the step count ends one that
    // closes further up without passing through this frame.
    int steps = 0;
    for (Cy_FrameBase* frame = GetOwnerFrameField(); frame && frame != this && steps < kMaxOwnerChain;
         frame = frame->GetOwnerFrameField(), ++steps)
        root = frame;
    return root;
}

// The nearest window going up: the frame's own, else whatever the owner answers, with the owner's
// override taking part because the call is virtual. The test against this stops a frame that owns
// itself.
Cy_Window* Cy_FrameBase::GetFrameWindow()
{
    if (Cy_Window* window = GetWindow())
        return window;
    Cy_FrameBase* owner = GetOwnerFrameField();
    return owner && owner != this ? owner->GetFrameWindow() : nullptr;
}

// Stops at the nearest frame that has a window, not at the outermost. If A has none but its owner
// B and B's owner C both do, the answer for A is B.
Cy_FrameBase* Cy_FrameBase::GetRootFrameHasWindow()
{
    if (GetWindow())
        return this;
    Cy_FrameBase* owner = GetOwnerFrameField();
    return owner && owner != this ? owner->GetRootFrameHasWindow() : nullptr;
}

int Cy_FrameBase::IsVisibleFrame()
{
    return IsVisible() && IsNestedFrame() == 1 ? 1 : 0;
}

int Cy_FrameBase::GetFrameAllCount() const
{
    return m_frames ? m_frames->GetCount() : 0;
}

int Cy_FrameBase::GetVisibleFrameCount()
{
    int count = 0;
    for (int i = 0; i < GetFrameAllCount(); ++i)
        if (Cy_FrameBase* child = GetFrame(i); child && child->IsVisibleFrame())
            ++count;
    return count;
}

int Cy_FrameBase::GetMinimizeFrameCount()
{
    int count = 0;
    // Tests IsVisible and not IsVisibleFrame, so a minimised child counts even when it is not a
    // nested frame, unlike in GetVisibleFrameCount.
    for (int i = 0; i < GetFrameAllCount(); ++i)
        if (Cy_FrameBase* child = GetFrame(i);
            child && child->IsVisible() && child->m_curOpenStatus == CY_OPENSTATUS_MINIMIZE)
            ++count;
    return count;
}

Cy_FrameBase* Cy_FrameBase::GetFrame(int index)
{
    // The count is 0 when there is no list, so this range check also guards the use of m_frames
    // below. An entry that is not a frame answers null as well, which is why the loops test each
    // child.
    if (index < 0 || index >= GetFrameAllCount())
        return nullptr;
    Cy_Object* child = m_frames->GetObjectAt(index);
    return child && child->IsInstanceOf(Cy_FrameBase::_TypeCode()) ? static_cast<Cy_FrameBase*>(child) : nullptr;
}

int Cy_FrameBase::IsAddableChild(const Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_FrameBase::_TypeCode()) ? 1 : 0;
}

int Cy_FrameBase::IsActiveFrame()
{
    // A frame without an owner answers 0 even when its activation status is active.
    return GetOwnerFrameField() && m_activateStatus == CY_ACTIVATE_ACTIVE ? 1 : 0;
}

Cy_EffectTriggerPtr Cy_FrameBase::GetChildOpenStatusEffect()
{
    return Cy_EffectTriggerPtr();
}

Cy_EffectTriggerPtr Cy_FrameBase::GetChildMoveEffect()
{
    return Cy_EffectTriggerPtr();
}

int32_t Cy_FrameBase::SetReturnValue(Cy_Variant& value)
{
    m_returnValue.SetValue(value);
    return 0;
}

int32_t Cy_FrameBase::GetReturnValue(Cy_Variant& out)
{
    out.SetValue(m_returnValue);
    return 0;
}

int32_t Cy_FrameBase::RecalcFrameLayout(int)
{
    (void)OnRecalcFrameLayout();
    return 0;
}

void Cy_FrameBase::RedrawTitlebar(int upward)
{
    // With upward equal to 1 the walk goes on through the owners; any other value ends it after
    // this frame.
    for (Cy_FrameBase* frame = this; frame; frame = upward == 1 ? frame->GetOwnerFrameField() : nullptr) {
        if (Cy_FormBase* bar = frame->m_titlebar.Get())
            bar->Redraw(4);
        // A frame that owns itself would otherwise keep the loop running forever.
        if (frame->GetOwnerFrameField() == frame)
            break;
    }
}

void Cy_FrameBase::RedrawStatusbar(int upward)
{
    for (Cy_FrameBase* frame = this; frame; frame = upward == 1 ? frame->GetOwnerFrameField() : nullptr) {
        if (Cy_FormBase* bar = frame->m_statusbar.Get())
            bar->Redraw(1);
        if (frame->GetOwnerFrameField() == frame)
            break;
    }
}

void Cy_FrameBase::ApplyTitleText()
{
    if (!IsInit() && m_titlebar)
        m_titlebar->Redraw(4);
}

void Cy_FrameBase::ApplyStatusText()
{
    if (!IsInit() && m_statusbar)
        m_statusbar->Redraw(4);
}

void Cy_FrameBase::BeginWaitCursor(Cy_FormBase* form, Cy_FrameBase* frame)
{
    // The frame argument replaces the owner for the first hop only. Null is passed on, so from
    // there each frame goes on to its own owner, and at the top without an override the call ends
    // quietly.
    Cy_FrameBase* target = frame ? frame : GetOwnerFrameField();
    if (target && target != this)
        target->BeginWaitCursor(form, nullptr);
}

void Cy_FrameBase::EndWaitCursor(Cy_FormBase* form, Cy_FrameBase* frame)
{
    Cy_FrameBase* target = frame ? frame : GetOwnerFrameField();
    if (target && target != this)
        target->EndWaitCursor(form, nullptr);
}

Cy_XString Cy_FrameBase::GetWaitingImage()
{
    Cy_AppSettings* settings = Cy_AppSettingsOf(GetPlatformGlobal());
    // Without application settings the answer is a fixed keyword; with settings that hold no image
    // it is an empty string, so the two cases stay distinct.
    if (!settings)
        return Cy_XString("DEFAULT_WAITIMAGE");
    Cy_Variant image;
    (void)settings->ReadApplicationSetting("waitimage", image);
    return image.IsEmptyOrNull() ? Cy_XString() : image.ToString();
}

int32_t Cy_FrameBase::SetArgumentList()
{
    // Each argument becomes a variable of the frame under its own name, so GetVariable can find
    // it. A missing list adds nothing.
    Cy_VariableArrayObject* list = m_argumentList.Get();
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (const Cy_Variable* entry = list->GetPtrAt(i))
            (void)AddVariable(entry->name, entry->value, 0);
    return 0;
}

Cy_VariableArray& Cy_FrameBase::GetArgumentList()
{
    return m_argumentList;
}

int32_t Cy_FrameBase::SetNewStyle(const Cy_Variant* args, int32_t& modal, int32_t& style)
{
    Cy_Object* options = args ? args[0].ToObject() : nullptr;
    if (!options)
        return 0;
    // Answers true only when the option exists and is not empty, so an option left out keeps the
    // bits the caller passed in. The flag is written only in that case.
    const auto read = [options](const char* name, int& flag) {
        Cy_Variant value;
        if (options->GetProperty(Cy_XString(name), value) != 0 || value.IsEmpty())
            return false;
        flag = value.ToBoolean();
        return true;
    };
    int flag = 0;
    // The status bar and resizable options can only add their bit, while the title options also
    // clear theirs. A style of 0x1000 with showtitlebar false and resizable true ends as 0x100.
    if (read("showstatusbar", flag) && flag)
        style |= 0x2000;
    if (read("showtitlebar", flag))
        style = flag ? (style | 0x1000) : (style & ~0x1000);
    if (read("showtitleicon", flag))
        style = flag ? (style | 0x3000) : (style & ~0x3000);
    if (read("resizable", flag) && flag)
        style |= 0x100;
    if (read("modal", flag))
        modal = flag ? 2 : 1;
    return 0;
}

// --- style sheets, margins and accessibility --------------------------------------------

int32_t Cy_FrameBase::ApplyCSSObject(Cy_XString* classFilter)
{
    // Only the frame's own result is answered; those of the bars, the main form and the child
    // frames are dropped. Each child frame runs this method in turn, so the whole tree below is
    // reached.
    const int32_t result = Cy_FormBase::ApplyCSSObject(classFilter);
    for (Cy_FormBase* form : {m_titlebar.Get(), m_statusbar.Get(), GetMainForm()})
        if (form)
            (void)form->ApplyCSSObject(classFilter);
    for (int i = 0; i < GetFrameAllCount(); ++i)
        if (Cy_FrameBase* child = GetFrame(i))
            (void)child->ApplyCSSObject(classFilter);
    return result;
}

int32_t Cy_FrameBase::RecalcMargin()
{
    // In a window of its own the frame's canvas starts at the window's origin, so the position is
    // shifted there without changing size: a left of 100 and a top of 50 both become 0.
    if (GetFormWindow() && position) {
        Cy_Rect rect = position->GetRect();
        rect.Offset(-rect.left, -rect.top);
        (void)MoveCanvasPosition(rect);
    } else {
        (void)Cy_FormBase::RecalcMargin();
    }
    RecalcMargin_Helper();
    for (int i = 0; i < GetFrameAllCount(); ++i)
        if (Cy_FrameBase* child = GetFrame(i))
            (void)child->RecalcMargin();
    if (Cy_FormBase* main = GetMainForm())
        (void)main->RecalcMargin();
    return 0;
}

Cy_XString Cy_FrameBase::GetAccessibleText(int child)
{
    Cy_XString text = Cy_FormBase::GetAccessibleText(child);
    // A frame without an accessible text of its own is announced by its title, cascaded as the
    // title bar setting says.
    if (text.IsEmpty())
        (void)GetTitleText(text, m_showcascadetitletext);
    return text;
}

// --- closing ----------------------------------------------------------------------------

int32_t Cy_FrameBase::FireEventToForm(CY_WINDOW_MESSAGE_ARGUMENT* message)
{
    if (!message)
        return 0;
    // The main form receives the message when there is one; otherwise the frame handles it itself.
    // The target is overwritten to match the receiver, so callers need not set it.
    Cy_FormBase* target = GetMainForm();
    if (!target)
        target = this;
    message->target = target->GetComponentCanvas();
    int handled = 0;
    return target->ProcessMessageMap(message, handled);
}

namespace {

// A close or before-close record in a buffer of the size the engine gives
// every message.
struct CloseMessage {
    // The alignment is needed because the record is constructed inside this plain byte buffer.
    alignas(CY_WINMSG_VALUE_ARG) unsigned char buffer[512] = {};
    CY_WINMSG_VALUE_ARG* record;
    CloseMessage(uint32_t kind, Cy_Object* parameter)
    {
        static_assert(sizeof(CY_WINMSG_VALUE_ARG) <= 512, "message records fit the engine's buffer");
        // The record points into the object's own buffer. A copy would still point at the first
        // one, so these objects are used in place as locals.
        record = new (buffer) CY_WINMSG_VALUE_ARG();
        record->size = sizeof(CY_WINMSG_VALUE_ARG);
        record->code = kind;
        // The frame travels as a bare, uncounted pointer, and the close handlers cast it back. It
        // has to stay alive until the message has been handled.
        record->lParam = reinterpret_cast<LPARAM>(parameter);
    }
};

}  // namespace

int Cy_FrameBase::CanClose(Cy_Object*)
{
    CloseMessage message(kMsgBeforeClose, this);
    // A result of 0 means nobody objects, so the frame may close. The record names this frame and
    // not the object passed in.
    return FireEventToForm(message.record) == 0 ? 1 : 0;
}

int32_t Cy_FrameBase::Close(Cy_Object*)
{
    CloseMessage message(kMsgClose, this);
    (void)FireEventToForm(message.record);
    // Only announces the close; the frame is not destroyed here, and the receiver's answer does
    // not change the result.
    return 0;
}

int32_t Cy_FrameBase::FireFrameEvent(Cy_ObjectPtrT<Cy_EventObject>* slot, Cy_EventInfo* info, int cancel)
{
    Cy_EventObject* event = slot ? slot->Get() : nullptr;
    // The answer -2 tells the caller that nothing was fired, because events are off, the event was
    // never made or it has no handler.
    if (!enableEvent || !event || event->GetHandlerCount() <= 0)
        return -2;
    return event->FireEvent(this, info, cancel);
}

int Cy_FrameBase::OnBeforeClose(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    Cy_EventObject* event = GetFormEvent("onbeforeclose", 0);
    if (!record || !enableEvent || !event || event->GetHandlerCount() <= 0)
        return 0;
    Cy_ObjectPtrT<Cy_CloseEventInfo> closeInfo(new Cy_CloseEventInfo());
    // Names the frame being closed, as carried in the message, which need not be the frame that
    // handles it.
    closeInfo->SetOwner(reinterpret_cast<Cy_Object*>(record->lParam));
    // Turns the event's answer round: 0 becomes 1, an objection in the sense CanClose reads, and
    // any other answer becomes 0.
    return event->FireEvent(this, closeInfo.Get(), 1) == 0 ? 1 : 0;
}

int Cy_FrameBase::OnClose(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    Cy_EventObject* event = GetFormEvent("onclose", 0);
    if (!record || !enableEvent || !event || event->GetHandlerCount() <= 0)
        return 0;
    Cy_ObjectPtrT<Cy_CloseEventInfo> closeInfo(new Cy_CloseEventInfo());
    // When FireCloseEvent2 of a child sent the message, this is the child, so a handler on the
    // owner can tell which frame closed.
    closeInfo->SetOwner(reinterpret_cast<Cy_Object*>(record->lParam));
    return event->FireEvent(this, closeInfo.Get(), 0);
}

void Cy_FrameBase::FireCloseEvent2()
{
    // A close handler may drop the last reference to the frame, which is still needed below to
    // tell the owner.
    const Cy_ObjectPtrT<Cy_FrameBase> keep(this);
    RemoveHandlerAxOnMove(this);
    Cy_EventObject* event = GetFormEvent("onclose", 0);
    if (enableEvent && event && event->GetHandlerCount() > 0) {
        Cy_ObjectPtrT<Cy_CloseEventInfo> closeInfo(new Cy_CloseEventInfo());
        closeInfo->SetOwner(this);
        (void)event->FireEvent(this, closeInfo.Get(), 0);
    }
    if (Cy_FrameBase* owner = GetOwnerFrameField(); owner && owner != this) {
        CloseMessage message(kMsgClose, this);
        // The message goes to the owner frame itself and not through FireEventToForm, which would
        // prefer the owner's main form.
        message.record->target = owner->GetComponentCanvas();
        int handled = 0;
        (void)owner->ProcessMessageMap(message.record, handled);
    }
}

Cy_Window* Cy_FrameBase::GetAuxWindow() const
{
    return m_auxWindow.Get();
}

void Cy_FrameBase::SetAuxWindow(Cy_Window* window)
{
    // Takes a counted reference and releases the former window without destroying it; only
    // OnDestroySubCanvas destroys the one held at that time.
    m_auxWindow = window;
}
