// The form view's command ids and the title a printed page carries (the
// zoom menu's percentages are the zoom button's, QdZoomButton.h).
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

namespace lumide::formview {

enum : UINT {
    kCmdAlignFirst = 25000,
    kCmdAlignManyLast = 25015,
    kCmdPositionFirst = 25016,
    kCmdAlignLast = 25021,
    kCmdLockControls = 25029,
    kCmdOrderFirst = 25031,
    kCmdOrderLast = 25034,
    kCmdTabOrderEdit = 25043,
    kCmdQuickView = 25047,
    kCmdTabOrderEnd = 34541,
    kCmdTabOrderCancel = 34542,
    kCmdTabOrderView = 34668,
    kCmdTabOrderIncrease = 34669,
    kCmdTabOrderDecrease = 34670,
    kCmdBindState = 34370,
    kCmdTransformFirst = 26000,
    kCmdTransformLast = 26011,
    kCmdGraphicPathFirst = 29500,
    kCmdGraphicPathLast = 29517,
    kCmdResizeEdit = 34752,
    kCmdResizeFirst = 34772,
    kCmdResizeLast = 34777,
    kCmdSubEditApply = 34779,
    kCmdSubEditCancel = 34781,
    kCmdSubLayoutNames = 34691,
    // The main menus' window-list placeholder, answered as the names' toggle.
    kCmdWindowListNames = 35000,
    kCmdLayoutAutoResize = 34743,
    kCmdLayoutInitialize = 34748,
    kCmdLayoutCustomResize = 34758,
    kCmdSelectInitialize = 34761,
    kCmdSelectAutoResize = 34767,
    kCmdSelectCustomResize = 34768,
    kCmdLayoutList = 34682,
    kCmdHotKeyList = 34672,
    kCmdContainerLayoutFirst = 34887,
    kCmdContainerLayoutLast = 34986,
    kCmdRulerPixel = 34686,
    kCmdRulerPercent = 34687,
    kCmdGuideLinesAll = 34688,
    kCmdGuideLinesVertical = 34689,
    kCmdGuideLinesHorizontal = 34690,
    kCmdInvisibleArea = 3913,
    kCmdInvisibleViewFirst = 28001,
    kCmdInvisibleViewLast = 28004,
    kCmdOpenUrl = 26100,
    kCmdSelectAllInContainer = 29204,
    kCmdInnerDataset = 29300,
    kCmdComponentFirst = 56000,
    kCmdComponentLast = 56050,
    kCmdTabPageFirst = 56051,
    kCmdTabPageLast = 56101,
    kCmdToolFirst = 21000,
    kCmdToolLast = 21999,
    kCmdZoomFirst = 34712,
    kCmdZoomCustom = 34718,
    kCmdZoomLast = 34722,
    kCmdEditDelete = 32778,
    kCmdEditCopy = 57634,
    kCmdEditCut = 57635,
    kCmdEditPaste = 57637,
    kCmdPasteSpecial = 34673,
    kCmdSelectAll = 57642,
    kCmdFilePrint = 57607,
    kCmdBindInfoFirst = 34374,
    kCmdBindInfoLast = 34404,
    kCmdSubLayoutEdit = 29518,
    kCmdSubLayoutAdd = 34782,
    kCmdSubLayoutCopy = 34783,
    kCmdSubLayoutDelete = 34784,
    kCmdSubLayoutList = 34785,
    kCmdSubLayoutFit = 34692,
};

// The main frame's message that opens a property row's dataset editor.
inline constexpr UINT kMsgEditDatasetRow = 1029;
// The property edit type of an inner or bound dataset.
inline constexpr int kEditTypeDataset = 107;

// "<path> :: Design Source" on the source page (1), "<path> :: Script" on
// the script page (2); empty on the design page, which prints nothing.
CString PrintTitle(const CString& path, int page);
// What Print says on the design page, which it cannot print.
inline constexpr const char16_t* kPrintDesignPageText =
    u"The design of a form is not printed. File > Print prints the text of the Source or the Script tab: "
    u"choose one of them first.";

}  // namespace lumide::formview
