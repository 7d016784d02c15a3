// Forms: typed fields read and set by name, values taken from script text, and the errors that name
// the field at fault.
#include "platform/form.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// Builds a form with one field of each kind, holding known proposed values. Each call returns a
// fresh form, so a test can change its own copy and still compare it with an unchanged one.
Form fitForm()
{
    Form form("fit", "Fit the continuum", "Continuum fit");
    // Each add call returns the form so the calls can chain, and fields keep this order, which
    // puts the choice field "function" at index 2.
    form.addNumber("order", "Order", 3)
        .addText("title", "Title", "NGC 4151")
        .addChoice("function", "Function", {"spline3", "legendre"}, "legendre")
        .addCheck("log", "Log X", true);
    return form;
}

// Passes only if action throws a FormError whose message contains message as a substring; what
// labels any failure output. Any other exception type is not caught here.
void expectFormError(const std::function<void()>& action, const std::string& message, const char* what)
{
    try {
        action();
        ADD_FAILURE() << what << ": no error";
    } catch (const FormError& error) {
        EXPECT_NE(std::string(error.what()).find(message), std::string::npos)
            << what << " gave: " << error.what();
    }
}

TEST(Form, KeepsItsFieldsInOrderWithTheProposedValues)
{
    const Form form = fitForm();
    EXPECT_EQ(form.name(), "fit");
    EXPECT_EQ(form.question(), "Fit the continuum");
    EXPECT_EQ(form.caption(), "Continuum fit");
    ASSERT_EQ(form.fields().size(), 4u);
    EXPECT_EQ(form.fields()[2].name, "function");
    EXPECT_EQ(form.fields()[2].label, "Function");
    EXPECT_EQ(form.number("order"), 3.0);
    EXPECT_EQ(form.text("title"), "NGC 4151");
    EXPECT_EQ(form.choice("function"), "legendre");
    EXPECT_TRUE(form.checked("log"));
}

TEST(Form, SettersChangeOneFieldEach)
{
    Form form = fitForm();
    form.setNumber("order", -1.5);
    form.setText("title", "");
    form.setChoice("function", "spline3");
    form.setChecked("log", false);
    EXPECT_EQ(form.number("order"), -1.5);
    EXPECT_EQ(form.text("title"), "");
    EXPECT_EQ(form.choice("function"), "spline3");
    EXPECT_FALSE(form.checked("log"));
    // Forms compare by value, so changing a single field makes the form differ from a fresh
    // fitForm.
    EXPECT_NE(form, fitForm());
}

TEST(Form, ErrorsNameTheFieldAndWhatIsWrong)
{
    Form form = fitForm();
    // Each message must name both the form and the field at fault. Only the quoted substring has
    // to match.
    expectFormError([&] { form.number("ordr"); }, "the form \"fit\" has no field \"ordr\"", "unknown field");
    expectFormError([&] { form.setChecked("Log", true); }, "has no field \"Log\"",
                    "names are case-sensitive");
    expectFormError([&] { form.text("order"); },
                    "the field \"order\" of the form \"fit\" is a number field, not a text field",
                    "wrong kind");
    expectFormError([&] { form.checked("function"); }, "is a choice field, not a check field", "wrong kind");
    expectFormError([&] { form.setChoice("function", "poly"); },
                    "the field \"function\" of the form \"fit\" takes one of spline3, legendre, not \"poly\"",
                    "value not among the choices");
    // Adding a name that already exists throws, even though the same name was accepted once in
    // fitForm.
    expectFormError([&] { form.addNumber("order", "Again", 1); },
                    "\"order\" of the form \"fit\" is added twice", "duplicate field");
    // Names containing a blank or '=' are refused, and so is the empty name.
    expectFormError([&] { form.addText("two words", "", ""); }, "\"two words\" cannot name a field",
                    "name with a blank");
    expectFormError([&] { form.addText("a=b", "", ""); }, "\"a=b\" cannot name a field", "name with '='");
    expectFormError([&] { form.addText("", "", ""); }, "\"\" cannot name a field", "empty name");
    expectFormError(
        [&] {
            form.addChoice("kind", "", {"a", "b"}, "c");
        },
        "proposes \"c\"", "proposed value not among the choices");
    // Every refusal above must leave the form unchanged, which comparing it with a fresh form
    // confirms.
    EXPECT_EQ(form, fitForm()) << "a refused change leaves the form as it was";
}

TEST(Form, SetFromTextReadsEachKindAsAScriptWritesIt)
{
    struct Case {
        const char* field;
        const char* text;
        Form expected;
    };
    // Returns a fresh form after one typed setter call, so each expected form differs from the
    // base form in the one field set.
    const auto with = [](const std::function<void(Form&)>& change) {
        Form form = fitForm();
        change(form);
        return form;
    };
    // Numbers take an exponent, a sign and blanks around them, and text keeps its blanks exactly
    // and may be empty. A choice must match one option. A check takes "0" or "1", and "1" on a
    // field already ticked leaves the form equal to the base.
    const std::vector<Case> cases{
        {"order", "6500.5", with([](Form& f) { f.setNumber("order", 6500.5); })},
        {"order", "-1e3", with([](Form& f) { f.setNumber("order", -1000); })},
        {"order", " +2 ", with([](Form& f) { f.setNumber("order", 2); })},
        {"title", "  two  blanks ", with([](Form& f) { f.setText("title", "  two  blanks "); })},
        {"title", "", with([](Form& f) { f.setText("title", ""); })},
        {"function", "spline3", with([](Form& f) { f.setChoice("function", "spline3"); })},
        {"log", "0", with([](Form& f) { f.setChecked("log", false); })},
        {"log", "1", fitForm()},
    };
    for (const Case& c : cases) {
        Form form = fitForm();
        form.setFromText(c.field, c.text);
        EXPECT_EQ(form, c.expected) << c.field << "=" << c.text;
    }
}

TEST(Form, SetFromTextRefusesWhatTheFieldCannotTake)
{
    struct Case {
        const char* field;
        const char* text;
        const char* message;
    };
    // A decimal comma, empty text, "inf" and an overflowing exponent are all refused as not a
    // finite number. Choices are case-sensitive, a check takes only "1" or "0", and an unknown
    // field names itself.
    const std::vector<Case> cases{
        {"order", "6500,5",
         "the field \"order\" of the form \"fit\" takes a finite number such as 6500.5, not "
         "\"6500,5\""},
        {"order", "", "takes a finite number"},
        {"order", "inf", "takes a finite number"},
        {"order", "1e999", "takes a finite number"},
        {"function", "Spline3", "the field \"function\" of the form \"fit\" takes one of spline3, legendre"},
        {"log", "yes", "the field \"log\" of the form \"fit\" takes 1 (ticked) or 0, not \"yes\""},
        {"log", "", "takes 1 (ticked) or 0"},
        {"colour", "red", "the form \"fit\" has no field \"colour\""},
    };
    // Each case starts from a fresh form, so one case cannot affect the next. The label string
    // passed to expectFormError lives until that call returns.
    for (const Case& c : cases) {
        Form form = fitForm();
        expectFormError([&] { form.setFromText(c.field, c.text); }, c.message,
                        (std::string(c.field) + "=" + c.text).c_str());
    }
}

} // namespace
