// The GTK 3 window back end, a plug-in module (liblumwindowgtk.so) the
// window layer loads when LUM_WINDOW_BACKEND is "gtk": top-level windows
// mirrored as GDK windows (X11 or Wayland), pixels presented through cairo
// (an ARGB visual for layered windows), pointer and key input fed back into
// the layer, GtkIMContext preedit and commit fed into the window's input
// context as the IME's composition and result, the desktop's clipboard
// shared for text, tray icons on the session bus (GtkTray.cpp), the
// system's printers (GtkPrint.cpp), popup menus (GtkPopupMenu.cpp) and the
// windows' accessible objects for screen readers (GtkAccessible.cpp).
//
// Threads:
// 1. GDK and GTK are used on one thread only, the GTK thread: the first
//    thread that reaches this back end. It serves GDK's events whenever it
//    waits for its own queue (WaitForEvents).
// 2. Calls made on another thread are handed to the GTK thread as idle
//    sources of the default main context, copying what they need (Present
//    copies the pixels) before they return; such a thread waits for its
//    queue on a condition variable.
// Child windows have no native window: they are drawn into their
// top-level window's image at their place, cut to their window region.
#include "platform/window/WindowBackend.h"

#include "platform/error/LastError.h"
#include "platform/com/DragDrop.h"
#include "platform/codepage/CodePage.h"
#include "platform/window/Clipboard.h"
#include "platform/window/Icon.h"
#include "platform/window/Imm.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinUser.h"
#include "platform/window/gtk/GtkAccessible.h"
#include "platform/window/gtk/GtkColorChooser.h"
#include "platform/window/gtk/GtkFileChooser.h"
#include "platform/window/gtk/GtkPopupMenu.h"
#include "platform/window/gtk/GtkPrint.h"
#include "platform/window/gtk/GtkTray.h"
#include "window/gtk/GtkText_p.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using plat::window_input::MouseButton;
using plat_gtk::ToUtf16;
using plat_gtk::ToUtf8;

// Virtual keys of the keys whose characters the layer makes itself
// (TranslateMessage, from the US layout) or that make none; the digit and
// punctuation keys follow (CharacterKeyOf). Keys not listed reach the
// window as their characters only.
UINT VirtualKeyOf(guint keyval)
{
    if (keyval >= GDK_KEY_a && keyval <= GDK_KEY_z)
        return 'A' + (keyval - GDK_KEY_a);
    if (keyval >= GDK_KEY_A && keyval <= GDK_KEY_Z)
        return 'A' + (keyval - GDK_KEY_A);
    if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F24)
        return VK_F1 + (keyval - GDK_KEY_F1);
    switch (keyval) {
    case GDK_KEY_space: return VK_SPACE;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter: return VK_RETURN;
    case GDK_KEY_Escape: return VK_ESCAPE;
    case GDK_KEY_Tab:
    case GDK_KEY_ISO_Left_Tab: return VK_TAB;
    case GDK_KEY_BackSpace: return VK_BACK;
    case GDK_KEY_Delete: return VK_DELETE;
    case GDK_KEY_Insert: return VK_INSERT;
    case GDK_KEY_Home: return VK_HOME;
    case GDK_KEY_End: return VK_END;
    case GDK_KEY_Page_Up: return VK_PRIOR;
    case GDK_KEY_Page_Down: return VK_NEXT;
    case GDK_KEY_Left: return VK_LEFT;
    case GDK_KEY_Right: return VK_RIGHT;
    case GDK_KEY_Up: return VK_UP;
    case GDK_KEY_Down: return VK_DOWN;
    case GDK_KEY_Shift_L:
    case GDK_KEY_Shift_R: return VK_SHIFT;
    case GDK_KEY_Control_L:
    case GDK_KEY_Control_R: return VK_CONTROL;
    case GDK_KEY_Alt_L:
    case GDK_KEY_Alt_R: return VK_MENU;
    case GDK_KEY_Caps_Lock: return VK_CAPITAL;
    case GDK_KEY_Hangul: return VK_HANGUL;
    case GDK_KEY_Hangul_Hanja: return VK_HANJA;
    case GDK_KEY_KP_Add: return VK_ADD;
    case GDK_KEY_KP_Subtract: return VK_SUBTRACT;
    case GDK_KEY_KP_Multiply: return VK_MULTIPLY;
    case GDK_KEY_KP_Divide: return VK_DIVIDE;
    default: return 0;
    }
}

// The digit and punctuation keys of the US layout and their characters
// without and with Shift, as the layer's TranslateMessage makes them.
struct CharacterKey {
    UINT virtualKey;
    char plain;
    char shifted;
};
constexpr CharacterKey kCharacterKeys[] = {
    {'1', '1', '!'},          {'2', '2', '@'},         {'3', '3', '#'},          {'4', '4', '$'},
    {'5', '5', '%'},          {'6', '6', '^'},         {'7', '7', '&'},          {'8', '8', '*'},
    {'9', '9', '('},          {'0', '0', ')'},
    {VK_OEM_1, ';', ':'},     {VK_OEM_PLUS, '=', '+'}, {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'},
    {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},    {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},
    {VK_OEM_5, '\\', '|'},    {VK_OEM_6, ']', '}'},    {VK_OEM_7, '\'', '"'},
};

// The virtual key of a digit or punctuation key: the US layout's key that
// makes the same character with the same Shift, so the characters the
// layer makes from it are the ones the key shows ('!' with Shift is the
// key '1', as on Windows). Another layout's key ('+' without Shift, or a
// digit with Shift as the French layout's digit row gives them) has none
// and reaches the window as its character only.
UINT CharacterKeyOf(guint keyval, bool shift)
{
    const gunichar c = gdk_keyval_to_unicode(keyval);
    for (const CharacterKey& key : kCharacterKeys)
        if (c == gunichar(static_cast<unsigned char>(shift ? key.shifted : key.plain)))
            return key.virtualKey;
    return 0;
}

// GDK's cursor names for the standard cursors (the handles the layer gives
// for IDC_*); anything else shows the default pointer.
const char* CursorName(HCURSOR cursor)
{
    switch (reinterpret_cast<uintptr_t>(cursor) & 0xFFFF) {
    case IDC_IBEAM_ID: return "text";
    case IDC_WAIT_ID: return "wait";
    case IDC_CROSS_ID: return "crosshair";
    case IDC_SIZENWSE_ID: return "nwse-resize";
    case IDC_SIZENESW_ID: return "nesw-resize";
    case IDC_SIZEWE_ID: return "ew-resize";
    case IDC_SIZENS_ID: return "ns-resize";
    case IDC_SIZEALL_ID: return "move";
    case IDC_NO_ID: return "not-allowed";
    case IDC_HAND_ID: return "pointer";
    case IDC_APPSTARTING_ID: return "progress";
    case IDC_HELP_ID: return "help";
    default: return "default";
    }
}

// A pointer shape of a made cursor's pixels (blue, green, red, alpha rows
// into GDK's red, green, blue, alpha); null when GDK cannot make one.
GdkCursor* CursorOfPixels(GdkDisplay* display, const plat::IconPixels& pixels)
{
    GdkPixbuf* picture = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, pixels.width, pixels.height);
    if (!picture)
        return nullptr;
    guchar* rows = gdk_pixbuf_get_pixels(picture);
    const int stride = gdk_pixbuf_get_rowstride(picture);
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            const uint8_t* from = &pixels.bgra[(size_t(y) * size_t(pixels.width) + size_t(x)) * 4];
            guchar* to = rows + y * stride + x * 4;
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
            to[3] = from[3];
        }
    GdkCursor* cursor = gdk_cursor_new_from_pixbuf(display, picture, pixels.hotX, pixels.hotY);
    g_object_unref(picture);
    return cursor;
}

struct Native {
    HWND hwnd = nullptr;
    GdkWindow* gdk = nullptr;
    cairo_surface_t* image = nullptr;  // what the window shows
    GtkIMContext* im = nullptr;
    bool layered = false;
    bool pendingPreeditEnd = false;
    bool mapped = false;       // the server shows the window
    bool drawPending = false;  // presented pixels not yet drawn to it
    // The rectangles asked of the server, oldest first, whose configure
    // notices have not come back yet (a bounded record).
    std::deque<RECT> askedMoves;
};

// Whether two rectangles are the same.
bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The most moves kept while their notices are on the way.
constexpr size_t kMaxAskedMoves = 64;

class GtkBackend;

// The X window behind a GDK window, 0 when it is not an X11 one (at the
// end of the file: the X11 headers define names this file uses).
uint64_t X11WindowId(GdkWindow* window);

// The desktop's clipboard (CLIPBOARD selection) for the layer's text.
class DesktopClipboard final : public plat::NativeClipboard {
public:
    explicit DesktopClipboard(GtkBackend& backend) : backend_(backend) {}
    void PublishText(const std::u16string& text) override;
    bool FetchText(std::u16string* text) override;
    uint64_t TakenElsewhere() override { return takenElsewhere_.load(std::memory_order_acquire); }
    bool Holding() const { return holding_.load(std::memory_order_acquire); }
    // Counts the owner changes of the CLIPBOARD selection to a window not
    // of this process (GTK thread, once GTK is up).
    void Watch();

private:
    static void OnOwnerChange(GtkClipboard*, GdkEvent*, gpointer data);
    // Takes the CLIPBOARD selection with this object serving its text
    // (GTK thread).
    void Take();
    static void ServeText(GtkClipboard*, GtkSelectionData* data, guint info, gpointer self);
    // The text last published, as UTF-8 (any thread).
    std::string HeldText();
    static void Lost(GtkClipboard*, gpointer self);

    GtkBackend& backend_;
    std::atomic<uint64_t> takenElsewhere_{0};
    // The text last published; made UTF-8 only when a program asks for it.
    std::mutex textMutex_;
    std::u16string text_;
    std::atomic<bool> holding_{false};  // this object owns the selection (set on the GTK thread)

public:
    // Hands GTK a copy of the text held, so that nothing asks this object
    // once it is gone (GTK thread).
    void Release();
};

class GtkBackend final : public plat::WindowBackend {
public:
    GtkBackend()
        : tray_(plat_gtk::MakeDesktopTray([this](std::function<void()> fn) { OnGtk(std::move(fn)); })),
          printer_(plat_gtk::MakeDesktopPrinter([this] { return OnGtkThread(); })),
          fileChooser_(plat_gtk::MakeDesktopFileChooser([this] { return OnGtkThread(); },
                                                       [this](HWND hwnd) {
                                                           Native* n = Find(hwnd);
                                                           return n ? n->gdk : nullptr;
                                                       })),
          colorChooser_(plat_gtk::MakeDesktopColorChooser([this] { return OnGtkThread(); },
                                                         [this](HWND hwnd) {
                                                             Native* n = Find(hwnd);
                                                             return n ? n->gdk : nullptr;
                                                         })),
          popupMenu_([this] { return OnGtkThread(); },
                     [this](HWND owner, POINT* origin) { return Anchor(owner, origin); })
    {
        plat::SetNativeClipboard(&clipboard_);
        plat::SetNativeTray(tray_.get());
        plat::SetNativePrinter(printer_.get());
        plat::SetNativeFileChooser(fileChooser_.get());
        plat::SetNativeColorChooser(colorChooser_.get());
        plat::SetNativePopupMenu(&popupMenu_);
        // Every window is drawn from our own images through cairo: GDK
        // need not load an OpenGL driver (a software one compiles with
        // LLVM) to pick visuals for GL it is never asked for. Set here, as
        // the back end is chosen, and taken away again once GTK has read
        // it, so that programs we start keep their own; a GDK_GL the user
        // set stands.
        if (std::getenv("GDK_GL") == nullptr)
            glOffByUs_ = setenv("GDK_GL", "disable", 0) == 0;
    }
    ~GtkBackend() override
    {
        plat::SetNativePopupMenu(nullptr);
        plat::SetNativeColorChooser(nullptr);
        plat::SetNativeFileChooser(nullptr);
        plat::SetNativePrinter(nullptr);
        plat::SetNativeTray(nullptr);
        plat::SetNativeClipboard(nullptr);
        if (clipboard_.Holding())
            OnGtkAndWait([this] { clipboard_.Release(); });
    }

    const char* Name() const override { return "gtk"; }
    bool Usable() override { return EnsureGtk(); }

    bool CreateNativeWindow(HWND hwnd, const plat::NativeWindowInfo& info) override
    {
        if (info.parent)
            return true;
        OnGtk([this, hwnd, info] { Create(hwnd, info); });
        return true;
    }

    void DestroyNativeWindow(HWND hwnd) override
    {
        OnGtk([this, hwnd] { Destroy(hwnd); });
    }

    void MoveNativeWindow(HWND hwnd, const RECT& r) override
    {
        OnGtk([this, hwnd, r] {
            Native* n = Find(hwnd);
            if (!n)
                return;
            const RECT asked{r.left, r.top, r.left + std::max<LONG>(1, r.right - r.left),
                             r.top + std::max<LONG>(1, r.bottom - r.top)};
            if (n->askedMoves.size() == kMaxAskedMoves)
                n->askedMoves.pop_front();
            n->askedMoves.push_back(asked);
            gdk_window_move_resize(n->gdk, asked.left, asked.top, asked.right - asked.left, asked.bottom - asked.top);
        });
    }

    void ShowNativeWindow(HWND hwnd, bool show, bool activate) override
    {
        OnGtk([this, hwnd, show, activate] {
            Native* n = Find(hwnd);
            if (!n)
                return;
            if (!show)
                gdk_window_hide(n->gdk);
            else if (activate)
                gdk_window_show(n->gdk);
            else
                gdk_window_show_unraised(n->gdk);
        });
    }

    void SetNativeTitle(HWND hwnd, const std::u16string& title) override
    {
        std::string text = ToUtf8(title);
        OnGtk([this, hwnd, text] {
            if (Native* n = Find(hwnd))
                gdk_window_set_title(n->gdk, text.c_str());
        });
    }

    void SetNativeIcons(HWND hwnd, HICON bigIcon, HICON smallIcon) override
    {
        // The pixels are copied here, on the caller's thread, while the
        // icons surely live; the desktop picks a size from the list.
        std::vector<plat::IconPixels> icons;
        for (HICON icon : {smallIcon, bigIcon}) {
            plat::IconPixels pixels;
            if (icon && plat::GetIconPixels(icon, pixels))
                icons.push_back(std::move(pixels));
        }
        OnGtk([this, hwnd, icons = std::move(icons)] {
            Native* n = Find(hwnd);
            if (!n)
                return;
            GList* list = nullptr;
            for (const plat::IconPixels& icon : icons)
                if (GdkPixbuf* pixbuf = PixbufFromIcon(icon))
                    list = g_list_append(list, pixbuf);
            gdk_window_set_icon_list(n->gdk, list);
            g_list_free_full(list, g_object_unref);
        });
    }

    // An RGBA picture of the icon's pixels (blue, green, red, straight
    // alpha); null when no picture can be had.
    static GdkPixbuf* PixbufFromIcon(const plat::IconPixels& icon)
    {
        GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, icon.width, icon.height);
        if (!pixbuf)
            return nullptr;
        guchar* rows = gdk_pixbuf_get_pixels(pixbuf);
        const int stride = gdk_pixbuf_get_rowstride(pixbuf);
        for (int y = 0; y < icon.height; ++y)
            for (int x = 0; x < icon.width; ++x) {
                const uint8_t* from = &icon.bgra[(size_t(y) * icon.width + x) * 4];
                guchar* to = rows + size_t(y) * stride + size_t(x) * 4;
                to[0] = from[2];
                to[1] = from[1];
                to[2] = from[0];
                to[3] = from[3];
            }
        return pixbuf;
    }

    void FlashNativeWindow(HWND hwnd, DWORD flags, UINT, DWORD) override
    {
        // Desktops show attention as an urgency hint, kept until stopped
        // or until the window is activated.
        const bool urgent = (flags & FLASHW_ALL) != 0 || (flags & FLASHW_TIMER) != 0;
        OnGtk([this, hwnd, urgent] {
            if (Native* n = Find(hwnd))
                gdk_window_set_urgency_hint(n->gdk, urgent ? TRUE : FALSE);
        });
    }

    void Beep(UINT) override
    {
        OnGtk([] {
            if (GdkDisplay* display = gdk_display_get_default())
                gdk_display_beep(display);
        });
    }

    void SetNativeCaret(HWND hwnd, const RECT* rect) override
    {
        if (!rect)
            return;
        HWND root = GetAncestor(hwnd, GA_ROOT);
        POINT at{rect->left, rect->top};
        ClientToScreen(hwnd, &at);
        ScreenToClient(root, &at);
        const GdkRectangle area{at.x, at.y, int(rect->right - rect->left), int(rect->bottom - rect->top)};
        OnGtk([this, root, area] {
            Native* n = Find(root);
            if (n && n->im)
                gtk_im_context_set_cursor_location(n->im, &area);
        });
    }

    void SetNativeCursor(HWND hwnd, HCURSOR cursor) override
    {
        HWND root = GetAncestor(hwnd, GA_ROOT);
        // A made cursor's pixels are copied here: the handle may be
        // destroyed before GTK's thread runs.
        plat::IconPixels pixels;
        const bool made = plat::GetCursorPixels(cursor, pixels);
        OnGtk([this, root, cursor, made, pixels = std::move(pixels)] {
            Native* n = Find(root);
            if (!n)
                return;
            GdkDisplay* display = gdk_window_get_display(n->gdk);
            GdkCursor* c = made ? CursorOfPixels(display, pixels) : nullptr;
            if (!c)
                c = gdk_cursor_new_from_name(display, CursorName(cursor));
            gdk_window_set_cursor(n->gdk, c);
            if (c)
                g_object_unref(c);
        });
    }

    void SetNativeCapture(HWND hwnd) override
    {
        HWND root = hwnd ? GetAncestor(hwnd, GA_ROOT) : nullptr;
        OnGtk([this, root] {
            GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
            if (!root) {
                gdk_seat_ungrab(seat);
                return;
            }
            // GDK grabs only a shown window. A hidden one (the drag
            // loop's tracker) gets the pointer's messages through the
            // capture all the same, the held button's implicit grab
            // keeping them coming from outside the pressed window.
            if (Native* n = Find(root); n != nullptr && gdk_window_is_viewable(n->gdk))
                gdk_seat_grab(seat, n->gdk, GDK_SEAT_CAPABILITY_POINTER, TRUE, nullptr, nullptr, nullptr, nullptr);
        });
    }

    void SetNativeLayered(HWND hwnd, bool layered, BYTE constantAlpha) override
    {
        OnGtk([this, hwnd, layered, constantAlpha] {
            Native* n = Find(hwnd);
            if (!n)
                return;
            if (layered && !n->layered) {
                // The visual is fixed when a GDK window is made: a window
                // becoming layered is made again with the ARGB visual.
                RECT r{};
                GetWindowRect(hwnd, &r);
                bool visible = gdk_window_is_visible(n->gdk);
                Destroy(hwnd);
                Create(hwnd, plat::NativeWindowInfo{nullptr, 0, WS_EX_LAYERED, r});
                n = Find(hwnd);
                if (n && visible)
                    gdk_window_show(n->gdk);
            }
            if (n)
                gdk_window_set_opacity(n->gdk, constantAlpha / 255.0);
        });
    }

    bool Present(HWND hwnd, const RECT&, const RECT& area, const void* bgra, int stride, int width, int height,
                 bool layeredWithAlpha) override
    {
        // The pixels go into the top-level window's image, at the child's
        // place in it, and only inside the child's window region.
        HWND root = GetAncestor(hwnd, GA_ROOT);
        POINT offset{0, 0};
        if (root != hwnd)
            MapWindowPoints(hwnd, root, &offset, 1);
        RECT r = layeredWithAlpha ? RECT{0, 0, width, height} : area;
        r.left = std::max<LONG>(r.left, 0);
        r.top = std::max<LONG>(r.top, 0);
        r.right = std::min<LONG>(r.right, width);
        r.bottom = std::min<LONG>(r.bottom, height);
        if (r.left >= r.right || r.top >= r.bottom)
            return true;
        RECT client{};
        GetClientRect(root, &client);
        if (layeredWithAlpha)
            client = RECT{0, 0, width, height};
        const std::vector<RECT> pieces =
            WithoutSiblingsAbove(hwnd, root, WithoutChildren(hwnd, ShowingPieces(hwnd, root, r)));
        for (const RECT& piece : pieces)
            PresentPiece(root, piece, offset, static_cast<const uint8_t*>(bgra), size_t(stride), client,
                         layeredWithAlpha);
        return true;
    }

    // The parts of r (in hwnd's client coordinates) that hwnd's own region
    // and every window between it and the top-level one leave showing: a
    // child shows only inside each ancestor's client area and region, as
    // it does on the headless screen.
    static std::vector<RECT> ShowingPieces(HWND hwnd, HWND root, const RECT& r)
    {
        std::vector<RECT> pieces;
        if (root == hwnd || !plat::GetWindowRegionClientRects(hwnd, &pieces))
            pieces.assign(1, r);
        pieces = Intersect(pieces, {r});
        for (HWND above = GetAncestor(hwnd, GA_PARENT); above && above != root && !pieces.empty();
             above = GetAncestor(above, GA_PARENT)) {
            RECT area{};
            GetClientRect(above, &area);
            std::vector<RECT> cut;
            if (!plat::GetWindowRegionClientRects(above, &cut))
                cut.assign(1, area);
            cut = Intersect(cut, {area});
            for (RECT& piece : cut)
                MapWindowPoints(above, hwnd, reinterpret_cast<POINT*>(&piece), 2);
            pieces = Intersect(pieces, cut);
        }
        return pieces;
    }

    // The pieces less what hwnd's visible child windows cover (each cut to
    // its region): children lie above their parent, as on the headless
    // screen, so a later present of the parent leaves them showing.
    static std::vector<RECT> WithoutChildren(HWND hwnd, std::vector<RECT> pieces)
    {
        for (HWND child = GetWindow(hwnd, GW_CHILD); child && !pieces.empty();
             child = GetWindow(child, GW_HWNDNEXT)) {
            if (IsWindowVisible(child))
                pieces = WithoutCover(hwnd, child, std::move(pieces));
        }
        return pieces;
    }

    // The pieces less what lies above hwnd in the z-order: the visible
    // siblings ahead of it and ahead of each window between it and the
    // top-level one (each cut to its region). With WithoutChildren this
    // lays the windows as the headless screen composes them, whatever the
    // order of their presents.
    static std::vector<RECT> WithoutSiblingsAbove(HWND hwnd, HWND root, std::vector<RECT> pieces)
    {
        for (HWND level = hwnd; level && level != root && !pieces.empty(); level = GetAncestor(level, GA_PARENT)) {
            for (HWND above = GetWindow(level, GW_HWNDPREV); above && !pieces.empty();
                 above = GetWindow(above, GW_HWNDPREV)) {
                if (IsWindowVisible(above))
                    pieces = WithoutCover(hwnd, above, std::move(pieces));
            }
        }
        return pieces;
    }

    // The pieces (in hwnd's client coordinates) less what window `cover`
    // shows: its client area cut to its region.
    static std::vector<RECT> WithoutCover(HWND hwnd, HWND cover, std::vector<RECT> pieces)
    {
        RECT area{};
        GetClientRect(cover, &area);
        std::vector<RECT> shape;
        if (!plat::GetWindowRegionClientRects(cover, &shape))
            shape.assign(1, area);
        for (RECT& c : Intersect(shape, {area})) {
            MapWindowPoints(cover, hwnd, reinterpret_cast<POINT*>(&c), 2);
            pieces = Subtract(pieces, c);
        }
        return pieces;
    }

    // Each rectangle of a less c: up to four bands round the overlap.
    static std::vector<RECT> Subtract(const std::vector<RECT>& a, const RECT& c)
    {
        std::vector<RECT> out;
        for (const RECT& x : a) {
            if (c.left >= x.right || c.right <= x.left || c.top >= x.bottom || c.bottom <= x.top) {
                out.push_back(x);
                continue;
            }
            const LONG top = std::max(x.top, c.top), bottom = std::min(x.bottom, c.bottom);
            if (x.top < top)
                out.push_back(RECT{x.left, x.top, x.right, top});
            if (bottom < x.bottom)
                out.push_back(RECT{x.left, bottom, x.right, x.bottom});
            if (x.left < c.left)
                out.push_back(RECT{x.left, top, c.left, bottom});
            if (c.right < x.right)
                out.push_back(RECT{c.right, top, x.right, bottom});
        }
        return out;
    }

    // Each rectangle of a with each of b, the empty ones left out (neither
    // list overlaps itself, so neither does the answer).
    static std::vector<RECT> Intersect(const std::vector<RECT>& a, const std::vector<RECT>& b)
    {
        std::vector<RECT> out;
        for (const RECT& x : a)
            for (const RECT& y : b) {
                const RECT both{std::max(x.left, y.left), std::max(x.top, y.top), std::min(x.right, y.right),
                                std::min(x.bottom, y.bottom)};
                if (both.left < both.right && both.top < both.bottom)
                    out.push_back(both);
            }
        return out;
    }

    // One rectangle of a present (in the presenting window's coordinates)
    // into the top-level window's image.
    void PresentPiece(HWND root, const RECT& r, POINT offset, const uint8_t* bgra, size_t stride, const RECT& client,
                      bool layeredWithAlpha)
    {
        const RECT target{r.left + offset.x, r.top + offset.y, r.right + offset.x, r.bottom + offset.y};
        const uint8_t* first = bgra + size_t(r.top) * stride + size_t(r.left) * 4;
        if (OnGtkThread()) {
            // Presented on the GTK thread itself: the rows go straight
            // into the window's image, in the order the presents come.
            if (Native* n = Find(root))
                Blit(*n, first, stride, target, client, layeredWithAlpha);
            return;
        }
        // The rows are copied now: the caller's buffer is not ours after
        // this returns.
        const size_t rowBytes = size_t(r.right - r.left) * 4;
        const int h = r.bottom - r.top;
        auto rows = std::make_shared<std::vector<uint8_t>>(rowBytes * size_t(h));
        for (int y = 0; y < h; ++y)
            std::memcpy(rows->data() + size_t(y) * rowBytes, first + size_t(y) * stride, rowBytes);
        OnGtk([this, root, rows, rowBytes, target, client, layeredWithAlpha] {
            Native* n = Find(root);
            if (!n)
                return;
            Blit(*n, rows->data(), rowBytes, target, client, layeredWithAlpha);
        });
    }

    // The top-level window's native a read-back of hwnd reads, and where
    // hwnd lies in it; null (last error set) when there is none to read
    // here.
    Native* ReadSource(HWND hwnd, POINT& offset)
    {
        if (!OnGtkThread()) {
            plat::SetLastError(plat::ERROR_NOT_SUPPORTED);
            return nullptr;
        }
        HWND root = GetAncestor(hwnd, GA_ROOT);
        offset = POINT{0, 0};
        if (root != hwnd)
            MapWindowPoints(hwnd, root, &offset, 1);
        Native* n = Find(root);
        if (!n)
            plat::SetLastError(plat::ERROR_INVALID_WINDOW_HANDLE);
        return n;
    }

    uint64_t NativeWindowId(HWND hwnd, POINT* origin) override
    {
        POINT offset{};
        Native* n = ReadSource(hwnd, offset);
        if (!n || !n->gdk)
            return 0;
        const uint64_t id = X11WindowId(n->gdk);
        if (id && origin)
            *origin = offset;
        return id;
    }

    // The window's own image, as the layer last presented it: a child
    // window's part of its top-level window's image.
    bool ReadPresented(HWND hwnd, plat::WindowPixels* out) override
    {
        POINT offset{};
        Native* n = ReadSource(hwnd, offset);
        if (!n)
            return false;
        *out = plat::WindowPixels{};
        if (!n->image)
            return true;
        cairo_surface_flush(n->image);
        RECT client{};
        GetClientRect(hwnd, &client);
        const int width = std::min<int>(client.right, cairo_image_surface_get_width(n->image) - offset.x);
        const int height = std::min<int>(client.bottom, cairo_image_surface_get_height(n->image) - offset.y);
        if (width <= 0 || height <= 0)
            return true;
        // Cairo's 32-bit pixels are native-endian ARGB words: B, G, R, A
        // bytes here. A surface without alpha reads as opaque.
        const bool alpha = cairo_image_surface_get_format(n->image) == CAIRO_FORMAT_ARGB32;
        const int stride = cairo_image_surface_get_stride(n->image);
        const unsigned char* data = cairo_image_surface_get_data(n->image);
        out->width = width;
        out->height = height;
        out->alphaKept = alpha;
        out->bgra.resize(size_t(width) * size_t(height) * 4);
        for (int row = 0; row < height; ++row) {
            const unsigned char* from = data + size_t(row + offset.y) * size_t(stride) + size_t(offset.x) * 4;
            uint8_t* to = &out->bgra[size_t(row) * size_t(width) * 4];
            std::memcpy(to, from, size_t(width) * 4);
            if (!alpha)
                for (int col = 0; col < width; ++col)
                    to[size_t(col) * 4 + 3] = 255;
        }
        return true;
    }

    // Serves the display until the top-level window root is mapped and its
    // last present drawn, then waits for the server to take every request:
    // root's native, or null (a hidden window, a window gone, a timeout)
    // with the error set.
    Native* ServeUntilDrawn(HWND root, Native* n)
    {
        if (!gdk_window_is_visible(n->gdk)) {
            // Hidden: the screen has nothing of it to show.
            plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        const gint64 deadline = g_get_monotonic_time() + kShowWithinUs;
        while (n && (!n->mapped || n->drawPending) && g_get_monotonic_time() < deadline) {
            GSource* tick = g_timeout_source_new(10);
            g_source_set_callback(tick, [](gpointer) -> gboolean { return G_SOURCE_REMOVE; }, nullptr, nullptr);
            g_source_attach(tick, nullptr);
            g_main_context_iteration(nullptr, TRUE);
            g_source_destroy(tick);
            g_source_unref(tick);
            n = Find(root);
        }
        if (!n || !n->mapped || n->drawPending) {
            plat::SetLastError(n ? plat::ERROR_TIMEOUT : plat::ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        gdk_display_sync(gdk_window_get_display(n->gdk));
        return n;
    }

    bool WaitUntilShown(HWND hwnd) override
    {
        POINT offset{};
        Native* n = ReadSource(hwnd, offset);
        if (!n)
            return false;
        // Nothing presented yet: nothing of ours to wait for.
        return !n->image || ServeUntilDrawn(GetAncestor(hwnd, GA_ROOT), n) != nullptr;
    }

    // Reads the screen where the window is, after serving the display
    // until the window is mapped and its last present drawn, so the answer
    // is what reached the X server (or compositor), not our own image.
    bool ReadPixels(HWND hwnd, plat::WindowPixels* out) override
    {
        POINT offset{};
        Native* n = ReadSource(hwnd, offset);
        if (!n)
            return false;
        HWND root = GetAncestor(hwnd, GA_ROOT);
        *out = plat::WindowPixels{};
        if (!n->image)
            return true;
        n = ServeUntilDrawn(root, n);
        if (!n)
            return false;

        RECT client{};
        GetClientRect(hwnd, &client);
        const int width = std::min<int>(client.right, cairo_image_surface_get_width(n->image) - offset.x);
        const int height = std::min<int>(client.bottom, cairo_image_surface_get_height(n->image) - offset.y);
        if (width <= 0 || height <= 0)
            return true;
        gint x = 0, y = 0;
        gdk_window_get_origin(n->gdk, &x, &y);
        GdkPixbuf* shot =
            gdk_pixbuf_get_from_window(gdk_get_default_root_window(), x + offset.x, y + offset.y, width, height);
        if (!shot || gdk_pixbuf_get_width(shot) != width || gdk_pixbuf_get_height(shot) != height) {
            if (shot)
                g_object_unref(shot);
            // Off the screen, at least in part: nothing there to read.
            plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
            return false;
        }
        // The screen is opaque: a window presented with alpha shows its
        // colours over whatever is below (with no compositor, its
        // premultiplied colours as they are), and its alpha is not kept.
        const bool alphaSeen = gdk_pixbuf_get_has_alpha(shot);
        const int channels = gdk_pixbuf_get_n_channels(shot);
        const int stride = gdk_pixbuf_get_rowstride(shot);
        const guchar* pixels = gdk_pixbuf_get_pixels(shot);
        out->width = width;
        out->height = height;
        out->alphaKept = cairo_image_surface_get_format(n->image) != CAIRO_FORMAT_ARGB32;
        out->bgra.resize(size_t(width) * size_t(height) * 4);
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < width; ++col) {
                const guchar* s = pixels + size_t(row) * size_t(stride) + size_t(col) * size_t(channels);
                uint8_t* d = &out->bgra[(size_t(row) * size_t(width) + size_t(col)) * 4];
                d[0] = s[2];
                d[1] = s[1];
                d[2] = s[0];
                d[3] = alphaSeen ? s[3] : 255;
            }
        g_object_unref(shot);
        return true;
    }

    // The monotonic clock, plus what tests moved it on by.
    uint64_t NowMs() override { return uint64_t(g_get_monotonic_time() / 1000) + clockAdvance_.load(); }
    void AdvanceClock(uint32_t ms) override { clockAdvance_ += ms; }

    RECT ScreenRect() override
    {
        RECT out{0, 0, 1920, 1080};
        OnGtkAndWait([&] {
            GdkMonitor* m = gdk_display_get_primary_monitor(gdk_display_get_default());
            if (!m)
                m = gdk_display_get_monitor(gdk_display_get_default(), 0);
            if (!m)
                return;
            GdkRectangle g{};
            gdk_monitor_get_geometry(m, &g);
            out = RECT{g.x, g.y, g.x + g.width, g.y + g.height};
        });
        return out;
    }

    // GDK's monitors of the default display, in its order; GDK counts a
    // monitor only while an output shows it.
    std::vector<plat::MonitorDesc> Monitors() override
    {
        std::vector<plat::MonitorDesc> out;
        OnGtkAndWait([&] {
            GdkDisplay* display = gdk_display_get_default();
            const int count = display ? gdk_display_get_n_monitors(display) : 0;
            for (int i = 0; i < count; ++i) {
                GdkMonitor* m = gdk_display_get_monitor(display, i);
                if (!m)
                    continue;
                GdkRectangle whole{}, work{};
                gdk_monitor_get_geometry(m, &whole);
                gdk_monitor_get_workarea(m, &work);
                out.push_back(plat::MonitorDesc{RECT{whole.x, whole.y, whole.x + whole.width, whole.y + whole.height},
                                                RECT{work.x, work.y, work.x + work.width, work.y + work.height},
                                                gdk_monitor_is_primary(m) != FALSE});
            }
        });
        return out;
    }

    // The depth of the screen's system visual: 24 on a true-colour display.
    int ColorResolution() override
    {
        int bits = 24;
        OnGtkAndWait([&] {
            if (GdkScreen* screen = gdk_screen_get_default())
                if (GdkVisual* visual = gdk_screen_get_system_visual(screen))
                    bits = gdk_visual_get_depth(visual);
        });
        return bits;
    }

    bool DeviceButtons(DWORD* mkButtons) override
    {
        *mkButtons = deviceButtons_.load();
        return true;
    }

    void SetCursorPos(POINT p) override
    {
        OnGtk([p] {
            GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
            GdkDevice* pointer = gdk_seat_get_pointer(seat);
            if (pointer)
                gdk_device_warp(pointer, gdk_display_get_default_screen(gdk_display_get_default()), p.x, p.y);
        });
    }

    bool WaitForEvents(DWORD threadId, uint32_t timeoutMs) override
    {
        if (!EnsureGtk())
            return false;
        if (std::this_thread::get_id() != gtkThread_) {
            std::unique_lock lock(mutex_);
            auto woken = [&] { return woken_.count(threadId) > 0; };
            if (timeoutMs == plat::INFINITE_WAIT)
                cond_.wait(lock, woken);
            else
                cond_.wait_for(lock, std::chrono::milliseconds(timeoutMs), woken);
            woken_.erase(threadId);
            return true;
        }
        {
            std::lock_guard lock(mutex_);
            gtkThreadId_ = threadId;
            if (woken_.erase(threadId))
                return true;
        }
        // A timer source ends the wait when the thread's next timer falls
        // due; destroying it after it fired is harmless.
        GSource* timer = nullptr;
        if (timeoutMs != plat::INFINITE_WAIT) {
            timer = g_timeout_source_new(timeoutMs);
            g_source_set_callback(timer, [](gpointer) -> gboolean { return G_SOURCE_REMOVE; }, nullptr, nullptr);
            g_source_attach(timer, nullptr);
        }
        g_main_context_iteration(nullptr, TRUE);
        if (timer) {
            g_source_destroy(timer);
            g_source_unref(timer);
        }
        std::lock_guard lock(mutex_);
        woken_.erase(threadId);
        return true;
    }

    // A peek on the GTK thread serves GDK without waiting: the events at
    // hand come in and its requests go out (GDK sends them only as it
    // looks for events), so a window shown or moved by a thread that only
    // peeks is shown and moved. A bounded round: a source that is always
    // ready cannot hold the peek. Another thread's queue gets its input
    // from the GTK thread; a peek never starts GTK.
    bool PollEvents(DWORD) override
    {
        if (!started_.load(std::memory_order_acquire) || std::this_thread::get_id() != gtkThread_ || !ok_)
            return false;
        int served = 0;
        while (served < kPollRound && g_main_context_iteration(nullptr, FALSE))
            ++served;
        return served > 0;
    }

    void WakeThread(DWORD threadId) override
    {
        std::lock_guard lock(mutex_);
        woken_.insert(threadId);
        cond_.notify_all();
        if (threadId == gtkThreadId_)
            g_main_context_wakeup(nullptr);
    }

    void NotifyAccessibleEvent(DWORD event, HWND hwnd, LONG idObject, LONG idChild) override
    {
        plat_gtk::QueueAccessibleEvent(event, hwnd, idObject, idChild);
    }

    // Runs `fn` on the GTK thread: at once on it, later from another.
    void OnGtk(std::function<void()> fn)
    {
        if (!EnsureGtk())
            return;
        if (std::this_thread::get_id() == gtkThread_) {
            fn();
            return;
        }
        auto* call = new std::function<void()>(std::move(fn));
        GSource* source = g_idle_source_new();
        g_source_set_callback(
            source,
            [](gpointer data) -> gboolean {
                (*static_cast<std::function<void()>*>(data))();
                return G_SOURCE_REMOVE;
            },
            call, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
        g_source_attach(source, nullptr);
        g_source_unref(source);
        g_main_context_wakeup(nullptr);
    }

    bool OnGtkThread() { return EnsureGtk() && std::this_thread::get_id() == gtkThread_; }

private:
    // GTK is started by the first thread that needs it; that thread is the
    // GTK thread from then on.
    bool EnsureGtk()
    {
        std::call_once(init_, [this] {
            gtkThread_ = std::this_thread::get_id();
            ok_ = gtk_init_check(nullptr, nullptr);
            if (glOffByUs_)
                unsetenv("GDK_GL");
            if (ok_) {
                gdk_event_handler_set(&GtkBackend::OnEvent, this, nullptr);
                clipboard_.Watch();
                plat_gtk::StartAccessibility();
            }
            started_.store(true, std::memory_order_release);
        });
        return ok_;
    }

    // For the few answers another thread needs from GDK: without the GTK
    // thread's help the default answer stands.
    void OnGtkAndWait(const std::function<void()>& fn)
    {
        if (EnsureGtk() && std::this_thread::get_id() == gtkThread_)
            fn();
    }

    // The GDK window of hwnd's top-level window and its screen origin
    // (GTK thread only).
    GdkWindow* Anchor(HWND hwnd, POINT* origin)
    {
        Native* n = Find(GetAncestor(hwnd, GA_ROOT));
        if (!n || !n->gdk)
            return nullptr;
        gint x = 0, y = 0;
        gdk_window_get_origin(n->gdk, &x, &y);
        *origin = POINT{x, y};
        return n->gdk;
    }

    Native* Find(HWND hwnd)
    {
        auto it = windows_.find(hwnd);
        return it == windows_.end() ? nullptr : &it->second;
    }

    // A caption-less popup made not to be activated (WS_EX_NOACTIVATE or
    // WS_EX_TOOLWINDOW from its creation on).
    static bool IsTransientPopup(const plat::NativeWindowInfo& info)
    {
        return (info.style & WS_POPUP) && (info.style & WS_CAPTION) != WS_CAPTION &&
               (info.exStyle & (WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW));
    }

    void Create(HWND hwnd, const plat::NativeWindowInfo& info)
    {
        GdkWindowAttr attr{};
        attr.window_type = GDK_WINDOW_TOPLEVEL;
        attr.wclass = GDK_INPUT_OUTPUT;
        attr.x = info.screenRect.left;
        attr.y = info.screenRect.top;
        attr.width = std::max<LONG>(1, info.screenRect.right - info.screenRect.left);
        attr.height = std::max<LONG>(1, info.screenRect.bottom - info.screenRect.top);
        attr.event_mask = GDK_EXPOSURE_MASK | GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK
                        | GDK_BUTTON_RELEASE_MASK | GDK_SCROLL_MASK | GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK
                        | GDK_LEAVE_NOTIFY_MASK | GDK_FOCUS_CHANGE_MASK | GDK_STRUCTURE_MASK;
        gint mask = GDK_WA_X | GDK_WA_Y;
        const bool layered = (info.exStyle & WS_EX_LAYERED) != 0;
        GdkVisual* rgba = gdk_screen_get_rgba_visual(gdk_screen_get_default());
        if (layered && rgba) {
            attr.visual = rgba;
            mask |= GDK_WA_VISUAL;
        }
        if (IsTransientPopup(info)) {
            // Drop-downs and tooltips: override-redirect, so the window
            // manager neither decorates nor focuses them; a click outside
            // reaches whoever opened them through the capture's grab.
            attr.window_type = GDK_WINDOW_TEMP;
            attr.type_hint = GDK_WINDOW_TYPE_HINT_DROPDOWN_MENU;
            mask |= GDK_WA_TYPE_HINT;
        } else if (info.style & WS_POPUP) {
            attr.type_hint = GDK_WINDOW_TYPE_HINT_UTILITY;
            mask |= GDK_WA_TYPE_HINT;
        }
        GdkWindow* gdk = gdk_window_new(nullptr, &attr, mask);
        if (!gdk)
            return;
        Native& n = windows_[hwnd];
        n.hwnd = hwnd;
        n.gdk = gdk;
        n.layered = layered;
        byGdk_[gdk] = hwnd;
        n.im = gtk_im_multicontext_new();
        gtk_im_context_set_client_window(n.im, gdk);
        gtk_im_context_set_use_preedit(n.im, TRUE);
        g_signal_connect(n.im, "commit", G_CALLBACK(&GtkBackend::OnCommit), hwnd);
        g_signal_connect(n.im, "preedit-changed", G_CALLBACK(&GtkBackend::OnPreeditChanged), hwnd);
        g_signal_connect(n.im, "preedit-end", G_CALLBACK(&GtkBackend::OnPreeditEnd), hwnd);
        // Every top-level window can take files dropped from other
        // programs; whether a window under the pointer wants them is asked
        // as the drag moves.
        gdk_window_register_dnd(gdk);
        plat_gtk::AccessibleWindowCreated(hwnd);
    }

    void Destroy(HWND hwnd)
    {
        Native* n = Find(hwnd);
        if (!n)
            return;
        plat_gtk::AccessibleWindowDestroyed(hwnd);
        if (n->im) {
            gtk_im_context_set_client_window(n->im, nullptr);
            g_object_unref(n->im);
        }
        if (n->image)
            cairo_surface_destroy(n->image);
        byGdk_.erase(n->gdk);
        gdk_window_destroy(n->gdk);
        windows_.erase(hwnd);
    }

    // Copies presented rows (the first at target's top-left, rowStride
    // bytes apart) into the window's image and asks GDK to show them. A
    // window whose size changed starts from a blank image.
    void Blit(Native& n, const uint8_t* rows, size_t rowStride, const RECT& target, const RECT& client,
              bool withAlpha)
    {
        const int cw = client.right - client.left, ch = client.bottom - client.top;
        if (cw <= 0 || ch <= 0)
            return;
        const cairo_format_t format = withAlpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24;
        if (!n.image || cairo_image_surface_get_width(n.image) != cw || cairo_image_surface_get_height(n.image) != ch
            || cairo_image_surface_get_format(n.image) != format) {
            if (n.image)
                cairo_surface_destroy(n.image);
            n.image = cairo_image_surface_create(format, cw, ch);
        }
        cairo_surface_flush(n.image);
        uint8_t* dst = cairo_image_surface_get_data(n.image);
        const int dstStride = cairo_image_surface_get_stride(n.image);
        const int w = target.right - target.left;
        const int x0 = std::max<LONG>(target.left, 0), x1 = std::min<LONG>(target.right, cw);
        for (int y = std::max<LONG>(target.top, 0); y < std::min<LONG>(target.bottom, ch) && x0 < x1; ++y)
            std::memcpy(dst + size_t(y) * size_t(dstStride) + size_t(x0) * 4,
                        rows + size_t(y - target.top) * rowStride + size_t(x0 - target.left) * 4,
                        size_t(x1 - x0) * 4);
        cairo_surface_mark_dirty(n.image);
        n.drawPending = true;
        GdkRectangle dirty{int(target.left), int(target.top), w, int(target.bottom - target.top)};
        gdk_window_invalidate_rect(n.gdk, &dirty, FALSE);
    }

    void Expose(Native& n, const cairo_region_t* region)
    {
        GdkDrawingContext* dc = gdk_window_begin_draw_frame(n.gdk, region);
        cairo_t* cr = gdk_drawing_context_get_cairo_context(dc);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        if (n.image)
            cairo_set_source_surface(cr, n.image, 0, 0);
        else
            cairo_set_source_rgba(cr, 0, 0, 0, n.layered ? 0 : 1);
        cairo_paint(cr);
        gdk_window_end_draw_frame(n.gdk, dc);
        // A paint covers all that was invalid, so every present so far.
        n.drawPending = false;
    }

    // The window keys go to: the focus window of the window's thread when
    // it lies inside this top-level window, else the window itself.
    static HWND KeyTarget(HWND root)
    {
        HWND focus = GetFocus();
        return focus && (focus == root || IsChild(root, focus)) ? focus : root;
    }

    // A GTK window hands a key to the widget with its focus. While that
    // widget is not realized (the file chooser's location entry, put in by
    // Ctrl+L, before its first layout: the keys' releases come first) GTK
    // would hand the key on all the same, complain and drop it.
    static bool KeyForUnrealizedFocus(GdkEvent* event)
    {
        if (event->type != GDK_KEY_PRESS && event->type != GDK_KEY_RELEASE)
            return false;
        GtkWidget* widget = gtk_get_event_widget(event);
        GtkWidget* top = widget ? gtk_widget_get_toplevel(widget) : nullptr;
        if (!top || !GTK_IS_WINDOW(top))
            return false;
        GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(top));
        return focus && !gtk_widget_get_realized(focus);
    }

    // The display server's own record of the buttons, which input given
    // to the layer by a program (a test, a drive) never changes.
    void NoteDeviceButton(guint button, bool down)
    {
        const DWORD bit = button == 1   ? DWORD(MK_LBUTTON)
                          : button == 2 ? DWORD(MK_MBUTTON)
                          : button == 3 ? DWORD(MK_RBUTTON)
                                        : DWORD(0);
        if (down)
            deviceButtons_.fetch_or(bit);
        else
            deviceButtons_.fetch_and(~bit);
    }

    static void OnEvent(GdkEvent* event, gpointer data)
    {
        static_cast<GtkBackend*>(data)->Handle(event);
    }

    void Handle(GdkEvent* event)
    {
        GdkWindow* gdk = event->any.window;
        auto it = gdk ? byGdk_.find(gdk) : byGdk_.end();
        if (it == byGdk_.end()) {
            // GTK's own windows (the clipboard's among them) keep their
            // handling; a key for a widget that is not realized is dropped.
            if (!KeyForUnrealizedFocus(event))
                gtk_main_do_event(event);
            return;
        }
        HWND hwnd = it->second;
        Native* n = Find(hwnd);
        if (!n || popupMenu_.TakeEvent(event))
            return;
        switch (event->type) {
        case GDK_EXPOSE: Expose(*n, event->expose.region); break;
        case GDK_MAP:
            // The server exposes a window it maps; until we have drawn it
            // again the screen shows no image of ours there.
            n->mapped = true;
            n->drawPending = n->image != nullptr;
            break;
        case GDK_UNMAP: n->mapped = false; break;
        case GDK_MOTION_NOTIFY:
            plat::window_input::MouseMove(POINT{LONG(event->motion.x_root), LONG(event->motion.y_root)});
            break;
        case GDK_BUTTON_PRESS:
        case GDK_BUTTON_RELEASE: {
            MouseButton button;
            switch (event->button.button) {
            case 1: button = MouseButton::Left; break;
            case 2: button = MouseButton::Middle; break;
            case 3: button = MouseButton::Right; break;
            case 8: button = MouseButton::X1; break;
            case 9: button = MouseButton::X2; break;
            default: return;
            }
            POINT p{LONG(event->button.x_root), LONG(event->button.y_root)};
            NoteDeviceButton(event->button.button, event->type == GDK_BUTTON_PRESS);
            if (event->type == GDK_BUTTON_PRESS)
                plat::window_input::MouseButtonDown(button, p);
            else
                plat::window_input::MouseButtonUp(button, p);
            break;
        }
        case GDK_SCROLL: {
            POINT p{LONG(event->scroll.x_root), LONG(event->scroll.y_root)};
            if (event->scroll.direction == GDK_SCROLL_UP)
                plat::window_input::MouseWheel(p, 120);
            else if (event->scroll.direction == GDK_SCROLL_DOWN)
                plat::window_input::MouseWheel(p, -120);
            else if (event->scroll.direction == GDK_SCROLL_SMOOTH && event->scroll.delta_y != 0)
                plat::window_input::MouseWheel(p, int(-event->scroll.delta_y * 120));
            break;
        }
        case GDK_LEAVE_NOTIFY:
            if (event->crossing.detail != GDK_NOTIFY_INFERIOR)
                plat::window_input::MouseLeftScreen();
            break;
        case GDK_FOCUS_CHANGE:
            if (event->focus_change.in) {
                // A window made not to be activated (a drop-down, which
                // gets the X focus under the pointer where no window
                // manager gives it) leaves the active window as it is; so
                // does a disabled one (a floating drag image), which
                // Windows never activates.
                if ((GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_NOACTIVATE) == 0 &&
                    (GetWindowLongW(hwnd, GWL_STYLE) & WS_DISABLED) == 0)
                    plat::window_input::ActivateRequested(hwnd);
                gtk_im_context_focus_in(n->im);
            } else {
                gtk_im_context_focus_out(n->im);
            }
            break;
        case GDK_DELETE: plat::window_input::CloseRequested(hwnd); break;
        case GDK_CONFIGURE: {
            RECT r{event->configure.x, event->configure.y, event->configure.x + event->configure.width,
                   event->configure.y + event->configure.height};
            if (StaleNotice(*n, r))
                break;
            plat::window_input::MovedNatively(hwnd, r);
            break;
        }
        case GDK_KEY_PRESS:
        case GDK_KEY_RELEASE: Key(*n, &event->key); break;
        case GDK_DRAG_ENTER:
        case GDK_DRAG_MOTION: DragOver(event->dnd); break;
        case GDK_DRAG_LEAVE: DragLeft(event->dnd); break;
        case GDK_DROP_START: DropStart(event->dnd); break;
        case GDK_SELECTION_NOTIFY: DropData(*n, event->selection); break;
        default: break;
        }
    }

    // ---- files dropped from other programs (text/uri-list) ----
    static GdkAtom UriListAtom() { return gdk_atom_intern_static_string("text/uri-list"); }

    static bool OffersFiles(GdkDragContext* context)
    {
        for (GList* target = gdk_drag_context_list_targets(context); target; target = target->next)
            if (GDK_POINTER_TO_ATOM(target->data) == UriListAtom())
                return true;
        return false;
    }

    static bool TakesDrop(const GdkEventDND& dnd)
    {
        return OffersFiles(dnd.context) &&
               plat::window_input::AcceptsFilesAt(POINT{LONG(dnd.x_root), LONG(dnd.y_root)});
    }

    // ---- drags of other programs handed to the drop targets ----
    // A registered window of this thread (or its ancestor) takes the drag
    // through its IDropTarget: text offered as UTF8_STRING or text/plain
    // comes as CF_UNICODETEXT and CF_TEXT, paths offered as text/uri-list
    // as CF_HDROP, fetched at the drop. Files over a window that accepts
    // files keep to WM_DROPFILES.
    static GdkAtom Utf8Atom() { return gdk_atom_intern_static_string("UTF8_STRING"); }
    static GdkAtom TextPlainUtf8Atom() { return gdk_atom_intern_static_string("text/plain;charset=utf-8"); }
    static GdkAtom TextPlainAtom() { return gdk_atom_intern_static_string("text/plain"); }

    // The text target the source offers, best first; GDK_NONE when none.
    static GdkAtom OfferedText(GdkDragContext* context)
    {
        for (GdkAtom wanted : {Utf8Atom(), TextPlainUtf8Atom(), TextPlainAtom()})
            for (GList* target = gdk_drag_context_list_targets(context); target; target = target->next)
                if (GDK_POINTER_TO_ATOM(target->data) == wanted)
                    return wanted;
        return GDK_NONE;
    }

    static DWORD EffectsOf(GdkDragAction actions)
    {
        return ((actions & GDK_ACTION_COPY) ? DWORD(DROPEFFECT_COPY) : 0) |
               ((actions & GDK_ACTION_MOVE) ? DWORD(DROPEFFECT_MOVE) : 0) |
               ((actions & GDK_ACTION_LINK) ? DWORD(DROPEFFECT_LINK) : 0);
    }

    static GdkDragAction ActionOf(DWORD effect)
    {
        if (effect & DROPEFFECT_COPY)
            return GDK_ACTION_COPY;
        if (effect & DROPEFFECT_MOVE)
            return GDK_ACTION_MOVE;
        if (effect & DROPEFFECT_LINK)
            return GDK_ACTION_LINK;
        return GdkDragAction(0);
    }

    // The drop target for a drag at the point, with a reference: none for
    // a window of another thread, and none for files a window there takes
    // as WM_DROPFILES.
    IDropTarget* OleTargetAt(GdkDragContext* context, POINT point, HWND* owner)
    {
        *owner = nullptr;
        if (OfferedText(context) == GDK_NONE &&
            (!OffersFiles(context) || plat::window_input::AcceptsFilesAt(point)))
            return nullptr;
        IDropTarget* target = plat::DropTargetAt(WindowFromPoint(point), owner);
        if (target && GetWindowThreadProcessId(*owner, nullptr) != GetCurrentThreadId()) {
            target->Release();
            *owner = nullptr;
            return nullptr;
        }
        return target;
    }

    void OleForget()
    {
        if (ole_.target)
            ole_.target->Release();
        if (ole_.offer)
            ole_.offer->Release();
        if (ole_.context)
            g_object_unref(ole_.context);
        ole_ = OleDrag{};
    }

    void OleLeave()
    {
        if (ole_.target && plat::IsDropTargetRegistered(ole_.owner, ole_.target))
            ole_.target->DragLeave();
        OleForget();
    }

    void DragOver(const GdkEventDND& dnd)
    {
        const POINT point{LONG(dnd.x_root), LONG(dnd.y_root)};
        HWND owner = nullptr;
        IDropTarget* target = OleTargetAt(dnd.context, point, &owner);
        if (ole_.target && (target != ole_.target || owner != ole_.owner || dnd.context != ole_.context))
            OleLeave();
        if (!target) {
            gdk_drag_status(dnd.context, TakesDrop(dnd) ? GDK_ACTION_COPY : GdkDragAction(0), dnd.time);
            gdk_display_flush(gdk_display_get_default());
            return;
        }
        const POINTL at{point.x, point.y};
        DWORD effect = EffectsOf(gdk_drag_context_get_actions(dnd.context));
        if (!ole_.target) {
            std::vector<CLIPFORMAT> formats;
            if (OfferedText(dnd.context) != GDK_NONE)
                formats = {CLIPFORMAT(CF_UNICODETEXT), CLIPFORMAT(CF_TEXT)};
            else
                formats = {CLIPFORMAT(CF_HDROP)};
            ole_.offer = plat::NewMemoryDataObject(formats);
            ole_.target = target;
            ole_.owner = owner;
            ole_.context = GDK_DRAG_CONTEXT(g_object_ref(dnd.context));
            if (!ole_.offer || FAILED(target->DragEnter(ole_.offer, MK_LBUTTON, at, &effect)))
                effect = DROPEFFECT_NONE;
        } else {
            target->Release();  // the reference kept since the enter is the one used
            if (FAILED(ole_.target->DragOver(MK_LBUTTON, at, &effect)))
                effect = DROPEFFECT_NONE;
        }
        ole_.effect = effect;
        gdk_drag_status(dnd.context, ActionOf(effect), dnd.time);
        gdk_display_flush(gdk_display_get_default());
    }

    void DragLeft(const GdkEventDND& dnd)
    {
        if (ole_.target && ole_.context == dnd.context && ole_.fetching == GDK_NONE)
            OleLeave();
    }

    // The paths are asked of the source; they come as a selection notice
    // to the window dropped on (DropData).
    void DropStart(const GdkEventDND& dnd)
    {
        if (ole_.target && ole_.context == dnd.context) {
            if (ole_.effect == DROPEFFECT_NONE) {
                OleLeave();
                gdk_drop_finish(dnd.context, FALSE, dnd.time);
                gdk_display_flush(gdk_display_get_default());
                return;
            }
            const GdkAtom text = OfferedText(dnd.context);
            ole_.fetching = text != GDK_NONE ? text : UriListAtom();
            ole_.point = POINT{LONG(dnd.x_root), LONG(dnd.y_root)};
            ole_.time = dnd.time;
            gdk_selection_convert(dnd.window, gdk_drag_get_selection(dnd.context), ole_.fetching, dnd.time);
            return;
        }
        if (!TakesDrop(dnd)) {
            gdk_drop_finish(dnd.context, FALSE, dnd.time);
            gdk_display_flush(gdk_display_get_default());
            return;
        }
        FinishDrop(false);
        drop_.context = GDK_DRAG_CONTEXT(g_object_ref(dnd.context));
        drop_.point = POINT{LONG(dnd.x_root), LONG(dnd.y_root)};
        drop_.time = dnd.time;
        gdk_selection_convert(dnd.window, gdk_drag_get_selection(dnd.context), UriListAtom(), dnd.time);
    }

    static std::vector<std::u16string> LocalPaths(const std::string& uriList)
    {
        std::vector<std::u16string> paths;
        gchar** uris = g_uri_list_extract_uris(uriList.c_str());
        for (gchar** uri = uris; uri && *uri; ++uri) {
            // Only local files: other schemes name nothing to open.
            if (gchar* path = g_filename_from_uri(*uri, nullptr, nullptr)) {
                paths.push_back(ToUtf16(path));
                g_free(path);
            }
        }
        g_strfreev(uris);
        return paths;
    }

    // The fetched bytes go into the offer and the target takes the drop.
    void OleDropData(Native& n, const GdkEventSelection& selection)
    {
        guchar* data = nullptr;
        GdkAtom type{};
        gint format = 0;
        const gint length =
            selection.property != GDK_NONE ? gdk_selection_property_get(n.gdk, &data, &type, &format) : 0;
        const std::string bytes = data && length > 0 ? std::string(reinterpret_cast<const char*>(data), size_t(length))
                                                     : std::string();
        g_free(data);
        bool filled = false;
        if (selection.target == UriListAtom()) {
            const std::vector<std::u16string> paths = LocalPaths(bytes);
            const std::string block = plat::FileDropBytes(paths);
            filled = !paths.empty() && plat::SetDataBytes(ole_.offer, CF_HDROP, block.data(), block.size()) == S_OK;
        } else if (!bytes.empty()) {
            const std::u16string wide = ToUtf16(std::string(bytes.c_str()).c_str());
            const int narrowSize =
                plat::WideCharToMultiByte(plat::CP_ACP, wide.data(), int(wide.size()), nullptr, 0);
            std::string narrow(size_t(std::max(0, narrowSize)), '\0');
            if (narrowSize > 0)
                plat::WideCharToMultiByte(plat::CP_ACP, wide.data(), int(wide.size()), narrow.data(), narrowSize);
            filled = plat::SetDataBytes(ole_.offer, CF_UNICODETEXT, wide.c_str(), (wide.size() + 1) * 2) == S_OK &&
                     plat::SetDataBytes(ole_.offer, CF_TEXT, narrow.c_str(), narrow.size() + 1) == S_OK;
        }
        bool taken = false;
        if (filled && plat::IsDropTargetRegistered(ole_.owner, ole_.target)) {
            DWORD effect = ole_.effect;
            taken = SUCCEEDED(ole_.target->Drop(ole_.offer, 0, POINTL{ole_.point.x, ole_.point.y}, &effect));
        } else {
            OleLeave();
        }
        GdkDragContext* context = ole_.context ? GDK_DRAG_CONTEXT(g_object_ref(ole_.context)) : nullptr;
        const guint32 time = ole_.time;
        OleForget();
        if (context) {
            gdk_drop_finish(context, taken ? TRUE : FALSE, time);
            g_object_unref(context);
            // The source waits for the answer to end its drag.
            gdk_display_flush(gdk_display_get_default());
        }
    }

    void DropData(Native& n, const GdkEventSelection& selection)
    {
        if (ole_.fetching != GDK_NONE && selection.target == ole_.fetching) {
            OleDropData(n, selection);
            return;
        }
        if (!drop_.context || selection.target != UriListAtom())
            return;
        std::vector<std::u16string> paths;
        guchar* data = nullptr;
        GdkAtom type{};
        gint format = 0;
        const gint length =
            selection.property != GDK_NONE ? gdk_selection_property_get(n.gdk, &data, &type, &format) : 0;
        if (data && length > 0)
            paths = LocalPaths(std::string(reinterpret_cast<const char*>(data), size_t(length)));
        g_free(data);
        FinishDrop(!paths.empty() && plat::window_input::FilesDropped(paths, drop_.point));
    }

    void FinishDrop(bool success)
    {
        if (!drop_.context)
            return;
        gdk_drop_finish(drop_.context, success ? TRUE : FALSE, drop_.time);
        g_object_unref(drop_.context);
        drop_.context = nullptr;
        // The source waits for the answer to end its drag.
        gdk_display_flush(gdk_display_get_default());
    }

    // The server tells every move and resize it carried out, ours too, and
    // tells it late. A notice of a rectangle we asked for while a later one
    // is still on its way is stale: taken as the window's new place it
    // would undo the later move, and a window that answers its size (a
    // frame holding its minimum) would ask again, for ever. A notice of
    // anything we did not ask for (the desktop moved the window) counts.
    static bool StaleNotice(Native& n, const RECT& r)
    {
        auto it = std::find_if(n.askedMoves.begin(), n.askedMoves.end(),
                               [&r](const RECT& asked) { return SameRect(asked, r); });
        if (it == n.askedMoves.end()) {
            n.askedMoves.clear();
            return false;
        }
        n.askedMoves.erase(n.askedMoves.begin(), it + 1);
        return !n.askedMoves.empty();
    }

    void Key(Native& n, GdkEventKey* key)
    {
        const bool press = key->type == GDK_KEY_PRESS;
        HWND target = KeyTarget(n.hwnd);
        // The input method sees the keys only while the window's context
        // is open, as a closed IME on Windows lets keys through.
        if (plat::ime_input::AcceptsComposition(target) && gtk_im_context_filter_keypress(n.im, key)) {
            // Keys the IME takes reach the window as VK_PROCESSKEY.
            if (press)
                plat::window_input::KeyDown(VK_PROCESSKEY, key->hardware_keycode > 8 ? key->hardware_keycode - 8 : 0,
                                            false);
            return;
        }
        UINT vk = VirtualKeyOf(key->keyval);
        if (!vk)
            vk = CharacterKeyOf(key->keyval, (key->state & GDK_SHIFT_MASK) != 0);
        const UINT scan = key->hardware_keycode > 8 ? key->hardware_keycode - 8 : 0;
        if (vk) {
            if (press)
                plat::window_input::KeyDown(vk, scan, false);
            else
                plat::window_input::KeyUp(vk, scan, false);
            return;
        }
        const gunichar c = gdk_keyval_to_unicode(key->keyval);
        if (press && c >= 0x20 && c != 0x7F) {
            char utf8[8] = {};
            g_unichar_to_utf8(c, utf8);
            plat::window_input::Characters(ToUtf16(utf8));
        }
    }

    static HWND TargetOf(gpointer data)
    {
        return KeyTarget(static_cast<HWND>(data));
    }

    static void OnCommit(GtkIMContext*, gchar* text, gpointer data)
    {
        plat::ime_input::Commit(TargetOf(data), ToUtf16(text));
    }

    // Preedit text as the IME's composition: highlighted units (with a
    // background) are the target clause, the rest input. An empty preedit
    // ends the composition only when no commit follows (see EndSoon).
    static void OnPreeditChanged(GtkIMContext* im, gpointer data)
    {
        gchar* text = nullptr;
        PangoAttrList* attrs = nullptr;
        gint cursor = 0;
        gtk_im_context_get_preedit_string(im, &text, &attrs, &cursor);
        const std::string utf8 = text ? text : "";
        g_free(text);
        std::u16string units = ToUtf16(utf8.c_str());
        std::vector<BYTE> attributes(units.size(), ATTR_INPUT);
        if (attrs) {
            PangoAttrIterator* iter = pango_attr_list_get_iterator(attrs);
            do {
                gint start = 0, end = 0;
                pango_attr_iterator_range(iter, &start, &end);
                if (!pango_attr_iterator_get(iter, PANGO_ATTR_BACKGROUND))
                    continue;
                // Byte offsets to UTF-16 units.
                const size_t from = std::min(size_t(std::max(start, 0)), utf8.size());
                const size_t to = std::min(size_t(std::max(end, 0)), utf8.size());
                const size_t first = ToUtf16(utf8.substr(0, from).c_str()).size();
                const size_t last = ToUtf16(utf8.substr(0, std::max(from, to)).c_str()).size();
                for (size_t i = first; i < last && i < attributes.size(); ++i)
                    attributes[i] = ATTR_TARGET_CONVERTED;
            } while (pango_attr_iterator_next(iter));
            pango_attr_iterator_destroy(iter);
            pango_attr_list_unref(attrs);
        }
        if (units.empty()) {
            EndSoon(data);
            return;
        }
        // The cursor comes in characters; the units before it count.
        const char* at = g_utf8_offset_to_pointer(utf8.c_str(), std::max(cursor, 0));
        const size_t bytes = std::min(size_t(at - utf8.c_str()), utf8.size());
        plat::ime_input::Compose(TargetOf(data), units, attributes, LONG(ToUtf16(utf8.substr(0, bytes).c_str()).size()));
    }

    static void OnPreeditEnd(GtkIMContext*, gpointer data)
    {
        EndSoon(data);
    }

    // Input methods empty and end the preedit before they commit; on
    // Windows the result itself ends the composition. So the composition
    // is ended once the events at hand are handled, when no commit did it.
    static void EndSoon(gpointer data)
    {
        g_idle_add(
            [](gpointer d) -> gboolean {
                HWND target = TargetOf(d);
                HIMC himc = ImmGetContext(target);
                if (himc && ImmGetCompositionStringW(himc, GCS_COMPSTR, nullptr, 0) > 0)
                    plat::ime_input::Compose(target, std::u16string(), {}, 0);
                if (himc)
                    ImmReleaseContext(target, himc);
                return G_SOURCE_REMOVE;
            },
            data);
    }

    // The most sources one peek dispatches.
    static constexpr int kPollRound = 64;
    // How long a read-back serves the display for the window to show.
    static constexpr gint64 kShowWithinUs = 5 * G_USEC_PER_SEC;

    DesktopClipboard clipboard_{*this};
    std::unique_ptr<plat::NativeTray> tray_;
    std::unique_ptr<plat::NativePrinter> printer_;
    std::unique_ptr<plat::NativeFileChooser> fileChooser_;
    std::unique_ptr<plat::NativeColorChooser> colorChooser_;
    plat_gtk::DesktopPopupMenu popupMenu_;
    // The drop whose paths are on their way from the source.
    struct PendingDrop {
        GdkDragContext* context = nullptr;
        POINT point{};
        guint32 time = 0;
    } drop_;
    // The drag of another program's over a window's drop target.
    struct OleDrag {
        IDropTarget* target = nullptr;
        HWND owner = nullptr;
        IDataObject* offer = nullptr;
        GdkDragContext* context = nullptr;
        DWORD effect = DROPEFFECT_NONE;
        GdkAtom fetching = GDK_NONE;
        POINT point{};
        guint32 time = 0;
    } ole_;
    std::once_flag init_;
    bool ok_ = false;
    std::atomic<bool> started_{false};  // init_ has run: gtkThread_ and ok_ are set
    bool glOffByUs_ = false;
    // What tests moved the clock on by (AdvanceClock).
    std::atomic<uint64_t> clockAdvance_{0};
    // MK_ bits of the pointer buttons the display server last reported down.
    std::atomic<DWORD> deviceButtons_{0};
    std::thread::id gtkThread_;
    DWORD gtkThreadId_ = 0;
    std::mutex mutex_;
    std::condition_variable cond_;
    std::set<DWORD> woken_;
    std::map<HWND, Native> windows_;       // GTK thread only
    std::map<GdkWindow*, HWND> byGdk_;     // GTK thread only
};

// The text is handed over on request: the selection is taken once and
// answered from the latest text while this process keeps it, so a copy
// costs no round trip to the display. Another program taking the
// selection ends the hold; the next copy takes it again.
void DesktopClipboard::PublishText(const std::u16string& text)
{
    {
        std::lock_guard lock(textMutex_);
        text_ = text;
    }
    backend_.OnGtk([this] {
        if (!holding_)
            Take();
    });
}

void DesktopClipboard::Take()
{
    GtkTargetList* list = gtk_target_list_new(nullptr, 0);
    gtk_target_list_add_text_targets(list, 0);
    int count = 0;
    GtkTargetEntry* targets = gtk_target_table_new_from_list(list, &count);
    gtk_target_list_unref(list);
    // Setting new data first ends the old (Lost), so the hold is noted after.
    holding_ = gtk_clipboard_set_with_data(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), targets,
                                           static_cast<guint>(count), &DesktopClipboard::ServeText,
                                           &DesktopClipboard::Lost, this) != FALSE;
    gtk_target_table_free(targets, count);
}

std::string DesktopClipboard::HeldText()
{
    std::lock_guard lock(textMutex_);
    return ToUtf8(text_);
}

void DesktopClipboard::ServeText(GtkClipboard*, GtkSelectionData* data, guint, gpointer self)
{
    const std::string utf8 = static_cast<DesktopClipboard*>(self)->HeldText();
    gtk_selection_data_set_text(data, utf8.c_str(), static_cast<gint>(utf8.size()));
}

// Whoever takes the selection from this object, another program or a GTK
// widget of this process (a dialog's entry), owns the desktop's text now:
// that counts as taken elsewhere, so the layer asks the desktop again.
void DesktopClipboard::Lost(GtkClipboard*, gpointer self)
{
    auto* clipboard = static_cast<DesktopClipboard*>(self);
    clipboard->holding_ = false;
    clipboard->takenElsewhere_.fetch_add(1, std::memory_order_acq_rel);
}

void DesktopClipboard::Release()
{
    if (!holding_)
        return;
    const std::string utf8 = HeldText();
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), utf8.c_str(), static_cast<gint>(utf8.size()));
    holding_ = false;
}

void DesktopClipboard::Watch()
{
    g_signal_connect(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), "owner-change",
                     G_CALLBACK(&DesktopClipboard::OnOwnerChange), this);
}

void DesktopClipboard::OnOwnerChange(GtkClipboard*, GdkEvent* event, gpointer data)
{
    // A window of another program is foreign to GDK; no owner at all is
    // the clipboard emptied, which takes nothing.
    GdkWindow* owner = event->owner_change.owner;
    if (owner != nullptr && gdk_window_get_window_type(owner) == GDK_WINDOW_FOREIGN)
        static_cast<DesktopClipboard*>(data)->takenElsewhere_.fetch_add(1, std::memory_order_acq_rel);
}

// Only the GTK thread can ask the desktop (the answer may need a round of
// its events); other threads keep the layer's own contents.
bool DesktopClipboard::FetchText(std::u16string* text)
{
    if (!backend_.OnGtkThread())
        return false;
    gchar* utf8 = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
    if (!utf8)
        return false;
    *text = ToUtf16(utf8);
    g_free(utf8);
    return true;
}

}  // namespace

extern "C" plat::WindowBackend* LumCreateWindowBackend()
{
    return new (std::nothrow) GtkBackend;
}

// Last, because Xlib's headers define macros (Expose, None, KeyPress...)
// that would rename this file's own members.
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

namespace {

uint64_t X11WindowId(GdkWindow* window)
{
#ifdef GDK_WINDOWING_X11
    if (window && GDK_IS_X11_WINDOW(window))
        return uint64_t(gdk_x11_window_get_xid(window));
#endif
    (void)window;
    return 0;
}

}  // namespace
