// The layout manager: the alternative layouts a form definition describes
// for other screen sizes and screens, parsed into the form, chosen for the
// form's size and set on the form and its children; the paged steps of a
// form; the merging of a layout's style into a component's style; and the
// designer's road, which brings a form back to its class defaults before it
// applies another layout.
//
// There is one manager per application, held by the platform global. Every
// operation takes the form it works on and keeps its data in that form
// (Cy_FormBase::LayoutData); the manager's own state is only the
// description of the screen the application runs on. A null form or
// object makes every operation return at once.
#pragma once

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"

#include <cstdint>
#include <memory>
#include <vector>

class Cy_Component;
class Cy_FormBase;
class Cy_Object;
class Cy_PlatformGlobal;
class Cy_XmlNode;

// One child element of a Layout element: the values a layout sets on one
// component of the form.
struct Cy_LayoutItem {
    Cy_XString id;
    Cy_VariableArray properties;  // string values, in the order they are set
    Cy_XString styleText;
    Cy_CSSObject styleSheet;  // styleText read as an inline style sheet
};

// One parsed Layout element (or the InitValue element, "__initvalue__").
struct Cy_Layout {
    Cy_XString name;
    int32_t width = -1;
    int32_t height = -1;
    int32_t stepCount = 0;
    int32_t stepIndex = 0;
    std::vector<std::unique_ptr<Cy_LayoutItem>> items;  // document order
    Cy_VariableArray properties;                        // values set on the form
    Cy_XString styleText;
    Cy_CSSObject styleSheet;

    // Empties the record; a parsed record can be filled again.
    void Clear();
};

// The layouts of a form by name, in definition order; a name occurs once.
struct Cy_LayoutEntry {
    Cy_XString name;
    std::shared_ptr<Cy_Layout> layout;
    static const Cy_LayoutEntry _CyNullLayoutEntry;
};

template <>
struct Cy_TraitT<Cy_LayoutEntry> {
    static const Cy_LayoutEntry& Null() { return Cy_LayoutEntry::_CyNullLayoutEntry; }
};

class Cy_LayoutList : public Cy_HashArrayT<Cy_LayoutEntry> {
public:
    // Files layout under its name: the new index, or -1 when the name is
    // present (layout is dropped then).
    [[nodiscard]] int AddLayout(std::unique_ptr<Cy_Layout> layout);
    Cy_Layout* Find(const char* name) const;
    Cy_Layout* LayoutAt(int index) const;
};

// The system, OS and device of the screen the application definition
// chose; the platform global names them in its user-agent text.
struct Cy_ScreenDescription {
    Cy_XString systemtype;
    Cy_XString os;
    Cy_XString device;
};

// A block of a style text: the declarations of one pseudo state, in order.
// Code 0 is the text outside braces; a braced block carries its state's
// code (1 for the normal state), -1 for a state the style system does not
// name, which keeps the name it was written with so that it prints back
// under its own selector.
struct Cy_LayoutStyleBlock {
    int32_t code = 0;
    std::vector<std::pair<Cy_XString, Cy_XString>> properties;
    Cy_XString name;
};

class Cy_LayoutManager {
public:
    Cy_LayoutManager() = default;
    ~Cy_LayoutManager();
    Cy_LayoutManager(const Cy_LayoutManager&) = delete;
    Cy_LayoutManager& operator=(const Cy_LayoutManager&) = delete;

    // --- the screen ----------------------------------------------------------------------
    // Takes the "systemtype", "os" and "device" of a Screen element; the
    // record replaces the held one when one of the three is not empty.
    void SetScreenDescription(const Cy_XmlNode& screen);
    void ClearScreenDescription();
    const Cy_ScreenDescription* GetScreenDescription() const { return m_screenDescription.get(); }

    // --- reading and choosing layouts ----------------------------------------------------
    void ParseLayouts(Cy_FormBase* form, Cy_XmlNode& formElement, Cy_PlatformGlobal* global);
    // 1 when the element was read, 0 when it cannot be (steps-only without a
    // step count; a default layout without an enclosing form element).
    [[nodiscard]] int ParseLayout(Cy_FormBase* form, const Cy_XmlNode& element, Cy_Layout& layout, int stepsOnly);
    void ClearLayout(Cy_FormBase* form);
    Cy_Layout* GetDefaultLayout(Cy_FormBase* form);
    Cy_Layout* GetCurrentLayout(Cy_FormBase* form);
    Cy_XString GetLayoutName(Cy_FormBase* form, int index);
    // 0 with the index of the layout to change to, 1 when nothing changes.
    [[nodiscard]] int SelectLayout(Cy_FormBase* form, const int size[2], int* index);
    // The form's layoutselecttype, or the nearest enclosing form's, or the
    // application's; -1 when none.
    int GetLayoutSelectType(Cy_FormBase* form);

    // --- setting layouts at run time -----------------------------------------------------
    void ApplyInitialLayouts(Cy_FormBase* form);
    void ApplyLayoutByIndex(Cy_FormBase* form, int index);
    void ApplyLayout(Cy_FormBase* form, Cy_Layout* layout);
    void ApplyClassProperty(Cy_Object* component, const Cy_XString& name, const Cy_XString& text, int flag);
    // The component's canvas rectangle in its parent's coordinates, grown
    // by its margin; empty for anything else.
    Cy_Rect GetCanvasMarginRect(Cy_Object* object);
    void ResetDefaultLayoutSize(Cy_FormBase* form);

    // --- steps -----------------------------------------------------------------------------
    int GetStepCount(Cy_FormBase* form);
    int GetCurrentStepIndex(Cy_FormBase* form);
    // 1 when the page was set.
    int SetStepIndex(Cy_FormBase* form, int index, int recalc);
    void RefreshStepInfo(Cy_FormBase* form);
    void RecalcStepControl(Cy_FormBase* form);
    void SetStepShowtype(Cy_FormBase* form, int showtype);
    void CheckAndSetVisible(Cy_Component* component, int show);
    int CheckVScrollTargetComp(Cy_FormBase* form, Cy_Component* component);
    int CheckHScroll(Cy_FormBase* form, Cy_Rect& rect, int& o1, int& o2, int& o3, int& o4, int& o5, int& o6,
                     int& o7);

    // --- layout styles ---------------------------------------------------------------------
    int GetStyleProperty(Cy_Component* component, Cy_XString& out, int linked);
    int32_t SetMergeProperty(Cy_Component* component, const Cy_XString& name, const Cy_XString& unused,
                             const Cy_XString& value, const Cy_XString* layoutValue);
    int32_t SetMergeProperty(Cy_Component* component, const Cy_XString& name, const Cy_XString* marker,
                             const Cy_XString* value, const Cy_XString* layoutValue);
    int ApplyLayoutStyle(Cy_Component* component, const Cy_XString& styleText, Cy_CSSObject& styleSheet,
                         int linked, Cy_LayoutItem* item);
    int MergeLayoutStyleText(Cy_Component* component, const Cy_XString& layoutText, int linked,
                             Cy_LayoutItem* item);
    static std::vector<Cy_LayoutStyleBlock> ParseStyleText(const Cy_XString& text);
    static Cy_XString MergeStyleText(const Cy_XString& base, const Cy_XString& overlay);
    static Cy_XString PrintStyleText(const std::vector<Cy_LayoutStyleBlock>& blocks);

    // --- the designer's road -----------------------------------------------------------------
    void CheckValidAndChangeLayout(Cy_FormBase* form, Cy_XmlNode& formElement);
    void ChangeLayout(Cy_FormBase* form, Cy_XmlNode& formElement, Cy_XmlNode& defaultElement,
                      Cy_XmlNode& targetElement);
    void SetParentLayoutProperty(Cy_Object* component, Cy_LayoutItem* item);
    int FindDefaultLayoutNode(Cy_XmlNode& formElement, Cy_XmlNode& out);
    int FindLayoutNode(Cy_XmlNode& formElement, Cy_XmlNode& out, const Cy_XString& name);
    Cy_XString GetSelectedLayoutName(Cy_Object* object);
    void NotifyEmbeddedForm(Cy_FormBase* baseForm, Cy_Object* component);
    int EmbeddedFormSwitched(Cy_Object* component, const Cy_XString& oldName, const Cy_XString& newName);
    void CopyToParentLayoutItem(const Cy_LayoutItem& item, Cy_LayoutItem& newItem);

private:
    std::unique_ptr<Cy_ScreenDescription> m_screenDescription;
};
