/*
 * Turns what was typed for a function into a setting, or into the field to mend and a message for
 * it. readFunctionFields() stops at the first problem: it parses the two ends, then the node
 * count, and hands the assembled setting to functionProblem(), which runs the session's own check
 * and maps the refusal's message id to a field. The session is taken as const throughout, so a
 * refused entry leaves it as it was. Labels and messages come from the text catalogue.
 */
#include "functiondialog.h"

#include "model/numbertext.h"
#include "script/script.h"
#include "texts/catalog.h"

#include <charconv>
#include <variant>

namespace ui {

using texts::Id;

model::FunctionSetting defaultFunction()
{
    return {"1/(1+x^2)", -5.0, 5.0, 11, core::NodeSpacing::Equal};
}

std::string functionFieldLabel(FunctionField field)
{
    switch (field) {
    case FunctionField::Expression:
        return texts::tr(Id::FunctionExpressionLabel);
    case FunctionField::From:
        return texts::tr(Id::FunctionFromLabel);
    case FunctionField::To:
        return texts::tr(Id::FunctionToLabel);
    case FunctionField::Nodes:
        return texts::tr(Id::FunctionNodesLabel,
                         {{"low", std::to_string(model::Session::FewestFunctionNodes)}, {"high", std::to_string(core::NaturalSpline::MaxNodes)}});
    case FunctionField::Spacing:
        return texts::tr(Id::FunctionSpacingLabel);
    }
    return {};
}

std::string spacingLabel(core::NodeSpacing spacing)
{
    return texts::tr(spacing == core::NodeSpacing::Equal ? Id::FunctionEqualLabel : Id::FunctionChebyshevLabel);
}

std::string functionSyntax()
{
    return texts::tr(Id::FunctionSyntax);
}

std::optional<FunctionProblem> functionProblem(const model::Session &session, const model::FunctionSetting &setting)
{
    const auto checked = session.functionPoints(setting);
    // A null pointer here means that the variant holds something other than a message, so the
    // setting was accepted.
    const auto *refused = std::get_if<model::Message>(&checked);
    if (!refused)
        return std::nullopt;
    switch (refused->id) {
    case Id::FunctionCountOutOfRange:
        return FunctionProblem{FunctionField::Nodes, 0, refused->text()};
    case Id::FunctionIntervalOutOfRange:
        // One message covers both ends, so the end at fault is worked out here. With XMin at -5,
        // the interval -6 to 5 blames From, and so does 3 to 3, whose ends are not in order; -5 to
        // 7 blames To.
        return FunctionProblem{setting.a < session.Draw2D().viewport().XMin || !(setting.a < setting.b)
                                   ? FunctionField::From
                                   : FunctionField::To,
                               0, refused->text()};
    case Id::FunctionUnreadable:
        // The expression is parsed again to get the position of the error. std::get throws if that
        // parse succeeds, so this id must mean that the parser refuses the expression.
        return FunctionProblem{
            FunctionField::Expression,
            std::get<core::Expression::Error>(core::Expression::parse(setting.expression)).position,
            refused->text()};
    // Other refusals concern the expression as a whole and carry no position.
    default:
        return FunctionProblem{FunctionField::Expression, 0, refused->text()};
    }
}

std::string functionEndProblem(FunctionField field, std::string_view why)
{
    return texts::tr(Id::PointProblem, {{"axis", field == FunctionField::From ? "A" : "B"}, {"why", why}});
}

namespace {

std::string trimmed(std::string_view text)
{
    // Four fixed characters, so the C locale has no say in what counts as blank.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

} // namespace

std::variant<model::FunctionSetting, FunctionProblem> readFunctionFields(const model::Session &session,
                                                                         const FunctionFields &fields,
                                                                         std::string_view separator)
{
    double ends[2] = {};
    const FunctionField endField[2] = {FunctionField::From, FunctionField::To};
    const std::string *endText[2] = {&fields.from, &fields.to};
    for (int i = 0; i < 2; ++i) {
        std::string why;
        const std::optional<double> v = script::parseWorldCoordinate(
            model::fieldNumberText(trimmed(*endText[i]), separator), &why, script::Wording::Users);
        if (!v)
            return FunctionProblem{endField[i], 0, functionEndProblem(endField[i], why)};
        ends[i] = *v;
    }
    const std::string nodes = trimmed(fields.nodes);
    int n = 0;
    // from_chars stops at the first character it cannot use, so the end is compared too: "11.5"
    // reads 11, stops at the point and becomes 0. Empty or overflowing text also ends as 0, which
    // leaves the refusal to the session's check below.
    const auto [at, error] = std::from_chars(nodes.data(), nodes.data() + nodes.size(), n);
    if (error != std::errc() || at != nodes.data() + nodes.size())
        n = 0;
    const model::FunctionSetting setting{trimmed(fields.expression), ends[0], ends[1], n, fields.spacing};
    if (std::optional<FunctionProblem> problem = functionProblem(session, setting))
        return *std::move(problem);
    return setting;
}

} // namespace ui
