// The editor dialogs' end to end, shared by the headless test and the
// display test: a form with a Button, a Chart of two series and a legend
// and a Splitter and a Panel of one item each, a property grid over it whose owner writes
// what the grid reports into the form item (a plain row's text, the
// composed style on a style row, a new user property's value), and the
// saved text the edits must produce.
#pragma once

#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignkit/resources/TiDialogs.h"
#include "lumdesignkit/propgrid/TiModelRow.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumuikit/KitMessages.h"
#include "lummfc/dialog/DialogManager.h"

#include <string>

namespace TiEditorDialogsEndToEnd {

inline constexpr char kForm[] = R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>
<Button id="btn00" left="10" top="10" width="80" height="24" text="OK"/>
<Chart id="cht00" left="10" top="40" width="300" height="200"><Formats><Format id="default">
<ChartSeriesSet id="seriesset"><ChartSeries id="sales" type="bar"/><ChartSeries id="cost"/></ChartSeriesSet>
<ChartLegend id="legend" text="Sales"/>
</Format></Formats></Chart>
<Splitter id="spl00" left="320" top="40" width="8" height="200"><Formats><Format id="default">
<SplitterItems id="items"><SplitterItem id="a" componentid="btn00"/></SplitterItems>
</Format></Formats></Splitter>
<Panel id="pnl00" left="10" top="250" width="300" height="40"><PanelItems id="items"><PanelItem id="first" componentid="btn00"/></PanelItems></Panel>
</Layout></Form></FDL>)";

// Replaces the first occurrence of from in text by to.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// The saved (indented) text with element put on a line of its own after
// the line of after, at its indent.
inline std::string AfterAdding(const std::string& text, const std::string& after, const std::string& element)
{
    const size_t at = text.find(after);
    const size_t line = at == std::string::npos ? at : text.rfind('\n', at);
    if (line == std::string::npos)
        return text;
    return Replaced(text, after, after + text.substr(line, at - line) + element);
}

// The saved form after the button's edits: its font (10 pt DejaVu Sans,
// anti-aliased, bold from the system font it started from) and the user
// property "userdata" with the value "v1".
inline std::string AfterButtonEdits(const std::string& original)
{
    return Replaced(original, R"(text="OK"/>)",
                    R"(text="OK" style="font:bold antialias 10 DejaVu Sans;" userdata="v1"/>)");
}

// The saved form after one series is added in the chart's series editor:
// named after the row count, it follows the stored ones in their set.
inline std::string AfterSeriesAdded(const std::string& original)
{
    return AfterAdding(original, R"(<ChartSeries id="cost"/>)", R"(<ChartSeries id="chartseries02"/>)");
}

// The saved form after the collection edits that follow the button's: a
// series added in the chart's series editor (named after the row count,
// it follows the stored ones in their set), the legend's text changed in
// the chart's part editor, and an item added to the splitter's items and
// to the panel's.
inline std::string AfterCollectionEdits(const std::string& original)
{
    std::string text = AfterSeriesAdded(original);
    text = Replaced(text, R"(<ChartLegend id="legend" text="Sales"/>)", R"(<ChartLegend id="legend" text="Sales and cost"/>)");
    text = AfterAdding(text, R"(<SplitterItem id="a" componentid="btn00"/>)", R"(<SplitterItem id="item00"/>)");
    return AfterAdding(text, R"(<PanelItem id="first" componentid="btn00"/>)", R"(<PanelItem id="item00"/>)");
}

// Shows the component in the grid with its row of the property: the
// engine keeps collection rows (a chart's series set, a splitter's items)
// hidden, so a row of the edit type stands in where the grid shows none.
// Null when the grid cannot show the component.
inline CTiPropGridItem* ShowWithRow(CTiPropGrid& grid, CTiObject* item, const char16_t* name, int editType)
{
    grid.m_pTiObject = item;
    if (grid.ShowProperties(item, true, true, false) != 1)
        return nullptr;
    if (CTiPropGridItem* shown = grid.FindItem(CString(name), 0); shown && shown->GetEditType() == editType)
        return shown;
    CXTPPropertyGridItem* misc = grid.GetCategoryItem(TI_CATEGORY_MISC, true);
    auto* row = new CTiPropGridItem(CString(name));
    if (!misc || !misc->AddChildItem(row)) {
        delete row;
        return nullptr;
    }
    row->SetEditType(editType);
    return row;
}

inline CTiPropGridItem* ShowChartWithSeriesRow(CTiPropGrid& grid, CTiObject* chart)
{
    return ShowWithRow(grid, chart, u"seriesset", 120);
}

// In the collection editor on screen: types text as the value of the
// embedded grid's row of that caption, as a user ending its edit.
inline bool SetEditorGridValue(HWND dialog, const char16_t* caption, const char16_t* text)
{
    auto* inner = dynamic_cast<CTiPropGrid*>(CWnd::FromHandle(::GetDlgItem(dialog, IDC_TI_ITEMS_GRID)));
    CTiPropGridItem* row = inner ? inner->FindItem(CString(caption), 0) : nullptr;
    if (!row)
        return false;
    row->OnValueChanged(CString(text));
    return true;
}

// The owner's answers to a grid over one component: a changed plain row
// goes into its attribute, a changed style row rebuilds "style" from the
// grid's style values, a new user property's row gets its attribute when
// its value is typed.
struct Writer {
    CTiPropGrid* grid;
    CTiObject* item;
    CTiFDLItem* file;

    void operator()(WPARAM code, LPARAM param) const
    {
        if (code != XTP_PGN_ITEMVALUE_CHANGED || grid->m_bLoading)
            return;
        auto* row = reinterpret_cast<CTiPropGridItem*>(param);
        const int edit = row->GetEditType();
        if (edit == 108 || edit == 119 || edit == 120)
            return;  // the collection editors write their property themselves
        if (row->IsStyleItem()) {
            Cy_Variant style;
            if (grid->GetStylePropValue(item->GetObject(), Cy_CSSObject::GetPseudoCode("enabled"), false, style))
                item->SetProperty("style", style, file->GetUndoItem(), 1, "", nullptr);
        } else {
            const std::string value = row->GetValue().ToUtf8();
            item->SetProperty(row->GetPropID(1).ToUtf8().c_str(), Cy_Variant(Cy_XString(value.c_str())),
                              file->GetUndoItem(), 1, "", TiModelRow(row));
        }
        file->OnUndoPoint();
    }
};

}  // namespace TiEditorDialogsEndToEnd
