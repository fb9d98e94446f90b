// The interpolation graphs: the curve of an easing drawn column by column
// through the engine's easing function, with a drawing animation that lets
// the curve grow from left to right. CQdInterpolationGraph sits on the
// effect editor's pages over the placeholder 1991 and takes its curve from
// its own owner animation; CQdInterpolationGraphCtrl fills the animation
// pane's interpolation dialog, which holds the curve and the enabled state.
//
// The drawing animation:
//   idle --start--> running (timer 1 every 10 ms, progress 0)
//   running --tick--> progress + 2 ... at 100: timer killed, idle
//   running --stop--> idle (the whole curve at once)
// Start and stop are refused while the graph is disabled. The curve is
// sampled once per size and function; a growing curve redraws a prefix of
// those points.
#pragma once

#include "lumide/animation/core/InterpolationCurve.h"

#include "lumcore/PlatformLib/Animation/Cy_Interpolation.h"

#include "lummfc/controls/CStatic.h"
#include "lummfc/gdi/CGeometry.h"

class CDC;
class CFont;
class Cy_Animation;
class Cy_FunctionObject;

namespace lumide::animation {

inline constexpr UINT_PTR kGraphTimerId = 1;
inline constexpr UINT kGraphTimerMs = 10;
inline constexpr int kGraphProgressStep = 2;

// The points of the last sampling and what they were sampled for.
class CurveCache {
public:
    const CurveSample& Sample(Cy_FunctionObject* function, Cy_InterpolationInfo& info, const CRect& control);
    void Forget() { m_function = nullptr; m_valid = false; }

private:
    Cy_FunctionObject* m_function = nullptr;
    CRect m_rect;
    bool m_valid = false;
    CurveSample m_sample;
};

// Paints a graph into dc over the rectangle: background, lines, axes and
// labels always; with enabled also the curve (none without a sample) and
// the end marker. While running, only the columns within the progress.
void PaintInterpolationGraph(CDC& dc, const CRect& rect, CFont* font, bool enabled, const CurveSample* sample,
                             int progress, bool running);

// What both graphs share: the progress, the timer, the painting into a
// memory bitmap and the drawing animation's states.
class CQdInterpolationGraphBase : public CStatic {
    LUM_DECLARE_DYNAMIC(CQdInterpolationGraphBase)

public:
    void StartDrawing();
    void StopDrawing();
    void ToggleDrawing();
    bool IsRunning() const { return m_running; }
    int Progress() const { return m_progress; }

protected:
    virtual bool GraphEnabled() const = 0;
    virtual Cy_FunctionObject* Function() const = 0;
    virtual Cy_InterpolationInfo* Info() const = 0;

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    LUM_DECLARE_MESSAGE_MAP()

    int m_progress = 0;
    bool m_running = false;
    CurveCache m_cache;
};

class CQdInterpolationGraph : public CQdInterpolationGraphBase {
    LUM_DECLARE_DYNAMIC(CQdInterpolationGraph)

public:
    static constexpr UINT kPlaceholderId = 1991;
    static constexpr DWORD kStyle = 0x50010120;

    CQdInterpolationGraph();
    ~CQdInterpolationGraph() override;

    // Made over the placeholder control of the page, with its id.
    BOOL CreateOver(CWnd* page, UINT placeholderId = kPlaceholderId);
    // The editor's animation through which names are resolved.
    void SetOwnerAnimation(Cy_Animation* animation) { m_owner = animation; }
    // Shows the curve of an interpolation name and starts its growth; an
    // empty name shows only the axes, labels and marker.
    void SetInterpolation(const Cy_XString& name);

protected:
    bool GraphEnabled() const override;
    Cy_FunctionObject* Function() const override { return m_function; }
    Cy_InterpolationInfo* Info() const override;
    void OnClicked();
    LUM_DECLARE_MESSAGE_MAP()

private:
    Cy_Animation* m_owner = nullptr;
    Cy_FunctionObject* m_function = nullptr;
    Cy_InterpolationInfoPtr m_info;
};

class CDlgAniInterpolation;

class CQdInterpolationGraphCtrl : public CQdInterpolationGraphBase {
    LUM_DECLARE_DYNAMIC(CQdInterpolationGraphCtrl)

public:
    static constexpr UINT kId = 9002;
    static constexpr DWORD kStyle = 0x50010020;

    explicit CQdInterpolationGraphCtrl(CDlgAniInterpolation& owner) : m_owner(owner) {}

    void SetGraphEnabled(int enabled) { m_enabled = enabled; }
    int GetGraphEnabled() const { return m_enabled; }

protected:
    bool GraphEnabled() const override { return m_enabled != 0; }
    Cy_FunctionObject* Function() const override;
    Cy_InterpolationInfo* Info() const override;

private:
    CDlgAniInterpolation& m_owner;
    int m_enabled = 1;
};

}  // namespace lumide::animation
