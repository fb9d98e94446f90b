// Cy_MainFrame: the script class "MainFrame", the application's top-level
// frame. It owns the title bar, the optional application menu bar above
// the client area, the status bar and exactly one content frame (a child
// frame, a frame set or a tab frame) that fills the rest. The application
// object makes it from the definition's MainFrame element; a host then
// asks it for its window (CreateFormWindow), which it draws and frames
// itself.
//
// The composition, properties, activation, waiting, cover lock and closing
// are in Cy_MainFrame.cpp; the native window (creation, sizes, monitors,
// hit tests, icons, keys, moving and sizing) in Cy_MainFrameWindow.cpp.
//
// Layout of the window, top to bottom inside the border:
//
//   title bar   (titlebarheight, 30 unless set; 0 while hidden)
//   menu bar    (menubarheight, 20 unless set; only while the menu shows)
//   content frame, the client rectangle
//   status bar  (statusbarheight, 30 unless set; 0 while hidden)
#pragma once

#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/Image/Cy_Icon.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_Align;
class Cy_Component;
class Cy_Font;
class Cy_HotKey;
class Cy_WaitWnd;

class Cy_MainFrame : public Cy_FrameBase {
    CY_DECLARE_WIDGET_CLASS(Cy_MainFrame, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_MainFrame();
    ~Cy_MainFrame() override;
    // The library's own cover form (Cy_CoverForm::CreateFor).
    Cy_Object* CreateCoverForm() override;

    // --- object and names ------------------------------------------------------------
    // The content frame by its own name (case counts) answers 3 / 0 first.
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const override;
    // Only "onmove", in any letter case; made on first request.
    Cy_EventObject* GetEventObject(const Cy_XString& name) override;
    // Screen readers see the main frame as the application itself.
    int GetAccessibleRole(int) override { return 14; }
    // "disabled" and "deactivate".
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- canvas, drawing and layout --------------------------------------------------
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* third) override;
    int32_t OnDestroyCanvas(Cy_Object* canvasObject) override;
    int32_t OnDestroySubCanvas(Cy_Object* canvasObject) override;
    int32_t ApplyCSSObject(Cy_XString* classFilter) override;
    int32_t OnDrawClient(Cy_Object* painter) override;
    int32_t OnRecalcLayout() override;
    int32_t SubPropertyRedraw(int flags) override;
    int ProcessPreTranslateMsg(void* message) override;
    int32_t get_hideeffect(Cy_Variant& out) override;
    int32_t set_hideeffect(const Cy_Variant& value) override;
    void BeginAxBitmapDrawing() override;
    void EndAxBitmapDrawing() override;
    void RecalcWindowedAx() override;

    // --- window messages (Cy_MainFrameWindow.cpp) ------------------------------------
    int GetNCSize(int& left, int& top, int& right, int& bottom) const override;
    void OnSize(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnEnterSizeMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnExitSizeMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnNcLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnGetMinMaxInfo(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnNcLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnNcHittest(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnGetIcon(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDeActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnActivateApp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnClose(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int32_t OnMovePosition(const Cy_Rect& rect) override;
    // The window, made hidden or shown as style says, with the frame's
    // canvas in it; null (nothing left behind) when it cannot be made.
    Cy_Window* CreateFormWindow(uint32_t style, int x, int y, int cx, int cy, Cy_Window* parent) override;
    using Cy_FormBase::CreateFormWindow;

    // --- form and frame ----------------------------------------------------------------
    void BeginWaitCursor(Cy_FormBase* form, Cy_FrameBase* frame) override;
    void EndWaitCursor(Cy_FormBase* form, Cy_FrameBase* frame) override;
    Cy_Rect GetInitPosition() override { return m_initPosition; }
    int32_t DeleteFrame(const Cy_FrameBase* frame) override;
    int32_t CloseFrame() override;
    int32_t GetTitleText(Cy_XString& out, int withChild) override;
    int32_t GetStatusText(Cy_XString& out, int withChild) override;
    using Cy_FrameBase::GetStatusText;
    using Cy_FrameBase::GetTitleText;
    // 30 unless "titlebarheight" ("statusbarheight") says otherwise; 0
    // while the bar is hidden.
    int GetTitleBarHeight() override;
    int GetStatusBarHeight() override;
    int IsNestedFrame() override { return 0; }
    int32_t ChangeOpenStatus(int status) override;
    int CanClose(Cy_Object* object) override;
    int32_t Close(Cy_Object* object) override;
    Cy_FrameBase* GetActiveFrame() override { return m_frame.Get(); }
    int32_t ApplyIcon() override;
    int IsResizable() override { return m_resizable; }
    int GetZoomUnit() override { return m_wheelzoomunit; }
    int32_t onminimize(const Cy_Object* object, Cy_EventInfo* info) override;
    int32_t onmaximize(const Cy_Object* object, Cy_EventInfo* info) override;
    int32_t onrestore(const Cy_Object* object, Cy_EventInfo* info) override;
    int32_t onclose(const Cy_Object* object, Cy_EventInfo* info) override;
    int32_t OnRecalcFrameLayout() override { return OnRecalcLayout(); }
    void FireCloseEvent2() override;

protected:
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    int32_t OnCreated() override;
    void OnDestroy() override;

public:
    // --- the operations the main frame adds after the frame's ----------------------
    virtual int32_t get_menubarheight(Cy_Variant& out) const;
    virtual int32_t set_menubarheight(const Cy_Variant& value);

    // --- what the rest of the library and the tests read -----------------------------
    Cy_Component* GetApplicationMenu() const { return m_applicationmenu.Get(); }
    Cy_FrameBase* GetContentFrame() const { return m_frame.Get(); }
    Cy_WaitWnd* GetWaitWindow() const;
    // The wait state the wait window carries: 0 idle, 1 waiting, 2 ended,
    // 3 ended while the window was never shown.
    int32_t GetWaitState() const;
    int32_t GetOpenStatusMember() const { return m_openstatus; }
    int GetBorderHit() const { return m_borderHit; }
    int IsInSizeMove() const { return m_inSizeMove; }
    // The menu bar's height: "menubarheight", 20 unless set.
    int GetMenuBarHeight();
    // A hosted run: the platform global says the engine is not the
    // stand-alone program.
    int IsHosted() const;

    // --- script members ----------------------------------------------------------------
    int32_t get_defaultfont(Cy_Variant& out);
    int32_t set_defaultfont(const Cy_Variant& value);
    int32_t get_resizable(Cy_Variant& out);
    int32_t set_resizable(const Cy_Variant& value);
    int32_t get_openeffect(Cy_Variant& out);
    int32_t set_openeffect(const Cy_Variant& value);
    int32_t get_layered(Cy_Variant& out);
    int32_t set_layered(const Cy_Variant& value);
    int32_t get_openalign(Cy_Variant& out);
    int32_t set_openalign(const Cy_Variant& value);
    int32_t set_mainshowtitlebar(const Cy_Variant& value);
    int32_t set_mainshowstatusbar(const Cy_Variant& value);
    int32_t get_mainopenstatus(Cy_Variant& out);
    int32_t set_mainopenstatus(const Cy_Variant& value);
    int32_t get_applicationmenu(Cy_Variant& out);
    int32_t get_frame(Cy_Variant& out);
    int32_t get_wheelzoomunit(Cy_Variant& out);
    int32_t set_wheelzoomunit(const Cy_Variant& value);
    int32_t get_changekey(Cy_Variant& out);
    int32_t set_changekey(const Cy_Variant& value);
    int32_t get_onactivateapp(Cy_Variant& out);
    int32_t method_activate(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    void CreateApplicationMenu(Cy_XmlNode& element);
    void CreateContentFrame(Cy_XmlNode& element);
    int InDesignMode();
    // Asks the application to exit, as the title bar's close button does.
    void ExitApplication();
    // Moves a bar to rect and shows it, or hides it.
    static void PlaceBar(Cy_Component* bar, const Cy_Rect* rect);
    void DestroyAndDetach(Cy_Component* object);
    // The title bar's "resizable" and absolute style, the window's styles
    // and its system menu after a change of resizable.
    void ApplyResizable(int resizable);
    void PlaceByOpenAlign();
    // The application's loads start and end the status bar's busy display.
    void ListenToLoads(bool listen);
    int32_t TellStatusbar(const char* method);
    int32_t OnAppLoadStarted(const Cy_Object* sender, Cy_Object* info);
    int32_t OnAppLoadEnded(const Cy_Object* sender, Cy_Object* info);
    void CreateWaitWindow(int showOnCreate);
    void SetWaitState(int32_t state);
    // The style value "name" of the frame as a scalar, fallback unless set.
    int ScalarStyle(Cy_StyleProperty& property, const char* name, int fallback) const;
    // The hit test's steps past the lock and the maximised window.
    int HitTestFrame(Cy_Canvas* canvas, CY_WINDOW_MESSAGE_ARGUMENT* record);
    // 2 when the frame's dragmovetype is "none".
    int GetDragMoveTypeValue();
    int HitTestBorders(const Cy_Rect& hitRect, const Cy_Point& point, int screenX, int screenY,
                       CY_WINDOW_MESSAGE_ARGUMENT* record);

    Cy_ObjectPtrT<Cy_Font> m_defaultfont;
    int32_t m_resizable = 1;
    Cy_XString m_openeffect;
    Cy_XString m_hideeffect;
    Cy_StyleProperty m_menubarheight;
    int32_t m_layered = 0;
    int32_t m_openstatus = CY_OPENSTATUS_NORMAL;
    Cy_ObjectPtrT<Cy_Align> m_openalign;
    Cy_StyleProperty m_iconStyle;
    int32_t m_wheelzoomunit = 20;
    Cy_ObjectPtrT<Cy_HotKey> m_changekey;
    Cy_ObjectPtrT<Cy_Component> m_applicationmenu;
    Cy_ObjectPtrT<Cy_FrameBase> m_frame;
    Cy_Rect m_initPosition;
    int32_t m_borderHit = 0;
    int32_t m_inSizeMove = 0;
    int32_t m_dragState = 0;
    Cy_Icon m_icons;
};
