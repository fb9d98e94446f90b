// Test doubles of the multi-line text context: a label-like owner that
// holds "wordwrap", "usedecorate" and a "linespace" of its own, and a text
// context that measures with fixed widths and heights, so layouts are exact
// without a font.
#pragma once

#include "lumwidgets/TextEdit/Cy_TextContext.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include <vector>

// A label as far as its text context sees it: text, client rectangle,
// "wordwrap" and "usedecorate" as the test sets them; the component's own
// styles ("align", "padding", "font", "color") through its setters.
class Cy_TestTextOwner : public Cy_Component, public Cy_TextOwner {
public:
    Cy_TestTextOwner();
    ~Cy_TestTextOwner() override;

    void SetClientRect(const Cy_Rect& rect) { m_client = rect; }
    // "linespace" as a scalar the owner holds itself.
    void SetLineSpaceStyle(const char* text);

    uint32_t GetTextWordWrap() const override { return wordWrap; }
    Cy_StyleProperty* GetTextStyleHolder(const char* name) override;
    void SetTextScrollInfo(int vertical, const Cy_ScrollEventInfo& state) override;
    int GetClientRect(Cy_Rect& rect, _CYCANVASCOORDINATE kind) override;
    int IsUseDecorate() override { return useDecorate; }

    uint32_t wordWrap = 16;
    int useDecorate = 0;
    // The scroll positions handed to the bars, in order: (vertical, pos).
    std::vector<std::pair<int, int>> shownScroll;

private:
    Cy_Rect m_client;
    Cy_StyleProperty m_lineSpace;
};

// Every one-byte character is 10 pixels wide, every other 20; a line is 16
// pixels high (ascent 12, descent 4). A decorated font size ("fs") of n
// makes the characters under it n high (ascent 3n/4, descent n/4).
class Cy_FixedWidthTextContext : public Cy_TextContext {
public:
    static constexpr int kNarrow = 10;
    static constexpr int kWide = 20;
    static constexpr int kLineHeight = 16;
    static constexpr int kAscent = 12;
    static constexpr int kDescent = 4;

    using Cy_TextContext::ApplyDecorateToCanvas;
    using Cy_TextContext::GetCharSize;
    using Cy_TextContext::GetTextLineHeight;
    double GetCharSize(Cy_StaticFontRender*, const char* text, int length) override;
    int GetTextLineHeight(Cy_StaticFontRender*, double* height, double* ascent, double* descent) override;
    void ApplyDecorateToCanvas(Cy_StaticFontRender*, Cy_VariantArray& runs, int index, int fetch) override;
    int UpdateScroll(int kind) override;

    // How often layout and scrolling asked for the scroll states.
    int scrollUpdates = 0;

private:
    int m_fontSize = 0;
};
