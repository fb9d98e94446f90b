// Cy_AsyncVFile's class object and member maps.
#include "lumdevice/File/Cy_AsyncVFile.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncVFile, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncVFile, Cy_DeviceObject, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
