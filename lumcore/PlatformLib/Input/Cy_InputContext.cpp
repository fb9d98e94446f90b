// The IME policy of a canvas and the application's shared input context
// (see Cy_InputContext.h).
#include "lumcore/PlatformLib/Input/Cy_InputContext.h"

#include "PlatformLib/Input/Cy_WindowImc_p.h"
#include "lumcore/PlatformLib/AppServices/Cy_ImeService.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Imm.h"

CY_IMPLEMENT_TYPE(Cy_InputContext, Cy_Object, "InputContext")

namespace {

bool IsKoreanLayout()
{
    return LOWORD(reinterpret_cast<uintptr_t>(GetKeyboardLayout(0))) == LANG_KOREAN_DEFAULT;
}

// Applies a saved state. An open IME keeps the user's current roman
// (IME_CMODE_ROMAN) bit and takes every other bit from the saved mode; the
// merged mode becomes the saved one. A closed IME only gets closed.
void ApplySavedState(HIMC imc, BOOL open, DWORD& conversion, DWORD sentence)
{
    if (!open) {
        ImmSetOpenStatus(imc, FALSE);
        return;
    }
    DWORD current = 0;
    DWORD currentSentence = 0;
    ImmGetConversionStatus(imc, &current, &currentSentence);
    conversion = (current & IME_CMODE_ROMAN) | (conversion & ~DWORD(IME_CMODE_ROMAN));
    ImmSetOpenStatus(imc, TRUE);
    ImmSetConversionStatus(imc, conversion, sentence);
}

}  // namespace

Cy_InputContext::Cy_InputContext()
{
    m_imc = ImmCreateContext();
}

Cy_InputContext::~Cy_InputContext()
{
    DestoryImc();
}

const char* Cy_InputContext::GetTypeName() const
{
    return _TypeName();
}

HIMC Cy_InputContext::CreateImc()
{
    DestoryImc();
    m_imc = ImmCreateContext();
    return m_imc;
}

void Cy_InputContext::DestoryImc()
{
    if (m_imc)
        ImmDestroyContext(m_imc);
    m_imc = nullptr;
}

Cy_PlatformGlobal* Cy_InputContext::GetPlatformGlobal() const
{
    Cy_Window* window = m_windowObject ? m_windowObject : Cy_Window::GetWindowObject(m_hwnd);
    return window ? window->GetPlatformGlobal() : nullptr;
}

void Cy_InputContext::InitalizeImeContext(uint32_t useIme, uint32_t imeMode)
{
    m_useIme = useIme;
    m_imeMode = imeMode;
    switch (imeMode) {
    case 0: m_openStatus = FALSE; m_conversion = IME_CMODE_ALPHANUMERIC; break;
    case 1: m_openStatus = FALSE; m_conversion = IME_CMODE_NATIVE; break;
    case 2: m_openStatus = TRUE; m_conversion = IME_CMODE_ALPHANUMERIC; break;
    case 3: m_openStatus = TRUE; m_conversion = IME_CMODE_FULLSHAPE; break;
    case 4: m_openStatus = TRUE; m_conversion = IME_CMODE_HANGUL; break;
    case 5: m_openStatus = TRUE; m_conversion = IME_CMODE_HANGUL | IME_CMODE_FULLSHAPE; break;
    case 6: m_openStatus = TRUE; m_conversion = IME_CMODE_NATIVE | IME_CMODE_KATAKANA; break;
    case 7:
        m_openStatus = TRUE;
        m_conversion = IME_CMODE_NATIVE | IME_CMODE_KATAKANA | IME_CMODE_FULLSHAPE;
        break;
    case 8: m_openStatus = TRUE; m_conversion = IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE; break;
    default: m_openStatus = FALSE; m_conversion = IME_CMODE_NATIVE; break;
    }
    m_sentence = IME_SMODE_AUTOMATIC;
}

void Cy_InputContext::ChangeImeStatus(uint32_t useIme, uint32_t imeMode)
{
    if (!m_restored) {
        InitalizeImeContext(useIme, imeMode);
        return;
    }
    BackupImeStatus();
    InitalizeImeContext(useIme, imeMode);
    RestoreImeStatus();
}

template <class Step>
void Cy_InputContext::WithWindowLent(Cy_Window* window, Step step)
{
    // Lent for the step only: the context holds no window between focus
    // changes, and a context bound to its window keeps that one.
    const bool lend = !m_windowObject && window && m_hwnd && window->GetWindowHandle() == m_hwnd;
    if (lend)
        m_windowObject = window;
    step();
    if (lend)
        m_windowObject = nullptr;
}

void Cy_InputContext::RestoreImeStatusIn(Cy_Window* window)
{
    WithWindowLent(window, [this] { RestoreImeStatus(); });
}

void Cy_InputContext::BackupImeStatusIn(Cy_Window* window)
{
    WithWindowLent(window, [this] { BackupImeStatus(); });
}

void Cy_InputContext::RestoreImeStatus()
{
    Cy_ImeService* imeService = Cy_ImeServiceOf(GetPlatformGlobal());
    if (imeService)
        imeService->GetImeState().heldOff = 0;
    const bool holdOff = !m_inputEnabled || m_useIme == CY_USEIME_NONE;
    if (m_restored) {
        if (holdOff && imeService)
            imeService->GetImeState().heldOff = 1;
        return;
    }
    m_restored = 1;
    // The layout, the window's context and this canvas's context state are
    // read in one look: a focus change between canvases that take no IME
    // input needs nothing more.
    plat::ImeFocusState ime;
    (void)plat::GetImeFocusState(m_hwnd, m_imc, &ime);
    const bool korean = LOWORD(reinterpret_cast<uintptr_t>(ime.layout)) == LANG_KOREAN_DEFAULT;
    const bool windowHasIme = m_hwnd && ime.windowHasContext;
    // Focus moving between canvases that take no IME input (labels,
    // buttons) finds the window already without an IME. Giving it this
    // canvas's context only to read the state back and take it away again
    // would end where it began, so the state is read from the context.
    if (holdOff && !korean && m_hwnd && !windowHasIme) {
        if (ime.contextFound) {
            m_openStatus = ime.open;
            m_conversion = ime.conversion;
            m_sentence = ime.sentence;
        }
        if (imeService)
            imeService->GetImeState().heldOff = 1;
        return;
    }
    if (m_hwnd && !windowHasIme)
        ImmAssociateContext(m_hwnd, m_imc);

    if (holdOff) {
        {
            Cy_WindowImc imc(m_hwnd);
            if (imc) {
                m_openStatus = ImmGetOpenStatus(imc);
                ImmGetConversionStatus(imc, &m_conversion, &m_sentence);
                // A Korean IME stays with the window, switched off; any
                // other is taken away until the next focus in.
                if (korean) {
                    ImmSetOpenStatus(imc, FALSE);
                    ImmSetConversionStatus(imc, 0, 0);
                } else {
                    ImmAssociateContext(m_hwnd, nullptr);
                }
            }
        }
        if (imeService)
            imeService->GetImeState().heldOff = 1;
        return;
    }

    Cy_WindowImc imc(m_hwnd);
    if (!imc)
        return;
    if (m_useIme == CY_USEIME_LOCAL || m_useIme == CY_USEIME_LOCALKEEP || m_imeMode != 0) {
        ApplySavedState(imc, m_openStatus, m_conversion, m_sentence);
    } else if (imeService) {
        Cy_ImeGlobalState& state = imeService->GetImeState();
        ApplySavedState(imc, state.openStatus, state.conversion, state.sentence);
    }
}

void Cy_InputContext::BackupImeStatus()
{
    Cy_ImeService* imeService = Cy_ImeServiceOf(GetPlatformGlobal());
    if (imeService)
        imeService->GetImeState().heldOff = 0;
    if (!m_restored)
        return;
    m_restored = 0;

    if (!m_inputEnabled || m_useIme == CY_USEIME_NONE) {
        // Other languages have nothing to undo: the window has no IME until
        // the next focus in gives it one.
        if (!IsKoreanLayout())
            return;
        Cy_WindowImc imc(m_hwnd);
        if (imc)
            ApplySavedState(imc, m_openStatus, m_conversion, m_sentence);
        return;
    }
    if (m_useIme == CY_USEIME_LOCAL)
        return;
    Cy_WindowImc imc(m_hwnd);
    if (!imc)
        return;
    if (m_useIme == CY_USEIME_LOCALKEEP) {
        m_openStatus = ImmGetOpenStatus(imc);
        ImmGetConversionStatus(imc, &m_conversion, &m_sentence);
    } else if (imeService) {
        Cy_ImeGlobalState& state = imeService->GetImeState();
        state.openStatus = ImmGetOpenStatus(imc);
        ImmGetConversionStatus(imc, &state.conversion, &state.sentence);
    }
}

HIMC Cy_InputContext::GetGlobalContext()
{
    Cy_ImeService* imeService = Cy_ImeServiceOf(GetPlatformGlobal());
    if (!imeService)
        return nullptr;
    Cy_ImeGlobalState& state = imeService->GetImeState();
    if (state.sharedRefCount++ == 0)
        state.sharedContext = ImmCreateContext();
    return state.sharedContext;
}

uint32_t Cy_InputContext::ReleaseGlobalContext()
{
    Cy_ImeService* imeService = Cy_ImeServiceOf(GetPlatformGlobal());
    if (!imeService)
        return 0;
    Cy_ImeGlobalState& state = imeService->GetImeState();
    if (state.sharedRefCount > 0)
        --state.sharedRefCount;
    if (state.sharedRefCount == 0 && state.sharedContext) {
        ImmDestroyContext(state.sharedContext);
        state.sharedContext = nullptr;
        state.holder = nullptr;
        state.previousContext = nullptr;
    }
    return uint32_t(state.sharedRefCount);
}

// The shared context's references: one for the window that holds it. A
// window taking it over hands the previous holder its own context back and
// takes that window's reference over, so the context lives until its
// holder lets go.
int Cy_InputContext::AttachGlobalContext(HWND hwnd)
{
    Cy_ImeService* imeService = Cy_ImeServiceOf(GetPlatformGlobal());
    if (!imeService || !hwnd)
        return 0;
    Cy_ImeGlobalState& state = imeService->GetImeState();
    if (state.holder == hwnd)
        return 0;
    HIMC shared = GetGlobalContext();
    if (!shared) {
        ReleaseGlobalContext();
        return 0;
    }
    if (state.holder) {
        --state.sharedRefCount;
        ImmAssociateContext(state.holder, state.previousContext);
    }
    state.previousContext = ImmAssociateContext(hwnd, shared);
    state.holder = hwnd;
    return 1;
}

int Cy_InputContext::DetachGlobalContext(HWND hwnd)
{
    if (!hwnd)
        return 0;
    ImmAssociateContextEx(hwnd, nullptr, IACE_DEFAULT);
    Cy_ImeService* imeService = Cy_ImeServiceOf(GetPlatformGlobal());
    if (imeService && imeService->GetImeState().holder == hwnd) {
        imeService->GetImeState().holder = nullptr;
        imeService->GetImeState().previousContext = nullptr;
        ReleaseGlobalContext();
    }
    return 1;
}
