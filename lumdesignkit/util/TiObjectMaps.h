// Object helpers of the IDE control library: whether a class or object is
// a visible component, the top of an object's super chain, the text of an
// object-valued property, and the script-prototype, availability and
// tooltip answers that the property grid and the script assistant show.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/mfc/CString.h"

class Cy_ClassObjectBase;
class Cy_Component;
class Cy_Object;

int IsVisibleObject(Cy_ClassObjectBase* classObject);
int IsVisibleObject(Cy_Object* object);
Cy_Object* GetSuperObject(Cy_Object* object);
Cy_Component* Ti_object_safe_cast(Cy_Object* object);
bool GetObjectValueStr(Cy_Object* value, Cy_XString& text, Cy_Object* owner, const char* property);
bool isSamePrototype(const char* a, const char* b);
int GetShowModeType(int code);
int GetShowModeType(int, int, int, int code);
CString GetObjectTypeTooltip(int code, const CString& description, const CString& remark);
