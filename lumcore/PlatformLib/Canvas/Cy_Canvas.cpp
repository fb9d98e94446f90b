// The canvas core: construction and lifecycle, the tree links and plain
// children list, the status word, basic geometry, invalidation and the
// notifications sent to the attached object. Coordinates and hit testing
// live in Cy_CanvasCoord.cpp, messages, focus and capture in
// Cy_CanvasMessage.cpp, the paint hooks in Cy_CanvasPaint.cpp.
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"

#include "PlatformLib/Canvas/Cy_CanvasLinks_p.h"
#include "lumcore/PlatformLib/Animation/Cy_AnimationManager.h"
#include "lumcore/PlatformLib/AppServices/Cy_FocusState.h"
#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"
#include "lumcore/PlatformLib/Canvas/Cy_CanvasEffect.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GeometryObjects.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/window/WinUser.h"

#include <array>
#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>

CY_IMPLEMENT_CLASS_OBJECT(Cy_Canvas, Cy_Object, 0)

namespace {

constexpr std::array<_MAP_OBJPROP_INFO, 0> kCanvasPropRows{};
constexpr auto kCanvasMethodRows = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&Cy_Canvas::method_getPainter>("getPainter", "getPainter()"),
    CyMethodRow<&Cy_Canvas::method_getCanvasRect>("getCanvasRect", "getCanvasRect([constOption])"),
    CyMethodRow<&Cy_Canvas::method_getClientRect>("getClientRect", "getClientRect([constOption])"),
});

using CanvasClassObject = Cy_Canvas::Cy_CanvasClassObject;

constexpr auto kCanvasConstants = std::to_array<_MAP_OBJPROP_INFO>({
    CyGraphicConstantRow<&CanvasClassObject::GetConstant<CY_COORD_SCREEN>>("COORD_SCREEN"),
});

// A new script Rect holding rect, as the result of a method.
void SetRectResult(Cy_Variant& result, const Cy_Rect& rect)
{
    Cy_RectObject* object = new Cy_RectObject;
    if (!object)
        return;
    object->rect = rect;
    if (Cy_RectObject::Cy_RectObjectClassObject* classObject = Cy_RectObject::GetClassObject())
        object->SetClassObjectBase(classObject);
    result.SetObject(object, 0);
}

_CYCANVASCOORDINATE CoordinateArgument(const Cy_Variant* args, int argc, _CYCANVASCOORDINATE fallback)
{
    return argc > 0 && args ? _CYCANVASCOORDINATE(args[0].ToInt32()) : fallback;
}

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_Canvas, Cy_Object, kCanvasPropRows, kCanvasMethodRows)
CY_IMPLEMENT_CLASS_OBJECT_CONSTANTS(Cy_Canvas, kCanvasConstants)

UINT Cy_Canvas::WM_WINDOW_MESSAGE = 0;
UINT Cy_Canvas::WM_WINDOW_MESSAGE_EX = 0;

void Cy_Canvas::RegisterControlMessages()
{
    if (!WM_WINDOW_MESSAGE)
        WM_WINDOW_MESSAGE = RegisterWindowMessageW(u"WM_Quintavela_CONTROL_MESSAGE");
    if (!WM_WINDOW_MESSAGE_EX)
        WM_WINDOW_MESSAGE_EX = RegisterWindowMessageW(u"WM_Quintavela_CONTROL_MESSAGE_EX");
}

Cy_Canvas::Cy_Canvas()
{
    // The full address: a pointer is never cut to 32 bits.
    char text[2 * sizeof(void*) + 1];
    std::snprintf(text, sizeof text, "%08" PRIxPTR, reinterpret_cast<uintptr_t>(this));
    m_name = text;
    RegisterControlMessages();
}

Cy_Canvas::~Cy_Canvas()
{
    NoteStatusChange();  // no hit test may hand it out again
    ReleaseAnimationEvent();
    // A canvas freed without being destroyed first (a child let go of with
    // its container) must not stay behind in its window either.
    Cy_Window* window = GetRootWindow();
    if (!window)
        window = Cy_Window::GetWindowObject(m_lastWindowHandle);
    if (window)
        window->OnCanvasDestroyed(this);
    ForgetCapturingDialog();
    ForgetParentLinks();
    // Nor may the animation thread go on invalidating it.
    Cy_AnimationManager::GetManager().DeleteInfo(this);
    ReplaceOwnBitmap(nullptr);
    ReplaceEffect(nullptr);
    m_children.Clear();
    m_inputController.Release();
    ReleaseAnimationEvent();
}

const char* Cy_Canvas::GetTypeName() const { return _TypeName(); }
Cy_Object* Cy_Canvas::GetParentObject() const { return m_parent; }
int Cy_Canvas::GetChildCount() const { return m_children.GetCount(); }
const char* Cy_Canvas::GetName() const { return m_name.GetString() ? m_name.GetString() : ""; }
Cy_ClassObjectBase* Cy_Canvas::GetClassObjectBase() const { return m_classObject.Get(); }

void Cy_Canvas::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}

void* Cy_Canvas::_GetMessageMap() const { return nullptr; }
void* Cy_Canvas::_GetMessageMap2() const { return nullptr; }

int32_t Cy_Canvas::OnCreateCanvas(Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_Canvas::OnCreateSubCanvas(Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_Canvas::OnDestroyCanvas(Cy_Object*) { return 0; }
int32_t Cy_Canvas::OnDestroySubCanvas(Cy_Object*) { return 0; }

// --- notifications ----------------------------------------------------------------

int32_t Cy_Canvas::SendNotify(uint32_t code, intptr_t lParam, int* handledOut, int32_t* resultOut)
{
    if (!m_attachedObject)
        return 0;
    alignas(16) unsigned char buffer[kNotifyBufferSize] = {};
    static_assert(sizeof(CY_WINDOW_MESSAGE_ARGUMENT) <= kNotifyBufferSize);
    auto* record = new (buffer) CY_WINDOW_MESSAGE_ARGUMENT{};
    record->size = sizeof(CY_WINDOW_MESSAGE_ARGUMENT);
    record->code = code;
    record->target = this;
    record->lParam = lParam;
    int handled = 0;
    const int32_t result = m_attachedObject->ProcessMessageMap(record, handled);
    if (handledOut)
        *handledOut = handled;
    if (resultOut)
        *resultOut = int32_t(record->result);
    return result;
}

// --- lifecycle -----------------------------------------------------------------------

int32_t Cy_Canvas::Create(Cy_Object* object, Cy_Canvas* parent, Cy_Object* createParam, Cy_Rect rect, int position,
                          int flags)
{
    SetStateMachine(CY_CANVAS_STATE_CREATING);
    m_rect = rect;
    SetParentLink(parent);
    if (Cy_ContainerCanvas* container = parent ? parent->ContainerCanvas() : nullptr)
        container->AddChildCanvas(this, position);
    // Bit 4 is left to SetHasOwnBitmap, which makes the bitmap the flag
    // stands for; copied along with the other bits it would find the flag
    // already set and make none.
    m_status = uint32_t(flags) & 0xFFFF & ~CY_CANVAS_OWNBITMAP;
    NoteStatusChange();
    m_createFlag12 = (flags & 0x1000) ? 1 : 0;
    m_ncChild = position == CY_CANVASPOS_NONCLIENT ? 1 : 0;
    NoteBoundsChange();
    SetHasOwnBitmap(flags & 0x10);
    SetDisableDblClick(flags & 0x0F000000);

    m_attachedObject = object;
    if (object) {
        SendNotify(1792, reinterpret_cast<intptr_t>(createParam));
        if (m_status & CY_CANVAS_DISABLED)
            SendNotify(1683, 0);
    } else {
        const int32_t result = OnCreateCanvas(this, createParam);
        if (result < 0)
            return result;
    }
    SetStateMachine(CY_CANVAS_STATE_CREATED);
    return 0;
}

void Cy_Canvas::OnDestroy()
{
    // Leaving the parent's list may drop the last reference; the canvas
    // stays alive until this ends.
    Cy_ObjectPtrT<Cy_Canvas> keep(GetRefCount() > 0 ? this : nullptr);
    if (Cy_FocusState* focusState = Cy_FocusStateOf(GetPlatformGlobal())) {
        if (focusState->GetGlobalCapturedWindow() == this)
            focusState->SetGlobalCapturedWindow(nullptr);
        if (focusState->GetGlobalFocusedWindow() == this)
            focusState->SetGlobalFocusedWindow(nullptr);
    }
    m_status = (m_status & ~CY_CANVAS_STATEMASK) | CY_CANVAS_STATE_DESTROYING;
    NoteStatusChange();
    if (m_attachedObject) {
        SendNotify(1793, 0);
    } else if (OnDestroyCanvas(this) < 0) {
        return;
    }
    m_attachedObject = nullptr;
    ReplaceEffect(nullptr);
    EndAllAnimations();
    KineticVelocityX() = 0;
    KineticVelocityY() = 0;
    if (Cy_Window* root = GetRootWindow())
        root->DelKineticScrollCanvas(this);
    // The window keeps plain pointers to canvases (key-down canvas, timer
    // entries, pending focus, pointer canvas) and other canvases may name
    // this one as their capturing dialog: none of them may outlive it.
    Cy_Window* window = GetRootWindow();
    if (!window)
        window = Cy_Window::GetWindowObject(m_lastWindowHandle);  // null once that window is gone
    if (window)
        window->OnCanvasDestroyed(this);
    ForgetCapturingDialog();
    DeleteCanvasInfo(this);
    m_status &= ~CY_CANVAS_STATEMASK;
    NoteStatusChange();
}

void Cy_Canvas::SetStateMachine(int stateBits)
{
    m_status = (m_status & ~CY_CANVAS_STATEMASK) | (uint32_t(stateBits) & CY_CANVAS_STATEMASK);
    NoteStatusChange();
    if ((m_status & CY_CANVAS_STATEMASK) == CY_CANVAS_STATE_CREATED) {
        ForgetWholeInvalidMarks();  // the child walks visit it from now on
        InvalidateWindow();
    }
}

// --- attached object and tree ---------------------------------------------------------

namespace {

// A container lets its children go when it is destroyed but leaves their
// parent links, which its children's own destruction still walks; when the
// container itself is freed first, those links are cleared instead.
Cy_CanvasLinks& Parents()
{
    static Cy_CanvasLinks* links = new Cy_CanvasLinks;  // outlives every canvas
    return *links;
}

}  // namespace

void Cy_Canvas::SetParentLink(Cy_Canvas* parent)
{
    if (m_parent == parent)
        return;
    Parents().Set(this, &Cy_Canvas::m_parent, parent);
}

void Cy_Canvas::ForgetParentLinks()
{
    Parents().Forget(this, &Cy_Canvas::m_parent);
}

void Cy_Canvas::AttachObject(Cy_Object* object)
{
    m_attachedObject = Cy_ComponentLookup::Get().IsComponent(object) ? object : nullptr;
}

Cy_Component* Cy_Canvas::GetComponent() const
{
    const Cy_ComponentLookup& components = Cy_ComponentLookup::Get();
    return components.IsComponent(m_attachedObject) ? components.OwnComponent(m_attachedObject) : nullptr;
}

Cy_CanvasOwner* Cy_Canvas::GetCanvasOwner() const
{
    const Cy_ComponentLookup& components = Cy_ComponentLookup::Get();
    return components.OwnerOf(components.AsObject(GetComponent()));
}

Cy_CanvasOwner* Cy_Canvas::GetAttachedCanvasOwner() const
{
    return Cy_ComponentLookup::Get().OwnerOf(m_attachedObject);
}

Cy_PlatformGlobal* Cy_Canvas::GetPlatformGlobal() const
{
    return Cy_ComponentLookup::Get().PlatformGlobalOf(GetComponent());
}

Cy_ContainerCanvas* Cy_Canvas::ContainerCanvas()
{
    // Asked at every step of every walk up the tree: a flag the container's
    // constructor sets rather than a type test.
    return m_isContainer ? static_cast<Cy_ContainerCanvas*>(this) : nullptr;
}

const Cy_ContainerCanvas* Cy_Canvas::ContainerCanvas() const
{
    return const_cast<Cy_Canvas*>(this)->ContainerCanvas();
}

Cy_ContainerCanvas* Cy_Canvas::GetContainerParent() const
{
    return m_parent ? m_parent->ContainerCanvas() : nullptr;
}

Cy_Canvas* Cy_Canvas::GetParentBaseCanvas()
{
    Cy_Canvas* canvas = this;
    while (canvas && (canvas->m_status & CY_CANVAS_SUBWINDOW))
        canvas = canvas->m_parent;
    return canvas;
}

int Cy_Canvas::IsChild(const Cy_Canvas* ancestor, const Cy_Canvas* canvas)
{
    if (!ancestor)
        return 0;
    for (; canvas; canvas = canvas->m_parent)
        if (canvas == ancestor)
            return 1;
    return 0;
}

int Cy_Canvas::IsSameParentBase(const Cy_Canvas* a, const Cy_Canvas* b)
{
    if (!a || !b)
        return 0;
    a = const_cast<Cy_Canvas*>(a)->GetParentBaseCanvas();
    b = const_cast<Cy_Canvas*>(b)->GetParentBaseCanvas();
    if (!a || !b)
        return 0;
    return a->m_attachedObject == b->m_attachedObject ? 1 : 0;
}

Cy_Canvas* Cy_Canvas::GetRootCanvas()
{
    Cy_Canvas* canvas = this;
    while (Cy_ContainerCanvas* parent = canvas->GetContainerParent())
        canvas = parent;
    return canvas;
}

Cy_Window* Cy_Canvas::GetRootWindow() const
{
    for (const Cy_Canvas* canvas = this; canvas; canvas = canvas->GetContainerParent())
        if (Cy_Window* window = canvas->m_rootWindow) {
            if (window->GetWindowHandle())
                m_lastWindowHandle = window->GetWindowHandle();
            return window;
        }
    return nullptr;
}

void Cy_Canvas::SetRootWindow(Cy_Window* window) { m_rootWindow = window; }

Cy_Canvas* Cy_Canvas::QueryCanvas(Cy_Canvas* canvas, _CYQRYWINTYPE kind)
{
    if (!canvas)
        return nullptr;
    Cy_ContainerCanvas* parent = canvas->GetContainerParent();
    switch (kind) {
    case CY_QRY_FIRSTSIBLING:
        return parent ? parent->GetChildCanvas(0) : canvas;
    case CY_QRY_LASTSIBLING:
        return parent ? parent->GetChildCanvas(parent->GetChildCount() - 1) : canvas;
    case CY_QRY_NEXTSIBLING:
    case CY_QRY_PREVSIBLING: {
        if (!parent)
            return nullptr;
        const int index = parent->GetChildWindowPos(canvas);
        if (index < 0)
            return nullptr;
        return parent->GetChildCanvas(kind == CY_QRY_NEXTSIBLING ? index + 1 : index - 1);
    }
    case CY_QRY_PARENT:
        return parent;
    case CY_QRY_FIRSTCHILD:
        return canvas->ContainerCanvas() ? canvas->GetChildCanvas(0) : nullptr;
    case CY_QRY_DEEPFIRSTCHILD:
    case CY_QRY_DEEPLASTCHILD:
        while (canvas->ContainerCanvas() && canvas->GetChildCount() > 0) {
            Cy_Canvas* next = canvas->GetChildCanvas(kind == CY_QRY_DEEPFIRSTCHILD ? 0 : canvas->GetChildCount() - 1);
            if (!next)
                break;
            canvas = next;
        }
        return canvas;
    }
    return nullptr;
}

// --- children of a plain canvas -------------------------------------------------------

int Cy_Canvas::AddChildCanvas(Cy_Canvas* child, int position)
{
    if (!child)
        return -1;
    ForgetWholeInvalidMarks();  // a new child is not invalidated yet
    const int at = m_children.Insert(position == CY_CANVASPOS_BOTTOM ? 0 : m_children.GetCount(), child);
    if (at >= 0 && child->WantsPreparing())  // nor prepared
        NoteChildToPrepare(child);
    return at;
}

void Cy_Canvas::DelChildCanvas(Cy_Canvas* child)
{
    if (Cy_Window* window = GetRootWindow()) {
        // This canvas going with the child (it is the child or below it)
        // takes the window's pointers along.
        const bool selfGoes = IsChild(child, this) != 0;
        if (selfGoes || window->GetPendingFocusCanvas() == child)
            window->SetPendingFocusCanvas(nullptr);
        if (selfGoes || window->GetPointerCanvas() == child)
            window->SetPointerCanvas(nullptr);
    }
    (void)m_children.RemoveAt(m_children.IndexOf(child));
}

Cy_Canvas* Cy_Canvas::GetChildCanvas(int index) const { return m_children.At(index); }

int Cy_Canvas::GetChildWindowPos(const Cy_Canvas* child) const { return m_children.IndexOf(child); }

int Cy_Canvas::GetNCChildCount() const { return 0; }

int Cy_Canvas::MoveChild(int from, int to)
{
    return m_children.Move(from, to);
}

int Cy_Canvas::BringChildToPrev(Cy_Canvas* child)
{
    const int index = GetChildWindowPos(child);
    return index > 0 ? MoveChild(index, index - 1) : 0;
}

int Cy_Canvas::BringChildToNext(Cy_Canvas* child)
{
    const int index = GetChildWindowPos(child);
    return index >= 0 && index < GetChildCount() - 1 ? MoveChild(index, index + 1) : 0;
}

int Cy_Canvas::BringChildToBack(Cy_Canvas* child)
{
    const int index = GetChildWindowPos(child);
    return index > 0 ? MoveChild(index, 0) : 0;
}

int Cy_Canvas::BringChildToFront(Cy_Canvas* child)
{
    const int index = GetChildWindowPos(child);
    return index >= 0 && index < GetChildCount() - 1 ? MoveChild(index, GetChildCount() - 1) : 0;
}

int Cy_Canvas::BringToPrev()
{
    Cy_ContainerCanvas* parent = GetContainerParent();
    return parent ? parent->BringChildToPrev(this) : 0;
}

int Cy_Canvas::BringToNext()
{
    Cy_ContainerCanvas* parent = GetContainerParent();
    return parent ? parent->BringChildToNext(this) : 0;
}

int Cy_Canvas::BringToBack()
{
    Cy_ContainerCanvas* parent = GetContainerParent();
    return parent ? parent->BringChildToBack(this) : 0;
}

int Cy_Canvas::BringToFront()
{
    Cy_ContainerCanvas* parent = GetContainerParent();
    return parent ? parent->BringChildToFront(this) : 0;
}

Cy_Canvas* Cy_Canvas::AttachCanvas(Cy_Canvas* parent, int position)
{
    if (!parent)
        return nullptr;
    if (parent == this)
        return m_parent;
    Cy_Canvas* previous = m_parent;
    // A canvas moved to another parent leaves the old parent's list, or
    // that parent would go on painting, hit-testing and walking it; one
    // attached again to its parent moves to the new position. The old list
    // may hold the last reference until the new one takes it.
    Cy_ObjectPtr keep(this);
    if (Cy_ContainerCanvas* old = GetContainerParent())
        old->DelChildCanvas(this);
    SetParentLink(parent);
    if (Cy_ContainerCanvas* container = parent->ContainerCanvas())
        container->AddChildCanvas(this, position);
    return previous;
}

int Cy_Canvas::DetachCanvas()
{
    if (Cy_ContainerCanvas* parent = GetContainerParent())
        parent->DelChildCanvas(this);
    SetParentLink(nullptr);
    return 0;
}

void Cy_Canvas::DeleteCanvasInfo(Cy_Canvas* canvas)
{
    if (!canvas)
        return;
    if (Cy_Window* window = GetRootWindow()) {
        Cy_Canvas* pointer = window->GetPointerCanvas();
        if (pointer && (pointer == canvas || IsChild(this, canvas)))
            window->SetPointerCanvas(nullptr);
    }
    if (Cy_ContainerCanvas* parent = GetContainerParent()) {
        // The parent's list may hold the last reference: nothing of this
        // canvas is touched after the removal.
        SetParentLink(nullptr);
        parent->DelChildCanvas(this);
    }
}

// --- status -------------------------------------------------------------------------------

namespace {

bool AnyAncestorHas(const Cy_Canvas* canvas, uint32_t bit)
{
    for (const Cy_Canvas* p = canvas->GetParent(); p; p = p->GetParent())
        if (p->GetStatus() & bit)
            return true;
    return false;
}

}  // namespace

int Cy_Canvas::SetEnable(int enable, int redraw)
{
    const int enabled = (m_status & CY_CANVAS_DISABLED) ? 0 : 1;
    if ((enable ? 1 : 0) != enabled) {
        if (enable)
            m_status &= ~CY_CANVAS_DISABLED;
        else
            m_status |= CY_CANVAS_DISABLED;
        NoteStatusChange();
        if (IsCreated() && redraw)
            InvalidateWindow();
        SendNotify(1683, enable);
    }
    return 1;
}

int Cy_Canvas::IsEnabledState() const
{
    return IsCreated() && !(m_status & CY_CANVAS_DISABLED) && !AnyAncestorHas(this, CY_CANVAS_DISABLED) ? 1 : 0;
}

int Cy_Canvas::SetVisible(int visible, int redraw)
{
    const int shown = (m_status & CY_CANVAS_HIDDEN) ? 0 : 1;
    if ((visible ? 1 : 0) == shown)
        return 1;
    const bool repaint = IsCreated() && redraw;
    if (repaint)
        InvalidateWindow();
    NoteStatusChange();
    if (visible) {
        m_status &= ~CY_CANVAS_HIDDEN;
        ForgetWholeInvalidMarks();  // the child walks visit it again
    } else {
        m_status |= CY_CANVAS_HIDDEN;
    }
    if (repaint)
        InvalidateWindow();
    SendNotify(1682, visible);
    if (GetRootCanvas() == this && !(m_status & CY_CANVAS_ROOTVISIBLEMASK))
        if (Cy_Window* window = GetRootWindow()) {
            if (!IsWindowVisible(window->GetWindowHandle())) {
                window->SetVisible(1);
                window->UpdateWindow();
            }
            window->SetVisible(visible);
        }
    return 1;
}

int Cy_Canvas::IsVisibleState() const
{
    return IsCreated() && !(m_status & CY_CANVAS_HIDDEN) && !AnyAncestorHas(this, CY_CANVAS_HIDDEN) ? 1 : 0;
}

int Cy_Canvas::ShowCanvas(int show)
{
    SetVisible(show, 1);
    return 0;
}

int Cy_Canvas::SetTabStop(int tabStop)
{
    const bool on = tabStop != 0;
    if (on != ((m_status & CY_CANVAS_TABSTOP) != 0)) {
        m_status ^= CY_CANVAS_TABSTOP;
        if (IsCreated())
            InvalidateWindow();
    }
    return 1;
}

int Cy_Canvas::IsTabStopState() const
{
    if (!IsCreated() || !(m_status & CY_CANVAS_TABSTOP))
        return 0;
    for (const Cy_Canvas* p = m_parent; p; p = p->m_parent)
        if (!(p->m_status & CY_CANVAS_TABSTOP))
            return 0;
    return 1;
}

int Cy_Canvas::SetFocusAcceptable(int accept)
{
    const bool on = accept != 0;
    if (on != ((m_status & CY_CANVAS_FOCUSACCEPT) != 0)) {
        m_status ^= CY_CANVAS_FOCUSACCEPT;
        if (IsCreated())
            InvalidateWindow();
    }
    return 1;
}

int Cy_Canvas::CanAcceptFocus() const
{
    // Visible and enabled in one walk up: every focus change asks this of
    // each canvas on both chains.
    constexpr uint32_t kBlocking = CY_CANVAS_HIDDEN | CY_CANVAS_DISABLED;
    return IsCreated() && (m_status & CY_CANVAS_FOCUSACCEPT) && !(m_status & kBlocking) &&
                   !AnyAncestorHas(this, kBlocking)
               ? 1
               : 0;
}

void Cy_Canvas::SetDisableDblClick(int bits)
{
    m_status = (m_status & ~CY_CANVAS_DBLCLKMASK) | (uint32_t(bits) & CY_CANVAS_DBLCLKMASK);
}

int Cy_Canvas::SetEventAcceptable(int accept)
{
    if (accept)
        m_status &= ~CY_CANVAS_NOEVENT;
    else
        m_status |= CY_CANVAS_NOEVENT;
    NoteStatusChange();
    return 1;
}

int Cy_Canvas::CanAcceptEvent() const
{
    return IsVisibleState() && IsEnabledState() && !(m_status & CY_CANVAS_NOEVENT) ? 1 : 0;
}

int Cy_Canvas::SetClientClipping(int clip)
{
    if (clip)
        m_status &= ~CY_CANVAS_NOCLIP;
    else
        m_status |= CY_CANVAS_NOCLIP;
    return 1;
}

int Cy_Canvas::SetHasOwnBitmap(int own)
{
    const bool on = own != 0;
    if (on == ((m_status & CY_CANVAS_OWNBITMAP) != 0))
        return 1;
    if (on) {
        ForgetWholeInvalidMarks();
        m_status |= CY_CANVAS_OWNBITMAP;
        if (!m_ownBitmap)
            ReplaceOwnBitmap(new (std::nothrow) Cy_CanvasOwnBitmap);
        if (m_ownBitmap)
            m_ownBitmap->Init(int32_t(m_rect.Width()), int32_t(m_rect.Height()));
        else
            m_status &= ~CY_CANVAS_OWNBITMAP;  // the flag says a bitmap is there
    } else {
        m_status &= ~CY_CANVAS_OWNBITMAP;
        ReplaceOwnBitmap(nullptr);
    }
    RedrawCanvas(4);
    return 1;
}

int Cy_Canvas::SetInAnimation(int inAnimation)
{
    if (inAnimation)
        m_status |= CY_CANVAS_INANIMATION;
    else
        m_status &= ~CY_CANVAS_INANIMATION;
    return 1;
}

void Cy_Canvas::SetVisibleStateRootWindow(int bits)
{
    m_status = (m_status & ~CY_CANVAS_ROOTVISIBLEMASK) | (uint32_t(bits) & CY_CANVAS_ROOTVISIBLEMASK);
}

void Cy_Canvas::SetWindowType(int bits)
{
    m_status |= uint32_t(bits);
    NoteStatusChange();
    ForgetWholeInvalidMarks();
}
_CYWINDOWTYPE Cy_Canvas::GetWindowType() const { return CY_WINDOWTYPE_CANVAS; }

int Cy_Canvas::SetStatusInit(int) { return 0; }
int Cy_Canvas::SetStatusEnable(int) { return 0; }
int Cy_Canvas::SetStatusRedraw(int) { return 0; }
int Cy_Canvas::SetStatusVisible(int) { return 0; }
int Cy_Canvas::SetStatusTabStop(int) { return 0; }
int Cy_Canvas::SetStatusEventAcceptable(int) { return 0; }

namespace {

// Eras of what other objects keep copies of (see BoundsEra, StatusEra,
// TabOrderEra, MarginEra).
std::atomic<uint64_t> g_statusEra{1};
std::atomic<uint64_t> g_tabOrderEra{1};

}  // namespace

void Cy_Canvas::NoteBoundsChange() { s_boundsEra.fetch_add(1, std::memory_order_acq_rel); }
uint64_t Cy_Canvas::StatusEra() { return g_statusEra.load(std::memory_order_acquire); }
void Cy_Canvas::NoteStatusChange() { g_statusEra.fetch_add(1, std::memory_order_acq_rel); }
uint64_t Cy_Canvas::TabOrderEra() { return g_tabOrderEra.load(std::memory_order_acquire); }
void Cy_Canvas::NoteMarginMeasure() { s_marginEra.fetch_add(1, std::memory_order_acq_rel); }

int32_t Cy_Canvas::SetTabOrder(int order)
{
    m_tabOrder = order;
    g_tabOrderEra.fetch_add(1, std::memory_order_acq_rel);
    return 0;
}

// --- basic geometry -------------------------------------------------------------------

int Cy_Canvas::GetLeftTop(Cy_Point& point) const
{
    point = Cy_Point(m_rect.left, m_rect.top);
    return 1;
}

int Cy_Canvas::GetCanvasSize(Cy_Size& size) const
{
    size = Cy_Size(int32_t(m_rect.Width()), int32_t(m_rect.Height()));
    return 1;
}

int Cy_Canvas::GetNonClientSize(Cy_Size& leftTop, Cy_Size& rightBottom) const
{
    leftTop = Cy_Size();
    rightBottom = Cy_Size();
    return 1;
}

int Cy_Canvas::GetClientSize(Cy_Size& size) const
{
    Cy_Size lt, rb;
    GetNonClientSize(lt, rb);
    size = Cy_Size(int32_t(m_rect.Width()) - lt.cx - rb.cx, int32_t(m_rect.Height()) - lt.cy - rb.cy);
    return 1;
}

void Cy_Canvas::ResetNCSize(int keep)
{
    // The margins are measured again: the children's places may move.
    NoteBoundsChange();
    for (int32_t& size : m_ncSize)
        size = keep ? -1 : -9;
}

Cy_Rect Cy_Canvas::GetCanvasRect() const { return m_rect; }
Cy_Rect Cy_Canvas::GetCanvasCoord() const { return m_rect; }

int Cy_Canvas::SetCanvasRect(const Cy_Rect& rect)
{
    if (rect != m_rect) {
        ForgetWholeInvalidMarks();
        NoteBoundsChange();
    }
    m_rect = rect;
    return 1;
}

Cy_Point Cy_Canvas::GetRootCanvasOffset() const { return m_rootCanvasOffset; }

int32_t Cy_Canvas::UpdateOpacity(int opacity)
{
    m_opacity = opacity;
    return 0;
}

int32_t Cy_Canvas::UpdateTransform(const Cy_Transform* transform)
{
    ForgetWholeInvalidMarks();
    NoteBoundsChange();
    m_transform = transform;
    return 0;
}

int Cy_Canvas::CreateCanvasEffectProp()
{
    // A new block replaces the pointer; the older one is freed rather than
    // leaked, so its images go with it.
    Cy_CanvasEffect* block = new (std::nothrow) Cy_CanvasEffect;
    if (!block)
        return 0;
    ReplaceEffect(block);
    NoteBoundsChange();
    return 1;
}

void Cy_Canvas::DeleteCanvasEffectProp()
{
    ReplaceEffect(nullptr);
    NoteBoundsChange();
}

// --- what the paint's preparation has to do ----------------------------------------

namespace {

// Effect blocks and own bitmaps held by canvases of the process: while
// there are none, the preparation pass has nothing to render.
std::atomic<int64_t> g_preparedParts{0};

void CountPart(const void* before, const void* after)
{
    if (!before && after)
        g_preparedParts.fetch_add(1, std::memory_order_acq_rel);
    else if (before && !after)
        g_preparedParts.fetch_sub(1, std::memory_order_acq_rel);
}

}  // namespace

bool Cy_Canvas::AnyPreparedParts()
{
    return g_preparedParts.load(std::memory_order_acquire) > 0;
}

void Cy_Canvas::ReplaceEffect(Cy_CanvasEffect* block)
{
    CountPart(m_effect, block);
    delete m_effect;
    m_effect = block;
}

void Cy_Canvas::ReplaceOwnBitmap(Cy_CanvasOwnBitmap* bitmap)
{
    CountPart(m_ownBitmap, bitmap);
    delete m_ownBitmap;
    m_ownBitmap = bitmap;
}

int32_t Cy_Canvas::MovePosition(const Cy_Rect& rect)
{
    const bool sizeChanged = rect.Width() != m_rect.Width() || rect.Height() != m_rect.Height();
    const bool moved = rect.left != m_rect.left || rect.top != m_rect.top;
    if (sizeChanged || moved) {
        InvalidateRect(nullptr);
        ForgetWholeInvalidMarks();
        NoteBoundsChange();
    }
    m_rect = rect;
    // The old place is cleared and the new one drawn: a canvas that moves
    // and shrinks in one step may land partly outside where it was, where
    // nothing else asks for a repaint.
    if (sizeChanged || moved)
        InvalidateRect(nullptr);
    if (sizeChanged) {
        if (m_ownBitmap)
            m_ownBitmap->RequestResize(int32_t(rect.Width()), int32_t(rect.Height()));
        SendNotify(1668, 0);
    }
    if (moved)
        SendNotify(1798, 0);
    return 0;
}

// --- invalidation -------------------------------------------------------------------------

namespace {

// The current era of whole-invalid marks: a mark of an earlier era is void.
// Starts at 1 so that a canvas's 0 is never a mark.
std::atomic<uint64_t> g_wholeInvalidEra{1};

// The child walks visit created, shown children that do not keep to
// themselves (creation flag 12).
bool VisitedByChildWalk(const Cy_Canvas* child)
{
    return child && child->IsCreated() && !(child->GetStatus() & CY_CANVAS_HIDDEN) && !child->GetCreateFlag12();
}

}  // namespace

void Cy_Canvas::ForgetWholeInvalidMarks() { g_wholeInvalidEra.fetch_add(1, std::memory_order_acq_rel); }

int Cy_Canvas::IsWhollyInvalid() const
{
    if (m_wholeInvalidEra.load(std::memory_order_relaxed) != g_wholeInvalidEra.load(std::memory_order_acquire))
        return 0;
    // An ancestor's own bitmap takes the invalidated areas, which its
    // painting clears: a marked canvas under one is invalidated again.
    for (const Cy_Canvas* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent)
        if (ancestor->m_ownBitmap)
            return 0;
    return 1;
}

void Cy_Canvas::InvalidateCanvas(int keepOwn) { InvalidateAll(keepOwn); }

void Cy_Canvas::InvalidateAll(int keepOwn)
{
    // Removing children one by one redraws their container each time: the
    // walk over the children still there runs once, not once per removal.
    if (IsWhollyInvalid())
        return;
    // Read before the walk, so that a change made while it runs (on the UI
    // thread, while the animation thread invalidates) voids this mark too.
    const uint64_t era = g_wholeInvalidEra.load(std::memory_order_acquire);
    InvalidateSelf(keepOwn);
    InvalidateChild(keepOwn);
    if (m_ownBitmap)
        return;
    for (int i = 0; i < GetChildCount(); ++i) {
        const Cy_Canvas* child = GetChildCanvas(i);
        if (VisitedByChildWalk(child) && child->m_wholeInvalidEra.load(std::memory_order_relaxed) != era)
            return;
    }
    m_wholeInvalidEra.store(era, std::memory_order_relaxed);
}

void Cy_Canvas::MarkDirty()
{
    m_dirty = 1;
    if (m_parent)
        m_parent->NoteChildToPrepare(this);
}

void Cy_Canvas::NoteChildToPrepare(Cy_Canvas* child)
{
    for (Cy_Canvas *below = child, *canvas = this; canvas; below = canvas, canvas = canvas->m_parent) {
        canvas->m_dirtyBelow = true;
        canvas->m_children.QueueToPrepare(below);
    }
}

void Cy_Canvas::InvalidateSelf(int keepOwn)
{
    MarkDirty();
    if (m_ownBitmap && !keepOwn) {
        m_ownBitmap->RequestUpdate();
        m_ownBitmap->ExpandUpdateRect(Cy_Rect(0, 0, int32_t(m_rect.Width()), int32_t(m_rect.Height())));
    }
    for (Cy_Canvas* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent) {
        if (!ancestor->m_ownBitmap)
            continue;
        ancestor->m_ownBitmap->RequestUpdate();
        Cy_Rect area;
        GetCanvasRect(area, CY_COORD_ROOTWINDOW, ancestor, nullptr);
        ancestor->m_ownBitmap->ExpandUpdateRect(area);
    }
}

void Cy_Canvas::InvalidateChild(int keepOwn)
{
    for (int i = 0; i < GetChildCount(); ++i) {
        Cy_Canvas* child = GetChildCanvas(i);
        if (VisitedByChildWalk(child))
            child->InvalidateAll(keepOwn);
    }
}

void Cy_Canvas::InvalidateNCChild(int keepOwn)
{
    for (int i = 0; i < GetChildCount(); ++i) {
        Cy_Canvas* child = GetChildCanvas(i);
        if (VisitedByChildWalk(child) && child->IsNCChild())
            child->InvalidateAll(keepOwn);
    }
}

void Cy_Canvas::InvalidateWindow() { InvalidateRect(nullptr); }

void Cy_Canvas::InvalidateRect(const Cy_Rect* rect)
{
    Cy_Window* window = GetRootWindow();
    if (!window)
        return;
    window->ExchangeUpdateBitmap(1);
    const int notify = (m_status & CY_CANVAS_INANIMATION) ? 0 : 1;
    if (window->IsWhollyInvalid(notify) || window->WidenBeforeFirstPaint(notify)) {
        // Everything is to be rendered already: only the marks of the
        // canvases whose pictures are kept need setting.
        MarkDirty();
        for (Cy_Canvas* parent = m_parent; parent; parent = parent->m_parent)
            if (parent->m_effect && parent->m_effect->HasEffect())
                parent->MarkDirty();
        return;
    }
    // One walk up tells whether every parent is a container and whether
    // the canvas lies in a non-client part. Without a transform or scale
    // on the way up (every parent a container, so that the container walk
    // sees them all), the root window's coordinates are the plain ones,
    // and no rectangle below needs the walk that would apply them.
    bool containers = true;
    bool inNonClient = m_ncChild;
    for (const Cy_Canvas* c = m_parent; c; c = c->m_parent) {
        containers = containers && c->ContainerCanvas() != nullptr;
        inNonClient = inNonClient || c->m_ncChild;
    }
    const bool plain = containers && IsPlainToRoot();
    const _CYCANVASCOORDINATE kind = plain ? CY_COORD_ROOTPLAIN : CY_COORD_ROOTWINDOW;
    // On a plain path the walk up from this canvas is made once: each
    // parent's rectangle follows from its child's shift (StepUpPlainWalk),
    // instead of a walk to the root for every parent.
    Cy_Point shift;
    if (plain && m_parent) {
        Cy_Rect origin;
        WalkToRootWindow(origin, nullptr);
        shift = Cy_Point(origin.left, origin.top);
    }
    Cy_Rect area;
    if (rect) {
        area = *rect;
    } else {
        if (plain) {
            area = m_rect;
            area.Offset(shift.x, shift.y);
        } else {
            GetCanvasRect(area, kind, nullptr, nullptr);
        }
        InflateRectWithEffectArea(area);
    }
    MarkDirty();
    const Cy_Canvas* below = this;
    for (Cy_Canvas* parent = m_parent; parent; below = parent, parent = parent->m_parent) {
        if (parent->m_effect && parent->m_effect->HasEffect())
            parent->MarkDirty();
        Cy_Rect bounds;
        if (plain)
            bounds = parent->StepUpPlainWalk(*below, inNonClient, shift);
        else if (inNonClient)
            parent->GetCanvasRect(bounds, kind, nullptr, nullptr);
        else
            parent->GetClientRect(bounds, kind, nullptr, nullptr);
        // Touching edges count as overlapping.
        if (bounds.right < area.left || bounds.bottom < area.top || bounds.left > area.right ||
            bounds.top > area.bottom)
            return;
        area = Cy_Rect(std::max(area.left, bounds.left), std::max(area.top, bounds.top),
                       std::min(area.right, bounds.right), std::min(area.bottom, bounds.bottom));
    }
    window->InvalidateRect(&area, notify);
}

void Cy_Canvas::ValidateSelf()
{
    if (!m_dirty)
        return;
    m_dirty = 0;
    ForgetWholeInvalidMarks();
}

void Cy_Canvas::ValidateChild()
{
    for (int i = 0; i < GetChildCount(); ++i) {
        Cy_Canvas* child = GetChildCanvas(i);
        if (VisitedByChildWalk(child))
            child->ValidateAll();
    }
}

void Cy_Canvas::ValidateAll()
{
    ValidateSelf();
    ValidateChild();
}

namespace {

void InvalidateByKind(Cy_Canvas& canvas, int kind)
{
    const int keepOwn = kind >= 5 ? 1 : 0;
    switch (kind) {
    case 1:
    case 5: canvas.InvalidateSelf(keepOwn); break;
    case 2:
    case 6: canvas.InvalidateChild(keepOwn); break;
    case 3:
    case 7: canvas.InvalidateNCChild(keepOwn); break;
    case 4:
    case 8: canvas.InvalidateCanvas(keepOwn); break;
    default: break;
    }
}

}  // namespace

int32_t Cy_Canvas::RedrawCanvas(int kind)
{
    InvalidateByKind(*this, kind);
    InvalidateRect(nullptr);
    return 0;
}

int32_t Cy_Canvas::RedrawCanvasRect(const Cy_Rect& rect, int kind)
{
    InvalidateByKind(*this, kind);
    InvalidateRect(&rect);
    return 0;
}

// --- effect margins ---------------------------------------------------------------------

void Cy_Canvas::GetEffectAreaMargin(int* left, int* top, int* right, int* bottom) const
{
    // Worked in 64 bits and clamped, so that no setting overflows.
    int64_t margins[4] = {0, 0, 0, 0};  // left, top, right, bottom
    if (const Cy_CanvasEffect* effect = m_effect) {
        // The shadow's offset widens one side each way; the widest of the
        // shadow, the blur and four times the glow widens all four.
        int64_t m = effect->shadowSize;
        if (m > 0) {
            const int64_t x = effect->shadowOffsetX, y = effect->shadowOffsetY;
            margins[x < 0 ? 0 : 2] += x < 0 ? -x : x;
            margins[y < 0 ? 1 : 3] += y < 0 ? -y : y;
        } else {
            m = 0;
        }
        if (effect->blur > 0 && effect->blur >= m)
            m = effect->blur;
        if (effect->glowSize > 0 && 4 * int64_t(effect->glowSize) >= m)
            m = 4 * int64_t(effect->glowSize);
        for (int64_t& margin : margins)
            margin += m;
    }
    int* out[4] = {left, top, right, bottom};
    for (int i = 0; i < 4; ++i)
        if (out[i])
            *out[i] = int(std::min<int64_t>(margins[i], INT32_MAX / 4));
}

void Cy_Canvas::InflateRectWithEffectArea(Cy_Rect& rect) const
{
    // Most canvases have no effect: every paint of each asks.
    if (!m_effect)
        return;
    int left = 0, top = 0, right = 0, bottom = 0;
    GetEffectAreaMargin(&left, &top, &right, &bottom);
    rect.left -= left;
    rect.top -= top;
    rect.right += right;
    rect.bottom += bottom;
}

// --- script members -----------------------------------------------------------------

int32_t Cy_Canvas::method_getPainter(const Cy_Variant*, int, Cy_Variant& result)
{
    Cy_Window* window = GetRootWindow();
    if (Cy_Painter* painter = window ? window->GetPainter() : nullptr)
        result.SetObject(painter, 0);
    return 0;
}

int32_t Cy_Canvas::method_getCanvasRect(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_Rect rect;
    GetCanvasRect(rect, CoordinateArgument(args, argc, CY_COORD_PARENT), nullptr, nullptr);
    SetRectResult(result, rect);
    return 0;
}

int32_t Cy_Canvas::method_getClientRect(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_Rect rect;
    GetClientRect(rect, CoordinateArgument(args, argc, CY_COORD_CLIENT), nullptr, nullptr);
    SetRectResult(result, rect);
    return 0;
}

// --- inert members ---------------------------------------------------------------------

int Cy_Canvas::GetHScrollPos() const { return 0; }
void Cy_Canvas::SetHScrollPos(int) {}
int Cy_Canvas::GetVScrollPos() const { return 0; }
void Cy_Canvas::SetVScrollPos(int) {}
void Cy_Canvas::OnHScrollPos(int) {}
void Cy_Canvas::OnVScrollPos(int) {}
int Cy_Canvas::GetHScrollPosRootWindow() const { return 0; }
int Cy_Canvas::GetVScrollPosRootWindow() const { return 0; }
double Cy_Canvas::GetScaleFactor() const { return 1.0; }
void Cy_Canvas::SetScaleFactor(double) {}
Cy_Canvas* Cy_Canvas::HitTestCanvases(Cy_Point, int) { return nullptr; }
Cy_Canvas* Cy_Canvas::HitTestCanvass(Cy_Point) { return nullptr; }
Cy_Canvas* Cy_Canvas::SearchFocusedWindow() { return this; }
int Cy_Canvas::PreTranslateMessage(CY_WINDOW_MESSAGE_ARGUMENT*) { return 0; }
LRESULT Cy_Canvas::ProcessWindowMessage(HWND, UINT, WPARAM, LPARAM, int&) { return 0; }
int Cy_Canvas::CheckSetFocusToRootWindow() { return 1; }
int32_t Cy_Canvas::ReservedMethod(int, void*, int, void**) { return 0; }

CY_PUBLISH_CLASS(Platform, 0, "Canvas", Cy_Canvas, 0, CY_CLASSGROUP_GRAPHICS)
