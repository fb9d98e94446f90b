// Object helpers of the IDE control library: whether a class or object is
// a visible component, the top of an object's super chain, the text of an
// object-valued property, and the script-prototype, availability and
// tooltip answers that the property grid and the script assistant show.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumstrings/strings/CString.h"

#include "lumbase/object/Cy_Object.h"

#include <cstdint>

struct _MAP_OBJPROP_INFO;
class Cy_ClassObjectBase;
class Cy_Component;
class Cy_Object;
class Cy_PlatformGlobal;
class Cy_XmlNode;
class Cy_Variant;
class CTiObject;

// Bits of a property row's flag word that the filters read.
enum : uint32_t {
    TI_PROP_STYLE = 0x08,
    TI_PROP_HIDDEN_20 = 0x20,
    TI_PROP_READONLY = 0x40,
    TI_PROP_HIDDEN_80 = 0x80,
    TI_PROP_POSITION = 0x400,
    TI_PROP_STYLEVIEW = 0x1000,
    TI_PROP_HIDDEN_10000 = 0x10000,
    TI_PROP_HIDDEN_10000000 = 0x10000000,
};
// The design editor number of a row (37: not in the normal view, 107: an
// inner dataset, 117: never turned into text through its object).
int TiRowEditType(const _MAP_OBJPROP_INFO* row);

bool isVisibleProp(const _MAP_OBJPROP_INFO* const* row, bool styleView);
bool isVisibleStyleProp(const _MAP_OBJPROP_INFO* const* row, bool styleOnly);
// A filtered copy of the object's property map (mask bits: 0x02 style
// view, 0x08 and 0x20 drop read-only rows, 0x10 with 0x20 keep 0x20 rows,
// 0x10 or 0x20 append the method rows); a null map for a null object.
Cy_ObjectMapPtr GetObjPropertyMap(Cy_Object* object, uint32_t mask, bool methodKindOnly);

// The map of a temporary instance of the class (destroyed again); a null
// map for a null class object.
Cy_ObjectMapPtr GetObjPropertyMap(Cy_ClassObjectBase* classObject);
Cy_ObjectMapPtr GetObjMethodMap(Cy_ClassObjectBase* classObject);
// The rows of the object and its super chain (class objects: their
// instance maps up the base classes), the most derived row of a name kept.
Cy_ObjectMapPtr GetDerivedPropertyMap(Cy_Object* object);
int IsExistProperty(Cy_Object* object, const char* name, int withVariables);
// 1 when a row matches without regard to case; the name takes its spelling.
int GetProperPropID(Cy_Object* object, Cy_XString& name);
// Every attribute onto the object: "id" names it, any other sets the
// property of the row's spelling to the attribute text.
void SetPropertiesByAttr(Cy_Object* object, Cy_XmlNode& element);
Cy_ClassObjectBase* GetClassObjectBase(const char* className, const char* typeDefinition,
                                       Cy_PlatformGlobal* global, int request);
Cy_XString GetObjectClassName(Cy_ClassObjectBase* classObject, int base);
// The class of the first visible component class (the registered ones,
// then those the type definition lists) whose comma-separated style type
// names hold the name exactly; empty when none or without a global.
Cy_XString GetObjectClassName(const char* styleTypeName, const char* typeDefinition,
                              Cy_PlatformGlobal* global, int base);
int IsObjectType(Cy_ClassObjectBase* classObject);
int IsObjectType(Cy_Object* object);
// The component's embedded dataset (named exactly "innerdataset") behind
// its first dataset-reference row (of that name when given), or null.
Cy_Object* GetInnerDataset(Cy_Object* object, const char* property);
// The inner dataset, made as the object's child for the element when it
// has none (and, with a property, set as that property's value); null when
// it cannot be made. An object that no parent makes children for (a tray's
// popup menu) holds a "Dataset" element's dataset itself: it becomes the
// value of the property, or of the object's first dataset-reference row.
Cy_Object* CreateInnerDataset(Cy_Object* object, Cy_XmlNode* element, const char* property);
// Writes the style value in effect for a path ("style.color" or "color")
// in the pseudo state into the component's own style: 0 when done (also
// when there is nothing to copy), -1 without an engine object, path, row
// or visual object.
int CopyToCurrentStyle(CTiObject* object, const char* path, int pseudo);
// The row of a dotted path's last part, walking object-valued properties;
// a style object lacking the row hands the question back to the object.
_MAP_OBJPROP_INFO* FindPropertyInfo(Cy_Object* object, const char* path);
// A property for a pseudo state (1, the normal state, when the name is
// unknown): style properties through the component's style; -1 for a null
// object or an empty name.
int GetObjProperty(Cy_Object* object, const char* name, Cy_Variant& value, const char* pseudo);
// The value as the style view shows it: a compound value's text, else the
// style value in effect; -1 when the name has no row.
int GetObjStyleProperty(Cy_Object* object, const char* name, Cy_Variant& value, const char* pseudo);
int GetIntellisenseType(int flag1, int flag2, int flag3, int code, int nodeKind);

int IsVisibleObject(Cy_ClassObjectBase* classObject);
int IsVisibleObject(Cy_Object* object);
Cy_Object* GetSuperObject(Cy_Object* object);
Cy_Component* Ti_object_safe_cast(Cy_Object* object);
bool GetObjectValueStr(Cy_Object* value, Cy_XString& text, Cy_Object* owner, const char* property);
// The name a collection member goes by (its stored "id"): its object name,
// or for a content item (a panel's or splitter's item, which keeps no
// object name) its item name; setting it sets the one the member keeps.
Cy_XString GetElementName(Cy_Object* element);
void SetElementName(Cy_Object* element, const char* name);
bool isSamePrototype(const char* a, const char* b);
int GetShowModeType(int code);
int GetShowModeType(int, int, int, int code);
CString GetObjectTypeTooltip(int code, const CString& description, const CString& remark);
