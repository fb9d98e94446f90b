// CBrowserWnd: the what's-new dialog's page window (id 2302). Where the
// window layer runs on a display with the web control installed, the
// control (CLSID_WebBrowser) is activated inside it and loads the pages
// itself, allowed only the addresses IsWhatsNewOpenable accepts. Otherwise
// the window shows the page's title line and its address, and an "Open"
// button hands an openable address to the desktop. Nothing else is ever
// run or opened.
#pragma once

#include "lummfc/controls/CButton.h"
#include "lummfc/controls/CStatic.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/window/CWnd.h"

#include <functional>
#include <string>

class CDC;
class IWebBrowser2;

class CBrowserWnd : public CWnd {
public:
    // Hands an address to the desktop; true when it was handed over.
    using Opener = std::function<bool(const std::string& address)>;

    CBrowserWnd();
    using CWnd::Create;
    ~CBrowserWnd() override;

    // A visible child over rect. installFolder decides what is openable.
    // false only when the window cannot be made, or under FailCreation.
    BOOL Create(const RECT& rect, CWnd* parent, UINT id, const std::string& installFolder);

    // Shows the page at address (a path or an http(s) address).
    void Navigate2(const std::string& address);
    const std::string& Address() const { return m_address; }
    // The page's title line as shown ("" before a page).
    const std::string& Title() const { return m_title; }
    // Whether the web control runs inside the window.
    bool HostsControl() const { return m_browser != nullptr; }
    // The address the control has loaded ("" before it has), or with the
    // stand-in the shown one.
    std::string LoadedAddress() const;
    // The "Open" button's action: the shown address to the desktop when it
    // is openable. false when it is not, or the desktop refused it.
    bool OpenShownPage();

    // Test switches: make Create fail; leave the web control out (the
    // stand-in on every back end); replace the desktop's opener (null
    // gives the desktop back).
    static void FailCreation(bool fail);
    static void HostControl(bool host);
    static void SetOpener(Opener opener);

protected:
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnDestroy();
    void OnOpen();
    LUM_DECLARE_MESSAGE_MAP()

private:
    bool ActivateControl();
    void ReleaseControl();
    void Layout();

    std::string m_installFolder;
    std::string m_address;
    std::string m_title;
    IWebBrowser2* m_browser = nullptr;
    CBrush m_pageBrush;
    CStatic m_titleLine;
    CStatic m_addressLine;
    CButton m_open;
};
