// Inner datasets: the `Dataset` element inside a component's element that
// feeds its inner-kind dataset property (a combo's or list box's
// `innerdataset`, a chart's `binddataset`), edited through the contents
// editor; and the references "@<id>" that layouts hold to datasets,
// rewritten when a dataset gets a new id.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <functional>
#include <string>
#include <vector>

struct _xmlNode;
class CTiFDLItem;
class CTiObject;
class CTiUndoItem;
class Cy_Object;

namespace lumide::formbindings {

// The non-empty ids of the `Column` children (name without case) of the
// dataset element's `ColumnInfo`, in order; the count.
int ListColumnIds(_xmlNode* dataset, std::vector<Cy_XString>& out);

// The text a BLOB cell stands for: its Base64 (blanks between the digits
// allowed, the padding only at the end) decoded to text an element can
// hold (UTF-8 of characters XML allows); false, out untouched, otherwise.
bool DecodeBlobCell(const std::string& cell, std::string& out);

// A column's cells in every `Row` of rows when its type goes from or to
// BLOB: to BLOB a cell's text becomes the Base64 of its bytes; from BLOB
// the Base64 gives way to the text it stands for. A cell that does not
// decode keeps its text, and keptLine gets "The value of column 'a' in row
// 2 of dataset 'ds1' is not valid Base64 and keeps its text.".
void ConvertBlobCells(_xmlNode* rows, const std::string& id, bool toBlob, const std::string& dataset,
                      const std::function<void(const std::string&)>& keptLine);

// What rewriting needs of the property pane: its object, and its
// `innerdataset` row shown again with a new value.
class DatasetReferencePort {
public:
    virtual ~DatasetReferencePort() = default;
    virtual Cy_Object* ShownObject() { return nullptr; }
    virtual Cy_XString ShownInnerDataset() { return Cy_XString(); }
    virtual void ShowInnerDataset(const Cy_XString& /*id*/) {}
    // Mode 0 is about to rewrite a reference in this layout of the
    // container (told before each rewrite): the moment to keep a copy of
    // the layout as it was, for Undo.
    virtual void WillRewrite(Cy_Object* /*container*/, _xmlNode* /*layout*/) {}
};

// The references "@old" to a dataset in the `innerdataset` values of the
// object's and its children's entries in every layout of their
// containers: mode 0 rewrites them to "@new", mode 1 only tests (and looks
// at the first layout only). 1 when a reference was found, else 0.
int RewriteDatasetReferences(CTiFDLItem* form, int mode, Cy_Object* object, const Cy_XString& oldId,
                             const Cy_XString& newId, DatasetReferencePort& port);

// What the inner-dataset edit needs of the IDE: the contents editor, the
// property pane's mode and rows, where the value goes outside the default
// layout, the undo group and the source page.
class InnerDatasetPort {
public:
    virtual ~InnerDatasetPort() = default;
    // The contents editor over the component's element and its `Dataset`
    // child (null when none): true on OK with the edited content's root.
    virtual bool EditContents(Cy_Object* /*component*/, _xmlNode* /*element*/, _xmlNode* /*dataset*/,
                              _xmlNode*& /*result*/)
    {
        return false;
    }
    // The property grid's mode: 0 ordinary, 4 initial values.
    virtual int PropertyGridMode() { return 0; }
    virtual bool IsNonDefaultLayoutShown() { return false; }
    // The reference stored as an initial value or as a layout value.
    virtual int StoreInitValue(CTiObject* /*item*/, const Cy_XString& /*name*/, const Cy_XString& /*value*/)
    {
        return 0;
    }
    virtual int StoreLayoutValue(CTiObject* /*item*/, const Cy_XString& /*name*/, const Cy_XString& /*value*/)
    {
        return 0;
    }
    virtual CTiUndoItem* UndoGroup() { return nullptr; }
    virtual void CommitUndoGroup() {}
    virtual void RefreshPropertyRow(const char* /*name*/) {}
    virtual void UpdateSourceFromDesign() {}
};

// The contents editor over the component's inner dataset (the property of
// type 107 named): on OK its `Dataset` child takes the result (recorded as
// action 6), the inner dataset object is found or made, and the property
// refers to it (as an initial value, a layout value or the property
// itself); in the default layout and the ordinary mode, the component's
// properties named like the new columns take the columns' ids. 1 when the
// editor was shown (also when cancelled), 0 otherwise.
int EditInnerDataset(CTiFDLItem* form, Cy_Object* component, const Cy_XString& property, InnerDatasetPort& port);

}  // namespace lumide::formbindings
