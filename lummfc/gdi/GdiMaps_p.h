// The wrapper maps behind FromHandle: the permanent wrappers (objects that
// own their handle) and the temporary ones made for a bare handle, freed
// by CDC::DeleteTempMap.
#pragma once

#include "lummfc/gdi/CGdiObject.h"

namespace lummfc::gdi {

void RegisterWrapper(CGdiObject* wrapper);
void UnregisterWrapper(CGdiObject* wrapper);
// The wrapper of a handle: the permanent one, else a temporary one made by
// `make` (kept until DeleteTemporaryWrappers). Null for a null handle.
CGdiObject* FindWrapper(HGDIOBJ object, CGdiObject* (*make)());
void DeleteTemporaryWrappers();
bool IsStockHandle(HGDIOBJ object);
// Puts each live memory DC holding the bitmap back on its default one, so
// that a bitmap deleted while still selected is freed rather than kept by
// its DC (CDC.cpp).
void DeselectBitmapEverywhere(HGDIOBJ bitmap);

}  // namespace lummfc::gdi
