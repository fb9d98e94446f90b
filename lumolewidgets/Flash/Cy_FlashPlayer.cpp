// The Flash player's class object, construction and creation (placeholder
// bodies until the player lands).
#include "lumolewidgets/Flash/Cy_FlashPlayer.h"

#include "lumcore/PlatformLib/Style/Cy_Color.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_FlashPlayer, Cy_AxComponent, 0, 1)

namespace {

constexpr Cy_AxWrappedClass kFlashClass {"{D27CDB6E-AE6D-11CF-96B8-444553540000}", {},
                                         Cy_AxDecidingStep::CreateAxObject};

}  // namespace

Cy_FlashPlayer::Cy_FlashPlayer() = default;
Cy_FlashPlayer::~Cy_FlashPlayer() = default;

const Cy_ObjectMapPtr& Cy_FlashPlayer::GetPropertyMapList()
{
    return Cy_AxComponent::GetPropertyMapList();
}

const Cy_ObjectMapPtr& Cy_FlashPlayer::GetMethodMapList()
{
    return Cy_AxComponent::GetMethodMapList();
}

int32_t Cy_FlashPlayer::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    return Cy_AxComponent::OnCreate(parent, node, args, argc);
}

int32_t Cy_FlashPlayer::OnCreated()
{
    return Cy_AxComponent::OnCreated();
}

int Cy_FlashPlayer::IsAxEventRegistered(const Cy_XString&)
{
    return 0;
}

const Cy_AxWrappedClass& Cy_FlashPlayer::WrappedClass() const
{
    return kFlashClass;
}
