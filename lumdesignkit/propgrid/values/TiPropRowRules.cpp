// The row filter and the edit-type table of the property grid.
#include "lumdesignkit/propgrid/values/TiPropRowRules.h"

#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include "lumbase/object/Cy_ObjectMap.h"

#include <array>
#include <cstring>

namespace {

constexpr int kCategoryCount = 28;
constexpr int kMiscCategory = 8;
constexpr int kCustomGroup = 26;
constexpr int kUnsupportedLevel = 2;

using R = TiRowClass;
using F = TiListFiller;

struct Entry {
    int editType;
    TiEditTypeRule rule;
};

TiEditTypeRule Row(R rowClass) { return TiEditTypeRule{rowClass}; }
TiEditTypeRule Dialog(R rowClass)
{
    TiEditTypeRule rule{rowClass};
    rule.dialogButton = true;
    return rule;
}
TiEditTypeRule List(R rowClass, F filler, bool dialog, int listKind, F dropFiller = F::None,
                    const char16_t* listName = nullptr)
{
    TiEditTypeRule rule{rowClass};
    rule.filledBy = filler;
    rule.dialogButton = dialog;
    rule.listKind = listKind;
    rule.dropFilledBy = dropFiller;
    rule.listName = listName;
    return rule;
}

// One rule per edit type that makes a row; every other type makes none.
std::array<TiEditTypeRule, 128> BuildRules()
{
    std::array<TiEditTypeRule, 128> rules{};
    auto set = [&rules](int type, TiEditTypeRule rule) { rules[static_cast<size_t>(type)] = rule; };
    TiEditTypeRule number = Row(R::Number);
    number.takesUnitTable = true;
    set(CY_VTINT, number);
    set(CY_VTSTR, Row(R::Plain));
    set(CY_VTBOOL, Row(R::Bool));
    TiEditTypeRule real = Row(R::Double);
    real.takesUnitTable = true;
    set(CY_VTREAL, real);
    set(CY_VTDECIMAL, Row(R::Number));
    set(CY_VTID, Row(R::Plain));
    for (int image : {CY_VTIMAGEID, CY_VTWIMAGEID}) {
        TiEditTypeRule rule = Row(R::Image);
        rule.listKind = 0;
        rule.dropFilledBy = F::ImageList;
        set(image, rule);
    }
    set(CY_VTFONT, Row(R::Font));
    TiEditTypeRule colour = Row(R::Color);
    colour.dropFilledBy = F::ColorTable;
    set(CY_VTCOLOR, colour);
    set(CY_VTPATH, Row(R::Folder));
    set(CY_VTFILENAME, Row(R::FileBox));
    set(CY_VTSFILENAME, Row(R::FileBox));
    for (int dialog : {CY_VTCONTENTS, CY_VTPERSISTDATA, CY_VTSTYLE, CY_VTPROGID, CY_VTSUBOBJECT})
        set(dialog, Dialog(R::Plain));
    for (int collection : {CY_VTCOLLECTION, CY_VTOBJECTSET}) {
        TiEditTypeRule rule = Dialog(R::Plain);
        rule.countsCollection = true;
        set(collection, rule);
    }
    TiEditTypeRule enumeration = Row(R::Enum);
    enumeration.takesKeywords = true;
    enumeration.listKind = 3;
    enumeration.dropFilledBy = F::EnumItems;
    set(CY_VTENUM, enumeration);
    enumeration.dialogButton = true;
    enumeration.dropFilledBy = F::None;
    enumeration.listKind = -1;
    set(CY_VTICON, enumeration);
    TiEditTypeRule multi = Row(R::MultiEnum);
    multi.takesKeywords = true;
    multi.listKind = 3;
    multi.dropFilledBy = F::EnumMultiItems;
    set(CY_VTENUMMULTI, multi);
    set(CY_VTCLASS, Row(R::Plain));
    set(CY_VTMSTR, Row(R::MultilineString));
    set(CY_VTHOTKEY, Row(R::HotKey));
    set(CY_VTCONTENTSPARAM, Row(R::ContentsParam));
    set(CY_VTFONTFAMILY, Row(R::MultiFontFace));
    TiEditTypeRule units = Row(R::None);
    units.takesUnitTable = true;
    set(CY_VTMULTIUNIT, units);
    set(CY_VTSCALE, units);

    set(CY_VTFORMURL, List(R::Enum, F::FDLList, true, 6));
    set(CY_VTCOMPONENTID, List(R::Enum, F::FormCompList, false, 7, F::FormCompList));
    set(CY_VTINNERCOLUMN, List(R::Enum, F::ColumnList, false, 2, F::ColumnList));
    set(CY_VTCOLUMN, List(R::Enum, F::ColumnList, false, 2, F::ColumnList));
    for (int effect = CY_VTSHOWEFFECT; effect <= CY_VTCHANGEEFFECT; ++effect)
        set(effect, List(R::Enum, F::EffectList, true, 5, F::EffectList));
    set(CY_VTEFFECTTRIGGER, List(R::Enum, F::EffectList, true, 5, F::EffectList));
    set(CY_VTDATASET, List(R::Enum, F::DatasetList, false, 1, F::DatasetList));
    // The inner dataset's button depends on the caption (AddChildItem).
    set(CY_VTINNERDATASET, List(R::Enum, F::DatasetList, true, 1, F::DatasetList));
    set(CY_VTINTERPOLATION, List(R::Enum, F::InterpolationList, false, 8, F::InterpolationList));
    set(CY_VTTARGETCOMP, List(R::Enum, F::TargetCompList, false, 7, F::TargetCompList));
    set(CY_VTINHERITANCEID, List(R::Enum, F::UserFormList, true, 6));
    set(CY_VTSQLCONNECTION, List(R::Enum, F::SQLConnectionList, false, 4, F::SQLConnectionList));
    set(CY_VTLDBCONNECTION, List(R::Enum, F::SQLConnectionList, false, 4, F::SQLConnectionList));
    set(CY_VTGESTURESET, List(R::Enum, F::GestureSetList, false, 9, F::GestureSetList));
    set(CY_VTSCREEN, List(R::MultiEnum, F::MediaList, false, -1, F::MediaList));
    set(CY_VTTHEME, List(R::Enum, F::ThemeList, true, -1, F::ThemeList));
    set(CY_VTSYSTEMTYPE, List(R::Enum, F::OSDeviceList, false, -1, F::OSDeviceList, u"Systemtype"));
    set(CY_VTOS, List(R::Enum, F::OSDeviceList, false, -1, F::OSDeviceList, u"Os"));
    set(CY_VTDEVICE, List(R::Enum, F::OSDeviceList, false, -1, F::OSDeviceList, u"Device"));
    return rules;
}

} // namespace

bool TiPassesRowFilter(const _MAP_OBJPROP_INFO* row, bool visual, const TiPropRowMode& mode)
{
    if (!row)
        return false;
    if (mode.hideUnsupported && GetShowModeType(row->info.designFlag) == kUnsupportedLevel)
        return false;
    if (!isVisibleProp(&row, mode.eventMode))
        return false;
    if (visual && row->item.name && std::strcmp(row->item.name, "style") == 0)
        return false;
    if (mode.filterStyleRows && !isVisibleStyleProp(&row, mode.styleMode))
        return false;
    return !(mode.bindMode && (row->info.flags & TI_PROP_READONLY));
}

int TiCategoryOfGroup(int group)
{
    return group == kCustomGroup || group < 0 || group >= kCategoryCount ? kMiscCategory : group;
}

int TiEditTypeOf(const _MAP_OBJPROP_INFO* row) { return row ? row->info.typeCode : CY_VTSTR; }

const TiEditTypeRule& TiEditTypeRuleOf(int editType)
{
    static const std::array<TiEditTypeRule, 128> rules = BuildRules();
    static const TiEditTypeRule none{};
    return editType >= 0 && editType < static_cast<int>(rules.size()) ? rules[static_cast<size_t>(editType)] : none;
}

bool TiBindModeHasRow(int editType)
{
    switch (editType) {
    case CY_VTVARIANT:
    case CY_VTSVCID:
    case CY_VTANCHOR:
    case CY_VTOBJECT:
    case CY_VTTRANSFORM:
        return false;
    default:
        return !(editType >= CY_VTBORDER && editType <= CY_VTFILL);
    }
}
