#pragma once

#include <QKeySequence>
#include <QList>

// The keyboard, in one place: the panel's buttons, the context menu's commands and the
// drawing window's own key. The help (F1) and the tooltips are made from these.
namespace app::keys {

inline const QKeySequence Draw(Qt::CTRL | Qt::Key_D);
inline const QKeySequence Clear(Qt::CTRL | Qt::Key_L);
inline const QKeySequence CurveColor(Qt::CTRL | Qt::Key_K);
inline const QKeySequence Exit(Qt::CTRL | Qt::Key_Q);

inline const QKeySequence Open(Qt::CTRL | Qt::Key_O);
inline const QKeySequence Save(Qt::CTRL | Qt::Key_S);
inline const QKeySequence SaveAs(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
inline const QKeySequence Export(Qt::CTRL | Qt::Key_E);
inline const QKeySequence Copy(Qt::CTRL | Qt::Key_C);
inline const QKeySequence Undo(Qt::CTRL | Qt::Key_Z);
inline const QList<QKeySequence> Redo{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                      QKeySequence(Qt::CTRL | Qt::Key_Y)};
inline const QKeySequence EnterPoint(Qt::CTRL | Qt::Key_P);
inline const QKeySequence Help(Qt::Key_F1);
inline const QKeySequence Details(Qt::Key_F2);
// On the drawing window: brings a closed Control Panel back.
inline const QKeySequence ShowPanel(Qt::Key_F3);

} // namespace app::keys
