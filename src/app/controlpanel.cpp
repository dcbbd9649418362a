#include "controlpanel.h"

#include "accessibleroles.h"
#include "curveplayer.h"
#include "drawingwindow.h"
#include "explorepanel.h"
#include "filedrop.h"
#include "helptext.h"
#include "keys.h"
#include "language.h"
#include "lessonnote.h"
#include "panelmenu.h"
#include "splinedetails.h"
#include "uitext.h"

#include "model/command.h"
#include "model/surfacedescription.h"
#include "model/tonesequence.h"
#include "plot/canvas.h"
#include "qtplot/surfaceimage.h"
#include "script/examples.h"
#include "ui/commands.h"
#include "ui/form.h"
#include "ui/formlayout.h"
#include "ui/mousebutton.h"
#include "ui/tracestepper.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace app {
namespace {

namespace form = ui::form;

int textWidth(const QLabel *label)
{
    return label->sizeHint().width();
}

int textWidth(const QPushButton *button)
{
    return button->fontMetrics().horizontalAdvance(button->text()) + 2 * form::ButtonTextPadding;
}

// A control named, at the form's place for now (layOutControls moves and sizes it).
template<typename Control>
Control *place(Control *control, const char *name, const form::Rect &r)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(r.left, r.top, r.width, r.height);
    return control;
}

// The room a control's text needs in the font at hand: a label its size hint; a button,
// at the font the form was drawn for, its caption with padding across and the style's
// height, and at a larger font (the style's height more than the form's) the style's
// whole size hint.
QSize textSize(const QWidget *control, const form::Rect &r)
{
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        const QSize hint = button->sizeHint();
        return hint.height() > r.height ? hint.expandedTo(QSize(textWidth(button), 0))
                                        : QSize(textWidth(button), hint.height());
    }
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text().isEmpty() ? QSize() : QSize(textWidth(label), label->sizeHint().height());
    return {};
}

// The form's places grown for the controls' texts (ui::form::grown), set on them; the
// client area they need.
QSize layOutControls(const std::vector<std::pair<QWidget *, form::Rect>> &controls, QSize client)
{
    std::vector<form::Rect> places;
    std::vector<form::Size> needed;
    for (const auto &[control, r] : controls) {
        places.push_back(r);
        const QSize room = textSize(control, r);
        needed.push_back({room.width(), room.height()});
    }
    const form::Grown layout = form::grown(places, needed, {client.width(), client.height()});
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const form::Rect &r = layout.places[i];
        controls[i].first->setGeometry(r.left, r.top, r.width, r.height);
    }
    return {layout.client.width, layout.client.height};
}

QFont withPixelSize(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return font;
}

model::Command command(model::Command::Kind kind)
{
    model::Command c;
    c.kind = kind;
    return c;
}

ui::MouseButton mouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return ui::MouseButton::Primary;
    case Qt::RightButton:
        return ui::MouseButton::Secondary;
    case Qt::MiddleButton:
        return ui::MouseButton::Middle;
    default:
        return ui::MouseButton::Other;
    }
}

using Slot = void (TControl_Panel::*)();

// What each command of the table runs on the panel.
Slot slotOf(ui::CommandId id)
{
    switch (id) {
    case ui::CommandId::Draw:
        return &TControl_Panel::Cubic_Spline;
    case ui::CommandId::Clear:
        return &TControl_Panel::ClearImage;
    case ui::CommandId::CurveColor:
        return &TControl_Panel::ChangeColor;
    case ui::CommandId::Exit:
        return &TControl_Panel::Finish;
    case ui::CommandId::Open:
        return &TControl_Panel::openSession;
    case ui::CommandId::Save:
        return &TControl_Panel::saveSession;
    case ui::CommandId::SaveAs:
        return &TControl_Panel::saveSessionAs;
    case ui::CommandId::Export:
        return &TControl_Panel::exportImage;
    case ui::CommandId::Copy:
        return &TControl_Panel::copyImage;
    case ui::CommandId::CopyLink:
        return &TControl_Panel::copyLink;
    case ui::CommandId::PasteLink:
        return &TControl_Panel::pasteLink;
    case ui::CommandId::LinkPage:
        return &TControl_Panel::chooseLinkPage;
    case ui::CommandId::OpenInBrowser:
        return &TControl_Panel::openInBrowser;
    case ui::CommandId::Undo:
        return &TControl_Panel::undo;
    case ui::CommandId::Redo:
        return &TControl_Panel::redo;
    case ui::CommandId::EnterPoint:
        return &TControl_Panel::enterPoint;
    case ui::CommandId::HearCurve:
        return &TControl_Panel::hearCurve;
    case ui::CommandId::Help:
        return &TControl_Panel::showHelp;
    case ui::CommandId::Details:
        return &TControl_Panel::showDetails;
    case ui::CommandId::ShowPanel:
        return &TControl_Panel::showPanel;
    case ui::CommandId::Function:
        return &TControl_Panel::enterFunction;
    case ui::CommandId::Examples:
        return nullptr; // a submenu, an entry an example
    }
    return nullptr;
}

} // namespace

TControl_Panel::TControl_Panel(Platform platform, QWidget *parent)
    : QWidget(parent), m_platform(std::move(platform)), m_files(m_log, m_platform, this)
{
    installAccessibleRoles();
    setWindowTitle(uiText(texts::Id::ControlPanelTitle));
    // A tool window transient for the drawing window: the window manager keeps it above
    // that window, so a click on the surface never hides the buttons.
    setWindowFlag(Qt::Tool);
    move(form::Control_Panel.left, form::Control_Panel.top);
    setAcceptDrops(true);
    createControls();
    SetDraw2D();
    createKeys();
    winId();
    windowHandle()->setTransientParent(m_draw2D->windowHandle());
}

TControl_Panel::~TControl_Panel() = default;

// Created in the form's order, which is also the keyboard focus order: Clear, Draw, Exit,
// Curve Color.
void TControl_Panel::createControls()
{
    StaticText1 = new QLabel(uiText(form::StaticText1Caption), this);
    StaticText1->setFont(withPixelSize(StaticText1->font(), form::InstructionPixelSize));
    place(StaticText1, "StaticText1", form::StaticText1);

    Button1 = place(new QPushButton(uiText(form::Button1Caption), this), "Button1", form::Button1);
    Button2 = place(new QPushButton(uiText(form::Button2Caption), this), "Button2", form::Button2);
    Button3 = place(new QPushButton(uiText(form::Button3Caption), this), "Button3", form::Button3);

    const QFont creditFont = withPixelSize(font(), form::CreditPixelSize);
    StaticText9 = new QLabel(uiText(form::StaticText9Caption), this);
    StaticText9->setFont(creditFont);
    place(StaticText9, "StaticText9", form::StaticText9);
    StaticText10 = new QLabel(uiText(form::StaticText10Caption), this);
    StaticText10->setFont(creditFont);
    place(StaticText10, "StaticText10", form::StaticText10);

    ColorIndicator = place(new QLabel(this), "ColorIndicator", form::ColorIndicator);
    ColorIndicator->setAccessibleName(uiText(texts::Id::PageIndicator));
    Button4 = place(new QPushButton(uiText(form::Button4Caption), this), "Button4", form::Button4);
    // The form's size at the font it was drawn for; grown with the controls at a larger one.
    setFixedSize(layOutControls({{StaticText1, form::StaticText1}, {Button1, form::Button1},
                                 {Button2, form::Button2}, {Button3, form::Button3},
                                 {StaticText9, form::StaticText9}, {StaticText10, form::StaticText10},
                                 {ColorIndicator, form::ColorIndicator}, {Button4, form::Button4}},
                                QSize(form::Control_Panel.width, form::Control_Panel.height)));

    connect(Button2, &QPushButton::clicked, this, &TControl_Panel::Cubic_Spline);
    connect(Button1, &QPushButton::clicked, this, &TControl_Panel::ClearImage);
    connect(Button3, &QPushButton::clicked, this, &TControl_Panel::Finish);
    connect(Button4, &QPushButton::clicked, this, &TControl_Panel::ChangeColor);

    // Return and Enter press the focused button, as Space does.
    for (QPushButton *b : {Button1, Button2, Button3, Button4})
        b->installEventFilter(this);
}

// The command table's keys, menu and tips (ui/commands.h). The buttons' keys work in
// both windows; the menu's commands are the panel's actions (so that its keys work there)
// and are added to the drawing window for the same keys.
void TControl_Panel::createKeys()
{
    const std::pair<ui::CommandId, QPushButton *> buttons[] = {
        {ui::CommandId::Draw, Button2},
        {ui::CommandId::Clear, Button1},
        {ui::CommandId::Exit, Button3},
        {ui::CommandId::CurveColor, Button4},
    };
    for (const auto &[id, button] : buttons) {
        const ui::Command &c = ui::command(id);
        const QKeySequence key = keys::first(id);
        new QShortcut(key, this, this, slotOf(id));
        new QShortcut(key, m_draw2D.get(), this, slotOf(id));
        button->setToolTip(QString::fromStdString(ui::buttonTip(c, keyText(key).toStdString())));
    }

    PanelMenu::install(this);
    for (const ui::Command *c : ui::commandsAt(ui::Place::Menu)) {
        QAction *action = PanelMenu::add(this, uiText(c->label), keys::of(*c));
        if (c->id == ui::CommandId::Examples) {
            auto *examples = new QMenu(this); // a window of its own
            examples->setObjectName(QStringLiteral("examplesMenu"));
            for (int i = 0; i < int(script::examples().size()); ++i) {
                const script::Example &example = script::examples()[std::size_t(i)];
                QAction *entry = examples->addAction(
                    QString::fromStdString(script::exampleText(example, script::ExampleText::Title)));
                connect(entry, &QAction::triggered, this, [this, i] { openExample(i); });
            }
            action->setMenu(examples);
            continue;
        }
        connect(action, &QAction::triggered, this, slotOf(c->id));
        m_draw2D->addAction(action);
        if (c->id == ui::CommandId::Undo)
            m_undo = action;
        else if (c->id == ui::CommandId::Redo)
            m_redo = action;
    }

    // Last, the language of the next start.
    PanelMenu::add(this, uiText(texts::Id::LanguageMenu))->setMenu(languageMenu(this, [this](const QString &name) {
        m_platform.showMessage(this, model::Message{model::Message::Kind::Information, texts::Id::LanguageOnRestart,
                                                    {{"language", name.toStdString()}}});
    }));

    // On the drawing window only: the way back to a closed panel.
    for (const ui::Command *c : ui::commandsAt(ui::Place::Drawing)) {
        auto *action = new QAction(uiText(c->label), m_draw2D.get());
        action->setShortcuts(keys::of(*c));
        connect(action, &QAction::triggered, this, slotOf(c->id));
        m_draw2D->addAction(action);
    }

    refresh();
}

// The session's construction has already laid out the start-up surface, the world
// window, the empty point list and the curve colour; here the drawing window comes up to
// show it, and the indicator takes the curve colour.
void TControl_Panel::SetDraw2D()
{
    m_draw2D = std::make_unique<TDraw2D>(m_log);
    connect(this, &TControl_Panel::sessionChanged, this, &TControl_Panel::describeSurface);
    // A change of the session ends stepping along the curve it had, and its sound.
    m_player = new CurvePlayer(this);
    connect(this, &TControl_Panel::sessionChanged, m_draw2D.get(), &TDraw2D::endTrace);
    connect(m_draw2D.get(), &TDraw2D::traceSounds, m_player, &CurvePlayer::play);
    connect(m_draw2D.get(), &TDraw2D::traceEnded, m_player, &CurvePlayer::stop);
    connect(m_draw2D.get(), &TDraw2D::pressed, this, &TControl_Panel::SetPoint);
    // Queued: a message box must not open inside the drop itself.
    connect(m_draw2D.get(), &TDraw2D::fileDropped, this, &TControl_Panel::openFile, Qt::QueuedConnection);
    connect(m_draw2D.get(), &TDraw2D::linkDropped, this, &TControl_Panel::openLink, Qt::QueuedConnection);
    m_draw2D->show();
    paintIndicator();
}

void TControl_Panel::showDetails()
{
    if (!m_details) {
        m_details = new SplineDetails(m_log, this);
        connect(this, &TControl_Panel::sessionChanged, m_details, &SplineDetails::refresh);
        connect(m_draw2D.get(), &TDraw2D::pointerMoved, m_details, &SplineDetails::pointerAt);
        connect(m_draw2D.get(), &TDraw2D::pointerLeft, m_details, &SplineDetails::pointerLeft);
        connect(m_details, &SplineDetails::overlaysChanged, m_draw2D.get(), &TDraw2D::setOverlays);
        connect(m_details, &SplineDetails::hearCurveRequested, this, &TControl_Panel::hearCurve);
        // Apply opens the moved points as a script, as Open opens a file (no file: Save asks).
        connect(m_details->explore(), &ExplorePanel::applyRequested, this,
                &TControl_Panel::openCommands);
    }
    m_details->show();
    m_details->raise();
    m_details->activateWindow();
}

// Pen and brush in the indicator colour, one rectangle over the whole indicator.
void TControl_Panel::paintIndicator()
{
    plot::Raster indicator(ColorIndicator->width(), ColorIndicator->height());
    plot::Canvas canvas(indicator);
    canvas.penColor = session().curveColor();
    canvas.brushColor = session().curveColor();
    canvas.Rectangle(0, 0, indicator.width(), indicator.height());
    ColorIndicator->setPixmap(QPixmap::fromImage(qtplot::surfaceImage(indicator)));
    // Told to assistive technology only when the colour changes.
    const plot::Rgb c = session().curveColor();
    const QString rgb = QStringLiteral("(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b);
    if (rgb != ColorIndicator->accessibleDescription())
        ColorIndicator->setAccessibleDescription(rgb);
}

model::Outcome TControl_Panel::run(const model::Command &command)
{
    m_lastMessage = m_log.run(command);
    return m_lastMessage;
}

void TControl_Panel::describeSurface()
{
    m_draw2D->describe(QString::fromStdString(model::surfaceDescription(session(), m_lastMessage)));
}

// After the session changed: both views, the indicator, what can be undone.
void TControl_Panel::refresh(bool repaintSurface)
{
    if (repaintSurface)
        m_draw2D->update();
    paintIndicator();
    m_undo->setEnabled(m_log.canUndo());
    m_redo->setEnabled(m_log.canRedo());
    emit sessionChanged();
}

void TControl_Panel::report(const model::Outcome &outcome, QWidget *parent)
{
    if (outcome)
        m_platform.showMessage(parent, *outcome);
}

void TControl_Panel::SetPoint(QPoint pixel, Qt::MouseButton button)
{
    model::Command c = command(model::Command::Kind::Click);
    c.col = pixel.x();
    c.row = pixel.y();
    c.button = ui::clickButton(mouseButton(button));
    const model::Outcome outcome = run(c);
    refresh();
    report(outcome, m_draw2D.get());
}

// A fault stops Draw where it stands and is not followed by a repaint: what it wrote
// shows with the next repaint of the surface.
void TControl_Panel::Cubic_Spline()
{
    const model::Outcome outcome = run(command(model::Command::Kind::Draw));
    refresh(!outcome || outcome->kind != model::Message::Kind::Error);
    report(outcome, this);
}

void TControl_Panel::ClearImage()
{
    endLesson();
    const model::Outcome outcome = run(command(model::Command::Kind::Clear));
    refresh();
    report(outcome, this);
}

// The dialog opens on the colour of the next curve; a cancel is recorded but changes
// nothing.
void TControl_Panel::ChangeColor()
{
    const std::optional<plot::Rgb> accepted = m_platform.chooseColor(this, session().curveColor());
    model::Command c = command(accepted ? model::Command::Kind::Color : model::Command::Kind::ColorCancel);
    if (accepted)
        c.color = *accepted;
    const model::Outcome outcome = run(c);
    refresh();
    report(outcome, this);
}

// Exit: the drawing window goes, then the program, at once and without asking.
void TControl_Panel::Finish()
{
    m_draw2D->hide();
    m_platform.terminate(0);
}

void TControl_Panel::enterPoint()
{
    const std::optional<QPointF> point = m_platform.enterPoint(this);
    if (!point)
        return;
    model::Command c = command(model::Command::Kind::Point);
    c.x = point->x();
    c.y = point->y();
    const model::Outcome outcome = run(c);
    refresh();
    report(outcome, this);
}

void TControl_Panel::enterFunction()
{
    const std::optional<model::Command> function = m_platform.askFunction(this, session());
    if (!function)
        return;
    const model::Outcome outcome = run(*function);
    refresh();
    report(outcome, this);
}

void TControl_Panel::hearCurve()
{
    const model::ToneSequence sequence = model::toneSequence(session());
    if (sequence.problem) {
        m_draw2D->endTrace();
        report(sequence.problem, m_draw2D.get());
        return;
    }
    if (m_player->play(sequence.tones)) {
        m_draw2D->startTrace(sequence.tones, QString::fromStdString(ui::tracePlayingText(sequence.tones)));
        return;
    }
    m_draw2D->endTrace();
    report(model::Message{model::Message::Kind::Information, texts::Id::HearNoDevice, {}}, m_draw2D.get());
    m_draw2D->startTrace(sequence.tones, {});
}

void TControl_Panel::undo()
{
    if (!m_log.canUndo())
        return;
    // At the example's start, Undo takes back its Open.
    if (m_log.commands().size() == m_lessonCommands)
        endLesson();
    m_log.undo();
    m_lastMessage.reset();
    refresh();
}

void TControl_Panel::redo()
{
    if (!m_log.canRedo())
        return;
    m_log.redo();
    m_lastMessage.reset();
    refresh();
}

void TControl_Panel::openSession()
{
    const QString path = m_files.chooseSessionToOpen();
    if (!path.isEmpty())
        openFile(path);
}

QString TControl_Panel::sessionPath() const
{
    return m_files.sessionPath();
}

bool TControl_Panel::openFile(const QString &path)
{
    if (!m_files.openFile(path))
        return false;
    endLesson();
    m_lastMessage.reset();
    refresh();
    return true;
}

void TControl_Panel::openCommands(const std::vector<model::Command> &commands)
{
    endLesson();
    m_log.restart(commands);
    m_lastMessage.reset();
    refresh();
}

void TControl_Panel::openExample(int index)
{
    const script::Example &example = script::examples().at(std::size_t(index));
    openCommands(example.commands);
    if (example.overlays.any() || m_details) {
        showDetails();
        m_details->setOverlays(example.overlays);
    }
    if (!m_lesson)
        m_lesson = new LessonNote(this);
    m_lesson->showNote(QString::fromStdString(script::exampleText(example, script::ExampleText::Title)),
                       QString::fromStdString(script::exampleText(example, script::ExampleText::Notice)),
                       m_draw2D.get());
    m_lessonCommands = example.commands.size();
    // What its last Draw says is the example's message, in the surface's description too.
    m_lastMessage = script::lastDrawMessage(example.commands);
    describeSurface();
    report(m_lastMessage, this);
}

void TControl_Panel::endLesson()
{
    if (m_lesson)
        m_lesson->hide();
    m_lessonCommands = 0;
}

void TControl_Panel::saveSession()
{
    m_files.save();
}

void TControl_Panel::saveSessionAs()
{
    m_files.saveAs();
}

void TControl_Panel::exportImage()
{
    m_files.exportImage();
}

void TControl_Panel::copyImage()
{
    m_files.copyImage();
}

void TControl_Panel::copyLink()
{
    m_files.copyLink();
}

bool TControl_Panel::openLink(const QString &link)
{
    if (!m_files.openLink(link))
        return false;
    refresh();
    return true;
}

void TControl_Panel::pasteLink()
{
    if (m_files.pasteLink())
        refresh();
}

void TControl_Panel::chooseLinkPage()
{
    m_files.chooseLinkPage();
}

void TControl_Panel::openInBrowser()
{
    m_files.openInBrowser();
}

void TControl_Panel::showPanel()
{
    show();
    raise();
    activateWindow();
}

void TControl_Panel::showHelp()
{
    m_platform.showHelp(this, helpText());
}

bool TControl_Panel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
            if (auto *button = qobject_cast<QPushButton *>(watched)) {
                button->click();
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

void TControl_Panel::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFile(event->mimeData()).isEmpty() || !droppedLink(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TControl_Panel::dropEvent(QDropEvent *event)
{
    const QString path = droppedFile(event->mimeData());
    const QString link = path.isEmpty() ? droppedLink(event->mimeData()) : QString();
    if (path.isEmpty() && link.isEmpty())
        return;
    event->acceptProposedAction();
    QMetaObject::invokeMethod(this, [this, path, link] { path.isEmpty() ? openLink(link) : openFile(path); },
                              Qt::QueuedConnection);
}

} // namespace app
