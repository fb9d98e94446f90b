// Fuzzes the edit model with streams of keys, characters, edit-menu
// commands, mouse presses, selections, property changes and IME
// compositions delivered through the window's input context. Hunts for
// crashes, sanitizer faults and hangs, and checks after every step that
// the value and the display text are valid UTF-16 (no lone surrogate),
// that the value stays within the max length, that the display is the
// value with its carriage-return line-feed pairs shown as line feeds, and
// that the lines and the caret stay inside the display text.
#include "fuzz/FuzzFonts_p.h"
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/scenegraph/Cy_SGNode.h"
#include "lumengine/text/Cy_InputContext.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace lumrt;

// Characters measure at fixed widths (wide ones for 'W' and from 0x3000
// up): the target is the model, not the font layer.
class FixedWidthModel : public Cy_InputContext {
public:
    // Each UTF-16 unit is measured alone, so a surrogate pair counts as two wide units, 48 in all.
    // For example, "aW" followed by a tab gives 7 + 24 + 32 = 63.
    int32_t GetTextWidth(const char16_t* text, int32_t length) override
    {
        int32_t w = 0;
        for (int32_t i = 0; i < length; ++i)
            w += text[i] == u'W' || text[i] >= 0x3000 ? 24 : text[i] == u'\t' ? 32 : 7;
        return w;
    }
    // Empty or null text returns -1 and leaves out untouched. Otherwise the width comes from
    // GetTextWidth, so both measurements agree, and the height is fixed at 15.
    int GetTextExtent(const char16_t* text, int32_t length, Cy_Rect& out) override
    {
        if (!text || length <= 0)
            return -1;
        out = Cy_Rect{0, 0, GetTextWidth(text, length), 15};
        return 0;
    }
};

// The model the window procedure forwards to. It points at a local of the running test call, so it
// must be null whenever no call is running.
Cy_InputContext* g_model = nullptr;

// The range test takes in the Win32 start, end and composition messages, which are numbered in a
// row. Other messages go to DefWindowProcW, because the test loop hands keys, characters and mouse
// presses to the model directly.
LRESULT Route(HWND hwnd, UINT msg, WPARAM w, LPARAM l)
{
    if (g_model && msg >= WM_IME_STARTCOMPOSITION && msg <= WM_IME_COMPOSITION) {
        MSG m{hwnd, msg, w, l, 0, {}};
        return g_model->PreTranslateMessage(m);
    }
    return DefWindowProcW(hwnd, msg, w, l);
}

// The window and node that successive inputs share, while each input gets its own model. The
// window must exist before the node is tied to it.
struct Bench {
    Cy_Window window;
    Cy_SGNode node{NODE_INPUT};
    Bench()
    {
        window.painter = new Cy_Painter;
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = Route;
        wc.lpszClassName = u"LumEditFuzz";
        RegisterClassExW(&wc);
        window.hwnd = CreateWindowExW(0, wc.lpszClassName, u"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                      nullptr, nullptr, nullptr);
        node.SetWindow(&window);
    }
};

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

bool ValidUtf16(const Cy_XString& s)
{
    const char16_t* p = s.GetString();
    for (int32_t i = 0; i < s.GetLength(); ++i) {
        if (IsHigh(p[i])) {
            if (i + 1 >= s.GetLength() || !IsLow(p[i + 1]))
                return false;
            // Stepping over the low half here means that a low surrogate met by the loop itself
            // has no partner. D83D DE00 passes, while DE00 alone or D83D at the end fails.
            ++i;
        } else if (IsLow(p[i])) {
            return false;
        }
    }
    return true;
}

void Check(const Cy_InputContext& m, int32_t maxLength, bool password)
{
    const Cy_XString& v = m.GetValue();
    const Cy_XString& d = m.GetDisplayText();
    if (!ValidUtf16(v) || !ValidUtf16(d))
        abort();
    // A limit of 0 means no limit. Length counts UTF-16 units, so a line break stored as a pair
    // uses two of them.
    if (maxLength > 0 && v.GetLength() > maxLength)
        abort();
    // Rebuilds the expected display from the value. A password shows one star per unit, line
    // breaks included: "a\r\nb" gives four stars, but three units in plain form. A carriage return
    // with no line feed after it is kept.
    std::u16string want;
    for (int32_t i = 0; i < v.GetLength(); ++i) {
        const char16_t c = v.GetString()[i];
        if (password)
            want += u'*';
        else if (!(c == u'\r' && i + 1 < v.GetLength() && v.GetString()[i + 1] == u'\n'))
            want += c;
    }
    if (want != std::u16string(d.GetString(), size_t(d.GetLength())))
        abort();
    // The caret counts display units, not value units, and may stand just past the last one.
    if (m.GetCaretPos() < 0 || m.GetCaretPos() > d.GetLength())
        abort();
    const auto& starts = m.GetLineStarts();
    // Starts may repeat and may equal the text length, as for an empty last line, but they may not
    // go backwards.
    for (int32_t i = 0; i < starts.GetSize(); ++i)
        if (starts[i] < 0 || starts[i] > d.GetLength() || (i > 0 && starts[i] < starts[i - 1]))
            abort();
}

// A valid run of UTF-16 from the input: BMP units outside the surrogates,
// a pair now and then, and line breaks.
std::u16string Units(const uint8_t*& p, const uint8_t* end, size_t most)
{
    std::u16string out;
    // The limit is tested before each addition, so a pair added last can make the result one unit
    // longer than most. With most at 0 no input is consumed. A 0xFF byte is consumed and ends the
    // run early.
    while (p < end && out.size() < most) {
        const uint8_t b = *p++;
        if (b == 0xFF)
            break;
        // The literal has ten characters, so remainder 10 picks its terminating zero and the text
        // can hold a NUL unit. Callers must therefore pass lengths along.
        if (b < 0x60)
            out += char16_t(u" \r\n\tabcW,."[b % 11]);
        else if (b < 0xC0)
            out += char16_t(0x20 + b);
        else if (b < 0xE0)
            out += char16_t(0xAC00 + b);
        else
            out += u"\U0001F600";
    }
    return out;
}

std::string Utf8(const std::u16string& s)
{
    Cy_XString x(s.data(), int32_t(s.size()));
    return x.ToUtf8String();
}

}  // namespace

// Runs once before the first input, so the font setting is in place before the shared Bench is
// built.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    lumrt::fuzz::UseTestFonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Bench bench;
    if (size < 3)
        return 0;
    const uint8_t* p = data;
    const uint8_t* end = data + size;
    static const uint32_t kWraps[] = {0, 0x10, 0x30, 0x50, 0x90, 0x70};
    // Bits 0-2 set the width, bit 3 multiline, bits 4-7 the wrap entry and bit 7 also password.
    // For example, 0x9A gives width 20 + 2 * 15 = 50, multiline, wrap entry 9 % 6 = 3, and
    // password on.
    const uint8_t shape = *p++;
    const int32_t maxLength = (*p++) % 24;
    const bool password = shape & 0x80;
    FixedWidthModel m;
    g_model = &m;
    Cy_VGFontInfo font;
    font.face = Cy_XString(u"DejaVu Sans");
    font.height = -13;
    m.AttachNode(&bench.node);
    m.SetFontInfo(font);
    m.SetClientRect(20 + (shape & 0x7) * 15, 40);
    m.SetUseMultiline(shape & 0x8);
    m.SetWordWrap(kWraps[(shape >> 4) % 6]);
    m.SetPassword(password);
    m.SetMaxLength(maxLength);
    static const WPARAM kKeys[] = {VK_BACK, VK_DELETE, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END,
                                   VK_PRIOR, VK_NEXT, VK_INSERT, 'A', 'C', 'V', 'X'};
    int steps = 0;
    // The step cap bounds the time one input can take. An operation byte that ends the input gets
    // argument 0.
    while (p < end && steps++ < 400) {
        const uint8_t op = *p++;
        const uint8_t arg = p < end ? *p++ : 0;
        MSG msg{bench.window.hwnd, 0, 0, 0, 0, {}};
        switch (op % 12) {
        case 0:
        case 1:
            // The same byte picks modifiers and key: 0x49 is 73, so Control is held and 73 % 15 =
            // 13 picks 'V'. Both modifiers are released afterwards so that they don't leak into
            // later steps.
            if (arg & 0x80)
                plat::headless::KeyDown(VK_SHIFT);
            if (arg & 0x40)
                plat::headless::KeyDown(VK_CONTROL);
            msg.message = WM_KEYDOWN;
            msg.wParam = kKeys[arg % 15];
            m.PreTranslateMessage(msg);
            plat::headless::KeyUp(VK_SHIFT);
            plat::headless::KeyUp(VK_CONTROL);
            break;
        case 2:
        case 3: {
            const std::u16string c = Units(p, end, 1);
            msg.message = WM_CHAR;
            // One WM_CHAR carries one unit, so a pair, like an empty run, is replaced by 'z'
            // rather than sent as half a character.
            msg.wParam = c.empty() || IsHigh(c[0]) ? u'z' : c[0];
            m.PreTranslateMessage(msg);
            break;
        }
        // The composition is left pending, so later steps can edit, move focus or commit while it
        // is open.
        case 4: plat::headless::ImeSetOpen(bench.window.hwnd, true);
                plat::headless::ImeCompose(bench.window.hwnd, Utf8(Units(p, end, arg % 5)));
                break;
        case 5: plat::headless::ImeCommit(bench.window.hwnd, Utf8(Units(p, end, arg % 4))); break;
        case 6: {
            std::u16string v = Units(p, end, arg % 40);
            // Cutting to the limit can split a pair, so a trailing high half is dropped. With
            // limit 3, two letters and an emoji shrink from four units to three, then to two.
            if (maxLength > 0 && v.size() > size_t(maxLength))
                v.resize(size_t(maxLength));
            if (!v.empty() && IsHigh(v.back()))
                v.pop_back();
            m.SetValue(Cy_XString(v.data(), int32_t(v.size())), 0);
            break;
        }
        // The positions are deliberately not fitted to the text: they can be reversed, past the
        // end or -1. Argument 6 gives 6 and 42 % 40 - 1 = 1.
        case 7: m.SetSelect(arg % 32, (arg * 7) % 40 - 1, 0, 1, 0); break;
        case 8:
            msg.message = arg & 1 ? WM_LBUTTONDOWN : arg & 2 ? WM_LBUTTONUP : WM_LBUTTONDBLCLK;
            // The high word is y (0-59) and the low word x (0-199), so points can fall outside the
            // client area, which is 40 high and at most 125 wide.
            msg.lParam = LPARAM(((arg % 60) << 16) | (arg * 3 % 200));
            m.PreTranslateMessage(msg);
            break;
        case 9: msg.message = WM_COMMAND; msg.wParam = 40004 + arg % 5; m.PreTranslateMessage(msg); break;
        case 10: m.SetInsertMode(arg & 1); m.SetWordWrap(kWraps[arg % 6]); break;
        default:
            if (arg & 1)
                m.KillFocus();
            else
                m.SetFocus();
            break;
        }
        // Printed before Check, so the state that makes it abort is already in the trace.
        if (getenv("EDITFUZZ_TRACE")) {
            fprintf(stderr, "op %d arg %d caret %d value:", op % 12, arg, m.GetCaretPos());
            for (int32_t i = 0; i < m.GetValue().GetLength(); ++i)
                fprintf(stderr, " %04x", m.GetValue().GetString()[i]);
            fprintf(stderr, "\n");
        }
        Check(m, maxLength, password);
    }
    // Lines laid out a paragraph at a time over the edits are the lines a whole
    // layout of the final text gives.
    m.Relayout(0);
    FixedWidthModel whole;
    whole.AttachNode(&bench.node);
    whole.SetFontInfo(font);
    whole.SetClientRect(m.GetClientRect());
    whole.SetUseMultiline(shape & 0x8);
    whole.SetPassword(password);
    whole.SetValue(m.GetValue(), 0);
    // Read from the model, not from the header byte, since a step may have changed the wrapping.
    whole.SetWordWrap(m.GetWrapFlags());
    const auto& a = m.GetLineStarts();
    const auto& b = whole.GetLineStarts();
    if (getenv("EDITFUZZ_TRACE")) {
        fprintf(stderr, "lines:");
        for (int32_t i = 0; i < a.GetSize(); ++i)
            fprintf(stderr, " %d", a[i]);
        fprintf(stderr, " / whole:");
        for (int32_t i = 0; i < b.GetSize(); ++i)
            fprintf(stderr, " %d", b[i]);
        fprintf(stderr, "\n");
    }
    // Equal counts must be established first, because the loop below indexes both arrays by the
    // size of one.
    if (a.GetSize() != b.GetSize())
        abort();
    for (int32_t i = 0; i < a.GetSize(); ++i)
        if (a[i] != b[i])
            abort();
    const auto& ra = m.GetLineRects();
    const auto& rb = whole.GetLineRects();
    if (ra.GetSize() != rb.GetSize())
        abort();
    // Only widths are compared, so lines shifted sideways still match: 12 to 62 equals 0 to 50.
    for (int32_t i = 0; i < ra.GetSize(); ++i)
        if (ra[i].right - ra[i].left != rb[i].right - rb[i].left)
            abort();
    // Focus is dropped while the model is still reachable through Route. The pointer is then
    // cleared because the window outlives this local model.
    m.KillFocus();
    g_model = nullptr;
    return 0;
}
