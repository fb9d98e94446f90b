// DesignFormPaneSite: what the design form and the canvas need of the
// property and dataset panes: the property pane emptied, its layout rows or
// one of its rows shown again, whether it shows an item, and the dataset
// pane told of contents put back. The assembly implements it; the canvas
// keeps it and hands it to the form it makes. A form or canvas made without
// one gets the answers below (no pane changes; the pane shows nothing).
#pragma once

class CTiObject;

namespace lumide {

class DesignFormPaneSite {
public:
    virtual ~DesignFormPaneSite() = default;
    virtual void ClearProperties() {}
    // The property grid's layout rows shown again (a layout check changed
    // the form's layouts).
    virtual void RefreshLayoutProperties() {}
    // Whether the property pane shows the item now.
    virtual bool PropertyPaneShows(CTiObject* /*item*/) { return false; }
    // The property pane shows one of its rows again.
    virtual void RefreshPropertyRow(const char* /*row*/) {}
    // A dataset's contents were put back: the dataset pane shows them again
    // when the contents view edits that item.
    virtual void DatasetContentsRestored(CTiObject* /*item*/) {}
};

}  // namespace lumide
