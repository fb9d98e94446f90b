// The editor dialogs' end to end, shared by the headless test and the
// display test: a form with a Button and a Chart of two series, a property
// grid over it whose owner writes what the grid reports into the form
// item (a plain row's text, the composed style on a style row, a new user
// property's value), and the saved text the edits must produce.
#pragma once

#include "lumdesignkit/project/CTiFDLItem.h"
#include "lumdesignkit/project/CTiObject.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumuikit/KitMessages.h"

#include <string>

namespace TiEditorDialogsEndToEnd {

inline constexpr char kForm[] = R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>
<Button id="btn00" left="10" top="10" width="80" height="24" text="OK"/>
<Chart id="cht00" left="10" top="40" width="300" height="200"><Formats><Format id="default">
<ChartSeriesSet id="seriesset"><ChartSeries id="sales" type="bar"/><ChartSeries id="cost"/></ChartSeriesSet>
</Format></Formats></Chart>
</Layout></Form></FDL>)";

// Replaces the first occurrence of from in text by to.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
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
    const std::string cost = R"(<ChartSeries id="cost"/>)";
    const size_t at = original.find(cost);
    const size_t line = original.rfind('\n', at);
    if (at == std::string::npos || line == std::string::npos)
        return original;
    const std::string indent = original.substr(line, at - line);
    return Replaced(original, cost, cost + indent + R"(<ChartSeries id="chartseries02"/>)");
}

// Shows the chart in the grid with a row for its series set: the engine
// keeps that row hidden, so a row of its edit type (120) stands in. Null
// when the grid cannot show the chart.
inline CTiPropGridItem* ShowChartWithSeriesRow(CTiPropGrid& grid, CTiObject* chart)
{
    grid.m_pTiObject = chart;
    if (grid.ShowProperties(chart, true, true, false) != 1)
        return nullptr;
    CXTPPropertyGridItem* misc = grid.GetCategoryItem(TI_CATEGORY_MISC, true);
    auto* row = new CTiPropGridItem(CString(u"seriesset"));
    if (!misc || !misc->AddChildItem(row)) {
        delete row;
        return nullptr;
    }
    row->SetEditType(120);
    return row;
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
                              file->GetUndoItem(), 1, "", row);
        }
        file->OnUndoPoint();
    }
};

}  // namespace TiEditorDialogsEndToEnd
