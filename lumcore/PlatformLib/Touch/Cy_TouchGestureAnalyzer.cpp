// The multi-touch analyser: frame comparison, the tick and hold timers,
// compaction of the results and matching against touch gesture codes.
#include "lumcore/PlatformLib/Touch/Cy_TouchGestureAnalyzer.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"
#include "lumcore/PlatformLib/Touch/Cy_GestureRecognizer.h"
#include "lumcore/PlatformLib/Touch/Cy_TouchGestureInfo.h"
#include "lumcore/PlatformLib/Touch/Cy_TouchInput.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_Variant.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int32_t kHoldDelayMs = 500;
constexpr int32_t kTapCountdownMs = 500;
constexpr int32_t kHoldCountdownMs = 300;
constexpr int32_t kIdleTicksToReset = 7;

// One item of a touch gesture text: a finger count (-1: any) and flags.
struct Code {
    int32_t fingers = -1;
    int32_t flags = 0;
};

bool ParseCode(const Cy_XString& item, Code& code)
{
    const char* p = item.GetString();
    if (*p >= '0' && *p <= '9') {
        int64_t fingers = 0;
        while (*p >= '0' && *p <= '9') {
            fingers = fingers * 10 + (*p++ - '0');
            if (fingers > 1000)
                return false;
        }
        code.fingers = int32_t(fingers);
    }
    for (; *p; ++p) {
        switch (*p) {
        case 'P': code.flags |= Cy_TouchGestureAnalyzer::Hold; break;
        case 'S': code.flags |= Cy_TouchGestureAnalyzer::Slide; break;
        case 'F': code.flags |= Cy_TouchGestureAnalyzer::Fling; break;
        case 'T': code.flags |= Cy_TouchGestureAnalyzer::Tap; break;
        case 'A': code.flags |= Cy_TouchGestureAnalyzer::Rotate; break;
        case 'W': code.flags |= Cy_TouchGestureAnalyzer::ZoomIn; break;
        case 'N': code.flags |= Cy_TouchGestureAnalyzer::ZoomOut; break;
        default: return false;
        }
    }
    return true;
}

bool CodeFits(const Code& code, const Cy_TouchGestureAnalyzer::Result& r)
{
    using A = Cy_TouchGestureAnalyzer;
    if (code.fingers >= 0) {
        if (code.flags & (A::ZoomIn | A::ZoomOut))
            return false;
        if (code.flags == 0) {
            if (code.fingers != r.touchedFingers)
                return false;
        } else {
            const bool counted = ((code.flags & A::Slide) && code.fingers == r.slidingFingers) ||
                                 ((code.flags & A::Rotate) && code.fingers == r.touchedFingers) ||
                                 ((code.flags & (A::Tap | A::Fling)) && code.fingers == r.count) ||
                                 ((code.flags & A::Hold) && code.fingers == r.heldFingers);
            if (!counted)
                return false;
        }
    }
    return (r.flags & code.flags) == code.flags;
}

int32_t Root(int64_t dx, int64_t dy)
{
    return int32_t(std::sqrt(double(dx) * double(dx) + double(dy) * double(dy)));
}

int32_t Angle(int64_t x, int64_t y)
{
    if (x == 0 && y == 0)
        return 0;
    const double length = std::sqrt(double(x) * double(x) + double(y) * double(y));
    int32_t angle = int32_t(std::acos(double(x) / length) * 180.0 / 3.1415927);
    if (y < 0)
        angle = 360 - angle;
    return angle;
}

}  // namespace

void Cy_TouchGestureAnalyzer::Start()
{
    m_target = nullptr;
    m_nextHoldTimer = 2;
    m_idleTicks = 0;
    m_tolerance = 0;
    m_countdown = 0;
    constexpr int kDigitizerReady = 0x40;
    if (::GetSystemMetrics(SM_DIGITIZER) & kDigitizerReady)
        StartTimerWindow();
}

int Cy_TouchGestureAnalyzer::StartTimerWindow()
{
    if (m_timerWindow)
        return 1;
    Cy_ObjectPtrT<Cy_MultiTouchTimer> window(new Cy_MultiTouchTimer(this));
    if (!window || window->Create(4097, 0, 0, 0, 0, nullptr) != 1)
        return 0;
    m_timerWindow = window;
    ::SetTimer(m_timerWindow->GetWindowHandle(), 1, 100, nullptr);
    return 1;
}

void Cy_TouchGestureAnalyzer::Stop()
{
    if (m_timerWindow) {
        m_timerWindow->Destroy();
        m_timerWindow = nullptr;
    }
    Reset();
}

void Cy_TouchGestureAnalyzer::Reset()
{
    m_target = nullptr;
    m_frames.clear();
    m_results.clear();
}

int32_t Cy_TouchGestureAnalyzer::StartHoldTimer()
{
    const int32_t id = m_nextHoldTimer;
    if (++m_nextHoldTimer >= 1000)
        m_nextHoldTimer = 2;
    if (m_timerWindow)
        ::SetTimer(m_timerWindow->GetWindowHandle(), UINT_PTR(id), kHoldDelayMs, nullptr);
    return id;
}

void Cy_TouchGestureAnalyzer::KillHoldTimer(int32_t id)
{
    if (m_timerWindow && id >= 0)
        ::KillTimer(m_timerWindow->GetWindowHandle(), UINT_PTR(id));
}

int32_t Cy_TouchGestureAnalyzer::AngleChange(int32_t ox, int32_t oy, int32_t wx, int32_t wy)
{
    int32_t change = Angle(wx, wy) - Angle(ox, oy);
    if (change < -180)
        change += 360;
    else if (change > 180)
        change -= 360;
    return change;
}

int32_t Cy_TouchGestureAnalyzer::AddTouchFrame(Cy_Window* window, int count, HTOUCHINPUT input)
{
    if (count <= 0)
        return 0;
    std::vector<TOUCHINPUT> inputs(static_cast<size_t>(count));
    if (!CyGetTouchInputInfo(input, UINT(count), inputs.data(), int(sizeof(TOUCHINPUT))))
        return 0;
    return AddTouchInputs(window, inputs.data(), count);
}

int32_t Cy_TouchGestureAnalyzer::AddTouchInputs(Cy_Window* window, const TOUCHINPUT* inputs, int count)
{
    if (count <= 0 || !inputs)
        return 0;
    Frame frame;
    frame.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        Point point;
        point.x = inputs[i].x / 100;
        point.y = inputs[i].y / 100;
        point.id = int32_t(inputs[i].dwID);
        point.state = (inputs[i].dwFlags & TOUCHEVENTF_DOWN) ? Down : (inputs[i].dwFlags & TOUCHEVENTF_MOVE) ? Move : Up;
        point.time = int32_t(inputs[i].dwTime);
        frame.push_back(point);
    }

    if (m_frames.empty()) {
        for (Point& point : frame) {
            point.downTime = point.time;
            point.holdTimer = StartHoldTimer();
            point.marks = MarkHoldRunning;
        }
        Result start;
        start.flags = TouchStart;
        start.touchedFingers = 1;
        start.time = frame.back().time;
        m_results.push_back(start);
        m_target = nullptr;
        if (window && window->GetWindowHandle()) {
            RECT place{};
            ::GetWindowRect(window->GetWindowHandle(), &place);
            if (Cy_Canvas* root = window->GetAttachedCanvas())
                if (Cy_Canvas* hit = root->HitTestCanvases(
                        Cy_Point(frame.front().x - place.left, frame.front().y - place.top), 1))
                    m_target = hit->GetAttachedObject();
        }
        m_frames.push_back(std::move(frame));
        m_idleTicks = 0;
        return TouchStart;
    }

    m_idleTicks = 0;
    const Frame& previous = m_frames.back();
    bool repeat = true;
    for (const Point& o : previous)
        repeat = repeat && o.state == Move;
    for (const Point& w : frame) {
        bool same = false;
        for (const Point& o : previous)
            same = same || (o.id == w.id && o.x == w.x && o.y == w.y);
        repeat = repeat && w.state == Move && same;
    }
    if (repeat)
        return -1;

    Result result = Analyse(previous, frame);
    m_frames.push_back(std::move(frame));
    // Only the last frame is ever compared with: older ones are let go so a
    // long touch does not pile frames up.
    if (m_frames.size() > 2)
        m_frames.erase(m_frames.begin(), m_frames.end() - 2);
    if (!result.flags)
        return 0;
    m_results.push_back(result);
    if (result.flags & Tap) {
        m_countdown = kTapCountdownMs;
        return result.flags;
    }
    m_countdown = 0;
    Compact();
    Match();
    return result.flags;
}

Cy_TouchGestureAnalyzer::Result Cy_TouchGestureAnalyzer::Analyse(const Frame& previous, Frame& current)
{
    const int32_t t = m_tolerance;
    Result r;
    int64_t sumX = 0, sumY = 0;
    for (const Point& o : previous) {
        sumX += o.x;
        sumY += o.y;
    }
    if (!previous.empty()) {
        r.centerX = int32_t(sumX / int64_t(previous.size()));
        r.centerY = int32_t(sumY / int64_t(previous.size()));
    }

    bool timeSet = false;
    int32_t compared = 0;
    int32_t direction = 0, sliding = 0;
    bool directionMixed = false;
    int32_t flingCount = 0;
    enum { ZoomUnset, ZoomNone, ZoomSpread, ZoomPinch, ZoomMixed };
    int zoom = ZoomUnset;
    int sense = 0;  // 1 or -1 once fixed
    bool rotationNone = false;
    int64_t rotationSum = 0;
    int64_t pre = 0, post = 0;
    int64_t offsetX = 0, offsetY = 0;
    std::vector<bool> partnered(current.size(), false);

    for (const Point& o : previous) {
        size_t wi = 0;
        while (wi < current.size() && current[wi].id != o.id)
            ++wi;
        if (wi == current.size())
            continue;
        partnered[wi] = true;
        Point& w = current[wi];
        if (!timeSet) {
            r.time = w.time;
            timeSet = true;
        }
        ++compared;
        ++r.touchedFingers;
        w.dx = w.x - o.x;
        w.dy = w.y - o.y;
        const int32_t adx = std::abs(w.dx), ady = std::abs(w.dy);

        if (w.state == Down) {
            w.downTime = w.time;
        } else if (w.state == Move) {
            w.downTime = o.downTime;
            w.marks |= o.marks;
            w.holdTimer = o.holdTimer;

            const int32_t slideLimit = (w.marks & MarkSliding) ? t + 1 : t + 4;
            if (adx > slideLimit || ady > slideLimit) {
                w.marks |= MarkSliding;
                int32_t code = 0;
                if (adx > slideLimit)
                    code += w.dx < 0 ? 1 : 10;
                if (ady > slideLimit)
                    code += w.dy < 0 ? 100 : 1000;
                offsetX += w.dx;
                offsetY += w.dy;
                if (sliding == 0) {
                    direction = code;
                    sliding = 1;
                } else if (code == direction) {
                    ++sliding;
                } else {
                    directionMixed = true;
                }
            }

            if (adx > t + 3 || ady > t + 3) {
                w.marks |= MarkMoved;
                if (w.marks & MarkHoldRunning) {
                    KillHoldTimer(w.holdTimer);
                    w.holdTimer = -1;
                    w.marks = (w.marks & ~MarkHoldRunning) | MarkHoldStopped;
                }
            } else if ((w.marks & MarkHoldStopped) && !(w.marks & MarkHoldFired)) {
                w.holdTimer = StartHoldTimer();
                w.marks = (w.marks & ~MarkHoldStopped) | MarkHoldRunning;
            }

            if (previous.size() >= 2) {
                const int32_t before = Root(int64_t(o.x) - r.centerX, int64_t(o.y) - r.centerY);
                const int32_t after = Root(int64_t(w.x) - r.centerX, int64_t(w.y) - r.centerY);
                pre += before;
                post += after;
                const int32_t z = (w.marks & MarkZooming) ? t + 1 : t + 5;
                const int kind = after - before >= z ? ZoomSpread : after - before <= -z ? ZoomPinch : ZoomNone;
                if (zoom == ZoomUnset)
                    zoom = kind;
                else if (zoom != kind)
                    zoom = ZoomMixed;

                const int32_t change =
                    AngleChange(o.x - r.centerX, o.y - r.centerY, w.x - r.centerX, w.y - r.centerY);
                rotationSum += change;
                const int32_t least = (w.marks & MarkRotating) ? t + 1 : t + 2;
                if (std::abs(change) < least) {
                    rotationNone = true;
                } else {
                    const int s = change > 0 ? 1 : -1;
                    if (sense == 0)
                        sense = s;
                    else if (sense != s)
                        rotationNone = true;
                }
            }
        } else {
            if (std::abs(o.dx) > 8 || std::abs(o.dy) > 8) {
                r.flags |= Fling;
                offsetX += o.dx;
                offsetY += o.dy;
                ++flingCount;
            }
            if (!(o.marks & MarkMoved) && int64_t(w.time) - o.downTime < 200) {
                r.flags |= Tap;
                m_tolerance = 5;
            }
            if (o.marks & MarkHoldRunning)
                KillHoldTimer(o.holdTimer);
            w.holdTimer = -1;
        }
    }

    for (size_t i = 0; i < current.size(); ++i) {
        if (partnered[i])
            continue;
        Point& w = current[i];
        w.downTime = w.time;
        w.holdTimer = StartHoldTimer();
        w.marks = MarkHoldRunning;
        ++r.touchedFingers;
        if (current.size() > 1)
            r.flags |= TouchStart;
    }

    if (sliding > 0 && !directionMixed) {
        r.flags |= Slide;
        r.slidingFingers = sliding;
        offsetX /= sliding;
        offsetY /= sliding;
    }
    if (r.flags & Fling) {
        offsetX /= flingCount;
        offsetY /= flingCount;
        r.count = flingCount;
    }
    r.offsetX = int32_t(offsetX);
    r.offsetY = int32_t(offsetY);
    if (compared > 1 && (zoom == ZoomSpread || zoom == ZoomPinch) && !(r.flags & Slide)) {
        r.flags |= zoom == ZoomSpread ? ZoomIn : ZoomOut;
        for (Point& w : current)
            w.marks |= MarkZooming;
        r.preDistance = int32_t(pre / compared);
        r.postDistance = int32_t(post / compared);
    }
    if (compared > 1 && sense != 0 && !rotationNone) {
        r.flags |= Rotate;
        for (Point& w : current)
            w.marks |= MarkRotating;
        r.flags &= ~Slide;
        r.rotation = int32_t(rotationSum / compared);
    }
    return r;
}

void Cy_TouchGestureAnalyzer::OnTick()
{
    ++m_idleTicks;
    if (m_tolerance > 0)
        --m_tolerance;
    if (m_countdown > 0) {
        const bool due = m_countdown <= 100;
        m_countdown -= 100;
        if (due) {
            Compact();
            Match();
            m_countdown = 0;
        }
    }
    if (m_idleTicks >= kIdleTicksToReset && !m_frames.empty())
        Reset();
}

void Cy_TouchGestureAnalyzer::OnHoldTimer(int32_t id)
{
    if (m_frames.empty() || m_results.empty())
        return;
    Frame& last = m_frames.back();
    for (Point& point : last)
        if (point.holdTimer == id && (point.marks & MarkHoldRunning)) {
            point.marks = (point.marks & ~MarkHoldRunning) | MarkHoldFired;
            m_results.back().flags |= Hold;
            ++m_results.back().heldFingers;
        }
    if (!last.empty())
        m_countdown = kHoldCountdownMs;
}

void Cy_TouchGestureAnalyzer::Compact()
{
    const size_t n = m_results.size();
    int previousTap = -1;
    for (size_t i = 0; i < n; ++i) {
        Result& r = m_results[i];
        if (r.mark == -1 || !(r.flags & Tap))
            continue;
        if (previousTap >= 0 && int64_t(r.time) - m_results[size_t(previousTap)].time < 500 &&
            i - size_t(previousTap) > 1)
            for (size_t k = size_t(previousTap) + 1; k < i; ++k)
                m_results[k].mark = -1;
        previousTap = int(i);
    }

    int run = -1;
    for (size_t k = n; k-- > 0;) {
        Result& r = m_results[k];
        if (r.mark == -1)
            continue;
        if (!(r.flags & Tap)) {
            run = -1;
            continue;
        }
        if (run >= 0 && r.touchedFingers == m_results[size_t(run)].touchedFingers + 1) {
            r.count = m_results[size_t(run)].count + 1;
            m_results[size_t(run)].mark = -1;
        } else {
            r.count = 1;
        }
        run = int(k);
    }

    std::vector<Result> kept;
    kept.reserve(n);
    for (const Result& r : m_results)
        if (r.mark != -1)
            kept.push_back(r);
    m_results.swap(kept);
}

void Cy_TouchGestureAnalyzer::Match()
{
    Cy_GestureRecognizer& recognizer = Cy_GestureRecognizer::Instance();
    const int count = recognizer.GetGestureCount(0);
    for (int i = 0; i < count; ++i) {
        Cy_XString text;
        if (recognizer.GetGestureText(text, i, 0))
            MatchGesture(text, recognizer.FindGesture(text));
    }
}

int Cy_TouchGestureAnalyzer::MatchGesture(const Cy_XString& text, int32_t id)
{
    Cy_XStrArray items;
    if (items.Parse(text.GetString(), -1, ",", 0, 1, 1, 1, 1, 0) <= 0 || m_results.empty())
        return 0;
    std::vector<Code> codes;
    for (int i = 0; i < items.GetCount(); ++i) {
        Cy_XString item = items.GetAt(i);
        item.Trim();
        Code code;
        if (!ParseCode(item, code))
            return 0;
        codes.push_back(code);
    }

    std::vector<const Result*> matched;
    int ri = int(m_results.size()) - 1;
    for (int ci = int(codes.size()) - 1; ci >= 0; --ci) {
        const Code& code = codes[size_t(ci)];
        if (ci != int(codes.size()) - 1) {
            --ri;
            if (code.flags) {
                while (ri >= 0 && m_results[size_t(ri)].flags == TouchStart)
                    --ri;
            } else {
                const int32_t previousFingers = codes[size_t(ci) + 1].fingers;
                for (; ri >= 0; --ri) {
                    const Result& r = m_results[size_t(ri)];
                    if (r.flags & TouchStart) {
                        if (r.touchedFingers == code.fingers)
                            break;
                        if (r.touchedFingers != previousFingers)
                            return 0;
                    } else if (r.flags & (Tap | Fling)) {
                        return 0;
                    }
                }
            }
        }
        if (ri < 0 || !CodeFits(code, m_results[size_t(ri)]))
            return 0;
        matched.push_back(&m_results[size_t(ri)]);
    }

    Cy_Object* target = m_target.Get();
    Cy_Canvas* canvas = Cy_ComponentLookup::Get().CanvasOf(target);
    if (!canvas)
        return 0;
    std::vector<const Result*> oldestFirst(matched.rbegin(), matched.rend());
    Cy_ObjectPtrT<Cy_TouchGestureInfos> infos(BuildInfos(oldestFirst));
    Cy_Variant arguments[2];
    arguments[0].Set(id);
    arguments[1].SetObject(infos.Get(), 0);
    Cy_Canvas::SendWindowMessage(canvas, CYWM_GESTURE, 2, arguments, nullptr);
    return 1;
}

Cy_TouchGestureInfos* Cy_TouchGestureAnalyzer::BuildInfos(const std::vector<const Result*>& matched) const
{
    auto* infos = new Cy_TouchGestureInfos;
    if (!infos)
        return nullptr;
    for (const Result* r : matched) {
        auto* info = new Cy_TouchGestureInfo;
        if (!info)
            continue;
        info->touchedFinger = r->touchedFingers;
        if (r->flags & Slide) {
            info->offsetX = r->offsetX;
            info->offsetY = r->offsetY;
            info->gesturedFinger = r->slidingFingers;
        }
        if (r->flags & Fling) {
            info->offsetX = r->offsetX;
            info->offsetY = r->offsetY;
            info->gesturedFinger = r->count;
        }
        if (r->flags & (ZoomIn | ZoomOut)) {
            info->preDistance = r->preDistance;
            info->postDistance = r->postDistance;
            info->centerX = r->centerX;
            info->centerY = r->centerY;
            info->gesturedFinger = r->touchedFingers;
        }
        if (r->flags & Rotate) {
            info->rotateAngle = r->rotation;
            info->centerX = r->centerX;
            info->centerY = r->centerY;
            info->gesturedFinger = r->touchedFingers;
        }
        if (r->flags & Tap)
            info->gesturedFinger = r->count;
        if (r->flags & TouchStart)
            info->gesturedFinger = r->touchedFingers;
        if (r->flags & Hold)
            info->gesturedFinger = r->heldFingers;
        (void)infos->Add(Cy_ObjectPtr(info));
    }
    return infos;
}
