// The animation editor's dialog tables (AnimationUiResources.h).
#include "lumide/animation/ui/AnimationUiResources.h"

#include "lumide/animation/ui/AniPropPages.h"
#include "lumide/animation/ui/BarAnimation.h"
#include "lumide/animation/ui/DlgAniCompositeItems.h"
#include "lumide/animation/ui/DlgAniPreview.h"
#include "lumide/animation/ui/DlgAniInterpolation.h"
#include "lumide/animation/ui/DlgAniTrigger.h"
#include "lumide/animation/ui/EffectEditorIds.h"

#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <mutex>

namespace lumide::animation {
namespace {

DialogTemplate ChildPage(short cx, short cy)
{
    DialogTemplate t;
    t.style = DWORD(DS_SETFONT) | DS_CONTROL | WS_CHILD;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = cx;
    t.cy = cy;
    return t;
}

DialogTemplate InterpolationPage()
{
    DialogTemplate t = ChildPage(186, 52);
    t.items.push_back({u"Static", CDlgAniInterpolation::kPlaceholderId, u"lumetra GraphCtrl", 0, 0, 186, 52,
                       WS_CHILD | WS_VISIBLE | SS_LEFT, 0});
    return t;
}

constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kNumber = kEdit | ES_NUMBER;
constexpr DWORD kSpin = WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS |
                        UDS_NOTHOUSANDS;
constexpr DWORD kList = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_SORT;
constexpr DWORD kGroup = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// The pages' size: the editor's place for them (control 2000).
constexpr short kPageWidth = 287;
constexpr short kPageHeight = 168;

void AddRow(DialogTemplate& t, int labelId, const char16_t* label, int fieldId, DWORD fieldStyle, short y,
            short x = 12, short fieldWidth = 60, short fieldHeight = 12)
{
    t.items.push_back({u"Static", labelId, label, x, short(y + 2), 58, 8, kLabel, 0});
    t.items.push_back({fieldStyle & CBS_DROPDOWNLIST ? u"ComboBox" : u"Edit", fieldId, u"", short(x + 60), y,
                       fieldWidth, fieldHeight, fieldStyle, 0});
}

void AddNumberRow(DialogTemplate& t, int labelId, const char16_t* label, int fieldId, int spinId, short y)
{
    AddRow(t, labelId, label, fieldId, kNumber, y);
    t.items.push_back({u"msctls_updown32", spinId, u"", 0, 0, 10, 12, kSpin, 0});
}

// Timing (with or without the repeat rows) on the left, Interpolation with
// its graph on the right.
DialogTemplate AttributePage(bool withRepeat)
{
    DialogTemplate t = ChildPage(kPageWidth, kPageHeight);
    t.items.push_back({u"Button", -1, u"Timing", 4, 2, 136, short(withRepeat ? 76 : 46), kGroup, 0});
    AddNumberRow(t, kIdDurationLabel, u"Duration :", kIdDuration, kIdDurationSpin, 14);
    AddNumberRow(t, -1, u"Start Time :", kIdStartTime, kIdStartTimeSpin, 30);
    if (withRepeat) {
        AddNumberRow(t, -1, u"Repeat Count :", kIdRepeatCount, kIdRepeatCountSpin, 46);
        t.items.push_back({u"Button", kIdReverseRepeat, u"Reverse Repeat", 12, 62, 120, 10,
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0});
    }
    t.items.push_back({u"Button", -1, u"Interpolation", 146, 2, 137, 76, kGroup, 0});
    t.items.push_back({u"Static", kIdInterpolationLabel, u"Type :", 152, 16, 30, 8, kLabel, 0});
    t.items.push_back({u"ComboBox", kIdInterpolation, u"", 184, 14, 94, 120, kList, 0});
    t.items.push_back({u"Static", kIdGraph, u"Interpolation Graph", 152, 30, 126, 44, kLabel | SS_NOTIFY, 0});
    return t;
}

DialogTemplate MovePage() { return AttributePage(true); }

DialogTemplate PropertyPage()
{
    DialogTemplate t = AttributePage(true);
    t.items.push_back({u"Button", -1, u"Property", 4, 82, 279, 82, kGroup, 0});
    AddRow(t, kIdTargetPropLabel, u"Target prop :", kIdTargetProp, kEdit, 94, 12, 200);
    AddRow(t, kIdFromValueLabel, u"From Value :", kIdFromValue, kEdit, 108, 12, 200);
    AddRow(t, kIdToValueLabel, u"To Value :", kIdToValue, kEdit, 122, 12, 200);
    AddRow(t, kIdByValueLabel, u"By Value :", kIdByValue, kEdit, 136, 12, 200);
    AddRow(t, -1, u"Ending Mode :", kIdEndingMode, kList, 150, 12, 100, 100);
    return t;
}

DialogTemplate TransitionPage()
{
    DialogTemplate t = AttributePage(false);
    t.items.push_back({u"Button", -1, u"Transition", 4, 50, 136, 46, kGroup, 0});
    AddRow(t, kIdTransitionTypeLabel, u"Type :", kIdTransitionType, kList, 62, 12, 64, 120);
    AddRow(t, -1, u"Direction :", kIdDirection, kList, 78, 12, 64, 120);
    t.items.push_back({u"Button", -1, u"Change Properties", 4, 100, 279, 64, kGroup, 0});
    t.items.push_back({u"Static", kIdChangeProps, u"", 12, 112, 230, 48, kLabel, 0});
    t.items.push_back({u"Button", kIdAddChangeProp, u"+", 248, 112, 28, 14, kButton, 0});
    t.items.push_back({u"Button", kIdRemoveChangeProp, u"-", 248, 130, 28, 14, kButton, 0});
    return t;
}

DialogTemplate SyntaxPage()
{
    DialogTemplate t = ChildPage(kPageWidth, kPageHeight);
    t.items.push_back({u"Static", kIdSyntaxEditor, u"Syntax", 4, 2, 279, 110, WS_CHILD | SS_LEFT, 0});
    t.items.push_back({u"Static", kIdSyntaxResult, u"", 4, 116, 279, 50, kLabel, 0});
    return t;
}

DialogTemplate EffectDialog()
{
    DialogTemplate t;
    t.caption = u"Effect";
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 301;
    t.cy = 304;
    t.items.push_back({u"SysListView32", kIdEffectList, u"", 7, 7, 255, 100,
                       WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL, 0});
    t.items.push_back({u"Button", kIdAddEffect, u"+", 266, 7, 28, 14, kButton, 0});
    t.items.push_back({u"Button", kIdRemoveEffect, u"-", 266, 24, 28, 14, kButton, 0});
    t.items.push_back({u"Button", kIdEffectUp, u"\u25B2", 266, 41, 28, 14, kButton, 0});
    t.items.push_back({u"Button", kIdEffectDown, u"\u25BC", 266, 58, 28, 14, kButton, 0});
    t.items.push_back({u"Static", kIdNoSelection, u"There is not an item which is selected.", 7, 112, kPageWidth,
                       kPageHeight, kLabel | SS_CENTER, 0});
    t.items.push_back({u"Button", kIdCheckSyntax, u"Check Syntax", 7, 284, 60, 14, WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, 0});
    t.items.push_back({u"Button", IDOK, u"OK", 190, 284, 50, 14, kButton | BS_DEFPUSHBUTTON, 0});
    t.items.push_back({u"Button", IDCANCEL, u"Cancel", 244, 284, 50, 14, kButton, 0});
    return t;
}

DialogTemplate TriggerDialog()
{
    DialogTemplate t;
    t.caption = u"Select Animation Trigger";
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 200;
    t.cy = 72;
    t.items.push_back({u"Static", kIdTriggerQuestion, u"Use [[Animation]] as [[Component]]'s ...", 7, 7, 186, 18,
                       kLabel, 0});
    t.items.push_back({u"ListBox", kIdTriggerList, u"", 7, 28, 186, 12,
                       WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                       0});
    t.items.push_back({u"Button", IDOK, u"OK", 89, 51, 50, 14, kButton | BS_DEFPUSHBUTTON, 0});
    t.items.push_back({u"Button", IDCANCEL, u"Cancel", 143, 51, 50, 14, kButton, 0});
    return t;
}

// ---- the animation pane's pages ----

constexpr DWORD kCombo = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN | CBS_SORT;

DialogTemplate PreviewGroup()
{
    DialogTemplate t = ChildPage(186, 14);
    t.items.push_back({u"ComboBox", CDlgAniPreview::kIdTarget, u"", 4, 1, 120, 60,
                       WS_CHILD | WS_VISIBLE | WS_DISABLED | WS_VSCROLL | CBS_DROPDOWNLIST, 0});
    t.items.push_back({u"Button", CDlgAniPreview::kIdPreview, u"Preview", 130, 0, 52, 14, kButton, 0});
    return t;
}

void AddPaneRow(DialogTemplate& t, int labelId, const char16_t* label, const char16_t* fieldClass, int fieldId,
                DWORD fieldStyle, short y, short height = 12)
{
    t.items.push_back({u"Static", labelId, label, 4, short(y + 2), 56, 8, kLabel, 0});
    t.items.push_back({fieldClass, fieldId, u"", 62, y, 120, height, fieldStyle, 0});
}

DialogTemplate CommonPropertiesPage()
{
    DialogTemplate t = ChildPage(186, 74);
    AddPaneRow(t, 1853, u"ID :", u"Edit", CDlgAniPropCommon::kIdId, kEdit, 2);
    AddPaneRow(t, 1854, u"Duration :", u"ComboBox", CDlgAniPropCommon::kIdDuration, kCombo, 16, 80);
    AddPaneRow(t, 1855, u"Start Time :", u"ComboBox", CDlgAniPropCommon::kIdStartTime, kCombo, 30, 80);
    AddPaneRow(t, 1856, u"Target Comp :", u"ComboBox", CDlgAniPropCommon::kIdTarget, kCombo | CBS_AUTOHSCROLL, 44,
               100);
    AddPaneRow(t, 1857, u"Interpolation :", u"ComboBox", CDlgAniPropCommon::kIdInterpolation,
               kCombo | CBS_AUTOHSCROLL, 58, 120);
    return t;
}

DialogTemplate PropertyAnimationPage()
{
    DialogTemplate t = ChildPage(186, 74);
    AddPaneRow(t, 1853, u"Target prop :", u"ComboBox", CDlgAniPropProperty::kIdTargetProp,
               WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_SIMPLE | CBS_SORT | CBS_AUTOHSCROLL, 2);
    AddPaneRow(t, 1854, u"From value :", u"Edit", CDlgAniPropProperty::kIdFromValue, kEdit, 16);
    AddPaneRow(t, 1855, u"To value :", u"Edit", CDlgAniPropProperty::kIdToValue, kEdit, 30);
    AddPaneRow(t, 1856, u"By value :", u"Edit", CDlgAniPropProperty::kIdByValue, kEdit, 44);
    AddPaneRow(t, 1857, u"Ending mode :", u"ComboBox", CDlgAniPropProperty::kIdEndingMode, kList | CBS_AUTOHSCROLL,
               58, 60);
    return t;
}

DialogTemplate TransitionAnimationPage()
{
    DialogTemplate t = ChildPage(186, 100);
    AddPaneRow(t, 1853, u"Type :", u"ComboBox", CDlgAniPropTransition::kIdType, kCombo, 2, 80);
    AddPaneRow(t, 1854, u"Direction :", u"ComboBox", CDlgAniPropTransition::kIdDirection, kCombo, 16, 80);
    t.items.push_back({u"Static", 1855, u"Change Prop List :", 4, 32, 120, 8, kLabel, 0});
    t.items.push_back({u"Static", CDlgAniPropTransition::kIdChanges, u"Grid", 4, 42, 146, 54, WS_CHILD | SS_LEFT, 0});
    t.items.push_back({u"Button", CDlgAniPropTransition::kIdAdd, u"+", 154, 42, 28, 14, kButton, 0});
    t.items.push_back({u"Button", CDlgAniPropTransition::kIdRemove, u"-", 154, 60, 28, 14, kButton, 0});
    return t;
}

DialogTemplate CompositeItemsPage()
{
    DialogTemplate t = ChildPage(186, 60);
    t.items.push_back({u"SysListView32", CDlgAniCompositeItems::kIdList, u"", 4, 2, 146, 56,
                       WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_LIST | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                           LVS_AUTOARRANGE,
                       0});
    t.items.push_back({u"Button", CDlgAniCompositeItems::kIdAdd, u"+", 154, 2, 28, 14, kButton, 0});
    t.items.push_back({u"Button", CDlgAniCompositeItems::kIdRemove, u"-", 154, 20, 28, 14, kButton, 0});
    return t;
}

DialogTemplate TemplatesPage()
{
    DialogTemplate t = ChildPage(186, 40);
    t.items.push_back({u"SysListView32", CDlgAniTemplates::kIdList, u"", 4, 2, 178, 36,
                       WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_ICON | LVS_SHOWSELALWAYS | LVS_AUTOARRANGE,
                       0});
    return t;
}

// The animation pane: the task panel takes the hidden "Main Body" place.
DialogTemplate AnimationPane()
{
    DialogTemplate t = ChildPage(200, 320);
    t.caption = u"Animation Editor";
    t.items.push_back({u"Static", CBarAnimation::kMainBodyId, u"Main Body", 0, 0, 200, 320, kLabel, 0});
    return t;
}

}  // namespace

void RegisterAnimationUiResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), CDlgAniInterpolation::IDD,
                                       InterpolationPage());
        const HINSTANCE module = lummfc::GetApplicationModule();
        lummfc::RegisterDialogTemplate(module, kIdEffectDialog, EffectDialog());
        lummfc::RegisterDialogTemplate(module, kIdMovePage, MovePage());
        lummfc::RegisterDialogTemplate(module, kIdPropertyPage, PropertyPage());
        lummfc::RegisterDialogTemplate(module, kIdTransitionPage, TransitionPage());
        lummfc::RegisterDialogTemplate(module, kIdSyntaxPage, SyntaxPage());
        lummfc::RegisterDialogTemplate(module, kIdTriggerDialog, TriggerDialog());
        lummfc::RegisterDialogTemplate(module, CBarAnimation::IDD, AnimationPane());
        lummfc::RegisterDialogTemplate(module, CDlgAniPreview::IDD, PreviewGroup());
        lummfc::RegisterDialogTemplate(module, CDlgAniPropCommon::IDD, CommonPropertiesPage());
        lummfc::RegisterDialogTemplate(module, CDlgAniPropProperty::IDD, PropertyAnimationPage());
        lummfc::RegisterDialogTemplate(module, CDlgAniPropTransition::IDD, TransitionAnimationPage());
        lummfc::RegisterDialogTemplate(module, CDlgAniCompositeItems::IDD, CompositeItemsPage());
        lummfc::RegisterDialogTemplate(module, CDlgAniTemplates::IDD, TemplatesPage());
    });
}

}  // namespace lumide::animation
