// Cy_StatusbarForm: the script class "StatusBar", the small form a frame
// keeps along its bottom edge. It paints the frame's status text, owns a
// progress bar that steps while the application is busy, owns the zoom
// selector (a combo of zoom percentages for the form the frame shows), and
// draws a size grip in its bottom-right corner through which the frame is
// resized.
//
// Busy phases nest: startprogress counts up, endprogress posts the end of a
// phase to the UI thread (message 3862), which counts down and, at 0, shows
// the bar full, then empty. While a phase lasts, a busy thread of the bar
// sleeps 100, 100, 200, 300 ms and so on and asks for the next position;
// it never touches a component:
//
//   busy thread                          UI thread
//   sleep (ends at once on a stop)
//   step = counter++  ──post(step)──▶    bar position = step, unless the
//   parks while stopped                  phase it belongs to has ended
//
// The thread is resumed and stopped only through its mutex and condition
// variable: a start that meets a thread about to park leaves it running,
// and OnDestroy ends and joins it before the bar and the form go. The
// request count never drops below 0, so a stray end cannot keep later
// phases from showing.
//
// The frame creates the bar by class name with five arguments (frame,
// left, top, width, height). Layout and painting are in
// Cy_StatusbarFormPaint.cpp, the busy indicator in Cy_StatusbarFormBusy.cpp,
// the zoom selector in Cy_StatusbarZoom.cpp.
#pragma once

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"
#include "platform/window/WinDef.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

class Cy_Combo;
class Cy_NormalDataset;
class Cy_Picture;
class Cy_ProgressBar;
class Cy_WinMsgEventInfo;

class Cy_StatusbarForm : public Cy_FormBase {
    CY_DECLARE_WIDGET_CLASS(Cy_StatusbarForm, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The end of a busy phase, posted to the bar itself.
    static constexpr int32_t kEndProgressMessage = 3862;
    // One step of the busy thread, posted to the bar's relay.
    static constexpr int32_t kProgressStepMessage = 3863;

    Cy_StatusbarForm();
    ~Cy_StatusbarForm() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle and canvases ---------------------------------------------------------
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    Cy_Window* CreateFormWindow(uint32_t style, int x, int y, int cx, int cy, Cy_Window* parent) override;
    int32_t OnCreateSubCanvas(Cy_Object* created, Cy_Object* creator) override;
    int32_t OnDestroySubCanvas(Cy_Object* destroyed) override;
    // The zoom selector's handlers go on with the combo, and off with the
    // canvas.
    int32_t OnDestroyCanvas(Cy_Object* destroyed) override;
    // The zoom selector is a part, not a filed component: its bind item
    // finds it by its name here.
    Cy_Object* FindChildObject(const Cy_XString& path) override;
    int GetAccessibleRole(int) override { return 23; }
    // 3862 ends a busy phase, other codes are the form's; every code
    // answers 0.
    int32_t MessageProc(int32_t code, const Cy_Variant* args, int argc, Cy_Variant& result) override;

    // --- input ---------------------------------------------------------------------------
    int32_t onchange_focus(void* info) override;
    void OnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo*) override { return 1; }
    int OnKeyUp(Cy_Canvas*, Cy_WinMsgEventInfo*) override { return 1; }
    int OnNcHittest(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- layout and painting (Cy_StatusbarFormPaint.cpp) ----------------------------------
    int32_t OnRecalcLayout() override;
    // -1 before creation or without a painter, else 0.
    int32_t OnDrawClient(Cy_Object* painter) override;
    int32_t OnDrawNC(Cy_Object* painter) override;

    // --- the operations this class adds, in their fixed order ---------------------------
    virtual int32_t onchange_mousestatus(void*) { return 0; }
#define CY_STATUSBAR_STYLE_PROPERTIES(X)                                                                        \
    X(gripimage) X(progressbarwidth) X(progressbarheight) X(progressbargab) X(progressbargap) X(zoomcombowidth) \
        X(zoomcomboheight) X(zoomcombogab) X(zoomcombogap)
#define CY_DECLARE_STATUSBAR_STYLE_ACCESSORS(name) \
    virtual int32_t get_##name(Cy_Variant& out);   \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_STATUSBAR_STYLE_PROPERTIES(CY_DECLARE_STATUSBAR_STYLE_ACCESSORS)
#undef CY_DECLARE_STATUSBAR_STYLE_ACCESSORS
    // The zoom selector's handlers (Cy_StatusbarZoom.cpp), each 0: a pick
    // zooms to its code (-1 to 100); Enter over a typed percentage not
    // listed yet adds it, selects it and zooms; leaving the edit shows the
    // target's zoom again.
    virtual int32_t OnZoomItemChanged(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnZoomKeyDown(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnZoomKillFocus(const Cy_Object* sender, Cy_Object* info);

    // --- script members --------------------------------------------------------------------
    int32_t get_progressbar(Cy_Variant& out);
    int32_t get_zoomcombo(Cy_Variant& out);
    // Both answer 0 whatever the arguments.
    int32_t method_startprogress(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_endprogress(const Cy_Variant* args, int argc, Cy_Variant& result);
    // hitTestOnGripImage(nX, nY): whether the screen point lies on the
    // grip; with fewer than two arguments the result is left alone. 0.
    int32_t method_hitTestOnGripImage(const Cy_Variant* args, int argc, Cy_Variant& result);
    // Shows the selector only while the frame's "showzoomcombo" is true and
    // selects the target's zoom (100 without a target), or, when no entry
    // holds it, clears the selection and shows it typed in. 0.
    int32_t method_refreshZoomCombo(const Cy_Variant* args, int argc, Cy_Variant& result);

    Cy_ProgressBar* GetProgressBar() const { return m_progressBar.Get(); }
    Cy_Combo* GetZoomCombo() const { return m_zoomCombo.Get(); }
    Cy_NormalDataset* GetZoomList() const { return m_zoomList.Get(); }
    Cy_NormalDataset* GetZoomBinding() const { return m_zoomBinding.Get(); }
    // The form whose zoom the selector shows and sets: the main form of the
    // frame reached through the active frames (and, once, through a main
    // form that is itself a frame); null without one.
    Cy_FormBase* GetZoomTarget();
    // The target zooms to percent; nothing without a target.
    void ApplyZoom(int percent);
    // The binding dataset's value changed: the combo's value zooms. 0.
    int32_t OnZoomBindValueChanged(const Cy_Object* sender, Cy_Object* info);
    int32_t GetRequestCount() const { return m_requestCount; }
    bool IsBusyThreadStarted() const { return m_busyThread.joinable(); }
    bool IsBusyThreadParked();
    int16_t GetMouseStatus() const { return m_mouseStatus; }

    // A step of the busy thread, arriving on the UI thread.
    void OnBusyStep(int32_t step, int32_t phase);

protected:
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    int32_t OnCreated() override;
    void OnDestroy() override;

private:
    class BusyRelay;

    // The grip picture when it carries an image, else null.
    Cy_Picture* GripPicture();
    void* GripImage(int& width, int& height);
    // An integer of a scalar style, fallback when it has none.
    int ScalarStyle(Cy_StyleProperty& holder, const char* name, int fallback);
    // Places a child against right (which moves to its left edge); the
    // child's width, height and gap styles with their defaults.
    void PlaceAgainst(Cy_Component& child, int& right, int height, Cy_StyleProperty& widthHolder,
                      const char* widthName, int widthDefault, Cy_StyleProperty& heightHolder,
                      const char* heightName, Cy_StyleProperty& gapHolder, const char* gapName);
    bool ShowsZoomCombo();
    // Cy_StatusbarZoom.cpp: the combo part, its handlers, and its two
    // datasets with the binding between them.
    void CreateProgressBar(Cy_Canvas* container);
    void CreateZoomCombo(Cy_Canvas* container);
    void ListenToZoomCombo(bool listen);
    void SetUpZoom();
    void BindZoomCombo();
    void DestroyZoom();
    void SetProgressPos(int32_t value);
    void StartBusyThread();
    void StopBusyThread();
    void BusyThreadMain();
    // Sleeps a step's time; false when the thread is to end.
    bool SleepStep(int32_t step);
    // Parks while stopped; false when the thread is to end.
    bool ParkWhileStopped();
    void PostStep(int32_t step, int32_t phase);
    Cy_Object* HeldStyleValue(Cy_StyleProperty& holder, bool picture);
    int32_t GetStyleSlot(Cy_StyleProperty& holder, bool picture, Cy_Variant& out);
    int32_t SetStyleSlot(Cy_StyleProperty& holder, bool picture, const Cy_Variant& value);

    Cy_ObjectPtrT<Cy_ProgressBar> m_progressBar;
    Cy_ObjectPtrT<Cy_Combo> m_zoomCombo;
    Cy_ObjectPtrT<Cy_NormalDataset> m_zoomList;
    Cy_ObjectPtrT<Cy_NormalDataset> m_zoomBinding;
    int16_t m_mouseStatus = 0, m_previousMouseStatus = 0;
    // The "gab" spellings reach the gap holders.
    Cy_StyleProperty m_gripimage;
    Cy_StyleProperty m_progressbarwidth;
    Cy_StyleProperty m_progressbarheight;
    Cy_StyleProperty m_progressbargap;
    Cy_StyleProperty m_zoomcombowidth;
    Cy_StyleProperty m_zoomcomboheight;
    Cy_StyleProperty m_zoomcombogap;
    int32_t m_requestCount = 0;
    // The phase the UI thread shows; a step of another is stale.
    int32_t m_phase = 0;

    // Shared with the busy thread.
    std::atomic<int32_t> m_stepCounter{0};
    std::atomic<int32_t> m_stopFlag{0};
    std::atomic<int32_t> m_busyPhase{0};
    std::mutex m_busyMutex;
    std::condition_variable m_busyWake;
    bool m_busyQuit = false;    // guarded by m_busyMutex
    bool m_busyParked = false;  // guarded by m_busyMutex
    HWND m_postWindow = nullptr;  // guarded by m_busyMutex: the platform window's handle
    Cy_ObjectPtr m_relay;
    std::thread m_busyThread;
};
