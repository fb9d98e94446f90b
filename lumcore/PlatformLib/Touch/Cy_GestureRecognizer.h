// Cy_GestureRecognizer: the process's one mouse-gesture recogniser. Every
// engine window feeds it the left-button presses, moves and releases it
// converts; it turns a drag into a direction text such as "R,D,L", reports
// a registered gesture of that text to the canvas under the press (engine
// message 2875 with the gesture's id), and steps a multi-step form on a
// plain horizontal drag. Gesture objects register their normalised data in
// its registry. UI thread only; nothing is locked.
//
// Capture states:
//   1. idle (flag 0): moves are not sampled;
//   2. a qualifying left-button press starts a capture (flag 1) with fresh
//      samples, also while one is running;
//   3. the left-button release builds the text, reports and steps, then
//      ends the capture; the samples stay until the next capture starts.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <vector>

class Cy_Canvas;
class Cy_Component;
struct CY_WINDOW_MESSAGE_ARGUMENT;

// Direction numbers of a movement; CY_GESTURE_NONE for a movement too short
// to count.
enum : int {
    CY_GESTURE_NONE = -1,
    CY_GESTURE_L = 0,
    CY_GESTURE_U = 1,
    CY_GESTURE_D = 2,
    CY_GESTURE_R = 3,
    CY_GESTURE_LU = 4,
    CY_GESTURE_LD = 5,
    CY_GESTURE_RU = 6,
    CY_GESTURE_RD = 7,
};

class Cy_GestureRecognizer {
public:
    struct Sample {
        int32_t x;
        int32_t y;
    };
    struct Entry {
        int32_t id;
        Cy_XString text;
    };

    // Samples kept per capture. A capture whose release never arrives (the
    // button let go outside every engine window) would otherwise sample
    // every move for the life of the process; past the cap further moves
    // are not kept.
    static constexpr size_t kMaxSamples = 16384;

    // The process's recogniser, fed by every engine window. Other instances
    // serve only to look at a capture on its own.
    static Cy_GestureRecognizer& Instance();
    Cy_GestureRecognizer() = default;
    ~Cy_GestureRecognizer();
    Cy_GestureRecognizer(const Cy_GestureRecognizer&) = delete;
    Cy_GestureRecognizer& operator=(const Cy_GestureRecognizer&) = delete;

    // Fed by the window with the converted record, before dispatch.
    void BeginCapture(const CY_WINDOW_MESSAGE_ARGUMENT* message);
    void AddSample(const CY_WINDOW_MESSAGE_ARGUMENT* message);
    void EndCapture(const CY_WINDOW_MESSAGE_ARGUMENT* message);

    // The id of the registry entry with exactly this direction text, a new
    // entry's when there is none; -1 in design mode (nothing registered).
    int32_t RegisterText(const Cy_XString& text);
    // The id of the registry entry with exactly this text, or -1.
    int32_t FindGesture(const Cy_XString& text) const;
    // List 1 is the registry, list 0 the touch gesture list.
    int GetGestureCount(int list) const;
    // 1 with the entry's text, 0 for an index outside the list.
    int GetGestureText(Cy_XString& text, int index, int list) const;

    int IsCapturing() const { return m_capturing; }
    Cy_Canvas* GetCaptureTarget() const { return m_target.Get(); }
    size_t GetSampleCount() const { return m_samples.size(); }

    // The direction of a displacement, CY_GESTURE_NONE when neither axis
    // moved more than 5 pixels.
    static int GetDirection(int64_t dx, int64_t dy);
    // "L", "U", ... for 0 to 7, "!!" for any other number.
    static const char* GetDirectionCode(int direction);
    // The codes of successive counted steps, repeats folded.
    static Cy_XString BuildDirectionText(const std::vector<Sample>& samples);

private:
    static bool DesignMode();
    // Steps the nearest multi-step form above the component one step
    // forward ("L") or back ("R").
    static void StepForm(Cy_Component* component, bool forward);

    std::vector<Entry> m_registry;
    // Counted: the canvas may be destroyed between the press and the
    // release.
    Cy_ObjectPtrT<Cy_Canvas> m_target;
    std::vector<Sample> m_samples;
    int m_capturing = 0;
    std::vector<Entry> m_touchGestures;  // read by the touch analyser; nothing fills it
    int32_t m_nextId = 0;
};
