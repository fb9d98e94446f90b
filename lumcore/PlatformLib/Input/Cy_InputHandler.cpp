// The window's keyboard and IME filter (see Cy_InputHandler.h).
//
// The IME sends its messages while the engine talks to it: rewriting the
// composition (SetCompositeChar) brings a WM_IME_COMPOSITION back at once.
// The controller's ignore-next flag is set before every such rewrite, so
// the echo is swallowed instead of being offered to the component again.
// Canvases, their controllers and the handler itself are held across each
// dispatch, as a component's handler may destroy any of them; a message let
// through on its number alone takes no hold.
#include "lumcore/PlatformLib/Input/Cy_InputHandler.h"

#include "lumcore/PlatformLib/AppServices/Cy_ImeService.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Imm.h"
#include "platform/window/WinUser.h"

#include <cstring>

CY_IMPLEMENT_TYPE(Cy_InputHandler, Cy_Object, "InputHandler")

namespace {

// The message Windows numbers 0x612, posted to switch a held-off IME off
// again; it comes back as engine code 1554.
constexpr UINT kImeOffMessage = 0x612;
constexpr uint32_t CYWM_IMEOFF = 1554;

constexpr char16_t kLineFeed = 10;

// The record a component gets for a character change: the incoming
// message's header with the change's fields, and the three texts it may
// rewrite. The reply starts at 1, so a component that does not answer
// lets characters and compositions through.
struct CharChange {
    CY_WINMSG_CHARCHANGE_ARG record;
    Cy_XString result;
    Cy_XString previous;
    Cy_XString next;

    explicit CharChange(const CY_WINDOW_MESSAGE_ARGUMENT& incoming)
    {
        static_cast<CY_WINDOW_MESSAGE_ARGUMENT&>(record) = incoming;
        record.size = sizeof(CY_WINMSG_CHARCHANGE_ARG);
        record.code = CYWM_CHARCHANGE;
        record.bubbleCanvas = nullptr;
        record.result = 0;
        record.resultText = &result;
        record.previousComposition = &previous;
        record.newComposition = &next;
    }

    void Dispatch(Cy_Canvas* target)
    {
        record.reply = 1;
        record.resultText = &result;
        record.previousComposition = &previous;
        record.newComposition = &next;
        if (target) {
            int handled = 0;
            target->DispatchWindowMessage(&record, handled);
        }
    }
};

bool SameText(const Cy_XString& a, const Cy_XString& b)
{
    return a.GetLength() == b.GetLength() && std::memcmp(a.GetString(), b.GetString(), size_t(a.GetLength())) == 0;
}

// One 2051 with a UTF-16 unit as its text.
void DeliverUnit(const CY_WINDOW_MESSAGE_ARGUMENT& incoming, Cy_Canvas* target, char16_t unit)
{
    if (!target)
        return;
    Cy_XString text(&unit, 1);
    CY_WINMSG_CHAR_ARG record;
    static_cast<CY_WINDOW_MESSAGE_ARGUMENT&>(record) = incoming;
    record.size = sizeof(CY_WINMSG_CHAR_ARG);
    record.code = CYWM_CHAR;
    record.bubbleCanvas = nullptr;
    record.text = &text;
    int handled = 0;
    target->DispatchWindowMessage(&record, handled);
}

// One 2051 per UTF-16 unit of the text, in order.
void DeliverText(const CY_WINDOW_MESSAGE_ARGUMENT& incoming, Cy_Canvas* target, const Cy_XString& text)
{
    if (text.IsEmpty())
        return;
    const Cy_WString units(text.GetString(), text.GetLength());
    const char16_t* data = units.GetString();
    for (int i = 0; i < units.GetLength(); ++i)
        DeliverUnit(incoming, target, data[i]);
}

// The controller ends or goes on composing after the component's answer.
void KeepComposition(CY_WINDOW_MESSAGE_ARGUMENT* incoming, Cy_InputController* controller, const Cy_XString& next)
{
    if (!controller)
        return;
    CY_IME_CHARINFO& info = controller->GetCharInfo();
    if (next.IsEmpty()) {
        info.composing = 0;
        info.composition = Cy_XString();
        info.pendingResult = Cy_XString();
        return;
    }
    info.ignoreNext = 1;
    info.composing = 1;
    info.composition = next;
    info.pendingResult = Cy_XString();
    Cy_InputController::SetCompositeChar(incoming, next, Cy_XString());
}

// The messages the filter lets through on their number (or engine code)
// alone, touching nothing: most of what a window gets. The others reach the
// IME or a component's handler, which may let the input handler go.
bool LetThroughAsIs(const CY_WINDOW_MESSAGE_ARGUMENT& record)
{
    switch (record.message) {
    case WM_INPUTLANGCHANGE:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_IME_KEYUP:
    case WM_IME_CONTROL:
    case WM_IME_SELECT:
    case WM_IME_COMPOSITIONFULL:
    case WM_IME_REQUEST:
    case WM_DEADCHAR:
    case WM_SYSDEADCHAR:
    case WM_IME_ENDCOMPOSITION: return true;
    case WM_IME_SETCONTEXT:
    case WM_IME_KEYDOWN:
    case WM_IME_NOTIFY:
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_CHAR:
    case WM_CHAR:
    case WM_SYSCHAR:
    case WM_IME_COMPOSITION: return false;
    default: return record.code != CYWM_KILLFOCUS && record.code != CYWM_SETFOCUS && record.code != CYWM_IMEOFF;
    }
}

}  // namespace

Cy_InputHandler::Cy_InputHandler() : m_controller(new Cy_InputController()) {}

Cy_InputHandler::~Cy_InputHandler()
{
    m_window = nullptr;
    m_canvas = nullptr;
}

const char* Cy_InputHandler::GetTypeName() const
{
    return _TypeName();
}

void Cy_InputHandler::Init(Cy_Window* window)
{
    m_window = window;
    if (!window || !m_controller)
        return;
    m_controller->Init(window->GetWindowHandle());
    m_controller->BindWindowObject(window);
    (void)m_controller->AttachGlobalContext(window->GetWindowHandle());  // else the window keeps its own
}

void Cy_InputHandler::OnDestroy()
{
    if (m_window && m_controller)
        m_controller->DetachGlobalContext(m_window->GetWindowHandle());
    if (m_controller)
        m_controller->BindWindowObject(nullptr);
    m_window = nullptr;
}

int Cy_InputHandler::IsInputMessage(HWND hwnd, CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    if (!record || LetThroughAsIs(*record))
        return 1;
    // What is left reaches the IME or a component: held across it.
    Cy_ObjectPtrT<Cy_InputHandler> self(this);
    switch (record->message) {
    case WM_IME_SETCONTEXT:
        record->lParam |= ISC_SHOWUICANDIDATEWINDOW;
        DefWindowProcW(hwnd, WM_IME_SETCONTEXT, record->wParam, record->lParam);
        return 0;
    case WM_IME_KEYDOWN:
        if (record->wParam == VK_HANJA) {
            m_hanja = Cy_InputController::SetHanjaWindow(record);
            return 1;
        }
        DefWindowProcW(hwnd, record->message, record->wParam, record->lParam);
        return 0;
    case WM_IME_NOTIFY:
        return OnImeNotify(hwnd, record);
    case WM_IME_STARTCOMPOSITION:
        return 0;
    case WM_IME_CHAR: {
        Cy_ObjectPtrT<Cy_Canvas> target(record->target);
        DeliverUnit(*record, target.Get(), char16_t(record->wParam));
        return 0;
    }
    case WM_CHAR:
    case WM_SYSCHAR:
        OnTypedChar(record);
        return 0;
    case WM_IME_COMPOSITION:
        OnComposition(hwnd, record);
        return 0;
    default:
        break;
    }

    // Focus records come as control messages in the focus form; a bare
    // Windows message of the same number has no canvases to read.
    const bool focusForm = record->size >= sizeof(CY_WINMSG_FOCUS_ARG);
    if (record->code == CYWM_KILLFOCUS && focusForm) {
        Cy_ObjectPtrT<Cy_Canvas> losing(static_cast<CY_WINMSG_FOCUS_ARG*>(record)->oldFocus);
        Cy_ObjectPtrT<Cy_InputController> controller(losing ? losing->GetInputController() : nullptr);
        if (controller && controller->GetHwnd())
            controller->BackupImeStatusIn(m_window);
    } else if (record->code == CYWM_SETFOCUS && focusForm) {
        Cy_ObjectPtrT<Cy_Canvas> receiving(static_cast<CY_WINMSG_FOCUS_ARG*>(record)->focusRequest);
        Cy_ObjectPtrT<Cy_InputController> controller(receiving ? receiving->GetInputController() : nullptr);
        if (controller && controller->GetHwnd())
            controller->RestoreImeStatusIn(m_window);
    } else if (record->code == CYWM_IMEOFF) {
        HIMC imc = ImmGetContext(hwnd);
        if (imc) {
            ImmSetOpenStatus(imc, FALSE);
            ImmSetConversionStatus(imc, 0, 0);
            ImmReleaseContext(hwnd, imc);
        }
    }
    return 1;
}

bool Cy_InputHandler::IsHeldOffImeSwitchedOn(HWND hwnd)
{
    Cy_ImeService* imeService = Cy_ImeServiceOf(m_window ? m_window->GetPlatformGlobal() : nullptr);
    if (!imeService || !imeService->GetImeState().heldOff)
        return false;
    if (LOWORD(reinterpret_cast<uintptr_t>(GetKeyboardLayout(0))) != LANG_KOREAN_DEFAULT)
        return false;
    DWORD conversion = 0;
    DWORD sentence = 0;
    HIMC imc = ImmGetContext(hwnd);
    if (!imc)
        return false;
    ImmGetConversionStatus(imc, &conversion, &sentence);
    ImmReleaseContext(hwnd, imc);
    return conversion != 0;
}

int Cy_InputHandler::OnImeNotify(HWND hwnd, CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    switch (record->wParam) {
    case IMN_OPENSTATUSWINDOW: {
        Cy_ObjectPtrT<Cy_Canvas> target(record->target);
        Cy_ObjectPtrT<Cy_InputController> controller(target ? target->GetInputController() : nullptr);
        if (controller) {
            controller->SetRestored(0);
            controller->RestoreImeStatus();
        }
        return 1;
    }
    case IMN_CLOSECANDIDATE:
        if (HIMC imc = ImmGetContext(hwnd)) {
            // Out of sight while no candidates show.
            COMPOSITIONFORM form{CFS_RECT, POINT{0, 0}, RECT{2000, 2000, 2000, 2000}};
            ImmSetCompositionWindow(imc, &form);
            ImmReleaseContext(hwnd, imc);
        }
        return 1;
    case IMN_OPENCANDIDATE: {
        Cy_ObjectPtrT<Cy_Canvas> target(record->target);
        Cy_InputController::SetCandidateWindow(record);
        return 1;
    }
    case IMN_SETCONVERSIONMODE:
    case IMN_SETSENTENCEMODE:
        // While a Korean IME is held off, a switch to Hangul is undone.
        if (IsHeldOffImeSwitchedOn(hwnd)) {
            PostMessageW(hwnd, kImeOffMessage, 0, 0);
            return 0;
        }
        if (record->wParam == IMN_SETCONVERSIONMODE) {
            Cy_ObjectPtrT<Cy_Canvas> target(record->target);
            Cy_InputController::SetCurKeyLayOut(record);
        }
        return 1;
    default:
        return 1;
    }
}

void Cy_InputHandler::OnTypedChar(CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    const char16_t unit = char16_t(record->wParam);
    // Shortcuts are the components' key handling, not text; Ctrl+Enter's
    // line feed is text.
    if ((Cy_Window::CyGetKeyStateCtrl() || Cy_Window::CyGetKeyStateMenu() || Cy_Window::CyGetKeyStateModeChange()) &&
        unit != kLineFeed)
        return;

    Cy_ObjectPtrT<Cy_Canvas> target(record->target);
    const Cy_XString typed(&unit, 1);
    CharChange change(*record);
    change.record.keyboardLanguage = Cy_InputController::GetCurKeyLayOut(record);
    change.record.compositionLength = 0;
    change.result = typed;
    change.Dispatch(target.Get());
    if (change.record.reply == 0)
        return;
    if (SameText(change.result, typed))
        DeliverUnit(*record, target.Get(), unit);
    else
        DeliverText(*record, target.Get(), change.result);
    Cy_ObjectPtrT<Cy_InputController> controller(target ? target->GetInputController() : nullptr);
    KeepComposition(record, controller.Get(), change.next);
}

// The composition road. One WM_IME_COMPOSITION may carry a result (the
// IME committed text), a composition (what is being typed now), or both
// when one syllable is finished while the next one starts.
//   result part:      the component may accept the result as it is (the
//                     IME's own characters then deliver it), rewrite it
//                     (delivered as 2051s here), or reject it (the IME goes
//                     back to the previous composition);
//   composition part: the component accepts, rejects (the IME goes back to
//                     what it last accepted) or cancels (the composition is
//                     dropped).
void Cy_InputHandler::OnComposition(HWND hwnd, CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    Cy_ObjectPtrT<Cy_Canvas> target(record->target);
    CharChange change(*record);
    change.record.keyboardLanguage = Cy_InputController::GetCurKeyLayOut(record);
    const LPARAM changed = record->lParam;
    if (changed & GCS_COMPATTR)
        Cy_InputController::GetCompAttr(record, change.record.targetStart, change.record.targetEnd);
    if (changed & GCS_CURSORPOS)
        Cy_InputController::GetCursorPos(record, change.record.cursor);
    if (changed && !(changed & (GCS_COMPSTR | GCS_RESULTSTR)))
        return;

    Cy_ObjectPtrT<Cy_InputController> controller(target ? target->GetInputController() : nullptr);
    if (!controller)
        return;
    CY_IME_CHARINFO& info = controller->GetCharInfo();
    if (info.ignoreNext) {
        info.ignoreNext = 0;
        return;
    }
    Cy_XString composition;
    Cy_XString result;
    Cy_InputController::GetCompStr(record, composition);
    Cy_InputController::GetResultStr(record, result);

    if (!changed || (changed & GCS_RESULTSTR)) {
        if (!composition.IsEmpty()) {
            info.pendingResult = result;
            DefWindowProcW(hwnd, WM_IME_COMPOSITION, record->wParam, record->lParam);
        } else {
            change.previous = info.composition;
            change.result = result;
            change.next = Cy_XString();
            const Cy_XString previous = change.previous;
            bool done = false;
            if (SameText(change.previous, result)) {
                info.composition = Cy_XString();
                info.pendingResult = Cy_XString();
                info.composing = 0;
                if (m_hanja) {
                    change.record.code = CYWM_CHARCHANGEEND;
                    change.Dispatch(target.Get());
                    return;
                }
            }
            change.Dispatch(target.Get());
            if (change.record.reply == 0) {
                info.ignoreNext = 1;
                Cy_InputController::SetCompositeChar(record, previous, Cy_XString());
                done = true;
            } else if (SameText(change.result, result) && change.next.IsEmpty()) {
                info.composing = 0;
                info.composition = Cy_XString();
                info.pendingResult = Cy_XString();
                DefWindowProcW(hwnd, WM_IME_COMPOSITION, record->wParam, record->lParam);
                done = true;
            }
            if (!done) {
                DeliverText(*record, target.Get(), change.result);
                KeepComposition(record, controller.Get(), change.next);
            }
        }
    }

    if (!(changed & GCS_COMPSTR))
        return;
    // The pending result was delivered by the IME's own characters when it
    // arrived; here it only tells the component what was committed.
    const Cy_XString delivered = info.pendingResult;
    change.record.code = CYWM_CHARCHANGE;
    change.record.compositionLength = composition.GetLength();
    change.previous = info.composing ? info.composition : Cy_XString();
    change.result = delivered;
    change.next = composition;
    const Cy_XString previous = change.previous;
    change.Dispatch(target.Get());
    const int32_t reply = change.record.reply;
    if (reply > 0) {
        if (!info.composing)
            info.composing = 1;
        else
            info.pendingResult = Cy_XString();
        info.composition = change.next;
        if (!SameText(change.result, delivered))
            DeliverText(*record, target.Get(), change.result);
        if (!SameText(change.next, composition)) {
            info.ignoreNext = change.next.IsEmpty() ? 0 : 1;
            info.composition = change.next;
            Cy_InputController::SetCompositeChar(record, change.next, Cy_XString());
        }
    } else if (reply == 0) {
        info.ignoreNext = 1;
        Cy_InputController::SetCompositeChar(record, previous, Cy_XString());
    } else {
        info.ignoreNext = 1;
        info.composing = 0;
        info.composition = Cy_XString();
        info.pendingResult = Cy_XString();
        Cy_InputController::SetCompositeChar(record, Cy_XString(), Cy_XString());
    }
}
