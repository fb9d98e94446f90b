// POSITION: the opaque place of an element in a list or a map, handed out
// by GetHeadPosition or GetStartPosition and moved on by GetNext or
// GetNextAssoc. Null is the end.
#pragma once

struct POSITION__;
using POSITION = POSITION__*;
