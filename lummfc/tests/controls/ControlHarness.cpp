// The control tests' recording parent window.
#include "ControlHarness.h"

#include "lummfc/controlwindows/CommonControlClasses.h"
#include "lummfc/window/CPaintDC.h"

namespace control_harness {

namespace {

// Opens a top-level window that logs the WM_NOTIFY messages of its child controls and answers them
// through a hook. The window keeps a pointer to its Parent in its extra bytes, and the static Proc
// reads it back to find the log. Record copies into a Heard the fields that go with the
// notification's code; the entry is logged first, then the hook is asked. The log grows until the
// test clears it.
constexpr char16_t kParentClass[] = u"LumCommonControlTestParent";

void RecordTree(Heard* heard, NMHDR* header)
{
    const auto* tree = reinterpret_cast<NMTREEVIEWW*>(header);
    heard->action = tree->action;
    // Some notifications fill only one of the two items: TVN_DELETEITEM names its item in itemOld
    // and leaves itemNew's handle null, hence the fallback.
    heard->item = tree->itemNew.hItem ? tree->itemNew.hItem : tree->itemOld.hItem;
    heard->oldState = tree->itemOld.state;
    heard->newState = tree->itemNew.state;
}

void Record(Heard* heard, NMHDR* header)
{
    // The code decides which larger structure the header begins, so each cast below holds only for
    // the codes tested in its branch. Any other code leaves the defaults, such as index -1.
    const UINT code = header->code;
    if (code == TVN_SELCHANGINGW || code == TVN_SELCHANGEDW || code == TVN_ITEMEXPANDINGW ||
        code == TVN_ITEMEXPANDEDW || code == TVN_DELETEITEMW || code == TVN_BEGINDRAGW || code == TVN_BEGINRDRAGW) {
        RecordTree(heard, header);
    } else if (code == TVN_BEGINLABELEDITW || code == TVN_ENDLABELEDITW) {
        const auto* info = reinterpret_cast<NMTVDISPINFOW*>(header);
        heard->item = info->item.hItem;
        // A cancelled edit reports a null pointer and an emptied label an empty string; both leave
        // text empty, so this flag tells them apart. The null must not reach the string
        // assignment.
        heard->textNull = info->item.pszText == nullptr;
        if (info->item.pszText)
            heard->text = info->item.pszText;
    } else if (code == LVN_ITEMCHANGED || code == LVN_ITEMCHANGING || code == LVN_DELETEITEM ||
               code == LVN_COLUMNCLICK || code == LVN_BEGINDRAG || code == LVN_INSERTITEM) {
        const auto* list = reinterpret_cast<NMLISTVIEW*>(header);
        heard->index = list->iItem;
        heard->oldState = list->uOldState;
        heard->newState = list->uNewState;
        heard->changed = list->uChanged;
    } else if (code == LVN_ENDLABELEDITW || code == LVN_BEGINLABELEDITW) {
        const auto* info = reinterpret_cast<NMLVDISPINFOW*>(header);
        heard->index = info->item.iItem;
        heard->textNull = info->item.pszText == nullptr;
        if (info->item.pszText)
            heard->text = info->item.pszText;
    } else if (header->code >= HDN_TRACKW && header->code <= HDN_ITEMCHANGINGW) {
        // Header codes count downward, so HDN_TRACKW is the low end of the range and
        // HDN_ITEMCHANGINGW the high end.
        const auto* head = reinterpret_cast<NMHEADERW*>(header);
        heard->index = head->iItem;
        // The width shares newState with the item states: a column dragged to 120 gives 120. It is
        // read only when the mask marks it as filled in, otherwise newState stays 0.
        if (head->pitem && (head->pitem->mask & HDI_WIDTH))
            heard->newState = static_cast<UINT>(head->pitem->cxy);
    }
}

} // namespace

Parent::Parent(int width, int height)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    // Registers the class only if it is not there yet, so later parents share it. The structure is
    // wiped before it is filled, as it was handed to the query.
    if (!GetClassInfoExW(nullptr, kParentClass, &wc)) {
        wc = WNDCLASSEXW{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = &Parent::Proc;
        wc.cbWndExtra = sizeof(void*);
        wc.lpszClassName = kParentClass;
        RegisterClassExW(&wc);
    }
    m_hwnd = CreateWindowExW(0, kParentClass, u"parent", WS_OVERLAPPED | WS_VISIBLE, 0, 0, width, height, nullptr,
                             nullptr, nullptr, nullptr);
    // Stored only after creation returns; a notification arriving before that finds null and is
    // not logged.
    SetWindowLongPtrW(m_hwnd, 0, reinterpret_cast<LONG_PTR>(this));
}

Parent::~Parent()
{
    // A test may have destroyed the window itself. Clearing the pointer first keeps notifications
    // sent during destruction, such as deleted items, away from the log and the hook.
    if (IsWindow(m_hwnd)) {
        SetWindowLongPtrW(m_hwnd, 0, 0);
        DestroyWindow(m_hwnd);
    }
}

HWND Parent::Make(const char16_t* className, DWORD style, int x, int y, int width, int height, int id)
{
    return CreateWindowExW(0, className, u"", WS_CHILD | WS_VISIBLE | style, x, y, width, height, m_hwnd,
                           reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)), nullptr, nullptr);
}

std::vector<UINT> Parent::Codes() const
{
    std::vector<UINT> codes;
    for (const Heard& h : heard)
        codes.push_back(h.code);
    return codes;
}

size_t Parent::Count(UINT code) const
{
    size_t n = 0;
    for (const Heard& h : heard)
        n += h.code == code;
    return n;
}

LRESULT Parent::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<Parent*>(GetWindowLongPtrW(hwnd, 0));
    if (self && message == WM_NOTIFY) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        Heard heard;
        heard.code = header->code;
        Record(&heard, header);
        self->heard.push_back(heard);
        // With no hook set the answer is 0, which lets a change go ahead in notifications that ask
        // for leave.
        return self->answer ? self->answer(header) : 0;
    }
    if (message == WM_PAINT) {
        // A plain face, so that pictures of the parent show its controls.
        CPaintDC dc(hwnd);
        RECT client{};
        GetClientRect(hwnd, &client);
        dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void ControlTest::SetUp()
{
    plat::headless::Reset();
    lummfc::RegisterCommonControlClasses();
}

void ControlTest::TearDown()
{
    plat::headless::Reset();
}

} // namespace control_harness
