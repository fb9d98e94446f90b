// Cy_AxHost: the wrapper component that runs an ActiveX control inside a
// runtime window. It checks whether the control's class is registered in
// this process, creates it, activates it in place through its site, feeds
// it the named parameters and gives script its properties (through the
// class wrap) and a handle to its IDispatch. A control is hosted windowed,
// in the base's control window, or windowless, drawing into the runtime
// window.
//
// The runtime installs no controls: a missing or older control named with
// a codebase goes to Install, whose download the URL-moniker layer always
// refuses (the callback hears the binding stop with
// INET_E_DOWNLOAD_FAILURE), and creation then fails.
//
// Ownership: the host owns the container, the site, the class wrap and the
// download callback, none of which a COM count ever deletes. Unload
// releases the control first, then takes the site back and detaches and
// deletes the class wrap, so no pointer the control was given outlives
// its owner while the control may still use it.
#pragma once

#include "lumengine/embedding/Cy_WrapperComponent.h"
#include "lumengine/embedding/activex/Cy_AxClassWrap.h"
#include "lumengine/embedding/activex/Cy_AxContainerImpl.h"
#include "lumengine/embedding/activex/Cy_AxDownload.h"
#include "lumengine/embedding/activex/Cy_AxSite.h"
#include "lumengine/graphics/image/Cy_RawImage.h"

namespace lumrt {

// The codebase split: the URL up to and including ".cab" (found without
// regard to case) and the version text after its first "="; false without
// ".cab".
bool SplitCodebase(const Cy_XString& codebase, Cy_XString& url, Cy_XString& version);

class Cy_AxHost : public Cy_WrapperComponent {
public:
    static constexpr uint32_t kWebBrowserFlag = 1;

    Cy_AxHost() = default;
    ~Cy_AxHost() override;

    // 0, or -1 for an empty class id, a class that cannot be created, or a
    // windowed control whose window cannot be made.
    int Create();

    void Unload(int keepWindow) override;
    v8::Local<v8::Value> GetWrapperComponentHandle() override;
    void SetPosition(int x, int y) override;
    v8::Local<v8::Value> GetAttribute(const char16_t* name) override;
    void SetAttribute(const char16_t* name, v8::Local<v8::Value> value) override;
    int PreTranslateMessage(MSG& msg) override;
    int TranslateAccelerator(MSG& msg) override;
    void UpdatePosition() override;
    void ShowControl(int flag) override;
    void EnableControl(int flag) override;
    void FocusControl(int flag) override;
    int IsInstalled() override;
    void Install() override;
    int DrawSnapshot() override;
    // The snapshot image, made by Create; it shows the site's drawing
    // surface after UpdateSnapshot (pixels not owned).
    void* GetSnapshotImage() override { return m_snapshot; }
    void UpdateSnapshot(RECT* rect) override;

    Cy_AxClassWrap* ClassWrap() const { return m_classWrap; }
    Cy_AxSite* Site() const { return m_site; }
    Cy_AxContainerImpl* Container() const { return m_container; }
    Cy_AxDownload* Download() const { return m_download; }
    IUnknown* Control() const { return m_control; }
    int32_t WebBrowser() const { return m_webBrowser; }
    // What the last Install did: 0 nothing, 1 refused before any binding,
    // 2 a binding was asked for and answered.
    int32_t InstallStage() const { return m_installStage; }

private:
    // The CLSID text of a class id (itself when braced, else by ProgID);
    // false when there is none.
    static bool ClsidText(const Cy_XString& classId, Cy_XString& text);
    void CheckInstalledVersion();
    int CreateWindowed(HWND parent);
    void SetPositionWindowed(int x, int y);
    void SetPositionWindowless(int x, int y);
    void UpdatePositionWindowed();
    void UpdatePositionWindowless();

    IUnknown* m_control = nullptr;
    Cy_AxContainerImpl* m_container = nullptr;
    Cy_AxSite* m_site = nullptr;
    Cy_AxClassWrap* m_classWrap = nullptr;
    int32_t m_windowed = 0;
    int32_t m_webBrowser = 0;
    Cy_AxDownload* m_download = nullptr;
    IBindCtx* m_bindContext = nullptr;
    int32_t m_installStage = 0;
    Cy_RawImage* m_snapshot = nullptr;
};

}  // namespace lumrt
