// The two page interfaces an embedded control asks its container for: the
// HTML document (its address and cookie text) and the control's own
// element (its attributes, which size it on the page). Only the members a
// control calls are here, in the system's order.
#pragma once

#include "platform/com/OleAuto.h"

inline constexpr IID IID_IHTMLDocument2 = {
    0x332C4425, 0x26CB, 0x11D0, {0xB4, 0x83, 0x00, 0xC0, 0x4F, 0xD9, 0x01, 0x19}};
inline constexpr IID IID_IHTMLElement = {
    0x3050F1FF, 0x98B5, 0x11CF, {0xBB, 0x82, 0x00, 0xAA, 0x00, 0xBD, 0xCE, 0x0B}};

class IHTMLDocument2 : public IDispatch {
public:
    // The document's address and its cookie text ("a=1; b=2"), as new
    // BSTRs the caller frees.
    virtual HRESULT get_URL(BSTR* url) = 0;
    virtual HRESULT get_cookie(BSTR* cookie) = 0;

protected:
    ~IHTMLDocument2() = default;
};

class IHTMLElement : public IDispatch {
public:
    // flags 1: the name is matched with its letter case.
    virtual HRESULT setAttribute(BSTR name, VARIANT value, LONG flags) = 0;

protected:
    ~IHTMLElement() = default;
};
