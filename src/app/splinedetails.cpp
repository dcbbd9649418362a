#include "splinedetails.h"

#include "explorepanel.h"
#include "lineplot.h"
#include "uitext.h"

#include "model/session.h"
#include "model/splinedetails.h"
#include "model/splinereport.h"
#include "model/commandlog.h"
#include "model/numbertext.h"

#include "core/spline.h"
#include "plot/rgb.h"
#include "ui/form.h"
#include "ui/plotcolor.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

namespace app {
namespace {

constexpr int SwatchWidth = 40;
constexpr int SwatchHeight = 14;
// The numbers keep room for about nine lines of their tables; a smaller window
// scrolls rather than squeezing them.
constexpr int NumbersMinimumHeight = 145;
constexpr int OverlayColumns = 3; // check boxes a row, where the window is wide enough
constexpr int SlopeFieldWidth = 90;

// The scrolled contents of the window. Their wrapped labels give the layout a height for
// each width, the sum of the parts' preferred heights, which the scroll area would take
// as the least it may show; the parts' minimum sizes are the least instead, so that the
// window scrolls only when it is smaller than they are.
class Contents : public QWidget
{
public:
    // A height of -1 is Qt's way of saying that the height does not depend on the width.
    int heightForWidth(int) const override { return -1; }
};

// A word-wrapped label that asks for the height its lines take at its width, as its
// least and preferred height alike. A layout would otherwise take a wrapped label's
// height for its width as that of the whole block around it, counting the block's other
// parts at their preferred heights, and squeeze them below their minimums to make it fit.
// Its width comes from the layout as for any label; a new width asks for a new layout.
class WrappedLabel : public QLabel
{
public:
    explicit WrappedLabel(const QString &text, QWidget *parent) : QLabel(text, parent) { setWordWrap(true); }
    explicit WrappedLabel(QWidget *parent) : WrappedLabel(QString(), parent) {}

    // Asks for the width of its text on one line, as an unwrapped label would, and wraps
    // only where it gets less; otherwise for Qt's narrower width of a wrapped label.
    void preferOneLine() { m_oneLine = true; }

    bool hasHeightForWidth() const override { return false; }
    QSize sizeHint() const override
    {
        QSize hint = QLabel::sizeHint();
        if (m_oneLine) {
            QLabel line(text());
            line.setFont(font());
            hint.setWidth(line.sizeHint().width());
        }
        return wrapped(hint);
    }
    QSize minimumSizeHint() const override { return wrapped(QLabel::minimumSizeHint()); }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        m_laidOut = true;
        if (event->oldSize().width() != width())
            updateGeometry();
    }

private:
    // Until the layout first gives it a width, its width says nothing of its lines.
    QSize wrapped(QSize hint) const
    {
        if (m_laidOut)
            hint.setHeight(heightForWidth(width()));
        return hint;
    }

    bool m_laidOut = false;
    bool m_oneLine = false;
};

} // namespace

const model::Session &SplineDetails::session() const
{
    // The session is reached through the log on each call, so the window holds no second reference
    // that could fall out of step.
    return m_log.session();
}

SplineDetails::SplineDetails(const model::CommandLog &log, QWidget *parent)
    : QWidget(parent, Qt::Window), m_log(log)
{
    setWindowTitle(uiText(texts::Id::DetailsTitle));
    auto *contents = new Contents;

    m_pointer = new QLabel(this);
    m_pointer->setObjectName(QStringLiteral("pointer"));
    m_color = new QLabel(this);
    m_color->setToolTip(uiText(texts::Id::DetailsColorTip));
    m_color->setAccessibleName(uiText(texts::Id::DetailsColorTip));
    auto *top = new QHBoxLayout;
    top->addWidget(m_pointer, 1);
    top->addWidget(new QLabel(uiText(texts::Id::DetailsColorLabel), this));
    top->addWidget(m_color);
    auto *hear = new QPushButton(uiText(texts::Id::HearCurveLabel), this);
    hear->setObjectName(QStringLiteral("hearCurve"));
    connect(hear, &QPushButton::clicked, this, &SplineDetails::hearCurveRequested);
    top->addWidget(hear);

    auto *checks = m_checks = new QGridLayout;
    checks->addWidget(new QLabel(uiText(texts::Id::DetailsOverlaysLabel), this), 0, 0);
    for (std::size_t row = 0; row < plot::OverlayCount; ++row) {
        QCheckBox *box = m_overlays[row] = new QCheckBox(uiText(plot::OverlayTable[row].label), this);
        box->setToolTip(uiText(texts::Id::DetailsOverlaysTip));
        connect(box, &QCheckBox::toggled, this, [this] {
            m_explore->setOverlays(checkedOverlays());
            emit overlaysChanged(overlays());
        });
        checks->addWidget(box, int(row) / OverlayColumns, 1 + int(row) % OverlayColumns);
    }
    checks->setColumnStretch(OverlayColumns + 1, 1);
    m_overlayColumns = OverlayColumns; // until the window's width is known

    // The clamped spline's end slopes, and the formula's copy buttons.
    auto *settings = new QHBoxLayout;
    const std::string ends = texts::tr(texts::Id::ClampedEnds), left = texts::tr(texts::Id::SlopeLeftLabel);
    auto *leftLabel = new QLabel(uiText(texts::Id::ClampedEndsLead, {{"ends", ends}, {"field", left}}), this);
    settings->addWidget(leftLabel);
    for (int end = 0; end < 2; ++end) {
        QLabel *label = leftLabel;
        if (end == 1)
            settings->addWidget(label = new QLabel(uiText(texts::Id::SlopeRightLabel), this));
        QLineEdit *field = m_slopeFields[end] = new QLineEdit(QStringLiteral("0"), this);
        label->setBuddy(field); // the field's name for assistive technology
        field->setObjectName(end == 0 ? QStringLiteral("slopeLeft") : QStringLiteral("slopeRight"));
        field->setToolTip(uiText(texts::Id::DetailsSlopeTip));
        field->setFixedWidth(SlopeFieldWidth);
        settings->addWidget(field);
        connect(field, &QLineEdit::textEdited, this, &SplineDetails::readSlopes);
    }
    // A refused field says why in words, not by its colour alone.
    m_slopesProblem = new QLabel(uiText(texts::Id::PageBadSlopes), this);
    m_slopesProblem->setObjectName(QStringLiteral("slopesProblem"));
    m_slopesProblem->hide();
    settings->addWidget(m_slopesProblem);
    settings->addStretch(1);
    auto *copy = new QHBoxLayout;
    // Wrapped where a language's words and the three buttons need more than the width.
    auto *copyLabel = new WrappedLabel(uiText(texts::Id::CopyFormulaAs), this);
    copyLabel->setObjectName(QStringLiteral("copyLabel"));
    copyLabel->preferOneLine();
    copy->addWidget(copyLabel);
    const std::tuple<const char *, texts::Id, model::SplineFormula::Format> copies[] = {
        {"copyText", texts::Id::FormatText, model::SplineFormula::Format::Text},
        {"copyLaTeX", texts::Id::FormatLatex, model::SplineFormula::Format::Latex},
        {"copyCSV", texts::Id::FormatCsv, model::SplineFormula::Format::Csv}};
    for (std::size_t k = 0; k < m_copyButtons.size(); ++k) {
        const auto &[name, caption, formatOf] = copies[k];
        const model::SplineFormula::Format format = formatOf;
        QPushButton *b = m_copyButtons[k] = new QPushButton(uiText(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(uiText(texts::Id::DetailsCopyTip));
        connect(b, &QPushButton::clicked, this, [this, format] { copyFormula(format); });
        copy->addWidget(b);
    }
    copy->addStretch(1);

    m_verdict = new WrappedLabel(this);
    m_verdict->setObjectName(QStringLiteral("verdict"));
    m_fault = new WrappedLabel(this);
    m_fault->setObjectName(QStringLiteral("fault"));
    m_fault->setTextFormat(Qt::RichText);
    // Its own background, so its own text colour too: dark on the light box whatever the
    // system's palette (a dark theme's light text would vanish on it).
    m_fault->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #c00000; padding: 4px; background: #fff0f0; color: black; }"));
    m_hint = new WrappedLabel(this);
    m_hint->setObjectName(QStringLiteral("hint"));

    m_sweeps = new LinePlot(this);
    m_slope = new LinePlot(this);
    m_curvature = new LinePlot(this);
    auto *plots = new QGridLayout;
    plots->addWidget(m_sweeps, 0, 0, 1, 2);
    plots->addWidget(m_slope, 1, 0);
    plots->addWidget(m_curvature, 1, 1);

    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("numbers"));
    m_text->setMinimumHeight(NumbersMinimumHeight);
    m_text->setAccessibleName(uiText(texts::Id::DetailsNumbersTab));

    auto *numbers = new QWidget(this);
    auto *numbersLayout = new QVBoxLayout(numbers);
    numbersLayout->addLayout(copy);
    numbersLayout->addWidget(m_verdict);
    numbersLayout->addWidget(m_fault);
    numbersLayout->addWidget(m_hint);
    numbersLayout->addLayout(plots);
    numbersLayout->addWidget(m_text, 1);
    // Its plots are made with the first function command's Details, so that no nameless
    // plot waits hidden before.
    m_errorBox = new QWidget(this);
    m_errorBox->setObjectName(QStringLiteral("errorPlots"));
    auto *errorLayout = new QGridLayout(m_errorBox);
    errorLayout->setContentsMargins(0, 0, 0, 0);
    m_errorBox->hide();
    numbersLayout->addWidget(m_errorBox);

    m_explore = new ExplorePanel(log, this);
    m_tabs = new QTabWidget(this);
    m_tabs->addTab(numbers, uiText(texts::Id::DetailsNumbersTab));
    m_tabs->addTab(m_explore, uiText(texts::Id::ExploreTab));

    auto *layout = new QVBoxLayout(contents);
    layout->addLayout(top);
    layout->addLayout(checks);
    layout->addLayout(settings);
    layout->addWidget(m_tabs, 1);
    auto *scroll = m_scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("detailsScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(contents);
    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->addWidget(scroll);
    pointerLeft();

    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const ui::form::Rect place = ui::form::detailsPlacement({available.left(), available.top(), available.width(), available.height()},
                                                    screen->devicePixelRatio());
    setGeometry(place.left, place.top, place.width, place.height);
}

void SplineDetails::placeOverlayChecks()
{
    // As many check boxes a row as the window's width holds, up to OverlayColumns: the
    // longer captions of some languages take more rows rather than a sideways scroll.
    // The window's width, not the viewport's, which its layout sets only later.
    const QMargins margins = m_scroll->widget()->layout()->contentsMargins();
    int width = this->width() - margins.left() - margins.right();
    if (m_scroll->verticalScrollBar()->isVisibleTo(this))
        width -= m_scroll->verticalScrollBar()->sizeHint().width();
    const int label = m_checks->itemAtPosition(0, 0)->minimumSize().width();
    int columns = OverlayColumns;
    for (; columns > 1; --columns) {
        int needed = label;
        for (int c = 0; c < columns; ++c) {
            int widest = 0;
            for (std::size_t row = std::size_t(c); row < plot::OverlayCount; row += std::size_t(columns))
                widest = std::max(widest, m_overlays[row]->minimumSizeHint().width());
            needed += m_checks->horizontalSpacing() + widest;
        }
        if (needed <= width)
            break;
    }
    if (columns == m_overlayColumns)
        return;
    m_checks->setColumnStretch(m_overlayColumns + 1, 0);
    m_overlayColumns = columns;
    for (std::size_t row = 0; row < plot::OverlayCount; ++row) {
        m_checks->removeWidget(m_overlays[row]);
        m_checks->addWidget(m_overlays[row], int(row) / columns, 1 + int(row) % columns);
    }
    m_checks->setColumnStretch(columns + 1, 1);
}

plot::Overlays SplineDetails::overlays() const
{
    // The ticks survive while the window is hidden; they are just not reported, so the overlays
    // return when it is shown again.
    return isVisible() ? checkedOverlays() : plot::Overlays{};
}

plot::Overlays SplineDetails::checkedOverlays() const
{
    plot::Overlays which;
    for (std::size_t row = 0; row < plot::OverlayCount; ++row)
        which.shown[row] = m_overlays[row]->isChecked();
    // The slopes go along whichever boxes are ticked, since the clamped spline depends on them.
    which.settings.slopes = m_slopes;
    return which;
}

void SplineDetails::setOverlays(const plot::Overlays &which)
{
    for (std::size_t row = 0; row < plot::OverlayCount; ++row) {
        const QSignalBlocker quiet(m_overlays[row]);
        m_overlays[row]->setChecked(which.shown[row]);
    }
    m_slopes = which.settings.slopes;
    const double values[2] = {m_slopes.left, m_slopes.right};
    for (int end = 0; end < 2; ++end) {
        m_slopeFields[end]->setText(QString::fromStdString(model::fieldText(values[end], decimalSeparator())));
        m_slopeFields[end]->setStyleSheet(QString());
        m_slopeFields[end]->setAccessibleDescription(QString());
    }
    m_slopesProblem->hide();
    m_explore->setOverlays(checkedOverlays());
    emit overlaysChanged(overlays());
    refresh();
}

void SplineDetails::readSlopes()
{
    double values[2];
    bool valid = true;
    for (int end = 0; end < 2; ++end) {
        const model::NumberRead read = model::readNumber(
            model::fieldNumberText(m_slopeFields[end]->text().trimmed().toStdString(), decimalSeparator()));
        const bool ok = read.status == model::NumberRead::Status::Ok && std::isfinite(read.value);
        // A field that does not hold a number says so, and the slopes stay as they were.
        m_slopeFields[end]->setStyleSheet(ok ? QString() : QStringLiteral("QLineEdit { background: #fff0f0; }"));
        const QString why = ok ? QString() : m_slopesProblem->text();
        if (why != m_slopeFields[end]->accessibleDescription())
            m_slopeFields[end]->setAccessibleDescription(why);
        values[end] = read.value;
        valid = valid && ok;
    }
    m_slopesProblem->setVisible(!valid);
    if (!valid || core::EndSlopes{values[0], values[1]} == m_slopes)
        return;
    m_slopes = {values[0], values[1]};
    m_explore->setOverlays(checkedOverlays());
    emit overlaysChanged(overlays());
    refresh();
}

void SplineDetails::copyFormula(model::SplineFormula::Format format) const
{
    // With no formula the clipboard is left alone rather than overwritten with nothing.
    if (m_formula.exists())
        QApplication::clipboard()->setText(QString::fromStdString(m_formula.format(format)));
}

QString SplineDetails::pointerText() const
{
    return m_pointer->text();
}

QString SplineDetails::verdictText() const
{
    return m_verdict->text();
}

void SplineDetails::refresh()
{
    // Building the report is skipped while nobody can see it; showEvent calls refresh again, so
    // nothing stays out of date.
    if (!isVisible())
        return;
    display(model::SplineReport::build(session(), m_slopes));
    m_explore->refresh();
}

void SplineDetails::display(const model::SplineReport &report)
{
    const plot::Rgb c = session().curveColor();
    QPixmap swatch(SwatchWidth, SwatchHeight);
    swatch.fill(QColor(c.r, c.g, c.b));
    m_color->setPixmap(swatch);
    m_color->setToolTip(QStringLiteral("(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b));
    const plot::Rgb plotted = ui::plotColor(c);
    for (LinePlot *p : {m_sweeps, m_slope, m_curvature})
        p->setColor(QColor(plotted.r, plotted.g, plotted.b));

    const model::SplineDetails details = model::SplineDetails::of(report);
    m_verdict->setText(QString::fromStdString(details.verdict));
    m_fault->setVisible(details.faultHtml.has_value());
    m_fault->setText(QString::fromStdString(details.faultHtml.value_or(std::string())));
    m_hint->setVisible(details.hint.has_value());
    m_hint->setText(QString::fromStdString(details.hint.value_or(std::string())));
    const std::array<LinePlot *, 3> plots{m_sweeps, m_slope, m_curvature};
    for (std::size_t k = 0; k < plots.size(); ++k)
        plots[k]->setPlot(details.plots[k]);
    showErrorPlots(details.errorPlots);

    m_formula = model::SplineFormula::of(report);
    for (QPushButton *b : m_copyButtons)
        b->setEnabled(m_formula.exists());

    // Keep the reader's place across refreshes.
    const int scroll = m_text->verticalScrollBar()->value();
    m_text->setHtml(QString::fromStdString(details.numbersHtml));
    m_text->verticalScrollBar()->setValue(scroll);
}

void SplineDetails::showErrorPlots(const std::vector<model::SplineDetails::Plot> &errorPlots)
{
    if (errorPlots.empty()) {
        m_errorBox->hide();
        for (LinePlot *p : m_errorPlots)
            if (p && p->tableWindow())
                p->tableWindow()->hide();
        return;
    }
    auto *layout = static_cast<QGridLayout *>(m_errorBox->layout());
    for (std::size_t k = 0; k < m_errorPlots.size() && k < errorPlots.size(); ++k) {
        if (!m_errorPlots[k]) {
            m_errorPlots[k] = new LinePlot(m_errorBox);
            m_errorKeys[k] = new WrappedLabel(m_errorBox);
            m_errorKeys[k]->setTextFormat(Qt::RichText);
            auto *column = new QVBoxLayout;
            column->addWidget(m_errorPlots[k]);
            column->addWidget(m_errorKeys[k]);
            // Two a row, a last one alone across its row (the convergence, whose title
            // is the longest).
            const bool alone = k % 2 == 0 && k + 1 == errorPlots.size();
            layout->addLayout(column, int(k / 2), int(k % 2), 1, alone ? 2 : 1);
        }
        const model::SplineDetails::Plot &plot = errorPlots[k];
        m_errorPlots[k]->setPlot(plot);
        // The key to the curves' colours, in the plot's words.
        QStringList key;
        for (const model::SplineDetails::Plot::Curve &c : plot.curves)
            key << QStringLiteral("<span style=\"color: #%1\">\u25ac</span>&nbsp;%2")
                       .arg((c.color.r << 16) | (c.color.g << 8) | c.color.b, 6, 16, QLatin1Char('0'))
                       .arg(QString::fromStdString(c.name).toHtmlEscaped());
        m_errorKeys[k]->setText(key.join(QStringLiteral("&nbsp;&nbsp; ")));
    }
    m_errorBox->show();
}

void SplineDetails::pointerAt(int col, int row)
{
    const plot::Viewport &view = session().Draw2D().viewport();
    m_pointer->setText(uiText(texts::Id::DetailsPointer, {{"x", model::numberText(view.ToWorldX(col))},
                                                         {"y", model::numberText(view.ToWorldY(row))},
                                                         {"col", std::to_string(col)},
                                                         {"row", std::to_string(row)}}));
}

void SplineDetails::pointerLeft()
{
    m_pointer->setText(uiText(texts::Id::DetailsPointerOff));
}

void SplineDetails::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeOverlayChecks();
    refresh();
    emit overlaysChanged(overlays());
}

void SplineDetails::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeOverlayChecks();
}

void SplineDetails::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Once the window has been hidden or closed, overlays() is empty, so this signal takes the
    // overlays off the drawing.
    emit overlaysChanged(overlays());
}

} // namespace app
