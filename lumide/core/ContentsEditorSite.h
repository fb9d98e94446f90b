// ContentsEditorSite: what the design canvas's contents editors need of
// the frame: the formats editors of the grid, splitter and chart, the
// property pane's setter and items button, the dataset panes, the project
// pane's SQL editors, the inner-dataset editor and the frame's file
// opening. The assembly implements it and hands it to every form view it
// makes, which passes it to its canvas; a canvas made without one gets the
// answers below, each as a cancelled or absent editor answers.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <optional>

class CTiObject;
class Cy_Object;

namespace lumide::formedits {
struct ContentsEditorRequest;
}

namespace lumide {

class ContentsEditorSite {
public:
    virtual ~ContentsEditorSite() = default;
    // The grid, splitter and chart editors: true on OK, formats then holds
    // the editor's formats text (given the element's text before).
    virtual bool EditGrid(const formedits::ContentsEditorRequest& /*request*/, Cy_XString& /*formats*/)
    {
        return false;
    }
    virtual bool EditSplitter(const formedits::ContentsEditorRequest& /*request*/, Cy_XString& /*formats*/)
    {
        return false;
    }
    virtual bool EditChart(const formedits::ContentsEditorRequest& /*request*/, Cy_XString& /*formats*/)
    {
        return false;
    }
    // The property pane's setter of a component property: written with the
    // view's undo group and an undo point; false when refused.
    virtual bool SetProperty(CTiObject* /*item*/, const char* /*property*/, const Cy_XString& /*value*/)
    {
        return false;
    }
    // The dataset pane shows the dataset's item; the dataset contents pane
    // (3918) is shown; whether the keyboard focus is already in it.
    virtual void ShowDatasetItem(Cy_Object* /*dataset*/) {}
    virtual void ShowDatasetContentsPane() {}
    virtual bool IsDatasetContentsFocused() { return false; }
    // Whether the property pane shows the object; its `items` row presses
    // its in-place button 100.
    virtual bool IsShownInPropertyPane(Cy_Object* /*object*/) { return false; }
    virtual void PressItemsButton() {}
    // The project pane opens an SQL statement or connection of the form.
    virtual void OpenSqlStatement(Cy_Object* /*object*/) {}
    virtual void OpenSqlConnection(Cy_Object* /*object*/, const Cy_XString& /*formPath*/) {}
    // The inner-dataset editor of a component property: its answer; none:
    // the canvas's own editor road.
    virtual std::optional<int> EditInnerDataset(Cy_Object* /*component*/, const Cy_XString& /*property*/)
    {
        return std::nullopt;
    }
    // The main frame opens a file.
    virtual void OpenFile(const Cy_XString& /*path*/) {}
};

}  // namespace lumide
