// Cy_RenderingManager: a rendering worker that renders windows' back
// buffers on a thread of its own, serving an urgent and a normal request
// queue. The library ships it and keeps one instance for its lifetime, but
// nothing starts it: windows paint on their own threads through their
// paint road, and the request calls the canvases and the image loader make
// queue nothing.
//
// A request the worker serves (kind 2, paint) renders the window's tree
// into its back buffer when the buffer is out of date and copies the buffer
// to the request's window handle. When something asked for another pass
// meanwhile (SetLoopState), the window is marked out of date again and the
// request goes to the back of the normal queue; an urgent request has its
// completion event set once it was served.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "platform/window/WinDef.h"

#include <cstdint>

class Cy_Canvas;
class Cy_Window;

namespace plat {
class Event;
}

// One request: its window, its kind (2 paints), the window handle the
// result goes to and, for an urgent request, the event set when it is done.
class Cy_RenderingRequest : public Cy_Object {
public:
    static constexpr int kPaint = 2;

    Cy_ObjectPtrT<Cy_Window> window;
    int kind = 0;
    HWND hwnd = nullptr;
    plat::Event* done = nullptr;  // not owned
};

// The counted queue of requests.
class Cy_RenderingRequestObjectArray : public Cy_ObjectArrayObject {
    CY_DECLARE_ARRAY_TYPE()
};

class Cy_RenderingManager {
public:
    // Starts the worker unless it runs; 0.
    static int StartManager();
    // Stops the worker when it runs, waiting up to 3000 ms for it; 0.
    static int StopManager();

    // The request calls of canvases, windows and the image loader: they
    // answer 0 and queue nothing.
    static int SendRequest(Cy_Window* window, int kind, HWND hwnd);
    static int SendRequest(Cy_Window* window, int kind, HWND hwnd, int urgent);
    static int SendRequest(Cy_Canvas* canvas, int kind);
    static int SendRequest(Cy_Canvas* canvas, int kind, int urgent);

    // Asks the worker for another pass of the request it is serving.
    static void SetLoopState();
    static void ResetLoopState();
    static int GetLoopState();

    // Kept for the callers that bracket their work with them; they do nothing.
    static void LockQueue() {}
    static void UnlockQueue() {}
    static void LockPaint() {}
    static void UnlockPaint() {}

    // The worker's thread id once it ran, else 0.
    static uint32_t GetRendererThreadId();

    // Queues a request for the worker (urgent first) and wakes it; false
    // when memory runs out. Nothing in the library calls it.
    static bool QueueRequest(Cy_RenderingRequest* request, bool urgent);
};
