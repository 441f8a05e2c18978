/*
 * Tears delegates down by id, so one that an event already deleted is skipped.
 */
#include "app/events/DelegateProvider.h"

DelegateProvider::~DelegateProvider()
{
    Clear();
}

void DelegateProvider::Clear()
{
    for (const Record& record : records) {
        if (BaseDelegate::IsLive(record.id))
            delete record.delegate;
    }
}
