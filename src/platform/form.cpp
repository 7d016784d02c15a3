/*
 * Builds and edits typed forms. The add methods check a field's name and, for a choice, its
 * proposed value, then append the field. Readers and setters find a field by name and insist on
 * its kind, throwing FormError with the form and field named. setFromText parses a script's text
 * by the field's own kind and passes it to the typed setter, so the checks on choices apply there
 * too. fieldText writes a field back as text, with numbers going through the caller's formatter.
 */
#include "platform/form.h"

#include "platform/number_conversions.h"

#include <algorithm>
#include <utility>

namespace {

const char* kindWord(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Number:
        return "number";
    case FieldKind::Text:
        return "text";
    case FieldKind::Choice:
        return "choice";
    case FieldKind::Check:
        return "check";
    }
    // Reached only for a value outside the four enumerators.
    return "text";
}

// Names are written unquoted before '=' in script lines, so they keep to one plain word.
bool isFieldName(std::string_view name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Example: {"lin", "log"} gives "lin, log"; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& words)
{
    std::string result;
    for (const std::string& word : words)
        result += (result.empty() ? "" : ", ") + word;
    return result;
}

} // namespace

Form::Form(std::string name, std::string question, std::string caption)
    : name_(std::move(name)), question_(std::move(question)), caption_(std::move(caption))
{
}

Form& Form::addNumber(std::string name, std::string label, double proposed)
{
    FormField field{FieldKind::Number, std::move(name), std::move(label)};
    field.number = proposed;
    return add(std::move(field));
}

Form& Form::addText(std::string name, std::string label, std::string proposed)
{
    FormField field{FieldKind::Text, std::move(name), std::move(label)};
    field.text = std::move(proposed);
    return add(std::move(field));
}

Form& Form::addChoice(std::string name, std::string label, std::vector<std::string> choices,
                      std::string proposed)
{
    // The check runs before anything is moved or added, so a refused proposal leaves the form
    // unchanged.
    if (std::find(choices.begin(), choices.end(), proposed) == choices.end())
        throw FormError(fieldName(name) + " proposes \"" + proposed + "\", which is not one of its choices");
    FormField field{FieldKind::Choice, std::move(name), std::move(label)};
    field.choices = std::move(choices);
    field.text = std::move(proposed);
    return add(std::move(field));
}

Form& Form::addCheck(std::string name, std::string label, bool proposed)
{
    FormField field{FieldKind::Check, std::move(name), std::move(label)};
    field.checked = proposed;
    return add(std::move(field));
}

// Both checks throw before push_back, so fields_ holds only valid, unique names, in the order they
// were added.
Form& Form::add(FormField field)
{
    if (!isFieldName(field.name))
        throw FormError("\"" + field.name + "\" cannot name a field of the form \"" + name_ +
                        "\" (letters, digits and '_' only)");
    if (std::any_of(fields_.begin(), fields_.end(), [&](const FormField& f) { return f.name == field.name; }))
        throw FormError(fieldName(field.name) + " is added twice");
    fields_.push_back(std::move(field));
    return *this;
}

std::string Form::fieldName(std::string_view name) const
{
    return "the field \"" + std::string(name) + "\" of the form \"" + name_ + "\"";
}

// Linear search by name, whatever the kind; the reference points into fields_ and can be
// invalidated when a later add reallocates the vector.
const FormField& Form::anyField(std::string_view name) const
{
    const auto found =
        std::find_if(fields_.begin(), fields_.end(), [&](const FormField& f) { return f.name == name; });
    if (found == fields_.end())
        throw FormError("the form \"" + name_ + "\" has no field \"" + std::string(name) + "\"");
    return *found;
}

const FormField& Form::field(std::string_view name, FieldKind kind) const
{
    const FormField& found = anyField(name);
    if (found.kind != kind)
        throw FormError(fieldName(name) + " is a " + kindWord(found.kind) + " field, not a " +
                        kindWord(kind) + " field");
    return found;
}

// Reuses the const lookup and casts the const away, which is sound because *this is not const
// here.
FormField& Form::field(std::string_view name, FieldKind kind)
{
    return const_cast<FormField&>(std::as_const(*this).field(name, kind));
}

double Form::number(std::string_view field) const
{
    return this->field(field, FieldKind::Number).number;
}

const std::string& Form::text(std::string_view field) const
{
    return this->field(field, FieldKind::Text).text;
}

const std::string& Form::choice(std::string_view field) const
{
    return this->field(field, FieldKind::Choice).text;
}

bool Form::checked(std::string_view field) const
{
    return this->field(field, FieldKind::Check).checked;
}

void Form::setNumber(std::string_view field, double value)
{
    this->field(field, FieldKind::Number).number = value;
}

void Form::setText(std::string_view field, std::string value)
{
    this->field(field, FieldKind::Text).text = std::move(value);
}

void Form::setChoice(std::string_view field, std::string value)
{
    FormField& chosen = this->field(field, FieldKind::Choice);
    // The match must be exact and case-sensitive. Example: with choices {"lin", "log"}, "Log"
    // throws "... takes one of lin, log, not "Log"".
    if (std::find(chosen.choices.begin(), chosen.choices.end(), value) == chosen.choices.end())
        throw FormError(fieldName(field) + " takes one of " + joined(chosen.choices) + ", not \"" + value +
                        "\"");
    chosen.text = std::move(value);
}

void Form::setChecked(std::string_view field, bool value)
{
    this->field(field, FieldKind::Check).checked = value;
}

void Form::setFromText(std::string_view field, std::string_view text)
{
    // Looks the field up only to choose the parser; the typed setter repeats the lookup, and its
    // kind check then always passes.
    switch (anyField(field).kind) {
    case FieldKind::Number: {
        // readCNumber trims spaces and refuses non-finite or out-of-range results, so " 6500.5 "
        // gives 6500.5 while "1e999" is refused.
        const std::optional<double> value = formNumber(text);
        if (!value)
            throw FormError(fieldName(field) + " takes a finite number such as 6500.5, not \"" +
                            std::string(text) + "\"");
        setNumber(field, *value);
        return;
    }
    case FieldKind::Text:
        setText(field, std::string(text));
        return;
    case FieldKind::Choice:
        setChoice(field, std::string(text));
        return;
    case FieldKind::Check:
        // Only the exact texts "1" and "0" are taken; "true" or " 1" is refused.
        if (text != "1" && text != "0")
            throw FormError(fieldName(field) + " takes 1 (ticked) or 0, not \"" + std::string(text) + "\"");
        setChecked(field, text == "1");
        return;
    }
}

std::string fieldText(const FormField& field, NumberText numberText)
{
    switch (field.kind) {
    case FieldKind::Number:
        return numberText(field.number);
    case FieldKind::Check:
        // Writes the same "1"/"0" that setFromText reads, so a check box's text round-trips.
        return field.checked ? "1" : "0";
    case FieldKind::Text:
    case FieldKind::Choice:
        break;
    }
    // Text and Choice fields both keep their value in text.
    return field.text;
}
