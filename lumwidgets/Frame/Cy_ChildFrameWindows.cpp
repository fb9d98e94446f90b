// Cy_ChildFrame's windows and dialogs: the show and hide methods, the road
// by which the platform window makes the frame's window (a modal dialog
// runs inside that send), the window's style and placement, the cover
// locks of an asynchronous dialog and its callback, and the close roads.
//
// An asynchronous dialog:
//   1. showModalAsync sends the make-window message; MakeModalAsyncWindow
//      cover-locks the frames of the window chain (and with lock-all every
//      other open frame) and records the callback name and the opener;
//   2. the method returns while the dialog is open;
//   3. when the frame goes (OnDestroy), ReleaseAsyncLocks lifts the covers
//      and, when a cover came off the window chain, calls the opener's
//      method of the callback name once, while the opener lives.
#include "lumwidgets/Frame/Cy_ChildFrame.h"

#include "Frame/Cy_ChildFrame_p.h"
#include "Frame/Cy_FrameIcon_p.h"
#include "Frame/Cy_FrameWait_p.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CloseEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_WindowUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/window/WinUser.h"

#include <vector>

using namespace cy_child_frame;

namespace {

// The top bit is set in each of these codes, so as int32_t they are negative, unlike kStopScript
// below, which is positive.
constexpr int32_t kArgumentCount = static_cast<int32_t>(0x8500012bu);
constexpr int32_t kNoParent = static_cast<int32_t>(0x8001002bu);
constexpr int32_t kNotInChildFrame = static_cast<int32_t>(0x87000039u);
constexpr int32_t kNoName = static_cast<int32_t>(0x87000047u);
constexpr int32_t kAlreadyOpen = static_cast<int32_t>(0x8001002au);
constexpr int32_t kChildExists = static_cast<int32_t>(0x80010022u);
// The result code that stops the calling script.
constexpr int32_t kStopScript = 16;

// Window option bits.
constexpr uint32_t kPopup = 0x80000000u;
// This bit does more than shape the window: CreateFormWindow reads it back to set the modal mode
// and to clean up after a modal window that could not be made.
constexpr uint32_t kModal = 0x10;
constexpr uint32_t kLayered = 0x1000;
constexpr uint32_t kTouchList = 2;
constexpr uint32_t kTouchWindow = 4;

// Window styles and system-menu commands of a resizable window.
constexpr uint32_t kResizableStyle = 0xF0000;
// The two parts of kResizableStyle: 0x70000 | 0x80000 = 0xF0000. They are kept apart so that a
// window that stops being resizable loses the sizing bits but keeps its system menu.
constexpr uint32_t kSizingStyle = 0x70000;
constexpr uint32_t kSysMenuStyle = 0x80000;
constexpr unsigned kResizeCommands[] = {0xF000, 0xF030, 0xF120, 0xF122};
constexpr unsigned kMenuEnabled = 0x0;
constexpr unsigned kMenuGrayed = 0x1;
constexpr int kShowNormal = 1;
constexpr int kShowMinimized = 2;
constexpr int kShowMaximized = 3;
constexpr int kShowRestore = 9;
constexpr int kHide = 0;
// The most windows a walk up a window chain follows.
constexpr int kMaxWindowChain = 64;

// Goes from the window to its attached canvas and from there to the canvas's component. A null
// result means that no frame sits on the window, and callers skip such windows.
Cy_FrameBase* FrameOfWindow(Cy_Window* window)
{
    Cy_Canvas* root = window ? window->GetAttachedCanvas() : nullptr;
    return CyObjectAs<Cy_FrameBase>(root ? root->GetComponent() : nullptr);
}

// The frames attached to window and the windows above it.
std::vector<Cy_ObjectPtrT<Cy_FrameBase>> WindowChainFrames(Cy_Window* window)
{
    // The frames are collected as held pointers before a caller covers or uncovers them, so work
    // on one frame cannot free another that is still to be visited.
    std::vector<Cy_ObjectPtrT<Cy_FrameBase>> frames;
    // The step limit ends the walk even if the parent links form a loop. A window without a frame
    // counts as a step but adds nothing to the list.
    for (int steps = 0; window && steps < kMaxWindowChain; window = window->GetParentWindow(), ++steps)
        if (Cy_FrameBase* frame = FrameOfWindow(window))
            frames.emplace_back(frame);
    return frames;
}

// "lock=<value>" among the ";"-separated items: the last value, or empty.
Cy_XString LockValueOf(const Cy_XString& text)
{
    // For "lock=top;LOCK=all" the first item sets "top" and the second replaces it with "all",
    // since the key is compared without case. Keys are not trimmed, so an item with a space before
    // "lock" does not match.
    Cy_XString value;
    const std::string all(text.GetString() ? text.GetString() : "");
    size_t at = 0;
    // With "<=" an empty text, or the end after a trailing ";", is read as one empty item, which
    // has no "=" and changes nothing. For "lock=all" end is 8, at becomes 9, and the loop stops.
    while (at <= all.size()) {
        size_t end = all.find(';', at);
        if (end == std::string::npos)
            end = all.size();
        const std::string item = all.substr(at, end - at);
        const size_t equals = item.find('=');
        if (equals != std::string::npos) {
            const Cy_XString key(item.substr(0, equals).c_str());
            if (key.CompareNoCase("lock") == 0)
                value = Cy_XString(item.substr(equals + 1).c_str());
        }
        at = end + 1;
    }
    return value;
}

bool IsText(const Cy_Variant& value)
{
    return value.Deref().GetTag() == CY_VT_STRING;
}

}  // namespace

// --- the show methods ------------------------------------------------------------------------

int32_t Cy_ChildFrame::method_show(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The nested form of show needs an owner frame, and that owner may not itself be a
    // Cy_ChildFrame. Both checks come before any state is changed.
    Cy_FrameBase* parentFrame = GetOwnerFrameField();
    if (!parentFrame)
        return CyReturnErrorInfo(result, kNoParent, GetName());
    if (parentFrame->IsInstanceOf(Cy_ChildFrame::_TypeCode()))
        return CyReturnErrorInfo(result, kNotInChildFrame, GetName(), "ChildFrame", "show");
    // Only the value -2 is replaced here; a title bar setting of any other value stays as it is.
    if (!parentFrame->IsAutoRecalcFrame() && GetShowTitleBar() == -2)
        SetShowTitleBarFlag(1);
    // Set before the base class shows the frame. In this mode the frame has no window of its own,
    // so the icon and wait cursor methods take their nested branches.
    m_windowMode = CYNEWWND_NESTED;
    return Cy_FrameBase::method_show(args, argc, result);
}

// Sorts the script's arguments into named fields. A leading text is the id and shifts the rest by
// one: for showModalAsync("dlg", parent, values, opener, "done", "lock=all") the callback is
// args[4] and the lock text args[5]; without the id they are args[3] and args[4]. The result keeps
// pointers into args, so it may not outlive the call.
Cy_ChildFrame::DialogArgs Cy_ChildFrame::ReadDialogArgs(DialogKind kind, const Cy_Variant* args, int argc) const
{
    DialogArgs read;
    int first = 0;
    if (argc > 0 && IsText(args[0])) {
        read.id = args[0].Deref().ToString();
        first = 1;
    } else {
        read.id = Cy_XString(GetName());
    }
    // An index past the last argument gives null, which the callers read as "not passed".
    auto at = [&](int index) -> const Cy_Variant* {
        const int i = first + index;
        return i < argc ? &args[i] : nullptr;
    };
    if (const Cy_Variant* parent = at(0))
        read.parent = CyObjectAs<Cy_FrameBase>(parent->Deref().ToObject());
    read.argument = at(1);
    read.opener = at(2);
    if (kind == DialogKind::Modal)
        read.lockType = at(3);
    if (kind == DialogKind::ModalAsync) {
        read.callback = at(3);
        read.lockType = at(4);
    }
    return read;
}

// The common road of the three dialog methods: read the arguments, register the id, join the
// parent frame, set opener and lock, then send the message that makes the window. Each step that
// can refuse comes before the frame is added to its parent, so a refusal leaves no parent link
// behind.
int32_t Cy_ChildFrame::OpenDialog(DialogKind kind, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return kArgumentCount;
    if (IsInit() && Cy_XString(GetName()).IsEmpty())
        return CyReturnErrorInfo(result, kNoName, Cy_Variant());
    // Script that runs during the send can drop the other references to this frame, yet members
    // are still used after it returns.
    const Cy_ObjectPtrT<Cy_ChildFrame> keep(this);
    DialogArgs read = ReadDialogArgs(kind, args, argc);
    Cy_FrameState* state = FrameState(*this);
    // Registering comes first because it also tests the id: -1 means that it was refused as
    // already open. From here on, a refusal has to take the registration back, as the child name
    // check below does.
    if (state && state->AddOpenFrame(read.id, this) == -1)
        return CyReturnErrorInfo(result, kAlreadyOpen, read.id);

    m_windowMode = kind == DialogKind::Modal        ? CYNEWWND_MODAL
                   : kind == DialogKind::Modeless   ? CYNEWWND_WINDOW
                                                    : CYNEWWND_MODALASYNC;
    // A modal or asynchronous dialog without a parent argument falls back to the owner frame of
    // the form whose script is running. A modeless one does not, and may open without a parent.
    Cy_FrameBase* parentFrame = read.parent;
    if (kind != DialogKind::Modeless && !parentFrame)
        if (Cy_FormBase* running = CyObjectAs<Cy_FormBase>(GetRunBaseObject()))
            parentFrame = running->GetOwnerFrame(1);
    if (kind != DialogKind::Modeless || parentFrame)
        m_dialogParent = parentFrame;
    if (parentFrame) {
        Cy_Variant existing;
        _InvokeFuncInfo info{};
        // Here -1 is the wanted answer: the parent has no object of that name yet. Anything else
        // would leave two children under one name after AddFrame.
        if (parentFrame->GetObjectByName(read.id, &existing, info, CY_OBJECT_RELATION(2)) != -1) {
            if (state)
                (void)state->DelOpenFrame(this);
            return CyReturnErrorInfo(result, kChildExists, read.id);
        }
        // These links make the frame a child of its parent for name lookup and scope.
        // CloseFrameWindow undoes them together, so a new link added here needs its counterpart
        // there.
        SetOwnerFrame(parentFrame);
        Cy_Component::SetParentObject(parentFrame);
        (void)parentFrame->AddFrame(read.id.GetString(), this, -1);
        SetBaseFormObject(parentFrame);
    }
    Cy_Object* opener = read.opener ? read.opener->Deref().ToObject() : nullptr;
    // Without an opener argument, or with one that holds no object, the object whose script is
    // running becomes the opener.
    SetOpener(opener ? opener : GetRunBaseObject());
    // The lock setting changes only when the text names one: "lock=all" gives 1, another value
    // such as "lock=top" gives 0, and a text without a lock item keeps the earlier setting. The
    // comparison with "all" is on the value, after the key was matched without case.
    if (read.lockType) {
        const Cy_XString lock = LockValueOf(read.lockType->Deref().ToString());
        if (!lock.IsEmpty())
            SetLockAll(lock == "all" ? 1 : 0);
    }
    if (GetShowTitleBar() == -2)
        SetShowTitleBarFlag(1);

    Cy_Window* platformWindow = EngineWindow(*this);
    if (!platformWindow)
        return 0;
    // The message carries the frame itself and, for an asynchronous dialog, the callback as second
    // argument. A callback that was not passed still takes its place as an empty variant.
    Cy_Variant send[2];
    send[0].SetObject(this, 0);
    int count = 1;
    if (kind == DialogKind::ModalAsync) {
        if (read.callback)
            send[1] = read.callback->Deref();
        count = 2;
    }
    // Taken before the send, because a modal dialog runs to its end inside it and the opener can
    // change or go away meanwhile.
    const Cy_ObjectPtr openerBefore(GetOpener());
    (void)platformWindow->SendWindowMessage(kMsgMakeFrameWindow, count, send, &result);
    // The other two kinds return with their window still open, so they stay in the list of open
    // frames until CloseFrameWindow removes them.
    if (kind != DialogKind::Modal)
        return 0;

    // The modal window lived for the time of the send: the frame is no
    // longer open.
    if (state)
        (void)state->DelOpenFrame(this);
    // When the application began to exit during the dialog, the exit message is posted to run
    // after the current script has unwound, and the script is stopped.
    if (IsExiting(*this)) {
        Cy_Variant* none = Cy_Canvas::CreatePostMessageArgs(0);
        // The queue takes over the argument block only when posting returns 0; otherwise it has to
        // be cleared here.
        if (platformWindow->PostWindowMessage(kMsgExitDialog, 0, none, &Cy_Canvas::ClearPostMessageArgs) != 0)
            Cy_Canvas::ClearPostMessageArgs(0, none);
        return kStopScript;
    }
    // The calling script belongs to an opener that is no longer the frame's opener, so it must not
    // go on as if nothing had happened.
    if (openerBefore && GetOpener() != openerBefore.Get())
        return kStopScript;
    return 0;
}

int32_t Cy_ChildFrame::method_showModal(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return OpenDialog(DialogKind::Modal, args, argc, result);
}

int32_t Cy_ChildFrame::method_showModeless(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return OpenDialog(DialogKind::Modeless, args, argc, result);
}

int32_t Cy_ChildFrame::method_showModalAsync(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return OpenDialog(DialogKind::ModalAsync, args, argc, result);
}

int32_t Cy_ChildFrame::method_hideModal(const Cy_Variant*, int, Cy_Variant& result)
{
    // The mode passed on is a check, not an order: CloseFrameWindow answers -1 and leaves the
    // window alone if the frame was opened in another mode.
    return CloseFrameWindow(result, CYNEWWND_MODAL);
}

int32_t Cy_ChildFrame::method_hideModalAsync(const Cy_Variant*, int, Cy_Variant& result)
{
    return CloseFrameWindow(result, CYNEWWND_MODALASYNC);
}

int32_t Cy_ChildFrame::method_hideModeless(const Cy_Variant*, int, Cy_Variant& result)
{
    const Cy_ObjectPtrT<Cy_ChildFrame> keep(this);
    return CloseFrameWindow(result, CYNEWWND_WINDOW);
}

int32_t Cy_ChildFrame::method_activate(const Cy_Variant*, int, Cy_Variant&)
{
    Cy_Window* window = GetFrameWindow();
    if (!window)
        return 0;
    // A disabled window is usually blocked by a modal dialog. Raising it would put it over the one
    // window that can take input, so the modal window is raised in its place.
    if (window->GetEnable()) {
        (void)SetFocus();
        (void)window->BringWindowToTop();
    } else if (Cy_FrameState* state = FrameState(*this)) {
        if (Cy_Window* modal = state->GetModalWindow())
            (void)modal->BringWindowToTop();
    }
    return 0;
}

// --- making the window -----------------------------------------------------------------------

uint32_t Cy_ChildFrame::WindowFlags(uint32_t base) const
{
    // With base kPopup | kModal and a layered frame the result is 0x80001012; with touch events
    // enabled as well it is 0x80001016.
    uint32_t flags = base | kTouchList;
    if (m_layered)
        flags |= kLayered;
    Cy_Variant touch;
    auto* self = const_cast<Cy_ChildFrame*>(this);
    // The touch bit needs three things: settings that exist, a read that returns 0, and a true
    // value. A failed read counts as not enabled.
    if (Cy_AppSettings* settings = Cy_AppSettingsOf(self->GetPlatformGlobal()))
        if (settings->ReadApplicationSetting("enabletouchevent", touch) == 0 && touch.ToBoolean())
            flags |= kTouchWindow;
    return flags;
}

// Works out where the window opens and marks the frame as loaded. Each of the three make methods
// calls it before creating its window.
Cy_Rect Cy_ChildFrame::PrepareWindowRect()
{
    Cy_Rect rect = position ? position->GetRect() : Cy_Rect();
    // While the frame initialises with auto size 1, the position describes the inner area, so the
    // non-client sizes are added. With 400 x 300 and borders of 4 left, 4 right, 30 top and 4
    // bottom the window becomes 408 x 334; its top left corner stays. This must precede the
    // alignment, which uses the final width and height.
    if (IsInit() && m_autoSize == 1) {
        int left = 0, top = 0, right = 0, bottom = 0;
        (void)GetNCSize(left, top, right, bottom);
        rect.right += left + right;
        rect.bottom += top + bottom;
    }
    (void)MovePosition(rect);
    (void)CalcOpenAlignRect(rect);
    // The old flags are saved before the loaded bit is set, so the two fields show the change.
    previousStatusFlags = statusFlags;
    statusFlags = uint16_t(statusFlags | CY_COMPONENT_LOADED);
    return rect;
}

// Handles the make-window message that OpenDialog sent, choosing by the mode set there. A modal or
// modeless frame whose load failed is closed again here, and the code of the make method is passed
// on only in that case.
int32_t Cy_ChildFrame::OnMakeFrameWindow(Cy_Variant& result, Cy_Variant* extra)
{
    const Cy_ObjectPtrT<Cy_ChildFrame> keep(this);
    if (m_windowMode == CYNEWWND_MODAL) {
        const int32_t code = MakeModalWindow(result);
        if (m_loadFailed != 1)
            return 0;
        Cy_Variant closed;
        (void)CloseFrameWindow(closed, CYNEWWND_MODAL);
        return code;
    }
    if (m_windowMode == CYNEWWND_MODALASYNC)
        return MakeModalAsyncWindow(result, extra);
    const int32_t code = MakeOwnWindow(result);
    if (m_loadFailed == 1) {
        // Closing reports into its own variant, since a successful close sets true; the script has
        // to see false because the open failed.
        Cy_Variant closed;
        (void)CloseFrameWindow(closed, CYNEWWND_WINDOW);
        result.SetBoolean(0);
        return code;
    }
    return 0;
}

// Creating the window runs the dialog, so the lines after CreateFormWindow run once it has ended.
// They tear the window down, return the focus and fetch the dialog's return value.
int32_t Cy_ChildFrame::MakeModalWindow(Cy_Variant& result)
{
    const Cy_Rect rect = PrepareWindowRect();
    // Looked up and held before the dialog runs, because closing the dialog clears the owner
    // frame.
    const Cy_ObjectPtrT<Cy_FrameBase> focusBack(GetOwnerFrameField() ? GetOwnerFrameField()->GetRootFrameHasWindow()
                                                                     : nullptr);
    (void)CreateFormWindow(WindowFlags(kPopup | kModal), rect, GetFrameWindow());
    // The dialog has ended: its window lived for the loop only.
    if (const Cy_ObjectPtrT<Cy_Window> window = GetFormWindow()) {
        // The canvas is detached and the form window forgotten before Destroy, so that the canvas
        // does not go with the window and later calls do not find a dying one. CloseFrameWindow
        // keeps the same order.
        window->DetachCanvas();
        SetFormWindow(nullptr);
        window->Destroy();
    }
    // While the application exits, neither the focus nor the return value matters any more.
    if (IsExiting(*this))
        return kStopScript;
    if (focusBack)
        (void)focusBack->SetFocus();
    (void)GetReturnValue(result);
    return 0;
}

// Visits the frames that a lock-all dialog covers beyond its window chain, and does nothing unless
// the application's lock mode is 1 or the frame has lock-all set. Locking and unlocking both go
// through here, so the selection has to give the same frames at open and at close.
void Cy_ChildFrame::ForEachOtherLockedFrame(const std::function<void(Cy_FrameBase&)>& visit)
{
    Cy_FrameState* state = FrameState(*this);
    if (!state || !(state->GetModalLockMode() == 1 || IsLockAll()))
        return;
    Cy_Window* dialogOwner = GetDialogParent() ? GetDialogParent()->GetFrameWindow() : nullptr;
    // The visit can run code that changes the list of open frames, so the frames are gathered and
    // held first.
    std::vector<Cy_ObjectPtrT<Cy_FrameBase>> frames;
    if (Cy_FrameBase* main = state->GetMainFrame())
        frames.emplace_back(main);
    for (Cy_FrameBase* open : state->GetOpenFrames()) {
        Cy_Window* window = open ? open->GetWindow() : nullptr;
        // A modal dialog's window locks what lies below it itself.
        if (window && window->GetAttachedCanvas() && open->GetNewFrameType() == CYNEWWND_MODAL)
            continue;
        frames.emplace_back(open);
    }
    for (const auto& frame : frames) {
        Cy_Window* window = frame->GetWindow();
        // Frames without a window have nothing to cover, the dialog must not cover itself, and the
        // dialog parent's window is left to the walk up the window chain.
        if (!window || frame.Get() == this || window == dialogOwner)
            continue;
        visit(*frame);
    }
}

int32_t Cy_ChildFrame::MakeModalAsyncWindow(Cy_Variant& result, Cy_Variant* callback)
{
    const Cy_Rect rect = PrepareWindowRect();
    Cy_Window* ownerWindow = GetFrameWindow();
    for (const auto& frame : WindowChainFrames(ownerWindow))
        (void)frame->CoverLock(this);
    ForEachOtherLockedFrame([this](Cy_FrameBase& frame) { (void)frame.CoverLock(this); });
    // Callback and opener are stored before the window is made, so a close that happens during
    // creation already finds them. An empty name means no callback.
    m_asyncCallbackName = callback ? callback->Deref().ToString() : Cy_XString();
    m_asyncOpener = GetOpener();
    Cy_Window* window = CreateFormWindow(WindowFlags(kPopup), rect, ownerWindow);
    if (!window) {
        result.SetBoolean(0);
        return 0;
    }
    // A frame that is not visible still gets its window and still reports true; it is just not
    // shown.
    if (visible)
        (void)window->ShowWindow(kShowNormal);
    result.SetBoolean(1);
    return 0;
}

// Makes a modeless window. The taskbar setting picks the owner, since Windows gives an owned
// window no taskbar button by default: -2 takes the owner frame's window if there is one, 0
// insists on an owner, and other values leave the window unowned.
int32_t Cy_ChildFrame::MakeOwnWindow(Cy_Variant& result)
{
    const Cy_Rect rect = PrepareWindowRect();
    Cy_Window* frameWindow = GetFrameWindow();
    Cy_Window* owner = nullptr;
    if (m_showOnTaskbar == -2) {
        owner = frameWindow;
    } else if (m_showOnTaskbar == 0) {
        owner = frameWindow;
        if (!owner) {
            // With no frame window to own it, a hidden window serves as owner. It is made once and
            // kept for later opens; if it cannot be made, the owner stays null.
            if (!m_hiddenOwnerWindow) {
                Cy_ObjectPtrT<Cy_Window> hidden(new Cy_Window());
                if (hidden->Create(1, 0, 0, 0, 0, nullptr) == 1) {
                    (void)hidden->ShowWindow(kHide);
                    m_hiddenOwnerWindow = hidden;
                }
            }
            owner = m_hiddenOwnerWindow.Get();
        }
    }
    Cy_Window* window = CreateFormWindow(WindowFlags(kPopup), rect, owner);
    if (!window) {
        result.SetBoolean(0);
        return 0;
    }
    // Both cases describe a window without an owner. The second argument forces the style, because
    // the value passed equals m_resizable and would otherwise count as no change.
    if ((m_showOnTaskbar == -2 && !frameWindow) || m_showOnTaskbar == 1)
        ApplyWindowResizeStyle(m_resizable, 1);
    if (visible) {
        // Windows hides owned windows while their owner is minimised, so the owner is restored
        // before the new window is shown.
        if (frameWindow && frameWindow->IsIconic())
            (void)frameWindow->ShowWindow(kShowRestore);
        if (m_restoreMainFrame == 1)
            if (Cy_FrameState* state = FrameState(*this))
                if (Cy_FrameBase* main = state->GetMainFrame())
                    if (Cy_Window* mainWindow = main->GetWindow(); mainWindow && mainWindow->IsIconic())
                        (void)mainWindow->ShowWindow(kShowRestore);
        (void)window->ShowWindow(kShowNormal);
    }
    result.SetBoolean(1);
    return 0;
}

// Makes sure that the frame has a canvas, lets the base class create the window and keeps the
// window mode in step with it.
Cy_Window* Cy_ChildFrame::CreateFormWindow(uint32_t flags, int x, int y, int width, int height, Cy_Window* parent)
{
    if (!canvas && !CreateComponentCanvas(this, nullptr, this))
        return nullptr;
    SetBaseFormObject(this);
    // Set ahead of the base call because the dialog runs inside it, and code running then has to
    // see the modal mode.
    if (flags & kModal)
        m_windowMode = CYNEWWND_MODAL;
    Cy_Window* window = Cy_FormBase::CreateFormWindow(flags, x, y, width, height, parent);
    if (!window) {
        if (flags & kModal)
            if (Cy_FrameState* state = FrameState(*this))
                (void)state->DelOpenFrame(this);
        return nullptr;
    }
    // Once the window exists, any mode that is neither modal nor asynchronous becomes the modeless
    // one, which is the mode method_hideModeless asks for.
    if (!(flags & kModal) && m_windowMode != CYNEWWND_MODALASYNC)
        m_windowMode = CYNEWWND_WINDOW;
    return window;
}

// --- the window's icon ----------------------------------------------------------------------

int32_t Cy_ChildFrame::ApplyIcon()
{
    // A nested or not yet opened frame has no window of its own to carry an icon.
    if (m_windowMode == CYNEWWND_NESTED || m_windowMode == CYNEWWND_INITIAL)
        return 0;
    Cy_Variant value;
    (void)get_icon(value);
    return cy_frame_icon::ApplyWindowIcon(*this, value, m_windowIcon);
}

int Cy_ChildFrame::OnGetIcon(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    // Answers from the icon that ApplyIcon stored in m_windowIcon.
    return cy_frame_icon::AnswerIconQuery(m_windowIcon, info);
}

int32_t Cy_ChildFrame::set_icon(const Cy_Variant& value)
{
    (void)Cy_FrameBase::set_icon(value);
    // During initialisation the value is only stored by the base class; ApplyIcon reads it back
    // through get_icon when it runs later.
    if (!IsInit())
        (void)ApplyIcon();
    return 0;
}

// --- the wait cursor ------------------------------------------------------------------------

void Cy_ChildFrame::BeginWaitCursor(Cy_FormBase* form, Cy_FrameBase* frame)
{
    // Without a window of its own the frame leaves the wait cursor to the base class.
    // EndWaitCursor makes the same test, and the two must stay alike so that a wait ends on the
    // road it began on.
    if (m_windowMode == CYNEWWND_NESTED || m_windowMode == CYNEWWND_INITIAL || !GetFormWindow()) {
        Cy_FrameBase::BeginWaitCursor(form, frame);
        return;
    }
    cy_frame_wait::BeginWait(*this);
}

void Cy_ChildFrame::EndWaitCursor(Cy_FormBase* form, Cy_FrameBase* frame)
{
    if (m_windowMode == CYNEWWND_NESTED || m_windowMode == CYNEWWND_INITIAL || !GetFormWindow()) {
        Cy_FrameBase::EndWaitCursor(form, frame);
        return;
    }
    cy_frame_wait::EndWait(*this);
}

// --- placement and window styles -------------------------------------------------------------

// Places rect by "openalign" against the dialog parent (else the screen),
// then keeps it on the desktop and on the screen it opens on. -1 leaves
// rect as it was (no alignment) or aligned only (opening minimised or
// maximised).
int32_t Cy_ChildFrame::CalcOpenAlignRect(Cy_Rect& rect)
{
    if (!m_openAlign || m_openAlign->ChkDefault())
        return -1;
    Cy_Canvas* parentCanvas = nullptr;
    if (Cy_FrameBase* parent = GetDialogParent())
        parentCanvas = parent->canvas.Get();
    Cy_Rect reference;
    // An alignment is relative to the dialog parent's canvas in screen coordinates, or to the
    // whole screen if there is no parent canvas.
    if (parentCanvas)
        (void)parentCanvas->GetCanvasRect(reference, CY_COORD_SCREEN);
    else
        Cy_WindowUtil::GetScreenSize(nullptr, reference);
    int cx = 0, cy = 0;
    (void)Cy_SystemUtil::GetCenterPos(reference, rect, cx, cy);
    const int v = m_openAlign->GetVAlign(-1);
    const int h = m_openAlign->GetHAlign(-1);
    const int width = int(rect.Width()), height = int(rect.Height());
    // With a reference of 0, 0, 1000, 800, a window of 400 x 300, v = 2 and h = 8, the top is 800
    // - 300 = 500 and the left 1000 - 400 = 600. An axis left at -1 keeps the coordinate it came
    // with.
    const int top = v == 1 ? cy : v == 0 ? int(reference.top) : v == 2 ? int(reference.bottom) - height : int(rect.top);
    const int left = h == 4 ? cx : h == 0 ? int(reference.left) : h == 8 ? int(reference.right) - width : int(rect.left);
    rect = Cy_Rect(left, top, left + width, top + height);
    const int scripted = GetOpenStatusValue();
    if (scripted == CY_OPENSTATUS_MINIMIZE || scripted == CY_OPENSTATUS_MAXIMIZE)
        return -1;
    Cy_SystemUtil::FixOutOfScreen(rect);
    Cy_Rect screen;
    Cy_WindowUtil::GetScreenSize(parentCanvas ? parentCanvas->GetRootCanvas() : nullptr, screen);
    // The right edge is corrected first and the left edge last, so the left wins when the window
    // is wider than the screen. On a screen from 0 to 800, a window from 100 to 1000 moves to -100
    // and then to 0, ending at 900. An axis without alignment is not touched.
    if (h != -1) {
        if (rect.right > screen.right)
            rect.Offset(int(screen.right - rect.right), 0);
        if (rect.left < screen.left)
            rect.Offset(int(screen.left - rect.left), 0);
    }
    // The same order for the height: the top edge wins, which keeps the title bar reachable.
    if (v != -1) {
        if (rect.bottom > screen.bottom)
            rect.Offset(0, int(screen.bottom - rect.bottom));
        if (rect.top < screen.top)
            rect.Offset(0, int(screen.top - rect.top));
    }
    return 0;
}

void Cy_ChildFrame::ApplyOpenPlacement()
{
    Cy_Window* window = GetFormWindow();
    if (!window)
        return;
    Cy_Rect rect;
    (void)window->GetWindowRect(rect);
    // Only 0 means that the new rect is to be used. On -1 the rect is dropped and the opening
    // status decides.
    if (CalcOpenAlignRect(rect) == 0) {
        window->MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
        return;
    }
    const int scripted = GetOpenStatusValue();
    int status = CY_OPENSTATUS_NORMAL;
    if (scripted == CY_OPENSTATUS_MINIMIZE) {
        (void)window->ShowWindow(kShowMinimized);
        status = CY_OPENSTATUS_MINIMIZE;
    } else if (scripted == CY_OPENSTATUS_MAXIMIZE && m_resizable) {
        (void)window->ShowWindow(kShowMaximized);
        status = CY_OPENSTATUS_MAXIMIZE;
    }
    // The title bar is told the status really applied: a frame scripted to open maximised but not
    // resizable is reported as normal.
    if (Cy_FormBase* titlebar = GetTitlebar())
        (void)titlebar->SetProperty(Cy_XString("openstatus"), Cy_Variant(int32_t(status)));
}

// Brings title bar, window style and system menu in line with the resizable flag. It compares with
// m_resizable but does not store the value, so a caller that has already stored it must pass
// force.
void Cy_ChildFrame::ApplyWindowResizeStyle(int resizable, int force)
{
    Cy_Window* window = GetFormWindow();
    if (!window || (resizable == m_resizable && !force))
        return;
    if (Cy_FormBase* titlebar = GetTitlebar()) {
        Cy_Variant flag;
        flag.SetBoolean(resizable);
        (void)titlebar->SetProperty(Cy_XString("resizable"), flag);
    }
    if (resizable)
        (void)window->ModifyStyle(0, kResizableStyle, 0);
    else
        (void)window->ModifyStyle(kSizingStyle, kSysMenuStyle, 0);
    // The menu commands are enabled or greyed along with the style, so the system menu does not
    // offer what the style forbids.
    if (HMENU menu = window->GetSystemMenu(0))
        for (unsigned command : kResizeCommands)
            (void)window->EnableMenuItem(menu, command, resizable ? kMenuEnabled : kMenuGrayed);
}

void Cy_ChildFrame::ApplyTaskbarWindowStyle()
{
    Cy_Window* window = GetFormWindow();
    if (!window)
        return;
    // Ownership matters only for the setting -2, where a frame window above decides between the
    // two styles; for other settings it stays 0.
    const int owned = m_showOnTaskbar == -2 ? (GetOwnerFrameField() && GetOwnerFrameField()->GetFrameWindow()) : 0;
    // Only a modeless window can get the resizable style here. An unowned one gets it afresh from
    // m_resizable, while an owned one, like a window in any other mode, loses all the bits of
    // kResizableStyle.
    if (m_windowMode == CYNEWWND_WINDOW) {
        if (m_showOnTaskbar == 1 || (m_showOnTaskbar == -2 && !owned))
            ApplyWindowResizeStyle(m_resizable, 1);
        else if (m_showOnTaskbar == 0 || m_showOnTaskbar == -2)
            (void)window->ModifyStyle(kResizableStyle, 0, 0);
        return;
    }
    (void)window->ModifyStyle(kResizableStyle, 0, 0);
}

// --- closing ---------------------------------------------------------------------------------

int32_t Cy_ChildFrame::CloseFrameWindow(Cy_Variant& result, int mode)
{
    // Result is false until the last step, so each early return reports that nothing was closed. A
    // second close finds no form window and returns 0 without doing anything.
    result.SetBoolean(0);
    const Cy_ObjectPtrT<Cy_Window> window = GetFormWindow();
    if (!window)
        return 0;
    if (mode != m_windowMode)
        return -1;
    const Cy_ObjectPtrT<Cy_ChildFrame> keep(this);
    Cy_FrameBase* parentFrame = GetOwnerFrameField();
    // Has to run before the links are cut below: it finds the covered frames through the dialog
    // parent or the owner frame.
    if (mode == CYNEWWND_MODALASYNC && parentFrame)
        ReleaseAsyncLocks();
    // The last place of the window is copied into the position while the window still exists, so
    // it is not lost with it.
    Cy_Rect placed;
    if (window->GetWindowRect(placed) && position)
        position->SetValueRect(placed);
    if (parentFrame)
        (void)parentFrame->RemoveFrameFromList(this);
    SetOwnerFrame(nullptr);
    Cy_Component::SetParentObject(nullptr);
    SetBaseFormObject(nullptr);
    // Takes the id out of the open frames, so the same id can be opened again.
    if (Cy_FrameState* state = FrameState(*this))
        (void)state->DelOpenFrame(this);
    window->DetachCanvas();
    SetFormWindow(nullptr);
    window->Destroy();
    // Back to nested, so a later hide call or icon change does not treat the frame as having a
    // window.
    m_windowMode = CYNEWWND_NESTED;
    result.SetBoolean(1);
    return 0;
}

void Cy_ChildFrame::ReleaseAsyncLocks()
{
    Cy_FrameBase* parentFrame = GetDialogParent() ? GetDialogParent() : GetOwnerFrameField();
    // Set only by covers on the window chain. Covers lifted from other frames by lock-all do not
    // count, so they alone do not trigger the callback.
    int removed = 0;
    if (parentFrame)
        for (const auto& frame : WindowChainFrames(parentFrame->GetFrameWindow()))
            if (frame->GetCoverForm()) {
                (void)frame->CoverUnlock();
                removed = 1;
            }
    ForEachOtherLockedFrame([](Cy_FrameBase& frame) {
        if (frame.GetCoverForm())
            (void)frame.CoverUnlock();
    });
    // Once only, by name only, and only while the opener lives: the
    // opener was held from the open.
    const Cy_ObjectPtr opener = m_asyncOpener;
    const Cy_XString callback = m_asyncCallbackName;
    // Both fields are copied and emptied before the call, since the callback can run script that
    // leads here again; the second pass then finds no name and no opener.
    m_asyncOpener = nullptr;
    m_asyncCallbackName = Cy_XString();
    if (!removed || callback.IsEmpty() || !opener)
        return;
    Cy_Variant args[2];
    // The callback gets the dialog's name and its return value, in that order.
    args[0] = Cy_Variant(Cy_XString(GetName()));
    (void)GetReturnValue(args[1]);
    Cy_Variant answer;
    (void)opener->CallMethod(callback, args, 2, answer);
}

// Fires a form's onclose event if events are enabled and a handler is attached. The answer 1 says
// that the event was fired, not what the handler decided.
int Cy_ChildFrame::FireFormClose(Cy_FormBase* form, Cy_Object* sender)
{
    Cy_EventObject* event = form ? form->GetFormEvent("onclose", 0) : nullptr;
    if (!form->enableEvent || !event || event->GetHandlerCount() <= 0)
        return 0;
    Cy_ObjectPtrT<Cy_CloseEventInfo> closeInfo(new Cy_CloseEventInfo());
    closeInfo->SetOwner(this);
    (void)event->FireEvent(sender, closeInfo.Get(), 0);
    return 1;
}

int Cy_ChildFrame::OnClose(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_ChildFrame> keep(this);
    // A refused close ends here, before any close event is fired.
    if (!CanClose(this))
        return 1;
    int answer = 1;
    // The form is held because its handler can drop it from the frame. For the same reason
    // m_mainForm is read again before CloseForm.
    if (const Cy_ObjectPtrT<Cy_FormBase> form = m_mainForm)
        (void)FireFormClose(form.Get(), form.Get());
    (void)Cy_FrameBase::OnClose(canvas, info);
    if (!GetOwnerFrameField() && IsExiting(*this))
        answer = 1;
    if (m_mainForm)
        (void)CloseForm(m_mainForm.Get());
    return answer;
}

void Cy_ChildFrame::FireCloseEvent2()
{
    if (const Cy_ObjectPtrT<Cy_FormBase> form = m_mainForm) {
        // If the form has an enclosing form, that one hears of the close first, then the form
        // itself.
        if (auto* outer = CyObjectAs<Cy_FormBase>(form->GetSuperObject()))
            (void)FireFormClose(outer, outer);
        (void)FireFormClose(form.Get(), form.Get());
    }
    Cy_FrameBase::FireCloseEvent2();
}

// Closes a frame whose form failed to load. The close is posted rather than done at once, so the
// key handler that asked for it can finish while the window still exists.
int Cy_ChildFrame::PostFailedFormClose()
{
    if (m_mainForm || m_loadErrorState != 4 || !GetFormWindow() || IsNestedFrame())
        return 0;
    Cy_Window* platformWindow = EngineWindow(*this);
    if (!platformWindow)
        return 0;
    Cy_Variant* args = Cy_Canvas::CreatePostMessageArgs(1);
    if (!args)
        return 0;
    args[0].SetObject(this, 0);
    if (platformWindow->PostWindowMessage(kMsgFrameKeyMessage, 1, args, &Cy_Canvas::ClearPostMessageArgs) != 0) {
        // The message was not queued, so the arguments are still owned here.
        Cy_Canvas::ClearPostMessageArgs(1, args);
        return 0;
    }
    // Moving the state from 4 to 5 makes the check at the top fail for further key presses, so the
    // close is posted only once.
    m_loadErrorState = 5;
    return 1;
}

int Cy_ChildFrame::OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    // The record's size is checked before it is read as a key record, since other messages carry
    // other records. 27 is the virtual key code of Escape.
    const bool escape = record && record->size >= sizeof(CY_WINMSG_KEY_ARG) &&
                        static_cast<const CY_WINMSG_KEY_ARG*>(record)->virtualKey == 27;
    if (escape && PostFailedFormClose())
        return 1;
    return Cy_FrameBase::OnKeyDown(canvas, info);
}

int32_t Cy_ChildFrame::WindowMessageHandler(uint32_t message, Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    if (message == kMsgFrameKeyMessage) {
        CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
        const auto* control = record && Cy_Window::IsControlMessage(record->message) &&
                                      record->size == sizeof(CY_WINMSG_CONTROL_ARG)
                                  ? static_cast<const CY_WINMSG_CONTROL_ARG*>(record)
                                  : nullptr;
        // The message went to the platform window, so the frame it names must be compared with
        // this one. Only a single argument that is this very frame closes it.
        if (control && control->arguments && control->parameter == 1 && control->arguments[0].ToObject() == this) {
            Cy_Variant closed;
            (void)CloseFrameWindow(closed, m_windowMode);
        }
    }
    return Cy_FrameBase::WindowMessageHandler(message, canvas, info);
}

// While the frame waits its wait window takes the activation.
int Cy_ChildFrame::OnActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    if (Cy_WaitWnd* wait = cy_frame_wait::WaitWindowOf(*this); wait && wait->IsVisible()) {
        (void)SetActiveWindow(wait->GetWindowHandle());
        return 1;
    }
    (void)Cy_FrameBase::OnActivate(canvas, info);
    // A covered frame does not take the focus itself; it passes the activation to the form that
    // covers it and answers 1.
    if (Cy_Object* cover = GetCoverForm()) {
        Cy_Variant none;
        (void)cover->CallMethod(Cy_XString("activateDialog"), nullptr, 0, none);
        return 1;
    }
    if (m_mainForm)
        (void)m_mainForm->SetFocus();
    return 0;
}

int32_t Cy_ChildFrame::onclose(const Cy_Object*, Cy_EventInfo*)
{
    const Cy_ObjectPtrT<Cy_ChildFrame> keep(this);
    SetCurOpenStatus(CY_OPENSTATUS_CLOSED);
    (void)ChangeOpenStatus(CY_OPENSTATUS_CLOSED);
    // With a main form the close goes through the form's own "close" method, whose code is
    // returned. Only a frame without one is deleted from its parent directly.
    if (m_mainForm) {
        Cy_Variant closed;
        return m_mainForm->CallMethod(Cy_XString("close"), nullptr, 0, closed);
    }
    if (Cy_FrameBase* parentFrame = GetOwnerFrameField())
        (void)CallDeleteFrame(parentFrame, this);
    return 0;
}
