// The script properties and methods of the push client object.
#include "Tyrse/Object/Cy_PushObject.h"

int32_t Cy_PushObject::get_name(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_PushObject::set_name(const Cy_Variant& value)
{
    return 0;
}

int32_t Cy_PushObject::get_timeout(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_PushObject::set_timeout(const Cy_Variant& value)
{
    return 0;
}

int32_t Cy_PushObject::get_retry(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_PushObject::set_retry(const Cy_Variant& value)
{
    return 0;
}

int32_t Cy_PushObject::get_userid(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_PushObject::set_userid(const Cy_Variant& value)
{
    return 0;
}

int32_t Cy_PushObject::get_sessionid(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_PushObject::set_sessionid(const Cy_Variant& value)
{
    return 0;
}

int32_t Cy_PushObject::get_iplist(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_PushObject::set_iplist(const Cy_Variant& value)
{
    return 0;
}

int32_t Cy_PushObject::get_controlretry(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_PushObject::set_controlretry(const Cy_Variant& value)
{
    return 0;
}

int32_t Cy_PushObject::get_keepalivetime(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_PushObject::set_keepalivetime(const Cy_Variant& value)
{
    return 0;
}

int32_t Cy_PushObject::get_keeptimeout(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_PushObject::set_keeptimeout(const Cy_Variant& value)
{
    return 0;
}

int32_t Cy_PushObject::get_debug(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_PushObject::set_debug(const Cy_Variant& value)
{
    return 0;
}

int32_t Cy_PushObject::get_sess(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_PushObject::set_sess(const Cy_Variant& value)
{
    return 0;
}

int32_t Cy_PushObject::get_channeltype(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_PushObject::set_channeltype(const Cy_Variant& value)
{
    return 0;
}

int32_t Cy_PushObject::get_errorcode(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_PushObject::get_errormsg(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_PushObject::get_parent(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_PushObject::get_commandlist(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_PushObject::get_onerror(Cy_Variant& out)
{
    return 0;
}

int32_t Cy_PushObject::get_onkeepalive(Cy_Variant& out)
{
    return 0;
}

int32_t Cy_PushObject::method_connect(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return 0;
}

int32_t Cy_PushObject::method_disConnect(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return 0;
}

int32_t Cy_PushObject::method_command(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return 0;
}

int32_t Cy_PushObject::method_suspend(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return 0;
}

int32_t Cy_PushObject::method_resume(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return 0;
}

int32_t Cy_PushObject::method_getCurrentIP(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return 0;
}

int32_t Cy_PushObject::method_getCurrentPort(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return 0;
}

int32_t Cy_PushObject::method_mappingdatasetgrid(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return 0;
}

int32_t Cy_PushObject::method_requestMessage(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return 0;
}
