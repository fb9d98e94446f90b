// Cy_MoveAnimation, the script class "MoveAnimation": slides a component
// from one rectangle to another, each edge interpolated by the eased
// progress. The rectangles are set natively (the component core hands the
// current and the new rectangle to a move effect); scripts set timing,
// easing and repeats. A move always ends with the target on the
// to-rectangle, also when stopped early.
#pragma once

#include "lumcore/PlatformLib/Animation/Cy_RepeatingAnimation.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

class Cy_MoveAnimation : public Cy_RepeatingAnimation {
    CY_DECLARE_CLASS_OBJECT(Cy_MoveAnimation)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_MoveAnimation();
    ~Cy_MoveAnimation() override;

    const char* GetTypeName() const override;
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    void Init() override;

    int32_t DoRun(Cy_Object* target) override;
    void DoEndAnimation(Cy_Canvas* canvas) override;
    Cy_Animation* Clone() override;
    int32_t OnAnimation(const Cy_Object* sender, Cy_Object* info) override;

    void SetFromPos(const Cy_Rect& rect) { m_from = rect; }
    void SetToPos(const Cy_Rect& rect) { m_to = rect; }
    const Cy_Rect& GetFromPos() const { return m_from; }
    const Cy_Rect& GetToPos() const { return m_to; }

    // One step: 0 to go on, -1 when the clone is to end.
    int DoMoveAnimation();
    // The rectangle at progress p between from and to, normalised.
    static Cy_Rect Interpolate(const Cy_Rect& from, const Cy_Rect& to, double p);

private:
    void MoveTarget(const Cy_Rect& rect);

    Cy_Rect m_savedFrom;
    Cy_Rect m_savedTo;
    Cy_Rect m_from;
    Cy_Rect m_to;
};
