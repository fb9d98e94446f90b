// The stopwatch over the monotonic clock.
#include "lumengine/graphics/prerender/Cy_PerformanceCounter.h"

#include "lumv8base/core/CyDebugMsg.h"

#include <atomic>
#include <cstdio>
#include <ctime>

namespace lumrt {

namespace {

int64_t MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Seconds are widened to 64 bits before the multiplication, so the product cannot overflow a
    // narrower time type: 2 s and 5 ns give 2000000005.
    return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

std::atomic<Cy_PerformanceCounter::CounterSource> s_source{nullptr};

int64_t Now()
{
    // Loaded once, so the null test and the call use the same pointer even when another thread
    // swaps the source in between.
    const Cy_PerformanceCounter::CounterSource source = s_source.load();
    return source ? source() : MonotonicNanoseconds();
}

}  // namespace

Cy_PerformanceCounter::Cy_PerformanceCounter() : m_start(Now()), m_frequency(1000000000) {}

Cy_PerformanceCounter::CounterSource Cy_PerformanceCounter::SetCounterSource(CounterSource source)
{
    // A stopwatch already started keeps its old start count, so it needs a Reset before its
    // readings mean anything under the new source.
    return s_source.exchange(source);
}

void Cy_PerformanceCounter::Reset()
{
    m_start = Now();
}

void Cy_PerformanceCounter::EnableConsole(int on)
{
    m_console = on;
}

void Cy_PerformanceCounter::DisplayText(const Cy_XString& text)
{
    if (m_console) {
        const std::string utf8 = text.ToUtf8String();
        std::fwrite(utf8.data(), 1, utf8.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    } else {
        CyDebugMsg(u"%s\n", text.GetString());
    }
}

float Cy_PerformanceCounter::Elapsed() const
{
    // Subtracted as integers first: a float holds 24 significant bits, too few for a raw
    // nanosecond count.
    return static_cast<float>(Now() - m_start) / static_cast<float>(m_frequency);
}

void Cy_PerformanceCounter::DisplayElapsedTime(const Cy_XString& label)
{
    Cy_XString text;
    text.Format(u"[%5.6f sec] : %s", static_cast<double>(Elapsed()), label.GetString());
    DisplayText(text);
}

void Cy_PerformanceCounter::DisplayFPS(const Cy_XString& label)
{
    Cy_XString text;
    // Counts the whole interval as one frame: 0.02 s elapsed prints 50.00.
    text.Format(u"[%5.2f fps] : %s", static_cast<double>(1.0f / Elapsed()), label.GetString());
    DisplayText(text);
}

void Cy_PerformanceCounter::DisplayElapsedTimeWithReset(const Cy_XString& label)
{
    DisplayElapsedTime(label);
    // Reads the clock afresh, so time spent printing falls outside the next interval.
    Reset();
}

void Cy_PerformanceCounter::DisplayFPSWithReset(const Cy_XString& label)
{
    DisplayFPS(label);
    Reset();
}

}  // namespace lumrt
