// The type library of the tests' chart control, "ChartFxTestLib", as the
// tables the COM layer builds type information from: the control's dual
// interface with its twenty indexed collections (each a read-only
// property answering a dispatch object) and a text property, the
// collections' own interfaces (an "Item" of one index, or of two for the
// series-and-point collections), a source interface and the coclass. The
// indexes of its types are their HREFTYPEs.
#pragma once

#include "platform/com/TypeInfo.h"

#include <array>

namespace chartfx_test {

enum TypeIndex : HREFTYPE {
    kItemsInterface = 3,
    kItemsPairInterface = 4,
    kChartInterface = 5,
    kChartEvents = 6,
    kChartClass = 7,
};

// Member ids: the collections from kFirstCollectionId in the order of
// kCollectionNames, "Title" after them.
enum : DISPID {
    kItemId = 0,
    kFirstCollectionId = 100,
    kTitleId = 130,
    kChartClickId = 1,
};

// The collections, in the order the chart component lists its pairs.
inline constexpr std::array<const char16_t*, 20> kCollectionNames = {
    u"Axis",   u"Commands", u"ConditionalAttributes", u"ConstantLines", u"DataType", u"Extensions", u"IniValue",
    u"KeyLeg", u"Legend",   u"Panes",                 u"Point",         u"Series",   u"SerKey",     u"SerLeg",
    u"Stripes", u"Titles",  u"ToolBarObj",            u"Value",         u"XValue",   u"YLeg",
};
// Whether a collection's "Item" takes two indexes (series, point).
bool IsPairCollection(const std::u16string& name);

inline constexpr CLSID kChartClsid = {0xA7000101, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
inline constexpr IID kChartIid = {0xA7000111, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
inline constexpr IID kChartEventsIid = {0xA7000112, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
inline constexpr IID kItemsIid = {0xA7000113, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
inline constexpr IID kItemsPairIid = {0xA7000114, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};

// The tables of "ChartFxTestLib".
ComTypeLibTable ChartFxTypeLibTable();
// Registers the library (again) and answers one type of it, counted.
ITypeInfo* LoadChartFxTypeInfo(HREFTYPE index);

}  // namespace chartfx_test
