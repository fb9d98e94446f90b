// Cy_PopupComponent: a component that lives in a top-level window of its
// own instead of inside its form's canvas tree. The drop-down lists,
// calendars, popup menus and popup divs of the component libraries create
// one (or derive from it) and open it at a screen place, either without a
// loop (Popup) or with a modal message loop that lasts until the popup is
// hidden (TrackPopup). It fires "ondropdown" as it opens, "oncloseup" once
// it is hidden and "ondeactivate" when its window loses activation, and it
// hands what it does not take itself to the component that owns it.
//
// The popup's canvas is always a root canvas: it is attached to the popup's
// own window (made by OnCreated), never to a parent canvas. The virtual
// operations follow the component's order; the two the popup adds come
// after the component's last.
//
// Ownership: the window, the class object, the infos, the scalar value and
// the event objects are counted. The owner component is referred to
// without a count (it holds the popup) and reads null once it is gone; the
// host global is borrowed. A tracked popup holds both the owner and itself
// for the length of its loop, as script handlers running inside it may let
// either go.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentRef.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "platform/window/WinDef.h"

#include <cstdint>

class Cy_CloseupEventInfo;
class Cy_DropdownEventInfo;
class Cy_EventObject;
class Cy_PlatformGlobal;
class Cy_Scalar;
class Cy_Window;

class Cy_PopupComponent : public Cy_Component {
    CY_DECLARE_CLASS_OBJECT(Cy_PopupComponent)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_PopupComponent();
    ~Cy_PopupComponent() override;

    // --- overrides, in slot order --------------------------------------------
    const char* GetTypeName() const override;
    // The popup keeps its class object in a field of its own.
    Cy_ClassObjectBase* GetClassObjectBase() const override { return popupClassObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        popupClassObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }
    // A popup whose parent is the application object belongs to that
    // application's platform global (hostGlobal).
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    void OnDestroy() override;
    // Makes the popup's window and attaches the popup's canvas to it.
    int32_t OnCreated() override;
    // Mouse messages reaching the popup itself are left to whoever routes
    // them; everything else is the component's.
    int32_t ProcessMessageMap(void* message, int& handled) override;
    // Six rows, the terminating empty one included.
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;
    // A popup draws no non-client part and has none: 0, and 0 by 0.
    int32_t OnDrawNC(Cy_Object* painter) override;
    int OnNcHittest(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDeActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    Cy_Canvas* CreateComponentCanvas(Cy_Object* object, Cy_Canvas* parentCanvas, Cy_Object* owner) override;
    [[nodiscard]] int32_t CreateCanvas(Cy_Object* object, Cy_Canvas* parentCanvas, Cy_Object* owner,
                                       const Cy_Rect& rect, int position, int flags) override;
    int GetNonClientSize(Cy_Size& leftTop, Cy_Size& rightBottom) override;
    // A popup shows on every step of a paged form.
    int IsImmuneToPositionStep() override;
    // The display change (1816) goes to the owner.
    int32_t WindowMessageHandler(uint32_t code, Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // A popup that finds no platform global through its form or parent
    // asks its host global, then the component that owns it.
    Cy_PlatformGlobal* GetPlatformGlobal() override;

    // --- the operations the popup adds, in their fixed order -------------------
    virtual Cy_Window* GetInnerWindow();
    virtual int32_t OnRecalcNcControls();

    // --- opening and closing --------------------------------------------------------
    // x and y place the window on the screen; cx and cy are its size in
    // pixels. Popup opens without a loop (the two-coordinate form with the
    // current canvas size, doing nothing for an empty one) and answers 1;
    // TrackPopup opens and runs a modal loop until the popup is hidden or
    // its window goes, answering 1, or 16 when the loop failed. result is
    // neither read nor written.
    int Popup(int x, int y, int cx, int cy, Cy_Window* insertAfter);
    int Popup(int x, int y, Cy_Window* insertAfter);
    int TrackPopup(int x, int y, int cx, int cy, Cy_Variant& result, int takeFocus);
    int TrackPopup(int x, int y, Cy_Variant& result, int takeFocus);
    // Hides an open popup and fires "oncloseup"; 1.
    int ClosePopup();
    // 1 while the popup's canvas exists and is not hidden.
    int IsPopup() const;
    // Place and size the window (only once it exists); 1.
    int Move(int x, int y, int cx, int cy);
    int Move(int x, int y);
    int Resize(int cx, int cy);

    // --- script natives ------------------------------------------------------------
    // move(left, top[, right, bottom]) in screen pixels; resize(width,
    // height) refuses a negative size with 0x5000002.
    int32_t method_move(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_resize(const Cy_Variant* args, int argc, Cy_Variant& result);
    // 0, the result left as it is.
    int32_t get_returnvalue(Cy_Variant& out) const;
    // The event, made and named on first read.

    // --- fields, in their declared order -----------------------------------------
    Cy_ObjectPtrT<Cy_ClassObjectBase> popupClassObject;
    // 1 from construction until the popup is first opened with Popup; the
    // window layer may read it to decide whether to show the window.
    int32_t shownFlag = 1;
    // The component on whose behalf the popup opens; set by that owner.
    Cy_ComponentRef ownerComponent;
    Cy_ObjectPtrT<Cy_Window> innerWindow;
    Cy_PlatformGlobal* hostGlobal = nullptr;
    Cy_ObjectPtrT<Cy_Scalar> scalarValue;
    Cy_ObjectPtrT<Cy_DropdownEventInfo> dropdownInfo;
    Cy_ObjectPtrT<Cy_CloseupEventInfo> closeupInfo;
    // Owners in the component libraries create these themselves and attach
    // native handlers; "ondeactivate" has no property.
    Cy_ObjectPtrT<Cy_EventObject> ondropdown;
    Cy_ObjectPtrT<Cy_EventObject> oncloseup;
    Cy_ObjectPtrT<Cy_EventObject> ondeactivate;

private:
    void FireDropdown();
    // Stores the rectangle (0, 0, cx, cy), a negative extent flipped to run
    // up to 0, as the popup's position.
    void MoveToSize(int cx, int cy);
    // The current canvas size; false when it is empty.
    bool CurrentSize(int& cx, int& cy) const;
    // The window that owns the popup's window: the owner's parent's, the
    // popup's parent's, else the host global's main window.
    HWND OwnerWindowHandle() const;
    void ReleaseOwnMembers();
};
