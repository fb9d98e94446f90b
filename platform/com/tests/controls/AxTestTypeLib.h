// The type library of the tests' controls, "AxTestLib", as the tables the
// COM layer builds type information from. The indexes of its types are
// their HREFTYPEs.
#pragma once

#include "platform/com/TypeInfo.h"

namespace ax_test {

enum TypeIndex : HREFTYPE {
    kOleColor = 0,
    kFontDisp = 1,
    kPictureDisp = 2,
    kShadeEnum = 3,
    kControlInterface = 4,
    kControlEvents = 5,
    kControlClass = 6,
    kGridInterface = 7,
    kGridClass = 8,
    kWindowlessClass = 9,
    kWindowedClass = 10,
    kInvisibleClass = 11,
    kSignEnum = 12,
};

// Member ids of the control's interface.
enum : DISPID {
    kItemId = 0,
    kTextId = 1,
    kBackColorId = 3,
    kFontId = 4,
    kShadeId = 5,
    kPictureId = 6,
    kAppendId = 10,
    kSwapId = 11,
    kFailId = 12,
    kSumId = 13,
    kSetShadeId = 14,
    kTakeFlagsId = 15,
    kHiddenId = 20,
    kClickedId = 1,
    kChangedId = 2,
};

inline constexpr CLSID kControlClsid = {0xA7000001, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
inline constexpr CLSID kGridClsid = {0xA7000002, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
// The hosted controls of AxSiteControl.h, on the control's interfaces.
inline constexpr CLSID kWindowlessClsid = {0xA7000021, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
inline constexpr CLSID kWindowedClsid = {0xA7000022, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
inline constexpr CLSID kInvisibleClsid = {0xA7000023, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
inline constexpr IID kControlIid = {0xA7000011, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
inline constexpr IID kEventsIid = {0xA7000012, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
inline constexpr IID kGridIid = {0xA7000013, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};

// The tables of "AxTestLib".
ComTypeLibTable AxTestTypeLibTable();
// Registers the library (again) and answers one type of it, counted.
ITypeInfo* LoadAxTestTypeInfo(HREFTYPE index);

}  // namespace ax_test
