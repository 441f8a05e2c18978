/*
 * Registers the control state with Current and offers its reset and direction vector.
 */
#include "app/engine/MyInput.h"

#include "app/events/Current.h"

MyInput::MyInput()
{
    Current<MyInput>::Set(this);
}

MyInput::~MyInput()
{
    Current<MyInput>::Clear(this);
}

MyInput* MyInput::Instance()
{
    return Current<MyInput>::Get();
}

void MyInput::Reset()
{
    left = false;
    right = false;
    up = false;
    factor = 0.5f;
}

Vector2 MyInput::GetFlyDir() const
{
    // Left and right together cancel to x 0; right with up gives (1, 1).
    return Vector2(float(right) - float(left), float(up));
}
