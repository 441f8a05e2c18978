#include "ui/Window.h"

Window::~Window() = default;

std::string Window::GetClassName() const
{
    return "Window";
}
