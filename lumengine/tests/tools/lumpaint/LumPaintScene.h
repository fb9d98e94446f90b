// The scene lumpaint draws: a form-like picture through the painter's flat
// functions only, as the scene graph's nodes draw (clear, clips, opacity,
// transforms, solid, gradient and hatch fills, dashed and rounded frames,
// a nine-cell image, wrapped and ellipsised text, a blurred glyph shadow).
#pragma once

#include "lumengine/scenegraph/Cy_SceneGraph.h"

#include <atomic>

namespace lumrt::lumpaint {

inline constexpr int kSceneWidth = 320;
inline constexpr int kSceneHeight = 200;

class LumPaintScene : public Cy_SceneGraph {
public:
    explicit LumPaintScene(Cy_Window* window);
    ~LumPaintScene() override;

    // The status lights: off (0) before the refreshes, on (1) after.
    void SetPhase(int phase) { m_phase = phase; }
    // Where the status lights are, the parts a refresh renders anew.
    static Cy_Rect LightRect(int index);

protected:
    void DrawNodes(Cy_Painter* painter, const Cy_Rect& dirty) override;

private:
    std::atomic<int> m_phase{0};
};

}  // namespace lumrt::lumpaint
