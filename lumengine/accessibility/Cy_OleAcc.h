// The accessibility interface the runtime serves its scenes through, in the
// shape screen readers know: IAccessible over IDispatch, its identifier
// and constants, and the exchange that turns an object into a window's
// answer to WM_GETOBJECT and back.
//
// The exchange never answers an address: LresultFromObject keeps the
// object (one reference) under a small positive number and answers that
// number; ObjectFromLresult takes it back once, for the same wParam. The
// ids that events name objects by are small numbers too (Cy_WinAccessible
// lists them), so nothing a client holds can point at freed memory.
#pragma once

#include "platform/com/OleAuto.h"
#include "platform/window/WinDef.h"

#include <cstdint>

namespace lumrt {

inline constexpr IID IID_IAccessible = {0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

inline constexpr LONG CHILDID_SELF = 0;

// accNavigate's directions.
enum : LONG {
    NAVDIR_UP = 1,
    NAVDIR_DOWN = 2,
    NAVDIR_LEFT = 3,
    NAVDIR_RIGHT = 4,
    NAVDIR_NEXT = 5,
    NAVDIR_PREVIOUS = 6,
    NAVDIR_FIRSTCHILD = 7,
    NAVDIR_LASTCHILD = 8,
};

// accSelect's flags.
enum : LONG {
    SELFLAG_NONE = 0,
    SELFLAG_TAKEFOCUS = 0x1,
    SELFLAG_TAKESELECTION = 0x2,
    SELFLAG_EXTENDSELECTION = 0x4,
    SELFLAG_ADDSELECTION = 0x8,
    SELFLAG_REMOVESELECTION = 0x10,
};

// The state bits the nodes report on their own.
inline constexpr int32_t STATE_SYSTEM_UNAVAILABLE = 0x1;
inline constexpr int32_t STATE_SYSTEM_FOCUSED = 0x4;
inline constexpr int32_t STATE_SYSTEM_INVISIBLE = 0x8000;

inline constexpr int32_t ROLE_SYSTEM_CLIENT = 10;

class IAccessible : public IDispatch {
public:
    virtual HRESULT get_accParent(IDispatch** parent) = 0;
    virtual HRESULT get_accChildCount(LONG* count) = 0;
    virtual HRESULT get_accChild(VARIANT child, IDispatch** out) = 0;
    virtual HRESULT get_accName(VARIANT child, BSTR* name) = 0;
    virtual HRESULT get_accValue(VARIANT child, BSTR* value) = 0;
    virtual HRESULT get_accDescription(VARIANT child, BSTR* description) = 0;
    virtual HRESULT get_accRole(VARIANT child, VARIANT* role) = 0;
    virtual HRESULT get_accState(VARIANT child, VARIANT* state) = 0;
    virtual HRESULT get_accHelp(VARIANT child, BSTR* help) = 0;
    virtual HRESULT get_accHelpTopic(BSTR* helpFile, VARIANT child, LONG* topic) = 0;
    virtual HRESULT get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) = 0;
    virtual HRESULT get_accFocus(VARIANT* child) = 0;
    virtual HRESULT get_accSelection(VARIANT* children) = 0;
    virtual HRESULT get_accDefaultAction(VARIANT child, BSTR* action) = 0;
    virtual HRESULT accSelect(LONG flags, VARIANT child) = 0;
    virtual HRESULT accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) = 0;
    virtual HRESULT accNavigate(LONG direction, VARIANT start, VARIANT* end) = 0;
    virtual HRESULT accHitTest(LONG x, LONG y, VARIANT* child) = 0;
    virtual HRESULT accDoDefaultAction(VARIANT child) = 0;
    virtual HRESULT put_accName(VARIANT child, BSTR name) = 0;
    virtual HRESULT put_accValue(VARIANT child, BSTR value) = 0;

protected:
    ~IAccessible() = default;
};

// A VT_I4 VARIANT holding a child id.
inline VARIANT CyAccChildVariant(LONG id)
{
    VARIANT v{};
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

// The object's interface riid (one reference kept) under a new handle for
// a request made with wParam; 0 when the object has no such interface.
// At most 1024 handles wait to be taken: past that the oldest is let go.
LRESULT LresultFromObject(REFIID riid, WPARAM wParam, IUnknown* object);
// The interface riid of the object behind handle, with a reference for
// the caller; the handle is spent. E_INVALIDARG for an unknown handle or
// a wParam other than the request's (the handle is then kept).
HRESULT ObjectFromLresult(LRESULT handle, REFIID riid, WPARAM wParam, void** object);

}  // namespace lumrt
