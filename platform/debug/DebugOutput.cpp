// The debug-text sink: one process-wide sink behind a lock, stderr unless a
// sink is installed.
//
// The lock is held while the sink runs. That keeps messages from different
// threads whole, and once SetDebugSink returns the old sink is no longer
// running, so its owner may destroy what it captured. The lock is recursive
// so that a sink which itself reports debug text does not deadlock.
#include "platform/debug/DebugOutput.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <string>

namespace plat {

namespace {

struct SinkState {
    std::recursive_mutex mutex;
    DebugSink sink;
};

// Never destroyed: libraries may report from static destructors at exit.
SinkState& State()
{
    static SinkState* state = new SinkState;
    return *state;
}

void Emit(std::string_view utf8)
{
    SinkState& state = State();
    std::lock_guard<std::recursive_mutex> lock(state.mutex);
    try {
        if (state.sink) {
            state.sink(utf8);
            return;
        }
    } catch (...) {
        // The sink is whatever code installed it and may throw anything; a
        // report never fails its caller.
        return;
    }
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
}

// UTF-16 to UTF-8 on its own, so that debug output does not depend on the
// code page area. A surrogate pair becomes one 4-byte sequence; a surrogate
// without its partner becomes '?'.
void AppendUtf8(std::string& out, const char16_t* text)
{
    for (const char16_t* p = text; *p; ++p) {
        uint32_t c = *p;
        if (c >= 0xD800 && c <= 0xDFFF) {
            if (c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
                ++p;
            } else {
                out += '?';
                continue;
            }
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
}

}  // namespace

DebugSink SetDebugSink(DebugSink sink)
{
    SinkState& state = State();
    std::lock_guard<std::recursive_mutex> lock(state.mutex);
    DebugSink previous = std::move(state.sink);
    state.sink = std::move(sink);
    return previous;
}

void OutputDebugStringA(const char* utf8)
{
    if (utf8)
        Emit(std::string_view(utf8, std::strlen(utf8)));
}

void OutputDebugStringW(const char16_t* text)
{
    if (!text)
        return;
    std::string utf8;
    try {
        AppendUtf8(utf8, text);
    } catch (const std::bad_alloc&) {
        // Out of memory while reporting: the text is dropped.
        return;
    }
    Emit(utf8);
}

}  // namespace plat
