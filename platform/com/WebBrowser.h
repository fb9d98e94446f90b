// The web browser control's automation interfaces as a host drives them:
// IWebBrowser (back, forward, refresh, stop, Navigate, the document and the
// location) and IWebBrowser2, which adds Navigate2 with post data and
// headers. The control registered under CLSID_WebBrowser
// (platform/servers/web, over WebKitGTK, GTK back end only) implements
// them, and so do the tests' stand-ins; the component reaches them through
// the interfaces queried from its canvas.
//
// Navigate and Navigate2 take optional VARIANT pointers (VT_EMPTY or
// VT_ERROR/DISP_E_PARAMNOTFOUND for "missing"); post data is a
// one-dimensional SAFEARRAY of VT_UI1 tagged VT_ARRAY | VT_UI1, headers a
// BSTR of "Name: value\r\n" lines. The document is a read-only dispatch
// object (title, URL, readyState, body). The control's events (its source
// interface, dispatch ids below): NavigateError(disp, url, frame,
// statusCode, cancel), DocumentComplete(disp, url), TitleChange(text),
// NavigateComplete2(disp, url).
#pragma once

#include "platform/com/OleAuto.h"

inline constexpr CLSID CLSID_WebBrowser = {0x8856F961, 0x340A, 0x11D0, {0xA9, 0x6B, 0x00, 0xC0, 0x4F, 0xD7, 0x05, 0xA2}};
inline constexpr IID IID_IWebBrowser = {0xEAB22AC1, 0x30C1, 0x11CF, {0xA7, 0xEB, 0x00, 0x00, 0xC0, 0x5B, 0xAE, 0x0B}};
inline constexpr IID IID_IWebBrowser2 = {0xD30C1661, 0xCDAF, 0x11D0, {0x8A, 0x3E, 0x00, 0xC0, 0x4F, 0xC9, 0xE2, 0x6E}};
// The control's event interface.
inline constexpr IID DIID_DWebBrowserEvents2 = {0x34A715A0, 0x6587, 0x11D0, {0x92, 0x4A, 0x00, 0x20, 0xAF, 0xC7, 0xAC, 0x4D}};

enum : DISPID {
    DISPID_TITLECHANGE = 113,
    DISPID_NAVIGATECOMPLETE2 = 252,
    DISPID_DOCUMENTCOMPLETE = 259,
    DISPID_NAVIGATEERROR = 271,
};

class IWebBrowser : public IDispatch {
public:
    virtual HRESULT GoBack() = 0;
    virtual HRESULT GoForward() = 0;
    virtual HRESULT Refresh() = 0;
    virtual HRESULT Stop() = 0;
    virtual HRESULT Navigate(BSTR url, VARIANT* flags, VARIANT* targetFrame, VARIANT* postData,
                             VARIANT* headers) = 0;
    // Null (and S_OK) while nothing is loaded.
    virtual HRESULT get_Document(IDispatch** document) = 0;
    virtual HRESULT get_LocationURL(BSTR* url) = 0;

protected:
    ~IWebBrowser() = default;
};

class IWebBrowser2 : public IWebBrowser {
public:
    virtual HRESULT Navigate2(VARIANT* url, VARIANT* flags, VARIANT* targetFrame, VARIANT* postData,
                              VARIANT* headers) = 0;

protected:
    ~IWebBrowser2() = default;
};
