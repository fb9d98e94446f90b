// The kit's accessibility base: a kit object that can answer an assistive
// tool (a property-grid row, a control) derives from it. The operations
// answer the object's name, role, state and children; the base answers
// nothing (E_NOTIMPL, no children), and the kit has no tool to serve yet.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/com/ComBase.h"
#include "platform/window/WinDef.h"

class CXTPAccessible {
public:
    CXTPAccessible() = default;
    virtual ~CXTPAccessible() = default;

    virtual HRESULT GetAccessibleName(int nChild, CString& strName);
    virtual HRESULT GetAccessibleDescription(int nChild, CString& strDescription);
    virtual HRESULT GetAccessibleValue(int nChild, CString& strValue);
    virtual HRESULT GetAccessibleRole(int nChild, int& nRole);
    virtual HRESULT GetAccessibleState(int nChild, DWORD& dwState);
    virtual int GetAccessibleChildCount();
    virtual HRESULT AccessibleLocation(int nChild, RECT& rcScreen);
    virtual HRESULT AccessibleSelect(int nChild, DWORD dwFlags);
    virtual HRESULT AccessibleHitTest(POINT ptScreen, int& nChild);
};
