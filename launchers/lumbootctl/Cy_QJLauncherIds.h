// The launcher control's identities (class, interfaces, type library and
// application ids, the dispatch ids of its members) and the shapes of the
// download-time interfaces it answers that the platform's COM layer does
// not carry: the URL moniker's negotiation, authentication and security
// callbacks, and the site of a plain object.
#pragma once

#include "platform/com/ObjectSafety.h"
#include "platform/com/UrlMon.h"

#include <cstdint>

// {A7969122-0BB8-452A-93C9-72641B76CFB7}
inline constexpr CLSID CLSID_LumetraLauncher = {
    0xA7969122, 0x0BB8, 0x452A, {0x93, 0xC9, 0x72, 0x64, 0x1B, 0x76, 0xCF, 0xB7}};
// {0B598324-1F38-4E84-900E-9CC5E3E31B6C}
inline constexpr IID IID_ILumetraLauncher = {
    0x0B598324, 0x1F38, 0x4E84, {0x90, 0x0E, 0x9C, 0xC5, 0xE3, 0xE3, 0x1B, 0x6C}};
// {E77689E1-D885-42CE-87A6-8E01AF50CDA0}
inline constexpr IID DIID__ILumetraLauncherEvents = {
    0xE77689E1, 0xD885, 0x42CE, {0x87, 0xA6, 0x8E, 0x01, 0xAF, 0x50, 0xCD, 0xA0}};
// {B1E4B3CC-431E-4321-B24F-EE4B5F59B366}
inline constexpr GUID LIBID_LumetraLauncherAXLib = {
    0xB1E4B3CC, 0x431E, 0x4321, {0xB2, 0x4F, 0xEE, 0x4B, 0x5F, 0x59, 0xB3, 0x66}};
// {2FA1743F-7B91-4AC7-B6D3-8AB19CC119E4}
inline constexpr GUID APPID_LumetraLauncherAX = {
    0x2FA1743F, 0x7B91, 0x4AC7, {0xB6, 0xD3, 0x8A, 0xB1, 0x9C, 0xC1, 0x19, 0xE4}};

inline constexpr char16_t kLauncherTypeLibName[] = u"LumetraLauncherAXLib";

// Dispatch ids of ILumetraLauncher (9 is not used) and of the event.
enum : DISPID {
    DISPID_LL_KEY = 2,
    DISPID_LL_COMPONENTPATH = 3,
    DISPID_LL_COMMTHREADCOUNT = 4,
    DISPID_LL_ERRORFILE = 5,
    DISPID_LL_ONLYONE = 6,
    DISPID_LL_GLOBALVALUE = 7,
    DISPID_LL_SPLASHIMAGE = 8,
    DISPID_LL_COMMTHREADWAITTIME = 10,
    DISPID_LL_VERSION = 11,
    DISPID_LL_SHOWINITERROR = 12,
    DISPID_LL_USEWININET = 13,
    DISPID_LL_ENGINESETUPKEY = 14,
    DISPID_LL_SPLASHMESSAGE = 15,
    DISPID_LL_MAKESHORTCUT = 16,
    DISPID_LL_LAUNCH = 17,
    DISPID_LL_DOWNLOAD = 18,
    DISPID_LL_ADDWEBINFO = 19,
    DISPID_LL_ISEXISTSHORTCUT = 20,
    DISPID_LL_GETENGINEVERSION = 21,
    DISPID_LL_DELETESHORTCUT = 22,
    DISPID_LL_BJSON = 23,
    DISPID_LL_EVENT_ERROR = 1,
};

// The status bits the control's class registers (MiscStatus\1): recompose
// on resize, can't link inside, inside-out, activate when visible,
// invisible at run time, set client site first.
inline constexpr uint32_t kLauncherMiscStatus = 0x20591;

inline constexpr IID IID_IHttpNegotiate = {
    0x79EAC9D2, 0xBAF9, 0x11CE, {0x8C, 0x82, 0x00, 0xAA, 0x00, 0x4B, 0xA9, 0x0B}};
inline constexpr IID IID_IAuthenticate = {
    0x79EAC9D0, 0xBAF9, 0x11CE, {0x8C, 0x82, 0x00, 0xAA, 0x00, 0x4B, 0xA9, 0x0B}};
inline constexpr IID IID_IHttpSecurity = {
    0x79EAC9D7, 0xBAFA, 0x11CE, {0x8C, 0x82, 0x00, 0xAA, 0x00, 0x4B, 0xA9, 0x0B}};
inline constexpr IID IID_IObjectWithSite = {
    0xFC4801A3, 0x2BA9, 0x11CF, {0xA2, 0x29, 0x00, 0xAA, 0x00, 0x3D, 0x73, 0x52}};

class IHttpNegotiate : public IUnknown {
public:
    // additional: task memory (CoTaskMemAlloc) the caller frees, or null.
    virtual HRESULT BeginningTransaction(LPCWSTR url, LPCWSTR headers, DWORD reserved, LPWSTR* additional) = 0;
    virtual HRESULT OnResponse(DWORD code, LPCWSTR responseHeaders, LPCWSTR requestHeaders, LPWSTR* additional) = 0;

protected:
    ~IHttpNegotiate() = default;
};

class IAuthenticate : public IUnknown {
public:
    virtual HRESULT Authenticate(HWND* window, LPWSTR* user, LPWSTR* password) = 0;

protected:
    ~IAuthenticate() = default;
};

class IHttpSecurity : public IWindowForBindingUI {
public:
    virtual HRESULT OnSecurityProblem(DWORD problem) = 0;

protected:
    ~IHttpSecurity() = default;
};

class IObjectWithSite : public IUnknown {
public:
    virtual HRESULT SetSite(IUnknown* site) = 0;
    virtual HRESULT GetSite(REFIID iid, void** site) = 0;

protected:
    ~IObjectWithSite() = default;
};
