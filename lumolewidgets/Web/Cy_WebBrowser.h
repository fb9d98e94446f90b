// Cy_WebBrowser: the script class "WebBrowser", a component that shows a
// web page inside a form by hosting the web browser control
// ({8856F961-340A-11D0-A96B-00C04FD705A2}) and driving it through the
// control's IWebBrowser2 and IWebBrowser interfaces. Scripts navigate
// ("url", go with post data and headers, goback, goforward, reload,
// stoploading), read the page's document ("document") and receive the
// control's navigation error, document completion and title change as
// "onerror", "onloadcompleted" and "onusernotify".
//
// Before a navigation, with "cookiesynctype" "always", the application's
// shared global variables are written as cookies for the target, but only
// for a target that counts as the application's own or that the user
// trusted (Cy_WebCookieSync.h). After creation the component hands the
// control the address rules it must load by (Base/Cy_AxUrlPolicy.h).
//
// Every own accessor and method answers -1 while the control does not
// exist and 0x8500012b when the control's interface cannot be had.
#pragma once

#include "lumolewidgets/Base/Cy_AxWrappedComponent.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_AxUrlPolicy;
class IWebBrowser2;

class Cy_WebBrowser : public Cy_AxWrappedComponent {
    CY_DECLARE_WIDGET_CLASS(Cy_WebBrowser, Cy_ClassObject)
public:
    Cy_WebBrowser();
    ~Cy_WebBrowser() override;

    // The class maps of the 53 property and 56 method rows, built on first use.
    static const Cy_ObjectMapPtr& GetPropertyMapList();
    static const Cy_ObjectMapPtr& GetMethodMapList();

    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    int32_t OnCreated() override;
    int IsAxEventRegistered(const Cy_XString& name) override;
    int32_t FireEvent(const Cy_XString& name, Cy_VariableArray* args, Cy_Variant& result) override;

    // The seventh operation: the native handler of "onloadcompleted", which
    // renews the component's bitmap of the control after each load; 0.
    virtual int32_t onloadcomplete(const Cy_Object* sender, Cy_Object* info);

    // --- own accessors ------------------------------------------------------------
    int32_t get_url(Cy_Variant& out) const;
    int32_t set_url(const Cy_Variant& value);
    int32_t get_document(Cy_Variant& out) const;
    int32_t get_cookiesynctype(Cy_Variant& out) const;
    int32_t set_cookiesynctype(const Cy_Variant& value);
    int32_t get_accessibilityrow(Cy_Variant& out) const;
    int32_t set_accessibilityrow(const Cy_Variant& value);

    // --- own methods ----------------------------------------------------------------
    int32_t method_goback(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_goforward(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_cangoback(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_cangoforward(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_reload(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_stoploading(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_go(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_show(const Cy_Variant* args, int argc, Cy_Variant& result);
    // "callMethod", "getProperty" and "setProperty": nothing, 0.
    int32_t method_nothing(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- kept state -----------------------------------------------------------------
    Cy_XString m_strUrl;
    int32_t m_nCookieSyncType = 0;
    // The event objects of the static rows, made on their first read.
    Cy_ObjectPtrT<Cy_EventObject> onloadcompleted;
    Cy_ObjectPtrT<Cy_EventObject> onerror;
    Cy_ObjectPtrT<Cy_EventObject> onusernotify;

protected:
    // The control's IWebBrowser2 for one call (released by the caller): -1
    // before the control exists, 0x8500012b when the query fails, else 0
    // with browser null when the canvas gives no interface.
    int32_t QueryBrowser(IWebBrowser2*& browser) const;
    // Whether querying iid from the canvas fails or yields an interface
    // (the answer of "cangoback" and "cangoforward").
    bool CanReach(const IID& iid) const;
    // The shared variables as cookies for the URL, when synchronising
    // always.
    void SyncCookies(const Cy_XString& url);

    const Cy_AxWrappedClass& WrappedClass() const override;
    int32_t AfterControlCreated() override;
    const Cy_ObjectMapPtr& ClassPropertyMap() const override { return GetPropertyMapList(); }
    const Cy_ObjectMapPtr& ClassMethodMap() const override { return GetMethodMapList(); }
    uintptr_t HostTypeCode() const override { return _TypeCode(); }

private:
    // The address rules handed to the control (one reference), detached
    // when the component goes.
    Cy_AxUrlPolicy* m_pUrlPolicy = nullptr;
};
