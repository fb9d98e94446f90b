// The entry and style writers' sites as the edits' tests set them: each
// answer a test sets, else the answer of none.
#pragma once

#include "lumide/core/LayoutEditSite.h"
#include "lumide/core/StyleEditSite.h"
#include "lumide/formdesigner/layouts/LayoutEntries.h"

#include <functional>

namespace edit_site_doubles {

class SetRows : public lumide::LayoutEditSite {
public:
    bool Merges() override { return static_cast<bool>(merge); }
    void Merge(Cy_Object* component, const Cy_XString& name, const Cy_XString* initial, const Cy_XString* element,
               const Cy_XString* layout) override
    {
        if (merge)
            merge(component, name, initial, element, layout);
    }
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

    lumide::layouts::MergeProperty merge;
    std::function<bool(const char* row)> hasRow;
    std::function<void(const char* row, int set)> markRow;
    std::function<void(const char* row, int layoutValue)> colorRow;
    std::function<void(const char* row, const Cy_XString& value)> showRowValue;
    std::function<void(CTiObject* item, _xmlNode* entry)> positionRowsFromEntry;
};

class SetStyles : public lumide::StyleEditSite {
public:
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
    int pseudo = 1;
    std::function<bool(const char* row)> hasRow;
    std::function<void(const char* row, int set)> markRow;
    lumide::layouts::MergeProperty merge;
};

}  // namespace edit_site_doubles
