// What the runtime's test module offers the programs that load it, besides
// the script API module's exports: a switch for the start-up record and
// template table it hands out, a count of its shutdown calls, the log its
// natives write, and the host table through which its natives make windows,
// nodes and embedded controls in the loading program (the module links only the base
// library, so the engine's classes stay with the program).
#pragma once

#include <cstdint>

extern "C" {

struct LumRtTestHost {
    // The platform global of the current context, as the engine finds it.
    void* (*platformGlobal)();
    // A window at the given place and size; its number, or -1.
    int32_t (*createWindow)(int32_t x, int32_t y, int32_t width, int32_t height);
    // A text node on the window (colour 0xRRGGBB); its element handle, or -1.
    int32_t (*addNode)(int32_t window, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t color,
                       const char16_t* text);
    // Queues a repaint of the window; 0 or -1.
    int32_t (*refresh)(int32_t window);
    // Every line the natives log goes here too (may be null).
    void (*log)(const char16_t* line);
    // Sets the window's handler of the event (value: the script function,
    // a v8::Local<v8::Value>* valid during the call); 0 or -1.
    int32_t (*setHandler)(int32_t window, const char16_t* event, void* value);
    // An embedded control's operation: info is the native's
    // v8::FunctionCallbackInfo<v8::Value>* (the operation's name first),
    // whose return value the program sets. Null: the native answers
    // undefined.
    void (*wrapper)(void* info);
    // A control of a kind on the window: 1 a button (rounded, bordered and
    // shadowed, colour 0xRRGGBB, text its label, tooltip shown over it
    // when not empty), 2 an input showing text in a white field, 3 a
    // wrapper hosting the program's test component; its element handle,
    // or -1 (may be null).
    int32_t (*addControl)(int32_t window, int32_t kind, int32_t x, int32_t y, int32_t width, int32_t height,
                          uint32_t color, const char16_t* text, const char16_t* tooltip);
    // Shows the tooltip of the control at a client point; 1 when one is
    // shown, else 0, or -1 (may be null).
    int32_t (*showTooltip)(int32_t window, int32_t x, int32_t y);
};

// Options of the next Cy_PluginInitialize: the size the module writes
// (0: its real size), its result, and the template table: 0 the global
// "lumetra" alone, 1 with "tools" under it and two rows whose parent is
// absent.
struct LumRtTestOptions {
    uint32_t recordSize;
    int32_t initResult;
    int32_t table;
};

void LumRtTestSetOptions(const LumRtTestOptions* options);
void LumRtTestSetHost(const LumRtTestHost* host);
int32_t LumRtTestShutdownCount();
// The log of "__log" lines, each ending in "\n"; the module keeps it.
const char16_t* LumRtTestLog();
void LumRtTestClearLog();

using LumRtTestSetOptionsFn = void (*)(const LumRtTestOptions*);
using LumRtTestSetHostFn = void (*)(const LumRtTestHost*);
using LumRtTestShutdownCountFn = int32_t (*)();
using LumRtTestLogFn = const char16_t* (*)();
using LumRtTestClearLogFn = void (*)();
}
