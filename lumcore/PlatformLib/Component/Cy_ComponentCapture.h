// How a script's words for saving a component's picture are read: the
// image type text of saveToImage and its options text
// ("ResolutionX=300;ResolutionY=300", "Compress=CCITT4", "80"). The
// capture and the writing themselves are the component's
// (Cy_ComponentCapture.cpp).
#pragma once

#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

// The encoding an image type text asks for, without regard to case: "PNG"
// and "PNG_32" PNG, "JPG" and "JPG_32" JPEG, "TIF" and "TIF_32" TIFF,
// "TIF_24", "TIF_MONO", "GIF", "BMP_MONO"; anything else, the empty text
// too, BMP.
_CY_IMAGETYPE CyImageTypeFromText(const Cy_XString& text);

// What an options text sets; untouched parts keep these starting values.
struct Cy_ImageSaveOptions {
    int32_t quality = 50;
    // TIFF compression: "LZW" 0, "CCITT3" 1, "CCITT4" 2, "NONE" 3.
    int32_t compression = 0;
    int32_t resolutionX = -1;
    int32_t resolutionY = -1;
};

// Reads the items of text, separated by ";" (a backslash keeps a ";" in
// its item). A resolution item is taken once per axis; of the other items
// only the first that sets a quality from 0 to 100, or a compression,
// counts, later ones are skipped. False when the text holds no item that
// counts: the picture is then not saved.
[[nodiscard]] bool CyParseImageSaveOptions(const Cy_XString& text, Cy_ImageSaveOptions& options);
