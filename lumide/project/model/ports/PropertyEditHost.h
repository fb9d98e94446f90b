// The property pane and its neighbours as a property edit written into a
// project file sees them: the pane's pseudo state, the row's value check
// of the view that shows the object, the dataset contents writer, the
// query and image panes and the screen box that follow an edit. Without a
// host an edit uses the enabled state, takes every value and tells no one.
#pragma once

class CTiObject;
class CTiPropGridItem;
class CTiUndoItem;
class Cy_Object;

namespace lumide::project {

class PropertyEditHost {
public:
    virtual ~PropertyEditHost() = default;
    // The property pane's pseudo state: its number and its text ("" for
    // the enabled state).
    virtual int GetPseudoState() { return 0; }
    virtual const char* GetPseudoText() { return ""; }
    // The row's value check; false refuses the value.
    virtual bool CheckRowValue(CTiObject*, CTiPropGridItem*, const char*) { return true; }
    // A dataset's contents (row kind 108) written with the undo list and
    // area; negative on failure.
    virtual int WriteDatasetContents(CTiObject*, CTiPropGridItem*, CTiUndoItem*, int) { return -1; }
    // The engine object a choice row's entry of the text carries, or null.
    virtual Cy_Object* GetChoiceObject(CTiPropGridItem*, const char*) { return nullptr; }
    // The query pane shows the object's statement again when it shows it.
    virtual void RefreshQueryPane(Cy_Object*) {}
    // The image pane follows the edited object.
    virtual void ShowObjectImage(CTiObject*) {}
    // A screen got a new name: the views are told with the application's
    // theme id, and the main frame's screen box is refilled.
    virtual void OnScreenRenamed(const char*, const char*) {}
};

} // namespace lumide::project
