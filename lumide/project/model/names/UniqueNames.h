// How new and copied project objects are named so that no name is used
// twice, the checks of a new name or device against an item's children,
// the component id check against the type definition, and the class tests
// the property pane uses when a property changes. Name lists compare
// exactly (case-sensitive); component ids without case.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinControls.h"

#include <cstdint>
#include <vector>

class CTiTreeCtrl;
class Cy_ClassObjectBase;
class Cy_Object;
class Cy_PlatformGlobal;
struct _xmlNode;

namespace lumide::project {

inline constexpr const char* kInvalidComponentIdText = "Invalid ID ('%s').";

// base + the first free number (base0, base1, ...; width > 0 pads it),
// or with copy base_copy, then base_copy_1, base_copy_2 ... Names in use
// are the children's under a service (2), else every object's of the file
// that owns item. "" without item data or owning file; an empty base is
// "Object".
Cy_XString MakeUniqueObjectName(const CTiTreeCtrl& tree, HTREEITEM item, const char* base, int width, bool copy);
// base + the smallest number not in the list ("Image0" for none).
Cy_XString MakeUniqueNumberedName(const char* base, const std::vector<Cy_XString>* names);
// A child using the name: a screen (90) by its element's "name", any
// other child by its object's name.
bool IsNameUsedByChildItem(const CTiTreeCtrl& tree, HTREEITEM item, const char* name);
// A child whose element has that "device"; false for "".
bool IsDeviceUsedByChildItem(const CTiTreeCtrl& tree, HTREEITEM item, const char* device);
// 1 when id passes the identifier check and names no component of the
// type definition (by "id" or "classname", without case). With report the
// reason goes to the output pane: the check's message as a warning, a
// clash as an error. 0 without a type definition or its "Components".
int ValidateComponentId(const char* id, int report, int idOrName, _xmlNode* typeDefinitionRoot);
// "PropertyAnimation", "TransitionAnimation", "CompositeAnimation",
// "MoveAnimation", without case.
bool IsAnimationClassName(const char* name);
// Changing the property changes which properties the grid shows: its flags
// hold 0x100, or it is "innerdataset", "codecolumn" or "datacolumn".
bool IsPropertyGridRefreshProperty(Cy_Object* object, const char* name);
// The class's kind for toolbox and list entries: 0 invisible or
// user-defined, 1 a visible component class, 16 any other; 1 without a
// global or when the class (requested when not loaded) is not found.
int GetComponentClassKind(const char* className, Cy_PlatformGlobal* global);
// A visible component, or an instance of a visual object; false for null.
bool IsVisualObject(Cy_Object* object);
// 1 for a class that is no visible component class, 0 for one and null.
int IsNonVisualClass(Cy_ClassObjectBase* classObject);

} // namespace lumide::project
