// The inner datasets of an application's objects edited in the contents
// editor from the property pane: a tray popup menu's items (the property's
// in-place button) and an application menu's or tray menu's dataset. The
// editor itself and what becomes of the result outside the object are the
// port's (the form designer's InnerDatasetPort, whose shape the form road
// shares). They stand here, beside the form road they use, since the
// views may not reach into the form designer.
#pragma once

#include <string>

class CTiObject;
class Cy_Object;

namespace lumide::formbindings {
class InnerDatasetPort;
}

namespace lumide::views {

// The class of the object (its outermost super-object for user classes)
// has a property of the inner-dataset kind (type 107) with a name; name,
// when given, takes the first such property's.
bool HasInnerDatasetProperty(Cy_Object* object, std::string* name = nullptr);

// The contents editor over the inner dataset that the named property of
// the shown engine object holds (a tray popup menu of the tray object):
// it starts from the property's dataset, else from the popup's "Dataset"
// element inside the tray; on OK the object's inner dataset takes the
// result and the property and the properties named like its columns are
// set. 1 when the editor was shown (also when cancelled) and the result
// applied, 0 when nothing was done or the property refused the value.
int EditPropertyInnerDataset(Cy_Object* object, const char* property, CTiObject* tray,
                             formbindings::InnerDatasetPort& port);

// The contents editor over an application object's inner dataset (the
// project object's element and its "Dataset"): on OK the element's
// "Dataset" is replaced by the result as one undo step (area 15 for an
// application menu, 17 for a tray's), and the property and the column
// properties are set through the project object. 1 when the editor was
// shown (also when cancelled), 0 otherwise.
int EditInnerDataset(CTiObject* object, const char* property, formbindings::InnerDatasetPort& port);

} // namespace lumide::views
