// The page side of the browser control: one WebKitWebView in a
// GtkOffscreenWindow, the process's one ephemeral web context (its cookies
// fed from the platform cookie jar), the refusals WebKit is asked about
// (navigations the control's rule refuses, new windows, downloads,
// permission requests), and the pixels and input that pass between the
// view and the control's window.
//
// Threads: everything here runs on the GTK thread, which is the thread
// that makes the control (the UI thread). WebKit's signals come while that
// thread serves GTK inside its message wait; they never call back into the
// control. They only note what happened (the event queue, the damaged
// frame) and post one message to the control's window, which takes the
// notes when it handles the message:
//   1. a signal appends a PageEvent or marks the frame damaged;
//   2. the first note since the last take posts kPageNoteMessage;
//   3. the window procedure calls TakeEvents / CopyFrame.
#pragma once

#include "platform/window/WinDef.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

typedef struct _WebKitWebView WebKitWebView;
typedef struct _GtkWidget GtkWidget;
typedef struct _WebKitInputMethodContext WebKitInputMethodContext;

namespace plat::web {

// Posted to the control's window when the view has notes to take.
inline constexpr UINT kPageNoteMessage = 0x0400 + 0x31;
// Posted when the cookies RequestCookies asked for are known.
inline constexpr UINT kCookiesReadMessage = 0x0400 + 0x33;

struct PageEvent {
    enum Kind { NavigateComplete, DocumentComplete, TitleChange, NavigateError };
    Kind kind;
    std::u16string url;   // the page's address (title text for TitleChange)
    int32_t status = 0;   // NavigateError: HTTP status or an HRESULT
};

// The pixels of the page, top-down BGRA, width x height.
struct PageFrame {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

class BrowserView {
public:
    // Whether GTK runs on a display in this process (the view can be made).
    static bool Available();

    // allow answers whether a navigation the page starts (a link, a
    // script, a redirect) may go to an address.
    explicit BrowserView(std::function<bool(const std::string&)> allow);
    ~BrowserView();
    BrowserView(const BrowserView&) = delete;
    BrowserView& operator=(const BrowserView&) = delete;

    // Where notes are posted (null: nowhere, notes are kept).
    void SetWindow(HWND window);
    void Resize(int width, int height);

    // Loads an address the caller has checked, after the jar's cookies for
    // its host are in WebKit's cookie store; headers ("Name: value") ride
    // on the request.
    void Load(const std::string& uri, const std::vector<std::string>& headers);
    // Shows bytes fetched elsewhere (a post's answer) as the page at uri.
    void LoadAnswer(std::vector<uint8_t> bytes, const std::string& mimeType, const std::string& charset,
                    const std::string& uri);
    bool CanGoBack() const;
    bool CanGoForward() const;
    void GoBack();
    void GoForward();
    void Reload();
    void Stop();

    // The page's address ("" before the first load) and title.
    std::string Uri() const;
    std::string Title() const;
    // "uninitialized", "loading", "interactive" or "complete".
    const char* ReadyState() const;
    // Whether a page has finished loading, serving GTK up to deadlineMs
    // while a load is under way.
    bool WaitForDocument(uint32_t deadlineMs);
    // The text the page's script gives for an expression, or none when it
    // fails or the deadline passes first.
    std::optional<std::string> EvaluateText(const std::string& expression, uint32_t deadlineMs);
    std::string UserAgent() const;
    // Asks WebKit's store (the jar's cookies put in first) for the cookies
    // a request to uri carries; kCookiesReadMessage is posted when they
    // are known, and TakeCookieHeader answers them as a Cookie value.
    void RequestCookies(const std::string& uri);
    std::optional<std::string> TakeCookieHeader();
    void NoteCookies(std::string header);

    std::deque<PageEvent> TakeEvents();
    // The frame when it changed since the last copy (else false); with
    // always, the view's current pixels whatever changed.
    bool CopyFrame(PageFrame& frame, bool always = false);
    // The last frame copied.
    const PageFrame& LastFrame() const { return m_frame; }

    // A mouse, key or focus message of the control's window, as GTK input
    // of the view.
    void ForwardInput(UINT message, WPARAM wParam, LPARAM lParam);

    // What the window's IME composes (empty ends the composition; the
    // cursor in characters) and what it commits, as the view's input
    // method's preedit and commit.
    void Compose(const std::string& text, unsigned cursor);
    void CommitText(const std::string& text);

    // Called by the signal handlers.
    void Note(PageEvent event);
    void NoteDamage();
    void NoteLoad(int loadEvent);
    void NoteFailed() { m_failed = true; }
    bool Allows(const std::string& uri) const { return m_allow(uri); }

private:
    void Post();

    bool m_failed = false;  // the current load failed
    std::function<bool(const std::string&)> m_allow;
    GtkWidget* m_window = nullptr;  // the offscreen window
    WebKitWebView* m_view = nullptr;
    WebKitInputMethodContext* m_im = nullptr;
    HWND m_target = nullptr;
    std::deque<PageEvent> m_events;
    bool m_posted = false;
    bool m_damaged = false;
    bool m_loading = false;
    bool m_committed = false;
    bool m_finishedOnce = false;
    int m_width = 1;
    int m_height = 1;
    PageFrame m_frame;
    std::optional<std::string> m_cookieHeader;
    char16_t m_highSurrogate = 0;  // the first unit of a character typed
    // Loads waiting for cookies hold it weakly: a view gone loads nothing.
    std::shared_ptr<BrowserView*> m_self;
};

// The host of an address ("" for none), lower-cased, without port or
// user part.
std::string HostOf(const std::string& uri);

}  // namespace plat::web
