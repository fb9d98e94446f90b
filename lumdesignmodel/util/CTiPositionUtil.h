// CTiPositionUtil: the static position operations of the form designer,
// the property grid and the project objects: which names are position
// properties, moving side values between an engine object and its element,
// rewriting the older position attributes into the current ones, and
// percentages of a rectangle inside its parent.
//
// Position vocabulary: the six sides "left", "top", "width", "height",
// "right", "bottom" (one attribute each from format 1.3 on); "position"
// (the kind alone now, five blank-separated fields formerly); the first
// form "position1" with "anchor", the second form "position2" whose text is
// the kind and side tokens ("l:10px w:50%"); "positiontype" names which
// form is authoritative.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>
#include <span>

struct _xmlNode;
class Cy_Object;
class CTiObject;
struct Cy_Rect;

class CTiPositionUtil {
public:
    // The six side names, in their order.
    static std::span<const char* const> Sides();
    static int IsPositionID_V13(const char* id);
    static int IsPositionID(const char* id, int withType, int withAnchor);
    static int GetPosition2UnitIndex(Cy_Object* object, const char* unit);
    static Cy_XString GetPosition2Unit(Cy_Object* object, int index);
    static Cy_XString GetSwapPositionID(const char* id, int unused = 0);
    static int GetLayoutRect(_xmlNode* layout, Cy_Rect& rect);
    static int ComparePositionPropertyIndex(const char* a, const char* b);
    static Cy_XString GetPercentValue(const Cy_Rect& parent, const Cy_Rect& child, const char* side);
    static int IsPositionProperty(Cy_Object* object, const char* name);
    // The position rows of the object's top super object in map order; a
    // composite instance's own rows follow.
    static Cy_XStrArray GetPositionTypeProperty(Cy_Object* object);
    // A double becomes its "%0.2f" text with the unit of the index.
    static Cy_Variant GetPosition2Value(const Cy_Variant& value, Cy_Object* object, int unitIndex);
    static int IsComparePositionType(Cy_Object* object, const char* id, Cy_XString& swapped);
    static int HasPositionProperty(_xmlNode* element);
    static int RemovePositioinAttr(_xmlNode* element, int unused = 0);
    static int ConvertNodeByPositionProperty(Cy_Object* object, _xmlNode* element);
    static int ConvertPositionPropertyByNode(Cy_Object* object, _xmlNode* element);
    static int MakePositionStringByPositionProperty(_xmlNode* element, Cy_XString& text, int secondForm);
    static int ConvertNodeByPositionType(Cy_Object* object, _xmlNode* element);
    static int SetInitPosition(CTiObject* object, _xmlNode* element);
    static int ConvertNewPositionByPosition2Value(_xmlNode* element, const char* token);
    static int PositionMigration(_xmlNode* element);

    // First form (position and anchor texts) to the second in a parent
    // rectangle, and back; the rectangle may come from a layout element or
    // from a position text. 1, or 0 without a rectangle.
    static int ConvertValueForPosition2(const char* position, const char* anchor, const Cy_Rect& parent,
                                        Cy_XString& out);
    static int ConvertValueForPosition2(const char* position, const char* anchor, _xmlNode* layout, Cy_XString& out);
    static int ConvertValueForPosition2(const char* position, const char* anchor, const char* rectangle,
                                        Cy_XString& out);
    static int ConvertValueForPosition(const char* position2, const Cy_Rect& parent, Cy_XString& position,
                                       Cy_XString& anchor);
    static int ConvertValueForPosition(const char* position2, _xmlNode* layout, Cy_XString& position,
                                       Cy_XString& anchor);
    static int ConvertValueForPosition(const char* position2, const char* rectangle, Cy_XString& position,
                                       Cy_XString& anchor);

    // An edit of the position form that is not the authoritative one,
    // turned into the properties and values to set instead: a position2
    // edit becomes position1 and anchor, a position1 or anchor edit becomes
    // position2, converted in the layout's rectangle (or the parent form's
    // client rectangle without a layout). An edit of the authoritative form
    // is appended unchanged. 1 with names and values appended, else 0.
    static int GetSwapPositionValue(Cy_Object* object, const char* path, const char* value, Cy_XStrArray& names,
                                    Cy_XStrArray& values, _xmlNode* layout);
};
