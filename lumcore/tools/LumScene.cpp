// lumscene: draws a scene file through the rasteriser and writes the
// surface as a PNG image, for looking at what the renderers produce.
//   lumscene scene.txt out.png
// The scene commands are listed in Cy_Scene.h.
#include "tools/Cy_Scene.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: lumscene scene.txt out.png\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "lumscene: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    Cy_Scene scene;
    std::string error;
    if (!Cy_DrawScene(text.str(), scene, error)) {
        std::cerr << "lumscene: " << argv[1] << ": " << error << "\n";
        return 1;
    }
    const std::string png = Cy_EncodeScenePNG(scene);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    if (png.empty() || !out.write(png.data(), std::streamsize(png.size())) || !out.flush()) {
        std::cerr << "lumscene: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
