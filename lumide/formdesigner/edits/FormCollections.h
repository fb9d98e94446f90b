// The element writers of properties that hold objects: a chart's
// sub-objects (board, legend, title, axes), its series set, and the item
// collections of panels, splitters, tray menus and animations. After such
// a property changed in the engine, its writer puts the objects' state into
// the component's element as child elements and records the contents
// replaced (action 6) through the recorder.
//
// Element layout under the component's element ("name" is the property's):
//   sub-object   <TypeName id="name" attr.. style=".."/>
//   object array <ArrayType id="name"> <ItemClass id="item" attr.. style=".."/>... </ArrayType>
//   items        <CollectionType id="name"> <ItemClass id="item" attr../>... </CollectionType>
// Sub-objects and array items carry the non-style properties the grid
// shows that differ from their defaults, and a visual one a style
// attribute (written even when empty); collection items carry every shown
// property with a value. In a collection of animations each item is named
// by its own type, and a transition animation holds its own property
// items nested as <TransitionPropItems id="items">.
#pragma once

struct _xmlNode;
class CTiObject;
class Cy_Object;
class Cy_PlatformGlobal;

namespace lumide::formcollections {

inline constexpr int kActionContents = 6;

class CollectionsRecorder {
public:
    virtual ~CollectionsRecorder() = default;
    // Action 6 for the engine object: a copy of the element the write
    // replaces (null when there was none) and the element written.
    virtual void RecordContents(Cy_Object* object, _xmlNode* before, _xmlNode* after) = 0;
};

// Each answers 1 when it wrote the element, 0 otherwise (no element, a
// value of another kind). global is the design form's engine, where the
// item classes are looked up.
int WriteSubObjectElement(CTiObject* item, const char* name, CollectionsRecorder& recorder);
int WriteObjectArrayElement(CTiObject* item, const char* name, Cy_PlatformGlobal* global, CollectionsRecorder& recorder);
int WriteItemsElement(CTiObject* item, const char* name, Cy_PlatformGlobal* global, CollectionsRecorder& recorder);

}  // namespace lumide::formcollections
