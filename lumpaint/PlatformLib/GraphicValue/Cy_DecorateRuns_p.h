// The run algorithms of decorated strings, on one kind's points copied into
// a vector: an edit loads the list, reshapes the vector and stores it back.
// The lists are scanned from the front anyway, so this costs one more pass
// and keeps every algorithm in plain index arithmetic.
#pragma once

#include "lumpaint/PlatformLib/GraphicValue/Cy_DecoratedXString.h"

#include <vector>

namespace cy_decorate {

using Points = std::vector<CY_DECORATE_POINT>;

void Load(const Cy_DecoratePointList& list, Points& out);
void Store(Cy_DecoratePointList& list, const Points& points);

// Same tag and equal contents; two EMPTY values are equal.
bool SameValue(const Cy_Variant& a, const Cy_Variant& b);

// Removes every pending run (one stays when nothing else would), then joins
// neighbouring runs of equal value from the back.
void Pack(Points& points);
// [start, start + length) takes value; length 0 places a pending value.
void SetRange(Points& points, int start, int length, const Cy_Variant& value);
// The value of the first point at or after position; EMPTY past the end.
Cy_Variant ValueAt(const Points& points, int position);
// The runs overlapping [from, end), rebased so that from becomes 0.
Points Extract(const Points& points, int from, int end);
// Insertion shift: moves the points after position by delta, choosing the
// run that grows as inserted text takes its value.
void Shift(Points& points, int position, int delta);
// Follows the removal of count bytes at position.
void DeleteRange(Points& points, int position, int count);
// Another string's runs (of otherLength bytes) placed at position of a text
// of thisLength bytes.
void Splice(Points& points, int thisLength, const Points& other, int otherLength, int position);

}  // namespace cy_decorate
