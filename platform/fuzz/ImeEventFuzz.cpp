// Fuzzes the scripted IME and the input-context calls, hunting for crashes,
// reads or writes past a buffer, undefined behaviour, leaks and runaway
// re-entry. The input is a list of steps: user events (compositions and
// results whose UTF-8 may be invalid or hold lone surrogates, attributes
// that do not fit the text, cursors out of range, mode switches) and the
// program's own calls (setting, completing and cancelling compositions with
// odd byte lengths, re-associating contexts). The window procedure answers
// each WM_IME_COMPOSITION at random: it reads the strings with buffers of
// random size, or rewrites the composition (which the IME echoes, so the
// procedure is re-entered), or leaves it to DefWindowProcW. It aborts when
// a law breaks:
//   - ImmGetCompositionStringW never reports more bytes than the buffer;
//   - a result reaches the window as exactly its units of WM_IME_CHAR when
//     the procedure leaves the message to DefWindowProcW.
#include "platform/window/HeadlessScript.h"
#include "platform/window/Imm.h"
#include "platform/window/WinUser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The input, read a byte at a time; zeros once it runs out.
struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    uint8_t Byte() { return at < size ? data[at++] : 0; }
    std::string Bytes(size_t max)
    {
        size_t n = Byte() % (max + 1);
        std::string out;
        while (n-- > 0 && at < size)
            out.push_back(char(data[at++]));
        return out;
    }
    LONG Int() { return LONG(int8_t(Byte())) * 3; }
};

Reader* g_in = nullptr;
int g_depth = 0;
size_t g_imeChars = 0;

void ReadChecked(HIMC himc, DWORD index)
{
    LONG need = ImmGetCompositionStringW(himc, index, nullptr, 0);
    if (need < 0)
        return;
    DWORD size = g_in->Byte() % 64;
    std::vector<uint8_t> buffer(size + 1, 0xCC);
    LONG got = ImmGetCompositionStringW(himc, index, buffer.data(), size);
    if (size > 0 && (got > LONG(size) || buffer[size] != 0xCC))
        std::abort();
}

LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_IME_CHAR)
        ++g_imeChars;
    if (message != WM_IME_COMPOSITION || !g_in)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    HIMC himc = ImmGetContext(hwnd);
    switch (g_in->Byte() % 3) {
    case 0:
        ReadChecked(himc, GCS_COMPSTR);
        ReadChecked(himc, GCS_COMPATTR);
        ReadChecked(himc, GCS_RESULTSTR);
        ImmGetCompositionStringW(himc, GCS_CURSORPOS, nullptr, 0);
        break;
    case 1:
        if (g_depth < 4) {
            ++g_depth;
            std::string text = g_in->Bytes(9);
            ImmNotifyIME(himc, NI_COMPOSITIONSTR, CPS_CANCEL, 0);
            ImmSetCompositionStringW(himc, SCS_SETSTR, text.data(), DWORD(text.size()), nullptr, 0);
            --g_depth;
        }
        break;
    default: {
        LONG resultBytes = (lParam & GCS_RESULTSTR) ? ImmGetCompositionStringW(himc, GCS_RESULTSTR, nullptr, 0) : 0;
        size_t before = g_imeChars;
        DefWindowProcW(hwnd, message, wParam, lParam);
        if (resultBytes > 0 && g_imeChars - before != size_t(resultBytes / 2))
            std::abort();
        break;
    }
    }
    ImmReleaseContext(hwnd, himc);
    return 0;
}

HWND Window()
{
    static HWND hwnd = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &Proc;
        wc.lpszClassName = u"ImeFuzzWindow";
        RegisterClassExW(&wc);
        return CreateWindowExW(0, u"ImeFuzzWindow", u"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                               nullptr, nullptr);
    }();
    return hwnd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    HWND hwnd = Window();
    if (!hwnd)
        std::abort();
    Reader in{data, size};
    g_in = &in;
    plat::headless::SetKeyboardLayout(reinterpret_cast<HKL>(uintptr_t(in.Byte() & 1 ? 0x04120412 : 0x04110411)));
    HIMC himc = ImmGetContext(hwnd);
    ImmSetOpenStatus(himc, TRUE);
    HIMC spare = ImmCreateContext();

    for (int steps = 0; in.at < in.size && steps < 64; ++steps) {
        switch (in.Byte() % 9) {
        case 0: {
            std::string text = in.Bytes(12);
            std::string attrs = in.Bytes(12);
            plat::headless::ImeCompose(hwnd, text, std::vector<BYTE>(attrs.begin(), attrs.end()), in.Int());
            break;
        }
        case 1: {
            std::string result = in.Bytes(12);
            plat::headless::ImeCommit(hwnd, result, in.Bytes(6));
            break;
        }
        case 2: {
            std::string attrs = in.Bytes(12);
            plat::headless::ImeChangeAttributes(hwnd, std::vector<BYTE>(attrs.begin(), attrs.end()), in.Int());
            break;
        }
        case 3: plat::headless::ImeSetOpen(hwnd, in.Byte() & 1); break;
        case 4: plat::headless::ImeSetConversion(hwnd, in.Byte()); break;
        case 5: {
            std::string text = in.Bytes(12);
            ImmSetCompositionStringW(ImmGetContext(hwnd), SCS_SETSTR, text.data(), DWORD(text.size()), nullptr, 0);
            break;
        }
        case 6: ImmNotifyIME(ImmGetContext(hwnd), NI_COMPOSITIONSTR, in.Byte() % 6, 0); break;
        case 7: {
            uint8_t which = in.Byte() % 3;
            if (which == 2)
                ImmAssociateContextEx(hwnd, nullptr, IACE_DEFAULT);
            else
                ImmAssociateContext(hwnd, which ? spare : nullptr);
            break;
        }
        default: {
            char16_t text[] = u"\uD55C";
            ImmEscapeW(GetKeyboardLayout(0), ImmGetContext(hwnd), IME_ESC_HANJA_MODE, text);
            break;
        }
        }
    }
    g_in = nullptr;
    // What the steps left queued (WM_CHAR from results, a paint) is handled.
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
    plat::headless::ResetServices();
    return 0;
}
