// The IME settings of an edit model and the input-context calls behind
// them. All of it runs on the UI thread, where the window's input context
// lives.
//
// Applying on focus (RestoreImeStatus) and saving on blur
// (BackupImeStatus), by the model's state:
//   enabled, use local or local,keep: the model's own open status and
//       conversion apply; local,keep saves the user's changes at blur.
//   enabled, use global: the model's mode when it has one, else the
//       application's shared state, which blur saves back.
//   disabled or use none: the context's state is saved into the model's
//       fields; on a Korean layout the IME is closed (and reopened with the
//       saved state at blur), on others the window loses its context.
#include "lumengine/text/Cy_ImeContext.h"

#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/scenegraph/Cy_SGNode.h"
#include "lumengine/text/Cy_InputContext.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <map>
#include <string>
#include <vector>

namespace lumrt {

namespace {

constexpr UINT kMsgImeKeepEnglish = 1554;

// The handles of an application's shared context, beside its eight words
// (which cannot hold a pointer).
struct SharedHandles {
    HIMC context = nullptr;
    HWND window = nullptr;
    HIMC previous = nullptr;
};

std::map<const Cy_PlatformGlobal*, SharedHandles>& Handles()
{
    static std::map<const Cy_PlatformGlobal*, SharedHandles> handles;
    return handles;
}

struct ModeRow {
    const char16_t* text;
    int value;
};
constexpr ModeRow kUses[] = {{u"global", 0}, {u"local", 1}, {u"local,keep", 2}, {u"none", 3}};
constexpr ModeRow kModes[] = {{u"none", 0},          {u"alpha", 2},    {u"alpha,full", 3},
                              {u"hangul", 4},        {u"hangul,full", 5}, {u"katakana", 6},
                              {u"katakana,full", 7}, {u"hiragana", 8}, {u"direct", 9}};

Cy_XString ReadString(HWND hwnd, DWORD index)
{
    HIMC himc = ImmGetContext(hwnd);
    Cy_XString out;
    if (himc) {
        const LONG bytes = ImmGetCompositionStringW(himc, index, nullptr, 0);
        if (bytes > 0) {
            std::u16string text(size_t(bytes) / 2, u'\0');
            ImmGetCompositionStringW(himc, index, text.data(), DWORD(text.size() * 2));
            out.Set(text.data(), int32_t(text.size()));
        }
        ImmReleaseContext(hwnd, himc);
    }
    return out;
}

void Notify(HWND hwnd, DWORD action)
{
    if (HIMC himc = ImmGetContext(hwnd)) {
        ImmNotifyIME(himc, NI_COMPOSITIONSTR, action, 0);
        ImmReleaseContext(hwnd, himc);
    }
}

}  // namespace

Cy_ImeContext::Cy_ImeContext()
{
    CreateImc();
}

Cy_ImeContext::~Cy_ImeContext()
{
    DestoryImc();
}

void Cy_ImeContext::Init(HWND hwnd, Cy_InputContext* input)
{
    m_hwnd = hwnd;
    m_input = input;
}

int Cy_ImeContext::CreateImc()
{
    if (!m_own)
        m_own = ImmCreateContext();
    return m_own ? 1 : 0;
}

int Cy_ImeContext::DestoryImc()
{
    if (m_own)
        ImmDestroyContext(m_own);
    m_own = nullptr;
    return 1;
}

int Cy_ImeContext::UseFromText(const Cy_XString& text)
{
    for (const ModeRow& row : kUses)
        if (text.CompareNoCase(row.text) == 0)
            return row.value;
    return 0;
}

int Cy_ImeContext::ModeFromText(const Cy_XString& text)
{
    for (const ModeRow& row : kModes)
        if (text.CompareNoCase(row.text) == 0)
            return row.value;
    return 0;
}

const char16_t* Cy_ImeContext::UseText(int use)
{
    for (const ModeRow& row : kUses)
        if (row.value == use)
            return row.text;
    return u"global";
}

const char16_t* Cy_ImeContext::ModeText(int mode)
{
    for (const ModeRow& row : kModes)
        if (row.value == mode)
            return row.text;
    return u"none";
}

void Cy_ImeContext::InitalizeImeContext(int use, int mode)
{
    m_use = use;
    m_mode = mode;
    m_sentence = IME_SMODE_AUTOMATIC;
    switch (mode) {
    case 0: m_open = 0; m_conversion = 0; break;
    case 2: m_open = 1; m_conversion = 0; break;
    case 3: m_open = 1; m_conversion = IME_CMODE_FULLSHAPE; break;
    case 4: m_open = 1; m_conversion = IME_CMODE_NATIVE; break;
    case 5:
    case 8: m_open = 1; m_conversion = IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE; break;
    case 6: m_open = 1; m_conversion = IME_CMODE_NATIVE | IME_CMODE_KATAKANA; break;
    case 7: m_open = 1; m_conversion = IME_CMODE_NATIVE | IME_CMODE_KATAKANA | IME_CMODE_FULLSHAPE; break;
    default: m_open = 0; m_conversion = IME_CMODE_NATIVE; break;
    }
}

void Cy_ImeContext::ChangeImeStatus(int use, int mode)
{
    if (!m_applied) {
        InitalizeImeContext(use, mode);
        return;
    }
    BackupImeStatus();
    InitalizeImeContext(use, mode);
    RestoreImeStatus();
}

int32_t* Cy_ImeContext::Shared() const
{
    return m_app ? m_app->m_imeState : nullptr;
}

bool Cy_ImeContext::IsKorean() const
{
    return (reinterpret_cast<uintptr_t>(m_layout) & 0xFFFF) == LANG_KOREAN_DEFAULT;
}

void Cy_ImeContext::RestoreImeStatus()
{
    int32_t* shared = Shared();
    if (shared)
        shared[kSharedNotify] = 0;
    const bool active = m_enabled && m_use != 3;
    if (m_applied) {
        if (!active && shared)
            shared[kSharedNotify] = 1;
        return;
    }
    m_applied = 1;
    m_layout = GetKeyboardLayout(0);
    if (!m_hwnd)
        return;
    HIMC himc = ImmGetContext(m_hwnd);
    if (!himc) {
        ImmAssociateContext(m_hwnd, m_own);
        himc = ImmGetContext(m_hwnd);
    }
    if (!himc)
        return;
    DWORD conversion = 0, sentence = 0;
    ImmGetConversionStatus(himc, &conversion, &sentence);
    const DWORD roman = conversion & IME_CMODE_ROMAN;
    if (active && (m_use == 1 || m_use == 2)) {
        ImmSetOpenStatus(himc, m_open);
        ImmSetConversionStatus(himc, m_conversion | roman, m_sentence);
    } else if (active) {
        int open = m_open;
        DWORD wantConversion = m_conversion;
        DWORD wantSentence = m_sentence;
        if (m_mode == 0 && shared) {
            open = shared[kSharedOpen];
            wantConversion = DWORD(shared[kSharedConversion]);
            wantSentence = DWORD(shared[kSharedSentence]);
        }
        if (m_mode != 0 || shared) {
            ImmSetOpenStatus(himc, open);
            if (open)
                ImmSetConversionStatus(himc, wantConversion | roman, wantSentence);
        }
    } else {
        m_open = ImmGetOpenStatus(himc) ? 1 : 0;
        m_conversion = conversion;
        if (IsKorean()) {
            ImmSetOpenStatus(himc, FALSE);
            ImmSetConversionStatus(himc, 0, 0);
        } else {
            ImmReleaseContext(m_hwnd, himc);
            ImmAssociateContext(m_hwnd, nullptr);
            himc = nullptr;
        }
        if (shared)
            shared[kSharedNotify] = 1;
    }
    if (himc)
        ImmReleaseContext(m_hwnd, himc);
}

void Cy_ImeContext::BackupImeStatus()
{
    int32_t* shared = Shared();
    if (shared)
        shared[kSharedNotify] = 0;
    if (!m_applied)
        return;
    m_applied = 0;
    HIMC himc = m_hwnd ? ImmGetContext(m_hwnd) : nullptr;
    if (!himc)
        return;
    DWORD conversion = 0, sentence = 0;
    ImmGetConversionStatus(himc, &conversion, &sentence);
    const int open = ImmGetOpenStatus(himc) ? 1 : 0;
    if (!m_enabled || m_use == 3) {
        if (IsKorean()) {
            ImmSetOpenStatus(himc, m_open);
            if (m_open)
                ImmSetConversionStatus(himc, m_conversion | (conversion & IME_CMODE_ROMAN), sentence);
        }
    } else if (m_use == 2) {
        m_open = open;
        m_conversion = conversion;
        m_sentence = sentence;
    } else if (m_use == 0 && shared) {
        shared[kSharedOpen] = open;
        shared[kSharedConversion] = int32_t(conversion);
        shared[kSharedSentence] = int32_t(sentence);
    }
    ImmReleaseContext(m_hwnd, himc);
}

void Cy_ImeContext::SaveImeContextTo(Cy_ImeContext& other)
{
    BackupImeStatus();
    other.m_conversion = m_conversion;
    other.m_sentence = m_sentence;
}

void Cy_ImeContext::LoadImeContextFrom(const Cy_ImeContext& other)
{
    m_conversion = other.m_conversion;
    m_sentence = other.m_sentence;
    RestoreImeStatus();
}

HIMC Cy_ImeContext::GetGlobalContext()
{
    int32_t* shared = Shared();
    if (!shared)
        return nullptr;
    SharedHandles& h = Handles()[m_app];
    if (!h.context)
        h.context = ImmCreateContext();
    ++shared[kSharedRefCount];
    return h.context;
}

int Cy_ImeContext::ReleaseGlobalContext()
{
    int32_t* shared = Shared();
    if (!shared || !m_hwnd)
        return 0;
    if (shared[kSharedRefCount] > 0 && --shared[kSharedRefCount] == 0) {
        SharedHandles& h = Handles()[m_app];
        if (h.context)
            ImmDestroyContext(h.context);
        Handles().erase(m_app);
        return 0;
    }
    return shared[kSharedRefCount];
}

int Cy_ImeContext::AttachGlobalContext(HWND hwnd)
{
    if (!Shared())
        return 0;
    SharedHandles& known = Handles()[m_app];
    if (known.window == hwnd)
        return 0;
    HIMC context = GetGlobalContext();
    SharedHandles& h = Handles()[m_app];
    if (h.window) {
        ImmAssociateContext(h.window, h.previous);
        ReleaseGlobalContext();
    }
    h.previous = ImmAssociateContext(hwnd, context);
    h.window = hwnd;
    return 1;
}

int Cy_ImeContext::DetachGlobalContext(HWND hwnd)
{
    if (!hwnd)
        return 0;
    ImmAssociateContextEx(hwnd, nullptr, IACE_DEFAULT);
    ReleaseGlobalContext();
    return 1;
}

int Cy_ImeContext::ImeNotify(WPARAM wParam, LPARAM)
{
    switch (wParam) {
    case IMN_CLOSECANDIDATE:
        if (HIMC himc = ImmGetContext(m_hwnd)) {
            COMPOSITIONFORM form{};
            form.dwStyle = CFS_RECT;
            form.ptCurrentPos = POINT{2000, 2000};
            form.rcArea = RECT{2000, 2000, 2000, 2000};
            ImmSetCompositionWindow(himc, &form);
            ImmReleaseContext(m_hwnd, himc);
        }
        return 0;
    case IMN_OPENCANDIDATE: SetCandidateWindow(m_hwnd, m_input); return 0;
    case IMN_SETCONVERSIONMODE:
    case IMN_SETSENTENCEMODE: {
        int32_t* shared = Shared();
        if (!shared || shared[kSharedNotify] != 1 || !IsKorean())
            return 0;
        HIMC himc = ImmGetContext(m_hwnd);
        if (!himc)
            return 0;
        DWORD conversion = 0, sentence = 0;
        ImmGetConversionStatus(himc, &conversion, &sentence);
        ImmReleaseContext(m_hwnd, himc);
        if ((wParam == IMN_SETCONVERSIONMODE ? conversion : sentence) == 0)
            return 0;
        PostMessageW(m_hwnd, kMsgImeKeepEnglish, 0, 0);
        return 1;
    }
    default: return 0;
    }
}

int Cy_ImeContext::ImeKeepEnglish()
{
    if (HIMC himc = ImmGetContext(m_hwnd)) {
        ImmSetOpenStatus(himc, FALSE);
        ImmSetConversionStatus(himc, 0, 0);
        ImmReleaseContext(m_hwnd, himc);
    }
    return 1;
}

void Cy_ImeContext::SetCandidateWindow(HWND hwnd, Cy_InputContext* input)
{
    if (!input)
        return;
    Cy_SGNode* node = input->GetNode();
    Cy_Window* window = node ? node->GetWindow() : nullptr;
    int32_t h = 0;
    if (window && window->painter)
        window->painter->GetTextLineHeight(input->GetDrawInfo().font, &h, nullptr, nullptr);
    const Cy_Rect caret = input->GetCaretRect();
    Cy_Point at{caret.left, caret.bottom - h};
    if (node)
        at = node->SGNode2Window(at);
    HIMC himc = ImmGetContext(hwnd);
    if (!himc)
        return;
    COMPOSITIONFORM composition{};
    composition.dwStyle = CFS_POINT;
    composition.ptCurrentPos = POINT{at.x, at.y};
    ImmSetCompositionWindow(himc, &composition);
    CANDIDATEFORM candidate{};
    candidate.dwIndex = 0;
    candidate.dwStyle = CFS_CANDIDATEPOS;
    candidate.ptCurrentPos = POINT{at.x, at.y};
    ImmSetCandidateWindow(himc, &candidate);
    ImmReleaseContext(hwnd, himc);
}

Cy_XString Cy_ImeContext::GetCompStr(HWND hwnd)
{
    return ReadString(hwnd, GCS_COMPSTR);
}

Cy_XString Cy_ImeContext::GetResultStr(HWND hwnd)
{
    return ReadString(hwnd, GCS_RESULTSTR);
}

void Cy_ImeContext::GetCompAttr(HWND hwnd, int32_t& start, int32_t& end)
{
    start = end = 0;
    HIMC himc = ImmGetContext(hwnd);
    if (!himc)
        return;
    const LONG bytes = ImmGetCompositionStringW(himc, GCS_COMPATTR, nullptr, 0);
    std::vector<BYTE> attributes(bytes > 0 ? size_t(bytes) : 0);
    if (!attributes.empty())
        ImmGetCompositionStringW(himc, GCS_COMPATTR, attributes.data(), DWORD(attributes.size()));
    ImmReleaseContext(hwnd, himc);
    const int32_t n = int32_t(attributes.size());
    start = end = n;
    for (int32_t i = 0; i < n; ++i)
        if (attributes[size_t(i)] == 1 || attributes[size_t(i)] == 3) {
            start = end = i;
            while (end < n && attributes[size_t(end)] == attributes[size_t(i)])
                ++end;
            return;
        }
}

void Cy_ImeContext::GetCursorPos(HWND hwnd, int32_t& pos)
{
    pos = 0;
    if (HIMC himc = ImmGetContext(hwnd)) {
        pos = ImmGetCompositionStringW(himc, GCS_CURSORPOS, nullptr, 0);
        ImmReleaseContext(hwnd, himc);
    }
}

void Cy_ImeContext::EndCompositeChar(HWND hwnd)
{
    Notify(hwnd, CPS_COMPLETE);
}

void Cy_ImeContext::ClearCompositeChar(HWND hwnd)
{
    Notify(hwnd, CPS_CANCEL);
}

void Cy_ImeContext::SetCompositeChar(HWND hwnd, const Cy_XString& composition, const Cy_XString& reading)
{
    ClearCompositeChar(hwnd);
    if (HIMC himc = ImmGetContext(hwnd)) {
        Cy_XString c = composition, r = reading;
        ImmSetCompositionStringW(himc, SCS_SETSTR, c.GetSafeDataBuffer(), DWORD(c.GetLength() * 2),
                                 r.GetSafeDataBuffer(), DWORD(r.GetLength() * 2));
        ImmReleaseContext(hwnd, himc);
    }
}

void Cy_ImeContext::SetCurKeyLayOut(Cy_InputContext* input)
{
    if (input)
        input->GetImeController().m_layout = GetKeyboardLayout(0);
}

WORD Cy_ImeContext::GetCurKeyLayOut(Cy_InputContext* input)
{
    if (!input)
        return 0;
    Cy_ImeContext& ime = input->GetImeController();
    if (!ime.m_layout)
        ime.m_layout = GetKeyboardLayout(0);
    return WORD(reinterpret_cast<uintptr_t>(ime.m_layout) & 0xFFFF);
}

void Cy_ImeContext::BackupImeCharInfo(HWND hwnd)
{
    m_savedCharInfo = m_charInfo;
    m_savedComposition = GetCompStr(hwnd);
    m_savedResult = GetResultStr(hwnd);
}

void Cy_ImeContext::RestoreImeCharInfo(HWND hwnd)
{
    m_charInfo = m_savedCharInfo;
    m_charInfo.words[0] = 1;
    SetCompositeChar(hwnd, m_savedComposition, m_savedResult);
    m_savedComposition.Empty();
    m_savedResult.Empty();
}

}  // namespace lumrt
