// Input contexts, their association with windows, and the headless IME
// that fills them: the user's side is scripted (HeadlessScript.h), the
// program's side is the IMM32 calls.
//
// Messages to windows are sent only after the table's lock is let go: a
// window procedure handling them calls straight back into these functions.
#include "platform/window/Imm.h"

#include "platform/codepage/CodePage.h"
#include "platform/error/LastError.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"
#include "window/ServiceState_p.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <vector>

namespace {

// The lParam flags of a WM_IME_COMPOSITION that replaces the whole composition: they tell the
// window which parts it may want to read again.
constexpr LPARAM kCompositionChanged =
    GCS_COMPREADSTR | GCS_COMPSTR | GCS_COMPATTR | GCS_COMPCLAUSE | GCS_CURSORPOS | GCS_DELTASTART;
constexpr LPARAM kResultChanged = GCS_RESULTREADSTR | GCS_RESULTSTR;

// The state of one input context. Outside the functions that change it, composing is true exactly
// when composition is not empty; Compose, Commit and the cancel branch of ImmNotifyIME keep it so.
struct Context {
    bool isDefault = false;
    BOOL open = FALSE;
    DWORD conversion = 0;
    DWORD sentence = IME_SMODE_AUTOMATIC;
    bool composing = false;
    std::u16string composition;
    std::u16string reading;
    std::vector<BYTE> attributes;  // as the IME gave them: not always one per unit
    LONG cursor = 0;
    // The first unit at which the composition differs from the one before it, as worked out in
    // Compose.
    LONG deltaStart = 0;
    // The last committed text. It stays readable after the composition ends, until a new
    // composition starts or another commit replaces it.
    std::u16string result;
    COMPOSITIONFORM compositionForm{};
    CANDIDATEFORM candidateForm{};
    HWND window = nullptr;  // the window the context serves
};

// A window message noted while the table is locked, to be sent by Deliver once the lock is gone.
struct Message {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class ImeState {
public:
    // Guards everything below except plain reads of layout. It is not recursive, so the methods of
    // this class expect the caller to hold it and do not take it themselves.
    std::mutex mutex;
    std::map<uintptr_t, Context> contexts;
    // Filled by ContextOf the first time a window of the thread needs a context.
    std::map<DWORD, HIMC> threadDefaults;
    // Windows given a context other than their thread's default; a null
    // value is a window given none.
    std::map<HWND, HIMC> associations;
    // Written under the mutex, read without it too: every focus change asks
    // for the layout alone.
    std::atomic<HKL> layout{reinterpret_cast<HKL>(uintptr_t(0x04090409))};
    LRESULT hanjaAnswer = 0;

    // The pointer is good only while the mutex is held. Adding other contexts does not move it,
    // since map nodes stay where they are; destroying this context or resetting does end it. A
    // handle that is not in the table, null included, sets ERROR_INVALID_HANDLE.
    Context* Find(HIMC himc)
    {
        auto it = contexts.find(reinterpret_cast<uintptr_t>(himc));
        if (it == contexts.end()) {
            plat::SetLastError(plat::ERROR_INVALID_HANDLE);
            return nullptr;
        }
        return &it->second;
    }

    HIMC Create(bool isDefault)
    {
        // Handles run 0x20004, 0x20008, 0x2000C and so on, so a new context never has a null
        // handle.
        uintptr_t id = next_;
        next_ += 4;
        contexts[id].isDefault = isDefault;
        return reinterpret_cast<HIMC>(id);
    }

    // The context a window uses; `thread` is the window's thread.
    HIMC ContextOf(HWND hwnd, DWORD thread)
    {
        auto it = associations.find(hwnd);
        // An entry holding null is an answer too: the window was given no context and must not
        // fall through to its thread's default. Only a missing entry does that.
        if (it != associations.end())
            return it->second;
        auto d = threadDefaults.find(thread);
        if (d != threadDefaults.end())
            return d->second;
        // The default is marked as such so that ImmDestroyContext refuses to destroy it, which
        // keeps the entries of threadDefaults pointing at living contexts.
        HIMC created = Create(true);
        threadDefaults[thread] = created;
        return created;
    }

    // Associations of windows that have died; handles are never reused, so
    // an entry left for a while is never seen by another window.
    void DropDeadWindows()
    {
        // erase returns the next entry, so the loop must not step forward by itself after removing
        // one.
        for (auto it = associations.begin(); it != associations.end();)
            it = IsWindow(it->first) ? std::next(it) : associations.erase(it);
    }

    void Reset()
    {
        // next_ is left alone on purpose of the handle rule: a handle held from before the reset
        // finds nothing afterwards, rather than a new context with the same number.
        contexts.clear();
        threadDefaults.clear();
        associations.clear();
        layout = reinterpret_cast<HKL>(uintptr_t(0x04090409));
        hanjaAnswer = 0;
    }

private:
    uintptr_t next_ = 0x20004;
};

ImeState& State()
{
    static ImeState* state = new ImeState;  // outlives static destructors of callers
    return *state;
}

// Call this without the mutex. Each window is checked just before its own message, because the
// handler of an earlier message may have destroyed it.
void Deliver(const std::vector<Message>& messages)
{
    for (const Message& m : messages)
        if (IsWindow(m.hwnd))
            SendMessageW(m.hwnd, m.message, m.wParam, m.lParam);
}

// Used as the wParam of WM_IME_COMPOSITION. It is a UTF-16 unit, so text ending in a character
// outside the basic plane gives the low half of its pair.
WPARAM LastUnit(const std::u16string& text)
{
    return text.empty() ? 0 : text.back();
}

// The messages of a composition becoming `text` (empty: the composition
// ends). The result of an earlier commit is gone once a new one starts.
void Compose(Context& c, HWND hwnd, std::u16string text, std::vector<BYTE> attributes, LONG cursor,
             std::u16string reading, std::vector<Message>& out)
{
    // A running composition is updated without a second start message. Empty text while nothing is
    // being composed still yields the full run of start, composition and end.
    if (!c.composing) {
        out.push_back(Message{hwnd, WM_IME_STARTCOMPOSITION, 0, 0});
        c.result.clear();
    }
    // Must run before the old composition is overwritten. Going from "abc" to "abd" gives a
    // deltaStart of 2; appending to "ab" gives 2 as well, and an unrelated text gives 0.
    size_t common = 0;
    while (common < text.size() && common < c.composition.size() && text[common] == c.composition[common])
        ++common;
    c.deltaStart = LONG(common);
    c.composition = std::move(text);
    c.attributes = std::move(attributes);
    c.cursor = cursor;
    c.reading = std::move(reading);
    c.composing = !c.composition.empty();
    out.push_back(Message{hwnd, WM_IME_COMPOSITION, LastUnit(c.composition), kCompositionChanged});
    if (!c.composing)
        out.push_back(Message{hwnd, WM_IME_ENDCOMPOSITION, 0, 0});
}

// Commits `result`; a non-empty `next` goes on as the new composition in
// the same message, as IMEs that finish one syllable while the next starts
// do.
void Commit(Context& c, HWND hwnd, std::u16string result, std::u16string next, std::vector<Message>& out)
{
    // A commit with no composition open still starts one, so that the window sees start and end in
    // pairs. The old result needs no clearing here, as it is replaced below.
    if (!c.composing)
        out.push_back(Message{hwnd, WM_IME_STARTCOMPOSITION, 0, 0});
    LPARAM changed = kResultChanged;
    // Taken before the move below, which leaves `result` without its text.
    WPARAM unit = LastUnit(result);
    c.result = std::move(result);
    c.deltaStart = 0;
    // Sized from `next` while it still holds its text; the move into composition comes after. An
    // empty `next` leaves no attributes and a cursor of 0.
    c.attributes.assign(next.size(), ATTR_INPUT);
    c.cursor = LONG(next.size());
    c.reading.clear();
    c.composition = std::move(next);
    c.composing = !c.composition.empty();
    // Committing "ab" with "c" as `next` sends one message with 'b' as wParam and both sets of
    // flags, and no end message. With an empty `next`, only the result flags are set and the end
    // message follows.
    if (c.composing)
        changed |= kCompositionChanged;
    out.push_back(Message{hwnd, WM_IME_COMPOSITION, unit, changed});
    if (!c.composing)
        out.push_back(Message{hwnd, WM_IME_ENDCOMPOSITION, 0, 0});
}

// A context that no window has used yet has nobody to tell, so the change is made silently.
void Notify(Context& c, WPARAM what, std::vector<Message>& out)
{
    if (c.window)
        out.push_back(Message{c.window, WM_IME_NOTIFY, what, 0});
}

std::u16string FromUtf8(std::string_view text)
{
    std::u16string out;
    if (text.empty())
        return out;
    // The first call only measures; the second fills the string. A failed conversion gives an
    // empty string.
    int n = plat::MultiByteToWideChar(plat::CP_UTF8, text.data(), int(text.size()), nullptr, 0);
    out.resize(size_t(std::max(n, 0)));
    if (n > 0)
        plat::MultiByteToWideChar(plat::CP_UTF8, text.data(), int(text.size()), out.data(), n);
    return out;
}

std::u16string FromBytes(const void* data, DWORD bytes)
{
    std::u16string out;
    // The size is in bytes and need not be even: 5 bytes give 2 units and the odd byte is ignored.
    // memcpy is used because the caller's buffer need not be aligned for 16-bit units.
    if (data && bytes >= 2) {
        out.resize(bytes / 2);
        std::memcpy(out.data(), data, out.size() * 2);
    }
    return out;
}

// Runs when the window core asks, and takes the mutex itself, so it must not be reached by a
// thread that already holds it. A window without a context gives an empty string.
std::u16string ResultOfWindow(HWND hwnd)
{
    DWORD thread = GetWindowThreadProcessId(hwnd, nullptr);
    ImeState& s = State();
    std::lock_guard lock(s.mutex);
    Context* c = s.Find(s.ContextOf(hwnd, thread));
    return c ? c->result : std::u16string();
}

// DefWindowProcW asks for a window's result string through this hook; the
// window core may drop hooks when it is reset, so it is set again whenever
// an input context is used.
void InstallResultHook()
{
    plat::SetImeResultHook(&ResultOfWindow);
}

// Runs `step` on the context a window uses and sends what it produced. A
// script step on a window with no context fails.
template <typename Step>
bool ScriptStep(HWND hwnd, Step step)
{
    // The step runs under the mutex and only queues messages; they go out after the try block has
    // let the lock go. A step that returns false has its queue dropped, so it should refuse before
    // it changes the context.
    if (!IsWindow(hwnd))
        return false;
    InstallResultHook();
    DWORD thread = GetWindowThreadProcessId(hwnd, nullptr);
    std::vector<Message> out;
    try {
        ImeState& s = State();
        std::lock_guard lock(s.mutex);
        HIMC himc = s.ContextOf(hwnd, thread);
        // The null test keeps Find from setting an error for a window that was deliberately given
        // no context.
        Context* c = himc ? s.Find(himc) : nullptr;
        if (!c)
            return false;
        // Windows of one thread may share the default context, so the one used last is the one
        // that later notices go to.
        c->window = hwnd;
        if (!step(*c, out))
            return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    Deliver(out);
    return true;
}

}  // namespace

HIMC ImmCreateContext()
{
    ImeState& s = State();
    std::lock_guard lock(s.mutex);
    return s.Create(false);
}

BOOL ImmDestroyContext(HIMC himc)
{
    ImeState& s = State();
    std::lock_guard lock(s.mutex);
    Context* c = s.Find(himc);
    if (!c)
        return FALSE;
    // Default contexts belong to their thread, not to the caller, and live until ResetIme.
    if (c->isDefault) {
        plat::SetLastError(plat::ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // Windows that used this context are left with none; they do not go back to their thread's
    // default. Leaving the old handle in place would make later lookups fail as an invalid handle.
    for (auto& [hwnd, assigned] : s.associations)
        if (assigned == himc)
            assigned = nullptr;
    s.contexts.erase(reinterpret_cast<uintptr_t>(himc));
    return TRUE;
}

HIMC ImmGetContext(HWND hwnd)
{
    if (!IsWindow(hwnd))
        return nullptr;
    InstallResultHook();
    DWORD thread = GetWindowThreadProcessId(hwnd, nullptr);
    ImeState& s = State();
    std::lock_guard lock(s.mutex);
    HIMC himc = s.ContextOf(hwnd, thread);
    // Getting a context also makes this window the one it serves, which decides where
    // ImmSetOpenStatus and the other setters send their messages.
    if (Context* c = himc ? s.Find(himc) : nullptr)
        c->window = hwnd;
    return himc;
}

BOOL ImmReleaseContext(HWND hwnd, HIMC himc)
{
    // ImmGetContext takes no count or lock that would have to be given back, so only the window is
    // checked.
    return IsWindow(hwnd) ? TRUE : FALSE;
}

HIMC ImmAssociateContext(HWND hwnd, HIMC himc)
{
    if (!IsWindow(hwnd))
        return nullptr;
    DWORD thread = GetWindowThreadProcessId(hwnd, nullptr);
    ImeState& s = State();
    std::lock_guard lock(s.mutex);
    Context* c = himc ? s.Find(himc) : nullptr;
    // An unknown handle is refused before anything changes. A null handle is allowed and takes the
    // window's context away.
    if (himc && !c)
        return nullptr;
    s.DropDeadWindows();
    // Read before the new entry is written. It may create the thread's default context, so that a
    // window never touched before still has a previous context to return. Null here means the
    // window had been given none.
    HIMC previous = s.ContextOf(hwnd, thread);
    s.associations[hwnd] = himc;
    if (c)
        c->window = hwnd;
    return previous;
}

BOOL ImmAssociateContextEx(HWND hwnd, HIMC himc, DWORD flags)
{
    if (!IsWindow(hwnd))
        return FALSE;
    if (flags & ~DWORD(IACE_CHILDREN | IACE_DEFAULT | IACE_IGNORENOCONTEXT)) {
        plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::vector<HWND> windows{hwnd};
    // The list grows while it is walked, so the loop goes by index: each window found is later
    // searched for children of its own.
    if (flags & IACE_CHILDREN) {
        // Every descendant, parents before their children.
        for (size_t i = 0; i < windows.size(); ++i)
            for (HWND child = GetWindow(windows[i], GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
                windows.push_back(child);
    }
    // Thread ids are gathered before the mutex is taken; threads[i] belongs to windows[i].
    std::vector<DWORD> threads;
    for (HWND w : windows)
        threads.push_back(GetWindowThreadProcessId(w, nullptr));

    ImeState& s = State();
    std::lock_guard lock(s.mutex);
    // With IACE_DEFAULT the handle is not used at all, so it is not checked either.
    if (!(flags & IACE_DEFAULT) && himc && !s.Find(himc))
        return FALSE;
    s.DropDeadWindows();
    for (size_t i = 0; i < windows.size(); ++i) {
        // Skips windows that were given no context. One that merely has no entry counts as having
        // its thread's default and is not skipped.
        if ((flags & IACE_IGNORENOCONTEXT) && !s.ContextOf(windows[i], threads[i]))
            continue;
        // Removing the entry brings back the thread's default, whereas storing null would leave
        // the window with no context.
        if (flags & IACE_DEFAULT)
            s.associations.erase(windows[i]);
        else
            s.associations[windows[i]] = himc;
    }
    return TRUE;
}

BOOL ImmGetOpenStatus(HIMC himc)
{
    ImeState& s = State();
    std::lock_guard lock(s.mutex);
    Context* c = s.Find(himc);
    return c ? c->open : FALSE;
}

BOOL ImmSetOpenStatus(HIMC himc, BOOL open)
{
    std::vector<Message> out;
    {
        ImeState& s = State();
        std::lock_guard lock(s.mutex);
        Context* c = s.Find(himc);
        if (!c)
            return FALSE;
        // Brought down to TRUE or FALSE first, so that passing 5 to an open context is no change
        // and sends no notice.
        BOOL value = open ? TRUE : FALSE;
        if (c->open != value) {
            c->open = value;
            Notify(*c, IMN_SETOPENSTATUS, out);
        }
    }
    Deliver(out);
    return TRUE;
}

// Either output may be null when the caller wants only the other.
BOOL ImmGetConversionStatus(HIMC himc, DWORD* conversion, DWORD* sentence)
{
    ImeState& s = State();
    std::lock_guard lock(s.mutex);
    Context* c = s.Find(himc);
    if (!c)
        return FALSE;
    if (conversion)
        *conversion = c->conversion;
    if (sentence)
        *sentence = c->sentence;
    return TRUE;
}

BOOL ImmSetConversionStatus(HIMC himc, DWORD conversion, DWORD sentence)
{
    std::vector<Message> out;
    {
        ImeState& s = State();
        std::lock_guard lock(s.mutex);
        Context* c = s.Find(himc);
        if (!c)
            return FALSE;
        // Each mode is compared and announced on its own: changing both sends two notices,
        // conversion first, and changing neither sends none.
        if (c->conversion != conversion) {
            c->conversion = conversion;
            Notify(*c, IMN_SETCONVERSIONMODE, out);
        }
        if (c->sentence != sentence) {
            c->sentence = sentence;
            Notify(*c, IMN_SETSENTENCEMODE, out);
        }
    }
    Deliver(out);
    return TRUE;
}

// Sizes are in bytes and no terminating null is written. A 3-unit composition answers 6 when
// bufferBytes is 0; with a 4-byte buffer, 2 units are copied and 4 is returned.
LONG ImmGetCompositionStringW(HIMC himc, DWORD index, LPVOID buffer, DWORD bufferBytes)
{
    ImeState& s = State();
    std::lock_guard lock(s.mutex);
    Context* c = s.Find(himc);
    if (!c)
        return IMM_ERROR_GENERAL;
    const void* data = nullptr;
    size_t size = 0;
    switch (index) {
    case GCS_COMPSTR: data = c->composition.data(); size = c->composition.size() * 2; break;
    case GCS_COMPREADSTR: data = c->reading.data(); size = c->reading.size() * 2; break;
    case GCS_COMPATTR: data = c->attributes.data(); size = c->attributes.size(); break;
    case GCS_RESULTSTR: data = c->result.data(); size = c->result.size() * 2; break;
    // Known parts that this table does not keep: they answer as empty, with size 0, rather than as
    // an error.
    case GCS_RESULTREADSTR:
    case GCS_COMPCLAUSE:
    case GCS_COMPREADATTR:
    case GCS_COMPREADCLAUSE:
    case GCS_RESULTCLAUSE:
    case GCS_RESULTREADCLAUSE: break;
    // The two positions are the return value itself, so the buffer is never looked at.
    case GCS_CURSORPOS: return c->cursor;
    case GCS_DELTASTART: return c->deltaStart;
    default: plat::SetLastError(plat::ERROR_INVALID_PARAMETER); return IMM_ERROR_GENERAL;
    }
    if (bufferBytes == 0)
        return LONG(size);
    if (!buffer) {
        plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
        return IMM_ERROR_GENERAL;
    }
    size = std::min<size_t>(size, bufferBytes);
    if (size)
        std::memcpy(buffer, data, size);
    return LONG(size);
}

BOOL ImmSetCompositionStringW(HIMC himc, DWORD index, LPVOID composition, DWORD compositionBytes,
                              LPVOID reading, DWORD readingBytes)
{
    std::vector<Message> out;
    try {
        ImeState& s = State();
        std::lock_guard lock(s.mutex);
        Context* c = s.Find(himc);
        if (!c)
            return FALSE;
        if (index == SCS_SETSTR) {
            std::u16string text = FromBytes(composition, compositionBytes);
            std::vector<BYTE> attributes(text.size(), ATTR_INPUT);
            // The length must be taken before `text` is moved into the call below. The same goes
            // for the attributes, one ATTR_INPUT for each unit.
            LONG cursor = LONG(text.size());
            Compose(*c, c->window, std::move(text), std::move(attributes), cursor, FromBytes(reading, readingBytes),
                    out);
        } else if (index == SCS_CHANGEATTR) {
            // Attributes can only be changed while there is a composition for them to describe.
            if (!c->composing || !composition)
                return FALSE;
            c->attributes.assign(static_cast<const BYTE*>(composition),
                                 static_cast<const BYTE*>(composition) + compositionBytes);
            // Only GCS_COMPATTR is set, since text and cursor stay as they were.
            out.push_back(Message{c->window, WM_IME_COMPOSITION, 0, GCS_COMPATTR});
        } else {
            plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
            return FALSE;
        }
    } catch (const std::bad_alloc&) {
        plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    Deliver(out);
    return TRUE;
}

BOOL ImmNotifyIME(HIMC himc, DWORD action, DWORD index, DWORD value)
{
    std::vector<Message> out;
    {
        ImeState& s = State();
        std::lock_guard lock(s.mutex);
        Context* c = s.Find(himc);
        if (!c)
            return FALSE;
        switch (action) {
        case NI_COMPOSITIONSTR:
            if (index == CPS_COMPLETE) {
                // Commit gets its own copy of the composition, as it overwrites that field while
                // it works. Completing when nothing is being composed succeeds and sends nothing.
                if (c->composing)
                    Commit(*c, c->window, c->composition, std::u16string(), out);
            } else if (index == CPS_CANCEL) {
                // Cancelling sends the end message alone, with no WM_IME_COMPOSITION before it,
                // and leaves the last result untouched.
                if (c->composing) {
                    c->composition.clear();
                    c->attributes.clear();
                    c->reading.clear();
                    c->cursor = 0;
                    c->composing = false;
                    out.push_back(Message{c->window, WM_IME_ENDCOMPOSITION, 0, 0});
                }
            } else if (index != CPS_CONVERT && index != CPS_REVERT) {
                plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
                return FALSE;
            }
            break;
        // Candidate list requests succeed without any effect, as the context keeps no list.
        case NI_OPENCANDIDATE:
        case NI_CLOSECANDIDATE:
        case NI_SELECTCANDIDATESTR:
        case NI_CHANGECANDIDATELIST:
        case NI_SETCANDIDATE_PAGESTART:
        case NI_SETCANDIDATE_PAGESIZE: break;
        default: plat::SetLastError(plat::ERROR_INVALID_PARAMETER); return FALSE;
        }
    }
    Deliver(out);
    return TRUE;
}

BOOL ImmSetCompositionWindow(HIMC himc, COMPOSITIONFORM* form)
{
    ImeState& s = State();
    std::lock_guard lock(s.mutex);
    Context* c = s.Find(himc);
    if (!c || !form)
        return FALSE;
    c->compositionForm = *form;
    return TRUE;
}

BOOL ImmSetCandidateWindow(HIMC himc, CANDIDATEFORM* form)
{
    ImeState& s = State();
    std::lock_guard lock(s.mutex);
    Context* c = s.Find(himc);
    if (!c || !form)
        return FALSE;
    // Indexes 0 to 3 are accepted, but the context holds a single form, so setting index 1
    // replaces what was set for index 0.
    if (form->dwIndex >= 4) {
        plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    c->candidateForm = *form;
    return TRUE;
}

LRESULT ImmEscapeW(HKL layout, HIMC himc, UINT escape, LPVOID data)
{
    ImeState& s = State();
    std::lock_guard lock(s.mutex);
    Context* c = s.Find(himc);
    if (!c || escape != IME_ESC_HANJA_MODE || !data)
        return 0;
    // The low word of a layout handle is its language. The scripted answer is given only for the
    // Korean layout and an open context; otherwise the result is 0, as for an unknown escape.
    if (LOWORD(reinterpret_cast<uintptr_t>(layout)) != LANG_KOREAN_DEFAULT || !c->open)
        return 0;
    return s.hanjaAnswer;
}

HKL GetKeyboardLayout(DWORD threadId)
{
    // One layout serves all threads, so the id is not used. Relaxed order is enough because no
    // other data is read on the strength of this value.
    return State().layout.load(std::memory_order_relaxed);
}

bool plat::GetImeContextState(HIMC himc, ImeContextState* out)
{
    ImeState& s = State();
    std::lock_guard lock(s.mutex);
    Context* c = s.Find(himc);
    if (!c || !out)
        return false;
    // Copying the strings can run out of memory partway, so `out` is to be read only when the
    // answer is true.
    try {
        out->open = c->open;
        out->conversion = c->conversion;
        out->sentence = c->sentence;
        out->composition = c->composition;
        out->reading = c->reading;
        out->result = c->result;
        out->compositionForm = c->compositionForm;
        out->candidateForm = c->candidateForm;
        out->window = c->window;
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool plat::GetImeFocusState(HWND hwnd, HIMC himc, ImeFocusState* out)
{
    if (!out)
        return false;
    *out = ImeFocusState{};
    // The thread answers whether the window exists too; it is asked
    // before the table's lock, as every call here asks the window core.
    const DWORD thread = hwnd ? GetWindowThreadProcessId(hwnd, nullptr) : 0;
    ImeState& s = State();
    std::lock_guard lock(s.mutex);
    // The layout and the context's state are filled in even when the window turns out not to exist
    // and the answer is false.
    out->layout = s.layout.load(std::memory_order_relaxed);
    if (himc) {
        if (Context* c = s.Find(himc)) {
            out->contextFound = true;
            out->open = c->open;
            out->conversion = c->conversion;
            out->sentence = c->sentence;
        }
    }
    if (thread == 0)
        return false;
    // Asking may create the thread's default context, so this is false only for a window that was
    // given none.
    out->windowHasContext = s.ContextOf(hwnd, thread) != nullptr;
    return true;
}

void plat::headless::SetKeyboardLayout(HKL layout)
{
    ImeState& s = State();
    std::lock_guard lock(s.mutex);
    s.layout = layout;
}

void plat::headless::SetImeHanjaAnswer(LRESULT answer)
{
    ImeState& s = State();
    std::lock_guard lock(s.mutex);
    s.hanjaAnswer = answer;
}

bool plat::headless::ImeSetOpen(HWND hwnd, bool open)
{
    return ScriptStep(hwnd, [&](Context& c, std::vector<Message>& out) {
        if (c.open != BOOL(open)) {
            c.open = open ? TRUE : FALSE;
            Notify(c, IMN_SETOPENSTATUS, out);
        }
        return true;
    });
}

bool plat::headless::ImeSetConversion(HWND hwnd, DWORD conversion)
{
    return ScriptStep(hwnd, [&](Context& c, std::vector<Message>& out) {
        if (c.conversion != conversion) {
            c.conversion = conversion;
            Notify(c, IMN_SETCONVERSIONMODE, out);
        }
        return true;
    });
}

bool plat::headless::ImeCompose(HWND hwnd, std::string_view text, std::optional<std::vector<BYTE>> attributes,
                                std::optional<LONG> cursor)
{
    try {
        std::u16string units = FromUtf8(text);
        return ScriptStep(hwnd, [&](Context& c, std::vector<Message>& out) {
            if (!c.open)
                return false;
            // Given attributes are taken as they are, whatever their number. The defaults here and
            // the cursor below need the length of `units`, so both come before the move.
            std::vector<BYTE> attrs = attributes ? *attributes : std::vector<BYTE>(units.size(), ATTR_INPUT);
            LONG at = cursor ? *cursor : LONG(units.size());
            Compose(c, hwnd, std::move(units), std::move(attrs), at, std::u16string(), out);
            return true;
        });
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool plat::headless::ImeChangeAttributes(HWND hwnd, std::vector<BYTE> attributes, LONG cursor)
{
    return ScriptStep(hwnd, [&](Context& c, std::vector<Message>& out) {
        if (!c.open || !c.composing)
            return false;
        c.attributes = std::move(attributes);
        c.cursor = cursor;
        // wParam is 0 and the flags name only attributes and cursor, telling the window that the
        // text is the same.
        out.push_back(Message{hwnd, WM_IME_COMPOSITION, 0, GCS_COMPATTR | GCS_CURSORPOS});
        return true;
    });
}

bool plat::headless::ImeCommit(HWND hwnd, std::string_view result, std::string_view next)
{
    try {
        std::u16string done = FromUtf8(result);
        std::u16string following = FromUtf8(next);
        return ScriptStep(hwnd, [&](Context& c, std::vector<Message>& out) {
            if (!c.open)
                return false;
            // An open context is enough; no composition has to be running, since Commit then sends
            // the start message itself.
            Commit(c, hwnd, std::move(done), std::move(following), out);
            return true;
        });
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool plat::ime_input::AcceptsComposition(HWND hwnd)
{
    // False also covers a dead window and one with no context. Though it sends nothing, asking
    // makes this window the one its context serves, as any step does.
    return ScriptStep(hwnd, [](Context& c, std::vector<Message>&) { return c.open != FALSE; });
}

// The call inside is written ::Compose because the plain name would find this function first.
bool plat::ime_input::Compose(HWND hwnd, std::u16string text, std::vector<BYTE> attributes, LONG cursor)
{
    return ScriptStep(hwnd, [&](Context& c, std::vector<Message>& out) {
        if (!c.open)
            return false;
        ::Compose(c, hwnd, std::move(text), std::move(attributes), cursor, std::u16string(), out);
        return true;
    });
}

bool plat::ime_input::Commit(HWND hwnd, std::u16string result)
{
    return ScriptStep(hwnd, [&](Context& c, std::vector<Message>& out) {
        if (!c.open)
            return false;
        ::Commit(c, hwnd, std::move(result), std::u16string(), out);
        return true;
    });
}

void plat::services::ResetIme()
{
    ImeState& s = State();
    std::lock_guard lock(s.mutex);
    s.Reset();
}
