// The type library of the tests' Flash control, "FlashTestLib", as the
// tables the COM layer builds type information from: the IShockwaveFlash
// members the Flash player drives, the three events it surfaces and the
// class registered under the Shockwave Flash class id. The indexes of its
// types are their HREFTYPEs; the member ids are this library's own.
#pragma once

#include "platform/com/ShockwaveFlash.h"
#include "platform/com/TypeInfo.h"

namespace flash_test {

enum TypeIndex : HREFTYPE {
    // 0-2 are the standard types (OLE_COLOR, IFontDisp, IPictureDisp).
    kFlashInterface = 3,
    kFlashEvents = 4,
    kFlashClass = 5,
};

// Member ids of IShockwaveFlash in this library.
enum : DISPID {
    kMovieId = 1,
    kReadyStateId = 2,
    kTotalFramesId = 3,
    kFrameNumId = 4,
    kPlayingId = 5,
    kQualityId = 6,
    kScaleModeId = 7,
    kScaleId = 8,
    kLoopId = 9,
    kAlignModeId = 10,
    kSAlignId = 11,
    kBackgroundColorId = 12,
    kWModeId = 13,
    kPlayId = 20,
    kStopId = 21,
    kBackId = 22,
    kForwardId = 23,
    kRewindId = 24,
    kStopPlayId = 25,
    kSetZoomRectId = 26,
    kZoomId = 27,
    kPanId = 28,
};

// Member ids of the event interface.
enum : DISPID {
    kOnReadyStateChangeId = 1,
    kOnProgressId = 2,
    kFSCommandId = 3,
};

inline constexpr IID kFlashEventsIid = {0xD27CDB6D, 0xAE6D, 0x11CF, {0x96, 0xB8, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

// The tables of "FlashTestLib". A library of another FSCommand, for tests
// of a control whose event brings fewer or more arguments than the
// player's info holds: its FSCommand takes fsCommandParams parameters
// (command, args, then extras), and it is named "FlashTestLib<n>".
ComTypeLibTable FlashTestTypeLibTable(int fsCommandParams = 2);
// Registers the library (again) and answers one type of it, counted.
ITypeInfo* LoadFlashTestTypeInfo(HREFTYPE index);

}  // namespace flash_test
