#include "world/Messager.h"

Messager* Messager::instance = nullptr;

Messager::Messager()
{
    instance = this;
}

Messager::~Messager()
{
    if (instance == this)
        instance = nullptr;
}

Messager* Messager::Instance()
{
    return instance;
}

std::string Messager::GetClassName() const
{
    return "Messager";
}

