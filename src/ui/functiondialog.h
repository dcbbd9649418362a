#pragma once

#include "model/session.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The Function dialog, in both front ends: what it opens with, its fields' words, and
// what it says when the Function command would refuse what was typed, before it runs (so
// that the dialog stays open on the text to mend, and nothing reaches the session).
namespace ui {

enum class FunctionField : std::uint8_t { Expression, From, To, Nodes, Spacing };

// Runge's function 1/(1+x^2) on [−5, 5] at 11 equally spaced nodes, whose interpolating
// polynomial swings at the ends while the spline does not.
model::FunctionSetting defaultFunction();

// A field's label, "&" before its mnemonic (the page drops it: plainLabel); Spacing is
// the group's title, and spacingLabel each choice's.
std::string functionFieldLabel(FunctionField field);
std::string spacingLabel(core::NodeSpacing spacing);
// The line under f(x)'s field: what an expression may hold.
std::string functionSyntax();

struct FunctionProblem
{
    FunctionField field; // the field to mend, which takes the focus
    std::size_t position = 0; // in the expression: the character at fault, from 1; 0 for none
    std::string text; // in the user's language
};

// Why the Function command would refuse setting on session (the session's own check,
// model::Session::functionPoints), in the user's language; nothing when it would set
// the nodes.
std::optional<FunctionProblem> functionProblem(const model::Session &session, const model::FunctionSetting &setting);

// What the dialog says when the interval's end in field (From or To) is not a number,
// why being script::parseWorldCoordinate's reason.
std::string functionEndProblem(FunctionField field, std::string_view why);

// The dialog's fields as typed.
struct FunctionFields
{
    std::string expression, from, to, nodes;
    core::NodeSpacing spacing = core::NodeSpacing::Equal;
};

// The fields read as both dialogs read them: the ends as Enter Point reads its fields
// (separator, the user's decimal separator, or the point; never a grouping), n as a whole
// number (anything else is out of range, as the command says), the expression trimmed;
// then the command's own check on session. The setting the command takes, or the first
// problem.
std::variant<model::FunctionSetting, FunctionProblem> readFunctionFields(const model::Session &session,
                                                                         const FunctionFields &fields,
                                                                         std::string_view separator);

} // namespace ui
