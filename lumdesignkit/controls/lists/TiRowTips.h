// Tooltip texts per list row, shared by the IDE's lists with row tips (the
// tooltip list and the image combo's popup): a map from row to text, and
// the answer to a tooltip's text request for tool id row + 1. A tip is
// cut to the request's 80-unit buffer (79 units and the terminator); tool
// id 0 is a tool without a row and is not answered.
#pragma once

#include "lumstrings/collections/CMap.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/WinControls.h"

using TiRowTipMap = CMap<int, int, CString, const CString&>;

// A map sized as the lists keep theirs.
void TiInitRowTips(TiRowTipMap& tips);
// Stores the tip of a row below rowCount: the row, else -1 (nothing
// stored).
int TiSetRowTip(TiRowTipMap& tips, int row, int rowCount, const CString& text);
CString TiGetRowTip(const TiRowTipMap& tips, int row);
// A tooltip's text request (TTN_NEEDTEXT): FALSE for tool id 0, else the
// tip copied into the request, *pResult 0 and TRUE. The tip's width is
// unbounded.
BOOL TiAnswerRowTip(const TiRowTipMap& tips, NMHDR* pNMHDR, LRESULT* pResult);
