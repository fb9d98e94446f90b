// The seam between the library that serves accessible objects (it answers
// WM_GETOBJECT) and a back end that shows them to the desktop's screen
// readers (the GTK back end, through ATK).
//
// Windows lets a client turn the window's answer to WM_GETOBJECT back into
// an object (ObjectFromLresult) and tells clients of changes through
// NotifyWinEvent. Here the serving library registers the client side of its
// exchange as a plat::AccessibleClient, the back end reads elements through
// plat::AccessibleElementOfWindow, and NotifyWinEvent hands each event to
// the back end in use (the headless one lets it go).
//
// Threads: elements are read on the thread of the window they came from;
// AccessibleElementOfWindow answers null on any other thread, since the
// window's answer would have to wait for that thread. NotifyWinEvent may
// be called from any thread.
#pragma once

#include "platform/window/WinDef.h"

#include <cstdint>
#include <memory>
#include <string>

// The accessibility events windows raise (the object events of winuser.h).
inline constexpr DWORD EVENT_OBJECT_CREATE = 0x8000;
inline constexpr DWORD EVENT_OBJECT_DESTROY = 0x8001;
inline constexpr DWORD EVENT_OBJECT_SHOW = 0x8002;
inline constexpr DWORD EVENT_OBJECT_HIDE = 0x8003;
inline constexpr DWORD EVENT_OBJECT_REORDER = 0x8004;
inline constexpr DWORD EVENT_OBJECT_FOCUS = 0x8005;
inline constexpr DWORD EVENT_OBJECT_SELECTION = 0x8006;
inline constexpr DWORD EVENT_OBJECT_STATECHANGE = 0x800A;
inline constexpr DWORD EVENT_OBJECT_LOCATIONCHANGE = 0x800B;
inline constexpr DWORD EVENT_OBJECT_NAMECHANGE = 0x800C;
inline constexpr DWORD EVENT_OBJECT_DESCRIPTIONCHANGE = 0x800D;
inline constexpr DWORD EVENT_OBJECT_VALUECHANGE = 0x800E;

// Tells accessibility clients that the object idObject of the window (with
// idChild 0, or its child idChild) changed as event says.
void NotifyWinEvent(DWORD event, HWND hwnd, LONG idObject, LONG idChild);

namespace plat {

enum class AccessibleText { Name, Value, Description, Help, KeyboardShortcut, DefaultAction };

// One element of an accessible object: the object itself (child id 0) or
// one of its children that has no object of its own (child id n > 0). An
// element keeps its object alive; when the object's owner has gone its
// answers are empty.
class AccessibleElement {
public:
    virtual ~AccessibleElement() = default;

    // Two live elements with the same identity and child id are the same
    // element; no other live element has them.
    virtual uintptr_t Identity() const = 0;
    virtual int32_t ChildId() const = 0;
    // The owner of the object has gone.
    virtual bool IsDefunct() = 0;

    // ROLE_SYSTEM_* and STATE_SYSTEM_* values.
    virtual int32_t Role() = 0;
    virtual uint32_t State() = 0;
    // UTF-16 text; empty when there is none.
    virtual std::u16string Text(AccessibleText kind) = 0;
    virtual int32_t ChildCount() = 0;
    // index counts from 0; null past the last child.
    virtual std::unique_ptr<AccessibleElement> Child(int32_t index) = 0;
    // Null for an object at the top of its tree.
    virtual std::unique_ptr<AccessibleElement> Parent() = 0;
    // Where the element is, in screen coordinates.
    virtual bool Location(RECT* screen) = 0;
    // True when the element did it.
    virtual bool DoDefaultAction() = 0;
    virtual bool TakeFocus() = 0;
};

// The client side of the serving library's exchange.
class AccessibleClient {
public:
    virtual ~AccessibleClient() = default;
    // The element behind a window's answer to WM_GETOBJECT sent with
    // wParam; the answer is spent. Null for an answer that names nothing.
    virtual std::unique_ptr<AccessibleElement> ElementFromLresult(LRESULT answer, WPARAM wParam) = 0;
};

// Null takes the client away again.
void SetAccessibleClient(AccessibleClient* client);

// The element the window answers WM_GETOBJECT for idObject with (OBJID_CLIENT,
// or an id an event named); null when it has none, when no client is
// registered or when called off the window's thread.
std::unique_ptr<AccessibleElement> AccessibleElementOfWindow(HWND hwnd, LONG idObject);

}  // namespace plat
