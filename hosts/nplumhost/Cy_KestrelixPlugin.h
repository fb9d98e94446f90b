// One NPAPI plug-in instance: a runtime application in a page of a
// browser that hosts plug-ins. Over the shared browser-host base it keeps
// the browser's instance, the plug-in window (subclassed once the browser
// gives it), the scriptable object, the page's window object, the names
// of the page functions that receive the application's events, and the
// page element's id. It lives from NPP_New to NPP_Destroy.
//
// States: created (parameters applied) -> attached (window subclassed;
// auto start here) -> started -> destroyed. There is no detaching: a later
// window from the browser is ignored; the window keeps the plug-in's
// procedure until NPP_Destroy.
#pragma once

#include "hosts/base/Cy_KestrelixPluginBase.h"
#include "platform/npapi/NPAPI.h"

#include <string>

namespace lumrt {

class Cy_KestrelixPlugin final : public Cy_KestrelixPluginBase {
public:
    // The page events, in the order of the handler names.
    enum PageEvent : int32_t {
        kEventLoad,
        kEventLoadTypeDefinition,
        kEventLoadingGlobalVariables,
        kEventBeforeExit,
        kEventExit,
        kEventError,
        kEventUserNotify,
        kEventAddLog,
        kEventCommunication,
        kEventCount
    };
    // The element id keeps at most this many characters.
    static constexpr size_t kElementIdLimit = 127;

    explicit Cy_KestrelixPlugin(NPP instance);
    ~Cy_KestrelixPlugin() override;

    // The rest of creation: the page's window object, the identifiers,
    // defaults, module folder, hooks, page address, host kind.
    void Create();
    // The element's parameters, in the browser's order: a name equal to a
    // property's (letter case counts) sets that property from its text;
    // "id" sets the element id.
    void ApplyParameters(int16_t count, char* names[], char* values[]);
    // NPP_SetWindow's work.
    NPError SetWindow(NPWindow* window);
    // NPP_Destroy's work, before the object is deleted.
    void Teardown();
    // NPPVpluginScriptableNPObject: the object, made on the first request,
    // with one more reference for the caller.
    NPObject* GetScriptableObject();

    NPP GetInstance() const { return m_instance; }
    NPObject* GetPageWindowObject() const { return m_pageWindow; }
    bool IsAttached() const { return m_attached != 0; }
    const std::string& GetElementId() const { return m_elementId; }
    Cy_XString& HandlerName(PageEvent event) { return m_handlers[event]; }

    // ---- The base's browser operations ----------------------------------
    HWND GetWindowHandle() override { return m_window; }
    HWND GetPluginWindow() override { return m_window; }
    const char16_t* GetModuleName() override { return u"nplumhost.dll"; }
    void InstallHooks() override;
    void RemoveHooks() override;
    int32_t ResizeElement(int32_t width, int32_t height) override;
    int32_t OnLoad(const Cy_XString& url) override;
    int32_t OnLoadingGlobalVariables(const Cy_XString& url) override;
    int32_t OnLoadTypeDefinition(const Cy_XString& url) override;
    int32_t OnError(const Cy_XString& code, const Cy_XString& message) override;
    int32_t OnBeforeExit(int32_t& closeFlag) override;
    int32_t OnExit() override;
    int32_t OnCommunication(int32_t start) override;
    int32_t OnUserNotify(int32_t id, const Cy_XString& message) override;
    int32_t OnAddLog(const Cy_XString& message) override;

    // The plug-in window's procedure.
    static LRESULT PluginWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    // Calls the page function named for event on the page's window
    // object; false when no name is set or the call failed. The result
    // (when given) is the browser's and must be released by the caller.
    bool CallPage(PageEvent event, const NPVariant* args, uint32_t count, NPVariant* result = nullptr);
    // The page's "document" object, one reference; null when missing.
    NPObject* Document();
    void ReadPageUrl();

    NPP m_instance;
    HWND m_window = nullptr;
    NPWindow* m_browserWindow = nullptr;
    uint8_t m_attached = 0;
    NPObject* m_scriptable = nullptr;
    NPObject* m_pageWindow = nullptr;
    Cy_XString m_handlers[kEventCount];
    std::string m_elementId;
    WNDPROC m_replacedProc = nullptr;
    bool m_hooksHeld = false;
};

}  // namespace lumrt
