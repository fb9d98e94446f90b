// The WebKit side of the browser control: the view in its offscreen
// window, the shared web context and its cookies, WebKit's policy
// questions, the frame copy and the input forwarded to the view.
#include "BrowserView_p.h"

#include "platform/inet/Inet.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <webkit2/webkit2.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <functional>
#include <thread>

// The view's input method: no engine of its own, it shows what the
// window layer's IME composes (Compose) and hands on what it commits.
struct PageImContext {
    WebKitInputMethodContext parent;
    gchar* preedit;
    guint cursor;
};
struct PageImContextClass {
    WebKitInputMethodContextClass parent;
};

G_DEFINE_TYPE(PageImContext, page_im_context, WEBKIT_TYPE_INPUT_METHOD_CONTEXT)

static void PageImGetPreedit(WebKitInputMethodContext* context, gchar** text, GList** underlines, guint* cursor)
{
    auto* self = reinterpret_cast<PageImContext*>(context);
    const char* preedit = self->preedit ? self->preedit : "";
    if (text)
        *text = g_strdup(preedit);
    if (underlines)
        *underlines = *preedit ? g_list_append(nullptr, webkit_input_method_underline_new(0, guint(g_utf8_strlen(preedit, -1))))
                               : nullptr;
    if (cursor)
        *cursor = self->cursor;
}

// A composition begun before the page's field had the focus shows once it
// has it: WebKit heeds a preedit only while an editable element is focused.
static void PageImFocusIn(WebKitInputMethodContext* context)
{
    auto* self = reinterpret_cast<PageImContext*>(context);
    if (!self->preedit || !*self->preedit)
        return;
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
            auto* pending = static_cast<PageImContext*>(data);
            if (pending->preedit && *pending->preedit) {
                g_signal_emit_by_name(pending, "preedit-started");
                g_signal_emit_by_name(pending, "preedit-changed");
            }
            return G_SOURCE_REMOVE;
        },
        g_object_ref(context), g_object_unref);
}

static gboolean PageImFilterKey(WebKitInputMethodContext*, GdkEventKey*)
{
    // The window layer's IME has seen the keys already.
    return FALSE;
}

static void PageImFinalize(GObject* object)
{
    g_free(reinterpret_cast<PageImContext*>(object)->preedit);
    G_OBJECT_CLASS(page_im_context_parent_class)->finalize(object);
}

static void page_im_context_class_init(PageImContextClass* type)
{
    G_OBJECT_CLASS(type)->finalize = &PageImFinalize;
    type->parent.get_preedit = &PageImGetPreedit;
    type->parent.filter_key_event = &PageImFilterKey;
    type->parent.notify_focus_in = &PageImFocusIn;
}

static void page_im_context_init(PageImContext* self)
{
    self->preedit = nullptr;
    self->cursor = 0;
}

namespace plat::web {

namespace {

constexpr int32_t kRefusedStatus = int32_t(0x80070005u);   // E_ACCESSDENIED
constexpr int32_t kUnreachableStatus = int32_t(0x800C0005u);  // INET_E_RESOURCE_NOT_FOUND

std::u16string Utf16(const char* utf8)
{
    std::u16string out;
    if (!utf8)
        return out;
    glong written = 0;
    gunichar2* units = g_utf8_to_utf16(utf8, -1, nullptr, &written, nullptr);
    if (units)
        out.assign(reinterpret_cast<const char16_t*>(units), size_t(written));
    g_free(units);
    return out;
}

// The process's one web context: no data on disk, cookies kept in memory
// and fed from the platform jar. Loads wait while cookies are on their way
// into WebKit's store, so a page's first request carries them.
struct SharedContext {
    WebKitWebContext* context = nullptr;
    WebKitCookieManager* cookies = nullptr;
    std::thread::id gtkThread;
    // Cookies on their way into WebKit's store, counted from the moment the
    // jar hands them over (from any thread) to WebKit's answer.
    std::atomic<int> pendingCookies{0};
    std::vector<std::function<void()>> waiting;
};

SharedContext& Shared();

void CookieAdded(GObject* source, GAsyncResult* result, gpointer)
{
    (void)webkit_cookie_manager_add_cookie_finish(WEBKIT_COOKIE_MANAGER(source), result, nullptr);
    SharedContext& shared = Shared();
    if (--shared.pendingCookies > 0)
        return;
    std::vector<std::function<void()>> ready;
    ready.swap(shared.waiting);
    for (auto& run : ready)
        run();
}

// Hands a cookie already counted as pending to WebKit's store, on the GTK
// thread; one that cannot be made is no longer pending.
void AddCountedCookie(const plat::InetCookie& cookie)
{
    SharedContext& shared = Shared();
    SoupCookie* soup = soup_cookie_new(cookie.name.c_str(), cookie.value.c_str(), cookie.host.c_str(),
                                       cookie.path.empty() ? "/" : cookie.path.c_str(), -1);
    if (!soup) {
        if (--shared.pendingCookies == 0) {
            std::vector<std::function<void()>> ready;
            ready.swap(shared.waiting);
            for (auto& run : ready)
                run();
        }
        return;
    }
    webkit_cookie_manager_add_cookie(shared.cookies, soup, nullptr, &CookieAdded, nullptr);
    soup_cookie_free(soup);
}

void AddCookie(const plat::InetCookie& cookie)
{
    ++Shared().pendingCookies;
    AddCountedCookie(cookie);
}

void WhenCookiesReady(std::function<void()> run)
{
    SharedContext& shared = Shared();
    if (shared.pendingCookies == 0)
        run();
    else
        shared.waiting.push_back(std::move(run));
}

void DownloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer)
{
    webkit_download_cancel(download);
}

SharedContext& Shared()
{
    static SharedContext shared;
    if (shared.context)
        return shared;
    shared.gtkThread = std::this_thread::get_id();
    WebKitWebsiteDataManager* data = webkit_website_data_manager_new_ephemeral();
    shared.context = webkit_web_context_new_with_website_data_manager(data);
    g_object_unref(data);
    shared.cookies = webkit_web_context_get_cookie_manager(shared.context);
    webkit_cookie_manager_set_accept_policy(shared.cookies, WEBKIT_COOKIE_POLICY_ACCEPT_NO_THIRD_PARTY);
    g_signal_connect(shared.context, "download-started", G_CALLBACK(&DownloadStarted), nullptr);
    // A cookie the jar takes later reaches WebKit on the GTK thread.
    plat::SetInetCookieHook([](const plat::InetCookie& cookie) {
        if (std::this_thread::get_id() == Shared().gtkThread) {
            AddCookie(cookie);
            return;
        }
        // Pending from now: a load or reload asked before the GTK thread
        // takes it waits for it.
        ++Shared().pendingCookies;
        auto* copy = new plat::InetCookie(cookie);
        g_idle_add_full(
            G_PRIORITY_DEFAULT,
            [](gpointer data) -> gboolean {
                AddCountedCookie(*static_cast<plat::InetCookie*>(data));
                return G_SOURCE_REMOVE;
            },
            copy, [](gpointer data) { delete static_cast<plat::InetCookie*>(data); });
    });
    return shared;
}

BrowserView* Self(gpointer data)
{
    return static_cast<BrowserView*>(data);
}

void LoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer data)
{
    Self(data)->NoteLoad(int(event));
}

gboolean LoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer data)
{
    BrowserView* view = Self(data);
    view->NoteFailed();
    // A load stopped, replaced or refused here was not an error of the
    // page's server; the refusal was told when it was made.
    const bool ours =
        g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
        g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE) ||
        g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_CANNOT_SHOW_MIME_TYPE);
    if (!ours)
        view->Note(PageEvent {PageEvent::NavigateError, Utf16(uri), kUnreachableStatus});
    // No error page of WebKit's: the last page stays.
    return TRUE;
}

void TitleChanged(WebKitWebView* web, GParamSpec*, gpointer data)
{
    const char* title = webkit_web_view_get_title(web);
    if (title && *title)
        Self(data)->Note(PageEvent {PageEvent::TitleChange, Utf16(title), 0});
}

gboolean DecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer data)
{
    BrowserView* view = Self(data);
    switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
        WebKitNavigationAction* action =
            webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        if (uri && view->Allows(uri))
            return FALSE;
        webkit_policy_decision_ignore(decision);
        view->Note(PageEvent {PageEvent::NavigateError, Utf16(uri), kRefusedStatus});
        return TRUE;
    }
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
        webkit_policy_decision_ignore(decision);
        return TRUE;
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE: {
        auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
        if (webkit_response_policy_decision_is_mime_type_supported(response))
            return FALSE;
        // What WebKit cannot show it would download: refused.
        webkit_policy_decision_ignore(decision);
        if (webkit_response_policy_decision_is_main_frame_main_resource(response)) {
            const char* uri = webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response));
            view->Note(PageEvent {PageEvent::NavigateError, Utf16(uri), kRefusedStatus});
        }
        return TRUE;
    }
    default:
        return FALSE;
    }
}

gboolean PermissionRequested(WebKitWebView*, WebKitPermissionRequest* request, gpointer)
{
    webkit_permission_request_deny(request);
    return TRUE;
}

gboolean Damaged(GtkWidget*, GdkEvent*, gpointer data)
{
    Self(data)->NoteDamage();
    return FALSE;
}

// Serves GTK until done() or the deadline, waking at least every 10 ms.
void ServeUntil(const std::function<bool()>& done, uint32_t deadlineMs)
{
    const gint64 deadline = g_get_monotonic_time() + gint64(deadlineMs) * 1000;
    while (!done() && g_get_monotonic_time() < deadline) {
        GSource* tick = g_timeout_source_new(10);
        g_source_set_callback(tick, [](gpointer) -> gboolean { return G_SOURCE_REMOVE; }, nullptr, nullptr);
        g_source_attach(tick, nullptr);
        g_main_context_iteration(nullptr, TRUE);
        g_source_destroy(tick);
        g_source_unref(tick);
    }
}

guint KeyvalOfVirtualKey(UINT key)
{
    switch (key) {
    case VK_BACK: return GDK_KEY_BackSpace;
    case VK_TAB: return GDK_KEY_Tab;
    case VK_RETURN: return GDK_KEY_Return;
    case VK_ESCAPE: return GDK_KEY_Escape;
    case VK_DELETE: return GDK_KEY_Delete;
    case VK_INSERT: return GDK_KEY_Insert;
    case VK_HOME: return GDK_KEY_Home;
    case VK_END: return GDK_KEY_End;
    case VK_PRIOR: return GDK_KEY_Page_Up;
    case VK_NEXT: return GDK_KEY_Page_Down;
    case VK_LEFT: return GDK_KEY_Left;
    case VK_RIGHT: return GDK_KEY_Right;
    case VK_UP: return GDK_KEY_Up;
    case VK_DOWN: return GDK_KEY_Down;
    default: return 0;
    }
}

guint ModifierState(WPARAM keys)
{
    guint state = 0;
    if (keys & MK_SHIFT)
        state |= GDK_SHIFT_MASK;
    if (keys & MK_CONTROL)
        state |= GDK_CONTROL_MASK;
    if (keys & MK_LBUTTON)
        state |= GDK_BUTTON1_MASK;
    return state;
}

}  // namespace

std::string HostOf(const std::string& uri)
{
    const size_t scheme = uri.find("://");
    if (scheme == std::string::npos)
        return {};
    size_t start = scheme + 3;
    const size_t end = std::min(uri.find_first_of("/?#", start), uri.size());
    const size_t user = uri.rfind('@', end);
    if (user != std::string::npos && user >= start)
        start = user + 1;
    std::string host = uri.substr(start, end - start);
    if (!host.empty() && host[0] == '[') {
        const size_t close = host.find(']');
        host = close == std::string::npos ? host : host.substr(0, close + 1);
    } else if (const size_t colon = host.find(':'); colon != std::string::npos) {
        host.resize(colon);
    }
    for (char& c : host)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return host;
}

bool BrowserView::Available()
{
    return gdk_display_get_default() != nullptr;
}

BrowserView::BrowserView(std::function<bool(const std::string&)> allow)
    : m_allow(std::move(allow)), m_self(std::make_shared<BrowserView*>(this))
{
    SharedContext& shared = Shared();
    m_view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(shared.context));
    WebKitSettings* settings = webkit_web_view_get_settings(m_view);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    webkit_settings_set_enable_developer_extras(settings, FALSE);
    webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
    g_signal_connect(m_view, "load-changed", G_CALLBACK(&LoadChanged), this);
    g_signal_connect(m_view, "load-failed", G_CALLBACK(&LoadFailed), this);
    g_signal_connect(m_view, "notify::title", G_CALLBACK(&TitleChanged), this);
    g_signal_connect(m_view, "decide-policy", G_CALLBACK(&DecidePolicy), this);
    g_signal_connect(m_view, "permission-request", G_CALLBACK(&PermissionRequested), this);
    m_im = WEBKIT_INPUT_METHOD_CONTEXT(g_object_new(page_im_context_get_type(), nullptr));
    webkit_web_view_set_input_method_context(m_view, m_im);
    m_window = gtk_offscreen_window_new();
    gtk_container_add(GTK_CONTAINER(m_window), GTK_WIDGET(m_view));
    g_signal_connect(m_window, "damage-event", G_CALLBACK(&Damaged), this);
    Resize(m_width, m_height);
    gtk_widget_show_all(m_window);
}

BrowserView::~BrowserView()
{
    m_self.reset();
    g_signal_handlers_disconnect_by_data(m_view, this);
    g_signal_handlers_disconnect_by_data(m_window, this);
    webkit_web_view_stop_loading(m_view);
    gtk_widget_destroy(m_window);
    g_object_unref(m_im);
}

void BrowserView::Compose(const std::string& text, unsigned cursor)
{
    auto* context = reinterpret_cast<PageImContext*>(m_im);
    const bool was = context->preedit && *context->preedit;
    if (!was && text.empty())
        return;
    g_free(context->preedit);
    context->preedit = g_strdup(text.c_str());
    context->cursor = cursor;
    if (!was)
        g_signal_emit_by_name(m_im, "preedit-started");
    g_signal_emit_by_name(m_im, "preedit-changed");
    if (text.empty())
        g_signal_emit_by_name(m_im, "preedit-finished");
}

void BrowserView::CommitText(const std::string& text)
{
    Compose("", 0);
    if (!text.empty())
        g_signal_emit_by_name(m_im, "committed", text.c_str());
}

void BrowserView::SetWindow(HWND window)
{
    m_target = window;
    m_posted = false;
    if (!m_events.empty() || m_damaged)
        Post();
}

void BrowserView::Resize(int width, int height)
{
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
    gtk_widget_set_size_request(GTK_WIDGET(m_view), m_width, m_height);
    gtk_window_resize(GTK_WINDOW(m_window), m_width, m_height);
    NoteDamage();
}

void BrowserView::Load(const std::string& uri, const std::vector<std::string>& headers)
{
    for (const plat::InetCookie& cookie : plat::InetCookiesFor(HostOf(uri)))
        AddCookie(cookie);
    m_loading = true;
    std::weak_ptr<BrowserView*> self = m_self;
    WhenCookiesReady([self, uri, headers] {
        auto view = self.lock();
        if (!view)
            return;
        WebKitURIRequest* request = webkit_uri_request_new(uri.c_str());
        if (SoupMessageHeaders* fields = webkit_uri_request_get_http_headers(request)) {
            for (const std::string& line : headers) {
                const size_t colon = line.find(':');
                const size_t value = line.find_first_not_of(" \t", colon + 1);
                soup_message_headers_append(fields, line.substr(0, colon).c_str(),
                                            value == std::string::npos ? "" : line.c_str() + value);
            }
        }
        webkit_web_view_load_request((*view)->m_view, request);
        g_object_unref(request);
    });
}

void BrowserView::LoadAnswer(std::vector<uint8_t> bytes, const std::string& mimeType, const std::string& charset,
                             const std::string& uri)
{
    GBytes* data = g_bytes_new(bytes.data(), bytes.size());
    m_loading = true;
    webkit_web_view_load_bytes(m_view, data, mimeType.empty() ? "text/html" : mimeType.c_str(),
                               charset.empty() ? nullptr : charset.c_str(), uri.c_str());
    g_bytes_unref(data);
}

bool BrowserView::CanGoBack() const
{
    return webkit_web_view_can_go_back(m_view);
}

bool BrowserView::CanGoForward() const
{
    return webkit_web_view_can_go_forward(m_view);
}

void BrowserView::GoBack()
{
    webkit_web_view_go_back(m_view);
}

void BrowserView::GoForward()
{
    webkit_web_view_go_forward(m_view);
}

void BrowserView::Reload()
{
    // As a load: the request carries the cookies the jar took meanwhile.
    std::weak_ptr<BrowserView*> self = m_self;
    WhenCookiesReady([self] {
        if (auto view = self.lock())
            webkit_web_view_reload((*view)->m_view);
    });
}

void BrowserView::Stop()
{
    webkit_web_view_stop_loading(m_view);
}

std::string BrowserView::Uri() const
{
    const char* uri = webkit_web_view_get_uri(m_view);
    return uri ? uri : "";
}

std::string BrowserView::Title() const
{
    const char* title = webkit_web_view_get_title(m_view);
    return title ? title : "";
}

const char* BrowserView::ReadyState() const
{
    if (m_loading)
        return m_committed ? "interactive" : "loading";
    return m_finishedOnce ? "complete" : "uninitialized";
}

std::string BrowserView::UserAgent() const
{
    const char* agent = webkit_settings_get_user_agent(webkit_web_view_get_settings(m_view));
    return agent ? agent : "";
}

bool BrowserView::WaitForDocument(uint32_t deadlineMs)
{
    if (m_loading)
        ServeUntil([this] { return !m_loading; }, deadlineMs);
    return !m_loading && m_finishedOnce;
}

namespace {

struct ScriptAnswer {
    bool done = false;
    std::optional<std::string> text;
};

void ScriptFinished(GObject* source, GAsyncResult* result, gpointer data)
{
    auto* answer = static_cast<std::shared_ptr<ScriptAnswer>*>(data);
    JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, nullptr);
    if (value) {
        if (!jsc_value_is_undefined(value) && !jsc_value_is_null(value)) {
            char* text = jsc_value_to_string(value);
            (*answer)->text = text ? text : "";
            g_free(text);
        }
        g_object_unref(value);
    }
    (*answer)->done = true;
    delete answer;
}

}  // namespace

std::optional<std::string> BrowserView::EvaluateText(const std::string& expression, uint32_t deadlineMs)
{
    auto answer = std::make_shared<ScriptAnswer>();
    GCancellable* cancel = g_cancellable_new();
    webkit_web_view_evaluate_javascript(m_view, expression.c_str(), gssize(expression.size()), nullptr, nullptr, cancel,
                                        &ScriptFinished, new std::shared_ptr<ScriptAnswer>(answer));
    ServeUntil([&answer] { return answer->done; }, deadlineMs);
    if (!answer->done)
        g_cancellable_cancel(cancel);
    g_object_unref(cancel);
    return answer->done ? answer->text : std::nullopt;
}

void BrowserView::Note(PageEvent event)
{
    // A page that changes its title without end while nobody takes the
    // notes costs a bounded amount of memory: the oldest go.
    constexpr size_t kMaxNotes = 1000;
    if (m_events.size() == kMaxNotes)
        m_events.pop_front();
    m_events.push_back(std::move(event));
    Post();
}

void BrowserView::NoteDamage()
{
    m_damaged = true;
    Post();
}

void BrowserView::NoteLoad(int loadEvent)
{
    const std::u16string uri = Utf16(webkit_web_view_get_uri(m_view));
    switch (WebKitLoadEvent(loadEvent)) {
    case WEBKIT_LOAD_STARTED:
        m_loading = true;
        m_failed = false;
        m_committed = false;
        break;
    case WEBKIT_LOAD_REDIRECTED:
        break;
    case WEBKIT_LOAD_COMMITTED: {
        m_committed = true;
        WebKitWebResource* resource = webkit_web_view_get_main_resource(m_view);
        WebKitURIResponse* response = resource ? webkit_web_resource_get_response(resource) : nullptr;
        const guint status = response ? webkit_uri_response_get_status_code(response) : 0;
        if (status >= 400)
            Note(PageEvent {PageEvent::NavigateError, uri, int32_t(status)});
        Note(PageEvent {PageEvent::NavigateComplete, uri, 0});
        break;
    }
    case WEBKIT_LOAD_FINISHED:
        m_loading = false;
        if (!m_failed) {
            m_finishedOnce = true;
            Note(PageEvent {PageEvent::DocumentComplete, uri, 0});
        }
        break;
    }
}

void BrowserView::Post()
{
    if (m_posted || !m_target)
        return;
    m_posted = PostMessageW(m_target, kPageNoteMessage, 0, 0) != FALSE;
}

namespace {

void CookiesRead(GObject* source, GAsyncResult* result, gpointer data)
{
    auto* self = static_cast<std::weak_ptr<BrowserView*>*>(data);
    GList* cookies = webkit_cookie_manager_get_cookies_finish(WEBKIT_COOKIE_MANAGER(source), result, nullptr);
    std::string header;
    for (GList* item = cookies; item; item = item->next) {
        auto* cookie = static_cast<SoupCookie*>(item->data);
        if (!header.empty())
            header += "; ";
        header += std::string(soup_cookie_get_name(cookie)) + "=" + soup_cookie_get_value(cookie);
    }
    g_list_free_full(cookies, reinterpret_cast<GDestroyNotify>(&soup_cookie_free));
    if (auto view = self->lock())
        (*view)->NoteCookies(std::move(header));
    delete self;
}

}  // namespace

void BrowserView::RequestCookies(const std::string& uri)
{
    for (const plat::InetCookie& cookie : plat::InetCookiesFor(HostOf(uri)))
        AddCookie(cookie);
    m_cookieHeader.reset();
    std::weak_ptr<BrowserView*> self = m_self;
    WhenCookiesReady([self, uri] {
        webkit_cookie_manager_get_cookies(Shared().cookies, uri.c_str(), nullptr, &CookiesRead,
                                          new std::weak_ptr<BrowserView*>(self));
    });
}

std::optional<std::string> BrowserView::TakeCookieHeader()
{
    std::optional<std::string> header;
    header.swap(m_cookieHeader);
    return header;
}

void BrowserView::NoteCookies(std::string header)
{
    m_cookieHeader = std::move(header);
    if (m_target)
        (void)PostMessageW(m_target, kCookiesReadMessage, 0, 0);
}

std::deque<PageEvent> BrowserView::TakeEvents()
{
    m_posted = false;
    std::deque<PageEvent> events;
    events.swap(m_events);
    return events;
}

bool BrowserView::CopyFrame(PageFrame& frame, bool always)
{
    if (!m_damaged && !always)
        return false;
    m_damaged = false;
    cairo_surface_t* surface = gtk_offscreen_window_get_surface(GTK_OFFSCREEN_WINDOW(m_window));
    if (!surface)
        return false;
    // The offscreen surface may live on the display server: painting it
    // into an image is what reads its pixels.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_width, m_height);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    m_frame.width = m_width;
    m_frame.height = m_height;
    m_frame.pixels.resize(size_t(m_width) * size_t(m_height));
    for (int y = 0; y < m_height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < m_width; ++x)
            m_frame.pixels[size_t(y) * size_t(m_width) + size_t(x)] = row[x] | 0xFF000000u;
    }
    cairo_surface_destroy(image);
    frame = m_frame;
    return true;
}

void BrowserView::ForwardInput(UINT message, WPARAM wParam, LPARAM lParam)
{
    GtkWidget* widget = GTK_WIDGET(m_view);
    GdkWindow* window = gtk_widget_get_window(widget);
    if (!window)
        return;
    GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(window));
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    GdkDevice* keyboard = seat ? gdk_seat_get_keyboard(seat) : nullptr;
    const double x = double(int16_t(LOWORD(lParam))), y = double(int16_t(HIWORD(lParam)));
    GdkEvent* event = nullptr;
    switch (message) {
    case WM_MOUSEMOVE:
        event = gdk_event_new(GDK_MOTION_NOTIFY);
        event->motion.x = x;
        event->motion.y = y;
        event->motion.state = ModifierState(wParam);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        event = gdk_event_new(message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN ? GDK_BUTTON_PRESS
                                                                                      : GDK_BUTTON_RELEASE);
        event->button.x = x;
        event->button.y = y;
        event->button.button = message == WM_LBUTTONDOWN || message == WM_LBUTTONUP ? 1 : 3;
        event->button.state = ModifierState(wParam);
        if (message == WM_LBUTTONDOWN)
            gtk_widget_grab_focus(widget);
        break;
    case WM_MOUSEWHEEL: {
        POINT at {LONG(int16_t(LOWORD(lParam))), LONG(int16_t(HIWORD(lParam)))};
        ScreenToClient(m_target, &at);
        event = gdk_event_new(GDK_SCROLL);
        event->scroll.x = at.x;
        event->scroll.y = at.y;
        event->scroll.direction = int16_t(HIWORD(wParam)) > 0 ? GDK_SCROLL_UP : GDK_SCROLL_DOWN;
        break;
    }
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR: {
        guint32 character = guint32(wParam);
        if (message == WM_CHAR) {
            // A character beyond the first plane comes as two units.
            if (character >= 0xD800 && character < 0xDC00) {
                m_highSurrogate = char16_t(character);
                return;
            }
            if (character >= 0xDC00 && character < 0xE000) {
                if (!m_highSurrogate)
                    return;
                character = 0x10000 + ((guint32(m_highSurrogate) - 0xD800) << 10) + (character - 0xDC00);
            }
            m_highSurrogate = 0;
        }
        const guint keyval = message == WM_CHAR ? (character >= 0x20 ? gdk_unicode_to_keyval(character) : 0)
                                                : KeyvalOfVirtualKey(UINT(wParam));
        if (!keyval)
            return;
        // A character is a press and a release; other keys come as both.
        for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
            if ((message == WM_KEYDOWN && type != GDK_KEY_PRESS) || (message == WM_KEYUP && type != GDK_KEY_RELEASE))
                continue;
            GdkEvent* key = gdk_event_new(type);
            key->key.window = GDK_WINDOW(g_object_ref(window));
            key->key.send_event = TRUE;
            key->key.time = GDK_CURRENT_TIME;
            key->key.keyval = keyval;
            GdkKeymapKey* keys = nullptr;
            gint count = 0;
            if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_window_get_display(window)), keyval,
                                                  &keys, &count) && count > 0)
                key->key.hardware_keycode = guint16(keys[0].keycode);
            g_free(keys);
            gdk_event_set_device(key, keyboard);
            gtk_widget_event(widget, key);
            gdk_event_free(key);
        }
        return;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        if (message == WM_SETFOCUS)
            gtk_widget_grab_focus(widget);
        GdkEvent* focus = gdk_event_new(GDK_FOCUS_CHANGE);
        focus->focus_change.window = GDK_WINDOW(g_object_ref(window));
        focus->focus_change.send_event = TRUE;
        focus->focus_change.in = message == WM_SETFOCUS;
        gdk_event_set_device(focus, keyboard);
        gtk_widget_send_focus_change(widget, focus);
        gdk_event_free(focus);
        return;
    }
    default:
        return;
    }
    event->any.window = GDK_WINDOW(g_object_ref(window));
    event->any.send_event = TRUE;
    if (event->type == GDK_BUTTON_PRESS || event->type == GDK_BUTTON_RELEASE)
        event->button.time = GDK_CURRENT_TIME;
    gdk_event_set_device(event, pointer);
    gtk_widget_event(widget, event);
    gdk_event_free(event);
}

}  // namespace plat::web
