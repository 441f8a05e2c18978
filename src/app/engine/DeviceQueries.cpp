#include "app/engine/DeviceQueries.h"

bool isIpad1()
{
    return false;
}

bool isIpad2()
{
    return false;
}

bool isIpad3()
{
    return false;
}

bool isIphone3x()
{
    return false;
}

bool isIphone4()
{
    return false;
}

bool isIphone5()
{
    return false;
}

bool isIpad()
{
    return false;
}

bool isIphone4s()
{
    return true;
}

bool isHQ()
{
    return true;
}
