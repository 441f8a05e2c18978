/*
 * Registers each instance with Current for its lifetime and takes the jump state from MyInput.
 */
#include "app/engine/KeyInput.h"

#include "app/engine/MyInput.h"
#include "app/events/Current.h"

KeyInput::KeyInput()
{
    Current<KeyInput>::Set(this);
}

KeyInput::~KeyInput()
{
    Current<KeyInput>::Clear(this);
}

KeyInput* KeyInput::Instance()
{
    return Current<KeyInput>::Get();
}

std::string KeyInput::GetClassName() const
{
    return "KeyInput";
}

bool KeyInput::UpPressed() const
{
    const MyInput* input = MyInput::Instance();
    // Without a MyInput the jump reads as not pressed.
    return input && input->UpControl();
}
