// The least of the visual object that the style system relies on: type
// identity ("VisualObject"), the repaint hook a value calls when one of its
// parts changes, the process-wide design-mode switch some values print by,
// and the style side: the facts rule matching reads (CSS type, name,
// classes, parent, style use and link types), the four rule lists with
// their insert and clear operations, the three style objects and the
// object's own style values. Own values and the style value types of
// properties are reached through three hooks (OwnStyleValue,
// SetOwnStyleText, NewStyleValue) that a concrete class answers from its
// property map. Components build on this class.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_StyleItemPtrList.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <vector>

class Cy_Accessible;
class Cy_StyleObject;
class Cy_Variant;
class Cy_LinkStyleObject;
class Cy_CurrentStyleObject;

// Style link type bits: where the linked style stands beside the inline one.
enum : int {
    CY_STYLELINK_INLINE = 1,         // the inline style first
    CY_STYLELINK_LINKED_AFTER = 2,   // the linked style after it
    CY_STYLELINK_LINKED_BEFORE = 4,  // the linked style before everything
};

// The whole style values a script reaches by name, each with a getter and a
// setter on the visual object.
#define CY_VISUAL_STYLE_PROPERTIES(X)                                                                         \
    X(background) X(bordertype) X(border) X(focusborder) X(margin) X(padding) X(color) X(font) X(align) \
        X(cursor) X(opacity) X(shadow) X(blur) X(glow) X(gradation) X(transformation)

class Cy_VisualObject : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_VisualObject();
    ~Cy_VisualObject() override;

    const char* GetTypeName() const override;

    // Called by an owned value after a script changed one of its parts; a
    // plain visual object has nothing to redraw. Components act on the kind.
    virtual int32_t SubPropertyRedraw(int kind);

    Cy_Object* GetParentObject() const override { return m_parent; }
    void SetParentObject(const Cy_Object* parent) override { m_parent = const_cast<Cy_Object*>(parent); }
    const char* GetName() const override { return m_name.GetString(); }
    void SetName(const char* name) override { m_name.Set(name ? name : ""); }

    // The class code and name that type matching uses: by default the
    // address and text of the class's type name.
    virtual uintptr_t GetClassTypeCode() const { return reinterpret_cast<uintptr_t>(GetTypeName()); }
    uintptr_t GetCSSObjTypeCode() const;
    Cy_XString GetCSSObjTypeName() const;
    int GetStyleUseType() const { return m_styleUseType; }
    void SetStyleUseType(int type) { m_styleUseType = static_cast<int16_t>(type); }
    int GetStyleLinkType() const { return m_styleLinkType; }
    void SetStyleLinkType(int type) { m_styleLinkType = type; }

    // The cssclass text, split at ",".
    void SetCssClass(const char* text);
    bool HasCssClass(const char* name) const;

    Cy_StyleItemPtrList& InlineList() { return m_inline; }
    Cy_StyleItemPtrList& ParentList() { return m_parentList; }
    Cy_StyleItemPtrList& LinkedList() { return m_linked; }
    Cy_StyleItemPtrList& TreeList() { return m_tree; }

    // Each builds the rule's values first. The inline pair, given a rule
    // without pseudo state, sets its declarations as own values instead.
    int InsPriStyleTree(int priority, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode);
    int InsertStyleInline(int index, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode);
    int MergeStyleInline(int index, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode);
    int MergeStyleLinked(int index, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode);
    int AddStyleLinked(int index, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode);
    int ClearStyleInline();
    int ClearStyleLink();
    int ClearStyleTree();
    virtual void ClearStyleProperty() {}
    // Builds the rule's values table once: each declaration naming a style
    // property of this object becomes a value of that property's type; other
    // names are dropped.
    void ConfirmStyleVariables(Cy_StyleSheetItem* rule);

    virtual int CanApplyReadonlyPseudo() const { return 0; }
    // Told after a script changed a style property through the style
    // object; the repaint it asks for belongs to the drawing side.
    virtual int32_t OnChangeStyleValue(const char* name, const Cy_Variant& value, int flag);
    int GetCurPseudo() const { return m_curPseudo; }
    void SetCurPseudo(int code) { m_curPseudo = code; }

    // The object's own value of a style property, null when it holds none.
    virtual Cy_Object* OwnStyleValue(const char* name) const;
    // Sets an own style property from text; false when name is none.
    virtual bool SetOwnStyleText(const char* name, const char* text);
    // A new value of the style type of property name (this object as
    // owner), or null when name is not a style property of this object.
    virtual Cy_Object* NewStyleValue(const char* name);

    // Whole style values: a plain visual object holds none, so its getters
    // leave the out value as it is and its setters keep nothing; both
    // answer 0. Components hold the values.
#define CY_DECLARE_STYLE_ACCESSORS(name)                 \
    virtual int32_t get_##name(Cy_Variant& out);         \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_VISUAL_STYLE_PROPERTIES(CY_DECLARE_STYLE_ACCESSORS)
#undef CY_DECLARE_STYLE_ACCESSORS

    // The object's accessibility value, made (this object as owner) on
    // first read. The setter drops it for a null variant, else loads the
    // variant's text into it; 0.
    virtual int32_t get_accessibility(Cy_Variant& out);
    virtual int32_t set_accessibility(const Cy_Variant& value);

    Cy_StyleObject* GetStyleObject() const;
    Cy_LinkStyleObject* GetLinkStyleObject() const;
    Cy_CurrentStyleObject* GetCurrentStyleObject() const;

    // The object's accessible, made on first use; the caller gets a counted
    // reference (null when it cannot be made). The accessible forgets this
    // object when it goes away first.
    Cy_Accessible* GetAccessible();

private:
    Cy_Accessible* m_accessible = nullptr;
    Cy_Object* m_parent = nullptr;
    Cy_XString m_name;
    std::vector<Cy_XString> m_classes;
    int16_t m_styleUseType = 1;
    int m_styleLinkType = 0;
    int m_curPseudo = 0;
    Cy_StyleItemPtrList m_inline;
    Cy_StyleItemPtrList m_parentList;
    Cy_StyleItemPtrList m_linked;
    Cy_StyleItemPtrList m_tree;
    Cy_Object* m_styleObject = nullptr;
    Cy_Object* m_linkStyleObject = nullptr;
    Cy_Object* m_currentStyleObject = nullptr;
    Cy_ObjectPtr m_accessibility;
};

// Whether the process runs in design mode (the IDE). Off unless the
// application sets it.
int IsDesign();
void CySetDesignMode(int design);
