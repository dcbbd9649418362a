#pragma once

#include "keytable.h"

#include <QKeySequence>
#include <QList>

// The keyboard, in one place: the panel's buttons, the context menu's commands and the
// drawing window's own key, as the key sequences of keytable.h. The help (F1) and the
// tooltips are made from these.
namespace app::keys {

inline QKeySequence sequence(const char *portableText)
{
    return QKeySequence::fromString(QString::fromLatin1(portableText), QKeySequence::PortableText);
}

inline const QKeySequence Draw = sequence(keytable::Draw);
inline const QKeySequence Clear = sequence(keytable::Clear);
inline const QKeySequence CurveColor = sequence(keytable::CurveColor);
inline const QKeySequence Exit = sequence(keytable::Exit);

inline const QKeySequence Open = sequence(keytable::Open);
inline const QKeySequence Save = sequence(keytable::Save);
inline const QKeySequence SaveAs = sequence(keytable::SaveAs);
inline const QKeySequence Export = sequence(keytable::Export);
inline const QKeySequence Copy = sequence(keytable::Copy);
inline const QKeySequence Undo = sequence(keytable::Undo);
inline const QList<QKeySequence> Redo{sequence(keytable::Redo), sequence(keytable::RedoToo)};
inline const QKeySequence EnterPoint = sequence(keytable::EnterPoint);
inline const QKeySequence Help = sequence(keytable::Help);
inline const QKeySequence Details = sequence(keytable::Details);
inline const QKeySequence ShowPanel = sequence(keytable::ShowPanel);

} // namespace app::keys
