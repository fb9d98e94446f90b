// What a preview of an animation changes, recorded beforehand so that it
// can be put back. An animation of a form plays on the form's design
// surface against the design-time components: each component it will
// change gets a record of its rectangle and the first value of every
// property it will change. An animation of the global variables plays in
// the runtime program: the state only checks that it can be previewed and
// notes its duration.
//
// Records are restored from the last to the first, and each keeps the first
// value saved for a name, so a component captured several times (several
// composite items, several selected components) ends as it was before the
// first capture.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class CTiObject;

namespace lumide::animation {

class AnimationHost;

// Targets of a preview.
inline constexpr int kTargetOwn = 1;          // the animation's own target only
inline constexpr int kTargetOwnOrSelected = 2;  // its own, else the selected components
inline constexpr int kTargetSelected = 3;     // the selected components

inline constexpr int kPreviewNone = -1;
inline constexpr int kPreviewForm = 0;
inline constexpr int kPreviewGlobal = 1;

}  // namespace lumide::animation

struct _QdAniPreviewStateItem {
    CTiObject* item = nullptr;    // the component's project item, or null
    Cy_ObjectPtr component;       // its engine object, or null
    Cy_XString dottedId;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    std::vector<std::pair<Cy_XString, Cy_Variant>> saved;
};

class CQdAniPreviewState {
public:
    explicit CQdAniPreviewState(lumide::animation::AnimationHost& host);
    ~CQdAniPreviewState();
    CQdAniPreviewState(const CQdAniPreviewState&) = delete;
    CQdAniPreviewState& operator=(const CQdAniPreviewState&) = delete;

    // Prepares a preview of the animation's project item with a target
    // mode: nonzero when it can run.
    int Begin(CTiObject* animationItem, int targetMode);
    // Puts back what a form preview changed: 1.
    int Restore();
    void Clear();

    int GetMode() const { return m_mode; }
    CTiObject* GetItem() const { return m_item; }
    double GetLongestDuration() const { return m_longestDuration; }
    int IsRunning() const { return m_running; }
    void SetRunning(int running) { m_running = running; }
    const std::vector<std::unique_ptr<_QdAniPreviewStateItem>>& GetRecords() const { return m_records; }

private:
    int CaptureForm(Cy_Object* animation, int targetMode);
    int Capture(Cy_Object* animation, Cy_Object* component, int targetMode);
    void NoteDuration(Cy_Object* animation);
    void Save(_QdAniPreviewStateItem& record, Cy_XString name);

    lumide::animation::AnimationHost& m_host;
    std::vector<std::unique_ptr<_QdAniPreviewStateItem>> m_records;
    int m_mode = lumide::animation::kPreviewNone;
    CTiObject* m_item = nullptr;
    double m_longestDuration = 0;
    int m_running = 0;
};
