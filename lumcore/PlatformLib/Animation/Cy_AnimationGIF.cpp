// The animated-picture player and its thread: the frame stepping, the
// repeat counting, the thread's pass over its records, and the repaint
// requests posted to the owners' windows.
#include "lumcore/PlatformLib/Animation/Cy_AnimationGIF.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/WinUser.h"

#include <chrono>
#include <unordered_map>

namespace {

using Clock = std::chrono::steady_clock;

// Frame delays of 0 play as this many milliseconds, and so does every wait
// the thread cannot work out.
constexpr int kDefaultDelay = 100;

// Players by ticket, so that a repaint request still queued when its player
// is destroyed finds nothing instead of a freed player. Re-entrant: a
// repaint may destroy the player it repaints.
std::recursive_mutex& PlayersLock()
{
    static std::recursive_mutex lock;
    return lock;
}

std::unordered_map<int, Cy_AnimationGIF*>& Players()
{
    static std::unordered_map<int, Cy_AnimationGIF*> players;
    return players;
}

int g_nextTicket = 0;

int FrameDelay(const Cy_ImageLoadInfoList* frames, int index)
{
    const Cy_ImageLoadInfo* frame = frames ? frames->GetImageLoadInfo(index) : nullptr;
    const int delay = frame ? int(frame->delay) : 0;
    return delay > 0 ? delay : kDefaultDelay;
}

int Milliseconds(Clock::duration span)
{
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(span).count());
}

}  // namespace

// ---------------------------------------------------------------------------
// The player

Cy_AnimationGIF::Cy_AnimationGIF()
{
    // The thread and the ticket table are made before any player, so they
    // are destroyed after the last one, even a player with static storage.
    Cy_AnimationGIFThread::Get();
    std::lock_guard<std::recursive_mutex> guard(PlayersLock());
    m_ticket = ++g_nextTicket;
    Players()[m_ticket] = this;
}

Cy_AnimationGIF::~Cy_AnimationGIF()
{
    StopAnigif();
    {
        std::lock_guard<std::recursive_mutex> guard(PlayersLock());
        Players().erase(m_ticket);
    }
    std::lock_guard<std::recursive_mutex> guard(Cy_AnimationGIFThread::Get().ListLock());
    m_picture.Release();
}

int Cy_AnimationGIF::SetAnigifInfo(Cy_Object* owner, const Cy_ImageObjectPtr& picture, int repeat)
{
    Cy_AnimationGIFThread& thread = Cy_AnimationGIFThread::Get();
    if (owner)
        thread.DeleteInfo(this);
    {
        std::lock_guard<std::recursive_mutex> guard(thread.ListLock());
        m_owner = owner;
        m_picture = picture;
    }
    NoteOwnerWindow();
    if (!owner || !picture || !m_ownerWindow.load())
        return 1;
    auto* frames = static_cast<Cy_ImageLoadInfoList*>(picture->GetValue());
    if (frames && frames->Count() > 1)
        thread.AddInfo(this, repeat, FrameDelay(frames, 0));
    return 1;
}

int Cy_AnimationGIF::SetAnigifInfo(Cy_Object* owner)
{
    Cy_AnimationGIFThread& thread = Cy_AnimationGIFThread::Get();
    if (owner)
        thread.DeleteInfo(this);
    {
        std::lock_guard<std::recursive_mutex> guard(thread.ListLock());
        m_owner = owner;
        m_picture.Release();
    }
    NoteOwnerWindow();
    return 1;
}

int Cy_AnimationGIF::StartAnigif(int repeat, int delay)
{
    return Cy_AnimationGIFThread::Get().AddInfo(this, repeat, delay);
}

int Cy_AnimationGIF::UpdateRepeatAnigif(int repeat, int delay)
{
    return Cy_AnimationGIFThread::Get().UpdateInfo(this, repeat, delay);
}

int Cy_AnimationGIF::StopAnigif()
{
    return Cy_AnimationGIFThread::Get().DeleteInfo(this);
}

Cy_Window* Cy_AnimationGIF::OwnerWindow() const
{
    if (!m_owner)
        return nullptr;
    if (m_owner->IsInstanceOf(Cy_Window::_TypeCode()))
        return static_cast<Cy_Window*>(m_owner);
    Cy_Canvas* canvas = Cy_ComponentLookup::Get().CanvasOf(m_owner);
    return canvas ? canvas->GetRootWindow() : nullptr;
}

Cy_Painter* Cy_AnimationGIF::OwnerPainter() const
{
    Cy_Window* window = OwnerWindow();
    return window ? window->GetPainter() : nullptr;
}

void Cy_AnimationGIF::NoteOwnerWindow()
{
    Cy_Window* window = OwnerPainter() ? OwnerWindow() : nullptr;
    m_ownerWindow.store(window ? window->GetWindowHandle() : nullptr);
}

Cy_ImageLoadInfoList* Cy_AnimationGIF::LoadedFrames() const
{
    return m_picture ? static_cast<Cy_ImageLoadInfoList*>(m_picture->GetLoadedImage()) : nullptr;
}

int Cy_AnimationGIF::UpdateNextAnigif(int* delay, int* wrapped)
{
    if (!m_owner)
        return 0;
    *wrapped = 0;
    const Cy_ImageLoadInfoList* frames = LoadedFrames();
    if (!frames || !m_ownerWindow.load())
        return 0;
    const int count = frames->Count();
    if (count < 2) {
        *delay = -1;
    } else {
        int index = m_index.load(std::memory_order_relaxed) + 1;
        if (index == count - 1)
            *wrapped = 1;
        if (index >= count)
            index = 0;
        m_index.store(index, std::memory_order_release);
        *delay = FrameDelay(frames, index);
    }
    return PostRedraw() ? 1 : 0;
}

bool Cy_AnimationGIF::PostRedraw()
{
    const HWND window = m_ownerWindow.load();
    if (!window || !IsWindow(window))
        return false;
    if (m_redrawPending.exchange(true))
        return true;
    if (Cy_Window::PostHandleMessage(window, CY_ANIGIF_REDRAW_CODE, m_ticket, nullptr, &Cy_AnimationGIF::OnRedraw) != 0)
        m_redrawPending = false;
    return true;
}

void Cy_AnimationGIF::OnRedraw(int ticket, Cy_Variant*)
{
    // On the owner window's thread, also when the window completes its
    // queue as it dies: the window is then no longer a window.
    std::lock_guard<std::recursive_mutex> guard(PlayersLock());
    auto found = Players().find(ticket);
    if (found == Players().end())
        return;
    Cy_AnimationGIF* player = found->second;
    player->m_redrawPending = false;
    // The owner may have moved to another window, or its window lost its
    // painter, since the handle was noted.
    player->NoteOwnerWindow();
    Cy_Window* window = player->OwnerWindow();
    if (!window || !IsWindow(window->GetWindowHandle()))
        return;
    if (player->m_owner == window) {
        window->ExchangeUpdateBitmap(1);
        window->InvalidateWindow();
        return;
    }
    // Any other owner is a component.
    Cy_ComponentLookup::Get().Redraw(player->m_owner, 1, true);
}

// ---------------------------------------------------------------------------
// The thread

Cy_AnimationGIFThread& Cy_AnimationGIFThread::Get()
{
    static Cy_AnimationGIFThread thread;
    return thread;
}

Cy_AnimationGIFThread::~Cy_AnimationGIFThread()
{
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void Cy_AnimationGIFThread::EnsureStarted()
{
    if (!m_thread.joinable() && !m_stop)
        m_thread = std::thread([this] { Run(); });
}

std::list<Cy_AnimationGIFThread::Record>::iterator Cy_AnimationGIFThread::Find(Cy_AnimationGIF* player)
{
    for (auto it = m_records.begin(); it != m_records.end(); ++it)
        if (it->player == player)
            return it;
    return m_records.end();
}

int Cy_AnimationGIFThread::AddInfo(Cy_AnimationGIF* player, int repeat, int delay)
{
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        if (Find(player) != m_records.end())
            return UpdateInfo(player, repeat, delay);
        m_records.push_back({player, repeat, 0, delay, 0, true});
        m_running = true;
        m_woken = true;
        EnsureStarted();
    }
    m_wake.notify_all();
    return 1;
}

int Cy_AnimationGIFThread::UpdateInfo(Cy_AnimationGIF* player, int repeat, int delay)
{
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        auto it = Find(player);
        if (it == m_records.end())
            return 0;
        it->delay = delay;
        it->elapsed = 0;
        it->repeat = repeat;
        it->count = 0;
        it->fresh = true;
        m_running = true;
        m_woken = true;
    }
    m_wake.notify_all();
    return 1;
}

int Cy_AnimationGIFThread::DeleteInfo(Cy_AnimationGIF* player)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    auto it = Find(player);
    if (it == m_records.end())
        return 0;
    m_records.erase(it);
    if (m_records.empty())
        m_running = false;
    return 1;
}

bool Cy_AnimationGIFThread::IsRunning()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_running;
}

int Cy_AnimationGIFThread::GetInfoCount()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return int(m_records.size());
}

int Cy_AnimationGIFThread::Pass(int dt)
{
    int shortest = -1;
    bool any = false;
    for (auto it = m_records.begin(); it != m_records.end();) {
        Record& record = *it;
        const int step = record.fresh ? 0 : dt;
        record.fresh = false;
        int candidate = 0;
        int wrapped = 0;
        if (record.delay >= record.elapsed + step) {
            record.elapsed += step;
            candidate = record.delay - record.elapsed;
        } else if (record.repeat != 0 && record.player->UpdateNextAnigif(&record.delay, &wrapped) == 1) {
            if (wrapped == 1 && ++record.count >= record.repeat && record.repeat != -1) {
                it = m_records.erase(it);
                continue;
            }
            record.elapsed = 0;
            candidate = record.delay;
        } else {
            it = m_records.erase(it);
            continue;
        }
        if (!any || candidate <= shortest) {
            shortest = candidate;
            any = true;
        }
        ++it;
    }
    if (m_records.empty())
        m_running = false;
    return any ? shortest : -1;
}

// The loop: idle until woken while there is nothing to play; otherwise a
// pass, then a wait until the earliest record is due (corrected by the
// pass's own time; 100 ms when that is not between 1 and 999 ms). A wake
// ends the wait early, and the next pass credits each record with the time
// that really passed.
void Cy_AnimationGIFThread::Run()
{
    std::unique_lock<std::recursive_mutex> lock(m_lock);
    Clock::time_point last = Clock::now();
    while (!m_stop) {
        if (!m_running || m_records.empty()) {
            m_wake.wait(lock, [this] { return m_stop || m_woken; });
            m_woken = false;
            // Idle time is no record's time.
            last = Clock::now();
            continue;
        }
        const Clock::time_point start = Clock::now();
        const int dt = Milliseconds(start - last);
        last = start;
        const int shortest = Pass(dt);
        int wait = shortest - Milliseconds(Clock::now() - start);
        if (wait < 1 || wait > 999)
            wait = kDefaultDelay;
        m_woken = false;
        m_wake.wait_for(lock, std::chrono::milliseconds(wait), [this] { return m_stop || m_woken; });
        m_woken = false;
    }
}
