// Cy_VisualObject: the base of everything that has a style (every
// component, and through it every form and frame, and the styled
// sub-objects of the component libraries).
//
// It adds to the object a name, a parent link, a CSS class list, three style
// objects (own, linked, resolved current), four lists of matched style-sheet
// rules, a pseudo state, the creation-status bits and the accessibility
// property. Every style query of the drawing code goes through one family of
// lookups (GetStyleValue, GetStyleRealValue, GetStyleSetValue,
// GetRefStyleValue) whose search order lives here, and the text declarations
// of matched rules become typed style values here (ConfirmStyleVariables).
//
// The virtual operations continue the object's run in one fixed order:
// every library that derives from this class depends on it, so an
// operation is never inserted, moved or removed. Operations that are not
// part of that run are plain members.
#pragma once

#include "lumcore/PlatformLib/AppServices/Cy_DesignFlag.h"
#include "lumcore/PlatformLib/Style/Cy_StyleItemPtrList.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <vector>

class Cy_Accessible;
class Cy_Accessibility;
class Cy_Component;
class Cy_CSSObject;
class Cy_CSSObjectList;
class Cy_XStrHashArrayObject;
class Cy_StyleObject;
class Cy_Variant;
class Cy_VariantArray;
class Cy_LinkStyleObject;
class Cy_CurrentStyleObject;
class Cy_StyleEnumInfo;
struct Cy_Rect;
struct _MAP_OBJSTATUS_INFO;
struct _MAP_OBJPSEUDO_INFO;

// Style link type bits: where the linked style stands beside the inline one.
enum : int {
    CY_STYLELINK_INLINE = 1,         // the inline style first
    CY_STYLELINK_LINKED_AFTER = 2,   // the linked style after it
    CY_STYLELINK_LINKED_BEFORE = 4,  // the linked style before everything
};

// A reader of one resolved value of the current style object, passed
// through the style lookups.
using Cy_StyleFetcher = int32_t (Cy_CurrentStyleObject::*)(Cy_Variant&) const;

// The style properties with a getter and a setter on the visual object, in
// the order of their operations.
#define CY_VISUAL_STYLE_PROPERTIES(X)                                                                    \
    X(background) X(backgroundColor) X(backgroundImage) X(backgroundRepeat) X(backgroundAttachment)      \
    X(backgroundPosition) X(bordertype) X(border) X(borderColor) X(borderColor2) X(borderWidth)          \
    X(borderStyle) X(borderTop) X(borderRight) X(borderBottom) X(borderLeft) X(borderTopColor)           \
    X(borderRightColor) X(borderBottomColor) X(borderLeftColor) X(borderTopWidth) X(borderRightWidth)    \
    X(borderBottomWidth) X(borderLeftWidth) X(borderTopStyle) X(borderRightStyle) X(borderLeftStyle)     \
    X(focusborder) X(position) X(left) X(right) X(top) X(bottom) X(width) X(height) X(margin)            \
    X(marginTop) X(marginRight) X(marginBottom) X(marginLeft) X(padding) X(paddingTop) X(paddingRight)   \
    X(paddingBottom) X(paddingLeft) X(color) X(font) X(align) X(cursor) X(opacity) X(shadow) X(blur)     \
    X(glow) X(gradation) X(transformation)

// The style sheets that style the objects under one base object: a form's
// own sheet (null when it has none) and its list of further sheets, or the
// application object's list alone. Both null for any other object. Visual
// objects and components find their sheets only through this.
struct Cy_StyleSheetSet {
    Cy_CSSObject* sheet = nullptr;
    Cy_CSSObjectList* list = nullptr;
};
Cy_StyleSheetSet CyStyleSheetsOf(Cy_Object* base);

class Cy_VisualObject : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    // Creation-status bits; components use the same word.
    enum StatusFlag : uint16_t {
        Creating = 0x02,  // creation has begun
        Loaded = 0x04,    // attributes and style sheets applied
        Created = 0x08,   // creation finished
        LaidOut = 0x10,   // first layout done
        Printing = 0x20,  // being printed
    };

    Cy_VisualObject();
    ~Cy_VisualObject() override;

    const char* GetTypeName() const override;

    Cy_Object* GetParentObject() const override { return m_parent; }
    // The parent lends its text colour and font to the style lookups.
    void SetParentObject(const Cy_Object* parent) override
    {
        if (parent != m_parent)
            CyNoteStyleChangeOf(&m_styleStamp);
        m_parent = const_cast<Cy_Object*>(parent);
    }
    const char* GetName() const override { return m_name.GetString(); }
    // Naming an object by its own name (a pointer GetName gave) keeps it.
    void SetName(const char* name) override
    {
        if (!name || name != m_name.GetString())
            m_name.Set(name ? name : "");
    }
    const Cy_XString& GetNameText() const { return m_name; }
    Cy_ClassObjectBase* GetClassObjectBase() const override;
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;

protected:
    // Sets Creating, loads the element's attributes as properties, applies
    // the style sheets and sets Loaded; the load result.
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    // Destroys the three style objects, clears the accessibility value and
    // forgets the parent.
    void OnDestroy() override;
    // Sets Created; 0.
    int32_t OnCreated() override;

public:

    // --- the virtual operations, in their fixed order ---------------------
    virtual int GetObjStatusMapCount() const;
    virtual _MAP_OBJSTATUS_INFO* GetObjStatusMap() const;
    virtual _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const;
    virtual int32_t onchange_mode(void* info);
    virtual int32_t onchange_pseudo(void* info);
    virtual int GetObjPseudoMapCount() const;
    virtual _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const;
    virtual _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const;

    // The object's accessibility value, made (this object as owner) on
    // first read. The setter drops it for a null variant, else loads the
    // variant's text into it; 0.
    virtual int32_t get_accessibility(Cy_Variant& out);
    virtual int32_t set_accessibility(const Cy_Variant& value);

    // Whole style values: a plain visual object holds none, so its getters
    // leave the out value as it is and its setters keep nothing; both
    // answer 0. Components hold the values.
#define CY_DECLARE_STYLE_ACCESSORS(name)                 \
    virtual int32_t get_##name(Cy_Variant& out);         \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_VISUAL_STYLE_PROPERTIES(CY_DECLARE_STYLE_ACCESSORS)
#undef CY_DECLARE_STYLE_ACCESSORS

    // 17 for a style property, 18 for a style method (out then holds this
    // object and info the row); -2 when the class object denies the name,
    // -1 for any other name.
    virtual int GetStyleObjectByName(const Cy_XString& name, Cy_Variant* out, _InvokeFuncInfo& info,
                                     CY_OBJECT_RELATION relation) const;
    // Told last when the style sheets were applied again.
    virtual int32_t OnApplyCSSObject();
    // The parent when it is a visual object, else null.
    virtual Cy_VisualObject* GetParentVisualObject() const;
    // The component this object is or belongs to, or null.
    virtual Cy_Component* GetComponent();
    // The sheet of the object's own style text.
    virtual const Cy_CSSObject* GetInlineCSSObject() const;
    // The CSS type that rule matching sees, chosen by the style use type:
    // 1 the type name and code, 2 the type name + "Control" and code 3,
    // else the empty name and code 0.
    virtual Cy_XString GetCSSObjTypeName() const;
    virtual uintptr_t GetCSSObjTypeCode() const;
    virtual void SetStyleUseType(int type);
    virtual int GetStyleUseType() const;
    virtual int CanApplyReadonlyPseudo() const;
    virtual void SetStyleLinkType(int type);
    virtual int GetStyleLinkType() const;
    // -1 for an index above 20; 0 otherwise.
    virtual int ApplyPseudoClass(int index);
    virtual void ClearStyleProperty();
    virtual int ClearStyleTree();
    virtual int ClearStyleInline();
    virtual int ClearStyleParent();
    virtual int ClearStyleLink();

    // The style lookups. Integer arguments of GetStyleValue read by their
    // number: three are (pseudo, a, b); two (a, b) in the current pseudo
    // state; one the pseudo state; none the current state. a and b only
    // reach a referred object. The forms that return a variant do what the
    // out forms do; the out forms answer 0.
    virtual int32_t GetStyleValue(Cy_StyleProperty& property, unsigned& cache, const Cy_XString& name,
                                  Cy_Variant& out, int pseudo, int a, int b, Cy_StyleFetcher fetcher);
    virtual Cy_Variant GetStyleValue(Cy_StyleProperty& property, unsigned& cache, const Cy_XString& name,
                                     int pseudo, int a, int b, Cy_StyleFetcher fetcher);
    virtual int32_t GetStyleValue(Cy_StyleProperty& property, unsigned& cache, const Cy_XString& name,
                                  Cy_Variant& out, int a, int b, Cy_StyleFetcher fetcher);
    virtual Cy_Variant GetStyleValue(Cy_StyleProperty& property, unsigned& cache, const Cy_XString& name, int a,
                                     int b, Cy_StyleFetcher fetcher);
    virtual int32_t GetStyleValue(Cy_StyleProperty& property, const Cy_XString& name, Cy_Variant& out, int pseudo,
                                  int a, int b, Cy_StyleFetcher fetcher);
    virtual Cy_Variant GetStyleValue(Cy_StyleProperty& property, const Cy_XString& name, int pseudo, int a, int b,
                                     Cy_StyleFetcher fetcher);
    virtual int32_t GetStyleValue(Cy_StyleProperty& property, const Cy_XString& name, Cy_Variant& out, int a,
                                  int b, Cy_StyleFetcher fetcher);
    virtual Cy_Variant GetStyleValue(Cy_StyleProperty& property, const Cy_XString& name, int a, int b,
                                     Cy_StyleFetcher fetcher);
    virtual int32_t GetStyleValue(Cy_StyleProperty& property, unsigned& cache, const Cy_XString& name,
                                  Cy_Variant& out, int pseudo, Cy_StyleFetcher fetcher);
    virtual Cy_Variant GetStyleValue(Cy_StyleProperty& property, unsigned& cache, const Cy_XString& name,
                                     int pseudo, Cy_StyleFetcher fetcher);
    virtual int32_t GetStyleValue(Cy_StyleProperty& property, unsigned& cache, const Cy_XString& name,
                                  Cy_Variant& out, Cy_StyleFetcher fetcher);
    virtual Cy_Variant GetStyleValue(Cy_StyleProperty& property, unsigned& cache, const Cy_XString& name,
                                     Cy_StyleFetcher fetcher);
    virtual int32_t GetStyleValue(Cy_StyleProperty& property, const Cy_XString& name, Cy_Variant& out, int pseudo,
                                  Cy_StyleFetcher fetcher);
    virtual Cy_Variant GetStyleValue(Cy_StyleProperty& property, const Cy_XString& name, int pseudo,
                                     Cy_StyleFetcher fetcher);
    virtual int32_t GetStyleValue(Cy_StyleProperty& property, const Cy_XString& name, Cy_Variant& out,
                                  Cy_StyleFetcher fetcher);
    virtual Cy_Variant GetStyleValue(Cy_StyleProperty& property, const Cy_XString& name, Cy_StyleFetcher fetcher);

    // The resolved value without the referred object; the pseudo state as
    // index or name, or the current one.
    virtual int32_t GetStyleRealValue(unsigned& cache, const Cy_XString& name, int pseudo, Cy_Variant& out);
    virtual Cy_Variant GetStyleRealValue(unsigned& cache, const Cy_XString& name, int pseudo);
    virtual int32_t GetStyleRealValue(unsigned& cache, const Cy_XString& name, const Cy_XString& pseudo,
                                      Cy_Variant& out);
    virtual Cy_Variant GetStyleRealValue(unsigned& cache, const Cy_XString& name, const Cy_XString& pseudo);
    virtual int32_t GetStyleRealValue(unsigned& cache, const Cy_XString& name, Cy_Variant& out);
    virtual Cy_Variant GetStyleRealValue(unsigned& cache, const Cy_XString& name);
    virtual int32_t GetStyleRealValue(const Cy_XString& name, int pseudo, Cy_Variant& out);
    virtual Cy_Variant GetStyleRealValue(const Cy_XString& name, int pseudo);
    virtual int32_t GetStyleRealValue(const Cy_XString& name, const Cy_XString& pseudo, Cy_Variant& out);
    virtual Cy_Variant GetStyleRealValue(const Cy_XString& name, const Cy_XString& pseudo);
    virtual int32_t GetStyleRealValue(const Cy_XString& name, Cy_Variant& out);
    virtual Cy_Variant GetStyleRealValue(const Cy_XString& name);

    // Only the object's own style, for that pseudo state.
    virtual int32_t GetStyleSetValue(unsigned& cache, const Cy_XString& name, int pseudo, Cy_Variant& out);
    virtual Cy_Variant GetStyleSetValue(unsigned& cache, const Cy_XString& name, int pseudo);
    virtual int32_t GetStyleSetValue(unsigned& cache, const Cy_XString& name, const Cy_XString& pseudo,
                                     Cy_Variant& out);
    virtual Cy_Variant GetStyleSetValue(unsigned& cache, const Cy_XString& name, const Cy_XString& pseudo);
    virtual int32_t GetStyleSetValue(unsigned& cache, const Cy_XString& name, Cy_Variant& out);
    virtual Cy_Variant GetStyleSetValue(unsigned& cache, const Cy_XString& name);
    virtual int32_t GetStyleSetValue(const Cy_XString& name, int pseudo, Cy_Variant& out);
    virtual Cy_Variant GetStyleSetValue(const Cy_XString& name, int pseudo);
    virtual int32_t GetStyleSetValue(const Cy_XString& name, const Cy_XString& pseudo, Cy_Variant& out);
    virtual Cy_Variant GetStyleSetValue(const Cy_XString& name, const Cy_XString& pseudo);
    virtual int32_t GetStyleSetValue(const Cy_XString& name, Cy_Variant& out);
    virtual Cy_Variant GetStyleSetValue(const Cy_XString& name);

    // What this object answers for requester, an object whose holder refers
    // to it.
    virtual int32_t GetRefStyleValue(const Cy_Object* requester, Cy_StyleProperty& property, unsigned& cache,
                                     const Cy_XString& name, Cy_Variant& out, int pseudo, int a, int b);
    virtual Cy_Variant GetRefStyleValue(const Cy_Object* requester, Cy_StyleProperty& property, unsigned& cache,
                                        const Cy_XString& name, int pseudo, int a, int b);
    virtual int32_t GetRefStyleValue(const Cy_Object* requester, Cy_StyleProperty& property,
                                     const Cy_XString& name, Cy_Variant& out, int pseudo, int a, int b);
    virtual Cy_Variant GetRefStyleValue(const Cy_Object* requester, Cy_StyleProperty& property,
                                        const Cy_XString& name, int pseudo, int a, int b);
    // Composite components supply the styles of their child controls here.
    virtual int32_t OnRequestRefStyleValue(const Cy_Object* requester, unsigned& cache, const Cy_XString& name,
                                           Cy_Variant& out, int pseudo, int a, int b);
    virtual int32_t OnRequestRefStyleValue(const Cy_Object* requester, unsigned& cache, const Cy_XString& name,
                                           Cy_Variant& out, int pseudo);
    virtual int32_t OnRequestRefStyleValue(const Cy_Object* requester, const Cy_XString& name, Cy_Variant& out,
                                           int pseudo, int a, int b);
    virtual int32_t OnRequestRefStyleValue(const Cy_Object* requester, const Cy_XString& name, Cy_Variant& out,
                                           int pseudo);
    // Told after a style value changed; a created object repaints.
    virtual int32_t OnChangeStyleValue(unsigned& cache, const Cy_XString& name, const Cy_Variant& value, int flag);
    virtual int32_t OnChangeStyleValue(const Cy_XString& name, const Cy_Variant& value, int flag);

    // The pseudo-state index of a name (exact), 0 for none.
    virtual int FindPseudo(const Cy_XString& name) const;
    virtual int GetCurPseudo() const;
    virtual int HasNormalOnly() const;
    virtual int HasPseudo(int pseudo) const;
    virtual void Redraw(int kind);
    // Called by an owned value after a script changed one of its parts; a
    // plain visual object has nothing to redraw.
    virtual int32_t SubPropertyRedraw(int kind);

    // Accessibility: an object answers for itself (child 0) and for its
    // accessible children (child n is child n - 1).
    virtual int GetAccessibleRole(int child);
    virtual int GetAccessibleChildCount();
    // A counted reference, or null.
    virtual Cy_Accessible* GetAccessibleChild(int index);
    virtual int FindAccessibleChild(Cy_Object* child);
    virtual int GetAccessibleState(int child);
    // Client point; the child id under it (0 for the object itself).
    virtual int AccessibleHitTest(int x, int y);
    // kind 1 value, 2 description, 3 name.
    virtual int GetAccessibleInfo(int kind, int child, Cy_XString& text);
    virtual int GetAccessibleSelection(Cy_VariantArray& selection);
    virtual int AccessibleSelect(int flags, int child);
    virtual int AccessibleFocus(int child);
    virtual int AccessibleDoDefaultAction(int child);
    // -2 asks for the default action name of the child's role.
    virtual int GetAccessibleDefaultAction(int child, Cy_XString& text);
    virtual Cy_XString GetAccessibleValue(int child);
    virtual Cy_XString GetAccessibleText(int child);
    virtual Cy_XString GetAccessibleName(int child);
    virtual Cy_XString GetAccessibleDescription(int child);
    virtual Cy_XString GetAccessibleLabel(int child);
    virtual int AccessibleLocation(int child, Cy_Rect& rect);
    virtual void NotifyEvent(uint32_t event, int child);
    // A counted reference, or null.
    virtual Cy_Object* GetAccessibleParent();
    virtual int GetAccessibleEnable();
    virtual Cy_XString GetParentAccessibleName();
    virtual Cy_XString OnRequestParentAccessibleName(Cy_VisualObject* child);
    // The object that lends this one its sub-control styles; none here.
    virtual Cy_VisualObject* GetParentVisualBase();

    // Composite controls: a sub-control asks the object that lends it
    // styles to refresh them, and asks its parent whether an operation
    // applies to it.
    virtual int32_t RequestRefStyleChildCtrl();
    virtual int32_t OnRequestRefStyleChildCtrl(Cy_VisualObject* child);
    virtual int RequestOperationChildCtrl(Cy_VisualObject* child, int operation);
    virtual int OnRequestOperationChildCtrl(Cy_VisualObject* child, int operation);
    // Requests by number that later classes answer; the visual object
    // answers none (0).
    virtual int32_t ReservedMethod(int code, void* data, int size, void* out);
    // --- end of the fixed order -------------------------------------------

    // The reserved request by which an object types style-sheet keys of its
    // own, keys that name no property of it (a grid cell's "ctrl..." keys):
    // data is the key (a C string), out a StyleKeyType that the object
    // fills with the key's style value class (and the keyword table of a
    // keyword class, always the style system's), and the answer 1 when it
    // did. The rules matched to an object that answers nothing leave such
    // keys out.
    static constexpr int kReservedStyleKeyType = 0x100;
    struct StyleKeyType {
        const char* typeName = nullptr;
        const Cy_StyleEnumInfo* valueTable = nullptr;
    };

    void SetCurPseudo(int code) { m_curPseudo = static_cast<int16_t>(code); }
    int GetPreviousPseudo() const { return m_previousPseudo; }

    // The status word; every change keeps the value before it.
    uint16_t GetStatusFlags() const { return m_statusFlags; }
    uint16_t GetPreviousStatusFlags() const { return m_previousStatusFlags; }
    void SetStatusFlags(uint16_t flags);
    void AddStatusFlags(uint16_t flags) { SetStatusFlags(static_cast<uint16_t>(m_statusFlags | flags)); }
    void RemoveStatusFlags(uint16_t flags) { SetStatusFlags(static_cast<uint16_t>(m_statusFlags & ~flags)); }
    bool HasStatus(uint16_t flags) const { return (m_statusFlags & flags) != 0; }

    // Script properties. id and name are the one name; setting the style
    // text on a created object reports a change of "style".
    int32_t get_id(Cy_Variant& out) const;
    int32_t set_id(const Cy_Variant& value);
    int32_t get_name(Cy_Variant& out) const;
    int32_t set_name(const Cy_Variant& value);
    int32_t get_cssclass(Cy_Variant& out) const;
    int32_t set_cssclass(const Cy_Variant& value);
    int32_t get_style(Cy_Variant& out) const;
    int32_t set_style(const Cy_Variant& value);
    int32_t get_currentstyle(Cy_Variant& out) const;
    int32_t get_parent(Cy_Variant& out) const;
    // The accessibility row's handlers: the row needs a const getter, the
    // accessor it calls is an operation of the run.
    int32_t GetAccessibilityProperty(Cy_Variant& out) const;
    int32_t SetAccessibilityProperty(const Cy_Variant& value);

    // The cssclass text, split at ","; the Cy_XString form keeps the
    // caller's text rather than a copy.
    void SetCssClass(const char* text);
    void SetCssClass(const Cy_XString& text);
    bool HasCssClass(const char* name) const;
    const Cy_XString& GetCssClassText() const { return m_cssClassText; }

    // Applies the style sheets of the object's form again (only the rules
    // of that class when classFilter is given); -1 without a form or a
    // style sheet. OnApplyCSSObject is told last in any case.
    int32_t ApplyCSSObject(const Cy_XString* classFilter);
    // Loads a style text into the object's own style; 0 without one.
    int32_t LoadStyleProperty(const Cy_XString& text);
    int32_t SetCurrentStyleStockProperty() { return 0; }
    int32_t ApplyCSSClass() { return 0; }
    // The nearest object from obj up whose base is valid or that was
    // loaded from an address; null at the top.
    static Cy_Object* GetBaseObject(Cy_Object* obj);

    Cy_StyleItemPtrList& InlineList() { return m_inline; }
    Cy_StyleItemPtrList& ParentList() { return m_parentList; }
    Cy_StyleItemPtrList& LinkedList() { return m_linked; }
    Cy_StyleItemPtrList& TreeList() { return m_tree; }

    // The rule lists. Each builds the rule's values first. The inline
    // operations keep only rules with a pseudo state (a name and a non-zero
    // code); any other rule sets its declarations as properties at once.
    int AddStyleTree(Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode);
    int AddStyleInline(Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode);
    int AddStyleLinked(Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode);
    int InsertStyleTree(int index, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode);
    int InsertStyleInline(int index, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode);
    int InsertStyleLinked(int index, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode);
    int InsPriStyleTree(int priority, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode);
    int InsPriStyleInline(int priority, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode);
    int InsPriStyleLinked(int priority, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode);
    int MergeStyleInline(int index, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode);
    int MergeStyleLinked(int index, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode);
    // Turns the rule's text declarations into typed values once: each
    // declaration naming a property of this object, or a key it answers
    // through kReservedStyleKeyType, becomes a value of that style type (with
    // bindAllowed, a text starting "BIND" or "EXPR" becomes a bind value);
    // other names are dropped.
    void ConfirmStyleVariables(Cy_StyleSheetItem* rule, const char* pseudoName, int bindAllowed);

    // The object's own value of a style property (its script property),
    // null when it holds none.
    Cy_ObjectPtr OwnStyleValue(const char* name) const;
    // Sets a property from text; false when name is no property.
    [[nodiscard]] bool SetOwnStyleText(const char* name, const char* text);
    // A new value of the style type of property name, or null when name is
    // no property of this object or its type is no style value class.
    Cy_ObjectPtr NewStyleValue(const char* name);

    Cy_StyleObject* GetStyleObject() const;
    Cy_LinkStyleObject* GetLinkStyleObject() const;
    Cy_CurrentStyleObject* GetCurrentStyleObject() const;

    // The object's accessible, made on first use; the caller gets a counted
    // reference (null when it cannot be made, or when the application of
    // the object's component has "enableaccessibility" off). The accessible
    // forgets this object when it goes away first.
    Cy_Accessible* GetAccessible();
    // The accessible, made on first use, not counted, whatever the
    // application's setting: for callers that have read it already.
    Cy_Accessible* MakeAccessible();
    // The accessible when one was made, not counted; null otherwise.
    Cy_Accessible* GetExistingAccessible() const { return m_accessible; }
    // The "accessibility" value in force (own or from the style sheets),
    // not counted; null when none is set, as an empty value says nothing.
    // It is looked up in the normal state, whatever the current one.
    Cy_Accessibility* GetAccessibilityValue();
    // The holder of the own "accessibility" value.
    Cy_StyleProperty& AccessibilityHolder() { return m_accessibility; }

    // The creation-status bits (Creating 0x02, Loaded 0x04, Created 0x08,
    // LaidOut 0x10, Printing 0x20) and their value before the last change.
    uint16_t statusFlags = 0;
    uint16_t previousStatusFlags = 0;

    // The era of the newest style change that reached this object's own
    // sources alone (Cy_StyleProperty.h): its own values, rule lists, link
    // type and parent and super links.
    Cy_StyleStamp& StyleStamp() { return m_styleStamp; }
    uint64_t StyleStampEra() const { return m_styleStamp.Get(); }

private:
    int InlineRule(Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode);

    Cy_StyleStamp m_styleStamp;
    Cy_Object* m_parent = nullptr;
    Cy_XString m_name;
    Cy_XString m_cssClassText;
    // Cy_XStrHashArrayObject of the class names; null when the text names
    // at most one class, which is then the text itself.
    Cy_ObjectPtr m_cssClassItems;
    // The three style objects are made when first asked for (most objects
    // never are) and dropped for good by OnDestroy.
    mutable Cy_ObjectPtr m_styleObject;
    mutable Cy_ObjectPtr m_linkStyleObject;
    mutable Cy_ObjectPtr m_currentStyleObject;
    bool m_styleObjectsDropped = false;
    int16_t m_styleLinkType = 0;
    int16_t m_styleUseType = 1;
    Cy_StyleItemPtrList m_inline;
    Cy_StyleItemPtrList m_parentList;
    Cy_StyleItemPtrList m_linked;
    Cy_StyleItemPtrList m_tree;
    uint16_t m_statusFlags = 0;
    uint16_t m_previousStatusFlags = 0;
    int16_t m_curPseudo = 0;
    int16_t m_previousPseudo = 0;
    Cy_StyleProperty m_accessibility;
    Cy_Accessible* m_accessible = nullptr;
    Cy_ObjectPtr m_classObject;
};

