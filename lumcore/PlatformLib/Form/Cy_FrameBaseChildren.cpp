// A frame's child frames and main form: adding and removing child frames
// (natively and from script), deferred deletion, loading the main form, and
// the script methods that show, move, focus and destroy a frame.
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Registry/Cy_Service.h"
#include "lumcore/PlatformLib/Resource/Cy_FormDomResourceManager.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumbase/value/Cy_Variant.h"

namespace {

constexpr int32_t kErrNoParent = int32_t(0x8001002Bu);
constexpr int32_t kErrArgument = int32_t(0x81000006u);
constexpr int32_t kErrNullObject = int32_t(0x80010010u);
constexpr int32_t kErrIdInUse = int32_t(0x80010022u);
constexpr int32_t kErrNotAddable = int32_t(0x80010028u);
constexpr int32_t kErrHasParent = int32_t(0x80010029u);
constexpr int32_t kErrUnresolvedUrl = int32_t(0x80010016u);
// The frame's own code that a script method answers to stop the script
// whose form the frame holds.
constexpr int32_t kStopScript = 16;

Cy_FrameBase* AsFrame(Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_FrameBase::_TypeCode()) ? static_cast<Cy_FrameBase*>(object) : nullptr;
}

bool IsText(const Cy_Variant& value)
{
    return value.Deref().GetTag() == CY_VT_STRING;
}

}  // namespace

// --- the list of child frames ----------------------------------------------------------

int Cy_FrameBase::AddFrame(const char* id, const Cy_FrameBase* frame, int index)
{
    Cy_FrameBaseArrayObject* frames = GetFrames();
    auto* child = const_cast<Cy_FrameBase*>(frame);
    if (index != -1 && frames->InsertKey(index, id) >= 0)
        (void)frames->SetAt(index, id, child);
    const int at = frames->SetAt(id, child);
    if (child)
        child->AddHandlerAxOnMove(this);
    return at;
}

void Cy_FrameBase::DetachChild(Cy_FrameBase* child)
{
    if (m_maximizedChild == child)
        m_maximizedChild = nullptr;
    if (!m_frames)
        return;
    for (int i = 0; i < m_frames->GetCount(); ++i)
        if (m_frames->GetObjectAt(i) == child) {
            (void)m_frames->RemoveAt(i);
            return;
        }
}

int32_t Cy_FrameBase::DeleteFrame(const Cy_FrameBase* frame)
{
    if (!frame)
        return -1;
    const Cy_ObjectPtrT<Cy_FrameBase> child(const_cast<Cy_FrameBase*>(frame));
    const Cy_ObjectPtrT<Cy_FrameBase> keep(this);
    child->RemoveHandlerAxOnMove(this);
    if (GetFrameAllCount() == 0) {
        if (Cy_Window* window = child->GetFormWindow())
            window->Destroy();
    } else {
        child->Destroy();
        child->SetParentObject(nullptr);
        DetachChild(child.Get());
    }
    // A frame that leaves the list must not stay the maximised one: the
    // pointer is not counted and would outlive the child.
    if (m_maximizedChild == child.Get())
        m_maximizedChild = nullptr;
    (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_FrameBase::RemoveFrameFromList(const Cy_FrameBase* frame)
{
    if (!frame)
        return -1;
    DetachChild(const_cast<Cy_FrameBase*>(frame));
    (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_FrameBase::CallDeleteFrame(Cy_FrameBase* frame, Cy_FrameBase* child)
{
    Cy_PlatformGlobal* global = frame ? frame->GetPlatformGlobal() : nullptr;
    if (!frame || !child || !global)
        return -1;
    Cy_PlatformWnd* window = global->GetPlatformWnd();
    if (!window)
        return -1;
    Cy_Variant* args = Cy_Canvas::CreatePostMessageArgs(2);
    if (!args)
        return -1;
    args[0].SetObject(frame, 0);
    args[1].SetObject(child, 0);
    if (window->PostWindowMessage(CY_PWM_DELETEFRAME, 2, args, &Cy_Canvas::ClearPostMessageArgs) !=
        0) {
        Cy_Canvas::ClearPostMessageArgs(2, args);
        return -1;
    }
    return 0;
}

// --- the main form ----------------------------------------------------------------------

int32_t Cy_FrameBase::LoadMainForm(const Cy_XString& url)
{
    if (url.IsEmpty()) {
        Cy_FormBase* main = GetMainForm();
        if (main && main->IsUrlLoaded()) {
            const Cy_ObjectPtrT<Cy_FormBase> held(main);
            main->RemoveHandlerAxOnMove(this);
            main->Destroy();
            main->SetParentObject(nullptr);
            if (canvas && main->GetComponentCanvas())
                canvas->DelChildCanvas(main->GetComponentCanvas());
            if (Cy_PlatformGlobal* global = GetPlatformGlobal())
                (void)global->DelBaseForm(main);
        }
        return -1;
    }
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    if (!global)
        return -1;
    Cy_XString full;
    Cy_Service* service = nullptr;
    if (global->TransUrlIntoFullUrl(url, full, service) <= 0) {
        // Said at once: the start waits for this form, and an address that
        // names no file would hold it until its time ran out.
        ReportFrameError(kErrUnresolvedUrl, __LINE__, {Cy_FmtArg(url.GetString() ? url.GetString() : "")});
        return -1;
    }
    Cy_ObjectPtrT<Cy_FormDomResourceResponse> response(new Cy_FormDomResourceResponse());
    response->SetPlatformGlobal(global);
    const Cy_XString version = service ? service->GetVersion() : Cy_XString();
    response->SetVersion(version);
    int32_t cacheLevel = service ? service->GetCacheLevel() : CY_CACHELEVEL_SESSION;
    if (!global->IsRunTime())
        cacheLevel = CY_CACHELEVEL_DYNAMIC;
    // Loaded on this thread: the form is built, and its scripts run, where
    // the frame lives, never on a loading thread beside it.
    Cy_FormDomResourceManager& manager = global->GetFormDomResourceManager();
    const Cy_ObjectPtrT<Cy_FrameBase> keep(this);
    const int32_t requested =
        manager.LoadForm(full, url, cacheLevel, version, this, 0, 0, response.Get(), global->GetADLUrl());
    (void)manager.ReleaseForm(full, cacheLevel);
    return requested < 0 ? -1 : 0;
}

Cy_ObjectPtrT<Cy_FormBase> Cy_FrameBase::LoadMainFormFrmNode(Cy_XmlDoc* doc, const Cy_XString& url, int flag)
{
    Cy_FormDomResourceItemPtr item(new Cy_FormDomResourceItem(0));
    if (!item)
        return {};
    return item->DiCallLoader(url, GetPlatformGlobal(), this, doc, nullptr, flag);
}

// --- script methods: child frames -------------------------------------------------------

int32_t Cy_FrameBase::AddChildFrame(const Cy_Variant* args, int argc, Cy_Variant& result, int insert)
{
    const char* method = insert ? "insertChild" : "addChild";
    const int first = insert ? 1 : 0;
    if (argc < first + 2 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    result = Cy_Variant();
    const Cy_XString id = args[first].ToString();
    if (id.IsEmpty()) {
        ReportFrameError(kErrArgument, 1601, {Cy_FmtArg(GetName()), Cy_FmtArg(method)});
        return -1;
    }
    Cy_Object* object = args[first + 1].ToObject();
    if (!object) {
        ReportFrameError(kErrNullObject, 1606, {Cy_FmtArg(id)});
        return 0;
    }
    _InvokeFuncInfo info{};
    if (GetObjectByName(id, nullptr, info, 2) != -1) {
        ReportFrameError(kErrIdInUse, 1611, {Cy_FmtArg(id)});
        return 0;
    }
    Cy_FrameBase* child = AsFrame(object);
    // A frame cannot hold itself or a frame that holds it: the owner chain
    // would turn into a loop.
    bool holdsThis = false;
    int steps = 0;
    for (Cy_FrameBase* up = this; up && child && steps < 256; up = up->GetOwnerFrameField(), ++steps)
        if (up == child) {
            holdsThis = true;
            break;
        }
    if (!IsAddableChild(object) || !child || holdsThis) {
        ReportFrameError(kErrNotAddable, 1616,
                         {Cy_FmtArg(GetName()), Cy_FmtArg(method), Cy_FmtArg(object->GetTypeName()), Cy_FmtArg(id)});
        return 0;
    }
    if (Cy_FrameBase* owner = child->GetOwnerFrameField()) {
        ReportFrameError(kErrHasParent, 1621, {Cy_FmtArg(id), Cy_FmtArg(owner->GetName()), Cy_FmtArg(method)});
        return 0;
    }
    const Cy_ObjectPtrT<Cy_FrameBase> keep(child);
    const Cy_Rect remembered = child->position ? child->position->GetRect() : Cy_Rect();
    child->Cy_Component::SetParentObject(this);
    child->SetOwnerFrame(this);
    int index = 0;
    if (insert) {
        int at = args[0].ToInt32();
        if (at < 0 || at > GetFrameAllCount())
            at = GetFrameAllCount();
        index = AddFrame(id.GetString(), child, at);
    } else {
        index = AddFrame(id.GetString(), child, -1);
    }
    child->SetBaseFormObject(this);
    if (HasNestedFrame() == 1) {
        if (Cy_Canvas* childCanvas = child->GetComponentCanvas(); childCanvas && canvas)
            (void)childCanvas->AttachCanvas(canvas.Get(), 0);
        if (!insert)
            child->CheckAndSetMaxFrame();
        (void)child->ResetAbsoluteStyle();
        child->SetActivateStatus(CY_ACTIVATE_INACTIVE);
        (void)child->ApplyPseudoClass(19);
        if (!child->IsInit()) {
            if (!insert && child->m_curOpenStatus == CY_OPENSTATUS_MAXIMIZE && child->IsVisibleFrame()) {
                if (Cy_FrameBase* former = m_maximizedChild; former && former != child)
                    (void)former->onrestore(former, nullptr);
                m_maximizedChild = child;
            }
            (void)RecalcLayout(4);
        } else if (Cy_Canvas* childCanvas = child->GetComponentCanvas()) {
            (void)childCanvas->SetVisible(0, 1);
        }
    }
    const bool arranged = !IsInit() && IsFrameSet() && IsAutoRecalcFrame() != 0 && !child->IsInit();
    if (!insert) {
        if (arranged)
            (void)RecalcLayout(4);
        else
            (void)child->MovePosition(remembered);
        if (!child->IsInit() && canvas && child->GetComponentCanvas())
            child->GetComponentCanvas()->SetRootWindow(canvas->GetRootWindow());
    } else if (arranged) {
        (void)RecalcLayout(4);
    }
    result.Set(int32_t(index));
    return 0;
}

int32_t Cy_FrameBase::method_addChild(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return AddChildFrame(args, argc, result, 0);
}

int32_t Cy_FrameBase::method_insertChild(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return AddChildFrame(args, argc, result, 1);
}

int32_t Cy_FrameBase::method_removeChild(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    const Cy_XString id = IsText(args[0]) ? args[0].ToString() : Cy_XString();
    if (id.IsEmpty()) {
        ReportFrameError(kErrArgument, 1701, {Cy_FmtArg(GetName()), Cy_FmtArg("removeChild")});
        result.SetNULL();
        return -1;
    }
    result.SetNULL();
    Cy_FrameBase* child = m_frames ? AsFrame(m_frames->LookupObject(id.GetString())) : nullptr;
    if (!child)
        return 0;
    const Cy_ObjectPtrT<Cy_FrameBase> keep(child);
    const Cy_ObjectPtrT<Cy_FrameBase> self(this);
    child->RemoveHandlerAxOnMove(this);
    child->SetOwnerFrame(nullptr);
    child->Cy_Component::SetParentObject(nullptr);
    child->SetBaseFormObject(nullptr);
    if (Cy_Canvas* childCanvas = child->GetComponentCanvas())
        (void)childCanvas->DetachCanvas();
    result.SetObject(child, 0);
    const bool wasMaximized = m_maximizedChild == child;
    DetachChild(child);
    if (wasMaximized && !child->m_restoreRect.IsEmpty())
        (void)child->MovePosition(child->m_restoreRect);
    if (Cy_Component* focused = GetFocusComponent()) {
        Cy_Object* form = focused->GetBaseForm();
        Cy_FrameBase* owner = form && form->IsInstanceOf(Cy_FormBase::_TypeCode())
                                  ? static_cast<Cy_FormBase*>(form)->GetOwnerFrame(1)
                                  : nullptr;
        for (Cy_FrameBase* up = owner; up; up = up->GetOwnerFrameField()) {
            if (up == child) {
                (void)SetFocus();
                break;
            }
            if (up->GetOwnerFrameField() == up)
                break;
        }
    }
    if (GetActiveFrame() == child) {
        (void)SetActivate(nullptr);
        (void)SetActivate(GetActiveFrame());
    }
    (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_FrameBase::method_destroy(const Cy_Variant*, int, Cy_Variant& result)
{
    const Cy_ObjectPtrT<Cy_FrameBase> keep(this);
    int32_t answer = 0;
    if (Cy_Object* base = GetRunBaseObject(); base && base->IsInstanceOf(Cy_FormBase::_TypeCode()))
        for (Cy_FrameBase* up = static_cast<Cy_FormBase*>(base)->GetOwnerFrame(1); up;
             up = up->GetOwnerFrameField()) {
            if (up == this) {
                answer = kStopScript;
                break;
            }
            if (up->GetOwnerFrameField() == up)
                break;
        }
    int32_t deleted = 0;
    if (Cy_FrameBase* owner = GetOwnerFrameField(); owner && owner != this) {
        const Cy_ObjectPtrT<Cy_FrameBase> held(owner);
        deleted = owner->DeleteFrame(this);
    } else {
        deleted = DeleteFrame(this);
        Destroy();
        Cy_Component::SetParentObject(nullptr);
    }
    result.SetBoolean(deleted >= 0);
    return answer;
}

int32_t Cy_FrameBase::method_getOwnerFrame(const Cy_Variant*, int, Cy_Variant& result)
{
    if (Cy_FrameBase* owner = GetOwnerFrameField())
        result.SetObject(owner, 0);
    else
        result.SetNULL();
    return 0;
}

int32_t Cy_FrameBase::method_show(const Cy_Variant*, int, Cy_Variant&)
{
    Cy_FrameBase* owner = GetOwnerFrameField();
    if (!owner) {
        ReportFrameError(kErrNoParent, 1801, {Cy_FmtArg(GetName())});
        return -1;
    }
    const Cy_ObjectPtrT<Cy_FrameBase> keep(this);
    if (canvas) {
        Cy_Canvas* ownerCanvas = owner->GetComponentCanvas();
        const int disabled = ownerCanvas && !ownerCanvas->IsEnabledState();
        (void)canvas->SetEnable(disabled ? 0 : enable, 0);
    }
    (void)OnCreated();
    previousStatusFlags = statusFlags;
    statusFlags = uint16_t(statusFlags | CY_COMPONENT_CREATED);
    if (visible == 1) {
        Cy_Variant shown;
        shown.SetBoolean(1);
        (void)Cy_Component::set_visible(shown);
    }
    (void)owner->OnRecalcLayout();
    owner->RecalcWindowedAx();
    return 0;
}

int32_t Cy_FrameBase::method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    (void)SetInit(args, argc, result);
    return 0;
}

int32_t Cy_FrameBase::method_init(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    (void)SetInit(args, argc, result);
    return 0;
}

int32_t Cy_FrameBase::method_lookup(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

// --- script methods: moving, focus and handle ------------------------------------------

int32_t Cy_FrameBase::method_move(const Cy_Variant* args, int argc, Cy_Variant&)
{
    Cy_FrameBase* owner = GetOwnerFrameField();
    if (IsNestedFrame() == 1 && owner && owner->IsAutoRecalcFrame() != 0)
        return 0;
    if (argc < 2 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    Cy_Rect rect = position ? position->GetRect() : Cy_Rect();
    const int32_t left = args[0].ToInt32(), top = args[1].ToInt32();
    if (argc < 4) {
        const int64_t width = rect.Width(), height = rect.Height();
        rect = Cy_Rect(left, top, int32_t(left + width), int32_t(top + height));
    } else {
        rect = Cy_Rect(std::min(left, args[2].ToInt32()), std::min(top, args[3].ToInt32()),
                       std::max(left, args[2].ToInt32()), std::max(top, args[3].ToInt32()));
    }
    m_moved = 1;
    (void)MoveFramePosition(rect);
    if (owner && owner->IsAutoRecalcFrame() == 0)
        owner->Redraw(4);
    return 0;
}

int32_t Cy_FrameBase::method_setFocus(const Cy_Variant*, int, Cy_Variant&)
{
    (void)SetActivate(this);
    Cy_Canvas* parent = canvas ? canvas->GetParent() : nullptr;
    if (parent && parent->IsInstanceOf("ContainerCanvas") && canvas->BringToFront())
        (void)canvas->RedrawCanvas(1);
    return 0;
}

int32_t Cy_FrameBase::method_getHandle(const Cy_Variant*, int, Cy_Variant& result)
{
    Cy_Window* window = GetFormWindow();
    if (!window && canvas)
        window = canvas->GetRootWindow();
    result.Set(int32_t(window ? int32_t(reinterpret_cast<intptr_t>(window->GetWindowHandle())) : -1));
    return 0;
}
