// The control's dual interface, in its declared order: each property's
// get before its put, except bjson, whose put comes first. Every member
// answers S_OK, or E_POINTER for a null out pointer; failures of the work
// itself go to the page as numbered error events, never as results.
#pragma once

#include "platform/com/OleAuto.h"

namespace lumrt {

class ILumetraAXCtrl : public IDispatch {
public:
    virtual HRESULT get_key(BSTR* value) = 0;
    virtual HRESULT put_key(BSTR value) = 0;
    virtual HRESULT get_cachedir(BSTR* value) = 0;
    virtual HRESULT put_cachedir(BSTR value) = 0;
    virtual HRESULT get_commthreadcount(LONG* value) = 0;
    virtual HRESULT put_commthreadcount(LONG value) = 0;
    virtual HRESULT get_errorfile(BSTR* value) = 0;
    virtual HRESULT put_errorfile(BSTR value) = 0;
    virtual HRESULT get_componentpath(BSTR* value) = 0;
    virtual HRESULT put_componentpath(BSTR value) = 0;
    virtual HRESULT get_autosize(VARIANT_BOOL* value) = 0;
    virtual HRESULT put_autosize(VARIANT_BOOL value) = 0;
    virtual HRESULT get_commthreadwaittime(LONG* value) = 0;
    virtual HRESULT put_commthreadwaittime(LONG value) = 0;
    virtual HRESULT get_autostart(VARIANT_BOOL* value) = 0;
    virtual HRESULT put_autostart(VARIANT_BOOL value) = 0;
    virtual HRESULT get_splashmessage(BSTR* value) = 0;
    virtual HRESULT put_splashmessage(BSTR value) = 0;
    virtual HRESULT get_componentjspath(BSTR* value) = 0;
    virtual HRESULT put_componentjspath(BSTR value) = 0;
    virtual HRESULT get_frameworkjspath(BSTR* value) = 0;
    virtual HRESULT put_frameworkjspath(BSTR value) = 0;
    virtual HRESULT run() = 0;
    virtual HRESULT quit() = 0;
    virtual HRESULT callscript(BSTR expression, VARIANT_BOOL* result) = 0;
    virtual HRESULT getvariablevalue(BSTR name, VARIANT* value) = 0;
    virtual HRESULT setvariablevalue(BSTR name, BSTR value, VARIANT_BOOL* result) = 0;
    virtual HRESULT stop() = 0;
    virtual HRESULT addwebinfo() = 0;
    virtual HRESULT get_handledflag(VARIANT_BOOL* value) = 0;
    virtual HRESULT put_handledflag(VARIANT_BOOL value) = 0;
    virtual HRESULT put_bjson(BSTR value) = 0;
    virtual HRESULT get_bjson(BSTR* value) = 0;

protected:
    ~ILumetraAXCtrl() = default;
};

}  // namespace lumrt
