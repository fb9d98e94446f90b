// The form view's test scene: a main frame holding form views over the
// design canvas's scene (its engine, profile and form file), the view
// host and the view's frame end recorded, and helpers that open the
// fixture's form item, or another one, in a new view.
#pragma once

#include "tests/formdesigner/canvas/FormCtrlScene.h"
#include "tests/views/doubles/HostedDocuments.h"
#include "tests/views/doubles/RecordingViewHost.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumide/controls/tab/QdZoomButtonTheme.h"
#include "lumide/formdesigner/bindings/DatasetBinding.h"
#include "lumide/formdesigner/canvas/ContentsEditors.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/engines/CQDPlatformGlobalTools.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/formdesigner/view/FormViewPanes.h"
#include "lumide/formdesigner/view/FormViewSaveTree.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/views/script/CScriptEditor.h"
#include "lummfc/frame/CFrameWnd.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinScroll.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <type_traits>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace form_design_view_test {

using namespace lumide::formview;

// A canvas host that answers the panes' messages itself: 1000 plus the
// message's low digits plus wParam, recording what reached it.
class AnsweringCanvas : public CQDFormCtrl {
public:
    AnsweringCanvas(CWnd* parent, const lumide::CanvasSites& sites, const lumide::DesignFormSites& formSites)
        : CQDFormCtrl(parent, lumide::NoSite<lumide::BindingSite>(), lumide::NoSite<lumide::ContentsEditorSite>(),
                      sites, formSites)
    {
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The answer is computed so that a test can tell which message was asked and with which
        // wParam: a message whose number ends in 42, sent with wParam 3, gives 1000 + 42 + 3 =
        // 1045. The base class does not see these three messages at all.
        if (message == kMsgPropertyChanged || message == kMsgIsIdUsed || message == kMsgIsLayoutNameUsed) {
            // The raw lParam value is stored. Where it carries a pointer, what it points to
            // belongs to the sender and may be gone once the send returns, so a test should read
            // it with care.
            heard.push_back({message, wParam, lParam});
            return LRESULT(1000 + message % 100 + wParam);
        }
        // Any other message keeps the real canvas behaviour, so the control still paints, sizes
        // and closes as usual.
        return CQDFormCtrl::WindowProc(message, wParam, lParam);
    }
    struct Heard {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    // Entries stand in order of arrival and are not cleared here; a test that checks a later step
    // clears the list or compares from a known size.
    std::vector<Heard> heard;
};

// A form view whose canvas is an AnsweringCanvas. It inherits the base constructors, so the
// fixture's MakeView can build it over the same kinds of sites as the plain view.
class AnsweringView : public CFormDesignView {
public:
    using CFormDesignView::CFormDesignView;
    // Borrowed pointer, null until MakeCanvasHost has run. The canvas itself is owned by whoever
    // received the unique_ptr, so this must not be deleted or used after the view has let its
    // canvas go.
    AnsweringCanvas* canvas = nullptr;

protected:
    std::unique_ptr<CQDFormCtrl> MakeCanvasHost() override
    {
        auto made = std::make_unique<AnsweringCanvas>(this, GetCanvasSites(), GetDesignFormSites());
        // The address is taken before the return, because returning moves the pointer out of made
        // and converts it to the base type.
        canvas = made.get();
        return made;
    }
};

// One layout without a name, holding one button. The button covers 40 to 140 across and 30 to 70
// down, which lies inside the 400 by 300 form of FormWith, so tests can work out points on and off
// it.
constexpr char kOneLayout[] = "    <Layout>\n"
                              "      <Button id=\"A\" left=\"40\" top=\"30\" width=\"100\" height=\"40\" text=\"A\"/>\n"
                              "    </Layout>\n";

// Builds a whole form file around the given root element name. The arguments go in as they are,
// without escaping, so layouts must be well-formed XML that fits inside a Form element. With "FDL"
// and "1.5" the root element reads FDL with version 1.5, and the layout is kOneLayout.
inline std::string FormWith(const char* root, const char* version, const char* layouts = kOneLayout)
{
    std::string text = std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<") + root;
    // A null version leaves the attribute out altogether, while an empty string would still write
    // an empty attribute; the two make different files.
    if (version)
        text += std::string(" version=\"") + version + "\"";
    text += ">\n  <Form id=\"design\" titletext=\"Orders\" left=\"0\" top=\"0\" width=\"400\" height=\"300\">\n";
    text += layouts;
    // The script follows the layouts inside the same Form element, so a form made here has a
    // script body even when layouts is empty. CDATA keeps its braces and quotes from needing
    // escapes.
    text += "    <Script type=\"vexlang5.0\"><![CDATA[function f() { return 1; }]]></Script>\n"
            "  </Form>\n</";
    // The closing tag reuses root, so opening and closing names match for whatever root is passed.
    return text + root + ">";
}

// The view host with one file item per tree item (the default one for
// any other).
class ItemsViewHost : public lumide::views::tests::RecordingViewHost {
public:
    CTiFileItem* GetTreeFileItem(HTREEITEM treeItem) override
    {
        // A lookup with find leaves the map unchanged for an unknown handle; indexing would add a
        // null entry and later hide the default item. A handle entered on purpose with a null item
        // does answer null.
        auto at = items.find(treeItem);
        return at != items.end() ? at->second : fileItem;
    }
    // Plain pointers that own nothing. Whoever adds an entry must keep the item alive as long as
    // views may look it up, as OpenOther does through the fixture's others list.
    std::map<HTREEITEM, CTiFileItem*> items;
};



// The save site of the scene's views: each answer a test sets, else the
// answer of none; with treeModel set, Save As's tree steps over it.
class SceneSaveSite : public lumide::formview::SaveAsTreeSteps {
public:
    // The base gets a function, not a model, so treeModel is read anew at each call and may be set
    // long after construction. The base is built before the treeModel member exists, so the
    // function must not be called from the base constructor. It captures this, so a copy of the
    // site would still read the original's treeModel.
    SceneSaveSite() : SaveAsTreeSteps([this] { return treeModel ? treeModel() : nullptr; }) {}

    std::optional<bool> MakeBackup() override
    {
        // Three outcomes are kept apart: no value when the test has set nothing, and true or false
        // when its function was asked. Wrapping the result keeps a false answer from looking like
        // no answer.
        return makeBackup ? std::optional<bool>(makeBackup()) : std::nullopt;
    }
    void ReloadComponent(const Cy_XString& id) override
    {
        if (reloadComponent)
            reloadComponent(id);
    }
    void ActivateFrame(CFormDesignView* view) override
    {
        if (activateFrame)
            activateFrame(view);
    }
    // Unset, this returns false and leaves path and group untouched. A test's function may write
    // both, since they are passed by reference.
    bool AskSaveAs(CString& path, CString& group) override { return askSaveAs && askSaveAs(path, group); }
    CString GroupOf(CTiFDLItem* item) override { return groupOf ? groupOf(item) : SaveAsTreeSteps::GroupOf(item); }
    void MoveFormItem(CTiFDLItem* item, const CString& group, const CString& path) override
    {
        // A function set by the test replaces the tree step entirely; the base step does not run
        // as well.
        if (moveFormItem)
            moveFormItem(item, group, path);
        else
            SaveAsTreeSteps::MoveFormItem(item, group, path);
    }
    void DeleteRecoveryCopy(const CString& path) override
    {
        // Here the base step runs just when treeModel is set, unlike MoveFormItem and KeepOldFile,
        // which fall through to the base without that check. With neither function set, the call
        // does nothing.
        if (deleteRecoveryCopy)
            deleteRecoveryCopy(path);
        else if (treeModel)
            SaveAsTreeSteps::DeleteRecoveryCopy(path);
    }
    void KeepOldFile(const CString& path, const CString& group) override
    {
        // Without a function the base step runs even when treeModel is unset; the accessor given
        // to the base in the constructor then answers null.
        if (keepOldFile)
            keepOldFile(path, group);
        else
            SaveAsTreeSteps::KeepOldFile(path, group);
    }

    // These are looked up on each call, so a test may set, replace or clear one after the view has
    // been made over the site.
    std::function<bool()> makeBackup;
    std::function<void(const Cy_XString& id)> reloadComponent;
    std::function<void(CFormDesignView* view)> activateFrame;
    std::function<bool(CString& path, CString& group)> askSaveAs;
    std::function<CString(CTiFDLItem* item)> groupOf;
    std::function<void(CTiFDLItem* item, const CString& group, const CString& path)> moveFormItem;
    std::function<void(const CString& path)> deleteRecoveryCopy;
    std::function<void(const CString& path, const CString& group)> keepOldFile;
    // Serves two ends: it supplies the model to the inherited tree steps, and its being set is
    // what lets DeleteRecoveryCopy reach the base.
    std::function<lumide::project::CBarProjectModel*()> treeModel;
};

// The format site of the scene's views: each answer a test sets, else the
// answer of none.
class SceneFormatSite : public lumide::FormatSite {
public:
    // The unset answer is 1, not 0 as for the other numeric answers in these sites, so a test that
    // needs 0 has to set pseudo.
    int Pseudo() override { return pseudo ? pseudo() : 1; }
    bool WriteRoute(CTiObject* object, const char* name, const Cy_Variant& value, bool& ok) override
    {
        // The return value and ok are two separate answers. Unset, the result is false and ok
        // keeps what the caller had put in it; a function that returns true should write ok too.
        return writeRoute && writeRoute(object, name, value, ok);
    }
    void RefreshPropertyRow(const char* name) override
    {
        if (refreshPropertyRow)
            refreshPropertyRow(name);
    }
    void RefreshStylePane() override
    {
        if (refreshStylePane)
            refreshStylePane();
    }
    void RefreshAllRows() override
    {
        if (refreshAllRows)
            refreshAllRows();
    }
    void MarkPositionRow(CTiObject* object, const char* name) override
    {
        if (markPositionRow)
            markPositionRow(object, name);
    }
    bool EditPosition(CTiObject* object, std::vector<std::pair<Cy_XString, Cy_XString>>& values) override
    {
        // values is passed by reference, so changes made by the test's function reach the caller.
        return editPosition && editPosition(object, values);
    }
    std::optional<bool> ChooseColour(COLORREF start, COLORREF& chosen) override
    {
        // No value means that nobody was asked, whereas false is an answer the test gave. chosen
        // is written by the test's function alone, so it keeps the caller's value when none is
        // set.
        return chooseColour ? std::optional<bool>(chooseColour(start, chosen)) : std::nullopt;
    }

    std::function<int()> pseudo;
    std::function<bool(CTiObject* object, const char* name, const Cy_Variant& value, bool& ok)> writeRoute;
    std::function<void(const char* name)> refreshPropertyRow;
    std::function<void()> refreshStylePane;
    std::function<void()> refreshAllRows;
    std::function<void(CTiObject* object, const char* name)> markPositionRow;
    std::function<bool(CTiObject* object, std::vector<std::pair<Cy_XString, Cy_XString>>& values)> editPosition;
    std::function<bool(COLORREF start, COLORREF& chosen)> chooseColour;
};

// The binding site of the scene's views: each answer a test sets, else
// the answer of none.
class SceneBindingSite : public lumide::BindingSite {
public:
    bool AskInnerBinding(Cy_Object* component, Cy_Object* dataset,
                         std::vector<std::pair<Cy_XString, Cy_XString>>& pairs) override
    {
        // pairs goes to the test's function by reference and is how the chosen pairs come back;
        // unset, it stays as it was and the result is false.
        return askInnerBinding && askInnerBinding(component, dataset, pairs);
    }
    _xmlNode* RunBindItemEditor(const lumide::formbindings::BindItemEditorRequest& request) override
    {
        // The node comes straight from the test's function, without a copy, so that function
        // decides which document it belongs to. Unset, the answer is null.
        return runBindItemEditor ? runBindItemEditor(request) : nullptr;
    }
    bool AskAnimationTrigger(Cy_Object* component, Cy_Object* animation, Cy_XString& trigger) override
    {
        return askAnimationTrigger && askAnimationTrigger(component, animation, trigger);
    }
    int PropertyRowType(const char* name) override { return propertyRowType ? propertyRowType(name) : 0; }
    void SetColumnList(const char* name, Cy_Object* dataset) override
    {
        if (setColumnList)
            setColumnList(name, dataset);
    }
    NamedObjects GlobalDatasets() override { return globalDatasets ? globalDatasets() : NamedObjects(); }
    const lumide::project::CQDTreeModel* ProjectTree() override { return projectTree ? projectTree() : nullptr; }
    bool EditDatasetContents(Cy_Object* component, _xmlNode* element, _xmlNode* dataset, _xmlNode*& result) override
    {
        // result is a reference to a pointer, so the test's function can hand back a node through
        // it; unset, it is not written and the result is false.
        return editDatasetContents && editDatasetContents(component, element, dataset, result);
    }

    std::function<bool(Cy_Object* component, Cy_Object* dataset, std::vector<std::pair<Cy_XString, Cy_XString>>& pairs)>
        askInnerBinding;
    std::function<_xmlNode*(const lumide::formbindings::BindItemEditorRequest& request)> runBindItemEditor;
    std::function<bool(Cy_Object* component, Cy_Object* animation, Cy_XString& trigger)> askAnimationTrigger;
    std::function<int(const char* name)> propertyRowType;
    std::function<void(const char* name, Cy_Object* dataset)> setColumnList;
    std::function<NamedObjects()> globalDatasets;
    std::function<const lumide::project::CQDTreeModel*()> projectTree;
    std::function<bool(Cy_Object* component, _xmlNode* element, _xmlNode* dataset, _xmlNode*& result)>
        editDatasetContents;
};

// The contents editor site of the scene's views: each answer a test
// sets, else the answer of none.
class SceneContentsSite : public lumide::ContentsEditorSite {
public:
    using FormatsEditor = std::function<bool(const lumide::formedits::ContentsEditorRequest& request, Cy_XString& formats)>;

    // The three editors share one function type: the request is read-only and formats is changed
    // in place. Returning false without touching formats is what an unset editor does.
    bool EditGrid(const lumide::formedits::ContentsEditorRequest& request, Cy_XString& formats) override
    {
        return editGrid && editGrid(request, formats);
    }
    bool EditSplitter(const lumide::formedits::ContentsEditorRequest& request, Cy_XString& formats) override
    {
        return editSplitter && editSplitter(request, formats);
    }
    bool EditChart(const lumide::formedits::ContentsEditorRequest& request, Cy_XString& formats) override
    {
        return editChart && editChart(request, formats);
    }
    void ShowDatasetItem(Cy_Object* dataset) override
    {
        if (showDatasetItem)
            showDatasetItem(dataset);
    }
    void ShowDatasetContentsPane() override
    {
        if (showDatasetContentsPane)
            showDatasetContentsPane();
    }
    // The test for a set function comes first, because calling an empty std::function throws.
    bool IsDatasetContentsFocused() override { return isDatasetContentsFocused && isDatasetContentsFocused(); }
    bool IsShownInPropertyPane(Cy_Object* object) override
    {
        return isShownInPropertyPane && isShownInPropertyPane(object);
    }
    void PressItemsButton() override
    {
        if (pressItemsButton)
            pressItemsButton();
    }
    void OpenFile(const Cy_XString& path) override
    {
        if (openFile)
            openFile(path);
    }

    FormatsEditor editGrid;
    FormatsEditor editSplitter;
    FormatsEditor editChart;
    std::function<void(Cy_Object* dataset)> showDatasetItem;
    std::function<void()> showDatasetContentsPane;
    std::function<bool()> isDatasetContentsFocused;
    std::function<bool(Cy_Object* object)> isShownInPropertyPane;
    std::function<void()> pressItemsButton;
    std::function<void(const Cy_XString& path)> openFile;
};

// The frame's ends of the scene's views (frame state, component tools,
// panes, project tree, script page) in one recorder: each answer a test
// sets, else the answer of none.
using lumide::FormViewPane;
// Because one object implements all five interfaces, the fixture's Sites passes it five times, and
// what a test records through it keeps one common order across the interfaces.
class SceneViewSites : public lumide::FormFrameSite,
                       public lumide::ComponentToolsSite,
                       public lumide::FormPanesSite,
                       public lumide::FormTreeSite,
                       public lumide::ScriptPageSite {
public:
    // --- FormFrameSite ---
    void SetLayoutRecord(_xmlNode* layout, bool defaultLayout) override
    {
        if (setLayoutRecord)
            setLayoutRecord(layout, defaultLayout);
    }
    // Unset, no key counts as swallowed.
    bool SwallowKey(MSG* message) override { return swallowKey && swallowKey(message); }
    void UpdateInsertModePane(HWND window) override
    {
        if (updateInsertModePane)
            updateInsertModePane(window);
    }
    void UpdatePositionPanes() override
    {
        if (updatePositionPanes)
            updatePositionPanes();
    }
    void ApplyLayoutScreen(const Cy_XString& screen) override
    {
        if (applyLayoutScreen)
            applyLayoutScreen(screen);
    }
    void OpenFile(const Cy_XString& path) override
    {
        if (openFile)
            openFile(path);
    }
    void PrintEditorText(CLumcodeedit* editor, const std::u16string& title) override
    {
        if (printEditorText)
            printEditorText(editor, title);
    }
    // --- ComponentToolsSite ---
    std::vector<Cy_XString> ComponentClasses() override
    {
        return componentClasses ? componentClasses() : std::vector<Cy_XString>();
    }
    CXTPTaskPanel* Toolbox() override { return componentToolbox ? componentToolbox() : nullptr; }
    CXTPControl* ToolByCaption(const CString& caption) override
    {
        return componentToolByCaption ? componentToolByCaption(caption) : nullptr;
    }
    // The test is inverted compared with most answers here: with no function set the toolbar
    // counts as shown. The fixture does set one, which reads toolbarShown.
    bool IsToolbarShown() override { return !isComponentToolbarShown || isComponentToolbarShown(); }
    void ShowToolbar(bool show) override
    {
        if (showComponentToolbar)
            showComponentToolbar(show);
    }
    // --- FormPanesSite ---
    void SetPaneReadOnly(FormViewPane pane, bool readOnly) override
    {
        if (setPaneReadOnly)
            setPaneReadOnly(pane, readOnly);
    }
    void ClearProperties() override
    {
        if (clearProperties)
            clearProperties();
    }
    void ShowFormProperties(CFormDesignView* view) override
    {
        if (showFormProperties)
            showFormProperties(view);
    }
    void ShowTreeObject(CFormDesignView* view, Cy_Object* object) override
    {
        if (showTreeObject)
            showTreeObject(view, object);
    }
    void RefreshPropertyRow(CTiObject* object, const char* name) override
    {
        // Distinct from the format site's function of the same name, which has no object argument.
        // A test that wants to see both kinds of refresh has to set both.
        if (refreshPropertyRow)
            refreshPropertyRow(object, name);
    }
    void SetFormScript(const Cy_XString& script) override
    {
        if (setFormScript)
            setFormScript(script);
    }
    Cy_XString FirstPropertyOfEditType(const Cy_XString& className, int editType) override
    {
        return firstPropertyOfEditType ? firstPropertyOfEditType(className, editType) : Cy_XString();
    }
    LPARAM PropertyRowOfEditType(const Cy_XString& property, int editType) override
    {
        return propertyRowOfEditType ? propertyRowOfEditType(property, editType) : 0;
    }
    // Null unless set; the fixture's SetUp points it at its own dataset pane.
    CBarDataset* DatasetPane() override { return datasetPane ? datasetPane() : nullptr; }
    // --- FormTreeSite ---
    _xmlNode* TypeDefinitionRoot() override { return typeDefinitionRoot ? typeDefinitionRoot() : nullptr; }
    void SetTreeItemText(HTREEITEM item, const CString& text) override
    {
        if (setTreeItemText)
            setTreeItemText(item, text);
    }
    void RefreshFormItem(CTiFDLItem* item) override
    {
        if (refreshFormItem)
            refreshFormItem(item);
    }
    std::optional<HTREEITEM> TreeItemOfObject(Cy_Object* object) override
    {
        // A function that returns a null handle yields a value holding null, which differs from
        // the empty optional of an unset function. The explicit wrapping keeps the two apart.
        return treeItemOfObject ? std::optional<HTREEITEM>(treeItemOfObject(object)) : std::nullopt;
    }
    std::optional<ItemObjects> ComponentItemsBelow(HTREEITEM item) override
    {
        // An empty list from the test means that nothing lies below the item; no value means that
        // the question was not answered.
        return componentItemsBelow ? std::optional<ItemObjects>(componentItemsBelow(item)) : std::nullopt;
    }
    std::optional<std::vector<Cy_Object*>> ContainerObjectsOf(HTREEITEM item) override
    {
        return containerObjectsOf ? std::optional<std::vector<Cy_Object*>>(containerObjectsOf(item)) : std::nullopt;
    }
    // --- ScriptPageSite ---
    CBarBookmark* BookmarkPane() override { return bookmarkPane ? bookmarkPane() : nullptr; }
    lumide::ScriptBreakpoints* BreakpointPane() override { return breakpointPane ? breakpointPane() : nullptr; }
    // Unset, this answers true, the opposite of IsSourceControlOn below, so a test for the case
    // without a runtime must set a function that returns false.
    bool IsRuntimeSelected() override { return !isRuntimeSelected || isRuntimeSelected(); }
    int QuickView(CFormDesignView* view, int debug, int askVariables) override
    {
        return quickView ? quickView(view, debug, askVariables) : 0;
    }
    bool IsSourceControlOn() override { return isSourceControlOn && isSourceControlOn(); }
    void RefreshSourceControlItem() override
    {
        if (refreshSourceControlItem)
            refreshSourceControlItem();
    }
    void AddKnownFunction(const Cy_XString& name) override
    {
        if (addKnownFunction)
            addKnownFunction(name);
    }

    // SetUp fills seven of these functions with recorders. A test that assigns one of them
    // replaces the recorder, and the matching fixture field then stops changing.
    std::function<void(_xmlNode* layout, bool defaultLayout)> setLayoutRecord;
    std::function<bool(MSG* message)> swallowKey;
    std::function<void(HWND window)> updateInsertModePane;
    std::function<void()> updatePositionPanes;
    std::function<void(const Cy_XString& screen)> applyLayoutScreen;
    std::function<void(const Cy_XString& path)> openFile;
    std::function<void(CLumcodeedit* editor, const std::u16string& title)> printEditorText;
    std::function<std::vector<Cy_XString>()> componentClasses;
    std::function<CXTPTaskPanel*()> componentToolbox;
    std::function<CXTPControl*(const CString& caption)> componentToolByCaption;
    std::function<bool()> isComponentToolbarShown;
    std::function<void(bool show)> showComponentToolbar;
    std::function<void(FormViewPane pane, bool readOnly)> setPaneReadOnly;
    std::function<void()> clearProperties;
    std::function<void(CFormDesignView* view)> showFormProperties;
    std::function<void(CFormDesignView* view, Cy_Object* object)> showTreeObject;
    std::function<void(CTiObject* object, const char* name)> refreshPropertyRow;
    std::function<void(const Cy_XString& script)> setFormScript;
    std::function<Cy_XString(const Cy_XString& className, int editType)> firstPropertyOfEditType;
    std::function<LPARAM(const Cy_XString& property, int editType)> propertyRowOfEditType;
    std::function<CBarDataset*()> datasetPane;
    std::function<_xmlNode*()> typeDefinitionRoot;
    std::function<void(HTREEITEM item, const CString& text)> setTreeItemText;
    std::function<void(CTiFDLItem* item)> refreshFormItem;
    std::function<HTREEITEM(Cy_Object* object)> treeItemOfObject;
    std::function<ItemObjects(HTREEITEM item)> componentItemsBelow;
    std::function<std::vector<Cy_Object*>(HTREEITEM item)> containerObjectsOf;
    std::function<CBarBookmark*()> bookmarkPane;
    std::function<lumide::ScriptBreakpoints*()> breakpointPane;
    std::function<bool()> isRuntimeSelected;
    std::function<int(CFormDesignView* view, int debug, int askVariables)> quickView;
    std::function<bool()> isSourceControlOn;
    std::function<void()> refreshSourceControlItem;
    std::function<void(const Cy_XString& name)> addKnownFunction;
};

class FormViewFixture : public FormCtrlFixture {
protected:
    // The text behind the fixture's form: root FDL, version 1.5, one layout with the button A.
    // OpenOther writes the same text, so a derived fixture that overrides this changes both.
    std::string FormText() const override { return FormWith("FDL", "1.5"); }

    void SetUp() override
    {
        FormCtrlFixture::SetUp();
        // A fatal assertion in the base SetUp leaves just that function, so without this check the
        // code would go on with a form item that may not exist.
        if (HasFatalFailure())
            return;
        // The host holds a plain pointer that does not follow item, so it must be set again
        // wherever item is replaced, as UseForm and OpenInProjectModel do. It answers for every
        // handle without an entry in host.items.
        host.fileItem = item.Get();
        mainFrame = new CFrameWnd();
        // The frame is the parent of the dataset pane and of the views, so its window has to exist
        // before either is created.
        ASSERT_TRUE(mainFrame->Create(nullptr, u"forms", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 700)));
        application = new CTiObject();
        // Reads the member at each call, so a test can swap or clear application later and the
        // frame site follows.
        frameSites.currentApplication = [this] { return application.Get(); };
        // Answers 1 without asking, whichever form item is passed, so opening a form does not wait
        // on an upgrade question.
        frameSites.confirmUpgrade = [](CTiFDLItem*) { return 1; };
        // Lines are joined without a separator: "a" followed by "b" leaves "ab" unless the lines
        // bring their own breaks. Tests do better to search for a piece of text than to compare
        // whole lines.
        frameSites.addMessage = [this](const Cy_XString& line) { outputLines += line.GetString(); };
        SceneViewSites& site = viewSites;
        site.setLayoutRecord = [this](_xmlNode* layout, bool isDefault) {
            layoutRecords.push_back({layout, isDefault});
        };
        site.updateInsertModePane = [this](HWND window) { insertModeWindows.push_back(window); };
        // This and the next function share toolbarShown, so a view that hides the toolbar and then
        // asks about it gets a consistent answer.
        site.isComponentToolbarShown = [this] { return toolbarShown; };
        site.showComponentToolbar = [this](bool show) { toolbarShown = show; };
        site.setPaneReadOnly = [this](FormViewPane pane, bool readOnly) {
            // The pane's number is used directly as an index, so it must lie between 0 and 2, the
            // size of paneReadOnly. A further pane needs a longer array.
            paneReadOnly[int(pane)] = readOnly ? 1 : 0;
        };
        // Just the text is kept, as UTF-8; which tree item it was meant for is dropped.
        site.setTreeItemText = [this](HTREEITEM, const CString& text) { treeTexts.push_back(text.ToUtf8()); };
        site.datasetPane = [this] { return &datasets; };
        ASSERT_TRUE(datasets.Create(mainFrame));
        ASSERT_TRUE(asked.empty());
    }
    void TearDown() override
    {
        // Views go first, while their parent frame, the sites they were made over and their form
        // items still exist. One whose window is already closed is passed over.
        for (CFormDesignView* view : views)
            if (::IsWindow(view->GetSafeHwnd()))
                view->DestroyWindow();
        views.clear();
        // The forms and the project model made over design tools go before
        // the tools' engine.
        if (tools) {
            // The fixture's own references go first, then the tree that holds the items, then the
            // engine. A test that used OpenInProjectModel without design tools does not come
            // through here.
            item = nullptr;
            others.clear();
            model.reset();
            tools.reset();
        }
        // The pane is a child window of the frame but a member of the fixture, so its window is
        // closed on its own before the frame's goes.
        if (datasets.GetSafeHwnd())
            datasets.DestroyWindow();
        // mainFrame is still null when SetUp stopped early, which is why the pointer is checked
        // before the window.
        if (mainFrame && ::IsWindow(mainFrame->GetSafeHwnd()))
            mainFrame->DestroyWindow();
        // These options are global to the process. Putting them back to 0 keeps a test that
        // changed them from affecting the next one.
        GetOptionItems().projectExplorer.showtabtitle = 0;
        GetOptionItems().projectExplorer.showtreetitle = 0;
        GetOptionItems().layoutManager.layoutstyle = 0;
        application = nullptr;
        FormCtrlFixture::TearDown();
    }

    // A view in the main frame, its windows set up (not opened).
    template <class View = CFormDesignView>
    View* MakeView(int width = 800, int height = 600)
    {
        // A view takes the scene's sites where its class can be made over
        // them, else the canvas's frame sites where it can; the tests' other
        // view classes are made by name, with the sites' answers of none.
        View* view = nullptr;
        // The choice has to be made at compile time: in a template, the branches not taken are
        // discarded, so a view class need not have the constructors they name. The widest set of
        // sites is tried first, so a class that accepts both kinds gets the full set.
        if constexpr (std::is_constructible_v<View, const lumide::FormViewSites&>)
            view = new View(Sites());
        else if constexpr (std::is_constructible_v<View, const lumide::CanvasSites&>)
            view = new View(frameSites.Sites());
        else
            view = new View();
        // The view joins its document before its window is created; the asker and the entry in
        // views follow once creation has succeeded.
        documents.Join(*view);
        if (!view->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), mainFrame, 0xE900))
            return nullptr;
        // Keeps a copy of each question and answers IDOK, so no message box halts a test. It is
        // set after Create, so questions raised during creation do not land in asked.
        view->SetAsker([this](const FormMessage& message) {
            asked.push_back(message);
            return IDOK;
        });
        // Entered before any form is opened, so TearDown also closes a view whose OpenItem fails
        // later.
        views.push_back(view);
        return view;
    }
    // A view that opened the fixture's form item; null when it did not.
    template <class View = CFormDesignView>
    View* OpenView(int width = 800, int height = 600)
    {
        View* view = MakeView<View>(width, height);
        // kTreeItem has no entry in host.items unless a test adds one, so the host answers with
        // its default item, the one last set by SetUp, UseForm or OpenInProjectModel. Any result
        // but 1 counts as not opened.
        if (!view || view->OpenItem(kTreeItem) != 1)
            return nullptr;
        return view;
    }
    // The scene's sites, as a view is made over them.
    lumide::FormViewSites Sites()
    {
        // The values are matched by position, so their order must follow the fields of
        // FormViewSites. The five viewSites entries are one object in five roles, and the sites
        // are fixture members, so they outlive the views closed in TearDown.
        return lumide::FormViewSites{saveSite,  stripSite, formatSite, bindingSite,
                                     contentsSite, scriptHost, viewSites, viewSites,
                                     viewSites, viewSites, viewSites, designFormSites.Sites(),
                                     frameSites.Sites()};
    }
    // A view of another form file, of the fixture's text, opened.
    CFormDesignView* OpenOther(const char* name)
    {
        // Opening an output stream does not create folders, so Base has to exist first; calling
        // this again for an existing folder does no harm.
        std::filesystem::create_directories(Path("Base"));
        const std::string path = Path((std::string("Base/") + name + ".jfdl").c_str());
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before Open reads it. Binary mode keeps the line ends as written. A second call
        // with the same name overwrites the file.
        std::ofstream(path, std::ios::binary) << FormText();
        Cy_ObjectPtrT<CTiFDLItem> other(new CTiFDLItem());
        if (!other->Open(Cy_XString(path.c_str()), 127))
            return nullptr;
        others.push_back(other);
        // An invented handle that serves just as a map key. The list already holds the new item,
        // so the first one gets 101, clear of kTreeItem's 1. The list only grows during a test, so
        // handles do not repeat, even when UseForm has added entries in between.
        const auto treeItem = reinterpret_cast<HTREEITEM>(100 + others.size());
        // Must come before OpenItem: without the entry the host would answer this handle with its
        // default item, and the view would open the fixture's form instead.
        host.items[treeItem] = other.Get();
        CFormDesignView* view = MakeView();
        return view && view->OpenItem(treeItem) == 1 ? view : nullptr;
    }
    // The form file at `path` as the project pane opens it: an item of a
    // project model's tree (labelled `treeText`), made the fixture's item,
    // with the frame's adds and deletes of project items done in that
    // tree. Null when the file does not open as a form.
    CTiFDLItem* OpenInProjectModel(const char* treeText, const std::string& path, HTREEITEM* formTree)
    {
        // A second call destroys the earlier model with its tree, so handles taken from it are no
        // longer valid. The new handle is written to formTree before the checks below, so it is
        // set even when the result is null.
        model.emplace();
        *formTree = model->GetTree().InsertItem(treeText, 38, nullptr, 0, TVI_ROOT, TVI_LAST, 0);
        // The cast gives null when the row's item is of another kind than a form, and the function
        // then returns null with item and host unchanged.
        auto* opened = dynamic_cast<CTiFDLItem*>(model->GetTree().GetItemData(*formTree));
        if (!opened || opened->Open(Cy_XString(path.c_str()), 127) != 1)
            return nullptr;
        // The former item moves to others first, so views already opened on it keep a live form
        // after item is replaced.
        others.push_back(item);
        item = opened;
        host.fileItem = item.Get();
        // Both functions reach the model through the member when called, so they follow a newly
        // made model but must not be called once it has been reset.
        frameSites.addProjectItem = [this](const char* text, _xmlNode* element, int type, HTREEITEM folder) {
            return model->AddFileItem(text, element, type, folder);
        };
        frameSites.deleteProjectItem = [this](HTREEITEM gone) { (void)model->GetTree().DeleteItem(gone); };
        return opened;
    }
    // The form file at `path` opened as the project pane opens it (an item
    // labelled `treeText`), over design-time tools whose engine reads the
    // type definition written into `folder`, in a view on its design page;
    // null when a step fails (the output lines tell which).
    CFormDesignView* OpenOverDesignTools(const std::string& folder, const char* typeDefinition, const char* treeText,
                                         const std::string& path)
    {
        // The folder and file name are joined without a separator, so folder must end in one:
        // "work/" gives "work/typedefinition.xml". The stream closes with the statement, so the
        // file is whole before the tools are pointed at it.
        std::ofstream(folder + "typedefinition.xml", std::ios::binary) << typeDefinition;
        // The application lends the engine its folder, where the type
        // definition lies.
        std::ofstream(folder + "app.jadl", std::ios::binary) << "<ADL version=\"1.2\"><Application id=\"app\"/></ADL>";
        tools.emplace(std::vector<std::string>{"lumwidgets"});
        tools->SetPaths(Cy_XString((folder + "app.jadl").c_str()), Cy_XString((folder + "typedefinition.xml").c_str()),
                        Cy_XString());
        // Asking for the engine here, before any form is opened, separates a failed engine start
        // from a form that does not open.
        if (!tools->GetPlatformGlobal())
            return nullptr;
        // The frame and the design forms are given the same engine, whatever name is asked for.
        // Both are set before the item is opened, so the form is loaded over the design tools and
        // not over the canvas scene's engine.
        frameSites.platformGlobal = [this](const Cy_XString&) { return tools->GetPlatformGlobal(); };
        designFormSites.defaultGlobal = [this] { return tools->GetPlatformGlobal(); };
        HTREEITEM formTree = nullptr;
        CTiFDLItem* opened = OpenInProjectModel(treeText, path, &formTree);
        // OpenView passes kTreeItem and not formTree; it still opens the new item, because
        // OpenInProjectModel has just made it the host's default.
        CFormDesignView* view = opened ? OpenView(900, 640) : nullptr;
        // The form's tree is loaded after the view has opened the item. The test of view also
        // guards this call, since a null opened leaves view null.
        if (!view || model->LoadFormTree(opened, formTree) != 1)
            return nullptr;
        view->ShowPage(lumide::formview::kDesignPage);
        return view;
    }
    // The item replaced by one of the given text.
    void UseForm(const std::string& text)
    {
        // The views made so far keep their item, as the project tree does.
        others.push_back(item);
        item = OpenFormItem(text);
        // On failure the function returns here with the host still pointing at the former item,
        // which others keeps alive. The assertion leaves just this function, so a caller has to
        // check for a fatal failure itself.
        ASSERT_TRUE(item);
        host.fileItem = item.Get();
    }
    std::string DocumentText(CFormDesignView& view)
    {
        Cy_XString text;
        // A non-fatal check, since a fatal one cannot be used in a function that returns a value.
        // A failed save marks the test as failed and whatever text was written is still returned.
        EXPECT_EQ(view.SaveXml(text), 1);
        return text.GetString();
    }

    // A made-up handle that stands for the fixture's form; it belongs to no tree and must not be
    // passed to a tree control.
    static inline const HTREEITEM kTreeItem = reinterpret_cast<HTREEITEM>(1);
    // Declared before documents, which is initialised with it; members are built in the order of
    // declaration.
    ItemsViewHost host;
    // The views' documents, whose template is made with the host.
    lumide::views::tests::HostedDocuments documents{host};
    // Keeps forms alive that views or host.items still point to after item has moved on. Its size
    // also numbers the handles of OpenOther, so removing entries during a test could make a handle
    // repeat.
    std::vector<Cy_ObjectPtrT<CTiFDLItem>> others;
    // The project model of OpenInProjectModel; the fixtures that use it
    // reset it in their TearDown, before the items go.
    std::optional<lumide::project::CBarProjectModel> model;
    // The design tools of OpenOverDesignTools.
    std::optional<CQDPlatformGlobalTools> tools;
    CFrameWnd* mainFrame = nullptr;
    Cy_ObjectPtrT<CTiObject> application;
    SceneSaveSite saveSite;
    lumide::LayoutStripSite stripSite;
    SceneFormatSite formatSite;
    SceneBindingSite bindingSite;
    SceneContentsSite contentsSite;
    lumide::views::ScriptEditorHost scriptHost;
    SceneViewSites viewSites;
    std::vector<CFormDesignView*> views;
    // The layout node passed and whether it was the default layout, in call order. The nodes are
    // borrowed from the form's document and may be gone once that form is closed or changed.
    std::vector<std::pair<_xmlNode*, bool>> layoutRecords;
    std::vector<HWND> insertModeWindows;
    bool toolbarShown = true;
    // One entry per pane: -1 means that no view has set it yet, 0 writable and 1 read-only, so a
    // test can tell "left alone" from "made writable".
    int paneReadOnly[3] = {-1, -1, -1};
    std::vector<std::string> treeTexts;
    CBarDataset datasets;
    // Questions of all the views MakeView made, in the order asked, with no note of which view
    // asked.
    std::vector<FormMessage> asked;
    std::string outputLines;
};

}  // namespace form_design_view_test
