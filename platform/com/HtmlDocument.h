// The page document a control reads through its client site's container:
// the two properties the launchers and page hosts ask of IHTMLDocument2,
// its URL and its cookie. The page host answers it; a control asks its
// container for it and treats its absence as a page without a document.
//
// Only these two members are here, in a table of their own: the rest of
// the system's document interface stays out.
#pragma once

#include "platform/com/OleAuto.h"

inline constexpr IID IID_IHTMLDocument2 = {
    0x332C4425, 0x26CB, 0x11D0, {0xB4, 0x83, 0x00, 0xC0, 0x4F, 0xD9, 0x01, 0x19}};

class IHTMLDocument2 : public IDispatch {
public:
    // Both hand out a new BSTR the caller frees; E_POINTER for a null out
    // pointer.
    virtual HRESULT get_URL(BSTR* url) = 0;
    virtual HRESULT get_cookie(BSTR* cookie) = 0;

protected:
    ~IHTMLDocument2() = default;
};
