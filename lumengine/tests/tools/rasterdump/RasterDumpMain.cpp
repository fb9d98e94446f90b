// rasterdump: draws the raster core's scene of every rasteriser and colour
// source and writes it as a PNG file to the path given.
#include "RasterDumpScene.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file.png>\n", argc > 0 ? argv[0] : "lumengine_rasterdump");
        return 2;
    }
    const std::vector<uint32_t> pixels = lumrt::DrawRasterDumpScene();
    const std::string png = pixels.empty() ? std::string() : lumrt::EncodeRasterDumpScene(pixels);
    if (png.empty()) {
        std::fprintf(stderr, "rasterdump: the scene could not be drawn\n");
        return 1;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << png;
    file.close();
    if (!file) {
        std::fprintf(stderr, "rasterdump: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
