// The document writers' sites as the edits' and layouts' tests set them:
// each answer a test sets, else the answer of none.
#pragma once

#include "lumide/core/FormLayoutSite.h"
#include "lumide/core/InitValueSite.h"
#include "lumide/core/LayoutEditSite.h"
#include "lumide/core/LayoutPropertySite.h"
#include "lumide/core/MergeSite.h"
#include "lumide/core/StyleEditSite.h"
#include "lumide/core/SubEditSite.h"
#include "lumide/core/TabOrderSite.h"
#include "lumide/formdesigner/layouts/LayoutEntries.h"

#include <functional>
#include <optional>

namespace edit_site_doubles {

// These classes stand in for the sites that the edit and layout writers ask for values and tell
// about changed rows. As a rule an override calls its function slot when a test has filled it and
// otherwise returns a fixed answer; a few hand out a plain member instead. The larger doubles are
// put together from the smaller ones, partly as members of their own and partly as references to
// doubles the test made, so one SetRows or SetStyles can serve several sites at once and its slots
// are then shared among them.
class SetRows : public lumide::LayoutEditSite {
public:
    // Follows the slot: filling merge both turns merging on and receives the calls. The cast is
    // needed because the conversion of std::function to bool is explicit.
    bool Merges() override { return static_cast<bool>(merge); }
    void Merge(Cy_Object* component, const Cy_XString& name, const Cy_XString* initial, const Cy_XString* element,
               const Cy_XString* layout) override
    {
        if (merge)
            merge(component, name, initial, element, layout);
    }
    // An empty slot answers true, so every row counts as present unless a test hides some.
    bool HasRow(const char* row) override { return !hasRow || hasRow(row); }
    void MarkRow(const char* row, int set) override
    {
        if (markRow)
            markRow(row, set);
    }
    void ColorRow(const char* row, int layoutValue) override
    {
        if (colorRow)
            colorRow(row, layoutValue);
    }
    void ShowRowValue(const char* row, const Cy_XString& value) override
    {
        if (showRowValue)
            showRowValue(row, value);
    }
    void PositionRowsFromEntry(CTiObject* item, _xmlNode* entry) override
    {
        if (positionRowsFromEntry)
            positionRowsFromEntry(item, entry);
    }

    // The type comes from the layouts' own header, so a function of that type can be put in
    // unchanged.
    lumide::layouts::MergeProperty merge;
    std::function<bool(const char* row)> hasRow;
    std::function<void(const char* row, int set)> markRow;
    std::function<void(const char* row, int layoutValue)> colorRow;
    std::function<void(const char* row, const Cy_XString& value)> showRowValue;
    std::function<void(CTiObject* item, _xmlNode* entry)> positionRowsFromEntry;
};

// Keeps its own merge slot, apart from the one in SetRows, and has no Merges question to go with
// it: with an empty slot the call simply does nothing.
class SetStyles : public lumide::StyleEditSite {
public:
    // Null until a test puts a recorder in; the double does not own it.
    lumide::formedits::FormEditRecorder* Recorder() override { return recorder; }
    int Pseudo() override { return pseudo; }
    bool HasRow(const char* row) override { return !hasRow || hasRow(row); }
    void MarkRow(const char* row, int set) override
    {
        if (markRow)
            markRow(row, set);
    }
    void Merge(Cy_Object* component, const Cy_XString& name, const Cy_XString* initial, const Cy_XString* element,
               const Cy_XString* layout) override
    {
        if (merge)
            merge(component, name, initial, element, layout);
    }

    lumide::formedits::FormEditRecorder* recorder = nullptr;
    // The answer of Pseudo for a test that does not choose another.
    int pseudo = 1;
    std::function<bool(const char* row)> hasRow;
    std::function<void(const char* row, int set)> markRow;
    lumide::layouts::MergeProperty merge;
};

// Left unset, it describes a form on its default layout, with no named layout current and merging
// off.
class MergeSlots : public lumide::MergeSite {
public:
    bool Merges() override { return static_cast<bool>(merge); }
    void Merge(Cy_Object* component, const Cy_XString& name, const Cy_XString* initial, const Cy_XString* element,
               const Cy_XString* layout) override
    {
        if (merge)
            merge(component, name, initial, element, layout);
    }
    // True when unset. A test for a named layout has to fill this slot as well as
    // currentNamedLayout, since neither is derived from the other.
    bool DefaultLayoutShown() override { return !defaultLayoutShown || defaultLayoutShown(); }
    _xmlNode* CurrentNamedLayout() override { return currentNamedLayout ? currentNamedLayout() : nullptr; }

    lumide::layouts::MergeProperty merge;
    std::function<bool()> defaultLayoutShown;
    std::function<_xmlNode*()> currentNamedLayout;
};

// Borrows the style site but owns its merge site, so merge calls made through Merging do not reach
// the merge slot of the style double.
class InitValueSlots : public lumide::InitValueSite {
public:
    // The reference member has to be bound here, so the style site must exist first and outlive
    // this object.
    explicit InitValueSlots(lumide::StyleEditSite& styleSite) : style(styleSite) {}
    lumide::StyleEditSite& Style() override { return style; }
    lumide::MergeSite& Merging() override { return merge; }
    void ShowRowValue(const char* row, const Cy_XString& value) override
    {
        if (showRowValue)
            showRowValue(row, value);
    }

    lumide::StyleEditSite& style;
    // Itself a MergeSlots, so a test fills merge.merge to receive the calls.
    MergeSlots merge;
    std::function<void(const char* row, const Cy_XString& value)> showRowValue;
};

// Passes on the rows and style doubles it was given and answers for itself only the questions
// about the sub layout.
class SubEditSlots : public lumide::SubEditSite {
public:
    // Both sites are kept as references and must outlive this object.
    SubEditSlots(lumide::LayoutEditSite& rowsSite, lumide::StyleEditSite& styleSite) : rows(rowsSite), style(styleSite)
    {
    }
    lumide::LayoutEditSite& Rows() override { return rows; }
    lumide::StyleEditSite& Style() override { return style; }
    bool DefaultLayoutShown() override { return !defaultLayoutShown || defaultLayoutShown(); }
    // An empty text when unset, which agrees with the default layout being shown.
    Cy_XString SubLayoutName() override { return subLayoutName ? subLayoutName() : Cy_XString(); }
    // An empty slot gives an empty text whichever row is asked for.
    Cy_XString RowDefault(const char* row) override { return rowDefault ? rowDefault(row) : Cy_XString(); }
    void StyleRowsFromLayout(CTiObject* item, _xmlNode* layout) override
    {
        if (styleRowsFromLayout)
            styleRowsFromLayout(item, layout);
    }

    lumide::LayoutEditSite& rows;
    lumide::StyleEditSite& style;
    std::function<bool()> defaultLayoutShown;
    std::function<Cy_XString()> subLayoutName;
    std::function<Cy_XString(const char* row)> rowDefault;
    std::function<void(CTiObject* item, _xmlNode* layout)> styleRowsFromLayout;
};

// Two of its answers are optionals, so a caller can tell a slot that was not filled from one that
// returned an empty rectangle or a null layout.
class FormLayoutSlots : public lumide::FormLayoutSite {
public:
    lumide::formedits::FormEditRecorder* Recorder() override { return recorder; }
    void SetLayoutSize(int width, int height, int stepCount, int addTracker) override
    {
        if (setLayoutSize)
            setLayoutSize(width, height, stepCount, addTracker);
    }
    void ShowRowValue(const char* row, const Cy_XString& value) override
    {
        if (showRowValue)
            showRowValue(row, value);
    }
    // A filled slot decides for every component; it cannot return the empty optional for some of
    // them, because its own result is a plain rectangle.
    std::optional<Cy_Rect> CanvasRectOf(Cy_Object* component) override
    {
        return canvasRectOf ? std::optional<Cy_Rect>(canvasRectOf(component)) : std::nullopt;
    }
    // The optional wraps a pointer that may itself be null: no value means no answer, while a null
    // value means that the slot answered with no layout.
    std::optional<_xmlNode*> BarDefaultLayout() override
    {
        return barDefaultLayout ? std::optional<_xmlNode*>(barDefaultLayout()) : std::nullopt;
    }
    void ApplyLayoutScreen(_xmlNode* layout) override
    {
        if (applyLayoutScreen)
            applyLayoutScreen(layout);
    }
    void UpdateLayoutTab(_xmlNode* layout) override
    {
        if (updateLayoutTab)
            updateLayoutTab(layout);
    }
    bool HasRow(const char* row) override { return !hasRow || hasRow(row); }
    void SetLayoutProp(const char* row, const Cy_XString& value, _xmlNode* layout) override
    {
        if (setLayoutProp)
            setLayoutProp(row, value, layout);
    }

    // Separate from the recorder in SetStyles, so a test that wants both to record into one place
    // sets both.
    lumide::formedits::FormEditRecorder* recorder = nullptr;
    std::function<void(int width, int height, int stepCount, int addTracker)> setLayoutSize;
    std::function<void(const char* row, const Cy_XString& value)> showRowValue;
    std::function<Cy_Rect(Cy_Object* component)> canvasRectOf;
    std::function<_xmlNode*()> barDefaultLayout;
    std::function<void(_xmlNode* layout)> applyLayoutScreen;
    std::function<void(_xmlNode* layout)> updateLayoutTab;
    std::function<bool(const char* row)> hasRow;
    std::function<void(const char* row, const Cy_XString& value, _xmlNode* layout)> setLayoutProp;
};

// The widest of the doubles: it owns the sub edit and form layout sites and reaches the rows and
// styles through the first of them.
class LayoutPropertySlots : public lumide::LayoutPropertySite {
public:
    // Both arguments only pass through to sub, which keeps the references; they have to outlive
    // this object too.
    LayoutPropertySlots(lumide::LayoutEditSite& rowsSite, lumide::StyleEditSite& styleSite) : sub(rowsSite, styleSite)
    {
    }
    // Hands out a member, so the reference is good only while this object exists.
    lumide::SubEditSite& Sub() override { return sub; }
    lumide::FormLayoutSite& Form() override { return form; }
    // A plain flag instead of a slot, true unless the test clears it.
    bool HasView() override { return hasView; }
    bool LayoutBarShown() override { return layoutBarShown && layoutBarShown(); }
    // Not linked to the slot of the same name in MergeSlots; a test that uses both has to fill
    // both.
    _xmlNode* CurrentNamedLayout() override { return currentNamedLayout ? currentNamedLayout() : nullptr; }
    // The slot may rewrite the value in place and reports that by its result. Unset, it returns
    // false and leaves the value untouched.
    bool TransformValue(Cy_XString& value) override { return transformValue && transformValue(value); }
    void RecalcLayout() override
    {
        if (recalcLayout)
            recalcLayout();
    }

    SubEditSlots sub;
    FormLayoutSlots form;
    bool hasView = true;
    std::function<bool()> layoutBarShown;
    std::function<_xmlNode*()> currentNamedLayout;
    std::function<bool(Cy_XString& value)> transformValue;
    std::function<void()> recalcLayout;
};

class TabOrderSlots : public lumide::TabOrderSite {
public:
    lumide::formedits::FormEditRecorder* Recorder() override { return recorder; }
    // With no slot the answer is 0. A test can use the slot to see the item, name and value of
    // each offer and to choose the number returned.
    int OfferLayoutWrite(CTiObject* item, const Cy_XString& name, const Cy_XString& value) override
    {
        return offerLayoutWrite ? offerLayoutWrite(item, name, value) : 0;
    }

    // Like the other recorders here, a plain pointer that the test sets and keeps alive.
    lumide::formedits::FormEditRecorder* recorder = nullptr;
    std::function<int(CTiObject* item, const Cy_XString& name, const Cy_XString& value)> offerLayoutWrite;
};

}  // namespace edit_site_doubles
