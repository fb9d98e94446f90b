// Colours and fonts of OLE controls: OLE_COLOR with OleTranslateColor, and
// the standard font object (IFontDisp) made by OleCreateFontIndirect.
//
// The font object is scripted through IDispatch with the standard member
// ids: "Name" 0, "Size" 2 (currency, points), "Bold" 3, "Italic" 4,
// "Underline" 5, "Strikethrough" 6, "Weight" 7, "Charset" 8. Setting
// "Bold" sets the weight to 700 or 400, and a weight of 600 or more reads
// as bold.
#pragma once

#include "platform/com/OleAuto.h"

using OLE_COLOR = DWORD;
using COLORREF = DWORD;

// A colour with 0x80 in its high byte names a system colour by its low
// byte (GetSysColor); a high byte of 0 is a colour itself. Others, and a
// system colour index past the table, E_INVALIDARG. palette is ignored.
HRESULT OleTranslateColor(OLE_COLOR color, void* palette, COLORREF* rgb);

struct FONTDESC {
    UINT cbSizeofstruct;
    LPOLESTR lpstrName;
    CY cySize;
    SHORT sWeight;
    SHORT sCharset;
    BOOL fItalic;
    BOOL fUnderline;
    BOOL fStrikethrough;
};

enum : DISPID {
    DISPID_FONT_NAME = 0,
    DISPID_FONT_SIZE = 2,
    DISPID_FONT_BOLD = 3,
    DISPID_FONT_ITALIC = 4,
    DISPID_FONT_UNDER = 5,
    DISPID_FONT_STRIKE = 6,
    DISPID_FONT_WEIGHT = 7,
    DISPID_FONT_CHARSET = 8,
};

// A new font object from the description, asked for iid (IID_IUnknown,
// IID_IDispatch, IID_IFontDisp). The name is copied.
HRESULT OleCreateFontIndirect(const FONTDESC* description, REFIID iid, void** object);
