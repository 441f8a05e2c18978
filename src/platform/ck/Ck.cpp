/*
 * Forwards the global calls to the single CkDevice, whose existence means the kit is started;
 * without it, update, suspend and resume do nothing.
 */
#include "platform/ck/Ck.h"

#include "platform/PlatformLog.h"
#include "platform/ck/CkDevice.h"

bool CkInit(const CkConfig* config)
{
    if (CkDevice::Instance())
        return true;
    // A null config fails, unless the kit already runs.
    return config && CkDevice::Open(*config);
}

void CkShutdown()
{
    if (!CkDevice::Instance())
        return;
    CkDevice::Close();
    PlatformLog("Ck: sound stopped");
}

bool CkIsInit()
{
    return CkDevice::Instance() != nullptr;
}

void CkUpdate()
{
    if (CkDevice* device = CkDevice::Instance())
        device->Update();
}

void CkSuspend()
{
    if (CkDevice* device = CkDevice::Instance())
        device->Suspend();
}

void CkResume()
{
    if (CkDevice* device = CkDevice::Instance())
        device->Resume();
}
