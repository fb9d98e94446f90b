// The GTK back end's screen-reader bridge (see GtkAccessible.h).
//
// The tree screen readers see:
//   GTK's accessibility root (the application)
//     GTK's own top-level windows, then one frame per layer window
//       the element the window answers WM_GETOBJECT (OBJID_CLIENT) with
//         its children, element by element
// GTK's root knows only GTK's own windows, so its class is taught to list
// the layer's frames after them. Every element gets one AtkObject, found
// again by the element's identity, so what a reader holds stays the object
// events name. The cache holds each object until its element's owner is
// gone; it is swept of such objects whenever it has doubled.
//
// Everything here runs on the GTK thread, which serves the accessibility
// service's requests while it waits for events; events raised on other
// threads wait in a small queue until it does. Until a reader has asked for
// the layer's windows no event is announced: nobody listens yet.
#include "platform/window/gtk/GtkAccessible.h"

#include "platform/window/Accessible.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"
#include "window/gtk/AtkMapping_p.h"
#include "window/gtk/GtkText_p.h"

#include <atk/atk.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace plat_gtk {

namespace {

// Child ids from 65536 on name the object itself again (only their low 16
// bits count), so no element shows more children than the ids below.
constexpr int32_t kMaxChildren = 65535;
// Events waiting for the GTK thread; past this a burst loses its newest.
constexpr size_t kMaxQueuedEvents = 4096;

// What one AtkObject of ours stands for: a layer window's frame or an
// element. The strings keep what ATK's getters hand out alive.
struct Node {
    HWND window = nullptr;  // the top-level window the object lies in
    bool frame = false;
    std::unique_ptr<plat::AccessibleElement> element;
    int index = -1;           // in its parent, when known
    uint64_t announced = 0;   // the ATK states readers were last told of
    std::string value;        // the value readers were last told of
    std::string name, description, action, keys;
};

// An element's text in UTF-8; a text too large to hold reads as empty, as
// no exception may pass back through ATK's C callers.
std::string TextOf(Node& node, plat::AccessibleText kind)
{
    try {
        return ToUtf8(node.element->Text(kind));
    } catch (const std::bad_alloc&) {
        return {};
    }
}

struct LumAccessible {
    AtkObject parent;
    Node* node;
};

struct LumAccessibleClass {
    AtkObjectClass parent;
};

GType LumAccessibleType();
// Text fields add AtkText, elements with a number AtkValue; both over the
// element's value.
GType LumAccessibleTextType();
GType LumAccessibleValueType();

// The value as readers may see it: a password field shows one bullet per
// character, never what was typed.
std::string ShownValue(Node& node);

Node* NodeOf(gpointer object)
{
    if (!object || !G_TYPE_CHECK_INSTANCE_TYPE(object, LumAccessibleType()))
        return nullptr;
    return reinterpret_cast<LumAccessible*>(object)->node;
}

struct QueuedEvent {
    DWORD event;
    HWND hwnd;
    LONG idObject;
    LONG idChild;
};

class Bridge {
public:
    explicit Bridge(AtkObject* root) : root_(root) {}

    AtkObject* Root() const { return root_; }
    void Heard() { heard_.store(true); }

    // --- the frames, after GTK's own windows ---------------------------------------------

    int FrameCount() const { return int(frames_.size()); }
    AtkObject* FrameAt(int i) const { return i >= 0 && i < FrameCount() ? frames_[size_t(i)].second : nullptr; }

    AtkObject* FrameOf(HWND window) const
    {
        for (const auto& [hwnd, object] : frames_)
            if (hwnd == window)
                return object;
        return nullptr;
    }

    void WindowCreated(HWND hwnd)
    {
        if (FrameOf(hwnd))
            return;
        AtkObject* frame = NewObject(LumAccessibleType());
        Node* node = NodeOf(frame);
        node->window = hwnd;
        node->frame = true;
        frames_.emplace_back(hwnd, frame);
        atk_object_set_parent(frame, root_);
        if (heard_.load())
            g_signal_emit_by_name(root_, "children-changed::add", IndexOfFrame(hwnd), frame);
    }

    // The frame's place among the root's children; -1 for none.
    int IndexOfFrame(HWND hwnd) const
    {
        for (size_t i = 0; i < frames_.size(); ++i)
            if (frames_[i].first == hwnd)
                return OwnRootChildren() + int(i);
        return -1;
    }

    void WindowDestroyed(HWND hwnd)
    {
        auto found = std::find_if(frames_.begin(), frames_.end(), [&](const auto& f) { return f.first == hwnd; });
        if (found == frames_.end())
            return;
        AtkObject* frame = found->second;
        const int index = IndexOfFrame(hwnd);
        frames_.erase(found);
        atk_object_notify_state_change(frame, ATK_STATE_DEFUNCT, TRUE);
        if (heard_.load())
            g_signal_emit_by_name(root_, "children-changed::remove", index, frame);
        // The window's elements are found afresh should it come back.
        for (auto it = elements_.begin(); it != elements_.end();) {
            if (NodeOf(it->second)->window == hwnd) {
                ForgetFocus(it->second);
                g_object_unref(it->second);
                it = elements_.erase(it);
            } else {
                ++it;
            }
        }
        ForgetFocus(frame);
        g_object_unref(frame);
    }

    // --- elements ------------------------------------------------------------------------

    // The object of an element (borrowed: the cache holds it), with its
    // place when the caller knows it.
    AtkObject* ObjectFor(std::unique_ptr<plat::AccessibleElement> element, HWND window, AtkObject* parent, int index)
    {
        if (!element)
            return nullptr;
        const Key key{element->Identity(), element->ChildId()};
        AtkObject* object;
        if (auto found = elements_.find(key); found != elements_.end()) {
            object = found->second;
        } else {
            if (elements_.size() >= sweepAt_)
                Sweep();
            object = NewObject(TypeOf(*element));
            Node* node = NodeOf(object);
            node->window = window;
            node->element = std::move(element);
            node->announced = StatesOf(*node);
            node->value = ShownValue(*node);
            elements_.emplace(key, object);
        }
        if (parent && parent != object) {
            NodeOf(object)->index = index;
            if (object->accessible_parent != parent)
                atk_object_set_parent(object, parent);
        }
        return object;
    }

    // The frame's one child: the element its window answers with.
    AtkObject* ClientOf(AtkObject* frame)
    {
        Node* node = NodeOf(frame);
        return ObjectFor(plat::AccessibleElementOfWindow(node->window, OBJID_CLIENT), node->window, frame, 0);
    }

    uint64_t StatesOf(Node& node)
    {
        if (node.frame) {
            if (!IsWindow(node.window))
                return AtkStateBit(ATK_STATE_DEFUNCT);
            uint64_t states = 0;
            if (IsWindowEnabled(node.window))
                states |= AtkStateBit(ATK_STATE_ENABLED) | AtkStateBit(ATK_STATE_SENSITIVE);
            if (IsWindowVisible(node.window))
                states |= AtkStateBit(ATK_STATE_VISIBLE) | AtkStateBit(ATK_STATE_SHOWING);
            if (GetActiveWindow() == node.window)
                states |= AtkStateBit(ATK_STATE_ACTIVE);
            return states;
        }
        if (!node.element || node.element->IsDefunct())
            return AtkStateBit(ATK_STATE_DEFUNCT);
        const uint32_t state = node.element->State();
        return AtkStatesOf(AtkRoleOf(node.element->Role(), state), state);
    }

    // --- events --------------------------------------------------------------------------

    void Queue(const QueuedEvent& event)
    {
        if (!heard_.load() || event.idObject == OBJID_CURSOR)
            return;
        std::lock_guard<std::mutex> guard(lock_);
        if (queued_.size() >= kMaxQueuedEvents)
            return;
        queued_.push_back(event);
        if (drainScheduled_)
            return;
        drainScheduled_ = true;
        g_idle_add(
            [](gpointer self) -> gboolean {
                static_cast<Bridge*>(self)->Drain();
                return G_SOURCE_REMOVE;
            },
            this);
        g_main_context_wakeup(nullptr);
    }

private:
    using Key = std::pair<uintptr_t, int32_t>;

    static GType TypeOf(plat::AccessibleElement& element)
    {
        switch (AtkRoleOf(element.Role(), element.State())) {
        case ATK_ROLE_ENTRY:
        case ATK_ROLE_PASSWORD_TEXT: return LumAccessibleTextType();
        case ATK_ROLE_SLIDER:
        case ATK_ROLE_PROGRESS_BAR:
        case ATK_ROLE_SPIN_BUTTON:
        case ATK_ROLE_SCROLL_BAR:
        case ATK_ROLE_DIAL: return LumAccessibleValueType();
        default: return LumAccessibleType();
        }
    }

    static AtkObject* NewObject(GType type)
    {
        auto* object = static_cast<LumAccessible*>(g_object_new(type, nullptr));
        object->node = new Node;
        atk_object_initialize(&object->parent, nullptr);
        return &object->parent;
    }

    // GTK's root lists its own windows first.
    int OwnRootChildren() const;

    // Drops the objects whose element's owner is gone, telling readers.
    void Sweep()
    {
        for (auto it = elements_.begin(); it != elements_.end();) {
            Node* node = NodeOf(it->second);
            if (node->element->IsDefunct()) {
                atk_object_notify_state_change(it->second, ATK_STATE_DEFUNCT, TRUE);
                ForgetFocus(it->second);
                g_object_unref(it->second);
                it = elements_.erase(it);
            } else {
                ++it;
            }
        }
        sweepAt_ = std::max<size_t>(256, elements_.size() * 2);
    }

    void ForgetFocus(AtkObject* object)
    {
        if (focused_ == object) {
            g_object_unref(focused_);
            focused_ = nullptr;
        }
    }

    void Drain()
    {
        std::vector<QueuedEvent> events;
        {
            std::lock_guard<std::mutex> guard(lock_);
            events.swap(queued_);
            drainScheduled_ = false;
        }
        for (const QueuedEvent& event : events)
            Announce(event);
    }

    // The element an event names, found as a reader would find it: the
    // window's answer for the object id, then the child.
    AtkObject* ObjectOfEvent(const QueuedEvent& event)
    {
        std::unique_ptr<plat::AccessibleElement> element = plat::AccessibleElementOfWindow(event.hwnd, event.idObject);
        if (element && event.idChild > 0)
            element = element->Child(event.idChild - 1);
        HWND top = GetAncestor(event.hwnd, GA_ROOT);
        return ObjectFor(std::move(element), top ? top : event.hwnd, nullptr, -1);
    }

    void Announce(const QueuedEvent& event)
    {
        AtkObject* object = ObjectOfEvent(event);
        if (!object)
            return;
        switch (event.event) {
        case EVENT_OBJECT_FOCUS:
            if (focused_ && focused_ != object) {
                AnnounceStates(focused_);
                Node* was = NodeOf(focused_);
                if (was->announced & AtkStateBit(ATK_STATE_FOCUSED)) {
                    was->announced &= ~AtkStateBit(ATK_STATE_FOCUSED);
                    atk_object_notify_state_change(focused_, ATK_STATE_FOCUSED, FALSE);
                }
            }
            if (focused_ != object) {
                if (focused_)
                    g_object_unref(focused_);
                focused_ = static_cast<AtkObject*>(g_object_ref(object));
            }
            AnnounceStates(object);
            // Focus is news even when the element forgets to say it holds
            // it.
            if (!(NodeOf(object)->announced & AtkStateBit(ATK_STATE_FOCUSED))) {
                NodeOf(object)->announced |= AtkStateBit(ATK_STATE_FOCUSED);
                atk_object_notify_state_change(object, ATK_STATE_FOCUSED, TRUE);
            }
            break;
        case EVENT_OBJECT_SHOW:
        case EVENT_OBJECT_HIDE:
        case EVENT_OBJECT_STATECHANGE: AnnounceStates(object); break;
        case EVENT_OBJECT_NAMECHANGE: g_object_notify(G_OBJECT(object), "accessible-name"); break;
        case EVENT_OBJECT_DESCRIPTIONCHANGE: g_object_notify(G_OBJECT(object), "accessible-description"); break;
        case EVENT_OBJECT_VALUECHANGE: AnnounceValue(object); break;
        case EVENT_OBJECT_DESTROY: AnnounceStates(object); break;
        default: break;
        }
    }

    // A text field tells the text it lost and the text it got; an element
    // with a number its new number and text.
    static void AnnounceValue(AtkObject* object)
    {
        Node* node = NodeOf(object);
        std::string now = ShownValue(*node);
        if (now == node->value)
            return;
        const std::string was = std::exchange(node->value, now);
        if (ATK_IS_TEXT(object)) {
            if (!was.empty())
                g_signal_emit_by_name(object, "text-remove", 0, gint(g_utf8_strlen(was.c_str(), -1)), was.c_str());
            if (!now.empty())
                g_signal_emit_by_name(object, "text-insert", 0, gint(g_utf8_strlen(now.c_str(), -1)), now.c_str());
        } else if (ATK_IS_VALUE(object)) {
            g_signal_emit_by_name(object, "value-changed", g_ascii_strtod(now.c_str(), nullptr), now.c_str());
        }
        g_object_notify(G_OBJECT(object), "accessible-value");
    }

    // Tells readers each state that changed since they were last told.
    void AnnounceStates(AtkObject* object)
    {
        Node* node = NodeOf(object);
        const uint64_t now = StatesOf(*node);
        const uint64_t changed = now ^ node->announced;
        node->announced = now;
        for (int type = 0; type < int(ATK_STATE_LAST_DEFINED); ++type)
            if (changed & AtkStateBit(AtkStateType(type)))
                atk_object_notify_state_change(object, AtkStateType(type), (now & AtkStateBit(AtkStateType(type))) != 0);
    }

    AtkObject* root_;
    std::atomic<bool> heard_{false};
    std::vector<std::pair<HWND, AtkObject*>> frames_;
    std::map<Key, AtkObject*> elements_;
    size_t sweepAt_ = 256;
    AtkObject* focused_ = nullptr;  // counted
    std::mutex lock_;
    std::vector<QueuedEvent> queued_;
    bool drainScheduled_ = false;
};

// Made once and never destroyed: GTK's root class keeps calling into it
// for as long as the process runs.
std::atomic<Bridge*> g_bridge{nullptr};

Bridge* TheBridge()
{
    return g_bridge.load();
}

// --- GTK's root, taught our frames -------------------------------------------------------

gint (*g_rootChildCount)(AtkObject*) = nullptr;
AtkObject* (*g_rootRefChild)(AtkObject*, gint) = nullptr;

int Bridge::OwnRootChildren() const
{
    return g_rootChildCount ? std::max(0, g_rootChildCount(root_)) : 0;
}

gint RootChildCount(AtkObject* root)
{
    Bridge* bridge = TheBridge();
    const gint own = g_rootChildCount(root);
    if (!bridge || root != bridge->Root())
        return own;
    bridge->Heard();
    return std::max(own, 0) + bridge->FrameCount();
}

AtkObject* RootRefChild(AtkObject* root, gint i)
{
    Bridge* bridge = TheBridge();
    const gint own = std::max(g_rootChildCount(root), 0);
    if (i < own || !bridge || root != bridge->Root())
        return g_rootRefChild(root, i);
    bridge->Heard();
    AtkObject* frame = bridge->FrameAt(i - own);
    return frame ? static_cast<AtkObject*>(g_object_ref(frame)) : nullptr;
}

// --- the object class --------------------------------------------------------------------

gpointer g_parentClass = nullptr;

void Finalize(GObject* object)
{
    auto* self = reinterpret_cast<LumAccessible*>(object);
    delete self->node;
    self->node = nullptr;
    G_OBJECT_CLASS(g_parentClass)->finalize(object);
}

const gchar* GetName(AtkObject* object)
{
    Node* node = NodeOf(object);
    if (!node)
        return nullptr;
    if (node->frame) {
        const int length = GetWindowTextLengthW(node->window);
        std::u16string title(size_t(std::max(length, 0)) + 1, u'\0');
        title.resize(size_t(std::max(GetWindowTextW(node->window, title.data(), int(title.size())), 0)));
        node->name = ToUtf8(title);
    } else {
        node->name = TextOf(*node, plat::AccessibleText::Name);
    }
    return node->name.c_str();
}

const gchar* GetDescription(AtkObject* object)
{
    Node* node = NodeOf(object);
    if (!node || node->frame)
        return nullptr;
    node->description = TextOf(*node, plat::AccessibleText::Description);
    return node->description.c_str();
}

AtkRole GetRole(AtkObject* object)
{
    Node* node = NodeOf(object);
    if (!node)
        return ATK_ROLE_UNKNOWN;
    // Popups (menus, tooltips, drop-downs) are windows without a frame.
    if (node->frame)
        return (DWORD(GetWindowLongW(node->window, GWL_STYLE)) & WS_POPUP) ? ATK_ROLE_WINDOW : ATK_ROLE_FRAME;
    return AtkRoleOf(node->element->Role(), node->element->State());
}

gint GetChildCount(AtkObject* object)
{
    Node* node = NodeOf(object);
    if (!node)
        return 0;
    if (node->frame)
        return plat::AccessibleElementOfWindow(node->window, OBJID_CLIENT) ? 1 : 0;
    return std::clamp(node->element->ChildCount(), 0, kMaxChildren);
}

AtkObject* RefChild(AtkObject* object, gint i)
{
    Node* node = NodeOf(object);
    Bridge* bridge = TheBridge();
    if (!node || !bridge || i < 0)
        return nullptr;
    AtkObject* child = nullptr;
    if (node->frame)
        child = i == 0 ? bridge->ClientOf(object) : nullptr;
    else if (i < kMaxChildren)
        child = bridge->ObjectFor(node->element->Child(i), node->window, object, i);
    // An element naming itself as its child would send readers round in
    // circles.
    if (child == object)
        return nullptr;
    return child ? static_cast<AtkObject*>(g_object_ref(child)) : nullptr;
}

// Known once a reader walked down to the object; for an object an event
// named first, its element's parent, or the frame at the top.
AtkObject* GetParent(AtkObject* object)
{
    if (object->accessible_parent)
        return object->accessible_parent;
    Node* node = NodeOf(object);
    Bridge* bridge = TheBridge();
    if (!node || !bridge)
        return nullptr;
    AtkObject* parent = nullptr;
    if (node->frame)
        parent = bridge->Root();
    else if (std::unique_ptr<plat::AccessibleElement> up = node->element->Parent())
        parent = bridge->ObjectFor(std::move(up), node->window, nullptr, -1);
    else
        parent = bridge->FrameOf(node->window);
    if (!parent || parent == object)
        return nullptr;
    atk_object_set_parent(object, parent);
    return parent;
}

gint GetIndexInParent(AtkObject* object)
{
    Node* node = NodeOf(object);
    Bridge* bridge = TheBridge();
    if (node && node->frame)
        return bridge ? bridge->IndexOfFrame(node->window) : -1;
    return node ? node->index : -1;
}

AtkStateSet* RefStateSet(AtkObject* object)
{
    AtkStateSet* set = atk_state_set_new();
    Node* node = NodeOf(object);
    Bridge* bridge = TheBridge();
    if (!node || !bridge)
        return set;
    const uint64_t states = bridge->StatesOf(*node);
    for (int type = 0; type < int(ATK_STATE_LAST_DEFINED); ++type)
        if (states & AtkStateBit(AtkStateType(type)))
            atk_state_set_add_state(set, AtkStateType(type));
    return set;
}

void ClassInit(gpointer klass, gpointer)
{
    g_parentClass = g_type_class_peek_parent(klass);
    G_OBJECT_CLASS(klass)->finalize = &Finalize;
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    atk->get_name = &GetName;
    atk->get_description = &GetDescription;
    atk->get_role = &GetRole;
    atk->get_n_children = &GetChildCount;
    atk->ref_child = &RefChild;
    atk->get_parent = &GetParent;
    atk->get_index_in_parent = &GetIndexInParent;
    atk->ref_state_set = &RefStateSet;
}

// --- AtkComponent: where the object is ---------------------------------------------------

bool ScreenRect(Node& node, RECT* r)
{
    *r = RECT{};
    if (node.frame)
        return GetWindowRect(node.window, r) != FALSE;
    return !node.element->IsDefunct() && node.element->Location(r);
}

void GetExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType coords)
{
    RECT r{};
    Node* node = NodeOf(component);
    if (!node || !ScreenRect(*node, &r)) {
        r = RECT{};
    } else if (coords != ATK_XY_SCREEN) {
        // Relative to the top-level window, or to the parent's place.
        RECT origin{};
        AtkObject* parent = coords == ATK_XY_PARENT ? atk_object_get_parent(ATK_OBJECT(component)) : nullptr;
        if (Node* up = NodeOf(parent))
            (void)ScreenRect(*up, &origin);
        else if (coords == ATK_XY_WINDOW)
            (void)GetWindowRect(node->window, &origin);
        r = RECT{r.left - origin.left, r.top - origin.top, r.right - origin.left, r.bottom - origin.top};
    }
    if (x)
        *x = r.left;
    if (y)
        *y = r.top;
    if (width)
        *width = r.right - r.left;
    if (height)
        *height = r.bottom - r.top;
}

gboolean GrabFocus(AtkComponent* component)
{
    Node* node = NodeOf(component);
    return node && !node->frame && node->element->TakeFocus();
}

void ComponentInit(gpointer iface, gpointer)
{
    auto* component = static_cast<AtkComponentIface*>(iface);
    component->get_extents = &GetExtents;
    component->grab_focus = &GrabFocus;
}

// --- AtkAction: the default action -------------------------------------------------------

gint ActionCount(AtkAction* action)
{
    Node* node = NodeOf(action);
    if (!node || node->frame || node->element->IsDefunct())
        return 0;
    return node->element->Text(plat::AccessibleText::DefaultAction).empty() ? 0 : 1;
}

const gchar* ActionName(AtkAction* action, gint i)
{
    Node* node = NodeOf(action);
    if (!node || node->frame || i != 0)
        return nullptr;
    node->action = TextOf(*node, plat::AccessibleText::DefaultAction);
    return node->action.c_str();
}

const gchar* ActionKeys(AtkAction* action, gint i)
{
    Node* node = NodeOf(action);
    if (!node || node->frame || i != 0)
        return nullptr;
    node->keys = TextOf(*node, plat::AccessibleText::KeyboardShortcut);
    return node->keys.c_str();
}

// The reader waits for the answer to its call: the action (which may run a
// script and open a dialog) runs once the call is answered.
gboolean DoAction(AtkAction* action, gint i)
{
    Node* node = NodeOf(action);
    if (!node || node->frame || i != 0 || ActionCount(action) == 0)
        return FALSE;
    g_idle_add_full(
        G_PRIORITY_DEFAULT_IDLE,
        [](gpointer object) -> gboolean {
            if (Node* target = NodeOf(object))
                if (target->element && !target->element->IsDefunct())
                    (void)target->element->DoDefaultAction();
            return G_SOURCE_REMOVE;
        },
        g_object_ref(action), g_object_unref);
    return TRUE;
}

void ActionInit(gpointer iface, gpointer)
{
    auto* action = static_cast<AtkActionIface*>(iface);
    action->get_n_actions = &ActionCount;
    action->get_name = &ActionName;
    action->get_localized_name = &ActionName;
    action->get_keybinding = &ActionKeys;
    action->do_action = &DoAction;
}

// --- AtkText and AtkValue: the element's value ------------------------------------------

std::string ShownValue(Node& node)
{
    if (node.frame || !node.element || node.element->IsDefunct())
        return {};
    std::string value = TextOf(node, plat::AccessibleText::Value);
    if (AtkRoleOf(node.element->Role(), node.element->State()) != ATK_ROLE_PASSWORD_TEXT)
        return value;
    std::string hidden;
    for (glong i = g_utf8_strlen(value.c_str(), -1); i > 0; --i)
        hidden += "\u25CF";
    return hidden;
}

// Characters start to end of the value; end -1 is its end.
gchar* GetText(AtkText* text, gint start, gint end)
{
    Node* node = NodeOf(text);
    const std::string value = node ? ShownValue(*node) : std::string();
    const gint length = gint(g_utf8_strlen(value.c_str(), -1));
    if (end < 0 || end > length)
        end = length;
    start = std::clamp(start, 0, end);
    const gchar* from = g_utf8_offset_to_pointer(value.c_str(), start);
    const gchar* to = g_utf8_offset_to_pointer(value.c_str(), end);
    return g_strndup(from, gsize(to - from));
}

gint GetCharacterCount(AtkText* text)
{
    Node* node = NodeOf(text);
    return node ? gint(g_utf8_strlen(ShownValue(*node).c_str(), -1)) : 0;
}

gunichar GetCharacterAt(AtkText* text, gint offset)
{
    gchar* one = GetText(text, offset, offset + 1);
    const gunichar c = *one ? g_utf8_get_char(one) : 0;
    g_free(one);
    return c;
}

// Where the caret is the element does not tell.
gint GetCaretOffset(AtkText*)
{
    return -1;
}

void TextInit(gpointer iface, gpointer)
{
    auto* text = static_cast<AtkTextIface*>(iface);
    text->get_text = &GetText;
    text->get_character_count = &GetCharacterCount;
    text->get_character_at_offset = &GetCharacterAt;
    text->get_caret_offset = &GetCaretOffset;
}

// The number the value starts with, and the value as it reads.
void GetValueAndText(AtkValue* value, gdouble* number, gchar** text)
{
    Node* node = NodeOf(value);
    const std::string shown = node ? ShownValue(*node) : std::string();
    if (number)
        *number = g_ascii_strtod(shown.c_str(), nullptr);
    if (text)
        *text = g_strdup(shown.c_str());
}

void GetCurrentValue(AtkValue* value, GValue* out)
{
    gdouble number = 0;
    GetValueAndText(value, &number, nullptr);
    g_value_init(out, G_TYPE_DOUBLE);
    g_value_set_double(out, number);
}

void ValueInit(gpointer iface, gpointer)
{
    auto* value = static_cast<AtkValueIface*>(iface);
    value->get_value_and_text = &GetValueAndText;
    value->get_current_value = &GetCurrentValue;
}

// A subclass of LumAccessible with one interface more.
GType RegisterWithInterface(const char* name, GType interface, GInterfaceInitFunc init)
{
    GTypeInfo info{};
    info.class_size = sizeof(LumAccessibleClass);
    info.instance_size = sizeof(LumAccessible);
    const GType registered = g_type_register_static(LumAccessibleType(), name, &info, GTypeFlags(0));
    const GInterfaceInfo added{init, nullptr, nullptr};
    g_type_add_interface_static(registered, interface, &added);
    return registered;
}

GType LumAccessibleTextType()
{
    static const GType type = RegisterWithInterface("LumAccessibleText", ATK_TYPE_TEXT, &TextInit);
    return type;
}

GType LumAccessibleValueType()
{
    static const GType type = RegisterWithInterface("LumAccessibleValue", ATK_TYPE_VALUE, &ValueInit);
    return type;
}

GType LumAccessibleType()
{
    static const GType type = [] {
        GTypeInfo info{};
        info.class_size = sizeof(LumAccessibleClass);
        info.class_init = &ClassInit;
        info.instance_size = sizeof(LumAccessible);
        const GType registered = g_type_register_static(ATK_TYPE_OBJECT, "LumAccessible", &info, GTypeFlags(0));
        const GInterfaceInfo component{&ComponentInit, nullptr, nullptr};
        g_type_add_interface_static(registered, ATK_TYPE_COMPONENT, &component);
        const GInterfaceInfo action{&ActionInit, nullptr, nullptr};
        g_type_add_interface_static(registered, ATK_TYPE_ACTION, &action);
        return registered;
    }();
    return type;
}

}  // namespace

void StartAccessibility()
{
    if (TheBridge())
        return;
    AtkObject* root = atk_get_root();
    if (!root)
        return;
    AtkObjectClass* rootClass = ATK_OBJECT_GET_CLASS(root);
    if (!rootClass->get_n_children || !rootClass->ref_child)
        return;
    g_rootChildCount = rootClass->get_n_children;
    g_rootRefChild = rootClass->ref_child;
    g_bridge.store(new Bridge(root));
    rootClass->get_n_children = &RootChildCount;
    rootClass->ref_child = &RootRefChild;
}

void AccessibleWindowCreated(HWND hwnd)
{
    if (Bridge* bridge = TheBridge())
        bridge->WindowCreated(hwnd);
}

void AccessibleWindowDestroyed(HWND hwnd)
{
    if (Bridge* bridge = TheBridge())
        bridge->WindowDestroyed(hwnd);
}

void QueueAccessibleEvent(DWORD event, HWND hwnd, LONG idObject, LONG idChild)
{
    if (Bridge* bridge = TheBridge())
        bridge->Queue(QueuedEvent{event, hwnd, idObject, idChild});
}

}  // namespace plat_gtk
