// Windows and classes: handles that never come back once stale, the extra
// bytes, creation and destruction messages in Windows' order, and the
// failure results and last errors of bad handles.
#include "WindowTestSupport.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

using namespace wintest;

namespace {

// Makes windows through Top and Child, acts on them with the Win32 calls and compares return
// values, last errors and the messages kept in Log. CurrentHandler lets a test answer a message
// itself: true means its result counts, false leaves the message to the usual handling. Tests that
// compare messages empty the log just before the step they are about. Where a lookup is
// remembered, the test first asks once to fill that memory and then changes what was found,
// because an outdated answer can show only in that order.
class WindowCore : public WindowTest {};

TEST_F(WindowCore, StaleHandlesAreNeverReused)
{
    HWND first = Top(0, 0, 10, 10);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(DestroyWindow(first));
    EXPECT_FALSE(IsWindow(first));

    // The freed slot is taken again, under a handle of its own.
    std::set<HWND> seen{first};
    // The set holds each handle given out so far, so the return of a much older one shows as well
    // as that of the latest. With each window destroyed before the next is made, there is always a
    // freed place to take.
    for (int i = 0; i < 50; ++i) {
        HWND h = Top(0, 0, 10, 10);
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(seen.insert(h).second) << "handle " << h << " came back";
        ASSERT_TRUE(DestroyWindow(h));
    }
    // A live window is there while the dead handle is asked, so an answer taken from the wrong
    // window would show up as a missing error.
    HWND live = Top(0, 0, 10, 10);
    // Cleared first, because 0 is also a valid value of the extra bytes and just the last error
    // tells the two apart.
    plat::SetLastError(0);
    EXPECT_EQ(GetWindowLongPtrW(first, 8), 0);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_WINDOW_HANDLE);
    EXPECT_TRUE(IsWindow(live));
}

TEST_F(WindowCore, ExtraBytesHoldAMarkerAndAPointer)
{
    HWND h = Top(0, 0, 10, 10);
    int object = 0;
    // The setters return the value from before, which is 0 for extra bytes that were never
    // written.
    EXPECT_EQ(SetWindowLongW(h, 0, 0x12345678), 0);
    EXPECT_EQ(SetWindowLongPtrW(h, 8, reinterpret_cast<LONG_PTR>(&object)), 0);
    EXPECT_EQ(GetWindowLongW(h, 0), 0x12345678);
    EXPECT_EQ(GetWindowLongPtrW(h, 8), reinterpret_cast<LONG_PTR>(&object));

    // Sixteen bytes: a pointer at 9 or 16 does not fit.
    for (int index : {9, 16, -100}) {
        // A pointer takes eight bytes: at 8 it fills 8 to 15, at 9 it would end on byte 16, one
        // past the end. -100 is no index of a window field either.
        plat::SetLastError(0);
        EXPECT_EQ(SetWindowLongPtrW(h, index, 1), 0) << index;
        EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_INDEX) << index;
    }
    // The refused writes left the bytes they would have overlapped alone.
    EXPECT_EQ(GetWindowLongPtrW(h, 8), reinterpret_cast<LONG_PTR>(&object));

    EXPECT_EQ(SetWindowLongPtrW(h, GWLP_USERDATA, 42), 0);
    EXPECT_EQ(GetWindowLongPtrW(h, GWLP_USERDATA), 42);
    // WS_POPUP is the top bit, so as a LONG the style is negative. The wider answer has to be
    // sign-extended to compare equal.
    EXPECT_EQ(GetWindowLongPtrW(h, GWL_STYLE), static_cast<LONG>(WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS));

    // The marked word in one look: found only behind the right marker of a
    // live window, with the errors of the calls it stands for.
    HWND dead = Top(0, 0, 10, 10);
    // Destroyed before the table is built, so its row asks with a handle that was once good.
    ASSERT_TRUE(DestroyWindow(dead));
    // A wrong marker, a dead window and a null one are plain misses that leave the last error at
    // 0; a bad index is an error. The marker takes four bytes, so at 13 it would end on byte 16,
    // and the eight-byte word at 9 does the same.
    const struct {
        HWND hwnd;
        int markerIndex;
        uint32_t marker;
        int wordIndex;
        bool found;
        uint32_t error;
    } rows[] = {
        {h, 0, 0x12345678, 8, true, 0},
        {h, 0, 0x12345679, 8, false, 0},
        {dead, 0, 0x12345678, 8, false, 0},
        {nullptr, 0, 0x12345678, 8, false, 0},
        {h, 13, 0x12345678, 8, false, plat::ERROR_INVALID_INDEX},
        {h, 0, 0x12345678, 9, false, plat::ERROR_INVALID_INDEX},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.markerIndex << " " << row.marker << " " << row.wordIndex);
        plat::SetLastError(0);
        // -1 stands for untouched: a lookup that finds nothing must leave the caller's variable as
        // it was.
        LONG_PTR word = -1;
        EXPECT_EQ(plat::FindMarkedWindowWord(row.hwnd, row.markerIndex, row.marker, row.wordIndex, &word),
                  row.found);
        EXPECT_EQ(word, row.found ? reinterpret_cast<LONG_PTR>(&object) : -1);
        EXPECT_EQ(plat::GetLastError(), row.error);
    }

    // A found word is kept by the thread; each change below comes right
    // after a lookup that found it, and the next lookup sees the change.
    int other = 0;
    // The arguments stay the same for each call, so a remembered answer would fit the question
    // again if the change in between went unnoticed.
    auto lookup = [&](LONG_PTR* word) { return plat::FindMarkedWindowWord(h, 0, 0x12345678, 8, word); };
    LONG_PTR word = 0;
    ASSERT_TRUE(lookup(&word));
    SetWindowLongPtrW(h, 8, reinterpret_cast<LONG_PTR>(&other));
    EXPECT_TRUE(lookup(&word));
    EXPECT_EQ(word, reinterpret_cast<LONG_PTR>(&other));
    // The word at 8 is still there, but behind another marker it must not be found. Putting the
    // marker back makes it found again and fills the memory for the next step.
    SetWindowLongW(h, 0, 0x12345679);
    EXPECT_FALSE(lookup(&word));
    SetWindowLongW(h, 0, 0x12345678);
    ASSERT_TRUE(lookup(&word));
    // So are a window's life and thread, asked right before it goes.
    ASSERT_TRUE(IsWindow(h));
    // Asked while the window lives, so the same question after its destruction could be answered
    // from memory if that were not dropped.
    ASSERT_EQ(GetWindowThreadProcessId(h, nullptr), GetCurrentThreadId());
    ASSERT_TRUE(DestroyWindow(h));
    // Set back from the pointer found earlier, so the check below can tell an untouched variable
    // from an outdated word.
    word = -1;
    EXPECT_FALSE(lookup(&word));
    EXPECT_EQ(word, -1);
    EXPECT_FALSE(IsWindow(h));
    plat::SetLastError(0);
    EXPECT_EQ(GetWindowThreadProcessId(h, nullptr), 0u);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_WINDOW_HANDLE);
}

// The calls that deliver a message find the window's procedure in one
// look they keep; a procedure set in between takes the very next message,
// whichever of them delivers it.
int g_replacedCalls = 0;

// Counts and then passes the message on, so the window behaves the same under both procedures and
// the count is the one difference.
LRESULT ReplacingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ++g_replacedCalls;
    return RecordingProc(hwnd, message, wParam, lParam);
}

TEST_F(WindowCore, AReplacedProcedureTakesTheNextMessage)
{
    HWND h = Top(0, 0, 10, 10);
    const std::function<void()> deliveries[] = {
        [&] { SendMessageW(h, WM_USER, 0, 0); },
        [&] {
            // A message made by hand goes to the procedure without ever having been in the queue,
            // so no pump is needed.
            const MSG msg{h, WM_USER, 0, 0, 0, {}};
            DispatchMessageW(&msg);
        },
        [&] {
            LRESULT answer = 0;
            // The call returns the thread that owns the window. The window was made on this
            // thread, so that is the caller's own id.
            EXPECT_EQ(plat::SendMessageOnOwnThread(h, WM_USER, 0, 0, &answer), GetCurrentThreadId());
        },
    };
    for (size_t i = 0; i < std::size(deliveries); ++i) {
        SCOPED_TRACE(i);
        // Each way of delivery starts from the recording procedure and sends one message through
        // it, so the lookup is already filled when the procedure is swapped.
        SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordingProc));
        deliveries[i]();
        // Zeroed after the first delivery and before the swap; the 1 below is then the message
        // sent after it, neither missed nor taken twice.
        g_replacedCalls = 0;
        SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ReplacingProc));
        deliveries[i]();
        EXPECT_EQ(g_replacedCalls, 1);
    }
    // Put back so that what the window receives from here on is not counted.
    SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordingProc));
}

// The marked word as it stands now, however often it was found before: a
// new word, a marker changed or taken away, a window that died, each read
// on the asking thread and on another.
TEST_F(WindowCore, AMarkedWordFoundBeforeReadsAsItStandsNow)
{
    HWND h = Top(0, 0, 10, 10);
    int first = 0, second = 0;
    (void)SetWindowLongW(h, 0, 0x12345678);
    (void)SetWindowLongPtrW(h, 8, reinterpret_cast<LONG_PTR>(&first));
    // Returns -1 when nothing is found, since the lookup leaves the variable alone then; the
    // address of a local object is never -1.
    const auto ask = [&]() -> LONG_PTR {
        LONG_PTR word = -1;
        (void)plat::FindMarkedWindowWord(h, 0, 0x12345678, 8, &word);
        return word;
    };
    // Asks on a thread that has just been made and so has no lookup of its own to remember. The
    // join comes before the result is read, which keeps the two threads from touching it at once.
    const auto askAlso = [&] {
        LONG_PTR word = -1;
        std::thread other([&] { word = ask(); });
        other.join();
        return word;
    };
    ASSERT_EQ(ask(), reinterpret_cast<LONG_PTR>(&first));
    // The same question again: the first call had to look, this one may answer from what it kept.
    ASSERT_EQ(ask(), reinterpret_cast<LONG_PTR>(&first));
    ASSERT_EQ(askAlso(), reinterpret_cast<LONG_PTR>(&first));

    (void)SetWindowLongPtrW(h, 8, reinterpret_cast<LONG_PTR>(&second));
    EXPECT_EQ(ask(), reinterpret_cast<LONG_PTR>(&second));
    // The change is made on another thread, where this thread's kept answer cannot simply be
    // updated in passing. The join orders the write before the next question.
    std::thread([&] { (void)SetWindowLongPtrW(h, 8, reinterpret_cast<LONG_PTR>(&first)); }).join();
    EXPECT_EQ(ask(), reinterpret_cast<LONG_PTR>(&first));
    (void)SetWindowLongW(h, 0, 0x12345679);
    EXPECT_EQ(ask(), -1);
    (void)SetWindowLongW(h, 0, 0x12345678);
    // The word itself was never changed while the marker was wrong, so the earlier pointer is
    // found again.
    EXPECT_EQ(ask(), reinterpret_cast<LONG_PTR>(&first));
    ASSERT_TRUE(DestroyWindow(h));
    EXPECT_EQ(ask(), -1);
    EXPECT_EQ(askAlso(), -1);
}

TEST_F(WindowCore, ClassErrors)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = u"layertestwindow";  // the same name in another case
    // Class names compare without case, so this one collides with a class that is registered
    // already. 0 is no valid class atom and means failure.
    EXPECT_EQ(RegisterClassExW(&wc), 0);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_CLASS_ALREADY_EXISTS);

    wc.lpszClassName = u"LayerTestShortRecord";
    // The rest of the record is still valid and the name is new, so the size alone is the reason
    // for the refusal. The 64-bit record is 80 bytes long.
    wc.cbSize = 48;  // a 32-bit record size
    EXPECT_EQ(RegisterClassExW(&wc), 0);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_PARAMETER);

    EXPECT_EQ(CreateWindowExW(0, u"NoSuchClass", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_CANNOT_FIND_WND_CLASS);

    HWND h = Top(0, 0, 10, 10);
    // A class cannot go while a window of it lives. The refusal leaves both as they were, which
    // the window's survival confirms.
    EXPECT_FALSE(UnregisterClassW(kClass, nullptr));
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_CLASS_HAS_WINDOWS);
    EXPECT_TRUE(IsWindow(h));

    // A child style without a parent is an error of its own, apart from that of a bad handle.
    EXPECT_EQ(Child(nullptr, 0, 0, 1, 1), nullptr);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_TLW_WITH_WSCHILD);
}

TEST_F(WindowCore, CreationAndDestructionFollowWindowsOrder)
{
    HWND parent = Top(0, 0, 100, 100, WS_POPUP);
    HWND child = Child(parent, 10, 10, 50, 50);
    HWND grandchild = Child(child, 1, 1, 5, 5);
    // Keeps the comparison to creation, placement and destruction; other messages in between may
    // vary without harm.
    const std::set<UINT> lifecycle{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE,
                                   WM_MOVE,     WM_DESTROY,    WM_NCDESTROY};
    const std::vector<Msg> created = Log().Take(lifecycle);
    // Three windows with five messages each. Index 0 to 4 is the parent, 5 to 9 the child and 10
    // to 14 the grandchild, so 3 is the parent's WM_SIZE and 9 the child's WM_MOVE.
    ASSERT_EQ(created.size(), 15u);
    EXPECT_EQ((std::vector<UINT>{created[0].message, created[1].message, created[2].message, created[3].message,
                                 created[4].message}),
              (std::vector<UINT>{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}));
    EXPECT_EQ(created[3].lParam, MAKELPARAM(100, 100));
    EXPECT_EQ(created[9].lParam, MAKELPARAM(10, 10));  // the child's WM_MOVE, in its parent's client area

    std::vector<std::pair<UINT, HWND>> destroyed;
    std::vector<bool> aliveAtNcDestroy;
    // Watches and returns false, so the destruction runs on as it would without the handler.
    CurrentHandler() = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT&) {
        if (m == WM_DESTROY || m == WM_NCDESTROY) {
            destroyed.emplace_back(m, h);
        }
        if (m == WM_NCDESTROY) {
            // Asked at each of the three WM_NCDESTROY messages. The grandchild still counts as a
            // window during its own, which comes first, and no longer during those of the child
            // and the parent.
            aliveAtNcDestroy.push_back(IsWindow(grandchild) != FALSE);
        }
        return false;
    };
    ASSERT_TRUE(DestroyWindow(parent));
    // WM_DESTROY runs from the parent down, while children are still there to be asked;
    // WM_NCDESTROY runs from the innermost window back up.
    const std::vector<std::pair<UINT, HWND>> expected{
        {WM_DESTROY, parent},      {WM_DESTROY, child},      {WM_DESTROY, grandchild},
        {WM_NCDESTROY, grandchild}, {WM_NCDESTROY, child}, {WM_NCDESTROY, parent}};
    EXPECT_EQ(destroyed, expected);
    // Children die before their parent's WM_NCDESTROY.
    EXPECT_EQ(aliveAtNcDestroy, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(IsWindow(parent) || IsWindow(child) || IsWindow(grandchild));
}

TEST_F(WindowCore, FailedCreationAndCloseDestroy)
{
    // Answering WM_CREATE with -1 makes the creation fail. Returning true is what puts this result
    // in place of the default one.
    CurrentHandler() = [](HWND, UINT m, WPARAM, LPARAM, LRESULT& result) {
        if (m == WM_CREATE) {
            result = -1;
            return true;
        }
        return false;
    };
    EXPECT_EQ(Top(0, 0, 10, 10), nullptr);
    // A window whose creation fails at WM_CREATE still gets both destruction messages, so what it
    // set up earlier can be freed in the usual place.
    EXPECT_EQ(Log().Numbers({WM_CREATE, WM_DESTROY, WM_NCDESTROY}),
              (std::vector<UINT>{WM_CREATE, WM_DESTROY, WM_NCDESTROY}));

    // Cleared before the next window is made, or that one would fail in the same way.
    CurrentHandler() = nullptr;
    HWND h = Top(0, 0, 10, 10);
    // The last argument is a window passed for a pop-up, which makes it the owner and not a parent
    // in the tree.
    HWND owned = Top(0, 0, 5, 5, WS_POPUP, kClass, h);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), h);
    EXPECT_EQ(GetParent(owned), h);  // a popup's parent is its owner
    // The default handling of WM_CLOSE destroys the window before the send returns, so no pump is
    // needed.
    EXPECT_EQ(SendMessageW(h, WM_CLOSE, 0, 0), 0);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(IsWindow(owned));  // owned windows go first
}

// DestroyWindow on an MDI child asks its parent (WM_MDIDESTROY) once; the
// parent's own DestroyWindow of it destroys it, and one that ignores the
// message leaves the destruction to the call. A parent on its way out is
// not asked.
TEST_F(WindowCore, AnMdiChildIsDestroyedByWayOfItsParent)
{
    // An ordinary window plays the part of the MDI client; what matters is that the child has the
    // WS_EX_MDICHILD style and this parent.
    HWND client = Top(0, 0, 100, 100);
    const auto mdiChild = [&] {
        return CreateWindowExW(WS_EX_MDICHILD, kClass, u"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, client, nullptr,
                               nullptr, nullptr);
    };
    bool clientDestroys = true;
    // Captures the flag by reference, so the loop below can switch the client between destroying
    // the child itself and ignoring the request.
    CurrentHandler() = [&](HWND h, UINT m, WPARAM wParam, LPARAM, LRESULT& result) {
        if (h != client || m != WM_MDIDESTROY || !clientDestroys)
            return false;
        // The request comes while the child is still whole; its handle is in wParam.
        EXPECT_TRUE(IsWindow(reinterpret_cast<HWND>(wParam)));
        // This call runs inside the outer DestroyWindow of the same child. It must not ask the
        // parent again, or the two would call each other without end.
        EXPECT_TRUE(DestroyWindow(reinterpret_cast<HWND>(wParam)));
        result = 0;
        return true;
    };
    for (const bool destroys : {true, false}) {
        SCOPED_TRACE(destroys);
        clientDestroys = destroys;
        HWND child = mdiChild();
        // Drops the creation messages, so the list below starts with the destruction.
        Log().Take();
        EXPECT_TRUE(DestroyWindow(child));
        EXPECT_FALSE(IsWindow(child));
        // Both rounds give the same two entries: one request to the client and one WM_DESTROY to
        // the child. Two of either would mean that the nested and the outer call both did the
        // work.
        EXPECT_EQ(Log().Take({WM_MDIDESTROY, WM_DESTROY}),
                  (std::vector<Msg>{{client, WM_MDIDESTROY, WPARAM(child), 0}, {child, WM_DESTROY, 0, 0}}));
    }
    HWND last = mdiChild();
    Log().Take();
    // Here the client itself is destroyed and takes its child along, and the log has to stay
    // without a request.
    EXPECT_TRUE(DestroyWindow(client));
    EXPECT_FALSE(IsWindow(last));
    EXPECT_TRUE(Log().Take({WM_MDIDESTROY}).empty());
}

// Gives the same finished text for any window: two Korean syllables, each a single UTF-16 unit, so
// one character message is due for each.
std::u16string ImeResult(HWND)
{
    return u"\uD55C\uAE00";
}

TEST_F(WindowCore, DefaultProcedureTurnsAnImeResultIntoCharacters)
{
    HWND h = Top(0, 0, 10, 10);
    Pump();
    Log().Take();
    constexpr LPARAM kResultString = 0x0800;  // GCS_RESULTSTR
    constexpr LPARAM kCompositionString = 0x0008;  // GCS_COMPSTR

    // Without the input-method module nothing is produced.
    SendMessageW(h, WM_IME_COMPOSITION, 0, kResultString);
    EXPECT_TRUE(Log().Take({WM_IME_CHAR}).empty());

    plat::SetImeResultHook(ImeResult);
    // Text that is still being composed is no result, so nothing comes of it even with the hook
    // set.
    SendMessageW(h, WM_IME_COMPOSITION, 0, kCompositionString);
    EXPECT_TRUE(Log().Take({WM_IME_CHAR}).empty());
    // With both flags set the result part counts, and the composition part does not keep it back.
    SendMessageW(h, WM_IME_COMPOSITION, 0, kResultString | kCompositionString);
    // Lets posted messages through before the log is compared. Both WM_IME_CHAR come before the
    // first WM_CHAR, and the two pairs each keep the order of the text.
    Pump();
    EXPECT_EQ(Log().Take({WM_IME_CHAR, WM_CHAR}), (std::vector<Msg>{{h, WM_IME_CHAR, 0xD55C, 1},
                                                                   {h, WM_IME_CHAR, 0xAE00, 1},
                                                                   {h, WM_CHAR, 0xD55C, 1},
                                                                   {h, WM_CHAR, 0xAE00, 1}}));
    // The hook is shared by the whole process, so it is taken out for the tests that follow.
    plat::SetImeResultHook(nullptr);

    EXPECT_TRUE(SetWindowTextW(h, u"Title"));
    char16_t text[4] = {};
    // The count of 4 includes the terminator: three letters of \"Title\" fit and are what is
    // returned, while the length call still answers the full 5.
    EXPECT_EQ(GetWindowTextW(h, text, 4), 3);
    EXPECT_EQ(std::u16string(text), u"Tit");
    EXPECT_EQ(GetWindowTextLengthW(h), 5);
    // The system command goes through the default procedure and closes the window within the send.
    SendMessageW(h, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(h));
}

TEST_F(WindowCore, BadHandlesFailWithInvalidWindowHandle)
{
    HWND stale = Top(0, 0, 10, 10);
    DestroyWindow(stale);
    RECT r{};
    POINT p{};
    MSG m{};
    // Each entry returns true when its call gave its own failure value, which differs: -1 for
    // GetMessageW, 0 or FALSE for others. Some of these values are also ordinary answers;
    // ShowWindow, for one, returns FALSE for a window that was hidden. The last error is what
    // settles it.
    const std::vector<std::pair<const char*, std::function<bool()>>> calls{
        {"GetClientRect", [&] { return GetClientRect(stale, &r) == FALSE; }},
        {"GetWindowRect", [&] { return GetWindowRect(stale, &r) == FALSE; }},
        {"ClientToScreen", [&] { return ClientToScreen(stale, &p) == FALSE; }},
        {"SendMessageW", [&] { return SendMessageW(stale, WM_USER, 0, 0) == 0; }},
        {"PostMessageW", [&] { return PostMessageW(stale, WM_USER, 0, 0) == FALSE; }},
        {"SetWindowLongPtrW", [&] { return SetWindowLongPtrW(stale, GWLP_USERDATA, 1) == 0; }},
        {"DestroyWindow", [&] { return DestroyWindow(stale) == FALSE; }},
        {"ShowWindow", [&] { return ShowWindow(stale, SW_SHOW) == FALSE; }},
        {"SetWindowPos", [&] { return SetWindowPos(stale, nullptr, 0, 0, 1, 1, 0) == FALSE; }},
        {"SetTimer", [&] { return SetTimer(stale, 1, 10, nullptr) == 0; }},
        {"InvalidateRect", [&] { return InvalidateRect(stale, nullptr, FALSE) == FALSE; }},
        {"GetMessageW", [&] { return GetMessageW(&m, stale, 0, 0) == -1; }},
        {"GetWindowThreadProcessId", [&] { return GetWindowThreadProcessId(stale, nullptr) == 0; }},
        {"EnableWindow", [&] { return EnableWindow(stale, FALSE) == FALSE; }},
        {"PresentWindow", [&] {
             // A complete picture of one pixel in four bytes, so nothing but the handle gives a
             // reason to fail.
             const uint32_t px = 0;
             return !plat::PresentWindow(stale, RECT{0, 0, 1, 1}, &px, 4, 1, 1, false);
         }},
    };
    for (const auto& [name, failed] : calls) {
        // Cleared for each row, since the error left by the one before is the very same number.
        plat::SetLastError(0);
        EXPECT_TRUE(failed()) << name;
        EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_WINDOW_HANDLE) << name;
    }
}

TEST_F(WindowCore, GeometryAndTree)
{
    // The numbers below build on this: the child sits at 10, 20 inside a window at 100, 50, so on
    // the screen it starts at 110, 70. With 50 by 40 it ends at 160, 110.
    HWND top = Top(100, 50, 300, 200);
    HWND child = Child(top, 10, 20, 50, 40);
    RECT r{};
    ASSERT_TRUE(GetWindowRect(child, &r));
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{110, 70, 160, 110}));
    POINT p{5, 5};
    // The point is replaced in place: 5, 5 in the child becomes 115, 75 on the screen.
    ClientToScreen(child, &p);
    EXPECT_EQ(p.x, 115);
    EXPECT_EQ(p.y, 75);
    EXPECT_EQ(WindowFromPoint(POINT{115, 75}), child);
    // Inside the top window but left of and above the child. The next point lies outside both and
    // finds no window.
    EXPECT_EQ(WindowFromPoint(POINT{105, 55}), top);
    EXPECT_EQ(WindowFromPoint(POINT{5, 5}), nullptr);
    // A disabled pop-up over the point is looked through.
    HWND floating = CreateWindowExW(WS_EX_TOPMOST, kClass, u"", WS_POPUP | WS_VISIBLE | WS_DISABLED, 100, 60, 40, 40,
                                    nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(floating, nullptr);
    // The pop-up covers 100 to 140 across and 60 to 100 down, so it does lie over this point, and
    // it is topmost. Being disabled, it lets the search go on to the child.
    EXPECT_EQ(WindowFromPoint(POINT{115, 75}), child);
    DestroyWindow(floating);
    EXPECT_EQ(GetAncestor(child, GA_ROOT), top);
    EXPECT_EQ(GetParent(child), top);
    EXPECT_TRUE(IsChild(top, child));

    Log().Take();
    // Position and size both change, and WM_MOVE is expected before WM_SIZE.
    ASSERT_TRUE(MoveWindow(top, 0, 0, 400, 300, TRUE));
    EXPECT_EQ(Log().Take({WM_MOVE, WM_SIZE}),
              (std::vector<Msg>{{top, WM_MOVE, 0, MAKELPARAM(0, 0)}, {top, WM_SIZE, SIZE_RESTORED, MAKELPARAM(400, 300)}}));
    // The child moved along with its parent: it now starts at 10, 20 on the screen, so 15, 25 is
    // within it.
    EXPECT_EQ(WindowFromPoint(POINT{15, 25}), child);

    // A deferred batch moves its windows when it ends; a dead window in it
    // ends the batch.
    HDWP batch = BeginDeferWindowPos(2);
    // Each call returns the handle to go on with, so the result has to replace the old one. The
    // zero sizes are ignored because of SWP_NOSIZE.
    batch = DeferWindowPos(batch, top, nullptr, 5, 6, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
    batch = DeferWindowPos(batch, child, nullptr, 1, 2, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
    ASSERT_TRUE(EndDeferWindowPos(batch));
    // Both moves add up: the top window is at 5, 6 and the child at 1, 2 inside it, which gives 6,
    // 8. The size is still 50 by 40, so it ends at 56, 48.
    ASSERT_TRUE(GetWindowRect(child, &r));
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{6, 8, 56, 48}));
    HWND gone = Top(0, 0, 1, 1);
    DestroyWindow(gone);
    // A null result means the batch is over and must not be passed to EndDeferWindowPos.
    EXPECT_EQ(DeferWindowPos(BeginDeferWindowPos(1), gone, nullptr, 0, 0, 1, 1, 0), nullptr);
}

// The sibling walks answer the z-order as it stands after every restack
// and destruction, also when the walk itself destroys the window it
// stepped from.
TEST_F(WindowCore, SiblingWalksFollowEveryRestack)
{
    HWND top = Top(0, 0, 300, 200);
    std::vector<HWND> kids;
    for (int i = 0; i < 6; ++i)
        kids.push_back(Child(top, i, 0, 10, 10));
    // Each new child goes on top of the ones before.
    std::vector<HWND> order(kids.rbegin(), kids.rend());
    // Compares the walk down from the first child and the walk up from the last with the expected
    // order. The upward one inserts at the front, so both lists read from top to bottom. A link
    // broken in one direction would show in one of them.
    const auto walks = [&](const char* after) {
        std::vector<HWND> forward;
        for (HWND h = GetWindow(top, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
            forward.push_back(h);
        std::vector<HWND> backward;
        for (HWND h = GetWindow(order.front(), GW_HWNDLAST); h; h = GetWindow(h, GW_HWNDPREV))
            backward.insert(backward.begin(), h);
        EXPECT_EQ(forward, order) << after;
        EXPECT_EQ(backward, order) << after;
        // Asked from the bottom window, the one with the longest way to the first.
        EXPECT_EQ(GetWindow(order.back(), GW_HWNDFIRST), order.front()) << after;
    };
    walks("creation");
    // Makes the same change to the windows and to the expected order, then walks.
    const auto restack = [&](HWND h, HWND insertAfter, const char* after) {
        ASSERT_TRUE(SetWindowPos(h, insertAfter, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
        // Taken out before the new place is looked up, since the removal shifts the windows behind
        // it.
        order.erase(std::find(order.begin(), order.end(), h));
        if (insertAfter == HWND_BOTTOM)
            order.push_back(h);
        else if (insertAfter == HWND_TOP)
            order.insert(order.begin(), h);
        else
            order.insert(std::find(order.begin(), order.end(), insertAfter) + 1, h);
        walks(after);
    };
    // By index the order starts as 5 4 3 2 1 0. This step and the next put a window where it
    // already is, so the order must come through unchanged.
    restack(kids[0], HWND_BOTTOM, "first to the bottom");
    restack(kids[5], HWND_TOP, "last to the top");
    // 2 goes behind 4, which gives 5 4 2 3 1 0; the next step puts 0 behind 5, for 5 0 4 2 3 1.
    restack(kids[2], kids[4], "a middle one after another");
    restack(kids[0], kids[5], "the bottom one after the top one");
    // Taken from between two others, so its neighbours have to be linked to each other: 5 0 4 2 1
    // is left.
    ASSERT_TRUE(DestroyWindow(kids[3]));
    order.erase(std::find(order.begin(), order.end(), kids[3]));
    walks("one destroyed");

    // Destroying each window after stepping from it.
    std::vector<HWND> seen;
    for (HWND h = GetWindow(top, GW_CHILD); h;) {
        seen.push_back(h);
        // Read before the window is destroyed, because a dead handle has no next window to give.
        HWND next = GetWindow(h, GW_HWNDNEXT);
        ASSERT_TRUE(DestroyWindow(h));
        h = next;
    }
    EXPECT_EQ(seen, order);
    EXPECT_EQ(GetWindow(top, GW_CHILD), nullptr);
}

// The process id is remembered, and a fork child gets its own.
TEST_F(WindowCore, TheProcessIdIsTheCallersAlsoInAForkChild)
{
    HWND h = Top(0, 0, 10, 10);
    ASSERT_NE(h, nullptr);
    DWORD owner = 0;
    (void)GetWindowThreadProcessId(h, &owner);
    // Asking before the fork fills the remembered id with the parent's, the value that would be
    // wrong in the child.
    EXPECT_EQ(owner, DWORD(getpid()));
    EXPECT_EQ(GetCurrentProcessId(), DWORD(getpid()));
    // The child gets a copy of the process's memory, the remembered id included.
    const pid_t pid = fork();
    if (pid == 0) {
        DWORD childOwner = 0;
        (void)GetWindowThreadProcessId(h, &childOwner);
        // The outcome travels back as the exit code, since a failed expectation in the child would
        // stay in its own copy of the test. _exit ends it without running the exit handlers and
        // stream flushes that belong to the parent.
        _exit(GetCurrentProcessId() == DWORD(getpid()) && childOwner == DWORD(getpid()) ? 0 : 1);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A child ended by a signal has no exit code to trust, so a normal exit is checked first.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(GetCurrentProcessId(), DWORD(getpid()));
}

TEST_F(WindowCore, EnumWindowsWalksTopLevelWindowsInZOrder)
{
    HWND back = Top(0, 0, 10, 10);
    HWND front = Top(5, 5, 10, 10);
    HWND gone = Top(9, 9, 10, 10);
    // A child window, there to show that the walk lists top-level windows and does not go down
    // into them.
    Child(front, 0, 0, 2, 2);
    struct Walk {
        std::vector<HWND> seen;
        HWND destroy = nullptr;
        // More than the three windows here, so by default the walk is not cut short.
        size_t stopAfter = 100;
    } walk;
    // Captures nothing, because it has to turn into a plain function pointer. Its state comes
    // through the LPARAM instead.
    auto record = [](HWND hwnd, LPARAM data) -> BOOL {
        auto* w = reinterpret_cast<Walk*>(data);
        w->seen.push_back(hwnd);
        if (w->destroy) {
            DestroyWindow(w->destroy);  // from inside the walk
            // Cleared after the first call, so the window is destroyed once.
            w->destroy = nullptr;
        }
        return w->seen.size() < w->stopAfter;
    };
    EXPECT_EQ(EnumWindows(record, reinterpret_cast<LPARAM>(&walk)), TRUE);
    EXPECT_EQ(walk.seen, (std::vector<HWND>{gone, front, back}));
    // A window destroyed meanwhile is passed over; FALSE ends the walk.
    walk = Walk{};
    // The first call is for the topmost window, and this one would be next. It dies between the
    // two calls, and the walk goes on to the one behind it and still returns TRUE.
    walk.destroy = front;
    EXPECT_EQ(EnumWindows(record, reinterpret_cast<LPARAM>(&walk)), TRUE);
    EXPECT_EQ(walk.seen, (std::vector<HWND>{gone, back}));
    walk = Walk{};
    // The first call already returns FALSE, as one window seen is not less than one. EnumWindows
    // then hands that FALSE on to its caller.
    walk.stopAfter = 1;
    EXPECT_EQ(EnumWindows(record, reinterpret_cast<LPARAM>(&walk)), FALSE);
    EXPECT_EQ(walk.seen, std::vector<HWND>{gone});
    DestroyWindow(gone);
    DestroyWindow(back);
}

TEST_F(WindowCore, AModulesRegisteredCursorsLoadByIdOrName)
{
    // The addresses of two static variables serve as module handles: they differ from each other
    // and are not null, which is enough here.
    static char moduleTag, otherTag;
    HINSTANCE module = reinterpret_cast<HINSTANCE>(&moduleTag);
    HINSTANCE other = reinterpret_cast<HINSTANCE>(&otherTag);
    HCURSOR sizeWE = LoadCursorW(nullptr, IDC_SIZEWE);
    HCURSOR sizeNS = LoadCursorW(nullptr, IDC_SIZENS);
    plat::SetLastError(0);
    EXPECT_EQ(LoadCursorW(module, MAKEINTRESOURCEW(30980)), nullptr) << "nothing registered yet";
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_FILE_NOT_FOUND);

    // Once under a number and once under a name, so both ways of asking have something to find.
    plat::RegisterModuleCursor(module, MAKEINTRESOURCEW(30980), sizeWE);
    plat::RegisterModuleCursor(module, u"SplitDown", sizeNS);
    EXPECT_EQ(LoadCursorW(module, MAKEINTRESOURCEW(30980)), sizeWE);
    EXPECT_EQ(LoadImageW(module, MAKEINTRESOURCEW(30980), IMAGE_CURSOR, 0, 0, 0), sizeWE);
    EXPECT_EQ(LoadCursorW(module, u"splitdown"), sizeNS) << "names compare without case";
    EXPECT_EQ(LoadCursorW(module, u"#30980"), sizeWE) << "the text #<number> names the id";
    EXPECT_EQ(LoadCursorW(other, MAKEINTRESOURCEW(30980)), nullptr) << "cursors are the module's own";
    // A standard handle is 0x7F000000 plus the id, so the null module answers without a table
    // entry, whatever other modules have registered.
    EXPECT_EQ(LoadCursorW(nullptr, MAKEINTRESOURCEW(30980)), reinterpret_cast<HCURSOR>(0x7F000000 + 30980))
        << "the null module keeps its standard handles";

    // Registering a null cursor takes the entry away again.
    plat::RegisterModuleCursor(module, MAKEINTRESOURCEW(30980), nullptr);
    EXPECT_EQ(LoadCursorW(module, MAKEINTRESOURCEW(30980)), nullptr);
    // A registration for the null module changes nothing: the answer below is still the number
    // worked out from the id.
    plat::RegisterModuleCursor(nullptr, MAKEINTRESOURCEW(30981), sizeNS);
    EXPECT_EQ(LoadCursorW(nullptr, MAKEINTRESOURCEW(30981)), reinterpret_cast<HCURSOR>(0x7F000000 + 30981));
    // The table outlives the test, so the entry that is left is taken out as well.
    plat::RegisterModuleCursor(module, u"SplitDown", nullptr);
}

}  // namespace

// The edge and layout styles of the framework's controls are kept and
// answered; they change nothing of how a window is drawn or laid out.
TEST_F(WindowCore, EdgeAndLayoutStylesAreKept)
{
    EXPECT_EQ(uint32_t(WS_EX_STATICEDGE), 0x00020000u);
    EXPECT_EQ(uint32_t(WS_EX_LAYOUTRTL), 0x00400000u);
    HWND top = wintest::Top(0, 0, 20, 10);
    HWND child = CreateWindowExW(WS_EX_STATICEDGE | WS_EX_LAYOUTRTL, wintest::kClass, u"", WS_CHILD, 0, 0, 10, 10,
                                 top, nullptr, nullptr, nullptr);
    ASSERT_TRUE(child);
    // Compared through a mask, so other extended style bits on the child would not matter.
    const LONG_PTR both = LONG_PTR(WS_EX_STATICEDGE | WS_EX_LAYOUTRTL);
    EXPECT_EQ(GetWindowLongPtrW(child, GWL_EXSTYLE) & both, both);
    DestroyWindow(top);
}

namespace {

// Alt+letter and F10 that no window took end at the top-level window as
// its keyboard menu (SC_KEYMENU with the character, 0 for F10), from
// however deep a child had the focus.
TEST_F(WindowCore, UntakenMenuKeysOfAChildReachTheTopLevelWindowsMenu)
{
    // Bit 29 of a key message's lParam says that Alt was down.
    constexpr LPARAM kAlt = LPARAM(1) << 29;
    struct Row {
        const char* what;
        UINT message;
        WPARAM key;
        LPARAM flags;
        std::vector<Msg> atTop;  // hwnd filled in below
    };
    HWND top = Top(0, 0, 100, 100);
    // Two levels below the top window, so an answer from the direct parent alone would not be
    // enough.
    HWND inner = Child(Child(top, 0, 0, 80, 80), 0, 0, 50, 50);
    // Alt+V sends both a key and a character; the menu command may come from one of them, or it
    // would open twice. Without bit 29 a system character is no menu key, while F10 counts without
    // Alt and carries 0 in place of a letter.
    const Row rows[] = {
        {"Alt+V's character", WM_SYSCHAR, 'v', kAlt | 1, {{top, WM_SYSCOMMAND, SC_KEYMENU, 'v'}}},
        {"a system character without Alt", WM_SYSCHAR, 'v', 1, {}},
        {"F10", WM_SYSKEYDOWN, VK_F10, 1, {{top, WM_SYSCOMMAND, SC_KEYMENU, 0}}},
        {"Alt+V's key (its character does it)", WM_SYSKEYDOWN, 'V', kAlt | 1, {}},
    };
    for (const Row& row : rows) {
        Log().Take();
        SendMessageW(inner, row.message, row.key, row.flags);
        std::vector<Msg> seen;
        // The command may pass the windows in between on its way up, so just what arrived at the
        // top window is compared.
        for (const Msg& m : Log().Take({WM_SYSCOMMAND}))
            if (m.hwnd == top)
                seen.push_back(m);
        EXPECT_EQ(seen, row.atTop) << row.what;
    }
    DestroyWindow(top);
}

}  // namespace
