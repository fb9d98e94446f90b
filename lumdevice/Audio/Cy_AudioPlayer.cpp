// Cy_AudioPlayer's class object and member maps.
#include "lumdevice/Audio/Cy_AudioPlayer.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_AudioPlayer, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AudioPlayer, Cy_DeviceObject, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
