/*
 * Builds the name registry of the main window's controls and answers lookups by name. The
 * constructor fills all_ from the same control list that declares the members, so design controls
 * come first and in design order. add appends subsystem controls, stored in added_, after them.
 * find is a linear scan that the const overload and both operator[] overloads reuse, and
 * operator[] only succeeds once add has run for that declaration.
 */
#include "platform/controls.h"

#include <stdexcept>
#include <string>

Controls::Controls()
{
// Each list entry expands to {"Name", &Name}, pairing the stringized member name with the member's
// address.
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
    // Reuses the non-const scan, which only reads all_.
    return const_cast<Controls*>(this)->find(name);
}

std::vector<Control*> Controls::radioGroup()
{
    return {&RadioButton1, &RadioButton2, &RadioButton4, &RadioButton5, &RadioButton6};
}

void Controls::selectRadio(Control& radioButton)
{
    // Exactly one button ends up checked; a control outside the group leaves all five unchecked.
    for (Control* button : radioGroup())
        button->checked = button == &radioButton;
}

void Controls::add(std::span<const ControlDeclaration> declarations)
{
    for (const ControlDeclaration& declaration : declarations) {
        // Each declaration is appended before the next is checked, so this catches a clash with
        // the design, with earlier adds and with an earlier entry of the same span.
        if (find(declaration.name) != nullptr)
            throw std::logic_error("two controls are named " + std::string(declaration.name));
        Control& control =
            added_.emplace_back(Control{declaration.kind, std::string(declaration.text), declaration.visible,
                                        declaration.checked, declaration.checkable});
        // The stored pointer stays valid because emplace_back on a deque does not move the
        // elements already in it.
        all_.emplace_back(declaration.name, &control);
    }
}

Control& Controls::operator[](const ControlDeclaration& declaration)
{
    Control* control = find(declaration.name);
    if (control == nullptr)
        throw std::logic_error("the control " + std::string(declaration.name) + " was never added");
    return *control;
}

const Control& Controls::operator[](const ControlDeclaration& declaration) const
{
    return const_cast<Controls&>(*this)[declaration];
}
