// Cy_Caret: the blinking text caret of the edit components, and the soft
// input panel and IME mode of the edit that has the focus.
//
// Every edit keeps one Cy_Caret (its blink rate and its phase); the
// ownership of the caret and the one blink thread exist once per process,
// so at most one edit blinks: the owner that last called CreateCaret. The
// thread only flips the owner's phase; painting stays on the owner
// window's thread, where a posted record asks the owner to redraw. While
// the owner changes its text it holds the caret (drawn, not blinking) and
// releases it afterwards.
//
// Threads and the caret lock:
// 1. Owners call every member on their window's thread (the UI thread);
//    an owner is destroyed there, after its DestroyCaret.
// 2. The blink thread takes the caret lock for each step: it reads the
//    owner, asks it whether it has the focus, flips the owner caret's phase
//    and posts the redraw, all under the lock. CreateCaret and DestroyCaret
//    change the owner under the same lock, so DestroyCaret returns only
//    once a step in progress is over, and no step starts on an owner that
//    is gone.
// 3. The posted redraw runs on the owner window's thread and redraws only
//    when the ownership it was posted for still holds; a redraw meant for
//    an earlier owner is dropped.
// 4. The thread is started by the first CreateCaret, parks while no owner
//    blinks and ends, woken, when the library unloads.
#pragma once

#include "platform/window/WinDef.h"

#include <atomic>
#include <cstdint>

class Cy_Caret;
class Cy_Component;
class Cy_PlatformGlobal;

// What the IME mode of an edit is chosen by (the component's class and its
// input settings), as its owner reports them.
struct Cy_CaretImeInput {
    enum Kind : int32_t {
        kOther = 0,  // no IME mode is set for it
        kEdit,
        kTextArea,
        kMaskEdit,
    };
    Kind kind = kOther;
    int32_t inputType = 0;  // Edit, TextArea: the inputtype value
    int32_t password = 0;   // Edit: non-zero for a password edit
    int32_t numberMask = 0; // MaskEdit: non-zero for the number type
};

// What the caret asks of the edit it blinks for. The edit component context
// implements it; the caret never counts or frees it.
class Cy_CaretOwner {
public:
    // The owner's own caret: its rate and its phase.
    virtual Cy_Caret& GetCaret() = 0;
    // Whether the owner has the focus. Asked on the blink thread with the
    // caret lock held: answer from an atomic, take no other lock, call no
    // caret member.
    virtual int IsCaretFocused() = 0;
    // The system window whose thread paints the owner; asked on the UI
    // thread when the owner takes the caret. Null: no redraw is posted.
    virtual HWND GetCaretWindow() = 0;
    // Repaints the owner, whose paint draws the caret or leaves it out by
    // the caret's phase. Called on the owner window's thread only.
    virtual void RedrawCaret() = 0;
    // The component the edit belongs to (null: none), and what chooses its
    // IME mode; UI thread.
    virtual Cy_Component* GetCaretComponent() = 0;
    virtual Cy_CaretImeInput GetCaretImeInput() = 0;

protected:
    ~Cy_CaretOwner() = default;
};

// The soft input panel and IME calls of the platform. The defaults answer
// as this platform does, which has neither: no windows, nothing shown, no
// mode set, and no application that uses an input panel. The caret makes
// every call all the same, so a platform that installs its own gets the
// panel and IME behaviour. Set on the UI thread before carets are made.
struct Cy_CaretPlatform {
    HWND (*getSipButtonWindow)();
    HWND (*getInputPanelWindow)();
    // show 1 shows the panel (of a type), 0 hides it.
    int (*showSip)(int show, int type);
    int (*setImeMode)(int mode, HWND window);
    // command 5 shows a window, 0 hides it.
    int (*showWindow)(HWND window, int command);
    // Whether the application of this global uses the input panel; the
    // panel requests of ShowSip are made only then.
    int (*isInputPanelInUse)(Cy_PlatformGlobal* global);

    static Cy_CaretPlatform Defaults();
    static const Cy_CaretPlatform& Current();
    // Installs calls; a null entry takes its default.
    static void Install(const Cy_CaretPlatform& calls);
};

class Cy_Caret {
public:
    // Rate 500 ms, not visible, the two windows from the platform.
    Cy_Caret();
    Cy_Caret(const Cy_Caret&) = delete;
    Cy_Caret& operator=(const Cy_Caret&) = delete;

    // --- ownership (UI thread) ------------------------------------------------------
    // A member that names an owner other than the current one does nothing
    // and answers 1 (ShowCaret: 1 as well).
    //
    // Makes owner (whose caret this is) the owner: the previous owner's
    // caret is destroyed, this one becomes visible, and the blink thread
    // blinks for it (started on first use). Then the owner's IME mode is set
    // and the SIP button shown. 1.
    int CreateCaret(Cy_CaretOwner* owner);
    // The owner gives the caret up: no owner, and the blink thread, woken,
    // parks; waits for a blink step in progress. The SIP button is hidden
    // and the input panel closed for any owner. 1.
    int DestroyCaret(Cy_CaretOwner* owner);
    // Blinking on and the parked thread woken: -1 when the wake-up was
    // given, 0 when there is no thread to wake.
    int ShowCaret(Cy_CaretOwner* owner);
    // Blinking off; the thread parks at the end of its current wait. 1.
    int HideCaret(Cy_CaretOwner* owner);
    // For a text change: the caret is drawn and does not blink. 1.
    int HoldCaret(Cy_CaretOwner* owner);
    // After it: blinking on again, and a thread that parked meanwhile is
    // woken. 1.
    int ReleaseCaret(Cy_CaretOwner* owner);
    // 1 when owner owns the caret.
    int IsEqualEditComp(Cy_CaretOwner* owner) const;

    // --- rate and phase (any thread) ------------------------------------------------
    // Milliseconds between two toggles; 0 or less: no toggling until the
    // next wake-up.
    int32_t GetBlinkRate() const { return m_blinkRate.load(std::memory_order_relaxed); }
    void SetBlinkRate(int32_t milliseconds) { m_blinkRate.store(milliseconds, std::memory_order_relaxed); }
    // Whether the caret is drawn in its current phase.
    int IsVisible() const { return m_visible.load(std::memory_order_relaxed); }
    void SetVisible(int visible) { m_visible.store(visible, std::memory_order_relaxed); }
    void ChangeVisible() { m_visible.fetch_xor(1, std::memory_order_relaxed); }

    // --- input panel and IME (UI thread) --------------------------------------------
    // Sets the IME mode of the owner's window (the root window of its
    // component's canvas): the platform's answer, or 0 without an owner or
    // component, or for a kind that has no IME mode.
    int SetIMEMode(Cy_CaretOwner* owner);
    // The IME mode for an edit: 0x1000 (number) or 0x2000 (english) or the
    // edit's own inputtype; -1 for a kind that has none.
    static int ChooseImeMode(const Cy_CaretImeInput& input);
    // Shows (1) or hides (0) the input panel for component: when its
    // application uses the panel, the platform window is asked (message
    // 2912, the component counted) to move the main frame out of the
    // panel's way, the owner's IME mode is set and the panel shown; in any
    // case the SIP button is shown. 1.
    int ShowSip(Cy_Component* component, int show);
    // Forgets both windows (the owning edit goes away).
    void Reset();
    HWND GetSipButtonWindow() const { return m_sipButtonWindow; }
    HWND GetInputPanelWindow() const { return m_inputPanelWindow; }

    // --- the process-wide part ------------------------------------------------------
    // The library's load-time work: at load no owner and blinking on; at
    // unload the blink thread is woken, asked to end and waited for, and its
    // events are closed. No thread starts while the library is unloaded.
    static void LibraryLoad();
    static void LibraryUnload();
    // What the blink thread is doing: whether it runs, and whether it is
    // parked (waiting for a wake-up with nothing to blink).
    static int IsBlinkThreadRunning();
    static int IsBlinkThreadParked();

private:
    std::atomic<int32_t> m_blinkRate{500};
    std::atomic<int32_t> m_visible{0};
    HWND m_sipButtonWindow = nullptr;
    HWND m_inputPanelWindow = nullptr;
};
