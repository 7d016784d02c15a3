#include "platform/controls.h"

Controls::Controls()
{
#define SPECDESK_NAME_CONTROL(Type, Name, ...) {#Name, &Name},
    all_ = {SPECDESK_CONTROLS(SPECDESK_NAME_CONTROL)};
#undef SPECDESK_NAME_CONTROL
}

Control* Controls::find(std::string_view name)
{
    for (auto& [controlName, control] : all_)
        if (controlName == name)
            return control;
    return nullptr;
}

const Control* Controls::find(std::string_view name) const
{
    return const_cast<Controls*>(this)->find(name);
}

std::vector<Control*> Controls::radioGroup()
{
    return {&RadioButton1, &RadioButton2, &RadioButton4, &RadioButton5, &RadioButton6};
}

void Controls::selectRadio(Control& radioButton)
{
    for (Control* button : radioGroup())
        button->checked = button == &radioButton;
}
