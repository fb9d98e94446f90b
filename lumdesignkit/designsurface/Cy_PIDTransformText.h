// The fields of the transform overlay and their text form: an origin and
// the bracketed operations that apply, "50,20 [rotate 45.000000][flip
// horizontal]". Free of any window so that it is tested and fuzzed alone.
#pragma once

#include "lumbase/text/Cy_XString.h"

class Cy_Transformation;

struct Cy_TransformValues {
    int originX = 0;
    int originY = 0;
    double rotate = 0;
    double skewX = 0;
    double skewY = 0;
    double scaleX = 1.0;
    double scaleY = 1.0;
    int flipVertical = 0;
    int flipHorizontal = 0;
    int translateX = 0;
    int translateY = 0;
};

// "%d,%d " for the origin, then each group that applies, in a fixed order
// with nothing between them. A value that prints as zero (or as 1 for a
// scale) counts as not applying, so that the text read back prints the
// same.
Cy_XString GetTransformText(const Cy_TransformValues& values);

// Copies the parts the transformation holds over the fields; parts left
// empty keep the fields' values.
void ParseTransformation(const Cy_Transformation& transformation, Cy_TransformValues& values);
