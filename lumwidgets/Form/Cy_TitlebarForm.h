// Cy_TitlebarForm: the script class "TitleBar", the small form a frame
// keeps along its top edge (or, turned, along a side). It paints the
// frame's icon and title, owns the four system buttons whose clicks go to
// the frame, and shows, hides, enables and disables them from two sets of
// flags and the frame's open status.
//
// The two flag words:
//   button style   ("modifyStyle")      per button an enable, a disable, a
//                  show and a hide bit; 0x444 shows close, minimise and
//                  maximise.
//   absolute style ("setAbsoluteStyle") 0x2/0x8 close disabled/hidden,
//                  0x20/0x80 minimise disabled/hidden, 0x200 restore and
//                  maximise disabled, 0x800 maximise shown, restore hidden;
//                  these win over the button style.
//
// The frame creates the bar by class name with five arguments (frame,
// left, top, width, height; a sixth is the button style) and keeps it in
// step through "openstatus", "resizable", "titlealign", "modifyStyle" and
// "setAbsoluteStyle". Painting and layout are in Cy_TitlebarFormPaint.cpp.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_Button;
class Cy_FrameBase;
class Cy_Painter;
class Cy_Picture;
class Cy_WinMsgEventInfo;

class Cy_TitlebarForm : public Cy_FormBase {
    CY_DECLARE_WIDGET_CLASS(Cy_TitlebarForm, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    // Open status, activation, nesting and orientation words.
    enum : int16_t {
        kActive = 80,
        kInactive = 81,
        kOpenNormal = 90,
        kOpenMinimized = 91,
        kOpenMaximized = 92,
        kOpenRestored = 93,
        kOpenClosed = 94,
        kNested = 60,
        kNotNested = 61,
        kHorizontal = 100,
        kVertical = 101,
    };
    static constexpr uint32_t kDefaultButtonStyle = 0x444;

    Cy_TitlebarForm();
    ~Cy_TitlebarForm() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle and canvases ---------------------------------------------------------
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    Cy_Window* CreateFormWindow(uint32_t style, int x, int y, int cx, int cy, Cy_Window* parent) override;
    int32_t OnCreateCanvas(Cy_Object* created, Cy_Object* creator) override;
    int32_t OnDestroyCanvas(Cy_Object* destroyed) override;
    int32_t OnCreateSubCanvas(Cy_Object* created, Cy_Object* creator) override;
    int32_t OnDestroySubCanvas(Cy_Object* destroyed) override;
    int GetAccessibleRole(int) override { return 1; }
    Cy_XString GetAccessibleText(int child) override;
    // The form-base style hook: the frame maximised it.
    void ModifyStyle(uint32_t remove, uint32_t add, unsigned int flags) override;

    // --- input ---------------------------------------------------------------------------
    int32_t onchange_focus(void* info) override;
    void OnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo*) override { return 0; }
    int OnMouseMove(Cy_Canvas*, Cy_WinMsgEventInfo*) override { return 0; }
    int OnNcHittest(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDeActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnActivateApp(Cy_Canvas*, Cy_WinMsgEventInfo*) override { return 0; }

    // --- layout and painting (Cy_TitlebarFormPaint.cpp) -----------------------------------
    // -1 before creation, else 0.
    int32_t OnRecalcLayout() override;
    // -1 before creation or without a painter, else 0.
    int32_t OnDrawClient(Cy_Object* painter) override;
    int32_t OnDrawNC(Cy_Object* painter) override;

    // --- the operations this class adds, in their fixed order ---------------------------
    virtual int32_t onchange_pressstatus(void*) { return 0; }
    virtual int32_t onchange_extrastatus(void*) { return 0; }
    virtual int32_t onchange_activatestatus(void* info);
    virtual int32_t onchange_openstatus(void* info);
    virtual int32_t onchange_nestedstatus(void* info);
    virtual int32_t onchange_titlealign(void* info);
    virtual int32_t get_icon(Cy_Variant& out);
    virtual int32_t set_icon(const Cy_Variant& value);
    virtual int32_t onminimize(const Cy_Object* sender, Cy_EventInfo* info);
    virtual int32_t onmaximize(const Cy_Object* sender, Cy_EventInfo* info);
    virtual int32_t onrestore(const Cy_Object* sender, Cy_EventInfo* info);
    virtual int32_t onclose(const Cy_Object* sender, Cy_EventInfo* info);

    // --- script members --------------------------------------------------------------------
    int32_t get_nested(Cy_Variant& out);
    int32_t set_nested(const Cy_Variant& value);
    int32_t get_titlealign(Cy_Variant& out);
    int32_t set_titlealign(const Cy_Variant& value);
    int32_t get_resizable(Cy_Variant& out);
    int32_t set_resizable(const Cy_Variant& value);
    int32_t get_openstatus(Cy_Variant& out);
    int32_t set_openstatus(const Cy_Variant& value);
    int32_t get_minbutton(Cy_Variant& out);
    int32_t get_normalbutton(Cy_Variant& out);
    int32_t get_maxbutton(Cy_Variant& out);
    int32_t get_closebutton(Cy_Variant& out);
    // modifyStyle(flags), setAbsoluteStyle(flags): -1 unless given exactly
    // one argument. arrangeButtons(): -1 before creation.
    int32_t method_modifyStyle(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setAbsoluteStyle(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_arrangeButtons(const Cy_Variant* args, int argc, Cy_Variant& result);

    // Shows, hides, enables and disables the buttons by the button style
    // flags, and by the open status.
    void ApplyButtonStyle(uint32_t flags);
    void ApplyButtonStates();

    Cy_Button* GetMinButton() const { return m_minButton.Get(); }
    Cy_Button* GetRestoreButton() const { return m_restoreButton.Get(); }
    Cy_Button* GetMaxButton() const { return m_maxButton.Get(); }
    Cy_Button* GetCloseButton() const { return m_closeButton.Get(); }
    int16_t GetOpenStatus() const { return m_openStatus; }
    int16_t GetActivateStatus() const { return m_activateStatus; }
    int16_t GetNestedStatus() const { return m_nestedStatus; }
    int16_t GetOrientation() const { return m_orientation; }
    uint32_t GetButtonStyle() const { return m_buttonStyle; }
    uint32_t GetAbsoluteStyle() const { return m_absoluteStyle; }

protected:
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    int32_t OnCreated() override;
    void OnDestroy() override;

private:
    // Each button's click relays to the frame's handler of the same kind.
    using FrameHandler = int32_t (Cy_FrameBase::*)(const Cy_Object*, Cy_EventInfo*);
    int32_t RelayClick(FrameHandler handler, const Cy_Object* sender, Cy_Object* info);
    int32_t OnMinButtonClick(const Cy_Object* sender, Cy_Object* info);
    int32_t OnRestoreButtonClick(const Cy_Object* sender, Cy_Object* info);
    int32_t OnMaxButtonClick(const Cy_Object* sender, Cy_Object* info);
    int32_t OnCloseButtonClick(const Cy_Object* sender, Cy_Object* info);
    void InstallClickHandlers(bool install);
    Cy_Button* MakeButton(const char* name);
    void SetOpenStatus(int16_t status);
    void SetActivateStatus(int16_t status);
    // The icon the bar shows: the frame's, else its own; null for none.
    Cy_Picture* ShownIcon();
    void PlaceButtons(const Cy_Rect& client, bool packVisible);
    // The title the frame shows, handed to its window as the window text.
    Cy_XString ShareTitleWithFrame();
    // Where the title must end: the nearest edge of a visible button along
    // the bar, else the client edge.
    int NearestButtonEdge(const Cy_Rect& client) const;
    void DrawTitle(Cy_Painter& painter);

    Cy_ObjectPtrT<Cy_Button> m_minButton;
    Cy_ObjectPtrT<Cy_Button> m_restoreButton;
    Cy_ObjectPtrT<Cy_Button> m_maxButton;
    Cy_ObjectPtrT<Cy_Button> m_closeButton;
    int16_t m_activateStatus = kActive, m_previousActivateStatus = kActive;
    int16_t m_openStatus = kOpenNormal, m_previousOpenStatus = kOpenNormal;
    int16_t m_nestedStatus = kNotNested, m_previousNestedStatus = kNotNested;
    int16_t m_orientation = kHorizontal, m_previousOrientation = kHorizontal;
    Cy_StyleProperty m_icon;
    int32_t m_resizable = 1;
    int32_t m_nested = 0;
    Cy_XString m_titleAlign;
    uint32_t m_buttonStyle = kDefaultButtonStyle;
    uint32_t m_absoluteStyle = 0;
};
