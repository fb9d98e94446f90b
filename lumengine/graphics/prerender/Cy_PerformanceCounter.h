// A stopwatch that prints elapsed times and frame rates to standard
// output (the console) or to the debugger output.
//
// Counts come from the monotonic clock in nanoseconds; tests put a clock
// of their own in its place.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumv8base/text/Cy_XString.h"

#include <cstdint>

namespace lumrt {

class LUMRT_API Cy_PerformanceCounter {
public:
    using CounterSource = int64_t (*)();

    Cy_PerformanceCounter();

    void Reset();
    // Non-zero: print to standard output from now on; zero: to the
    // debugger output.
    void EnableConsole(int on);
    // The text and a line break, to the console or the debugger.
    void DisplayText(const Cy_XString& text);
    // "[%5.6f sec] : %s" with the seconds since the start and the label.
    void DisplayElapsedTime(const Cy_XString& label);
    // "[%5.2f fps] : %s" with the frames per second the elapsed time gives.
    void DisplayFPS(const Cy_XString& label);
    void DisplayElapsedTimeWithReset(const Cy_XString& label);
    void DisplayFPSWithReset(const Cy_XString& label);

    // The counter every stopwatch reads (null: the monotonic clock); the
    // previous one.
    static CounterSource SetCounterSource(CounterSource source);

private:
    // Seconds since the start, in single precision.
    float Elapsed() const;

    int32_t m_console = 0;
    int64_t m_start = 0;
    int64_t m_frequency = 0;
};

}  // namespace lumrt
