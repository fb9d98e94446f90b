// The editors of a component's structured contents and of linked forms:
// which editor serves which component, what it is given and what is done
// with its result (CQDFormCtrl::OpenContentsEditor, ContentsEditors.cpp).
//
// The editors themselves (the grid's formats, the splitter's and chart's
// formats, the dataset pane, the inner-dataset editor, the property pane's
// setter) are the frame's; they reach the canvas through ContentsEditorSite,
// whose empty members answer as a cancelled or absent editor does.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinDef.h"

#include <functional>

class CTiObject;
class Cy_Object;
struct _xmlNode;

namespace lumide::formedits {

// What a formats editor is given.
struct ContentsEditorRequest {
    CTiObject* item = nullptr;
    Cy_Object* component = nullptr;
    // The component's `Formats` element (made when it was missing).
    _xmlNode* formats = nullptr;
    // The grid's bound dataset (its `binddataset`), or null.
    Cy_Object* dataset = nullptr;
    Cy_XString formatId;
    // The grid's `position1` object, or null.
    Cy_Object* position = nullptr;
    bool readOnly = false;
    // The form document's caption.
    Cy_XString caption;
};

struct ContentsEditorSite {
    // The grid, splitter and chart editors: true on OK, formats then holds
    // the editor's formats text (given the element's text before).
    std::function<bool(const ContentsEditorRequest& request, Cy_XString& formats)> editGrid;
    std::function<bool(const ContentsEditorRequest& request, Cy_XString& formats)> editSplitter;
    std::function<bool(const ContentsEditorRequest& request, Cy_XString& formats)> editChart;
    // The property pane's setter of a component property: written with the
    // view's undo group and an undo point; false when refused.
    std::function<bool(CTiObject* item, const char* property, const Cy_XString& value)> setProperty;
    // The dataset pane shows the dataset's item; the dataset contents pane
    // (3918) is shown; whether the keyboard focus is already in it.
    std::function<void(Cy_Object* dataset)> showDatasetItem;
    std::function<void()> showDatasetContentsPane;
    std::function<bool()> isDatasetContentsFocused;
    // Whether the property pane shows the object; its `items` row presses
    // its in-place button 100.
    std::function<bool(Cy_Object* object)> isShownInPropertyPane;
    std::function<void()> pressItemsButton;
    // The project pane opens an SQL statement or connection of the form.
    std::function<void(Cy_Object* object)> openSqlStatement;
    std::function<void(Cy_Object* object, const Cy_XString& formPath)> openSqlConnection;
    // The inner-dataset editor of a component property: its answer.
    std::function<int(Cy_Object* component, const Cy_XString& property)> editInnerDataset;
    // The main frame opens a file.
    std::function<void(const Cy_XString& path)> openFile;
};
ContentsEditorSite& GetContentsEditorSite();

// "Open the linked form?"
inline constexpr const char* kOpenLinkedFormQuestion = "Open the linked form?";

}  // namespace lumide::formedits
