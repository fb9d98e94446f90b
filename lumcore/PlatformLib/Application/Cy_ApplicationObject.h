// Cy_ApplicationObject: the application as scripts see it ("application").
// Every platform global makes exactly one at its construction and holds the
// only counted reference; the object points back at its global without a
// count. It keeps the application-level settings (read from the attributes
// of the definition's "Application" element through its property map), the
// application's events and variables, and its top-level objects: the main
// frame, the trays, the desktop widgets and the frames opened as popups,
// all of them also listed by name in "all".
//
// Its life: constructed with the global → OnCreate (from the definition)
// → BuildApplication (loaded flag 1) → OnCreated → OnDestroy (loaded flag
// 0) → released with the global. Before it is built a theme change is only
// recorded; afterwards it re-applies every style.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/AppServices/Cy_UncountedParent.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObjectList.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Cy_Enum;
class Cy_EnumMulti;
class Cy_Service;
class Cy_FormBase;
class Cy_StyleEnumInfo;
class Cy_EventObject;
class Cy_FrameBase;
class Cy_HotKey;
class Cy_PlatformGlobal;
class Cy_XmlNode;
class Cy_ApplicationWndHost;
class Cy_Component;
class Cy_Window;
class Cy_BorderWindow;
class Cy_Tooltip;
struct Cy_Point;
struct Cy_Rect;

// The log and trace levels: "fatal" 0, "error" 1, "warn" 2, "info" 3,
// "debug" 4.
extern const Cy_StyleEnumInfo g_Enum_LogLevel;
// "framemovetype": "default" 0, "border" 1.
extern const Cy_StyleEnumInfo g_Enum_FrameMoveType;
// "usecontextmenu": "all" 3, "edit" 2, "form" 1, "none" 0.
extern const Cy_StyleEnumInfo g_Enum_UseContextMenu;

// The application's extension settings: the pointer delays, the context
// menu setting, the accessibility history keys and the history they walk.
struct Cy_ApplicationReserved {
    int32_t mouseHoverTime = 500;
    int32_t mousePushTime = 500;
    // "none" 0, "form" 1, "edit" 2, "all" 3.
    int32_t useContextMenu = 3;
    // Made when first set.
    Cy_ObjectPtr replayKey;
    Cy_ObjectPtr forwardKey;
    Cy_ObjectPtr backwardKey;
    int32_t historyCount = 5;
    std::vector<Cy_ObjectPtr> history;
    int32_t historyPosition = -1;
};

class Cy_ApplicationObject : public Cy_Object, public Cy_UncountedParent {
    CY_DECLARE_TYPE()
public:
    Cy_ApplicationObject();
    ~Cy_ApplicationObject() override;

    const char* GetTypeName() const override;

    // --- building ---------------------------------------------------------------
    // Applies the theme and the "Style" sheets of the "Application" element
    // and, outside design mode, builds its first "Layout"; 0 (the loaded
    // flag becomes 1), or -1 when node is not an "Application" element.
    [[nodiscard]] int32_t BuildApplication(Cy_XmlNode* node, Cy_PlatformGlobal* global, Cy_CSSObject* theme);
    // Dispatches the layout's "MainFrame", "Widget" and "Tray" elements;
    // always 0.
    int32_t BuildLayout(Cy_XmlNode* node);
    // 0, or -1 when the object could not be made or refused its element.
    [[nodiscard]] int32_t BuildMainFrame(Cy_XmlNode* node);
    int32_t BuildTray(Cy_XmlNode* node);
    int32_t BuildWidget(Cy_XmlNode* node);
    // Before the build only records the theme; afterwards rebuilds the
    // theme style and re-applies every style sheet, keeping the old theme
    // when the new one cannot be built. Always 0.
    int32_t ChangeThemeID(const Cy_XString& themeId);
    // 1 once BuildApplication ran, 0 before and after OnDestroy.
    int32_t IsValidLoaded() const { return m_loaded; }

    // --- top-level objects --------------------------------------------------------
    // A frame opened as a popup: -1 when the name is taken, else 0.
    [[nodiscard]] int32_t AddOpenFrame(const Cy_XString& name, Cy_FrameBase* frame);
    int32_t DelOpenFrame(Cy_FrameBase* frame);
    // A widget or tray that goes away; always 0.
    int32_t RemoveObject(Cy_Object* object);
    // Its trays refer to it without holding it (Cy_UncountedParent); each
    // one still attached is told when the application goes.
    void AttachUncountedChild(Cy_Object* child) override;
    void DetachUncountedChild(Cy_Object* child) override;
    // Hands the popups that object (a form being closed) opened to its
    // owner frame; always 0.
    int32_t UpdateOpenFrameList(Cy_Object* object);
    // 1 when an open frame records form as its opener.
    int32_t IsPopupFrameOpener(Cy_Object* form);
    // Makes the events the host listens to from the start; 0.
    int32_t CreateEventObjectAll();

    // --- private profile values ---------------------------------------------------
    // Values scripts keep between runs, in the per-user profile file shared
    // with the start-up settings: under "common" for every application, or
    // under this application's "key" element. A path names nested elements,
    // its components split at "/" and "\\", each an XML name.
    // 0 loaded (or loaded before), -1 not.
    [[nodiscard]] int32_t LoadProfileDocument();
    // 0 and the value typed as stored, or -1 (value untouched).
    int32_t GetProfileValue(const Cy_XString& path, Cy_Variant& value, int common);
    // 0 saved, or -1 with the file as it was.
    [[nodiscard]] int32_t SetProfileValue(const Cy_XString& path, const Cy_Variant& value, int common);
    int32_t method_getPrivateProfile(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setPrivateProfile(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- script methods: variables, transactions, trays, keys, devices -----------
    int32_t method_getKeyState(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_userNotify(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_addTray(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_addWidget(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_addVariable(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_removeVariable(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_transaction(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_startMemDump(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_endMemDump(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isExistVariable(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_enableOnlyOne(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setVariable(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_connMgrConnect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_connMgrReleseConnect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_connMgrIsConnected(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_connMgrGetConnectStatus(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_findAccessibility(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isShowSip(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_showSip(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_hideSip(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_lookup(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_lookupSetter(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_lookupFunc(const Cy_Variant* args, int argc, Cy_Variant& result);
    // The frame the user works in: the focused canvas's frame, else the
    // last modal window's, else the main frame, descending into active
    // child frames while a frame has no main form. Null when none.
    Cy_FrameBase* FindActiveFrame() const;
    int32_t method_getActiveForm(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getActiveFrame(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_deleteCacheDB(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getTrustPathList(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getTrustDomainList(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_clearTrustPathList(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_clearTrustDomainList(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- message dialogs ----------------------------------------------------------------
    // The built-in alert, confirm and user confirmation: modal engine forms
    // shown over the window of their opener (a form, a frame or this
    // object). The scripts' alert and confirm reach the builders through the
    // platform window, so the dialog always runs on the UI thread.
    int32_t method_alert(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_confirm(const Cy_Variant* args, int argc, Cy_Variant& result);
    // Alert: 0 or 16 (the script-stop result, when the opener went away
    // while the dialog was open). Confirm and user confirmation: the
    // dialog's answer (1 yes, 0 no) or 16.
    int ShowAlertForm(const Cy_XString& title, const Cy_XString& text, Cy_Object* opener, const Cy_XString& type);
    int ShowConfirmForm(const Cy_XString& title, const Cy_XString& text, Cy_Object* opener, const Cy_XString& type);
    // kind 0 a file or folder, 1 a URL.
    int ShowUserConfirmForm(const Cy_XString& target, Cy_Object* opener, const Cy_XString& type, int kind);
    // Asks the user whether an untrusted target may be reached; 1 allowed.
    // Refused unseen while the security level of that kind is "private".
    int CallUserConfirm(const Cy_XString& target, int kind);
    // 0 when the level of that kind (0 file, 1 network) is "private", else 1.
    int CanAccessNonPrivate(int kind) const;
    // A modal dialog from any form definition text: the frame's return
    // value, INT32 16 when the opener went away, EMPTY when the text, the
    // frame, the form or the component cannot be made.
    Cy_Variant Dialog(const Cy_XString& formText, Cy_Object* parent, const Cy_XString& formName,
                      const Cy_XString& componentId);
    // Centres dialog over owner, kept inside owner where it fits; where it
    // does not, the owner's left (top) edge wins. Always 0.
    static int CalcDialogPosition(const Cy_Rect& owner, const Cy_Rect& dialog, int& x, int& y);
    // The size a dialog takes for a component's fit size: never below
    // 160 x 80.
    static Cy_Rect DialogRectForFit(int fitWidth, int fitHeight);
    // The type text of an alert or confirm, with its options ("icon=warning;
    // lock=all") taken apart: the type the component gets and the lock
    // option (empty when none was given).
    static void ParseDialogType(const Cy_XString& typeText, Cy_XString& type, Cy_XString& lock);
    // Stores "always trust" for target: its folder (kind 0) or its host and
    // port (kind 1). 0 stored, -1 when the target names no folder, no host
    // or a port that is no port, or nothing could be stored.
    [[nodiscard]] int StoreTrustRecord(const Cy_XString& target, int kind);

    // --- exit and trace -------------------------------------------------------------
    // Asks onbeforeexit, the main frame and the widget frames, then closes
    // the cache and posts the exit to the platform window: 16 when the exit
    // started, 0 when refused, 0x80010030 without global or window.
    int32_t ExitApplication(Cy_Object* requester);
    int IsExiting() const { return m_exiting; }
    int32_t method_exit(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_trace(const Cy_Variant* args, int argc, Cy_Variant& result);

    // Fires onbeforeexit's twin, "onexit", with a new exit info when
    // events are on and it has handlers.
    void FireExitEvent();
    // Fires "oncopydata" with the text another window handed over and the
    // number that came with it.
    void OnCopyData(Cy_Object* sender, const std::u16string& data, int32_t length);
    // Fires "onduplicateexcution" with the global values the second start
    // handed over in the file its "globalvalue" named.
    void FireDuplicateExecutionEvent();

    // --- extension settings and the frame-move outline ------------------------------
    // The settings behind framemovetype, mousehovertime, mousepushtime,
    // the three accessibility history keys and accessibilityhistorycount;
    // an unknown name leaves the value (get) or the settings (set) alone.
    // Always 0.
    int32_t get_reserved(const char* name, Cy_Variant& value) const;
    int32_t set_reserved(const char* name, const Cy_Variant& value);
    // Requests of the frame, window and component code, by code:
    //   0  *in (an int32_t) <- the frame-move type
    //   1  *out <- the border window (null before "border")
    //   2, 4  *out <- the address of the usecontextmenu value
    //   5  with count 2, in is a key message argument
    //      (CY_WINMSG_KEY_ARG): an accessibility history key
    // Always 0.
    int32_t ReservedMethod(int code, void* in, int count, void** out);
    int32_t method_reserved(const Cy_Variant* args, int argc, Cy_Variant& result);
    // "default" 0, "border" 1.
    int32_t GetFrameMoveType() const { return m_frameMoveType; }
    Cy_BorderWindow* GetBorderWindow() const;
    // The border window as the frames move it: shown top-most without
    // taking the activation, or hidden; placed on a screen rectangle; read
    // back. -1 while there is none.
    int ShowFrameOutline(int show);
    int MoveFrameOutline(const Cy_Rect& screen);
    int GetFrameOutline(Cy_Rect& screen, int& visible) const;
    int BoundFrameOutline(const Cy_Rect& screen);
    Cy_ApplicationReserved& GetReserved() { return *m_reserved; }
    int32_t GetMouseHoverTime() const { return m_reserved->mouseHoverTime; }
    int32_t GetMousePushTime() const { return m_reserved->mousePushTime; }
    int GetUseContextmenuValue() const { return m_reserved->useContextMenu; }

    // --- quick-view menu and the tooltip popup --------------------------------------
    // A right click on form in quick-view mode: a new menu with Reload,
    // View source and Always on top at a screen point.
    void OpenContextMenu(Cy_FormBase* form, Cy_Point& point);
    // The menu's "onmenuclick" handler; 0.
    int32_t OnQuickViewMenuClick(const Cy_Object* sender, Cy_Object* info);
    // The one tooltip, made on first use; null while the global is being
    // destroyed.
    Cy_Tooltip* GetTooltipPopup();
    // Shows text for component near a screen point (moved so the tooltip
    // stays on its monitor; flags 0x80: exactly at the point, 0x20: even
    // when it already shows for component). 1 shown or already showing, 0
    // in design mode or without a tooltip.
    int ShowTooltipPopup(Cy_Component* component, Cy_Point& point, int flags, const Cy_XString& text);
    // The same for a target rectangle (a grid cell); flags 0 does nothing.
    int ShowTooltipPopup(Cy_Component* component, Cy_Point& point, Cy_Rect& rect, int flags, const Cy_XString& text);
    // 1 hidden, 0 in design mode or without a tooltip.
    int HideTooltipPopup();
    int IsShowTooltipPopup();

    Cy_FrameBase* GetMainFrame() const;
    const Cy_ObjectHashArray& GetPopupFrames() const { return m_popupFrames; }
    const Cy_ObjectHashArray& GetTrays() const { return m_trays; }
    const Cy_ObjectHashArray& GetWidgets() const { return m_widgets; }
    Cy_CSSObjectList* GetStyleSheetList() const { return m_styleList.Get(); }
    const std::vector<Cy_XString>& GetStyleUrlList() const { return m_styleUrls; }
    // Loads the style sheet at a full URL and adds its text to sheet (a
    // form's own sheet) or to list (kept there under the URL): 0, or -1
    // when nothing was loaded (no global, an address the application may
    // not reach, nothing read). reload 1 drops a shared copy of the sheet
    // first so that it is read again. The service is not used.
    [[nodiscard]] int32_t BuildStyle(const Cy_XString& url, Cy_FormBase* form, Cy_Service* service, Cy_CSSObject* sheet,
                                     int reload);
    [[nodiscard]] int32_t BuildStyle(const Cy_XString& url, Cy_FormBase* form, Cy_Service* service,
                                     Cy_CSSObjectList* list, int reload);
    // Redraws and lays out again every component under root, depth first;
    // a user-defined component is reached through the real one it wraps.
    static void RefreshThemeStyle(Cy_Object* root);

    // --- forms in frames of their own, style sheets, attention -------------------
    // dialog, dialogAsync, open: a "ChildFrame" shows the form modal,
    // modal with a callback, or modeless. 0x8500012b for too few
    // arguments, -1 without a global or child-frame class, a negative
    // "init" result as it is, else the frame method's result code.
    int32_t method_dialog(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_dialogAsync(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_open(const Cy_Variant* args, int argc, Cy_Variant& result);
    // loadStyle(strURL[, bClear]): one argument or bClear true replaces the
    // application's sheets, false adds to them.
    int32_t method_loadStyle(const Cy_Variant* args, int argc, Cy_Variant& result);
    // flashWindow(strType[, nCount[, nInterval]]): "count", "timer",
    // "timernofg" or "stop" on the main frame's window (or an active
    // widget's); 0x05000003 for another type, -1 without a window.
    int32_t method_flashWindow(const Cy_Variant* args, int argc, Cy_Variant& result);

    // The "all" collection of every top-level object by name. An empty
    // name is ignored and a present name keeps its entry (0); 1 when added.
    int AddAllList(const char* name, Cy_Object* object);
    // 1 when the name was there.
    int RemoveAllList(const char* name);
    // The entry of oldName takes newName in its place (the order of the
    // collection kept); 1, or 0 when oldName is absent, newName is empty or
    // already taken by another entry.
    int RenameAllList(const char* oldName, const char* newName);
    Cy_Object* FindAllList(const char* name) const { return m_all.Lookup(name); }
    int GetAllListCount() const { return m_all.Get() ? m_all->GetCount() : 0; }
    const Cy_ObjectHashArray& GetAllList() const { return m_all; }
    void ClearAllList() { m_all.Release(); }

    // --- settings the definition and the platform global use --------------------
    // The screen the definition selected (forms pick their layout by it).
    void SetScreenName(const Cy_XString& name) { m_screenName = name; }
    const Cy_XString& GetScreenName() const { return m_screenName; }
    void SetThemeId(const Cy_XString& themeId) { m_themeId = themeId; }
    const Cy_XString& GetThemeId() const { return m_themeId; }
    int32_t GetEnableEvent() const { return m_enableEvent; }
    // The option byte the components read; none is set unless the host
    // sets it. 0x4 keeps the mouse wheel on the combo that has the focus.
    enum : uint8_t { kOptionWheelOnFocusedCombo = 0x4 };
    uint8_t GetOptionFlags() const { return m_optionFlags; }
    void SetOptionFlags(uint8_t flags) { m_optionFlags = flags; }
    // The status flags: 0x10 while a popup menu is shown.
    enum : uint32_t { kStatusPopupOpen = 0x10 };
    uint32_t GetStatusFlags() const { return m_statusFlags; }
    void SetStatusFlags(uint32_t flags) { m_statusFlags = flags; }
    int32_t GetFileSecureLevel() const { return m_fileSecureLevel; }
    int32_t GetNetworkSecureLevel() const { return m_networkSecureLevel; }
    int32_t GetErrorLevel() const { return m_errorLevel; }
    // "none" 0, "form" 1, "all" 2: how far windowed controls turn to bitmaps
    // while an animation runs.
    int32_t GetWindowedBitmapAnimation() const { return m_windowedBitmapAnimation; }
    int32_t GetLogLevel() const { return m_logLevel; }
    // "none" 0, "new" 1, "append" 2.
    int32_t GetTraceMode() const;
    const Cy_XString& GetEngineVersion() const { return m_engineVersion; }
    const Cy_XString& GetEngineUrl() const { return m_engineUrl; }
    const Cy_XString& GetEngineSetupKey() const { return m_engineSetupKey; }

    // The event of a slot, made (and named) when make is set and it does
    // not exist yet; null otherwise.
    enum EventSlot {
        kOnExit,
        kOnLoad,
        kOnError,
        kOnBeforeExit,
        kOnLoadTypeDefinition,
        kOnLoadingGlobalVariables,
        kOnDownloadActiveX,
        kOnCopyData,
        kOnQuickViewMenu,
        kOnBeforeUserConfirm,
        kOnAfterUserConfirm,
        kOnUserNotify,
        kOnAddLog,
        kOnDuplicateExcution,
        kOnLoadForms,
        kOnAccessibilityKey,
        kEventSlotCount
    };
    Cy_EventObject* GetEventObject(EventSlot slot, int make);
    // 1 when enableevent is on and the slot's event has a handler.
    int CanFireEvent(EventSlot slot) const;

    // Checks for a newer engine when all three texts are given; started 1
    // when an engine setup began and the application must stop. 0.
    int32_t UpdateEngine(const Cy_XString& version, const Cy_XString& url, const Cy_XString& setupKey,
                         int32_t& started);

    // Set by the platform global; not counted.
    void SetPlatformGlobal(Cy_PlatformGlobal* global) { m_global = global; }
    Cy_PlatformGlobal* GetPlatformGlobal() const { return m_global; }

    // 1 once OnCreate loaded the definition's settings, 0 before and after
    // OnDestroy: until then the platform global answers its own fallbacks.
    int32_t IsCreated() const { return m_created.load(); }

    // --- Cy_Object ---------------------------------------------------------------------
    const char* GetName() const override;
    // The platform global the application runs in; frames made by script
    // find it this way.
    Cy_Object* GetRunBaseObject() const override;
    void SetRunBaseObject(Cy_Object* base) override;
    void SetName(const char* name) override;
    Cy_Object* GetModuleContext() const override;
    void SetModuleContext(Cy_Object* context) override;
    // The top of the application's object tree: a script's lookup that
    // climbed the frames to here goes on to the platform global (and so to
    // the script language's global objects: Math, Date, ...).
    Cy_Object* GetGlobalObject() const override;
    // Names resolve to the map's members, the main frame, the variables,
    // the widgets, the trays and at last the global variables.
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override;
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    using Cy_Object::AddVariable;
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags) override;
    int32_t DelVariable(const Cy_XString& name) override;

    // The hooks, reachable from the definition loader.
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    int32_t OnCreated() override;
    void OnDestroy() override;

    CY_DECLARE_MEMBER_MAPS()

    // The keyword value of layoutselecttype ("inner,width" 0 to "outer,height" 3).
    int32_t GetLayoutSelectType() const { return m_layoutSelectType; }

    // After the application's sheets changed: every live form of the
    // application, in the main frame, a widget or a frame open as a popup,
    // takes them again with all it holds (Cy_FormBase::ApplyCSSObjectAll);
    // the widgets and popups are redrawn and laid out, the main frame is
    // left to the caller. A host that replaces the engine's sheets itself
    // calls it: the forms hold rules of the old sheets until then.
    void RestyleOpenForms();

private:
    Cy_Object* FindTopLevel(const Cy_XString& name) const;
    friend struct Cy_ApplicationObjectRows;

    // One dialog call along the dialog road (Cy_ApplicationObjectDialogs.cpp).
    struct DialogRun;
    int RunDialogForm(DialogRun& run);
    int ShowFallbackBox(DialogRun& run);
    void FillDialogComponent(DialogRun& run, Cy_Component* component, Cy_FrameBase* frame);
    // Sends alert (kind 1) or confirm (0) to the platform window; -1 when
    // nothing is to be shown (design mode).
    int32_t SendMessageDialog(int kind, const Cy_Variant* args, int argc, Cy_Variant* result);

    // Property accessors over one member each: integers, booleans (stored
    // 0 or 1; Bool reads back a boolean, Switch the integer), texts,
    // keywords by value (an unknown keyword stores the fallback) and
    // keywords by position in their table (-1 for an unknown one).
    template <auto Member>
    int32_t GetInt(Cy_Variant& out) const;
    template <auto Member>
    int32_t SetInt(const Cy_Variant& value);
    template <auto Member>
    int32_t GetBool(Cy_Variant& out) const;
    template <auto Member>
    int32_t SetBool(const Cy_Variant& value);
    template <auto Member>
    int32_t GetText(Cy_Variant& out) const;
    template <auto Member>
    int32_t SetText(const Cy_Variant& value);
    template <auto Member, const Cy_StyleEnumInfo* Table>
    int32_t GetKeyword(Cy_Variant& out) const;
    template <auto Member, const Cy_StyleEnumInfo* Table, int32_t Fallback>
    int32_t SetKeyword(const Cy_Variant& value);
    template <auto Member, const Cy_StyleEnumInfo* Table>
    int32_t GetKeywordAt(Cy_Variant& out) const;
    template <auto Member, const Cy_StyleEnumInfo* Table>
    int32_t SetKeywordAt(const Cy_Variant& value);
    template <auto Member>
    int32_t GetHotKey(Cy_Variant& out) const;
    template <auto Member>
    int32_t SetHotKey(const Cy_Variant& value);
    template <auto Member>
    int32_t GetObject(Cy_Variant& out) const;
    template <auto Member>
    int32_t GetEffect(Cy_Variant& out) const;
    template <auto Member>
    int32_t SetEffect(const Cy_Variant& value);
    // Read-only settings of the platform global; nothing without one.
    template <auto Getter>
    int32_t GetGlobalText(Cy_Variant& out) const;
    template <auto Getter>
    int32_t GetGlobalInt(Cy_Variant& out) const;

    int32_t get_mousewheeltype(Cy_Variant& out) const;
    int32_t set_mousewheeltype(const Cy_Variant& value);
    int32_t get_tracemode(Cy_Variant& out) const;
    int32_t set_tracemode(const Cy_Variant& value);
    int32_t set_themeid(const Cy_Variant& value);
    int32_t get_locale(Cy_Variant& out) const;
    int32_t set_locale(const Cy_Variant& value);
    int32_t get_accessibilitydescreadtype(Cy_Variant& out) const;
    int32_t set_accessibilitydescreadtype(const Cy_Variant& value);
    int32_t get_layoutautofittype(Cy_Variant& out) const;
    int32_t set_layoutautofittype(const Cy_Variant& value);
    int32_t set_layoutselecttype(const Cy_Variant& value);
    int32_t get_onlyone(Cy_Variant& out) const;
    int32_t get_errorfile(Cy_Variant& out) const;
    int32_t get_mainframe(Cy_Variant& out) const;
    int32_t get_all(Cy_Variant& out) const;
    template <const char* Name>
    int32_t GetReservedRow(Cy_Variant& out) const { return get_reserved(Name, out); }
    template <const char* Name>
    int32_t SetReservedRow(const Cy_Variant& value) { return set_reserved(Name, value); }
    int32_t get_usecontextmenu(Cy_Variant& out) const;
    int32_t set_usecontextmenu(const Cy_Variant& value);
    // Announces the history entry at the current position.
    void AnnounceHistoryEntry() const;

    // Sets the keyword values up with their tables and start values.
    void InitKeywordValues();
    // The pop-up methods' common road: a child frame, its "init", the open
    // style, then the frame method by name.
    int32_t OpenPopupFrame(const char* frameMethod, int least, const Cy_Variant* args, int argc,
                           Cy_Variant& result);

    // Lets every entry of a list go: OnDestroy, detached, released, from
    // the last to the first.
    static void DestroyEntries(Cy_ObjectHashArray& list);
    // Every uncounted child told that the application goes.
    void ReleaseUncountedChildren();

    int32_t m_enableEvent = 1;
    int32_t m_traceDuration = -1;
    int32_t m_useHttpKeepAlive = 0;
    int32_t m_useProxyKeepAlive = 0;
    int32_t m_httpTimeout = 30;
    int32_t m_proxyTimeout = 30;
    int32_t m_httpRetry = 3;
    int32_t m_proxyRetry = 3;
    // The bounds of one transfer: body ceilings in MiB (a download into a
    // file, every other kind) and the whole exchange's seconds.
    int32_t m_httpTransferLimit = 256;
    int32_t m_httpDownloadLimit = 256;
    int32_t m_httpTransferTime = 600;
    Cy_XString m_engineVersion;
    Cy_XString m_engineUrl;
    Cy_XString m_engineSetupKey;
    int32_t m_useWaitCursor = 1;
    int32_t m_mouseWheelType = 6;
    int32_t m_imePasteMode = 5;
    int32_t m_addCookieToVariable = 1;
    int32_t m_fileSecureLevel = 1;
    int32_t m_networkSecureLevel = 1;
    int32_t m_locale = -1;
    int32_t m_enableTouchEvent = 0;
    int32_t m_enableAccessibility = 0;
    uint8_t m_optionFlags = 0;
    uint32_t m_statusFlags = 0;
    int32_t m_enableAnimation = 1;
    int32_t m_okCloseButton = 0;
    int32_t m_fullScreen = 0;
    int32_t m_logLevel = 4;
    int32_t m_errorLevel = 2;
    int32_t m_windowedBitmapAnimation = 1;
    int32_t m_accessibilityType = 0;
    Cy_ObjectPtrT<Cy_EnumMulti> m_accessibilityDescReadType;
    Cy_ObjectPtrT<Cy_HotKey> m_accessibilityWholeReadHotKey;
    int32_t m_accessibilityWholeReadType = 0;
    Cy_ObjectPtrT<Cy_HotKey> m_accessibilityHeadingNextHotKey;
    Cy_ObjectPtrT<Cy_HotKey> m_accessibilityHeadingPrevHotKey;
    Cy_ObjectPtrT<Cy_HotKey> m_accessibilityComponentNextHotKey;
    Cy_ObjectPtrT<Cy_HotKey> m_accessibilityComponentPrevHotKey;
    int32_t m_useAjaxImageFilter = 0;
    int32_t m_layoutSelectType = 0;
    int32_t m_modalLockMode = 0;
    Cy_XString m_hiThemeId;
    Cy_XString m_accessibilityFirstOverText;
    Cy_XString m_accessibilityLastOverText;
    int32_t m_tabKeyCirculation = 0;
    Cy_XString m_loadingImage;
    int32_t m_useVml = 1;
    Cy_ObjectPtrT<Cy_Enum> m_layoutAutoFitType;
    std::array<Cy_ObjectPtr, kEventSlotCount> m_events;
    // What the platform window and the forms ask of this object.
    std::unique_ptr<Cy_ApplicationWndHost> m_wndHost;
    Cy_VariableArray m_variables;
    Cy_XString m_name;
    int32_t m_codePage = 0;
    int32_t m_language = 0;
    Cy_XString m_loginFormUrl;
    Cy_XString m_loginFormStyle;
    Cy_ObjectPtr m_showEffect;
    Cy_ObjectPtr m_hideEffect;
    Cy_XString m_version;
    Cy_XString m_themeId{"default.jtheme"};
    Cy_ObjectPtrT<Cy_Enum> m_traceMode;
    Cy_PlatformGlobal* m_global = nullptr;
    Cy_ObjectPtr m_mainFrame;
    Cy_ObjectPtr m_moduleContext;
    Cy_ObjectHashArray m_popupFrames;
    int32_t m_quickViewState = 0;
    Cy_ObjectPtr m_quickViewMenu;
    Cy_ObjectPtr m_quickViewDataset;
    Cy_ObjectHashArray m_trays;
    std::vector<Cy_Object*> m_uncountedChildren;
    Cy_ObjectHashArray m_widgets;
    Cy_ObjectPtrT<Cy_CSSObjectList> m_styleList;
    Cy_ObjectHashArray m_all;
    int32_t m_exiting = 0;
    int32_t m_loaded = 0;
    Cy_XString m_privateProfilePath;
    Cy_ObjectPtrT<Cy_XmlDoc> m_profileDocument;
    Cy_ObjectPtr m_userNotifyInfo;
    Cy_ObjectPtr m_tooltip;
    std::vector<Cy_XString> m_styleUrls;
    int32_t m_frameMoveType = 0;
    // The dialog frames shown now, innermost last; not counted (each lives
    // on the stack of its builder).
    std::vector<Cy_FrameBase*> m_dialogFrames;
    // The event info of onbeforeuserconfirm and onafteruserconfirm.
    Cy_ObjectPtr m_userConfirmInfo;
    Cy_ObjectPtr m_borderWindow;
    std::unique_ptr<Cy_ApplicationReserved> m_reserved = std::make_unique<Cy_ApplicationReserved>();
    // The form the quick-view menu was last opened on. Counted: a choice
    // may come after the form was closed.
    Cy_ObjectPtr m_quickViewForm;
    Cy_XString m_screenName;
    // Read by transfer threads (the application's settings).
    std::atomic<int32_t> m_created{0};
};

// The application object a platform global made and holds (for the areas
// that see the global only declared); null for no global.
Cy_ApplicationObject* CyApplicationOf(Cy_PlatformGlobal* global);
