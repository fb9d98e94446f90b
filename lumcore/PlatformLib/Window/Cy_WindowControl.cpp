// Control messages: engine codes delivered to a window (or one of its
// canvases) as the registered messages "WM_Quintavela_CONTROL_MESSAGE" and
// "WM_Quintavela_CONTROL_MESSAGE_EX", whose lParam is a heap control
// record. Worker threads reach a window only this way (or by
// invalidating); window code uses it to defer work to a later turn of the
// loop.
//
// Who owns a record:
//   posted            the window from delivery; after dispatch it runs the
//                     callback and frees the record
//   sent, same thread SendMessageW; the window frees it after dispatch
//   sent, other thread the sender throughout; the window sets the
//                     completion once dispatch is over and the sender frees
//                     the record when it wakes
//   sender's own      the sender throughout, on either thread; the frees
//                     above leave it alone (senderOwned)
// A window that dies with records still queued completes them all (runs
// the callbacks of posted ones, wakes the senders of sent ones) and from
// then on refuses new ones, which stay their poster's; a sender whose
// window died before taking the record gives up on it, so no send waits on
// a completion nothing will signal. A window that fails its
// undispatched sends (SetFailUndispatchedSends), and a record refused on
// dispatch (RefuseControlRecord), make the sender's call answer -1.
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/error/LastError.h"
#include "platform/sync/Event.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

// The completion of a record sent from another thread. The window marks it
// taken before it starts on the record and done when it has finished; the
// sender gives the record up only while it is neither.
struct CY_WINDOW_MESSAGE_COMPLETION {
    plat::Event event{false, false};
    bool taken = false;
    bool done = false;
    bool refused = false;
};

namespace {

// Guards the taken and done flags of every completion.
std::mutex& CompletionMutex()
{
    static std::mutex mutex;
    return mutex;
}

// How often a waiting sender looks whether its window still exists.
constexpr uint32_t kSendPollMs = 20;

bool IsExCode(uint32_t code)
{
    return code >= CYWM_GOURL && code <= CYWM_TRANSACTIONCALLBACK;
}

bool ClearsWithQueue(uint32_t code)
{
    return (code >= 2848 && code <= 2852) || (code >= 3840 && code <= 4607);
}

// Records aimed at a canvas that are on their way through a queue. A
// canvas that goes away before its record arrives is taken out of the
// record, which then reaches no canvas instead of a freed one.
std::mutex& QueuedMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::vector<CY_WINDOW_CONTROL_RECORD*>& QueuedRecords()
{
    static std::vector<CY_WINDOW_CONTROL_RECORD*> records;
    return records;
}

void ForgetQueued(CY_WINDOW_CONTROL_RECORD* record)
{
    auto& records = QueuedRecords();
    auto found = std::find(records.begin(), records.end(), record);
    if (found != records.end())
        records.erase(found);
}

// Windows whose pending records have been completed on their way out. A
// record posted after that would sit in a queue that dies with the handle,
// never dispatched and never completed, so these windows refuse records
// and the poster keeps what it meant to hand over. Guarded by QueuedMutex.
std::vector<HWND>& ClosedWindows()
{
    static std::vector<HWND> windows;
    return windows;
}

bool IsClosedLocked(HWND hwnd)
{
    const auto& windows = ClosedWindows();
    return std::find(windows.begin(), windows.end(), hwnd) != windows.end();
}

bool IsClosed(HWND hwnd)
{
    std::lock_guard<std::mutex> lock(QueuedMutex());
    return IsClosedLocked(hwnd);
}

// Marks hwnd as taking no more records. Handles carry a generation and are
// not handed out again, so dead ones are simply dropped from the list here.
void CloseToRecords(HWND hwnd)
{
    std::lock_guard<std::mutex> lock(QueuedMutex());
    auto& windows = ClosedWindows();
    windows.erase(std::remove_if(windows.begin(), windows.end(), [](HWND h) { return !IsWindow(h); }),
                  windows.end());
    if (!IsClosedLocked(hwnd))
        windows.push_back(hwnd);
}

// Posts a record, noting it as queued when it names a canvas; the note is
// made under the lock the receiver takes, so it is there before delivery.
// The same lock orders the post against a window closing to records.
bool PostNoted(HWND hwnd, UINT message, CY_WINDOW_CONTROL_RECORD* record)
{
    std::lock_guard<std::mutex> lock(QueuedMutex());
    if (IsClosedLocked(hwnd) || !PostMessageW(hwnd, message, 0, reinterpret_cast<LPARAM>(record)))
        return false;
    if (record->target)
        QueuedRecords().push_back(record);
    return true;
}

// The queue hands out a pending quit whatever the filter asks for: a loop
// that only meant to take its own records puts it back (it still comes
// last) and stops, so that clearing a queue never swallows the end of the
// message loop.
bool TookQuit(const MSG& msg)
{
    if (msg.message != WM_QUIT)
        return false;
    PostQuitMessage(static_cast<int>(msg.wParam));
    return true;
}

void MarkTaken(CY_WINDOW_CONTROL_RECORD* record)
{
    if (!record->completion)
        return;
    std::lock_guard<std::mutex> lock(CompletionMutex());
    record->completion->taken = true;
}

// UTF-16 copies of texts handed to PostMessageX, kept until the window
// procedure of an engine window has handled the message, or until the
// window goes away.
struct PostedText {
    HWND hwnd;
    std::unique_ptr<std::u16string> text;  // its storage never moves
};
std::atomic<int> g_postedTextCount{0};
std::mutex& PostedTextMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::unordered_map<const void*, PostedText>& PostedTexts()
{
    static std::unordered_map<const void*, PostedText> texts;
    return texts;
}

std::u16string ToUtf16(const char* text)
{
    return CyToU16String(text, -1);
}

}  // namespace

UINT Cy_Window::GetControlMessage()
{
    Cy_Canvas::RegisterControlMessages();
    return Cy_Canvas::WM_WINDOW_MESSAGE;
}

UINT Cy_Window::GetControlMessageEx()
{
    Cy_Canvas::RegisterControlMessages();
    return Cy_Canvas::WM_WINDOW_MESSAGE_EX;
}

CY_WINDOW_CONTROL_RECORD* Cy_Window::CreateControlRecord(Cy_Canvas* target, UINT code, int parameter,
                                                         Cy_Variant* arguments, Cy_Variant* result,
                                                         CY_WINDOW_MESSAGE_CALLBACK callback)
{
    // Every focus change sends two and many notices post one: the blocks
    // are kept by the thread that frees them for its next records.
    void* block = Cy_CachedStorage::Allocate(sizeof(CY_WINDOW_CONTROL_RECORD));
    if (!block)
        return nullptr;
    auto* record = new (block) CY_WINDOW_CONTROL_RECORD(SenderRecord(target, code, parameter, arguments, result));
    record->senderOwned = false;
    record->callback = callback;
    return record;
}

CY_WINDOW_CONTROL_RECORD Cy_Window::SenderRecord(Cy_Canvas* target, UINT code, int parameter, Cy_Variant* arguments,
                                                Cy_Variant* result)
{
    // A send returns only once the window is done with the record (or has
    // given it up), so the sender's own storage serves: no block to take
    // and give back per send.
    CY_WINDOW_CONTROL_RECORD record;
    record.target = target;
    record.code = code;
    record.parameter = parameter;
    record.arguments = arguments;
    record.result = result;
    record.senderOwned = true;
    return record;
}

void Cy_Window::FreeControlRecord(CY_WINDOW_CONTROL_RECORD* record)
{
    if (record && !record->senderOwned)
        Cy_CachedStorage::Free(record, sizeof(CY_WINDOW_CONTROL_RECORD));
}

int Cy_Window::PostControlRecord(HWND hwnd, UINT message, CY_WINDOW_CONTROL_RECORD* record)
{
    if (!record)
        return -1;
    if (!hwnd || !PostNoted(hwnd, message, record)) {
        FreeControlRecord(record);
        return -1;
    }
    return 0;
}

int Cy_Window::SendControlRecord(HWND hwnd, UINT message, CY_WINDOW_CONTROL_RECORD* record)
{
    if (!record)
        return -1;
    // One look at the window answers whether it is there and whose thread
    // it belongs to, and sends at once on the window's own thread; a
    // failed look leaves the caller's last error as it was. The desktop
    // has no thread to take a record.
    record->completion = nullptr;
    record->sentInPlace = true;
    LRESULT answer = 0;
    const DWORD thread =
        hwnd ? plat::SendMessageOnOwnThread(hwnd, message, 0, reinterpret_cast<LPARAM>(record), &answer) : 0;
    if (thread == 0) {
        FreeControlRecord(record);
        return -1;
    }
    if (thread == GetCurrentThreadId())
        return 0;
    record->sentInPlace = false;

    CY_WINDOW_MESSAGE_COMPLETION completion;
    record->completion = &completion;
    bool posted = false;
    for (int attempt = 0; attempt <= 100 && !posted; ++attempt) {
        posted = PostNoted(hwnd, message, record);
        if (!posted) {
            if (!IsWindow(hwnd) || IsClosed(hwnd))
                break;
            completion.event.Wait(10);
        }
    }
    if (posted) {
        for (;;) {
            if (completion.event.Wait(kSendPollMs) == plat::WAIT_OBJECT_0)
                break;
            std::lock_guard<std::mutex> lock(CompletionMutex());
            if (completion.done)
                break;
            // The window died without taking the record: its queue is
            // gone, and nothing will ever complete it.
            if (!completion.taken && !IsWindow(hwnd)) {
                std::lock_guard<std::mutex> queuedLock(QueuedMutex());
                ForgetQueued(record);
                posted = false;
                break;
            }
        }
    }
    if (posted) {
        std::lock_guard<std::mutex> lock(CompletionMutex());
        if (completion.refused)
            posted = false;
    }
    FreeControlRecord(record);
    return posted ? 0 : -1;
}

int Cy_Window::PostWindowMessage(UINT code, int parameter, Cy_Variant* arguments, CY_WINDOW_MESSAGE_CALLBACK callback)
{
    return PostHandleMessage(m_hwnd, code, parameter, arguments, callback);
}

int Cy_Window::PostHandleMessage(HWND hwnd, UINT code, int parameter, Cy_Variant* arguments,
                                 CY_WINDOW_MESSAGE_CALLBACK callback)
{
    const UINT message = IsExCode(code) ? GetControlMessageEx() : GetControlMessage();
    return PostControlRecord(hwnd, message, CreateControlRecord(nullptr, code, parameter, arguments, nullptr, callback));
}

int Cy_Window::PostWindowMessageEx(UINT code, int parameter, Cy_Variant* arguments,
                                   CY_WINDOW_MESSAGE_CALLBACK callback)
{
    return PostControlRecord(m_hwnd, GetControlMessageEx(),
                             CreateControlRecord(nullptr, code, parameter, arguments, nullptr, callback));
}

int Cy_Window::SendWindowMessage(UINT code, int parameter, Cy_Variant* arguments, Cy_Variant* result)
{
    return SendHandleMessage(m_hwnd, code, parameter, arguments, result);
}

int Cy_Window::SendHandleMessage(HWND hwnd, UINT code, int parameter, Cy_Variant* arguments, Cy_Variant* result)
{
    const UINT message = IsExCode(code) ? GetControlMessageEx() : GetControlMessage();
    CY_WINDOW_CONTROL_RECORD record = SenderRecord(nullptr, code, parameter, arguments, result);
    return SendControlRecord(hwnd, message, &record);
}

int Cy_Window::SendWindowMessageEx(UINT code, int parameter, Cy_Variant* arguments, Cy_Variant* result)
{
    CY_WINDOW_CONTROL_RECORD record = SenderRecord(nullptr, code, parameter, arguments, result);
    return SendControlRecord(m_hwnd, GetControlMessageEx(), &record);
}

int Cy_Window::ConvertControlMessage(CY_WINDOW_MESSAGE_ARGUMENT* header)
{
    auto* control = reinterpret_cast<CY_WINDOW_CONTROL_RECORD*>(header->lParam);
    if (!control)
        return 0;
    MarkTaken(control);
    Cy_Canvas* target = control->target;
    if (!control->sentInPlace) {
        std::lock_guard<std::mutex> lock(QueuedMutex());
        ForgetQueued(control);
        target = control->target;
    }
    // The header stays as converted; the form's own members are all set
    // here, so the record needs no clearing first (the checks below fail
    // when a form gains a member this does not set).
    if (control->code == CYWM_SETFOCUS || control->code == CYWM_KILLFOCUS) {
        static_assert(sizeof(CY_WINMSG_FOCUS_ARG) == sizeof(CY_WINDOW_MESSAGE_ARGUMENT) + 4 * sizeof(Cy_Canvas*));
        auto* focus = static_cast<CY_WINMSG_FOCUS_ARG*>(header);
        focus->size = sizeof(CY_WINMSG_FOCUS_ARG);
        focus->oldFocus = focus->oldBoundary = focus->focusRequest = focus->newBoundary = nullptr;
        if (Cy_Variant* args = control->arguments) {
            // A boundary is most often the canvas beside it in the list,
            // and the canvas told is most often one of the two focus
            // canvases: an object already known as a canvas gets its
            // answer without a type test.
            const uintptr_t canvasType = Cy_Canvas::_TypeCode();
            const Cy_Object* const told = target;
            auto canvasAt = [args, canvasType, told, target](int i, const Cy_Object* known,
                                                             Cy_Canvas* answer) -> Cy_Canvas* {
                Cy_Object* object = args[i].GetObjectRaw();
                if (!object)
                    return nullptr;
                if (object == known)
                    return answer;
                if (object == told)
                    return target;
                return object->IsInstanceOf(canvasType) ? static_cast<Cy_Canvas*>(object) : nullptr;
            };
            focus->oldFocus = canvasAt(0, nullptr, nullptr);
            focus->oldBoundary = canvasAt(2, args[0].GetObjectRaw(), focus->oldFocus);
            focus->focusRequest = canvasAt(1, nullptr, nullptr);
            focus->newBoundary = canvasAt(3, args[1].GetObjectRaw(), focus->focusRequest);
        }
    } else {
        static_assert(sizeof(CY_WINMSG_CONTROL_ARG) == sizeof(CY_WINDOW_MESSAGE_ARGUMENT) + 2 * sizeof(void*));
        auto* form = static_cast<CY_WINMSG_CONTROL_ARG*>(header);
        form->size = sizeof(CY_WINMSG_CONTROL_ARG);
        form->parameter = control->parameter;
        form->arguments = control->arguments;
        form->resultValue = control->result;
    }
    header->code = control->code;
    header->target = target;
    return 1;
}

void Cy_Window::ForgetCanvasInQueuedRecords(Cy_Canvas* canvas)
{
    std::lock_guard<std::mutex> lock(QueuedMutex());
    for (CY_WINDOW_CONTROL_RECORD* record : QueuedRecords())
        if (record->target == canvas)
            record->target = nullptr;
}

void Cy_Window::RefuseControlRecord(const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    if (!record || !IsControlMessage(record->message) || !record->lParam)
        return;
    auto* control = reinterpret_cast<CY_WINDOW_CONTROL_RECORD*>(record->lParam);
    if (!control->completion)
        return;
    std::lock_guard<std::mutex> lock(CompletionMutex());
    control->completion->refused = true;
}

void Cy_Window::CompleteControlRecord(CY_WINDOW_CONTROL_RECORD* record, bool dispatched)
{
    if (!record)
        return;
    if (!record->sentInPlace) {
        std::lock_guard<std::mutex> lock(QueuedMutex());
        ForgetQueued(record);
    }
    if (CY_WINDOW_MESSAGE_COMPLETION* completion = record->completion) {
        // From here on the record is the sender's again.
        std::lock_guard<std::mutex> lock(CompletionMutex());
        if (!dispatched && m_failUndispatchedSends)
            completion->refused = true;
        completion->done = true;
        completion->event.Set();
        return;
    }
    if (record->callback)
        record->callback(record->parameter, record->arguments);
    FreeControlRecord(record);
}

void Cy_Window::ClearWindowQueueMessageEx(const Cy_Object*)
{
    if (!m_hwnd)
        return;
    const UINT messageEx = GetControlMessageEx();
    // Takes every pending "_EX" message out; those of the two ranges are
    // completed undispatched, the others go back in their order.
    std::vector<MSG> keep;
    MSG msg{};
    while (PeekMessageW(&msg, m_hwnd, messageEx, messageEx, PM_REMOVE)) {
        if (TookQuit(msg))
            break;
        CY_WINDOW_MESSAGE_BUFFER buffer;
        auto* control = reinterpret_cast<CY_WINDOW_CONTROL_RECORD*>(msg.lParam);
        if (control && ConvertToWindowMsg(m_hwnd, msg.message, msg.wParam, msg.lParam, &buffer.header) &&
            ClearsWithQueue(buffer.header.code))
            CompleteControlRecord(control, false);
        else
            keep.push_back(msg);
    }
    for (const MSG& kept : keep) {
        auto* control = reinterpret_cast<CY_WINDOW_CONTROL_RECORD*>(kept.lParam);
        if (!control)
            PostMessageW(m_hwnd, kept.message, kept.wParam, 0);
        else if (!PostNoted(m_hwnd, kept.message, control))
            CompleteControlRecord(control, false);
    }
}

int Cy_Window::CancelSentRecords(const Cy_Object* object)
{
    if (!m_hwnd || !object)
        return 0;
    auto sentFor = [object](const CY_WINDOW_CONTROL_RECORD* control) {
        return control && control->completion && !control->sentInPlace && control->parameter > 0 &&
               control->arguments && control->arguments[0].GetObjectRaw() == object;
    };
    int cancelled = 0;
    std::vector<MSG> keep;
    for (const UINT message : {GetControlMessage(), GetControlMessageEx()}) {
        MSG msg{};
        while (PeekMessageW(&msg, m_hwnd, message, message, PM_REMOVE)) {
            if (TookQuit(msg))
                break;
            auto* control = reinterpret_cast<CY_WINDOW_CONTROL_RECORD*>(msg.lParam);
            if (!sentFor(control)) {
                keep.push_back(msg);
                continue;
            }
            {
                std::lock_guard<std::mutex> lock(CompletionMutex());
                control->completion->refused = true;
            }
            MarkTaken(control);
            CompleteControlRecord(control, false);
            ++cancelled;
        }
    }
    // The others go back; each is noted once more as it is posted again.
    for (const MSG& kept : keep) {
        auto* control = reinterpret_cast<CY_WINDOW_CONTROL_RECORD*>(kept.lParam);
        if (!control) {
            PostMessageW(m_hwnd, kept.message, kept.wParam, 0);
            continue;
        }
        {
            std::lock_guard<std::mutex> lock(QueuedMutex());
            ForgetQueued(control);
        }
        if (!PostNoted(m_hwnd, kept.message, control))
            CompleteControlRecord(control, false);
    }
    return cancelled;
}

void Cy_Window::CompletePendingControlMessages()
{
    if (!m_hwnd || !IsWindow(m_hwnd))
        return;
    CloseToRecords(m_hwnd);
    const UINT messages[] = {GetControlMessage(), GetControlMessageEx()};
    for (UINT message : messages) {
        MSG msg{};
        while (PeekMessageW(&msg, m_hwnd, message, message, PM_REMOVE)) {
            if (TookQuit(msg))
                break;
            if (auto* control = reinterpret_cast<CY_WINDOW_CONTROL_RECORD*>(msg.lParam)) {
                MarkTaken(control);
                CompleteControlRecord(control, false);
            }
        }
    }
    ReleasePostedTexts(m_hwnd, nullptr);
}

// ---------------------------------------------------------------------------
// Text messages

LRESULT Cy_Window::PostMessageX(HWND hwnd, UINT message, UINT wParam, const char* text)
{
    auto copy = std::make_unique<std::u16string>(ToUtf16(text));
    const void* address = copy->c_str();
    // Held across the post so that the receiver, which releases the text
    // under the same lock, cannot look for it before it is recorded.
    std::lock_guard<std::mutex> lock(PostedTextMutex());
    if (!PostMessageW(hwnd, message, wParam, reinterpret_cast<LPARAM>(address)))
        return FALSE;
    PostedTexts().emplace(address, PostedText{hwnd, std::move(copy)});
    g_postedTextCount.fetch_add(1);
    return TRUE;
}

LRESULT Cy_Window::SendMessageX(HWND hwnd, UINT message, UINT wParam, const char* text)
{
    // SendMessageW returns only once the receiver has handled the message,
    // on this thread or another, so the copy lives long enough.
    const std::u16string copy = ToUtf16(text);
    return SendMessageW(hwnd, message, wParam, reinterpret_cast<LPARAM>(copy.c_str()));
}

LRESULT Cy_Window::PostMessageX(HWND hwnd, UINT message, UINT wParam, LPARAM lParam)
{
    return PostMessageW(hwnd, message, wParam, lParam);
}

LRESULT Cy_Window::SendMessageX(HWND hwnd, UINT message, UINT wParam, LPARAM lParam)
{
    return SendMessageW(hwnd, message, wParam, lParam);
}

LRESULT Cy_Window::SetText(const Cy_XString& text)
{
    return SendMessageX(m_hwnd, WM_SETTEXT, 0, text.GetString());
}

void Cy_Window::ReleasePostedTexts(HWND hwnd, const void* text)
{
    if (g_postedTextCount.load() == 0)
        return;
    std::lock_guard<std::mutex> lock(PostedTextMutex());
    auto& texts = PostedTexts();
    if (text) {
        auto found = texts.find(text);
        if (found != texts.end() && found->second.hwnd == hwnd) {
            texts.erase(found);
            g_postedTextCount.fetch_sub(1);
        }
        return;
    }
    for (auto it = texts.begin(); it != texts.end();) {
        if (it->second.hwnd == hwnd) {
            it = texts.erase(it);
            g_postedTextCount.fetch_sub(1);
        } else {
            ++it;
        }
    }
}
