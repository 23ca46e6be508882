/*
 * Holds five constant rows and one range widget over a constant set that it borrows and never
 * deletes. setConstantSet hands the set to these children and loads them, and updateLayout then
 * decides which of them are visible and where. Edits go from a child straight into the set; the
 * child's signal reaches changeConstant, which passes it on as constantChanged, or updateControls,
 * which reloads the children. The set must stay alive until disconnectConstantSet is called or
 * another set has been attached.
 */
#include "app/uvoconstantcontroller.h"

#include "app/uvoconstantrangewidget.h"
#include "app/uvoconstantwidget.h"
#include "function/uvoconstantset.h"

#include <QLabel>

// The children are only created here; updateLayout places them by hand with setGeometry, so a new
// child needs its place there too.
UvoConstantController::UvoConstantController(QWidget *parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UvoConstantController"));
    resize(187, 571);
    setWindowTitle(tr("UvoConstantController"));
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setBrush(group, QPalette::Window, QBrush(Qt::white));
    setPalette(pal);
    setBackgroundRole(QPalette::NoRole);
    setAutoFillBackground(true);
    setMinimumSize(169, 10);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);

    m_title = new QLabel(tr("Constants"), this);
    QFont titleFont(QStringLiteral("Helvetica"), 14);
    titleFont.setWeight(QFont::Bold);
    m_title->setFont(titleFont);
    m_title->adjustSize();
    for (int i = 0; i < rowCount; ++i)
        m_rows[i] = new UvoConstantWidget(i, this);
    m_range = new UvoConstantRangeWidget(this);
}

UvoConstantController::~UvoConstantController()
{
    // A field losing the focus while the rows are destroyed still finishes
    // its editing: nothing of it may reach this half-destroyed panel.
    for (UvoConstantWidget *r : m_rows)
        disconnect(r, nullptr, this, nullptr);
    disconnect(m_range, nullptr, this, nullptr);
}

// Gives null for an index outside 0 to 4, so callers must check the result.
UvoConstantWidget *UvoConstantController::row(int index) const
{
    return index >= 0 && index < rowCount ? m_rows[index] : nullptr;
}

// Visibility is left alone: call updateLayout afterwards to show the rows that the new set uses.
void UvoConstantController::setConstantSet(UvoConstantSet *set)
{
    if (!set || set == m_set)
        return;
    m_set = set;
    for (UvoConstantWidget *r : m_rows) {
        // These connections outlive a change of set, so attaching the next one runs through here
        // again; without UniqueConnection one edit would then be announced several times.
        connect(r, &UvoConstantWidget::controlChanged, this, &UvoConstantController::updateControls,
                Qt::UniqueConnection);
        connect(r, &UvoConstantWidget::constantChanged, this, &UvoConstantController::changeConstant,
                Qt::UniqueConnection);
    }
    connect(m_range, &UvoConstantRangeWidget::needUpdate, this, &UvoConstantController::changeConstant,
            Qt::UniqueConnection);
    m_range->setConstantSet(set);
    for (UvoConstantWidget *r : m_rows)
        r->setConstantSet(set);
    for (UvoConstantWidget *r : m_rows)
        r->loadWidget();
    m_range->loadWidget();
}

// The connections from the children to the panel stay, and the fields keep their last text because
// nothing is reloaded.
void UvoConstantController::disconnectConstantSet()
{
    if (!m_set)
        return;
    for (UvoConstantWidget *r : m_rows)
        r->disconnectConstantSet();
    m_range->setConstantSet(nullptr);
    m_set = nullptr;
}

// The shades have an alpha of 50 and blend with what lies behind: over white, the dark one (0,
// 100, 0) comes out near (205, 225, 205).
void UvoConstantController::setShade(QWidget *widget, const QColor &colour)
{
    QPalette pal = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setBrush(group, QPalette::Window, QBrush(colour, Qt::SolidPattern));
    widget->setPalette(pal);
}

// Stacks the used rows without holes. With constants 0 and 3 in use and a title of height h, row 0
// lies at h in the dark shade, row 3 at h + 56 in the light one and the range widget at h + 112 in
// the dark one, for a minimum height of h + 202. With no set or no used constant everything stays
// hidden.
void UvoConstantController::updateLayout()
{
    m_title->hide();
    for (UvoConstantWidget *r : m_rows)
        r->hide();
    m_range->hide();

    bool anyUsed = false;
    if (m_set) {
        for (int i = 0; i < rowCount; ++i)
            anyUsed = anyUsed || m_set->constant(i)->isUsed();
    }
    // anyUsed can only be true when m_set is not null, so the set is used below without another
    // check.
    if (anyUsed) {
        m_title->move(0, 0);
        m_title->show();
        int y = m_title->height();
        bool dark = true;
        for (int i = 0; i < rowCount; ++i) {
            if (!m_set->constant(i)->isUsed())
                continue;
            m_rows[i]->setGeometry(0, y, rowWidth, rowHeight);
            setShade(m_rows[i], dark ? m_shadeDark : m_shadeLight);
            m_rows[i]->show();
            dark = !dark;
            y += rowHeight;
        }
        m_range->setGeometry(0, y, rowWidth, rangeHeight);
        setShade(m_range, dark ? m_shadeDark : m_shadeLight);
        m_range->show();
        setMinimumSize(rowWidth, y + rangeHeight);
    }
    m_layout.update();
}

bool UvoConstantController::anyControlHasFocus() const
{
    for (const UvoConstantWidget *r : m_rows) {
        if (r->anyControlHasFocus())
            return true;
    }
    return m_range->anyControlHasFocus();
}

// Edits reach the set before this slot runs; m_forwarding holds back the announcement alone, not
// the change.
void UvoConstantController::changeConstant()
{
    if (m_forwarding)
        emit constantChanged();
}

// The family and animation choices are stored once in the set, so a click in one row can alter how
// the others must look.
void UvoConstantController::updateControls()
{
    for (UvoConstantWidget *r : m_rows)
        r->loadWidget();
    m_range->loadWidget();
}

void UvoConstantController::paintEvent(QPaintEvent *event)
{
    // The rows and the range widget inside the painted region are painted
    // with the panel. Asking them to repaint from here would paint the panel
    // again, and so on without end.
    m_forwarding = false;
    QWidget::paintEvent(event);
    m_forwarding = true;
}
