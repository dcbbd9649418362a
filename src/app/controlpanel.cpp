#include "controlpanel.h"

#include "drawingwindow.h"
#include "panelmenu.h"
#include "splinedetails.h"

#include "plot/canvas.h"

#include <QAction>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace app {
namespace {

// The client area: the form's 225 × 162 less a 4-pixel frame and a 19-pixel caption.
constexpr int ClientWidth = 217;
constexpr int ClientHeight = 135;

constexpr int InstructionPixelSize = 15;
constexpr int CreditPixelSize = 9;

constexpr int ButtonTextPadding = 6; // each side of a button's caption

int textWidth(const QLabel *label)
{
    return label->sizeHint().width();
}

int textWidth(const QPushButton *button)
{
    return button->fontMetrics().horizontalAdvance(button->text()) + 2 * ButtonTextPadding;
}

// A control at its place in the client area, made wider only if its text needs more
// room in the font at hand.
template<typename Control>
Control *place(Control *control, const char *name, int left, int top, int width, int height)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(left, top, std::max(width, textWidth(control)), height);
    return control;
}

QFont withPixelSize(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

TControl_Panel::TControl_Panel(Platform platform, QWidget *parent)
    : QWidget(parent), m_platform(std::move(platform))
{
    setWindowTitle(QStringLiteral("Control Panel"));
    setFixedSize(ClientWidth, ClientHeight);
    move(Left, Top);
    createControls();
    SetDraw2D();
}

TControl_Panel::~TControl_Panel() = default;

// Created in the form's order, which is also the keyboard focus order: Clear, Draw, Exit,
// Curve Color.
void TControl_Panel::createControls()
{
    StaticText1 = new QLabel(QStringLiteral("Set Points with Mouse"), this);
    StaticText1->setFont(withPixelSize(StaticText1->font(), InstructionPixelSize));
    place(StaticText1, "StaticText1", 26, 46, 133, 20);

    Button1 = place(new QPushButton(QStringLiteral("Clear"), this), "Button1", 72, 7, 60, 26);
    Button2 = place(new QPushButton(QStringLiteral("Draw"), this), "Button2", 7, 7, 59, 26);
    Button3 = place(new QPushButton(QStringLiteral("Exit"), this), "Button3", 137, 7, 65, 26);

    const QFont creditFont = withPixelSize(font(), CreditPixelSize);
    StaticText9 = new QLabel(QStringLiteral("\u00a9"), this);
    StaticText9->setFont(creditFont);
    place(StaticText9, "StaticText9", 3, 110, 11, 15);
    StaticText10 = new QLabel(QStringLiteral("splinepad"), this);
    StaticText10->setFont(creditFont);
    place(StaticText10, "StaticText10", 16, 110, 74, 15);

    ColorIndicator = place(new QLabel(this), "ColorIndicator", 96, 72, 81, 25);
    Button4 = place(new QPushButton(QStringLiteral("Curve Color"), this), "Button4", 8, 70, 81, 25);

    connect(Button2, &QPushButton::clicked, this, &TControl_Panel::Cubic_Spline);
    connect(Button1, &QPushButton::clicked, this, &TControl_Panel::ClearImage);
    connect(Button3, &QPushButton::clicked, this, &TControl_Panel::Finish);
    connect(Button4, &QPushButton::clicked, this, &TControl_Panel::ChangeColor);
}

// The session's construction has already laid out the start-up surface, the world
// window, the empty point list and the curve colour; here the drawing window comes up to
// show it, and the indicator takes the curve colour.
void TControl_Panel::SetDraw2D()
{
    m_draw2D = std::make_unique<TDraw2D>(m_session, m_platform);
    connect(m_draw2D.get(), &TDraw2D::pointSet, this, &TControl_Panel::sessionChanged);
    m_draw2D->show();
    paintIndicator();

    PanelMenu::install(this);
    QAction *details = PanelMenu::add(this, tr("Spline Details"), QKeySequence(Qt::Key_F2));
    m_draw2D->addAction(details);
    connect(details, &QAction::triggered, this, &TControl_Panel::showDetails);
}

void TControl_Panel::showDetails()
{
    if (!m_details) {
        m_details = new SplineDetails(m_session, this);
        connect(this, &TControl_Panel::sessionChanged, m_details, &SplineDetails::refresh);
        connect(m_draw2D.get(), &TDraw2D::pointerMoved, m_details, &SplineDetails::pointerAt);
        connect(m_draw2D.get(), &TDraw2D::pointerLeft, m_details, &SplineDetails::pointerLeft);
        connect(m_details, &SplineDetails::overlaysChanged, m_draw2D.get(), &TDraw2D::setOverlays);
    }
    m_details->show();
    m_details->raise();
    m_details->activateWindow();
}

// Pen and brush in the indicator colour, one rectangle over the whole indicator.
void TControl_Panel::paintIndicator()
{
    QImage indicator(ColorIndicator->size(), QImage::Format_BGR888);
    plot::Canvas canvas(indicator);
    canvas.penColor = m_session.curveColor();
    canvas.brushColor = m_session.curveColor();
    canvas.Rectangle(0, 0, indicator.width(), indicator.height());
    ColorIndicator->setPixmap(QPixmap::fromImage(indicator));
}

void TControl_Panel::report(const model::Outcome &outcome)
{
    if (outcome)
        m_platform.showMessage(this, *outcome);
}

// A fault stops Draw where it stands and is not followed by a repaint: what it wrote
// shows with the next repaint of the surface.
void TControl_Panel::Cubic_Spline()
{
    const model::Outcome outcome = m_session.Cubic_Spline();
    if (!outcome || outcome->kind != model::Message::Kind::Error)
        m_draw2D->update();
    emit sessionChanged();
    report(outcome);
}

void TControl_Panel::ClearImage()
{
    const model::Outcome outcome = m_session.ClearImage();
    m_draw2D->update();
    emit sessionChanged();
    report(outcome);
}

void TControl_Panel::ChangeColor()
{
    const std::optional<plot::Rgb> accepted = m_platform.chooseColor(this, m_session.curveColor());
    const model::Outcome outcome = m_session.ChangeColor(accepted);
    paintIndicator();
    emit sessionChanged();
    report(outcome);
}

// Exit: the drawing window goes, then the program, at once and without asking.
void TControl_Panel::Finish()
{
    m_draw2D->hide();
    m_platform.terminate(0);
}

} // namespace app
