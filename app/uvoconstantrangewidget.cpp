/*
 * Shows and edits the animation settings of a borrowed constant set; the state lives in the set,
 * and the widget keeps just the icon paths and a loading flag. A user action runs a slot that
 * writes to the set, calls loadWidget to read everything back and then emits needUpdate.
 * setConstantSet merely stores the pointer, so loadWidget must follow to show the new values. With
 * a null set, the slots that edit or load return without effect.
 */
#include "app/uvoconstantrangewidget.h"

#include "function/uvoconstantset.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Resource paths double as the record of which icon a switch shows, so they are compared as
// strings in setButtonIcon.
const QString TwoWayIcon = QStringLiteral(":/Constants/TwoWay.png");
const QString OneWayIcon = QStringLiteral(":/Constants/OneWay.png");
const QString GradedIcon = QStringLiteral(":/Constants/UvoGFamilyGraded.png");
const QString SolidIcon = QStringLiteral(":/Constants/UvoGFamilySolid.png");

QLabel *centredLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The range set here also limits what can be shown: QSlider moves a value outside it to the nearer
// end.
QSlider *makeSlider(QWidget *parent, const char *name, int minimum, int maximum)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QLatin1String(name));
    slider->setRange(minimum, maximum);
    return slider;
}

QPushButton *switchButton(QWidget *parent, const char *name, const QString &tip)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(25, 25);
    // The button holds no on or off state of its own; the set does, and the icon shows it.
    button->setCheckable(false);
    button->setToolTip(tip);
    return button;
}

} // namespace

UvoConstantRangeWidget::UvoConstantRangeWidget(QWidget *parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UvoConstantRangeWidget"));
    resize(146, 90);
    setWindowTitle(tr("UvoConstantRangeWidget"));
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(2);
    outer->setContentsMargins(2, 2, 2, 2);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(2);
    auto *sliders = new QVBoxLayout;
    sliders->setObjectName(QStringLiteral("verticalLayout"));
    sliders->setSpacing(0);
    m_speed = makeSlider(this, "speed", 2, 8);
    m_range = makeSlider(this, "range", 1, 30);
    sliders->addWidget(centredLabel(this, "label", tr("Speed")));
    sliders->addWidget(m_speed);
    sliders->addWidget(centredLabel(this, "label_2", tr("Range")));
    sliders->addWidget(m_range);
    auto *buttons = new QVBoxLayout;
    buttons->setObjectName(QStringLiteral("verticalLayout_2"));
    buttons->setSpacing(2);
    m_reverse = switchButton(this, "reverseAnimation", tr("One Way or Reversing Animation"));
    m_graded = switchButton(this, "showGraduatedFamilyCurves", tr("Solid or Graded Families of Curves"));
    m_graded->setIconSize(QSize(19, 19));
    // These icons stand until the first loadWidget with a set replaces them by those that match
    // its settings.
    setButtonIcon(m_reverse, m_reverseIcon, TwoWayIcon);
    setButtonIcon(m_graded, m_gradedIcon, GradedIcon);
    buttons->addWidget(m_reverse);
    buttons->addWidget(m_graded);
    row->addLayout(sliders);
    row->addLayout(buttons);
    m_info = new QLabel(tr("No Constant Selected"), this);
    m_info->setObjectName(QStringLiteral("rangeInfo"));
    QFont infoFont = m_info->font();
    infoFont.setPointSize(10);
    infoFont.setWeight(QFont::Normal);
    m_info->setFont(infoFont);
    m_info->setAlignment(Qt::AlignCenter);
    outer->addLayout(row);
    outer->addWidget(m_info);

    // Connected last, because the slots call loadWidget, which needs the sliders, buttons and info
    // label to exist.
    connect(m_reverse, &QPushButton::clicked, this, &UvoConstantRangeWidget::toggleReverse);
    connect(m_graded, &QPushButton::clicked, this, &UvoConstantRangeWidget::toggleGraded);
    connect(m_speed, &QSlider::valueChanged, this, &UvoConstantRangeWidget::updateSpeedSlider);
    connect(m_range, &QSlider::valueChanged, this, &UvoConstantRangeWidget::updateRangeSlider);
}

// Skips the icon when the path is unchanged, since loadWidget comes through here on each slider
// step. current is also what reverseIcon() and gradedIcon() report, so an icon set elsewhere would
// make them wrong.
void UvoConstantRangeWidget::setButtonIcon(QPushButton *button, QString &current, const QString &path)
{
    if (current == path)
        return;
    current = path;
    button->setIcon(QIcon(path));
}

bool UvoConstantRangeWidget::anyControlHasFocus() const
{
    return m_speed->hasFocus() || m_range->hasFocus() || m_reverse->hasFocus() || m_graded->hasFocus();
}

void UvoConstantRangeWidget::loadWidget()
{
    if (!m_set)
        return;
    // Setting the sliders must not write their values back into the set
    // (a speed of 1 from a document is below the slider's range).
    m_loading = true;
    setButtonIcon(m_reverse, m_reverseIcon, m_set->bounce ? TwoWayIcon : OneWayIcon);
    setButtonIcon(m_graded, m_gradedIcon, m_set->graded ? GradedIcon : SolidIcon);
    // A stored speed of 1 appears as 2, the slider's minimum. That can emit valueChanged, but
    // m_loading makes updateSpeedSlider return, and the set keeps its 1.
    m_speed->setValue(m_set->speed);
    m_range->setValue(m_set->range);
    m_info->setText(m_set->selectedRangeText());
    m_loading = false;
}

// The set is written first, then the controls are reloaded, then the change is announced, so a
// receiver of needUpdate finds both in agreement. Reading back also lets the slider follow if
// setSpeed stores another value than it was given.
void UvoConstantRangeWidget::updateSpeedSlider(int)
{
    if (!m_set || m_loading)
        return;
    m_set->setSpeed(m_speed->value());
    loadWidget();
    emit needUpdate();
}

// Works like updateSpeedSlider, but writes the member directly; the 1 to 30 of the slider is the
// limit applied here.
void UvoConstantRangeWidget::updateRangeSlider(int)
{
    if (!m_set || m_loading)
        return;
    m_set->range = m_range->value();
    loadWidget();
    emit needUpdate();
}

// Flips the flag in the set and lets loadWidget choose the icon: bounce true shows the two-way
// picture, false the one-way one.
void UvoConstantRangeWidget::toggleReverse()
{
    if (!m_set)
        return;
    m_set->bounce = !m_set->bounce;
    loadWidget();
    emit needUpdate();
}

// graded true shows the graded picture, false the solid one.
void UvoConstantRangeWidget::toggleGraded()
{
    if (!m_set)
        return;
    m_set->graded = !m_set->graded;
    loadWidget();
    emit needUpdate();
}
