/*
 * Answers the device questions with constants and passes low memory and loading progress on to
 * function pointers, null until their setters run.
 */
#include "app/engine/DeviceQueries.h"

namespace {

bool (*low_memory)() = nullptr;
void (*loading_progress)(int, int, int) = nullptr;

} // namespace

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

void SetLowMemoryQuery(bool (*query)())
{
    low_memory = query;
}

bool isLowMemory()
{
    // The pointer is tested first, so a missing query answers false instead of being called.
    return low_memory && low_memory();
}

void SetLoadingProgressReport(void (*report)(int, int, int))
{
    loading_progress = report;
}

void updateLoadingProgress2(int percent, int a, int b)
{
    // Installing null again through the setter switches the reports off.
    if (loading_progress)
        loading_progress(percent, a, b);
}
