/*
 * Edits one constant of a borrowed constant set through two number fields, a slider and two
 * buttons. setConstantSet picks the constant by the row's index, and loadWidget copies the set's
 * state into the controls. Typed numbers are checked before they are stored, while slider moves
 * are thinned by time stamps, with the last position applied on release. constantChanged says that
 * a value or what is drawn changed; controlChanged asks the owner to reload its other controls.
 * Detach the row before the set is destroyed, since both m_set and m_constant point into it.
 */
#include "app/uvoconstantwidget.h"

#include "foundation/numbertext.h"
#include "foundation/valuetext.h"
#include "function/uvoconstantset.h"
#include "properties/widgets/fieldtext.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace {

// One clock shared by all rows, held in a function so that it is built on first use, whatever the
// order of static initialisation.
UvoConstantWidget::Clock &clockFunction()
{
    static UvoConstantWidget::Clock clock;
    return clock;
}

// In the order of the constants' indexes in the set, because m_index picks from both.
const char *const NameTexts[UvoConstantSet::constantCount] = {"a =", "b =", "c =", "d =", "m ="};

QPushButton *makeRowButton(QWidget *parent, const char *name, const QString &icon, const QString &tip)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(25, 25);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setCheckable(true);
    button->setFlat(true);
    button->setToolTip(tip);
    return button;
}

} // namespace

void UvoConstantWidget::setClock(Clock clock)
{
    clockFunction() = std::move(clock);
}

// Milliseconds for the slider's time stamps; just differences between two calls matter. An empty
// clock means the elapsed timer, which is started on first use and shared by the rows.
qint64 UvoConstantWidget::now()
{
    if (clockFunction())
        return clockFunction()();
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    // Offset so that a freshly built row does not count as "just moved".
    return timer.elapsed() + 1000;
}

// An index below 0 becomes 0 and one past the end becomes the last, so that NameTexts and
// set->constant() can be indexed with m_index unchecked.
UvoConstantWidget::UvoConstantWidget(int index, QWidget *parent)
    : QWidget(parent), m_index(qBound(0, index, UvoConstantSet::constantCount - 1))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UvoConstantWidget"));
    resize(140, 58);
    setWindowTitle(tr("UvoConstantWidget"));
    QFont rowFont = font();
    rowFont.setWeight(QFont::Normal);
    setFont(rowFont);

    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(2);
    outer->setContentsMargins(2, 2, 2, 2);
    auto *left = new QVBoxLayout;
    left->setObjectName(QStringLiteral("verticalLayout_2"));
    left->setSpacing(2);
    auto *fields = new QHBoxLayout;
    fields->setObjectName(QStringLiteral("horizontalLayout"));
    fields->setSpacing(2);

    m_name = new QLabel(tr(NameTexts[m_index]), this);
    m_name->setObjectName(QStringLiteral("constantName"));
    QFont bold = m_name->font();
    bold.setWeight(QFont::Bold);
    m_name->setFont(bold);
    m_value = new QLineEdit(this);
    m_value->setObjectName(QStringLiteral("value"));
    m_value->setMinimumWidth(30);
    m_value->setMaximumWidth(30);
    m_value->setToolTip(tr("Constant Value"));
    m_deltaName = new QLabel(this);
    m_deltaName->setObjectName(QStringLiteral("constantName_2"));
    m_deltaName->setTextFormat(Qt::RichText);
    m_deltaName->setText(QStringLiteral("<span style=\"font-size:8pt; font-weight:400;\">&#916; =</span>"));
    m_delta = new QLineEdit(this);
    m_delta->setObjectName(QStringLiteral("delta"));
    m_delta->setMinimumWidth(30);
    m_delta->setMaximumWidth(30);
    m_delta->setToolTip(tr("Delta"));
    fields->addWidget(m_name);
    fields->addWidget(m_value);
    fields->addWidget(m_deltaName);
    fields->addWidget(m_delta);

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("valueSlider"));
    m_slider->setTickPosition(QSlider::NoTicks);
    // Steps to either side of the value at the press, not values of the constant: with a delta of
    // 0.5 one drag reaches 7.5 up or down.
    m_slider->setRange(-15, 15);
    m_slider->setValue(0);
    m_slider->setToolTip(tr("Change Constant"));
    left->addLayout(fields);
    left->addWidget(m_slider);

    auto *buttons = new QVBoxLayout;
    buttons->setObjectName(QStringLiteral("verticalLayout"));
    buttons->setSpacing(2);
    m_family = makeRowButton(this, "familyOfCurves", QStringLiteral(":/Constants/UvoGFamilyUp.png"),
                             tr("Draw Family of Curves"));
    m_animate = makeRowButton(this, "animate", QStringLiteral(":/Constants/UvoGAnimateUp.png"),
                              tr("Animate Constant"));
    buttons->addWidget(m_family);
    buttons->addWidget(m_animate);
    outer->addLayout(left);
    outer->addLayout(buttons);

    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    m_moveStamp = m_signalStamp = now();

    // Has no effect yet, as no constant is attached; the owner calls loadWidget again after
    // setConstantSet.
    loadWidget();
    connect(m_slider, &QSlider::sliderPressed, this, &UvoConstantWidget::startSlider);
    connect(m_slider, &QSlider::sliderMoved, this, &UvoConstantWidget::moveSlider);
    connect(m_slider, &QSlider::sliderReleased, this, &UvoConstantWidget::resetSlider);
    connect(m_animate, &QPushButton::pressed, this, &UvoConstantWidget::animate);
    connect(m_family, &QPushButton::pressed, this, &UvoConstantWidget::drawFamily);
    connect(m_delta, &QLineEdit::editingFinished, this, &UvoConstantWidget::deltaChanged);
    connect(m_value, &QLineEdit::editingFinished, this, &UvoConstantWidget::valueChanged);
}

// The child widgets are deleted by the QWidget destructor, when this class's part is already gone,
// so their signals must be cut off here.
UvoConstantWidget::~UvoConstantWidget()
{
    // The fields finish their editing as they are destroyed.
    for (QObject *child : {static_cast<QObject *>(m_value), static_cast<QObject *>(m_delta),
                           static_cast<QObject *>(m_slider), static_cast<QObject *>(m_family),
                           static_cast<QObject *>(m_animate)})
        disconnect(child, nullptr, this, nullptr);
    disconnectConstantSet();
}

bool UvoConstantWidget::anyControlHasFocus() const
{
    return m_value->hasFocus() || m_delta->hasFocus() || m_slider->hasFocus() || m_family->hasFocus()
           || m_animate->hasFocus();
}

// NaN and infinity are refused along with text that is no number. On failure number is untouched,
// so the caller chooses the fallback.
bool UvoConstantWidget::readNumber(const QLineEdit *edit, double &number)
{
    const double v = typedNumberToDouble(edit->text());
    if (!std::isfinite(v))
        return false;
    number = v;
    return true;
}

void UvoConstantWidget::refuse(QLineEdit *edit, const QString &fieldName)
{
    // The field keeps what was typed, selected, as every other field does
    // (the constant keeps its value until a number is typed), and the
    // message says what was typed and what may be typed. The message
    // taking the focus finishes the editing again: it is said once.
    const QString message = valueTextRefusal(edit->text(), fieldName, false);
    // The open message is compared by its text, so a different refusal is still shown while an
    // equal one is not repeated.
    const auto *box = edit->window()->findChild<QMessageBox *>(QStringLiteral("valueTextMessage"));
    if (box && box->isVisible() && box->text() == message)
        return;
    edit->selectAll();
    showValueTextMessage(edit, message);
}

void UvoConstantWidget::loadWidget()
{
    if (!m_constant)
        return;
    m_value->setText(formatNumber(m_constant->value));
    m_delta->setText(formatNumber(m_constant->delta()));
    // A running animation locks the sliders of all rows, but the fields of the animated row alone:
    // with animatedIndex 2, row 0 can still show editable fields beside a disabled slider. The
    // fields are locked by the choice of the row, even when running is false.
    const bool running = m_set && m_set->running;
    const bool animated = m_set && m_set->animatedIndex == m_index;
    m_family->setChecked(m_set && m_set->familyIndex == m_index);
    m_animate->setChecked(animated);
    m_slider->setEnabled(!running);
    m_value->setEnabled(!animated);
    m_delta->setEnabled(!animated);
}

// Null is ignored; use disconnectConstantSet to detach. An old set is disconnected first, or its
// ticks would go on reaching this row, so it must still be alive here. Attaching the same set
// twice adds no second connection.
void UvoConstantWidget::setConstantSet(UvoConstantSet *set)
{
    if (!set)
        return;
    if (m_set && m_set != set)
        disconnectConstantSet();
    m_set = set;
    m_constant = set->constant(m_index);
    connect(set, &UvoConstantSet::animateTick, this, &UvoConstantWidget::animateTick, Qt::UniqueConnection);
}

void UvoConstantWidget::disconnectConstantSet()
{
    if (!m_set)
        return;
    disconnect(m_set, &UvoConstantSet::animateTick, this, &UvoConstantWidget::animateTick);
    m_set = nullptr;
    // The constant belongs to the set, which may go with its page: a field
    // that finishes editing later must not reach it.
    m_constant = nullptr;
}

// The set's tick reaches each attached row, and the index sorts out the one concerned. The set has
// already changed the value; setText does not emit editingFinished, so it is not stored again.
void UvoConstantWidget::animateTick(int index)
{
    if (index != m_index || !m_constant)
        return;
    m_value->setText(formatNumber(m_constant->value));
    emit constantChanged();
}

void UvoConstantWidget::valueChanged()
{
    // While the animation runs the value is not the user's to set, so a finished edit is dropped.
    if (!m_constant || (m_set && m_set->running))
        return;
    double v = 0.0;
    if (!readNumber(m_value, v)) {
        refuse(m_value, m_constant->name());
        return;
    }
    // A field left as it was changes nothing (it finishes its editing
    // again when a message takes the focus).
    if (v == m_constant->value && v == m_constant->base)
        return;
    // value and base change together here and in applySliderPosition, so typing and dragging leave
    // the constant in the same state.
    m_constant->value = v;
    m_constant->base = v;
    emit constantChanged();
}

// Stores the new step without announcing it; a slider move reads the step from the field itself.
void UvoConstantWidget::deltaChanged()
{
    if (!m_constant)
        return;
    double v = 0.0;
    if (!readNumber(m_delta, v)) {
        refuse(m_delta, tr("\u0394%1").arg(m_constant->name()));
        return;
    }
    m_constant->setDelta(v);
}

// The set holds one family index for all rows, so controlChanged makes the panel reload the others
// too. The set is changed before the signals go out, because their receivers read it.
void UvoConstantWidget::drawFamily()
{
    if (!m_set)
        return;
    m_set->setFamilyConstant(m_index);
    emit constantChanged();
    emit controlChanged();
    loadWidget();
}

// Follows the same order as drawFamily. The other rows need the reload because their sliders
// depend on whether the set is running.
void UvoConstantWidget::animate()
{
    if (!m_set)
        return;
    m_set->toggleAnimation(m_index);
    emit constantChanged();
    emit controlChanged();
    loadWidget();
}

// Fixes the value from which the whole drag is measured: the number in the field, else the
// constant's value, else 0. Moves held back from an earlier drag are forgotten.
void UvoConstantWidget::startSlider()
{
    m_pendingMove = false;
    m_pendingSignal = false;
    double base = 0.0;
    if (readNumber(m_value, base))
        m_sliderBase = base;
    else
        m_sliderBase = m_constant ? m_constant->value : 0.0;
}

// Computes from the base of the drag and not from the last value, so skipped moves lose nothing
// and errors do not add up. With base 2 and delta 0.5, position 3 gives 3.5 and position -4 gives
// 0. An unreadable delta field falls back to the constant's own delta.
void UvoConstantWidget::applySliderPosition(int position)
{
    double delta = 0.0;
    if (!readNumber(m_delta, delta))
        delta = m_constant ? m_constant->delta() : 0.0;
    const double v = delta * position + m_sliderBase;
    m_value->setText(formatNumber(v));
    // Painted at once, so the number keeps up with the handle even when the receivers of
    // constantChanged take long.
    m_value->repaint();
    if (m_constant) {
        m_constant->value = v;
        m_constant->base = v;
    }
}

// Thins the moves: within 50 ms of the last applied move or signal a position is just remembered,
// and a signal needs more than 100 ms since the last one. After a signal at 0, a move at 60 is
// applied but not announced, one at 90 is held back, and one at 120 is applied and announced.
void UvoConstantWidget::moveSlider(int position)
{
    const qint64 t = now();
    if (t - m_moveStamp <= 50 || t - m_signalStamp <= 50) {
        m_pendingMove = true;
        m_pendingPosition = position;
        return;
    }
    // This position is newer than the one held back, which must not be applied on release any
    // more.
    m_pendingMove = false;
    applySliderPosition(position);
    if (t - m_signalStamp > 100) {
        m_pendingSignal = false;
        emit constantChanged();
        m_signalStamp = t;
    } else {
        m_pendingSignal = true;
    }
    m_moveStamp = t;
}

void UvoConstantWidget::resetSlider()
{
    // The last position always counts, however close it followed the one
    // before: apply and announce whatever the thinning held back.
    if (m_pendingMove) {
        applySliderPosition(m_pendingPosition);
        m_pendingSignal = true;
        m_pendingMove = false;
    }
    if (m_pendingSignal) {
        m_pendingSignal = false;
        m_signalStamp = now();
        emit constantChanged();
    }
    // Centres the handle for the next drag. The handle is no longer down, so this emits no
    // sliderMoved and the constant keeps its value.
    m_slider->setValue(0);
}
