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
#include "lumcore/PlatformLib/Style/Cy_CSSObjectList.h"

#include <array>
#include <cstdint>
#include <memory>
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

// The log and trace levels: "fatal" 0, "error" 1, "warn" 2, "info" 3,
// "debug" 4.
extern const Cy_StyleEnumInfo g_Enum_LogLevel;

class Cy_ApplicationObject : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_ApplicationObject();
    ~Cy_ApplicationObject() override;

    const char* GetTypeName() const override;

    // --- building ---------------------------------------------------------------
    // Applies the theme and the "Style" sheets of the "Application" element
    // and, outside design mode, builds its first "Layout"; 0 (the loaded
    // flag becomes 1), or -1 when node is not an "Application" element.
    int32_t BuildApplication(Cy_XmlNode* node, Cy_PlatformGlobal* global, Cy_CSSObject* theme);
    // Dispatches the layout's "MainFrame", "Widget" and "Tray" elements;
    // always 0.
    int32_t BuildLayout(Cy_XmlNode* node);
    // 0, or -1 when the object could not be made or refused its element.
    int32_t BuildMainFrame(Cy_XmlNode* node);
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
    int32_t AddOpenFrame(const Cy_XString& name, Cy_FrameBase* frame);
    int32_t DelOpenFrame(Cy_FrameBase* frame);
    // A widget or tray that goes away; always 0.
    int32_t RemoveObject(Cy_Object* object);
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
    int32_t LoadProfileDocument();
    // 0 and the value typed as stored, or -1 (value untouched).
    int32_t GetProfileValue(const Cy_XString& path, Cy_Variant& value, int common);
    // 0 saved, or -1 with the file as it was.
    int32_t SetProfileValue(const Cy_XString& path, const Cy_Variant& value, int common);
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

    // --- exit and trace -------------------------------------------------------------
    // Asks onbeforeexit, the main frame and the widget frames, then closes
    // the cache and posts the exit to the platform window: 16 when the exit
    // started, 0 when refused, 0x80010030 without global or window.
    int32_t ExitApplication(Cy_Object* requester);
    int IsExiting() const { return m_exiting; }
    int32_t method_exit(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_trace(const Cy_Variant* args, int argc, Cy_Variant& result);

    Cy_FrameBase* GetMainFrame() const;
    const Cy_ObjectHashArray& GetPopupFrames() const { return m_popupFrames; }
    const Cy_ObjectHashArray& GetTrays() const { return m_trays; }
    const Cy_ObjectHashArray& GetWidgets() const { return m_widgets; }
    Cy_CSSObjectList* GetStyleSheetList() const { return m_styleList.Get(); }
    const std::vector<Cy_XString>& GetStyleUrlList() const { return m_styleUrls; }
    // Adds the rules of the style sheet at a full URL to sheet, a form's
    // own sheet: 0, or -1 when nothing was loaded. The service and flag are
    // kept for callers written against them.
    int32_t BuildStyle(const Cy_XString& url, Cy_FormBase* form, Cy_Service* service, Cy_CSSObject* sheet, int flag);

    // The "all" collection of every top-level object by name. An empty
    // name is ignored and a present name keeps its entry (0); 1 when added.
    int AddAllList(const char* name, Cy_Object* object);
    // 1 when the name was there.
    int RemoveAllList(const char* name);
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
    int32_t IsCreated() const { return m_created; }

    // --- Cy_Object ---------------------------------------------------------------------
    const char* GetName() const override;
    // The platform global the application runs in; frames made by script
    // find it this way.
    Cy_Object* GetRunBaseObject() const override;
    void SetRunBaseObject(Cy_Object* base) override;
    void SetName(const char* name) override;
    Cy_Object* GetModuleContext() const override;
    void SetModuleContext(Cy_Object* context) override;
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

private:
    Cy_Object* FindTopLevel(const Cy_XString& name) const;
    friend struct Cy_ApplicationObjectRows;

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

    // Sets the keyword values up with their tables and start values.
    void InitKeywordValues();
    // Loads the style sheet at a full URL into the style-sheet list; 0, or
    // -1 when nothing was loaded.
    int32_t BuildStyle(const Cy_XString& url);

    // Lets every entry of a list go: OnDestroy, detached, released, from
    // the last to the first.
    static void DestroyEntries(Cy_ObjectHashArray& list);

    int32_t m_enableEvent = 1;
    int32_t m_traceDuration = -1;
    int32_t m_useHttpKeepAlive = 0;
    int32_t m_useProxyKeepAlive = 0;
    int32_t m_httpTimeout = 30;
    int32_t m_proxyTimeout = 30;
    int32_t m_httpRetry = 3;
    int32_t m_proxyRetry = 3;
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
    Cy_ObjectPtr m_borderWindow;
    Cy_XString m_screenName;
    int32_t m_created = 0;
};

