// The player control's type library, "MediaPlayerLib", as the tables the
// COM layer builds type information from: IWMPPlayer4, IWMPControls,
// IWMPSettings and IWMPMedia as dual interfaces, the event interface with
// PlayStateChange, PositionChange, Error and MediaError, and the control's
// class under CLSID_WindowsMediaPlayer. A host reads the control's class
// and events from it; IDispatch of the control's objects answers over it.
#pragma once

#include "platform/com/MediaPlayer.h"
#include "platform/com/TypeInfo.h"

namespace plat::media {

inline constexpr char16_t kTypeLibName[] = u"MediaPlayerLib";

// Indexes of the library's types (their HREFTYPEs), after the three
// standard types.
enum TypeIndex : HREFTYPE {
    kPlayerType = 3,
    kControlsType = 4,
    kSettingsType = 5,
    kMediaType = 6,
    kEventsType = 7,
    kClassType = 8,
};

// Member ids of the interfaces (one numbering across all four, so that the
// control's single IDispatch tells its faces' members apart).
enum : DISPID {
    kUrlId = 1,
    kUiModeId = 2,
    kContextMenuId = 3,
    kStretchId = 4,
    kWindowlessId = 5,
    kPlayStateId = 6,
    kControlsId = 7,
    kSettingsId = 8,
    kNewMediaId = 9,
    kCloseId = 10,
    kPlayId = 20,
    kStopId = 21,
    kPauseId = 22,
    kFastReverseId = 23,
    kPositionId = 24,
    kCurrentItemId = 25,
    kAutoStartId = 40,
    kMuteId = 41,
    kVolumeId = 42,
    kGetModeId = 43,
    kSetModeId = 44,
    kSourceUrlId = 60,
    kWidthId = 61,
    kHeightId = 62,
    kDurationId = 63,
};

ComTypeLibTable PlayerTypeLibTable();
// Registers the library once and answers one of its types, counted; null
// when it cannot be had.
ITypeInfo* LoadPlayerTypeInfo(HREFTYPE index);

}  // namespace plat::media
