// The composition protocol between the IME and a canvas's component (see
// Cy_InputController.h). Strings cross to the IME as UTF-16 and come back
// as engine text; a lone surrogate stays a unit of its own both ways.
#include "lumcore/PlatformLib/Input/Cy_InputController.h"

#include "PlatformLib/Input/Cy_WindowImc_p.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Imm.h"

#include <string>
#include <vector>

CY_IMPLEMENT_TYPE(Cy_InputController, Cy_InputContext, "InputController")

namespace {

// One of the IME's strings as UTF-16: its byte length first, then that
// many bytes (an odd last byte is dropped).
std::u16string ReadImeString(HIMC imc, DWORD index)
{
    std::u16string text;
    const LONG bytes = imc ? ImmGetCompositionStringW(imc, index, nullptr, 0) : 0;
    if (bytes < 2)
        return text;
    text.resize(size_t(bytes) / 2);
    const LONG read = ImmGetCompositionStringW(imc, index, text.data(), DWORD(text.size() * 2));
    text.resize(read > 0 ? size_t(read) / 2 : 0);
    return text;
}

Cy_XString EngineText(const std::u16string& units)
{
    Cy_XString text;
    if (!units.empty())
        text.Set(units.data(), int(units.size()));
    return text;
}

Cy_WString WideText(const Cy_XString& text)
{
    Cy_WString wide;
    if (!text.IsEmpty())
        wide.Set(text.GetString(), text.GetLength());
    return wide;
}

HWND RootWindowHandle(Cy_Canvas* canvas)
{
    Cy_Window* window = canvas ? canvas->GetRootWindow() : nullptr;
    return window ? window->GetWindowHandle() : nullptr;
}

void NotifyComposition(Cy_Canvas* canvas, DWORD action)
{
    HWND hwnd = RootWindowHandle(canvas);
    if (!hwnd)
        return;
    Cy_WindowImc imc(hwnd);
    if (imc)
        ImmNotifyIME(imc, NI_COMPOSITIONSTR, action, 0);
}

}  // namespace

const char* Cy_InputController::GetTypeName() const
{
    return _TypeName();
}

HWND Cy_InputController::GetWindowHandle(Cy_Canvas* canvas)
{
    return RootWindowHandle(canvas);
}

Cy_InputController* Cy_InputController::TargetController(CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return record && record->target ? record->target->GetInputController() : nullptr;
}

void Cy_InputController::SaveImeContextTo(Cy_InputController* other, CY_WINDOW_MESSAGE_ARGUMENT*)
{
    BackupImeStatus();
    if (other) {
        other->m_conversion = m_conversion;
        other->m_sentence = m_sentence;
    }
}

void Cy_InputController::LoadImeContextFrom(Cy_InputController* other, CY_WINDOW_MESSAGE_ARGUMENT*)
{
    if (other) {
        m_conversion = other->m_conversion;
        m_sentence = other->m_sentence;
    }
    RestoreImeStatus();
}

void Cy_InputController::SetCandidateWindow(CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    if (!record || !record->target)
        return;
    int x = 0;
    int y = 0;
    if (!record->target->GetCompCaretPos(x, y))
        return;
    Cy_WindowImc imc(record->hwnd);
    if (!imc)
        return;
    COMPOSITIONFORM composition{CFS_POINT, POINT{x, y}, RECT{}};
    ImmSetCompositionWindow(imc, &composition);
    CANDIDATEFORM candidate{0, CFS_CANDIDATEPOS, POINT{x, y}, RECT{}};
    ImmSetCandidateWindow(imc, &candidate);
}

void Cy_InputController::SetCompositeCharW(CY_WINDOW_MESSAGE_ARGUMENT* record, const Cy_WString& composition,
                                           const Cy_WString& reading)
{
    if (!record)
        return;
    Cy_WindowImc imc(record->hwnd);
    if (!imc)
        return;
    ImmNotifyIME(imc, NI_COMPOSITIONSTR, CPS_CANCEL, 0);
    // The IME reads from the buffers, never writes them.
    ImmSetCompositionStringW(imc, SCS_SETSTR, const_cast<char16_t*>(composition.GetString()),
                             DWORD(composition.GetLength()) * 2, const_cast<char16_t*>(reading.GetString()),
                             DWORD(reading.GetLength()) * 2);
}

void Cy_InputController::SetCompositeChar(CY_WINDOW_MESSAGE_ARGUMENT* record, const Cy_XString& composition,
                                          const Cy_XString& reading)
{
    SetCompositeCharW(record, WideText(composition), WideText(reading));
}

void Cy_InputController::GetCompStr(CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_XString& out)
{
    Cy_WindowImc imc(record ? record->hwnd : nullptr);
    out = EngineText(ReadImeString(imc, GCS_COMPSTR));
}

void Cy_InputController::GetResultStr(CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_XString& out)
{
    Cy_WindowImc imc(record ? record->hwnd : nullptr);
    out = EngineText(ReadImeString(imc, GCS_RESULTSTR));
}

void Cy_InputController::GetCompAttr(CY_WINDOW_MESSAGE_ARGUMENT* record, int& start, int& end)
{
    Cy_WindowImc imc(record ? record->hwnd : nullptr);
    if (!imc)
        return;
    const LONG bytes = ImmGetCompositionStringW(imc, GCS_COMPATTR, nullptr, 0);
    std::vector<BYTE> attributes(bytes > 0 ? size_t(bytes) : 0);
    if (!attributes.empty()) {
        const LONG read = ImmGetCompositionStringW(imc, GCS_COMPATTR, attributes.data(), DWORD(attributes.size()));
        attributes.resize(read > 0 ? size_t(read) : 0);
    }
    const int n = int(attributes.size());
    int first = 0;
    while (first < n && attributes[size_t(first)] != ATTR_TARGET_CONVERTED &&
           attributes[size_t(first)] != ATTR_TARGET_NOTCONVERTED)
        ++first;
    int after = first;
    while (after < n && attributes[size_t(after)] == attributes[size_t(first)])
        ++after;
    start = first;
    end = after;
}

void Cy_InputController::GetCursorPos(CY_WINDOW_MESSAGE_ARGUMENT* record, int& cursor)
{
    Cy_WindowImc imc(record ? record->hwnd : nullptr);
    if (imc)
        cursor = int(ImmGetCompositionStringW(imc, GCS_CURSORPOS, nullptr, 0));
}

void Cy_InputController::SetCurKeyLayOut(CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    if (Cy_InputController* controller = TargetController(record))
        controller->m_keyboardLanguage = LOWORD(reinterpret_cast<uintptr_t>(GetKeyboardLayout(0)));
}

uint16_t Cy_InputController::GetCurKeyLayOut(CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    Cy_InputController* controller = TargetController(record);
    if (!controller)
        return LOWORD(reinterpret_cast<uintptr_t>(GetKeyboardLayout(0)));
    if (!controller->m_keyboardLanguage)
        controller->m_keyboardLanguage = LOWORD(reinterpret_cast<uintptr_t>(GetKeyboardLayout(0)));
    return controller->m_keyboardLanguage;
}

void Cy_InputController::BackupImeCharInfo(Cy_Canvas* canvas)
{
    m_charInfoBackup = m_charInfo;
    HWND hwnd = GetWindowHandle(canvas);
    if (!hwnd)
        return;
    Cy_WindowImc imc(hwnd);
    const std::u16string composition = ReadImeString(imc, GCS_COMPSTR);
    const std::u16string result = ReadImeString(imc, GCS_RESULTSTR);
    m_savedComposition.Set(composition.data(), int(composition.size()));
    m_savedResult.Set(result.data(), int(result.size()));
}

void Cy_InputController::RestoreImeCharInfo(Cy_Canvas* canvas)
{
    m_charInfo = m_charInfoBackup;
    m_charInfo.ignoreNext = 1;
    HWND hwnd = GetWindowHandle(canvas);
    if (!hwnd)
        return;
    CY_WINDOW_MESSAGE_ARGUMENT record;
    record.hwnd = hwnd;
    // The saved result goes back as the composition's reading.
    SetCompositeCharW(&record, m_savedComposition, m_savedResult);
    m_savedComposition = Cy_WString();
    m_savedResult = Cy_WString();
}

int Cy_InputController::SetHanjaWindow(CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    if (!record || !record->target)
        return 0;
    Cy_XString character;
    if (!record->target->GetCompCaretChar(character))
        return 0;
    Cy_WString wide = WideText(character);
    std::u16string units(wide.GetString() ? wide.GetString() : u"", size_t(wide.GetLength()));
    LRESULT answer = 0;
    {
        Cy_WindowImc imc(record->hwnd);
        if (imc)
            answer = ImmEscapeW(GetKeyboardLayout(0), imc, IME_ESC_HANJA_MODE, units.data());
    }
    record->result = answer;
    if (!answer)
        return 0;
    if (Cy_InputController* controller = TargetController(record))
        controller->m_charInfo.composition = character;
    return 1;
}

void Cy_InputController::EndCompositeChar(Cy_Canvas* canvas)
{
    NotifyComposition(canvas, CPS_COMPLETE);
}

void Cy_InputController::CompleteCompositeChar(Cy_Canvas* canvas)
{
    NotifyComposition(canvas, CPS_COMPLETE);
}

void Cy_InputController::ClearCompositeChar(Cy_Canvas* canvas)
{
    NotifyComposition(canvas, CPS_CANCEL);
}
