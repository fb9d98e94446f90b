// The credentials dialog (see Cy_AuthDialog.h): its string table,
// its controls and the dialog procedure Cy_Window::_CyAuthDlgWndProc.
#include "lumcore/PlatformLib/Comm/Cy_AuthDialog.h"

#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumbase/text/Cy_CodePage.h"
#include "platform/window/WinUser.h"

#include <vector>

namespace {

// Runs a modal credentials dialog made of plain windows instead of a system dialog resource.
// RunAuthDialog keeps the state on its stack, publishes it through m_authDialog, creates the
// controls, sends WM_INITDIALOG and pumps messages until the state is marked ended. The item
// procedure collects typed text in the state and turns clicks, Enter and Escape into WM_COMMAND;
// the dialog procedure answers that by filling the caller's request or cancelling. The state is
// reachable only between WM_INITDIALOG and the teardown, where typed text is wiped before the
// windows go.
constexpr char16_t kDialogClass[] = u"CyAuthDialog";
constexpr char16_t kItemClass[] = u"CyAuthDialogItem";

enum ItemKind { Static, Edit, PasswordEdit, CheckBox, Button };

struct StringRow {
    unsigned id;
    unsigned language;
    const char* text;
};

// The library's strings exist in English only; the neutral language finds
// them, a Korean or Japanese one does not.
constexpr StringRow kStrings[] = {
    {21002, 1033, "User Name(&U):"},    {21003, 1033, "Password(&P):"}, {21004, 1033, "Remember Password(&R)"},
    {21005, 1033, "OK"},                {21006, 1033, "Cancel"},        {21007, 1033, "Connect to %s"},
};

struct ItemTemplate {
    int id;
    ItemKind kind;
    const char16_t* text;
    RECT rect;
};

// The dialog's template: 188 x 113 dialog units of the system font.
constexpr int kDialogWidth = 376;
// Two pixels for each dialog unit: 188 x 2 = 376 and 113 x 2 = 226.
constexpr int kDialogHeight = 226;
// Rectangles are left, top, right, bottom inside the dialog, so OK at {186, 180, 266, 206} is 80
// wide and 26 high. The texts here remain on screen where the string table has none for the
// language.
constexpr ItemTemplate kItems[] = {
    {CY_AUTHDLG_PROMPT, Static, u"Proxy Authentication", {60, 10, 366, 50}},
    {CY_AUTHDLG_USERLABEL, Static, u"User Name(&U):", {10, 60, 130, 80}},
    {CY_AUTHDLG_USERNAME, Edit, u"", {140, 58, 366, 80}},
    {CY_AUTHDLG_PASSWORDLABEL, Static, u"Password(&P):", {10, 92, 130, 112}},
    {CY_AUTHDLG_PASSWORD, PasswordEdit, u"", {140, 90, 366, 112}},
    {CY_AUTHDLG_REMEMBER, CheckBox, u"Remember Password (&R)", {140, 122, 366, 142}},
    {CY_AUTHDLG_OK, Button, u"OK", {186, 180, 266, 206}},
    {CY_AUTHDLG_CANCEL, Button, u"Cancel", {276, 180, 356, 206}},
};

}  // namespace

// What one running dialog holds; reached from its windows through the
// Cy_Window in the dialog's user data.
struct Cy_AuthDialogState {
    struct Item {
        int id;
        ItemKind kind;
        HWND hwnd;
        std::u16string text;  // what the user typed into an edit
        int checked;
    };

    // The pointer goes into the items vector and would dangle if the vector grew. RunAuthDialog
    // adds every item before WM_INITDIALOG makes the state reachable, so lookups meet a finished
    // list.
    Item* Find(int id)
    {
        for (Item& item : items)
            if (item.id == id)
                return &item;
        return nullptr;
    }
    Item* Find(HWND hwnd)
    {
        for (Item& item : items)
            if (item.hwnd == hwnd)
                return &item;
        return nullptr;
    }
    // The loop sees the end with its next message, so one is posted: an
    // end from a call made outside the loop does not leave it waiting.
    void End(INT_PTR value)
    {
        result = value;
        ended = 1;
        if (dialog)
            PostMessageW(dialog, WM_NULL, 0, 0);
    }

    CY_AUTHINFO_REQUEST* request = nullptr;
    HWND dialog = nullptr;
    std::vector<Item> items;
    int ended = 0;
    // 1 after OK, 0 after a cancel.
    INT_PTR result = 0;
};

namespace {

// Null until WM_INITDIALOG has stored the window, and again once RunAuthDialog has cleared the
// user data; callers then fall back to default handling.
Cy_AuthDialogState* StateOfDialog(HWND dialog)
{
    auto* window = reinterpret_cast<Cy_Window*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
    return window ? window->GetAuthDialogState() : nullptr;
}

// Returns a copy because the converted buffer dies with this function. Empty input, or a
// conversion that yields no buffer, gives an empty string.
std::u16string Utf16(const Cy_XString& text)
{
    std::u16string wide;
    const int length = text.GetLength();
    if (length <= 0)
        return wide;
    Cy_WString converted;
    converted.Set(text.GetString(), length);
    const char16_t* units = converted.GetString();
    if (units)
        wide.assign(units);
    return wide;
}

// Adapts the dialog procedure's convention to a window class: non-zero means handled and becomes
// 0, while zero passes the message on to the default procedure.
LRESULT DialogClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (Cy_Window::_CyAuthDlgWndProc(hwnd, message, wParam, lParam))
        return 0;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Serves every kind of control and picks the behaviour by item->kind. While the controls are being
// created the state cannot be found yet, so those messages take the default road.
LRESULT ItemClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND dialog = GetParent(hwnd);
    Cy_AuthDialogState* state = dialog ? StateOfDialog(dialog) : nullptr;
    Cy_AuthDialogState::Item* item = state ? state->Find(hwnd) : nullptr;
    if (!item)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    const bool edit = item->kind == Edit || item->kind == PasswordEdit;
    switch (message) {
    case WM_LBUTTONDOWN:
        if (edit)
            SetFocus(hwnd);
        return 0;
    case WM_LBUTTONUP:
        if (item->kind == CheckBox)
            item->checked = !item->checked;
        else if (item->kind == Button)
            SendMessageW(dialog, WM_COMMAND, WPARAM(item->id), LPARAM(hwnd));
        return 0;
    case WM_CHAR: {
        if (!edit)
            break;
        const char16_t ch = char16_t(wParam);
        if (ch == u'\r') {
            // Sent, not posted: the dialog procedure has stored the fields and marked the end
            // before this returns. The item stays valid because the state lives until the loop is
            // left.
            SendMessageW(dialog, WM_COMMAND, WPARAM(CY_AUTHDLG_OK), 0);
            return 0;
        }
        if (ch == 0x1B) {
            SendMessageW(dialog, WM_COMMAND, WPARAM(CY_AUTHDLG_CANCEL), 0);
            return 0;
        }
        if (ch == u'\b') {
            if (!item->text.empty()) {
                // Overwritten before the string shrinks, so the final wipe, which covers only the
                // current length, does not miss a deleted character.
                item->text.back() = 0;
                item->text.pop_back();
            }
        } else if (ch >= 0x20) {
            if (item->text.size() == item->text.capacity()) {
                // Growing would leave the old buffer behind unwiped.
                std::u16string larger;
                // Reserved before the copy so that the text and the character about to be added
                // fit one buffer. A capacity of 15 asks for 15 * 2 + 16 = 46.
                larger.reserve(item->text.capacity() * 2 + 16);
                larger = item->text;
                CySecureWipe(item->text);
                item->text.swap(larger);
            }
            item->text.push_back(ch);
        }
        // Only the user name is ever shown; the password stays in the
        // dialog's buffer, out of every window text.
        if (item->kind == Edit)
            SetWindowTextW(hwnd, item->text.c_str());
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void RegisterClasses()
{
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DialogClassProc;
    wc.lpszClassName = kDialogClass;
    // Registering fails when the class name is already taken; finding the class then counts as
    // success. The flag is set only after both classes pass, so a failed attempt is repeated with
    // the next dialog.
    if (!RegisterClassExW(&wc) && !GetClassInfoExW(nullptr, kDialogClass, &wc))
        return;
    WNDCLASSEXW item{};
    item.cbSize = sizeof item;
    item.lpfnWndProc = ItemClassProc;
    item.lpszClassName = kItemClass;
    if (!RegisterClassExW(&item) && !GetClassInfoExW(nullptr, kItemClass, &item))
        return;
    registered = true;
}

}  // namespace

void CySecureWipe(void* data, size_t size)
{
    // The volatile writes keep the compiler from dropping the loop as stores to memory nobody
    // reads again.
    volatile unsigned char* bytes = static_cast<volatile unsigned char*>(data);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = 0;
}

void CySecureWipe(std::u16string& text)
{
    if (!text.empty())
        CySecureWipe(text.data(), text.size() * sizeof(char16_t));
    text.clear();
}

// Language 0 matches a row of any language. So (21005, 0) and (21005, 1033) give "OK", while
// (21005, 1042) gives an empty string, which callers take as a sign to use their own text.
Cy_XString CyLoadLibraryString(unsigned id, unsigned language)
{
    for (const StringRow& row : kStrings)
        if (row.id == id && (language == 0 || language == row.language))
            return Cy_XString(row.text);
    return Cy_XString();
}

HWND CyAuthDialogItem(HWND dialog, int id)
{
    Cy_AuthDialogState* state = dialog ? StateOfDialog(dialog) : nullptr;
    Cy_AuthDialogState::Item* item = state ? state->Find(id) : nullptr;
    return item ? item->hwnd : nullptr;
}

// Reads the live state, and answers 0 also when the dialog is not running or has no such control.
int CyAuthDialogChecked(HWND dialog, int id)
{
    Cy_AuthDialogState* state = dialog ? StateOfDialog(dialog) : nullptr;
    Cy_AuthDialogState::Item* item = state ? state->Find(id) : nullptr;
    return item ? item->checked : 0;
}

INT_PTR Cy_Window::_CyAuthDlgWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* window = reinterpret_cast<Cy_Window*>(lParam);
        Cy_AuthDialogState* state = window ? window->m_authDialog : nullptr;
        if (!state)
            return 0;
        window->m_hwnd = hwnd;
        // From here on the controls' messages reach the state, so this comes before the dialog is
        // shown and takes the focus.
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, LONG_PTR(window));
        const unsigned lcid = CyGetLCID();
        // Korean and Japanese are asked for as such and find no row; any other locale becomes 0
        // and gets the English one.
        const unsigned language = lcid == 1042 || lcid == 1041 ? lcid : 0;
        const std::pair<unsigned, int> labels[] = {{21002, CY_AUTHDLG_USERLABEL},
                                                   {21003, CY_AUTHDLG_PASSWORDLABEL},
                                                   {21004, CY_AUTHDLG_REMEMBER},
                                                   {21005, CY_AUTHDLG_OK},
                                                   {21006, CY_AUTHDLG_CANCEL}};
        for (const auto& [id, control] : labels) {
            const Cy_XString text = CyLoadLibraryString(id, language);
            if (text.GetLength() > 0)
                if (Cy_AuthDialogState::Item* item = state->Find(control))
                    ::SetWindowTextW(item->hwnd, Utf16(text).c_str());
        }
        // The title names the server or proxy that asks, so the user can
        // tell who wants the credentials.
        std::u16string title;
        const Cy_XString connect = CyLoadLibraryString(21007, language);
        const CY_AUTHINFO_REQUEST& request = *state->request;
        if (request.site.GetLength() > 0) {
            Cy_XString formatted;
            // The site is passed as an argument and never as the format, so a percent sign in it
            // is shown as it stands. Without a table string the literal yields the same title.
            formatted.Format(connect.GetLength() > 0 ? connect.GetString() : "Connect to %s",
                             request.site.GetString());
            title = Utf16(formatted);
        }
        ::SetWindowTextW(hwnd, title.c_str());
        if (Cy_AuthDialogState::Item* user = state->Find(CY_AUTHDLG_USERNAME)) {
            // Stored in the item as well as the window, because OK reads the item's text and would
            // otherwise hand back an empty name.
            user->text = Utf16(request.userName);
            ::SetWindowTextW(user->hwnd, user->text.c_str());
            ::SetFocus(user->hwnd);
        }
        // The stored password is not put into the dialog at all.
        if (Cy_AuthDialogState::Item* prompt = state->Find(CY_AUTHDLG_PROMPT))
            ::SetWindowTextW(prompt->hwnd, Utf16(request.prompt).c_str());
        // The box carries the caller's flag; the user cannot change it.
        if (Cy_AuthDialogState::Item* remember = state->Find(CY_AUTHDLG_REMEMBER)) {
            remember->checked = request.rememberPassword ? 1 : 0;
            ::ShowWindow(remember->hwnd, SW_HIDE);
        }
        ::ShowWindow(hwnd, SW_SHOW);
        return 1;
    }

    Cy_AuthDialogState* state = StateOfDialog(hwnd);
    if (!state)
        return 0;
    if (message == WM_COMMAND) {
        switch (LOWORD(wParam)) {
        case CY_AUTHDLG_OK: {
            CY_AUTHINFO_REQUEST& request = *state->request;
            if (Cy_AuthDialogState::Item* user = state->Find(CY_AUTHDLG_USERNAME))
                request.userName.Set(user->text.c_str(), int(user->text.size()));
            // An empty password field keeps the stored password, which the
            // user could not see.
            if (Cy_AuthDialogState::Item* password = state->Find(CY_AUTHDLG_PASSWORD))
                if (!password->text.empty())
                    request.password.Set(password->text.c_str(), int(password->text.size()));
            if (Cy_AuthDialogState::Item* remember = state->Find(CY_AUTHDLG_REMEMBER))
                request.rememberPassword = remember->checked ? 1 : 0;
            state->End(1);
            return 1;
        }
        case CY_AUTHDLG_CANCEL:
            // The request is left untouched, so the caller keeps the values it came with.
            state->End(0);
            return 1;
        default:
            return 0;
        }
    }
    // The system uses the low four bits of wParam itself, so they are masked off first: 0xF063
    // becomes 0xF060, SC_CLOSE. Reporting the message as handled keeps the default procedure from
    // closing the window, which RunAuthDialog destroys itself.
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) {
        state->End(0);
        return 1;
    }
    return 0;
}

// Answers 1 for OK, 0 for a cancel and -1 when the dialog could not be run. m_dialogParam must
// point to a CY_AUTHINFO_REQUEST, which is changed in place.
int Cy_Window::RunAuthDialog(int x, int y)
{
    auto* request = static_cast<CY_AUTHINFO_REQUEST*>(m_dialogParam);
    if (!request)
        return -1;
    RegisterClasses();
    Cy_AuthDialogState state;
    state.request = request;
    m_authDialog = &state;
    HWND dialog = CreateWindowExW(0, kDialogClass, u"", WS_POPUP, x, y, kDialogWidth, kDialogHeight, nullptr,
                                  nullptr, nullptr, nullptr);
    if (!dialog) {
        m_authDialog = nullptr;
        return -1;
    }
    state.dialog = dialog;
    for (const ItemTemplate& item : kItems) {
        HWND hwnd = CreateWindowExW(0, kItemClass, item.text, WS_CHILD | WS_VISIBLE, item.rect.left, item.rect.top,
                                    item.rect.right - item.rect.left, item.rect.bottom - item.rect.top, dialog,
                                    nullptr, nullptr, nullptr);
        state.items.push_back({item.id, item.kind, hwnd, {}, 0});
    }
    // No system dialog manager is involved, so the message is sent by hand, once all controls
    // exist for it to fill.
    SendMessageW(dialog, WM_INITDIALOG, 0, LPARAM(this));

    MSG msg{};
    while (!state.ended) {
        // No window filter: the thread's other windows keep being served while the dialog is up.
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) {
            // The loop cannot go on (the thread is quitting): cancelled.
            state.End(0);
            // This loop has consumed the quit message; posting it again lets the outer loop see it
            // with the same exit code.
            if (got == 0)
                PostQuitMessage(int(msg.wParam));
            break;
        }
        // Makes the WM_CHAR messages on which typing in the edits depends.
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }

    for (Cy_AuthDialogState::Item& item : state.items) {
        CySecureWipe(item.text);
        // The user name was mirrored into its window's text, so that copy is emptied too; the
        // password never had one.
        if (item.kind == Edit)
            SetWindowTextW(item.hwnd, u"");
    }
    // Cleared before the windows are destroyed, so messages sent during their destruction no
    // longer find the state.
    SetWindowLongPtrW(dialog, GWLP_USERDATA, 0);
    DestroyWindow(dialog);
    m_hwnd = nullptr;
    m_authDialog = nullptr;
    return int(state.result);
}
