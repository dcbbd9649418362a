/*
 * Checks that a function entered in the dialog is either taken or refused with the field at fault
 * and the message to show. Both tests use a freshly built session, whose surface bounds the
 * interval. The first hands finished settings to functionProblem, where an empty result means
 * accepted. The second hands raw strings to readFunctionFields, which returns either the parsed
 * setting or a problem.
 */
#include "ui/functiondialog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ui::FunctionField;

// Spacing is fixed at Equal because no row of the table varies it.
model::FunctionSetting with(std::string expression, double a, double b, int n)
{
    return {std::move(expression), a, b, n, core::NodeSpacing::Equal};
}

// Each refusal the command would give names the field to mend (an unreadable text the
// character at fault), and what opens the dialog is taken.
TEST(FunctionDialog, NamesTheFieldTheCommandWouldRefuse)
{
    const model::Session session; // the start window: x from -5 to 5
    EXPECT_FALSE(ui::functionProblem(session, ui::defaultFunction()));
    EXPECT_FALSE(ui::functionProblem(session, with("sin(x)", -5, 5, 51)));

    struct Case
    {
        model::FunctionSetting setting;
        FunctionField field;
        // Counted from 1, and 0 when no single character is at fault: "1/(1+x^2" has 8 characters,
        // so the missing parenthesis is reported at 9, just past the end.
        std::size_t position;
        std::string text;
    };
    // The node counts 1 and 52 lie just outside the range. A reversed interval, 2 to 1, is blamed
    // on its left end; only an end beyond the right edge, 5.5, is blamed on To.
    const Case cases[] = {
        {with("x", 0, 1, 1), FunctionField::Nodes, 0, "A function is sampled at 2 to 51 nodes, not 1."},
        {with("x", 0, 1, 52), FunctionField::Nodes, 0, "A function is sampled at 2 to 51 nodes, not 52."},
        {with("x", -6, 1, 5), FunctionField::From, 0,
         "The interval must run from left to right within the surface, from -5 to 5."},
        {with("x", 2, 1, 5), FunctionField::From, 0,
         "The interval must run from left to right within the surface, from -5 to 5."},
        {with("x", 0, 5.5, 5), FunctionField::To, 0,
         "The interval must run from left to right within the surface, from -5 to 5."},
        {with("1/(1+x^2", -5, 5, 11), FunctionField::Expression, 9,
         "f(x) cannot be read: at character 9: expected a closing parenthesis."},
        {with("log(x)", 0, 1, 3), FunctionField::Expression, 0,
         "f(x) is undefined or not finite at x = 0 (node 1 of 3), so no points were set."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto problem = ui::functionProblem(session, c.setting);
        // Ends the test here on an empty result, which must not be dereferenced below.
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->field, c.field);
        EXPECT_EQ(problem->position, c.position);
        EXPECT_EQ(problem->text, c.text);
    }
}

// The fields as typed: the ends with the user's decimal separator or the point, n whole,
// the first problem (the ends before the command's own check).
TEST(FunctionDialog, ReadsTheFieldsAsTyped)
{
    const model::Session session;
    const auto read = [&](ui::FunctionFields f) { return ui::readFunctionFields(session, f, ","); };
    // Blanks around each entry are dropped, and "-4,5" and "4.5" are both read although the
    // separator passed is a comma.
    const auto taken = read({" 1/(1+x^2) ", "-4,5", " 4.5", " 11 ", core::NodeSpacing::Chebyshev});
    ASSERT_TRUE(std::holds_alternative<model::FunctionSetting>(taken));
    EXPECT_EQ(std::get<model::FunctionSetting>(taken),
              (model::FunctionSetting{"1/(1+x^2)", -4.5, 4.5, 11, core::NodeSpacing::Chebyshev}));

    struct Case
    {
        ui::FunctionFields fields;
        FunctionField field;
        std::string text;
    };
    // "1.000,5" mixes both separators and is refused. In the third row "x(" is unreadable too, yet
    // the bad left end is reported first. "3.5" is not whole and counts as 0 nodes.
    const Case cases[] = {
        {{"x", "", "1", "5"}, FunctionField::From, "A is not a number."},
        {{"x", "0", "1.000,5", "5"}, FunctionField::To, "B is not a number."},
        {{"x(", "a", "1", "5"}, FunctionField::From, "A is not a number."},
        {{"x", "0", "1", "3.5"}, FunctionField::Nodes, "A function is sampled at 2 to 51 nodes, not 0."},
        {{"x(", "0", "1", "5"}, FunctionField::Expression,
         "f(x) cannot be read: at character 2: expected an operator (+ - * / ^), a closing parenthesis or the end."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto r = read(c.fields);
        ASSERT_TRUE(std::holds_alternative<ui::FunctionProblem>(r));
        EXPECT_EQ(std::get<ui::FunctionProblem>(r).field, c.field);
        EXPECT_EQ(std::get<ui::FunctionProblem>(r).text, c.text);
    }
}

} // namespace
