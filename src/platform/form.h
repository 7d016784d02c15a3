#pragma once

#include "platform/number_conversions.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/** @brief A field a form does not have, a field asked for as another kind, or a value a field cannot take. */
class FormError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

enum class FieldKind { Number, Text, Choice, Check };

/** @brief One field of a form: its kind, its name in scripts and output lines, its label in the dialog and
 * its value (the proposed one, then the user's). */
struct FormField {
    FieldKind kind = FieldKind::Text;
    std::string name;
    std::string label;
    /** @brief The value of a Number field. */
    double number = 0;
    /** @brief The value of a Text field, or the chosen entry of a Choice field. */
    std::string text;
    /** @brief What a Choice field offers, in the order shown. */
    std::vector<std::string> choices;
    /** @brief The value of a Check field. */
    bool checked = false;
    bool operator==(const FormField&) const = default;
};

/** @brief How a field's number is written where fields become text. */
using NumberText = std::string (*)(double);

/** @brief A field's value as text: its number through `numberText`, a check box as 1 or 0, a text or a
 * choice as it is. */
std::string fieldText(const FormField& field, NumberText numberText);

/**
 * @brief A question with typed fields, asked through UiServices::ask: the window shows it as a dialog,
 * scripts answer it with `answer form NAME=VALUE ...`. A handler builds it with the proposed values and
 * reads the user's values from the form it gets back. Every field name is a word of letters, digits and
 * '_', unique in its form; reading or setting a field the form does not have throws FormError.
 */
class Form {
  public:
    /**
     * @brief `name` is the short word that starts the form's output line ("window"), `question` the text
     * above the fields, `caption` the dialog's title.
     */
    Form(std::string name, std::string question, std::string caption = {});

    Form& addNumber(std::string name, std::string label, double proposed);
    Form& addText(std::string name, std::string label, std::string proposed);
    /** @brief `proposed` must be one of `choices`. */
    Form& addChoice(std::string name, std::string label, std::vector<std::string> choices,
                    std::string proposed);
    Form& addCheck(std::string name, std::string label, bool proposed);

    const std::string& name() const { return name_; }
    const std::string& question() const { return question_; }
    void setQuestion(std::string question) { question_ = std::move(question); }
    const std::string& caption() const { return caption_; }
    const std::vector<FormField>& fields() const { return fields_; }

    double number(std::string_view field) const;
    const std::string& text(std::string_view field) const;
    const std::string& choice(std::string_view field) const;
    bool checked(std::string_view field) const;

    void setNumber(std::string_view field, double value);
    void setText(std::string_view field, std::string value);
    /** @brief Throws FormError when `value` is not one of the field's choices. */
    void setChoice(std::string_view field, std::string value);
    void setChecked(std::string_view field, bool value);
    /**
     * @brief Sets a field from the text a script gives: a finite number in C notation (formNumber), 1 or 0
     * for a check box, one of the choices, any text. Throws FormError naming the field otherwise.
     */
    void setFromText(std::string_view field, std::string_view text);

    bool operator==(const Form&) const = default;

  private:
    Form& add(FormField field);
    const FormField& field(std::string_view name, FieldKind kind) const;
    FormField& field(std::string_view name, FieldKind kind);
    const FormField& anyField(std::string_view name) const;
    std::string fieldName(std::string_view name) const;

    std::string name_;
    std::string question_;
    std::string caption_;
    std::vector<FormField> fields_;
};

/** @brief A number of a form field as typed or scripted: readCNumber. */
inline std::optional<double> formNumber(std::string_view text)
{
    return readCNumber(text);
}
