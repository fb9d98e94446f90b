// The process clipboard and the text formats made from one another.
#include "platform/window/Clipboard.h"

#include "platform/codepage/CodePage.h"
#include "platform/error/LastError.h"
#include "platform/window/GlobalMemory.h"
#include "window/ServiceState_p.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Entry {
    UINT format;
    HGLOBAL block;  // null for a text format not made yet
    bool synthesized;
};

struct ClipboardState {
    std::mutex mutex;
    bool open = false;
    std::thread::id openThread;
    HWND openWindow = nullptr;
    HWND owner = nullptr;
    std::vector<Entry> entries;
    plat::NativeClipboard* native = nullptr;
    bool changed = false;       // emptied since it was opened
    std::u16string published;   // the text last published to, or taken from, the desktop
    uint64_t takenAtWrite = 0;  // the desktop's TakenElsewhere when the entries were written
    // This process published last and nobody has taken the desktop's
    // clipboard since: what the desktop holds is what is here, so opening
    // need not ask it (a round trip to the display each time).
    bool holdsDesktop = false;

    // Whether an open must ask the desktop for its text (under the lock).
    bool MustAskDesktop() const
    {
        return native && !(holdsDesktop && native->TakenElsewhere() == takenAtWrite);
    }

    // Drops the entries once another program has taken the desktop's
    // clipboard since they were written (under the lock).
    void DropIfTakenElsewhere()
    {
        if (!native)
            return;
        const uint64_t taken = native->TakenElsewhere();
        if (taken == takenAtWrite)
            return;
        takenAtWrite = taken;
        FreeAll();
        owner = nullptr;
        published.clear();
        holdsDesktop = false;
    }

    Entry* Find(UINT format)
    {
        for (Entry& e : entries)
            if (e.format == format)
                return &e;
        return nullptr;
    }

    bool OpenedHere() const { return open && openThread == std::this_thread::get_id(); }

    void FreeAll()
    {
        for (Entry& e : entries)
            if (e.block)
                GlobalFree(e.block);
        entries.clear();
    }

    // The text format that can be made from the one given, or 0.
    static UINT Twin(UINT format)
    {
        if (format == CF_TEXT)
            return CF_UNICODETEXT;
        return format == CF_UNICODETEXT ? UINT(CF_TEXT) : 0;
    }

    // Offers the other text format, made on demand, when one is set and the
    // other is not; drops an offer whose source has gone.
    void RefreshSynthesized()
    {
        for (auto it = entries.begin(); it != entries.end();) {
            if (it->synthesized && !Find(Twin(it->format))) {
                if (it->block)
                    GlobalFree(it->block);
                it = entries.erase(it);
            } else {
                ++it;
            }
        }
        for (UINT f : {UINT(CF_TEXT), UINT(CF_UNICODETEXT)}) {
            Entry* src = Find(f);
            if (src && !src->synthesized && !Find(Twin(f)))
                entries.push_back(Entry{Twin(f), nullptr, true});
        }
    }
};

ClipboardState& State()
{
    static ClipboardState* state = new ClipboardState;  // outlives static destructors of callers
    return *state;
}

// A movable block holding `bytes`.
HGLOBAL BlockOf(const void* bytes, size_t size)
{
    return plat::NewGlobalBlock(bytes, size);
}

// Makes one text format from the other. The source is read up to its first
// terminator or its size, whichever comes first; an odd byte at the end of
// UTF-16 text is ignored.
HGLOBAL ConvertText(UINT target, HGLOBAL source)
{
    std::string bytes;
    if (!plat::CopyGlobalBlock(source, bytes))
        return nullptr;
    try {
        if (target == CF_TEXT) {
            std::u16string units(bytes.size() / 2, u'\0');
            std::memcpy(units.data(), bytes.data(), units.size() * 2);
            units.resize(std::min(units.size(), units.find(u'\0')));
            std::string text;
            if (!units.empty()) {
                int n = plat::WideCharToMultiByte(plat::CP_ACP, units.data(), int(units.size()), nullptr, 0);
                text.resize(size_t(std::max(n, 0)));
                if (n > 0)
                    plat::WideCharToMultiByte(plat::CP_ACP, units.data(), int(units.size()), text.data(), n);
            }
            text.push_back('\0');
            return BlockOf(text.data(), text.size());
        }
        bytes.resize(std::min(bytes.size(), bytes.find('\0')));
        std::u16string units;
        if (!bytes.empty()) {
            int n = plat::MultiByteToWideChar(plat::CP_ACP, bytes.data(), int(bytes.size()), nullptr, 0);
            units.resize(size_t(std::max(n, 0)));
            if (n > 0)
                plat::MultiByteToWideChar(plat::CP_ACP, bytes.data(), int(bytes.size()), units.data(), n);
        }
        units.push_back(u'\0');
        return BlockOf(units.data(), units.size() * 2);
    } catch (const std::bad_alloc&) {
        plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
}

bool NotOpenHere(const ClipboardState& s)
{
    if (s.OpenedHere())
        return false;
    plat::SetLastError(plat::ERROR_CLIPBOARD_NOT_OPEN);
    return true;
}

// The text a text block holds, up to its terminator or its size.
std::u16string TextOf(HGLOBAL unicodeText)
{
    std::string bytes;
    if (!plat::CopyGlobalBlock(unicodeText, bytes))
        return std::u16string();
    std::u16string units(bytes.size() / 2, u'\0');
    std::memcpy(units.data(), bytes.data(), units.size() * 2);
    units.resize(std::min(units.size(), units.find(u'\0')));
    return units;
}

}  // namespace

BOOL OpenClipboard(HWND hwnd)
{
    if (hwnd && !IsWindow(hwnd))
        return FALSE;
    ClipboardState& s = State();
    plat::NativeClipboard* native = nullptr;
    {
        std::lock_guard lock(s.mutex);
        if (s.MustAskDesktop())
            native = s.native;
    }
    // Asked before the lock is taken: the desktop may take a while.
    std::u16string desktop;
    const bool haveDesktop = native && native->FetchText(&desktop);
    std::lock_guard lock(s.mutex);
    if (s.open && s.openThread != std::this_thread::get_id()) {
        plat::SetLastError(plat::ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (s.native == native)
        s.DropIfTakenElsewhere();
    if (haveDesktop && s.native == native && desktop != s.published) {
        try {
            desktop.push_back(u'\0');
            HGLOBAL block = BlockOf(desktop.data(), desktop.size() * 2);
            desktop.pop_back();
            if (block) {
                s.FreeAll();
                s.entries.push_back(Entry{CF_UNICODETEXT, block, false});
                s.RefreshSynthesized();
                s.owner = nullptr;
                s.published = desktop;
                s.holdsDesktop = false;
            }
        } catch (const std::bad_alloc&) {
            // The layer's own contents stay.
        }
    }
    s.open = true;
    s.openThread = std::this_thread::get_id();
    s.openWindow = hwnd;
    s.changed = false;
    return TRUE;
}

BOOL CloseClipboard()
{
    ClipboardState& s = State();
    plat::NativeClipboard* native = nullptr;
    std::u16string text;
    {
        std::lock_guard lock(s.mutex);
        if (NotOpenHere(s))
            return FALSE;
        s.open = false;
        s.openWindow = nullptr;
        if (s.changed && s.native)
            s.takenAtWrite = s.native->TakenElsewhere();
        if (s.changed && s.native) {
            Entry* e = s.Find(CF_UNICODETEXT);
            if (e && !e->block && e->synthesized)
                if (Entry* src = s.Find(CF_TEXT))
                    e->block = ConvertText(CF_UNICODETEXT, src->block);
            if (e && e->block) {
                text = TextOf(e->block);
                native = s.native;
                s.published = text;
                s.holdsDesktop = true;
            }
        }
        s.changed = false;
    }
    if (native)
        native->PublishText(text);
    return TRUE;
}

BOOL EmptyClipboard()
{
    ClipboardState& s = State();
    std::lock_guard lock(s.mutex);
    if (NotOpenHere(s))
        return FALSE;
    s.FreeAll();
    s.owner = s.openWindow;
    s.changed = true;
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data)
{
    ClipboardState& s = State();
    std::lock_guard lock(s.mutex);
    if (NotOpenHere(s))
        return nullptr;
    if (format == 0) {
        plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HGLOBAL block = static_cast<HGLOBAL>(data);
    if (!plat::IsGlobalBlock(block)) {
        plat::SetLastError(plat::ERROR_INVALID_HANDLE);
        return nullptr;
    }
    try {
        Entry* e = s.Find(format);
        if (e && e->block && e->block != block)
            GlobalFree(e->block);
        if (e && !e->synthesized) {
            e->block = block;
        } else {
            // A text format set in place of the one made on demand is
            // listed where it was set.
            if (e)
                s.entries.erase(s.entries.begin() + (e - s.entries.data()));
            s.entries.push_back(Entry{format, block, false});
        }
        s.RefreshSynthesized();
    } catch (const std::bad_alloc&) {
        plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    s.changed = true;
    return data;
}

HANDLE GetClipboardData(UINT format)
{
    ClipboardState& s = State();
    std::lock_guard lock(s.mutex);
    if (NotOpenHere(s))
        return nullptr;
    Entry* e = s.Find(format);
    if (!e)
        return nullptr;
    if (!e->block && e->synthesized) {
        Entry* src = s.Find(ClipboardState::Twin(format));
        if (src && src->block)
            e->block = ConvertText(format, src->block);
    }
    return e->block;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    ClipboardState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.open)
        s.DropIfTakenElsewhere();
    return s.Find(format) ? TRUE : FALSE;
}

UINT EnumClipboardFormats(UINT format)
{
    ClipboardState& s = State();
    std::lock_guard lock(s.mutex);
    if (NotOpenHere(s))
        return 0;
    // Set formats first, then the ones made on demand.
    std::vector<UINT> order;
    for (bool synthesized : {false, true})
        for (const Entry& e : s.entries)
            if (e.synthesized == synthesized)
                order.push_back(e.format);
    plat::SetLastError(plat::ERROR_SUCCESS);
    if (format == 0)
        return order.empty() ? 0 : order.front();
    auto it = std::find(order.begin(), order.end(), format);
    return it == order.end() || it + 1 == order.end() ? 0 : *(it + 1);
}

UINT RegisterClipboardFormatW(LPCWSTR name)
{
    return RegisterWindowMessageW(name);
}

HWND GetClipboardOwner()
{
    ClipboardState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.owner && !IsWindow(s.owner))
        s.owner = nullptr;
    return s.owner;
}

void plat::SetNativeClipboard(NativeClipboard* native)
{
    ClipboardState& s = State();
    std::lock_guard lock(s.mutex);
    s.native = native;
    s.published.clear();
    s.holdsDesktop = false;
    s.takenAtWrite = native ? native->TakenElsewhere() : 0;
}

void plat::services::ResetClipboard()
{
    ClipboardState& s = State();
    std::lock_guard lock(s.mutex);
    s.FreeAll();
    s.open = false;
    s.openWindow = nullptr;
    s.owner = nullptr;
    s.takenAtWrite = s.native ? s.native->TakenElsewhere() : 0;
    // The desktop's clipboard stays linked: the back end that set it lives
    // on, and without it nothing copied later would reach other programs.
    s.published.clear();
    s.holdsDesktop = false;
}
