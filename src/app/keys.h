#pragma once

#include "ui/commands.h"

#include <QKeySequence>
#include <QList>

// The keyboard, as Qt's key sequences of the command table's keys (ui/commands.h): the
// panel's buttons, the context menu's commands and the drawing window's own key.
namespace app::keys {

inline QKeySequence sequence(std::string_view portableText)
{
    return QKeySequence::fromString(QString::fromLatin1(portableText.data(), qsizetype(portableText.size())),
                                    QKeySequence::PortableText);
}

// A command's keys, the one a menu shows first.
inline QList<QKeySequence> of(const ui::Command &command)
{
    QList<QKeySequence> keys;
    for (const std::string_view key : command.keys)
        if (!key.empty())
            keys.append(sequence(key));
    return keys;
}

inline QKeySequence first(ui::CommandId id)
{
    return of(ui::command(id)).value(0);
}

inline const QKeySequence Draw = first(ui::CommandId::Draw);
inline const QKeySequence Clear = first(ui::CommandId::Clear);
inline const QKeySequence CurveColor = first(ui::CommandId::CurveColor);
inline const QKeySequence Exit = first(ui::CommandId::Exit);

inline const QKeySequence Open = first(ui::CommandId::Open);
inline const QKeySequence Save = first(ui::CommandId::Save);
inline const QKeySequence SaveAs = first(ui::CommandId::SaveAs);
inline const QKeySequence Export = first(ui::CommandId::Export);
inline const QKeySequence Copy = first(ui::CommandId::Copy);
inline const QKeySequence Undo = first(ui::CommandId::Undo);
inline const QList<QKeySequence> Redo = of(ui::command(ui::CommandId::Redo));
inline const QKeySequence EnterPoint = first(ui::CommandId::EnterPoint);
inline const QKeySequence Function = first(ui::CommandId::Function);
inline const QKeySequence HearCurve = first(ui::CommandId::HearCurve);
inline const QKeySequence Help = first(ui::CommandId::Help);
inline const QKeySequence Details = first(ui::CommandId::Details);
inline const QKeySequence ShowPanel = first(ui::CommandId::ShowPanel);

} // namespace app::keys
