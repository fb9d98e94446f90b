// A sink for the tests of the vertex generators: it records every vertex
// and command word pushed into it, and splits the stream into contours.
#pragma once

#include "lumengine/graphics/geometry/Cy_VGVertexContainer.h"

#include <cmath>
#include <vector>

namespace lumrt::test {

struct Vertex
{
    double x;
    double y;
    uint32_t cmd;
};

class VertexRecorder : public Cy_VGVertexContainer
{
public:
    std::vector<Vertex> vertices;

    void PushVertex(double x, double y, uint32_t cmd) override { vertices.push_back({x, y, cmd}); }

    std::vector<uint32_t> Commands() const
    {
        std::vector<uint32_t> cmds;
        for (const Vertex& v : vertices)
            cmds.push_back(v.cmd);
        return cmds;
    }

    // The point lists of the contours: a move starts one, anything that is
    // not a vertex ends it.
    std::vector<std::vector<Vertex>> Contours() const
    {
        std::vector<std::vector<Vertex>> contours;
        bool open = false;
        for (const Vertex& v : vertices) {
            if (v.cmd == VGCmdMoveTo) {
                contours.emplace_back();
                open = true;
            }
            if (VGCmdIsVertex(v.cmd) && open)
                contours.back().push_back(v);
            else if (!VGCmdIsVertex(v.cmd))
                open = false;
        }
        return contours;
    }

    bool AllFinite() const
    {
        for (const Vertex& v : vertices)
            if (!std::isfinite(v.x) || !std::isfinite(v.y))
                return false;
        return true;
    }
};

}  // namespace lumrt::test
