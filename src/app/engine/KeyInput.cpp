#include "app/engine/KeyInput.h"

#include "app/engine/MyInput.h"

KeyInput* KeyInput::instance = nullptr;

KeyInput::KeyInput()
{
    instance = this;
}

KeyInput::~KeyInput()
{
    if (instance == this)
        instance = nullptr;
}

KeyInput* KeyInput::Instance()
{
    return instance;
}

std::string KeyInput::GetClassName() const
{
    return "KeyInput";
}

bool KeyInput::UpPressed() const
{
    const MyInput* input = MyInput::Instance();
    return input && input->UpControl();
}
