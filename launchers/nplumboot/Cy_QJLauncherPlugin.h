// Cy_QJLauncherPlugin: the launcher as a browser plug-in of a page, one
// for each embed element of type "application/lumetralauncher14-plugin".
// The page reaches it through its scriptable object: the launch settings
// are properties (also the embed element's attributes), the commands are
// methods, and failures are delivered by calling the page function whose
// name the page puts into the property `error`; without that name they
// are silent.
//
// The plug-in asks the browser to run windowless and draws nothing then;
// only when the browser refuses does it take over the window it is given,
// painting its frame and name there.
//
// Everything runs on the browser's plug-in thread, downloads and waits
// included.
#pragma once

#include "lumlauncherbase/Cy_QJLauncherBase.h"
#include "platform/npapi/NPAPI.h"
#include "platform/window/WinUser.h"

#include <cstdint>
#include <string>
#include <vector>

class __attribute__((visibility("hidden"))) Cy_QJLauncherPlugin final : public Cy_QJLauncherBase {
public:
    // The members of the scriptable object, in their tables' order.
    enum Property : int {
        kCommThreadCount,
        kCommThreadWaitTime,
        kComponentPath,
        kErrorFile,
        kGlobalValue,
        kKey,
        kOnlyOne,
        kSplashImage,
        kBjson,
        kVersion,
        kShowInitError,
        kEngineSetupKey,
        kSplashMessage,
        kError,
        kPropertyCount,
    };
    enum Method : int {
        kLaunch,
        kMakeShortcut,
        kDownload,
        kAddWebInfo,
        kIsExistShortcut,
        kGetEngineVersion,
        kDeleteShortcut,
        kMethodCount,
    };
    static const char* const kPropertyNames[kPropertyCount];
    static const char* const kMethodNames[kMethodCount];

    // windowless: whether the browser agreed to run the plug-in without a
    // window of its own.
    Cy_QJLauncherPlugin(NPP instance, bool windowless);
    ~Cy_QJLauncherPlugin() override;

    // The embed element's attributes, each set as a text on the property
    // of its name; other names are ignored.
    void ApplyAttributes(int16_t count, char* names[], char* values[]);
    // NPP_SetWindow's work: the first window value, when the browser gave
    // the plug-in a window of its own, gets the plug-in's procedure.
    void SetWindow(NPWindow* window);
    // The plug-in's script object, made on the first request; a new
    // reference for the caller each time.
    NPObject* ScriptableObject();

    // -1 when the identifier names no property or method.
    int PropertyOf(NPIdentifier name) const;
    int MethodOf(NPIdentifier name) const;
    bool GetProperty(int property, NPVariant* result);
    bool SetProperty(int property, const NPVariant& value);
    // Runs the method; true also for a method that reported too few
    // arguments (with no result).
    bool Invoke(int method, const NPVariant* args, uint32_t count, NPVariant* result);

    // --- the launcher's kind -------------------------------------------------
    std::unique_ptr<Cy_UrlDownLoadBase> CreateDownloader() override;
    std::string GetPageUrl() override { return m_pageUrl; }
    void ReportError(int32_t code, const std::string* message) override;

    HWND Window() const { return m_window; }
    bool WindowSet() const { return m_windowSet; }

private:
    static LRESULT WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HWND hwnd);
    void RestoreWindow();
    // The text of the page's object's property (document, then name), or
    // empty.
    std::string PageText(const char* objectName, const char* propertyName) const;

    NPP m_instance;
    HWND m_window = nullptr;
    NPWindow m_browserWindow {};
    bool m_windowSet = false;
    NPObject* m_scriptable = nullptr;
    std::string m_errorFunction;
    NPObject* m_pageWindow = nullptr;
    WNDPROC m_savedProcedure = nullptr;
    bool m_windowless;
    std::vector<NPIdentifier> m_propertyIds;
    std::vector<NPIdentifier> m_methodIds;
};
