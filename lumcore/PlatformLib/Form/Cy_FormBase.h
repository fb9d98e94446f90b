// Cy_FormBase: the base class of every form. A form is a component built
// from a form definition; it owns the components, invisible objects and bind
// items the definition or a script creates, keeps the form's scripts, style
// sheet and events, and reports every script and system error that happens
// inside it.
//
// The virtual operations a form adds follow the component's in one fixed
// order that derived forms and frames extend, so new operations go after the
// last of the run below, never between its members.
//
// Ownership: the form holds its platform global, child lists, events,
// window and keyword values counted; the owner frame and the host's event
// handler are borrowed (both outlive the form).
#pragma once

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "lumcore/PlatformLib/Component/Cy_BaseFormLinks.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class Cy_ClassObject;
class Cy_CSSObject;
class Cy_CSSObjectList;
class Cy_Dataset;
class Cy_Enum;
class Cy_EventObject;
class Cy_FrameBase;
class Cy_PlatformEventHandler;
class Cy_PlatformGlobal;
class Cy_SBindItem;
struct CyScriptOwnerRoad;
class Cy_Service;
class Cy_UserInstanceCreator;
class Cy_Variant;
class Cy_VariantArray;
struct Cy_Variable;
class Cy_Window;
class Cy_XmlDoc;
class Cy_XmlNode;
struct Cy_FormTabIndex;

// Keyword tables of the form's "scrollbars" and "layoutautofittype".
extern const Cy_StyleEnumInfo g_Enum_ScrollType;
extern const Cy_StyleEnumInfo g_Enum_LayoutAutoFitType;
// Keyword tables of "layoutselecttype" and of "stepshowtype".
extern const Cy_StyleEnumInfo g_Enum_LayoutSelectType;
extern const Cy_StyleEnumInfo g_Enum_StepShowType;
// Keyword tables of "selectscrollmode" and "dragscrolltype".
extern const Cy_StyleEnumInfo g_Enum_SelectScrollMode;
extern const Cy_StyleEnumInfo g_Enum_DragScrollType;

class Cy_FormBase : public Cy_Component {
    CY_DECLARE_TYPE()
public:
    // The source file name the form's own reports carry.
    static constexpr const char* kSourceFile = "..\\PlatformLib\\Cy_FormBase";

    Cy_FormBase();
    ~Cy_FormBase() override;
    Cy_FormBase(const Cy_FormBase&) = delete;
    Cy_FormBase& operator=(const Cy_FormBase&) = delete;

    // --- overrides of the object and component runs --------------------------------
    const char* GetTypeName() const override { return _TypeName(); }
    int IsContext() const override { return 1; }
    // Child elements of a form are read by the form's own loading.
    int32_t LoadChildItem(const char* id, Cy_XmlNode& node) override;
    // The owner frame when set, else the component parent.
    Cy_Object* GetParentObject() const override;
    Cy_Object* GetChildObject(const char* id) const override;
    const char* GetChildObjectID(int index) const override;
    Cy_Object* GetChild(int index) const override;
    int GetChildPos(const Cy_Object* child) const override;
    int GetChildCount() const override;
    int IsUrlLoaded() const override { return m_urlLoaded; }
    int IsValidBase() const override { return m_validBase; }
    Cy_Object* GetRunBaseObject() const override { return m_runBaseObject; }
    void SetRunBaseObject(Cy_Object* base) override { m_runBaseObject = base; }
    Cy_Object* GetModuleContext() const override { return m_moduleContext; }
    void SetModuleContext(Cy_Object* context) override { m_moduleContext = context; }
    Cy_Object* GetGlobalObject() const override;
    void OnScriptErrorV(int code, const char* file, int line, const Cy_XString& errorType, const Cy_Variant& arg,
                        int report) override;
    void OnScriptErrorVV(int code, const char* file, int line, const Cy_XString& errorType, const Cy_Variant& first,
                         const Cy_Variant& second, int report) override;
    void OnScriptErrorVA(int code, const char* file, int line, const Cy_XString& errorType,
                         const Cy_VariantArray& args, int report) override;
    // Writes the components into a "Layout" child of node; -1 for no node,
    // nothing for a form loaded from a URL.
    int32_t SerializeXML_Contents(Cy_XmlNode* node) override;
    Cy_PlatformGlobal* GetPlatformGlobal() override { return m_platformGlobal.Get(); }
    // CSS rules select a form by its class name (see OnCreate): as it is,
    // or followed by "Control" for a form styled as a control (style use
    // type 2); a frame always by the name itself.
    Cy_XString GetCSSObjTypeName() const override;
    uintptr_t GetCSSObjTypeCode() const override { return GetStyleUseType() != 0 ? 3 : 0; }
    // An instance of the class, filed nowhere.
    Cy_Object* CreateChildObject(const char* className) override;
    // A name in the form's script: the form's members, then its
    // components, invisible objects and bind items, then the inherited
    // form, then (unless relation is 1) a class of the type definition.
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    // The variable GetObjectByName, asked by the form itself, answers for
    // the name (hash: Cy_VariableArrayObject::HashOf), told at once: none
    // when a native row or a child has the name. The form's scripts read
    // their variables through it (Cy_ScriptOwnerNames.h).
    static Cy_Variable* VariableAtOnce(const Cy_Object& form, const char* name, uint32_t hash);
    // VariableAtOnce when the name is not remembered.
    static Cy_Variable* VariableLookedUp(const Cy_FormBase& form, const char* name, uint32_t hash);
    // The road check of the form's global names (Cy_ScriptOwnerNames.h):
    // a name none of the form's own names has, found by the platform
    // global in its script scope.
    static bool GlobalRoadHolds(const Cy_Object& form, CyScriptOwnerRoad& road, bool arm);
    // The form's variables, its invisible objects, the inherited form, a
    // class of the type definition, then the object's own.
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const override;
    // Replaces a variable the form has; else the object's own.
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    // The application's class of that name, else a new script class
    // (count 0); null without a platform global.
    Cy_ClassObjectBase* CreateUserClassObject(const char* name) override;

protected:
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;

public:
    // --- the operations a form adds, in their fixed order ------------------------------
    virtual void Initialize(Cy_VariantArray* args);
    virtual int32_t DeleteChild(Cy_Object* child);
    virtual Cy_Window* CreateFormWindow(uint32_t style, int x, int y, int cx, int cy, Cy_Window* parent);
    virtual Cy_Window* CreateFormWindow(uint32_t style, Cy_Rect rect, Cy_Window* parent);
    virtual int32_t CloseForm(Cy_FormBase* form);
    virtual void SetCSSObjTypeName(const char* name);
    virtual int32_t LoadFormByUrl(int flag);
    virtual int32_t ApplyChangeURL();
    // Reports a catalogue code with its arguments, this form as the source.
    // The component's entry of the same name (a span of arguments) hands a
    // report to the parent form; this one keeps it in this form.
    virtual void OnSystemError(int fire, int32_t code, const char* file, int line,
                               std::initializer_list<Cy_FmtArg> args);
    using Cy_Component::OnSystemError;
    virtual void ShowTitleBar(int show, uint32_t style, int redraw);
    virtual void ShowStatusBar(int show);
    virtual void ShowScrollBar(int show);
    virtual void ModifyStyle(uint32_t remove, uint32_t add, unsigned int flags);
    // The form's own sheet when loaded, else the inherited form's, else the
    // own one loaded or not (null when the form has none).
    virtual Cy_CSSObject* GetCSSObject();
    // The form's further style sheets; null when it has none.
    Cy_CSSObjectList* GetCSSObjectList() const { return m_cssObjectList.Get(); }
    virtual Cy_Object* HlpWidgetForm_GetWidget();
    virtual Cy_FrameBase* GetOwnerFrame(int level);
    virtual void ApplyTitleText();
    virtual void ApplyStatusText();
    virtual void GetTitleText(Cy_XString& out);
    virtual void GetStatusText(Cy_XString& out);
    virtual void BeginWaitCursor(Cy_FormBase* form, Cy_FrameBase* frame);
    virtual void EndWaitCursor(Cy_FormBase* form, Cy_FrameBase* frame);
    virtual void SetZoom(int percent);
    virtual int GetZoom();
    // The component-type code of a class name; 3 for a class the registry
    // does not have or one marked 0x10.
    virtual int FindClassTypeCode(const Cy_XString& className);
    virtual void RecalcMargin_Helper();
    virtual int32_t ClickDefaultButton();
    virtual int32_t ClickEscapeButton();
    virtual Cy_PlatformGlobal* GetSafePlatformGlobal();
    virtual void AutoScrollByZoom(int oldPercent, int newPercent, int x, int y);
    virtual int32_t get_stepshowtype(Cy_Variant& out);
    virtual int32_t set_stepshowtype(const Cy_Variant& value);
    virtual int32_t get_stepalign(Cy_Variant& out);
    virtual int32_t set_stepalign(const Cy_Variant& value);
    virtual int32_t OnRecalcAx();
    virtual int32_t RegisterHotKey(Cy_Component* component);
    virtual int32_t UnRegisterHotKey(Cy_Component* component);
    using Cy_Component::RegisterHotKey;
    using Cy_Component::UnRegisterHotKey;
    // 1 with handled 1 when the key of the engine record was taken.
    virtual int ProcessHotKey(void* record, int& handled);
    virtual void OnLoadingXmlDomResourceError(int code);
    virtual int32_t CheckValidLayout();
    virtual void OnSizeFormBaseComponent(Cy_Object* form);
    virtual void OnLayoutChangedFormBaseComponent(Cy_Object* form);

    // --- what the engine asks of a form beside the run ------------------------------------
    // These follow the fixed run, so deriving classes continue after them.
    // Loading is built later; until then these answer failure or nothing.
    virtual void SetOwnerFrame(Cy_FrameBase* frame)
    {
        if (m_ownerFrame != frame)
            CyNoteBaseFormLinkChange(this);
        m_ownerFrame = frame;
    }
    // The address the form was loaded from; empty when none.
    virtual Cy_XString GetFormUrl() const { return m_url; }
    // 0 when the form loaded url.
    [[nodiscard]] virtual int32_t LoadUrl(const Cy_XString& url, Cy_Object* parent, int a, int b, int c);
    // Reloads the form from a definition document it already holds, under url.
    [[nodiscard]] virtual int32_t ReloadFromDocument(const Cy_XString& url, Cy_Object* document);
    // Tells the form's platform event handler that url finished loading.
    virtual void LoadCompleted(const Cy_XString& url);
    // What styles and animations ask of the form that holds a component.
    // The component of a path of ids: "a.b" is b inside the form that
    // component a is or holds; a path ending in "." is its first part.
    virtual Cy_Object* FindChildObject(const Cy_XString& path);
    // With searchUp 1, FindInvisibleObject; else this form's own.
    virtual Cy_Object* GetInvisibleObject(const Cy_XString& id, int searchUp);

    using Cy_Component::DeleteChild;
    // Code 0 with a value holding a form: that form and every form among
    // its components take the "Layout" element of their class's definition
    // as their layout text. Always 0.
    int32_t ReservedMethod(int code, void* data, int size, void* out) override;

    // --- child objects -----------------------------------------------------------------------
    // An instance of a class ("NameControl" is class Name), not yet filed
    // and without a parent; null, reported, when the class or its instance
    // is missing.
    Cy_Object* CreateComponentObject(const Cy_XString& className);
    // The same, named id and filed under it in its list; an id the list
    // holds already is reported and refused.
    Cy_Object* CreateComponentObject(const Cy_XString& id, const Cy_XString& className);
    Cy_Object* CreateInvisibleObject(const Cy_XString& id, const Cy_XString& className);
    Cy_Object* CreateBindItemObject(const Cy_XString& id, const Cy_XString& className);
    // A component built from a definition element (its name is the class
    // name) with the element's own default layout as its sub-components,
    // then added under its name to the owning form: parent when that is a
    // form (null: this form), else the form parent stands for. The element
    // is copied, so it need not outlive the component. Null when there is
    // no owning form, class or instance.
    Cy_Object* CreateComponentObject(const Cy_XmlNode* node, const Cy_Object* parent);
    // Implements the canvases of the form's components inside canvas: the
    // inherited form's components first, then this form's in list order.
    // Always 0.
    int32_t CreateChildCanvas(Cy_Canvas* canvas, Cy_Object* owner);
    int32_t CreateDatasetObject(Cy_XString name);
    // Puts the object under id into the list of all children; 0.
    int32_t AddAllList(const Cy_XString& id, const Cy_Object* object);
    Cy_Object* GetComponentObject(int index) const;
    Cy_Object* GetComponentObject(const Cy_XString& id) const;
    Cy_Object* GetInvisibleObject(int index) const;
    Cy_Object* GetBindItemObject(int index) const;
    Cy_Object* GetBindItemObject(const Cy_XString& id) const;
    int GetComponentObjectCount() const;
    int GetInvisibleObjectCount() const;
    int GetBindItemObjectCount() const;
    // The index of the first entry holding the object, or -1.
    int GetComponentObjectPos(const Cy_Object* object) const;
    int GetInvisibleObjectPos(const Cy_Object* object) const;
    int GetBindItemObjectPos(const Cy_Object* object) const;
    // This form's invisible objects, then those of the base forms of the
    // parent forms up the tree, then the application's.
    Cy_Object* FindInvisibleObject(const Cy_XString& id);
    // Kind 1 the first component of the object's form, 2 the last, 3 the
    // one after the object, 4 the one before, 5 the parent; else null.
    static Cy_Object* QueryObject(Cy_Object* object, int kind);
    // By index or id: 1 removed, 0 nothing there; by object: 1, or -1 when
    // the list does not hold it.
    int32_t DeleteComponentObject(int index);
    int32_t DeleteComponentObject(const Cy_XString& id);
    int32_t DeleteComponentObject(const Cy_Object* object);
    int32_t DeleteInvisibleObject(int index);
    int32_t DeleteInvisibleObject(const Cy_XString& id);
    int32_t DeleteInvisibleObject(const Cy_Object* object);
    int32_t DeleteBindItemObject(int index);
    int32_t DeleteBindItemObject(const Cy_XString& id);
    int32_t DeleteBindItemObject(const Cy_Object* object);
    // Removes the entry of that name from the invisible objects.
    int32_t DeleteDatasetObject(Cy_XString name);
    // A dataset by name ("a.ds": through the form's names), looked for in
    // this form, its inherited forms, the base form of its parent form and
    // the application; null when none is a dataset of that name.
    Cy_Dataset* GetDatasetObject(const Cy_XString& name);

    // --- script members ---------------------------------------------------------------------
    // The form's rows merged over the component's (Cy_FormBaseScriptMap.cpp).
    CY_DECLARE_MEMBER_MAPS()
    // A new collection of the inherited form's children followed by this
    // form's (a name in both holds this form's object).
    int32_t get_all(Cy_Variant& out) const;
    // The form's own lists, as they are.
    int32_t get_objects(Cy_Variant& out) const;
    int32_t get_components(Cy_Variant& out) const;
    int32_t get_binds(Cy_Variant& out) const;
    // Whether an object, or a name, is one of the form's children or a
    // form variable holding an object; the inherited form is asked last.
    // A target that is neither a text nor an object answers 0x05000001.
    int32_t method_isValidObject(const Cy_Variant* args, int argc, Cy_Variant& result);
    // The form's GetVariable of the name, by value; an unknown name gives
    // an empty result.
    int32_t method_lookup(const Cy_Variant* args, int argc, Cy_Variant& result);
    // Kept for scripts written against them; they do nothing.
    int32_t method_lookupSetter(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_lookupFunc(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getLayoutInfo(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- layouts and steps --------------------------------------------------------------
    // The layout properties and step methods (Cy_FormBaseLayout.cpp).
    int32_t get_layout(Cy_Variant& out) const;
    int32_t set_layout(const Cy_Variant& value);
    int32_t get_layoutselecttype(Cy_Variant& out) const;
    int32_t set_layoutselecttype(const Cy_Variant& value);
    int32_t get_layoutautofittype(Cy_Variant& out) const;
    int32_t set_layoutautofittype(const Cy_Variant& value);
    int32_t method_getStepCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setStepIndex(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getStepIndex(const Cy_Variant* args, int argc, Cy_Variant& result);
    // Every component of the form, then the form's own layout choice.
    int32_t OnLayoutSelectTypeChanged() override;
    // Rebuilds the form's components from a "Layout" text or element: 0,
    // or -1 when the text does not parse, the root is not "Layout" or the
    // form has no platform global.
    [[nodiscard]] int32_t ReloadXMLLayout(const Cy_XString& text);
    [[nodiscard]] int32_t ReloadXMLLayout(Cy_XmlNode node);
    // The same for an element of document, which the new components' class
    // objects then keep alive.
    [[nodiscard]] int32_t ReloadXMLLayout(Cy_XmlNode node, Cy_XmlDoc* document);
    // The layouts of the form's definition element, read anew as the form
    // is built: 0, or -1 when the application has no layout manager.
    [[nodiscard]] int32_t ParseDefinitionLayouts(Cy_XmlNode& formElement);
    // The step show type the form's style resolves to; false when none.
    [[nodiscard]] bool ResolveStepShowtype(int32_t& value);
    // ResolveStepShowtype's value, 0 when none.
    int32_t GetStepShowtypeValue();
    // The component the form's "stepcontrol" names, or null.
    Cy_Component* GetStepControl();
    // The style getters read through a row, which asks for a const getter.
    template <auto Getter>
    int32_t LayoutStyleGet(Cy_Variant& out) const
    {
        return (const_cast<Cy_FormBase*>(this)->*Getter)(out);
    }

    // --- errors ---------------------------------------------------------------------------
    // The error road of a form. Each report, in order, stops where a step
    // says so:
    //   1. no platform global, or the global is closing: nothing;
    //   2. the message: the catalogue template filled with the arguments,
    //      framed "[file][line:N] text" unless file is an engine source
    //      file; a code the catalogue lacks gives the not-found text, an
    //      empty filled template (or a filtered code) ends the report;
    //   3. onerror, unless the code is a stack overflow, when fire is set
    //      and the application listens;
    //   4. the platform global's trace and host report.
    void OnSystemErrorv(const Cy_Object* source, int fire, int32_t code, const char* file, int line,
                        std::span<const Cy_FmtArg> args);
    void OnSystemErrorVA(const Cy_Object* source, int fire, int32_t code, const char* file, int line,
                         const Cy_VariantArray& args);
    // The text is given: no catalogue; level 1 for codes 0 or below, else 2.
    void OnSystemErrorMsg(const Cy_Object* source, int fire, int32_t code, const char* file, int line,
                          Cy_XString text);
    // 1 when file names an engine source file: no extension in its last
    // path part, or ".cpp"/".h" in any letter case.
    static int IsEngineSourceFile(const char* file);

    // --- fields and plain accessors ------------------------------------------------------
    // Sets the form's platform global (counted).
    void SetPlatformGlobal(Cy_PlatformGlobal* global);
    void SetPlatformEventHandler(Cy_PlatformEventHandler* handler) { m_platformEventHandler = handler; }
    Cy_PlatformEventHandler* GetPlatformEventHandler() const { return m_platformEventHandler; }
    Cy_FrameBase* GetOwnerFrameField() const { return m_ownerFrame; }
    static void HlpCopyMembers(const Cy_FormBase* from, Cy_FormBase* to);
    const Cy_XString& GetCSSTypeName() const { return m_cssTypeName; }
    Cy_Window* GetFormWindow() const { return m_formWindow.Get(); }
    const Cy_XString& GetUrl() const { return m_url; }
    void SetUrl(const Cy_XString& url) { m_url = url; }
    void SetUrlLoaded(int loaded)
    {
        if (m_urlLoaded != loaded)
            CyNoteBaseFormLinkChange(this);
        m_urlLoaded = loaded;
    }
    const Cy_XString& GetTypeDefinitionName() const { return m_typeDefinitionName; }
    void SetTypeDefinitionName(const Cy_XString& name) { m_typeDefinitionName = name; }
    const Cy_XString& GetGlobalVariableContextName() const { return m_globalVariableContextName; }
    void SetGlobalVariableContextName(const Cy_XString& name) { m_globalVariableContextName = name; }
    Cy_Object* GetContextObject() const { return m_contextObject.Get(); }
    void SetContextObject(Cy_Object* object) { m_contextObject = object; }
    Cy_Enum* GetScrollbars() const { return m_scrollbars.Get(); }
    Cy_Enum* GetLayoutAutoFitType() const { return m_layoutautofittype.Get(); }
    int32_t GetLocaleIndex() const { return m_locale; }
    int32_t GetSelectScrollMode() const { return m_selectscrollmode; }
    int32_t GetDragScrollType() const { return m_dragscrolltype; }
    int32_t GetLayoutSelectType() const { return m_layoutselecttype; }
    const Cy_XString& GetLayoutText() const { return m_layout; }
    void SetLayoutText(const Cy_XString& text) { m_layout = text; }
    const Cy_XString& GetCurrentLayoutName() const { return m_layoutData.currentLayoutName; }
    const Cy_XString& GetPreviousLayoutName() const { return m_layoutData.previousLayoutName; }
    int32_t GetStepIndex() const { return m_layoutData.stepIndex; }
    // The layout data the layout manager keeps here.
    Cy_LayoutList& GetLayoutList() { return m_layoutData.layoutList; }
    void SetCurrentLayoutName(const Cy_XString& name) { m_layoutData.currentLayoutName = name; }
    void SetPreviousLayoutName(const Cy_XString& name) { m_layoutData.previousLayoutName = name; }
    int32_t GetLayoutChanging() const { return m_layoutData.layoutChanging; }
    void SetLayoutChanging(int32_t changing) { m_layoutData.layoutChanging = changing; }
    int32_t GetLayoutStyleLinked() const { return m_layoutData.layoutStyleLinked; }
    void SetLayoutStyleLinked(int32_t linked) { m_layoutData.layoutStyleLinked = linked; }
    void SetStepIndexValue(int32_t index) { m_layoutData.stepIndex = index; }
    Cy_Layout& GetInitValueLayout() { return m_layoutData.initValueLayout; }
    Cy_LayoutItem* GetParentLayoutItem() const { return m_layoutData.parentLayoutItem.get(); }
    void SetParentLayoutItem(std::unique_ptr<Cy_LayoutItem> item) { m_layoutData.parentLayoutItem = std::move(item); }
    Cy_ObjectHashArray& GetChildList() { return m_childList; }
    const Cy_ObjectHashArray& GetChildList() const { return m_childList; }
    Cy_ObjectHashArray& GetComponentList() { return m_componentList; }
    Cy_ObjectHashArray& GetObjectList() { return m_objectList; }
    Cy_ObjectHashArray& GetBindList() { return m_bindList; }
    Cy_CSSObject* GetFormCSSObject() const { return m_formCssObject.get(); }
    Cy_Object* GetOpener() const { return m_opener; }
    void SetOpener(Cy_Object* opener) { m_opener = opener; }
    // The texts a frame's title and status bars show.
    void SetTitleTextValue(const Cy_XString& text) { m_titletext = text; }
    void SetStatusTextValue(const Cy_XString& text) { m_statustext = text; }
    int32_t GetDragTracking() const { return m_dragTracking; }
    void SetDragTracking(int32_t tracking) { m_dragTracking = tracking; }
    Cy_Object* GetTrackingComp() const { return m_trackingComponent; }
    int32_t IsClosePosted() const { return m_closePosted; }
    int32_t IsCompositeInstance() const { return m_isCompositeInstance; }
    void SetCompositeInstance(const Cy_Rect& rect)
    {
        m_isCompositeInstance = 1;
        m_compositeRect = rect;
    }
    const Cy_Rect& GetCompositeRect() const { return m_compositeRect; }
    // The two blocks of the extension array: whether the form built its own
    // type-definition context, and the property being written back.
    int32_t& OwnsTypeDefinition() { return *m_extension.ownsTypeDefinition; }
    Cy_XString& ChangingPropId() { return *m_extension.changingPropId; }

    // --- Bind items ------------------------------------------------------------------------
    // Files the "BindItem" children of a Bind element (an element without
    // an id or one of the five attributes is skipped; an id in use is
    // reported and the first item kept), then listens to each dataset named
    // and pushes its current values. 0.
    int32_t LoadBindItems(Cy_XmlNode* bind);
    // Finds the item's dataset and component again and checks whether its
    // property is bindable; an item whose ends are missing keeps what it
    // had. 0.
    int32_t SetSBindItem(Cy_SBindItem* item, int detach);
    // The first item bound to that component and property (with case).
    Cy_SBindItem* FindSBindItem(Cy_Object* component, const Cy_XString& propid);
    // Attaches the unattached items whose compid names the component, and
    // pushes their values.
    void FindAndSetSBindItem(Cy_Object* component);
    // Items bound to a component or dataset that goes away forget it.
    void FindAndDettachSBindItem(Cy_Object* component);
    void DettachSBindItemsOfDataset(const Cy_Object* dataset);
    // Dataset to components: all 1 pushes every bound column of the
    // current row; all 0 only items of columnId, with value. 0.
    int32_t NotifyAll(const Cy_XString& datasetName, const Cy_XString& columnId, int colIndex, int all,
                      const Cy_Variant& value);
    // Component to dataset: writes value into the bound cell of the current
    // row and hands back the value as the dataset stored it. 0; -1 when the
    // dataset refused it; 0 with nothing written for a property that is not
    // bindable or not bound.
    int32_t onchangevalue(Cy_Object* component, const char* propid, Cy_Variant& value);
    // The handler of a bound dataset's value event.
    int32_t OnValueChanged(const Cy_Object* dataset, Cy_Object* info) override;
    // Adds the value handler to the dataset (once) and pushes its values.
    int32_t ListenToDataset(Cy_Dataset* dataset, const Cy_XString& datasetName);
    // 1 when the item's remembered dataset is still the one its id finds.
    int IsBoundDatasetAlive(const Cy_SBindItem* item);

    // --- Loading ---------------------------------------------------------------------------
    // Limits on what a definition can make the form do: elements of one
    // list, and nesting of forms and of scopes walked upwards.
    static constexpr int kMaxDefinitionElements = 100000;
    static constexpr int kMaxDefinitionDepth = kCyMaxFormNesting;
    // Files a child made while building: a component into the component
    // list, anything else into the invisible objects, both into the list of
    // all children. An id in use is reported and the first child kept. The
    // index, or -1.
    int AddChild(const char* id, Cy_Object* child) override;
    // Builds the form from a parsed definition whose root must be "FDL"
    // (any letter case): 0x80010012 otherwise.
    [[nodiscard]] int32_t LoadUrl(Cy_XmlDoc* doc, Cy_Object* parent, int notify);
    // Builds the form through its class object from a definition; url must
    // be a full URL already (0x80010007). 0, or the build's failure.
    [[nodiscard]] int32_t LoadDirect(Cy_XmlDoc* doc, Cy_Object* parent, int flag);
    // Builds this new form from a class object that read a definition (the
    // class of a URL that every form of the URL shares): the class's URL,
    // version and document, for global. 0, or the build's failure.
    [[nodiscard]] int32_t LoadFromClassObject(Cy_ClassObject* classObject, Cy_Object* parent,
                                              Cy_PlatformGlobal* global);
    // Reloads the form in place under url; -1 without a definition, 0 for
    // one without a root.
    [[nodiscard]] int32_t ReloadDefinition(const Cy_XString& url, Cy_XmlDoc* doc);
    int32_t NotifyFormLoaded(int notify, int post);
    // The TypeDefinition, Objects and Style of a definition's root. 0 or -1.
    [[nodiscard]] int32_t LoadDefinitionSections(Cy_XmlNode* root);
    // Compiles one Script element and registers its declarations on the
    // form; a script that does not compile is reported and not kept. 0, or
    // the compiler's code.
    int32_t LoadScript(const Cy_XString& name, const Cy_XmlNode* node) override;
    // Empties the form before a definition is loaded into it again; the
    // handlers of onorientationchange, ondragscroll and the layout and step
    // events stay.
    int32_t PrepareReload();
    void Finalize();
    // The form's event of that name (created on request), or null.
    Cy_EventObject* GetFormEvent(const char* name, int create);
    // The event property rows (Cy_FormBaseEvents.cpp): reading makes the
    // event; writing a script function or the name of one makes it the
    // event's script handler, null or "" removes them, and anything else
    // answers 0x85000102 and changes nothing.
    int32_t ReadFormEvent(const char* name, Cy_Variant& out);
    int32_t WriteFormEvent(const char* name, const Cy_Variant& value);
    // An event attribute ties the script function it names; one that names
    // none is reported (0x85000102) and the form loads on without it.
    int32_t LoadPropertyItem(const char* name, const char* value) override;
    // The class object the form is built through (counted).
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_formClassObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_formClassObject = const_cast<Cy_ClassObjectBase*>(classObject);
        Cy_Component::SetClassObjectBase(classObject);
    }

    // --- Tab order, keys and hot keys -------------------------------------------------------
    // A form's children take part in keyboard navigation when they are
    // components (or user instances) with a tab order of 0 or more, their
    // tab stop on and a canvas that accepts the focus. The walks follow
    // nested forms down and up, and form inheritance: a super form's
    // components come before its derived form's. Every walk along super,
    // derived or parent links stops when it meets an object it has already
    // passed, so a cycle of those links ends the search instead of looping.
    static Cy_Object* GetFirstOrLastChildByTabOrder(Cy_Object* obj, int first, int descend);
    static Cy_Object* GetFirstOrLastChild(Cy_Object* obj, int first);
    static Cy_Object* FindNextComponentByTabOrder(Cy_Object* current, int forward);
    // The form's component list in tab order, current or made afresh;
    // null when it cannot be made (the walks then read the list itself).
    Cy_FormTabIndex* TabIndex();
    // Where Tab (forward 1) or Shift+Tab moves from the component of canvas.
    static Cy_Canvas* GetNextComponentWnd(Cy_Canvas* canvas, int forward, int descend);
    static Cy_Object* SearchNextChild(Cy_Object* obj, int forward);
    // Tab, Enter, F5 and F7 with Ctrl, the key-ups that go with them, and the
    // input a wait cursor holds back: 1 when the form consumed the message.
    int ProcessPreTranslateMsg(void* message) override;
    // Stores obj (on 1) or clears it on the main form of the topmost frame.
    void SetTrackingComp(Cy_Object* obj, int on);
    // Cuts the link between a tracking component and the form that offers
    // it key-downs, from whichever end goes away first.
    static void ForgetTrackingComp(Cy_Component* component);
    int32_t method_getFirstComponent(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getLastComponent(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getNextComponent(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getPrevComponent(const Cy_Variant* args, int argc, Cy_Variant& result);
    // The number of hot keys listed.
    int GetHotKeyCount() const;
    // --- closing, reloading and going elsewhere ---------------------------------------------
    // A script method answering 16 stops the script that called it: close,
    // destroy and reload answer it when the running script is this form's
    // own (the form is its own run base), go whenever it navigates.
    int32_t method_close(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_destroy(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_reload(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_go(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_transaction(const Cy_Variant* args, int argc, Cy_Variant& result);
    // Posts the platform window's go-to-URL message for this form; 0.
    int32_t CallGo(const Cy_XString& url, Cy_Object* object);
    // The event walks of a closing frame over this form and the forms among
    // its components: result becomes the integer 0 when an onbeforeclose
    // said no, and the integer 1 once the onclose walk ran. Both answer 0.
    int32_t FireBeforeCloseEvent(Cy_Variant& result, Cy_Object* unused);
    int32_t FireCloseEvent(Cy_Variant& result, Cy_Object* unused);
    // The window's close request (1 refuses it) and close.
    int OnBeforeClose(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnClose(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- the form as a window: zoom, timers, boxes, buttons, texts ------------------------
    // Sets the zoom and, when autoScroll is set, lets the form keep (x, y)
    // in place.
    void DoZoom(int percent, int autoScroll, int x, int y);
    // The platform side's request to reload form from a handed-over
    // definition: at once with post 0 (the reload's answer), else posted to
    // the platform window (0).
    [[nodiscard]] static int RequestReloadDefinition(Cy_FormBase* form, const Cy_XString& url, Cy_Object* definition,
                                                     int post);
    int32_t IsSystemLogMode();
    int32_t SendToBrowser(void* first, void* second, void* third);
    Cy_Object* GetDefaultButton() const { return m_defaultButton.Get(); }
    Cy_Object* GetEscapeButton() const { return m_escapeButton.Get(); }
    void SetDefaultButton(Cy_Object* button) { m_defaultButton = button; }
    void SetEscapeButton(Cy_Object* button) { m_escapeButton = button; }
    // 3082 is the deferred release the application object posts once it
    // is done with a form it opened; every other code is ignored.
    int32_t MessageProc(int32_t id, const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int OnSysCommand(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int32_t OnMovePosition(const Cy_Rect& rect) override;
    int32_t RecalcMargin() override;
    void GetLocaleString(Cy_XString& out) override;

    int32_t get_titletext(Cy_Variant& out) const;
    int32_t set_titletext(const Cy_Variant& value);
    int32_t get_statustext(Cy_Variant& out) const;
    int32_t set_statustext(const Cy_Variant& value);
    int32_t get_scrollbars(Cy_Variant& out) const;
    int32_t set_scrollbars(const Cy_Variant& value);
    int32_t get_classname(Cy_Variant& out) const;
    int32_t set_classname(const Cy_Variant& value);
    int32_t get_inheritanceid(Cy_Variant& out) const;
    int32_t set_inheritanceid(const Cy_Variant& value);
    int32_t get_locale(Cy_Variant& out) const;
    int32_t set_locale(const Cy_Variant& value);
    int32_t get_selectscrollmode(Cy_Variant& out) const;
    int32_t set_selectscrollmode(const Cy_Variant& value);
    int32_t get_dragscrolltype(Cy_Variant& out) const;
    int32_t set_dragscrolltype(const Cy_Variant& value);
    int32_t get_opener(Cy_Variant& out) const;
    int32_t get_form_reserved(Cy_Variant& out) const;
    int32_t set_form_reserved(const Cy_Variant& value);
    int32_t method_getFocus(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setTimer(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_killTimer(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_sleep(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setWaitCursor(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getOwnerFrame(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_alert(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_confirm(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_hasPopupFrame(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setZoom(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getZoom(const Cy_Variant* args, int argc, Cy_Variant& result);
    // The named entry of the methods reached by name (setWaitMessage).
    int32_t method_form_reserved(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setWaitMessage(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- children added, inserted, removed and renamed while the form runs ---------------
    // Script methods: the index of the new child (-1 on failure), the
    // removed object (or null), and a new collection of the children of one
    // class.
    int32_t method_addChild(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_insertChild(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_removeChild(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getType(const Cy_Variant* args, int argc, Cy_Variant& result);
    // Unregisters a component's hot key and drops the entry of the list of
    // all children only: 1 when an entry went, else 0.
    int32_t DeleteChild(int index) override;
    // The designer's rename of a child in its kind's list and the list of
    // all children; nothing when the new id names another child. 0.
    int32_t ChangeChildID(const Cy_XString& oldId, const Cy_XString& newId, Cy_Object* object);
    // Passed on to every component, and to the root component of every
    // composite instance, in list order.
    void BeginAxBitmapDrawing() override;
    void EndAxBitmapDrawing() override;
    void RecalcWindowedAx() override;
    void AddHandlerAxOnMove(Cy_Object* target) override;
    void RemoveHandlerAxOnMove(Cy_Object* target) override;

    // --- the form's own style sheets and the denied-ActiveX list ------------------------
    // Styles the inherited form first while that is still being created,
    // then this form, then, while this form is being created, its canvas
    // and everything in it.
    int32_t ApplyCSSObject(Cy_XString* changed) override;
    // Styles the contents of obj (components, composite instances and their
    // sub-controls, all the way down); 0.
    int32_t ApplyCSSObject_Helper(Cy_Object* obj, Cy_XString* changed);
    // Restyles a live form and everything it holds after the sheets it is
    // styled by changed (a theme change, the application's loadStyle): a
    // created form's ApplyCSSObject styles the form alone, and its
    // components would keep the rules of sheets that are gone. A frame
    // takes its bars, main form and child frames along. ApplyCSSObject's
    // answer.
    int32_t ApplyCSSObjectAll();
    // loadStyle(strURL[, bClear]): replaces the form's sheet, or adds to it
    // with bClear false, then restyles and redraws the form.
    int32_t method_loadStyle(const Cy_Variant* args, int argc, Cy_Variant& result);
    // Files the sheet at a full URL under the form's style URLs and adds its
    // rules to the form's own sheet; 0, or -1 when nothing was loaded.
    [[nodiscard]] int32_t AddFormStyleSheet(const Cy_XString& fullUrl, Cy_Service* service);
    const Cy_XStrArray& GetStyleUrls() const { return m_styleUrls; }
    void SetCSSObjectList(Cy_CSSObjectList* list);
    // Shares the application's style-sheet list when global has an
    // application object; otherwise the form keeps the list it has.
    void TakeApplicationStyleSheets(Cy_PlatformGlobal* global);
    // ActiveX controls whose download the user refused while the form is
    // created: pairs of name and id, duplicates kept.
    void AddDeniedAX(const Cy_XString& name, const Cy_XString& id);
    // 1 when the first entry of name (with case) carries id, else 0.
    int IsDeniedAX(const Cy_XString& name, const Cy_XString& id);
    void ClearDeniedAX();

private:
    // What filing a new child sets going: a component's hot key, the offer
    // to the bind items of this form and the forms around it (outside
    // design mode), and the form's move handler.
    void OnChildFiled(Cy_Object* child);
    // This form, then each form that holds the one before, as far as
    // components link them.
    template <class Visit>
    void ForEachEnclosingForm(Visit&& visit);
    template <class Visit>
    void ForEachComponentEntry(Visit&& visit);
    void LinkComponent(Cy_Component* component);
    void AttachCanvasOf(Cy_Canvas* childCanvas);
    void ShowAttached(Cy_Component* shown, Cy_Canvas* childCanvas);
    void AttachComponent(Cy_Component* component);
    void AttachComposite(Cy_UserInstanceCreator* composite);
    // The checks addChild and insertChild share: 1 to go on, else the
    // method's result code with result set.
    int32_t CheckNewChild(const char* method, const Cy_Variant& idArg, const Cy_Variant& objectArg, Cy_XString& id,
                          Cy_Object*& object, Cy_Variant& result);
    // Files a checked child at index of its list (-1 or out of range:
    // appended); the index answered to script, or -1.
    [[nodiscard]] int FileScriptChild(int index, const Cy_XString& id, Cy_Object* object);
    int RemoveChildEntry(int index);

public:

protected:
    // For a form class that makes its own window its own way (counted;
    // null lets it go).
    void SetFormWindow(Cy_Window* window);
    // oninit, then the inherited form, invisible objects and components,
    // then onload.
    int32_t OnCreated() override;
    // Only once, and only after OnCreated.
    void OnDestroy() override;
    // The catalogue text of a report, framed by file and line where the file
    // is no engine source: 1 with text and level, 0 when nothing is to be
    // reported. A derived form that keeps the text of a failure reads it so.
    int FormatErrorText(int32_t code, const char* file, int line, std::span<const Cy_FmtArg> args,
                        Cy_XString& text, int& level) const;

private:
    // The build of the form from a class object that read the definition.
    [[nodiscard]] int32_t BuildForm(Cy_ClassObject* classObject, Cy_XmlDoc* doc, Cy_Object* parent);
    [[nodiscard]] int32_t LoadObjectsSection(Cy_XmlNode* objects);
    void ReportScriptParseError(int32_t code);
    Cy_ObjectPtrT<Cy_EventObject>* FormEventSlot(const char* name);
    int32_t m_formCreated = 0;
    Cy_ObjectPtrT<Cy_ClassObjectBase> m_formClassObject;
    // Forgets an item's component or dataset that its id no longer finds.
    void RefreshSBindItem(Cy_SBindItem* item);
    // Sets one bound property ("@name" texts of reference properties read
    // the variable name up the parent chain).
    int32_t SetBoundValue(Cy_Object* component, const Cy_XString& propid, Cy_Variant value);

    // Fires the application's onerror (when asked and allowed) and hands the
    // text to the platform global's trace and host report.
    // args, file and line go to the host with the text (file and line
    // those of a script's error, else null and 0).
    void FireErrorText(const Cy_Object* source, int fire, int32_t code, const Cy_XString& text, int level,
                       std::span<const Cy_FmtArg> args = {}, const char* file = nullptr, int line = 0);
    // The script error object of a report, set as the last error.
    void SetScriptLastError(int32_t code, const Cy_XString& errorType, const Cy_XString& text);
    // Reports an error of the form's own code with one argument; only
    // errors (negative codes) ask for onerror.
    void ReportChildError(int32_t code, int line, const Cy_XString& argument);
    void StoreLayoutTexts(int depth);
    Cy_Variable* FormVariable(const Cy_XString& name) const;
    // A class of the type definition that is registered already, or null.
    Cy_ClassObjectBase* FindTypeDefinitionClass(const Cy_XString& name) const;
    Cy_Object* CreateFiledObject(Cy_ObjectHashArray& list, const Cy_XString& id, const Cy_XString& className,
                                 int line);
    // Whether a script error reaches onerror: only errors, and only while
    // the application's error level is "all" or "error".
    int ScriptErrorFire(int32_t code) const;

    // The layout data the layout manager keeps in a form.
    struct LayoutData {
        Cy_LayoutList layoutList;
        Cy_XString currentLayoutName;
        Cy_XString previousLayoutName;
        int32_t layoutChanging = 0;
        int32_t layoutStyleLinked = 0;
        int32_t stepIndex = 0;
        Cy_Layout initValueLayout;
        std::unique_ptr<Cy_LayoutItem> parentLayoutItem;
    };
    // The two blocks the extension array points to.
    struct Extension {
        std::unique_ptr<int32_t> ownsTypeDefinition;
        std::unique_ptr<Cy_XString> changingPropId;
    };

    Cy_ObjectPtr m_defaultButton;
    Cy_ObjectPtr m_escapeButton;
    int32_t m_dragTracking = 0;
    Cy_XString m_titletext;
    Cy_XString m_statustext;
    Cy_ObjectPtrT<Cy_Enum> m_scrollbars;
    Cy_XString m_classname;
    Cy_XString m_inheritanceid;
    int32_t m_locale = -1;
    int32_t m_selectscrollmode = 0;
    int32_t m_dragscrolltype = 3;
    Cy_XString m_layout;
    int32_t m_layoutselecttype = -1;
    Cy_ObjectPtrT<Cy_Enum> m_layoutautofittype;
    Cy_StyleProperty m_stepshowtype;
    Cy_StyleProperty m_stepalign;
    Cy_ObjectPtrT<Cy_EventObject> m_oninit;
    Cy_ObjectPtrT<Cy_EventObject> m_onload;
    Cy_ObjectPtrT<Cy_EventObject> m_onclose;
    Cy_ObjectPtrT<Cy_EventObject> m_onbeforeclose;
    Cy_ObjectPtrT<Cy_EventObject> m_onsyscommand;
    Cy_ObjectPtrT<Cy_EventObject> m_onhscroll;
    Cy_ObjectPtrT<Cy_EventObject> m_onvscroll;
    Cy_ObjectPtrT<Cy_EventObject> m_onactivate;
    Cy_ObjectPtrT<Cy_EventObject> m_ondeactivate;
    Cy_ObjectPtrT<Cy_EventObject> m_onorientationchange;
    Cy_ObjectPtrT<Cy_EventObject> m_ontimer;
    Cy_ObjectPtrT<Cy_EventObject> m_ondragscroll;
    Cy_ObjectPtrT<Cy_EventObject> m_ondevicebuttondown;
    Cy_ObjectPtrT<Cy_EventObject> m_ondevicebuttonup;
    Cy_ObjectPtrT<Cy_EventObject> m_ondevicebuttonpush;
    Cy_ObjectPtrT<Cy_EventObject> m_canlayoutchange;
    Cy_ObjectPtrT<Cy_EventObject> m_onlayoutchanged;
    Cy_ObjectPtrT<Cy_EventObject> m_canstepchange;
    Cy_ObjectPtrT<Cy_EventObject> m_onstepchanged;
    Cy_ObjectPtrT<Cy_Window> m_formWindow;
    Cy_XString m_url;
    Cy_XString m_typeDefinitionName;
    Cy_XString m_globalVariableContextName;
    Cy_ObjectPtr m_contextObject;
    Cy_ObjectArray m_scriptModules;
    Cy_ObjectHashArray m_childList;
    Cy_ObjectHashArray m_componentList;
    // The component list in tab order, kept for the Tab walks (made by
    // them; see Cy_FormBaseTab.cpp).
    std::shared_ptr<Cy_FormTabIndex> m_tabIndex;
    Cy_ObjectHashArray m_objectList;
    Cy_ObjectHashArray m_bindList;
    std::unique_ptr<Cy_CSSObject> m_formCssObject;
    Cy_ObjectPtrT<Cy_CSSObjectList> m_cssObjectList;
    Cy_XString m_cssTypeName;
    Cy_ObjectPtr m_changingComponent;
    Cy_Object* m_opener = nullptr;                             // not counted
    Cy_PlatformEventHandler* m_platformEventHandler = nullptr;  // not counted
    Cy_FrameBase* m_ownerFrame = nullptr;                       // not counted
    int32_t m_urlLoaded = 0;
    int32_t m_validBase = 0;
    Cy_Object* m_runBaseObject = nullptr;
    Cy_Object* m_moduleContext = nullptr;
    // The variables VariableAtOnce last answered, by the name's hash: each
    // holds while its name is the variable's own text, the watched names
    // have not changed (lum::WatchedNamesEpoch) and the form's variables and
    // children are the same lists. Read and written by the form's scripts,
    // which run on its thread.
    struct VariableHit {
        const char* name = nullptr;
        Cy_Variable* variable = nullptr;
        uint64_t epoch = 0;
        const void* variables = nullptr;
        const void* children = nullptr;
    };
    mutable VariableHit m_variableHits[16];
    Cy_XStrArray m_styleUrls;
    Cy_PlatformGlobalRef m_platformGlobal;
    int32_t m_zoom = 0;
    Cy_XStrArray m_deniedAxNames;
    Cy_XStrArray m_deniedAxIds;
    Cy_Object* m_trackingComponent = nullptr;  // not counted
    Cy_XString m_version;
    Cy_ObjectPtr m_hotKeyList;
    int32_t m_closePosted = 0;
    int32_t m_isCompositeInstance = 0;
    Cy_Rect m_compositeRect;
    Extension m_extension;
    LayoutData m_layoutData;
};
