// Cy_WidgetObject: a desktop widget. It is a frame that lives in a popup
// window of its own on the desktop, shows one form (loaded from formurl)
// and, optionally, a background image that also gives the window its size
// when the widget has no position of its own. It has no title or status
// bar, is dragged by its body, may be layered and may have a task-bar
// button. It belongs to the application object, not to a frame: the
// application makes one for each Widget element of its definition, and a
// script makes one and calls init and show.
//
// Lifecycle:
//
//   constructed ──init / application OnCreate──▶ Creating
//        (background image loaded, position taken from it)
//   Creating ──show / application build──▶ OnCreated: main form loaded,
//        window made, title and icon applied ──▶ Created
//   Created ──destroy / CloseForm / application teardown──▶ OnDestroy
//
// Only what the widget changes in a frame is here; the rest is the frame's.
#pragma once

#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_Enum;
class Cy_Image;
class Cy_Painter;

// Keyword table of the widget's "openstatus".
extern const Cy_StyleEnumInfo g_Enum_WidgetOpenStatus;

class Cy_WidgetObject : public Cy_FrameBase {
    CY_DECLARE_CLASS_OBJECT(Cy_WidgetObject)
public:
    // Window style bits the widget's window is made with.
    static constexpr uint32_t kStylePopup = 0x80000000u;
    static constexpr uint32_t kStyleLayered = 0x1000u;

    Cy_WidgetObject();
    ~Cy_WidgetObject() override;

    // --- overrides -----------------------------------------------------------------
    const char* GetTypeName() const override;
    // The application object that owns the widget; only an "Application" is
    // taken (its platform global becomes the widget's), anything else is
    // ignored.
    Cy_Object* GetParentObject() const override;
    void SetParentObject(const Cy_Object* parent) override;
    // The widget's id, not the component's.
    const char* GetName() const override { return widgetId.GetString() ? widgetId.GetString() : ""; }
    void SetName(const char* name) override { widgetId.Set(name ? name : ""); }
    // init(id[, left, top, url, backgroundimage]): -1 without an argument;
    // the position, URL and background are taken only with all five.
    int32_t SetInit(const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;
    int32_t get_hideeffect(Cy_Variant& out) override;
    int32_t set_hideeffect(const Cy_Variant& value) override;
    // With a window: the window, the position and the canvas follow rect.
    int32_t OnMovePosition(const Cy_Rect& rect) override;
    void OnSize(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // The whole window is client area.
    int OnNcHittest(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDeActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnClose(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* third) override;
    // The widget's own window, made detached from any parent canvas.
    Cy_Window* CreateFormWindow(uint32_t style, int x, int y, int cx, int cy, Cy_Window* parent) override;
    using Cy_FormBase::CreateFormWindow;
    // -1 for any form but the main form.
    int32_t CloseForm(Cy_FormBase* form) override;
    // The window shows the title only with a task-bar button.
    void ApplyTitleText() override;
    // titletext, " - " and the main form's title, as far as they are set.
    void GetTitleText(Cy_XString& out) override;
    using Cy_FrameBase::GetTitleText;
    void BeginWaitCursor(Cy_FormBase* form, Cy_FrameBase* frame) override;
    void EndWaitCursor(Cy_FormBase* form, Cy_FrameBase* frame) override;
    int32_t SetMainForm(Cy_FormBase* form) override;
    Cy_FormBase* GetMainForm() override { return mainForm.Get(); }
    Cy_Window* GetFrameWindow() override;
    [[nodiscard]] int32_t LoadMainForm(const Cy_XString& url) override;
    int32_t SetActivate(Cy_FrameBase* frame) override;
    int32_t ApplyIcon() override;
    int32_t get_icon(Cy_Variant& out) override;
    int32_t set_icon(const Cy_Variant& value) override;
    int32_t onminimize(const Cy_Object* object, Cy_EventInfo* info) override;
    int32_t onrestore(const Cy_Object* object, Cy_EventInfo* info) override;
    void FireCloseEvent2() override;
    // The background image and nothing else: no background, no border.
    int32_t _OnDraw(Cy_Canvas* canvas, Cy_Painter* painter) override;

protected:
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    int32_t OnCreated() override;
    void OnDestroy() override;

public:
    // --- the operations the widget adds after the frame's --------------------------
    virtual int32_t DrawBackgroundImage(Cy_Painter* painter);
    virtual void WidgetReserved() {}

    // Loads backgroundimage: -1 when it cannot be loaded (the widget keeps
    // no bitmap and its position), 0 otherwise. A widget without a
    // position of its own takes the image's size.
    [[nodiscard]] int32_t LoadBackgroundImage();
    // The decoded background, or null.
    void* GetBackgroundBitmap() const { return backgroundBitmap; }
    int32_t GetInitLeft() const { return initLeft; }
    int32_t GetInitTop() const { return initTop; }

    // --- script members ------------------------------------------------------------
    CY_DECLARE_MEMBER_MAPS()
    template <auto Getter>
    int32_t WidgetGet(Cy_Variant& out) const
    {
        return (const_cast<Cy_WidgetObject*>(this)->*Getter)(out);
    }
    int32_t set_name(const Cy_Variant& value);
    int32_t set_formurl(const Cy_Variant& value);
    int32_t set_visible(const Cy_Variant& value);
    int32_t set_backgroundimage(const Cy_Variant& value);
    int32_t set_openeffect(const Cy_Variant& value);
    int32_t set_layered(const Cy_Variant& value);
    int32_t set_showontaskbar(const Cy_Variant& value);
    int32_t get_openstatus(Cy_Variant& out);
    int32_t set_openstatus(const Cy_Variant& value);
    int32_t get_parent(Cy_Variant& out);
    int32_t get_form(Cy_Variant& out);
    int32_t method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_init(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_show(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_destroy(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getOwnerFrame(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- fields, in their declared order --------------------------------------------
    Cy_XString widgetId;
    Cy_ObjectPtrT<Cy_FormBase> mainForm;
    Cy_ObjectPtr ownerApplication;
    int32_t initLeft = 0;
    int32_t initTop = 0;
    void* backgroundBitmap = nullptr;  // the image object's decoded image
    Cy_ObjectPtrT<Cy_Image> backgroundImageObject;
    Cy_XString formurl;
    Cy_XString backgroundimage;
    Cy_XString openeffect;
    Cy_XString hideeffect;
    int32_t layered = 1;
    int32_t showontaskbar = 0;
    Cy_XString icon;
    Cy_ObjectPtrT<Cy_Enum> openstatus;
    int32_t backgroundimagewidth = 0;
    int32_t backgroundimageheight = 0;

private:
    // The drag's last mouse position in screen coordinates.
    Cy_Point m_dragPoint;
    // The wait window's state: 1 shown, 2 taken down, 3 hidden before it
    // showed.
    int32_t m_waitState = 0;
    // 1 when url may be loaded for this widget's application.
    int IsTrustedUrl(const Cy_XString& url);
    // Whether the captured canvas belongs to the main form or to a form.
    int CapturedByForm() const;
    void DropMainForm();
};
