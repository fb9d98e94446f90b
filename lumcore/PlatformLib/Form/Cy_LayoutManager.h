// The least of a form's layout manager that input handling works against
// until the layout layer exists: the form's current layout, the number of
// steps of a layout and the form's current step index. The base answers
// are those of a form without layouts.
#pragma once

#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutStyleText.h"

#include <cstdint>

class Cy_FormBase;

// One layout of a form; the least layout only counts its steps.
class Cy_Layout {
public:
    virtual ~Cy_Layout() = default;
    virtual int32_t GetStepCount() const { return 0; }
};

class Cy_LayoutManager {
public:
    virtual ~Cy_LayoutManager() = default;
    static void ParseStyleText(const Cy_XString& text, Cy_StyleTextBlockList& blocks);
    static Cy_XString MergeStyleText(const Cy_XString& base, const Cy_XString& overlay);
    static Cy_XString PrintStyleText(const Cy_StyleTextBlockList& blocks);
    // The form's current layout, or null.
    virtual Cy_Layout* GetCurrentLayout(Cy_FormBase* form)
    {
        (void)form;
        return nullptr;
    }
    int32_t GetStepCount(const Cy_Layout* layout) const { return layout ? layout->GetStepCount() : 0; }
    // 0 for no form.
    virtual int32_t GetCurrentStepIndex(Cy_FormBase* form)
    {
        (void)form;
        return 0;
    }
};
