// The message box's face: the table for a box, its dialog procedure (the
// answers and the drawn icon), and the face object the window layer calls.
//
// Layout, in dialog units: a 7-unit margin; the icon (21 x 20) at the top
// left; the text beside it, one 8-unit line per text line, about 4 units a
// character; the buttons (50 x 14, 4 apart) centred in a row 10 units below
// whichever of icon and text ends lower. The icon is drawn on the face.
// The units are a guess made before the box has a font: once it has one,
// the text is measured in it and the box grows by what the text needs
// more (a line of the font is taller than 8 units, and a long line may
// wrap once more), so no row of a glyph is cut.
#include "lummfc/dialog/MessageBoxFace.h"

#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/window/CPaintDC.h"
#include "lumstrings/strings/CString.h"
#include "platform/debug/DebugOutput.h"
#include "platform/window/WinControls.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

constexpr short kMargin = 7;
constexpr short kIconSize = 21;
constexpr short kButtonWidth = 50;
constexpr short kButtonHeight = 14;
constexpr short kButtonGap = 4;
constexpr short kLineHeight = 8;
constexpr short kCharWidth = 4;
constexpr short kMaxTextWidth = 240;

struct ButtonFace {
    int id;
    const char16_t* text;
};

std::vector<ButtonFace> ButtonsOf(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{IDOK, u"OK"}, {IDCANCEL, u"Cancel"}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, u"&Abort"}, {IDRETRY, u"&Retry"}, {IDIGNORE, u"&Ignore"}};
    case MB_YESNOCANCEL:
        return {{IDYES, u"&Yes"}, {IDNO, u"&No"}, {IDCANCEL, u"Cancel"}};
    case MB_YESNO:
        return {{IDYES, u"&Yes"}, {IDNO, u"&No"}};
    case MB_RETRYCANCEL:
        return {{IDRETRY, u"&Retry"}, {IDCANCEL, u"Cancel"}};
    case MB_CANCELTRYCONTINUE:
        return {{IDCANCEL, u"Cancel"}, {IDTRYAGAIN, u"&Try Again"}, {IDCONTINUE, u"&Continue"}};
    default:
        return {{IDOK, u"OK"}};
    }
}

bool HasButton(UINT type, int id)
{
    for (const ButtonFace& b : ButtonsOf(type))
        if (b.id == id)
            return true;
    return false;
}

// The text's size in dialog units, wrapping lines longer than the widest
// the box allows.
void TextSize(const std::u16string& text, short* cx, short* cy)
{
    int lines = 0;
    int widest = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(u'\n', start);
        if (end == std::u16string::npos)
            end = text.size();
        size_t length = end - start;
        if (length > 0 && text[end - 1] == u'\r')
            --length;
        const int width = static_cast<int>(length) * kCharWidth;
        lines += std::max(1, (width + kMaxTextWidth - 1) / kMaxTextWidth);
        widest = std::max(widest, std::min<int>(width, kMaxTextWidth));
        start = end + 1;
    }
    *cx = static_cast<short>(std::max(widest, 8));
    *cy = static_cast<short>(lines * kLineHeight);
}

// The icon the box shows (the MB_ICON kind), as its colour and mark.
struct IconFace {
    COLORREF disc;
    char16_t mark;
};

bool IconOf(UINT type, IconFace* out)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        *out = {RGB(208, 48, 48), u'x'};
        return true;
    case MB_ICONQUESTION:
        *out = {RGB(32, 96, 192), u'?'};
        return true;
    case MB_ICONEXCLAMATION:
        *out = {RGB(224, 176, 32), u'!'};
        return true;
    case MB_ICONASTERISK:
        *out = {RGB(32, 96, 192), u'i'};
        return true;
    default:
        return false;
    }
}

// The marks on a 5 x 7 grid, a row a string.
const char* const* MarkRows(char16_t mark)
{
    static const char* const bang[] = {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."};
    static const char* const query[] = {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."};
    static const char* const info[] = {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."};
    static const char* const cross[] = {"#...#", ".#.#.", "..#..", "..#..", ".#.#.", "#...#", "....."};
    switch (mark) {
    case u'!':
        return bang;
    case u'?':
        return query;
    case u'i':
        return info;
    default:
        return cross;
    }
}

// A disc of the icon's colour with its mark in white, `size` pixels wide,
// at (left, top).
void DrawIcon(CDC& dc, int left, int top, int size, const IconFace& icon)
{
    CBrush disc(icon.disc);
    CBrush* oldBrush = dc.SelectObject(&disc);
    CGdiObject* oldPen = dc.SelectStockObject(NULL_PEN);
    dc.Ellipse(left, top, left + size, top + size);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    const int cell = std::max(1, size / 10);
    const int markLeft = left + (size - 5 * cell) / 2;
    const int markTop = top + (size - 7 * cell) / 2;
    const char* const* rows = MarkRows(icon.mark);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x)
            if (rows[y][x] == '#')
                dc.FillSolidRect(markLeft + x * cell, markTop + y * cell, cell, cell, RGB(255, 255, 255));
}

RECT ChildRect(HWND box, HWND child)
{
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Grows the text to what its font draws at its width, and moves the
// buttons and the box's bottom down by as much.
void FitText(HWND box)
{
    const HWND text = GetDlgItem(box, lummfc::kMessageBoxTextId);
    if (text == nullptr)
        return;
    const RECT shown = ChildRect(box, text);
    std::u16string value(static_cast<size_t>(GetWindowTextLengthW(text)), u'\0');
    if (!value.empty())
        value.resize(static_cast<size_t>(GetWindowTextW(text, value.data(), static_cast<int>(value.size()) + 1)));
    CClientDC dc(static_cast<HWND>(nullptr));
    const HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(text, WM_GETFONT, 0, 0));
    const HGDIOBJ old = font ? dc.SelectObject(font) : nullptr;
    RECT needed{0, 0, shown.right - shown.left, 0};
    dc.DrawText(value.c_str(), static_cast<int>(value.size()), &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX |
                                                                            DT_EXPANDTABS);
    if (old)
        dc.SelectObject(old);
    const int more = (needed.bottom - needed.top) - (shown.bottom - shown.top);
    if (more <= 0)
        return;
    MoveWindow(text, shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top + more, TRUE);
    for (HWND c = GetWindow(box, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        if (c == text)
            continue;
        const RECT r = ChildRect(box, c);
        MoveWindow(c, r.left, r.top + more, r.right - r.left, r.bottom - r.top, TRUE);
    }
    RECT outer{};
    GetWindowRect(box, &outer);
    MoveWindow(box, outer.left, outer.top - more / 2, outer.right - outer.left, outer.bottom - outer.top + more, TRUE);
}

INT_PTR BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam)
{
    const UINT type = static_cast<UINT>(GetWindowLongPtrW(box, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowLongPtrW(box, DWLP_USER, lParam);
        FitText(box);
        const LRESULT def = SendMessageW(box, DM_GETDEFID, 0, 0);
        if (HWND button = GetDlgItem(box, LOWORD(static_cast<DWORD>(def))))
            SendMessageW(box, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(button), TRUE);
        return FALSE;
    }
    case WM_COMMAND: {
        const int id = LOWORD(static_cast<DWORD>(wParam));
        if (HasButton(type, id))
            EndDialog(box, id);
        else if (id == IDCANCEL && (type & MB_TYPEMASK) == MB_OK)
            EndDialog(box, IDOK);
        return TRUE;
    }
    case WM_PAINT: {
        IconFace icon{};
        if (!IconOf(type, &icon))
            return FALSE;
        RECT place{kMargin, kMargin, kMargin + kIconSize, kMargin + kIconSize};
        MapDialogRect(box, &place);
        lummfc::PaintDialogFace(box,
                                [&](CDC& dc) { DrawIcon(dc, place.left, place.top, place.right - place.left, icon); });
        return TRUE;
    }
    default:
        return FALSE;
    }
}

class DialogMessageBoxFace final : public plat::MessageBoxFace {
public:
    HWND CreateBox(const plat::MessageBoxRequest& request) override
    {
        const DialogTemplate t = lummfc::MessageBoxTemplate(request.text, request.caption, request.type);
        return CreateDialogIndirectParamW(nullptr, &t, request.owner, &BoxProc, static_cast<LPARAM>(request.type));
    }

    int RunBox(HWND box) override
    {
        const INT_PTR answer = lummfc::RunModalDialogLoop(box, {}, true);
        return answer > 0 ? static_cast<int>(answer) : 0;
    }
};

DialogMessageBoxFace& TheFace()
{
    static DialogMessageBoxFace* face = new DialogMessageBoxFace;  // outlives the layer's last box
    return *face;
}

struct CaptionState {
    std::mutex mutex;
    std::u16string caption;
};

CaptionState& Caption()
{
    static CaptionState* state = new CaptionState;
    return *state;
}

}  // namespace

DialogTemplate lummfc::MessageBoxTemplate(const std::u16string& text, const std::u16string& caption, UINT type)
{
    DialogTemplate t;
    t.caption = caption;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT;
    t.exStyle = WS_EX_DLGMODALFRAME;

    IconFace icon{};
    const bool hasIcon = IconOf(type, &icon);
    short textCx = 0;
    short textCy = 0;
    TextSize(text, &textCx, &textCy);
    const short textX = hasIcon ? short(kMargin + kIconSize + kMargin) : kMargin;
    const short textY = hasIcon && textCy < kIconSize ? short(kMargin + (kIconSize - textCy) / 2) : kMargin;
    const short contentBottom = std::max<short>(short(textY + textCy), hasIcon ? short(kMargin + kIconSize) : 0);

    const std::vector<ButtonFace> buttons = ButtonsOf(type);
    const short count = static_cast<short>(buttons.size());
    const short rowWidth = short(count * kButtonWidth + (count - 1) * kButtonGap);
    t.cx = std::max<short>(short(textX + textCx + kMargin), short(rowWidth + 2 * kMargin));
    const short rowY = short(contentBottom + 10);
    t.cy = short(rowY + kButtonHeight + kMargin);

    t.items.push_back(
        {u"Static", kMessageBoxTextId, text, textX, textY, textCx, textCy, DWORD(WS_VISIBLE) | SS_NOPREFIX});
    const size_t defIndex = std::min<size_t>((type >> 8) & 0x3, buttons.size() - 1);
    short x = short((t.cx - rowWidth) / 2);
    for (size_t i = 0; i < buttons.size(); ++i) {
        DWORD style = DWORD(WS_VISIBLE | WS_TABSTOP) | (i == defIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        if (i == 0)
            style |= WS_GROUP;
        t.items.push_back({u"Button", buttons[i].id, buttons[i].text, x, rowY, kButtonWidth, kButtonHeight, style});
        x = short(x + kButtonWidth + kButtonGap);
    }
    return t;
}

void lummfc::InstallMessageBoxFace()
{
    plat::SetMessageBoxFace(&TheFace());
}

void lummfc::RemoveMessageBoxFace()
{
    if (plat::GetMessageBoxFace() == &TheFace())
        plat::SetMessageBoxFace(nullptr);
}

void lummfc::SetMessageBoxCaption(const std::u16string& caption)
{
    CaptionState& s = Caption();
    std::lock_guard lock(s.mutex);
    s.caption = caption;
}

std::u16string lummfc::MessageBoxCaption()
{
    CaptionState& s = Caption();
    std::lock_guard lock(s.mutex);
    return s.caption;
}

int AfxMessageBox(LPCWSTR text, UINT type, UINT)
{
    if ((type & MB_ICONMASK) == 0) {
        const UINT kind = type & MB_TYPEMASK;
        type |= kind == MB_YESNO || kind == MB_YESNOCANCEL ? MB_ICONQUESTION : MB_ICONEXCLAMATION;
    }
    HWND active = GetActiveWindow();
    HWND owner = active != nullptr ? GetAncestor(active, GA_ROOTOWNER) : nullptr;
    const std::u16string caption = lummfc::MessageBoxCaption();
    return MessageBoxW(owner, text, caption.c_str(), type);
}

int AfxMessageBox(UINT promptId, UINT type, UINT helpId)
{
    CString prompt;
    if (!prompt.LoadString(promptId)) {
        plat::OutputDebugStringA("AfxMessageBox: no string of that id\n");
        return 0;
    }
    return AfxMessageBox(prompt.GetString(), type, helpId == static_cast<UINT>(-1) ? promptId : helpId);
}
