// The "Confirm" dialog: its layout from the resource's dialog units, its
// window, painting, input and modal loop, and the headless back end's
// scripted user.
#include "lumengine/platform/Cy_ConfirmDialog.h"

#include "lumengine/graphics/font/Cy_VGFontFace.h"
#include "lumengine/graphics/font/Cy_VGFontInfo.h"
#include "lumengine/graphics/painter/Cy_Brush.h"
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/graphics/painter/Cy_PainterFlat.h"
#include "lumengine/graphics/painter/Cy_Pen.h"
#include "lumengine/graphics/painter/Cy_TextLayout.h"
#include "lumengine/graphics/window/Cy_WindowImageBitmap.h"
#include "platform/debug/DebugOutput.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>

namespace lumrt {

namespace {

constexpr char16_t kClass[] = u"LumConfirmDialog";
// The dialog font's average character: 6 x 13 pixels, 4 x 8 dialog units.
constexpr int X(int units) { return units * 6 / 4; }
constexpr int Y(int units) { return units * 13 / 8; }
// The check square's side in pixels. MakeLayout reserves this width and Paint draws with it, so
// both must use the same value.
constexpr int kCheckMark = 13;

// What the scripted user and the tests share with DoModal. The mutex guards both containers, since
// Script, ShownDialogs and Reset may be called from a thread other than the dialog's.
struct ScriptState {
    std::mutex lock;
    // First in, first out: DoModal takes one step from the front for each dialog.
    std::deque<std::function<void(HWND, const Cy_ConfirmDialog::Layout&)>> steps;
    std::vector<Cy_ConfirmDialog::Shown> shown;
};

ScriptState& S()
{
    static ScriptState* script = new ScriptState;  // threads may use it while the process ends
    return *script;
}

// The state of one dialog. DoModal allocates it, hangs it on the window's user data for DialogProc
// to find, and deletes it after the window is destroyed.
struct DialogState {
    Cy_ConfirmDialog::Shown shown;
    // Set by End and tested by DoModal's loop; the window itself stays until that loop has
    // finished.
    bool ended = false;
    bool pressed = false;
    int pressedId = 0;
    Cy_WindowImageBitmap buffer;
    Cy_Painter painter;
};

Cy_VGFontInfo DialogFont()
{
    Cy_VGFontInfo font;
    // "MS Shell Dlg" is a Windows alias of the sans-serif face; here it is
    // the sans-serif face by name.
    (void)font.face.Set(u"DejaVu Sans, Sans");
    font.height = Cy_VGFontInfo::GetFontHeight(8);
    return font;
}

// The width in pixels of one run of text in the dialog's font. Without a font face, or when
// measuring fails and gives no width, each character counts as the average 6 pixels, so 10
// characters give 60 and the layout still has something to work with.
int MeasureRun(const char16_t* text, int length)
{
    if (length <= 0)
        return 0;
    Cy_VGFontFace* face = Cy_VGFontFace::GetFontFace(DialogFont());
    Cy_Rect out;
    if (!face || (CyTextMeasureRun(face, text, length, out, 8) < 0 && out.right <= 0))
        return length * 6;
    return out.right - out.left;
}

// The message's lines, split at "\r\n".
std::vector<Cy_XString> Lines(const Cy_XString& text)
{
    // There is at least one line, because the loop adds a line before it tests for the end.
    // "a\r\nb" gives "a" (the break found at 1), then goes on at 3 and gives "b".
    std::vector<Cy_XString> lines;
    int32_t at = 0;
    for (;;) {
        const int32_t end = text.Find(u"\r\n", at);
        lines.push_back(text.Mid(at, end < 0 ? -1 : end - at));
        if (end < 0)
            break;
        at = end + 2;
    }
    return lines;
}

// The right and bottom edges are outside, so a point on the border of two touching rectangles
// belongs to one of them, and an empty rectangle holds no point.
bool Inside(const Cy_Rect& r, int x, int y)
{
    return r.left <= x && x < r.right && r.top <= y && y < r.bottom;
}

Cy_Colorref Colour(uint8_t r, uint8_t g, uint8_t b)
{
    Cy_Colorref c;
    c.red = r;
    c.green = g;
    c.blue = b;
    c.alpha = 255;
    return c;
}

// Draws the whole dialog into the off-screen buffer and copies it to the window in one go, so no
// half-drawn state shows. An empty client area, or a buffer or painter that cannot be set up,
// leaves the window as it was.
void Paint(HWND hwnd, DialogState& d)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (width <= 0 || height <= 0 || !d.buffer.Init(width, height))
        return;
    const Cy_Rect all{0, 0, width, height};
    if (d.painter.AttachWindowBitmap(&d.buffer, &all, Colour(240, 240, 240), 0) != 0)
        return;
    Cy_Painter* p = &d.painter;
    const Cy_VGFontInfo font = DialogFont();
    const Cy_Colorref ink = Colour(0, 0, 0);
    const Cy_Pen frame(Colour(112, 112, 112));
    const Cy_ConfirmDialog::Layout& l = d.shown.layout;
    // The question mark of the icon.
    (void)CyPainterFillRect(p, Cy_Brush(Colour(32, 96, 192)), l.icon);
    (void)CyPainterDrawText(p, &font, Colour(255, 255, 255), l.icon, u"?", 1, 1 | 4, 1, 0, 0);
    // The message, its lines centred, top down.
    const std::vector<Cy_XString> lines = Lines(d.shown.message);
    // One line is 13 pixels high. The text control runs from 11 to 87, so rows start at 11, 24,
    // 37, 50, 63 and 76; a seventh would start at 89 and is not drawn.
    const int lineHeight = Y(8);
    for (size_t i = 0; i < lines.size(); ++i) {
        const Cy_Rect row{l.text.left, l.text.top + int(i) * lineHeight, l.text.right,
                          l.text.top + int(i + 1) * lineHeight};
        if (row.top >= l.text.bottom)
            break;
        (void)CyPainterDrawText(p, &font, ink, row, lines[i].GetString(), lines[i].GetLength(), 1 | 4, 1, 0, 0);
    }
    // The check box: its square, the mark, its text.
    const Cy_Rect box{l.checkBox.left, l.checkBox.top + 1, l.checkBox.left + kCheckMark,
                      l.checkBox.top + 1 + kCheckMark};
    (void)CyPainterFillRect(p, Cy_Brush(Colour(255, 255, 255)), box);
    (void)CyPainterDrawRectInset(p, frame, box);
    // The mark is a filled square 3 pixels in from each edge of the box, 13 - 6 = 7 pixels a side.
    if (d.shown.checked)
        (void)CyPainterFillRect(p, Cy_Brush(ink), {box.left + 3, box.top + 3, box.right - 3, box.bottom - 3});
    // The label starts 3 pixels after the square. MakeLayout adds 6 pixels to the text and the
    // square, which leaves the label 3 more than the measured text.
    const Cy_Rect label{box.right + 3, l.checkBox.top, l.checkBox.right, l.checkBox.bottom};
    (void)CyPainterDrawText(p, &font, ink, label, d.shown.checkText.GetString(), d.shown.checkText.GetLength(), 4, 1,
                            0, 0);
    // The two buttons; Yes is the default and has the darker frame.
    for (const auto& [rect, text, isDefault] :
         {std::tuple<Cy_Rect, const char16_t*, bool>{l.yes, u"Yes", true}, {l.no, u"No", false}}) {
        (void)CyPainterFillRect(p, Cy_Brush(Colour(225, 225, 225)), rect);
        (void)CyPainterDrawRectInset(p, isDefault ? Cy_Pen(Colour(0, 84, 153)) : frame, rect);
        (void)CyPainterDrawText(p, &font, ink, rect, text, int(std::char_traits<char16_t>::length(text)), 1 | 4, 1, 0,
                                0);
    }
    (void)d.buffer.Draw(hwnd, all);
}

// Only notes the answer. DoModal sees the flag once the message being dispatched returns, and does
// the destroying itself, so the state stays valid for the rest of the handler.
void End(HWND hwnd, DialogState& d, int answer)
{
    d.shown.answer = answer;
    d.ended = true;
    (void)hwnd;
}

void Toggle(HWND hwnd, DialogState& d)
{
    d.shown.checked = d.shown.checked ? 0 : 1;
    // No background erase is asked for, because Paint fills the whole client area.
    InvalidateRect(hwnd, nullptr, FALSE);
}

// A command from a control, as the dialog procedure takes it.
void Command(HWND hwnd, DialogState& d, int id)
{
    if (id == Cy_ConfirmDialog::kYes || id == Cy_ConfirmDialog::kNo)
        End(hwnd, d, id);
    else if (id == Cy_ConfirmDialog::kCheckBox)
        Toggle(hwnd, d);
}

// Only the buttons and the check box take clicks. 0 stands for no control, which works because no
// control has that id.
int ControlAt(const Cy_ConfirmDialog::Layout& l, int x, int y)
{
    for (int id : {Cy_ConfirmDialog::kYes, Cy_ConfirmDialog::kNo, Cy_ConfirmDialog::kCheckBox})
        if (Inside(l.Control(id), x, y))
            return id;
    return 0;
}

LRESULT DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The pointer is null while the window is being created and again once DoModal has cleared it
    // before destroying the window. Messages at those times get the default handling.
    auto* d = reinterpret_cast<DialogState*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!d)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps{};
        BeginPaint(hwnd, &ps);
        Paint(hwnd, *d);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_LBUTTONDOWN:
        d->pressedId = ControlAt(d->shown.layout, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        // A press beside the controls must not count: its id is 0, and a release beside them would
        // give 0 as well and match, so the flag is needed next to the id.
        d->pressed = d->pressedId != 0;
        return 0;
    case WM_LBUTTONUP: {
        // A click is a press and a release on the same control.
        const int id = ControlAt(d->shown.layout, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        const bool click = d->pressed && id == d->pressedId;
        // The press is used up by any release, whether or not it made a click.
        d->pressed = false;
        if (click)
            SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(uint32_t(id), 0), 0);
        return 0;
    }
    // The keys go through the same Command as the mouse, so both ways of answering have the same
    // effect.
    case WM_KEYDOWN:
        if (wParam == VK_RETURN)
            Command(hwnd, *d, Cy_ConfirmDialog::kYes);
        else if (wParam == VK_ESCAPE)
            Command(hwnd, *d, Cy_ConfirmDialog::kNo);
        else if (wParam == VK_SPACE)
            Command(hwnd, *d, Cy_ConfirmDialog::kCheckBox);
        return 0;
    case WM_COMMAND:
        Command(hwnd, *d, int(LOWORD(wParam)));
        return 0;
    // Closing the window counts as No. The default handling would destroy the window while
    // DoModal's loop still uses it.
    case WM_CLOSE:
        End(hwnd, *d, Cy_ConfirmDialog::kNo);
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

// The class is registered once per process. Registering the same name again would fail, so an
// existing class counts as success.
bool RegisterDialogClass()
{
    WNDCLASSEXW wc{};
    if (GetClassInfoExW(nullptr, kClass, &wc))
        return true;
    wc = WNDCLASSEXW{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DialogProc;
    wc.lpszClassName = kClass;
    return RegisterClassExW(&wc) != 0;
}

// The foreground window's centre, else the screen's.
void CentrePoint(int& x, int& y)
{
    RECT r{};
    HWND over = GetForegroundWindow();
    if (!over || !GetWindowRect(over, &r)) {
        r = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    x = (r.left + r.right) / 2;
    y = (r.top + r.bottom) / 2;
}

// Stores a copy, so the entry outlives the DialogState it came from.
void Record(const Cy_ConfirmDialog::Shown& shown)
{
    ScriptState& s = S();
    std::lock_guard<std::mutex> held(s.lock);
    s.shown.push_back(shown);
}

}  // namespace

// An id that names no control gives a default rectangle.
Cy_Rect Cy_ConfirmDialog::Layout::Control(int id) const
{
    switch (id) {
    case kYes:
        return yes;
    case kNo:
        return no;
    case kCheckBox:
        return checkBox;
    case kText:
        return text;
    case kIcon:
        return icon;
    default:
        return Cy_Rect{};
    }
}

Cy_ConfirmDialog::Layout Cy_ConfirmDialog::MakeLayout(int lineWidth, int checkWidth, int centreX, int centreY)
{
    Layout l;
    const int textWidth = X(180);
    const int buttonWidth = X(50);
    // The space between the buttons, from the resource's positions: 174 - 81 - 75 = 18 pixels.
    const int gap = X(116) - X(54) - buttonWidth;
    const int pair = 2 * buttonWidth + gap;
    // The dialog follows the text's width; never so narrow that the
    // buttons leave it.
    const int width = std::max(X(221) + std::max(lineWidth, 0) - textWidth, pair + 2 * X(7));
    const int height = Y(95);
    l.icon = {X(7), Y(7), X(7) + X(21), Y(7) + Y(20)};
    l.text = {X(34), Y(7), X(34) + std::max(lineWidth, 0), Y(7) + Y(47)};
    // The control is as wide as the square, its label and the spacing together, so square and text
    // are centred as one.
    const int checkBoxWidth = std::max(checkWidth, 0) + kCheckMark + 6;
    l.checkBox = {(width - checkBoxWidth) / 2, Y(57), (width - checkBoxWidth) / 2 + checkBoxWidth, Y(57) + Y(10)};
    const int left = (width - pair) / 2;
    l.yes = {left, Y(74), left + buttonWidth, Y(74) + Y(14)};
    l.no = {left + buttonWidth + gap, Y(74), left + pair, Y(74) + Y(14)};
    // The far edges are built from the near ones plus the size, so that halving an odd size loses
    // no pixel: 331 wide around 500 runs from 335 to 666.
    l.dialog = {centreX - width / 2, centreY - height / 2, centreX - width / 2 + width, centreY - height / 2 + height};
    return l;
}

// Splits the text with the same Lines that Paint uses, so the lines measured are the lines drawn.
int Cy_ConfirmDialog::MeasureLongestLine(const Cy_XString& text)
{
    int longest = 0;
    for (const Cy_XString& line : Lines(text))
        longest = std::max(longest, MeasureRun(line.GetString(), line.GetLength()));
    return longest;
}

int Cy_ConfirmDialog::DoModal(HWND owner, const Cy_XString& message, const Cy_XString& checkText, int* checked)
{
    // Cleared first, so that every early return leaves the caller with an unchecked box.
    if (checked)
        *checked = 0;
    // A null owner is allowed, but a handle that is no longer a window is refused. This comes
    // before a step is taken, so a refused call leaves the script as it was.
    if (owner && !IsWindow(owner))
        return 0;
    const bool headless = std::strcmp(plat::CurrentWindowBackend().Name(), "headless") == 0;
    std::function<void(HWND, const Layout&)> step;
    {
        ScriptState& s = S();
        std::lock_guard<std::mutex> held(s.lock);
        if (!s.steps.empty()) {
            // The step is moved out and run later without the lock, so it may itself call Script
            // or ShownDialogs, which take the same mutex.
            step = std::move(s.steps.front());
            s.steps.pop_front();
        }
    }
    DialogState* d = new (std::nothrow) DialogState;
    if (!d)
        return 0;
    d->shown.owner = owner;
    d->shown.message = message;
    d->shown.checkText = checkText;
    int cx = 0, cy = 0;
    CentrePoint(cx, cy);
    d->shown.layout = MakeLayout(MeasureLongestLine(message), MeasureRun(checkText.GetString(), checkText.GetLength()),
                                 cx, cy);
    // With no user and no step nothing would ever end the loop below. The dialog is recorded with
    // its layout but has no window, so its handle stays null.
    if (headless && !step) {
        plat::OutputDebugStringA("Confirm dialog: no answer scripted; answering No");
        d->shown.answer = kNo;
        Record(d->shown);
        delete d;
        return kNo;
    }

    // The owner may be a child window; it is its top-level window that must stop taking input.
    HWND root = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    // True only if the window was enabled before. A window already disabled, say by an outer modal
    // dialog, is left disabled at the end as well.
    const bool disabled = root && IsWindowEnabled(root);
    if (disabled)
        EnableWindow(root, FALSE);
    const Cy_Rect& r = d->shown.layout.dialog;
    RECT outer{r.left, r.top, r.right, r.bottom};
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    // The layout gives the size of the client area. The caption and border are added around it, so
    // that the controls' coordinates fit the window.
    AdjustWindowRectEx(&outer, style, FALSE, WS_EX_DLGMODALFRAME);
    HWND hwnd = RegisterDialogClass() ? CreateWindowExW(WS_EX_DLGMODALFRAME, kClass, u"Confirm", style, outer.left,
                                                        outer.top, outer.right - outer.left,
                                                        outer.bottom - outer.top, root, nullptr, nullptr, nullptr)
                                      : nullptr;
    // Nothing was shown, so the dialog is not recorded, and the owner gets its input back.
    if (!hwnd) {
        if (disabled)
            EnableWindow(root, TRUE);
        delete d;
        return 0;
    }
    d->shown.dialog = hwnd;
    // Must come before the window is shown and updated, or the first WM_PAINT would find no state
    // and draw nothing.
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(d));
    ShowWindow(hwnd, SW_SHOWNORMAL);
    SetForegroundWindow(hwnd);
    UpdateWindow(hwnd);
    // Runs before the loop starts. Clicks the step posts wait in the queue and are handled below
    // like a user's.
    if (step)
        step(hwnd, d->shown.layout);

    bool quit = false;
    WPARAM quitCode = 0;
    MSG msg{};
    while (!d->ended) {
        // Takes the messages of all the thread's windows, not just the dialog's, so the others go
        // on painting while it is open.
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        // WM_QUIT was meant for an outer loop. Its code is kept and posted again once the dialog
        // is gone.
        if (got == 0) {
            quit = true;
            quitCode = msg.wParam;
            break;
        }
        if (got < 0)
            break;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // The owner comes back before the dialog goes, so the activation
    // returns to it.
    if (disabled && IsWindow(root))
        EnableWindow(root, TRUE);
    // Detached before the window is destroyed, so the messages sent during destruction no longer
    // reach the state.
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    DestroyWindow(hwnd);
    if (!d->ended)
        d->shown.answer = 0;
    const int answer = d->shown.answer;
    // The box counts only with Yes. The record still holds the box's real state, so a checked box
    // answered with No gives the caller 0 and the record 1.
    if (checked)
        *checked = answer == kYes ? d->shown.checked : 0;
    Record(d->shown);
    delete d;
    if (quit)
        PostQuitMessage(int(quitCode));
    return answer;
}

void Cy_ConfirmDialog::Script(std::function<void(HWND, const Layout&)> step)
{
    ScriptState& s = S();
    std::lock_guard<std::mutex> held(s.lock);
    s.steps.push_back(std::move(step));
}

// Posts rather than sends, so the click is handled by the modal loop after a step has returned. In
// a dialog 361 pixels wide Yes covers 96 to 171 by 120 to 142, so the click lands at (133, 131).
// Does nothing once the dialog has let go of its state.
void Cy_ConfirmDialog::Click(HWND dialog, int id)
{
    auto* d = reinterpret_cast<DialogState*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
    if (!d)
        return;
    const Cy_Rect r = d->shown.layout.Control(id);
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    PostMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(dialog, WM_LBUTTONUP, 0, at);
}

std::vector<Cy_ConfirmDialog::Shown> Cy_ConfirmDialog::ShownDialogs()
{
    ScriptState& s = S();
    std::lock_guard<std::mutex> held(s.lock);
    // A copy made under the lock, which later dialogs and Reset do not change.
    return s.shown;
}

void Cy_ConfirmDialog::Reset()
{
    ScriptState& s = S();
    std::lock_guard<std::mutex> held(s.lock);
    s.steps.clear();
    s.shown.clear();
}

}  // namespace lumrt
