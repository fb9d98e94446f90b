// Scenes for the lumscene tool: a small text of drawing commands, one a
// line, drawn into a surface through the rasteriser's renderers, and the
// surface written out as a PNG image.
//
//   surface W H [colour]          size (1 to 16384 each side) and background
//   fill colour                   colour of the shapes that follow
//   rect L T R B                  pixel-aligned rectangle
//   move X Y / line X Y / close   polygon outline
//   fillpath [nonzero|evenodd]    fills the outline so far (default nonzero)
//   ellipse CX CY RX RY           anti-aliased ellipse
//   gradient KIND X1 Y1 X2 Y2 C1 C2 L T R B
//                                 KIND vertical, horizontal, diagonal or
//                                 radial from (X1,Y1) to (X2,Y2), filling
//                                 the rectangle L T R B
//
// Colours are hexadecimal RRGGBB (opaque) or AARRGGBB. Blank lines and
// lines starting with '#' are skipped. The surface comes first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Cy_Scene {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB words, rows width apart
};

// Draws every command of text into scene. On a bad line returns false with
// "line N: reason" in error; what was drawn before it stays.
bool Cy_DrawScene(std::string_view text, Cy_Scene& scene, std::string& error);

// The surface as an 8-bit RGB PNG file (alpha is dropped: the surface is
// opaque). Empty when the scene has no surface.
std::string Cy_EncodeScenePNG(const Cy_Scene& scene);
