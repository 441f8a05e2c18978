#include "app/engine/MyInput.h"

MyInput* MyInput::instance = nullptr;

MyInput::MyInput()
{
    instance = this;
}

MyInput::~MyInput()
{
    if (instance == this)
        instance = nullptr;
}

MyInput* MyInput::Instance()
{
    return instance;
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
    return Vector2(float(right) - float(left), float(up));
}
