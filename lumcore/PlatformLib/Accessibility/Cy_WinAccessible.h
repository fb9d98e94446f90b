// Cy_WinAccessible and Cy_WinCursorAccessible: the servers that hand the
// engine's accessible objects to accessibility clients, and the in-process
// exchange they use in place of the system's (there is no system
// accessibility service on this platform).
//
// Each server has two client faces (Cy_AccessibleInterface.h): the
// accessible interface, which answers by asking the engine side
// (Cy_Accessible) and so the component, and the enumerator of its child
// ids. Both faces share one client count beside the engine count:
//  1. The client count starts at 1, the server's own.
//  2. Every further client reference also holds an engine reference, so a
//     server lives while any client holds it; releasing the client count's
//     own first reference destroys nothing, the engine count decides.
//
// A window answering a request for its accessible object hands it to
// CyLresultFromObject, which keeps a client reference to the accessible
// face and answers a handle: a small positive number, never an address. A
// client turns the handle back into the face with CyObjectFromLresult
// (once). Events a server raises are kept in order for clients to read,
// each with the window and the id clients know the object by: a small
// positive number as well, listed until the object goes, which the window
// answers object requests for.
#pragma once

#include "lumcore/PlatformLib/Accessibility/Cy_Accessible.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleInterface.h"
#include "platform/window/WinDef.h"

#include <cstdint>
#include <memory>
#include <vector>

class Cy_Window;

class Cy_WinAccessible : public Cy_Accessible {
    CY_DECLARE_TYPE()
public:
    explicit Cy_WinAccessible(Cy_Object* object);
    ~Cy_WinAccessible() override;

    const char* GetTypeName() const override { return _TypeName(); }
    // Unlists the object's id; from then on it answers as for no object.
    void OnDestroy() override;
    // *out takes the accessible face with a client reference; result 0.
    int GetAccessibleInterface(void** out) override;
    // Raises the event for clients, from the component's window.
    void NotifyEvent(uint32_t event, int child) override;

    // The faces, uncounted.
    Cy_IAccessible* GetAccessibleFace();
    Cy_IEnumVARIANT* GetEnumFace();
    uint32_t GetClientRefCount() const { return m_clientCount; }
    // The id events and object requests name this object by, listed on
    // first use.
    int32_t GetObjectId();
    // The server whose accessible face this is; null for a face of another
    // kind.
    static Cy_WinAccessible* FromFace(Cy_IAccessible* face);

protected:
    class AccessibleFace;
    class CursorFace;
    class EnumFace;
    Cy_WinAccessible(Cy_Object* object, std::unique_ptr<AccessibleFace> face);

private:
    uint32_t ClientAddRef();
    uint32_t ClientRelease();
    int32_t ClientQueryInterface(const CY_GUID& iid, void** out);
    void UnlistObjectId();

    std::unique_ptr<AccessibleFace> m_accessibleFace;
    std::unique_ptr<EnumFace> m_enumFace;
    uint32_t m_clientCount = 1;
    // The last child id Next handed out; 0 after Reset.
    int32_t m_enumPosition = 0;
    int32_t m_objectId = 0;
};

// The accessible object of a window's mouse cursor: it names the cursor
// shape the window last set and announces each change.
class Cy_WinCursorAccessible : public Cy_WinAccessible {
    CY_DECLARE_TYPE()
public:
    // The window is kept (uncounted) only when object is one.
    explicit Cy_WinCursorAccessible(Cy_Object* object);

    const char* GetTypeName() const override { return _TypeName(); }
    void OnDestroy() override;
    // The cursor raises no events of its components.
    void NotifyEvent(uint32_t, int) override {}

    // The window calls this whenever it sets a cursor; result 0.
    int SetCursorShape(int cursorType);
    int GetCursorType() const { return m_cursorType; }

private:
    int m_cursorType = 0;
    Cy_Window* m_window = nullptr;
};

// The name clients hear for a cursor type: "Normal", "Wait", ... and
// "Unknown" for types without one.
const char* CyCursorAccessibleName(int cursorType);

struct CY_ACCESSIBLE_EVENT {
    uint32_t event;
    Cy_Accessible* accessible;  // not counted: for comparison only
    int child;
    HWND window = nullptr;      // null when the object has no window yet
    int32_t objectId = 0;       // GetObjectId, or OBJID_CURSOR for a cursor
};

// Hands the object out for a request made with wParam; 0 when there is no
// object or it has no client face.
[[nodiscard]] LRESULT CyLresultFromObject(Cy_Accessible* accessible, WPARAM wParam);
// The accessible face behind a handle, with the client reference the
// handle held, and the handle is spent; null for an unknown handle or a
// wParam other than the request's.
Cy_IAccessible* CyObjectFromLresult(LRESULT handle, WPARAM wParam);
// The listed object of an id, counted; null for an id not listed.
Cy_Accessible* CyAccessibleFromObjectId(int32_t id);
// Events raised since the last call, oldest first: the newest 2,048 to
// 4,096 of them when nobody took them for longer (they are not kept without
// end).
std::vector<CY_ACCESSIBLE_EVENT> CyTakeAccessibleEvents();
