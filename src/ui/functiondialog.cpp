#include "functiondialog.h"

#include "texts/catalog.h"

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
                         {{"low", "2"}, {"high", std::to_string(core::NaturalSpline::MaxNodes)}});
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
    const auto *refused = std::get_if<model::Message>(&checked);
    if (!refused)
        return std::nullopt;
    switch (refused->id) {
    case Id::FunctionCountOutOfRange:
        return FunctionProblem{FunctionField::Nodes, 0, refused->text()};
    case Id::FunctionIntervalOutOfRange:
        return FunctionProblem{setting.a < session.Draw2D().viewport().XMin || !(setting.a < setting.b)
                                   ? FunctionField::From
                                   : FunctionField::To,
                               0, refused->text()};
    case Id::FunctionUnreadable:
        return FunctionProblem{
            FunctionField::Expression,
            std::get<core::Expression::Error>(core::Expression::parse(setting.expression)).position,
            refused->text()};
    default:
        return FunctionProblem{FunctionField::Expression, 0, refused->text()};
    }
}

std::string functionEndProblem(FunctionField field, std::string_view why)
{
    return texts::tr(Id::PointProblem, {{"axis", field == FunctionField::From ? "A" : "B"}, {"why", why}});
}

} // namespace ui
