/*
 * Runs a dialog that shows one page at a time and moves edited values between the pages and their
 * records. Choosing a list entry drives the work: the page being left is asked whether its values
 * can be taken and is applied, then the entered page is shown, loaded and remembered in
 * currentPage. accept() repeats the question and the applying for currentPage; pages left earlier
 * were applied on leaving. The list entries carry the page pointers that link the list to the
 * stack.
 */
#include "properties/widgets/uvotreeproperties.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "properties/widgets/uvopropertiespage.h"

namespace {
// Null for a null item and also for a page that is a plain QWidget. Such a page can be shown, but
// it is not asked, applied or loaded.
UvoPropertiesPage *pageOf(QListWidgetItem *item)
{
    if (!item)
        return nullptr;
    return qobject_cast<UvoPropertiesPage *>(item->data(Qt::UserRole).value<QObject *>());
}
} // namespace

UvoTreeProperties::UvoTreeProperties(bool showSetAsDefault, QWidget *parent)
    : QDialog(parent)
    , showSetAsDefault(showSetAsDefault)
{
    // Must come first: it creates the list and the button that the lines below connect.
    setupUi();
    connect(tree, &QListWidget::currentItemChanged, this, &UvoTreeProperties::currentItemChanged);
    tree->setIconSize(QSize(0, 0));
    connect(setAsDefaultButton, &QPushButton::clicked, this, &UvoTreeProperties::setAsDefault);
    setAsDefaultButton->setVisible(showSetAsDefault);
}

UvoTreeProperties::~UvoTreeProperties()
{
    // The list must not report a change of its current entry while the
    // dialog and its pages go.
    tree->blockSignals(true);
    // Each page leaves the stack as it is deleted, so the stack's own
    // clean-up does not meet it again.
    const QVector<QWidget *> owned = pages;
    // Emptied before the deletions, so current() and pageList() give out no page that is going.
    pages.clear();
    currentPage = nullptr;
    for (QWidget *page : owned)
        delete page;
}

void UvoTreeProperties::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UvoTreeProperties"));
    resize(421, 149);
    setSizeGripEnabled(true);
    setWindowTitle(tr("Dialog"));

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    auto *vertical = new QVBoxLayout;
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    auto *main = new QHBoxLayout;
    main->setObjectName(QStringLiteral("mainHorizontal"));

    tree = new QListWidget(this);
    tree->setObjectName(QStringLiteral("tree"));
    tree->setMinimumWidth(150);
    tree->setMaximumWidth(250);
    tree->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);
    main->addWidget(tree);

    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    main->addWidget(stackedWidget);
    vertical->addLayout(main);
    outer->addLayout(vertical);

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->setSizeConstraint(QLayout::SetFixedSize);
    setAsDefaultButton = new QPushButton(tr("Set As Default"), this);
    setAsDefaultButton->setObjectName(QStringLiteral("setAsDefault"));
    // Push buttons in a dialog are auto-default, so Return could press this one when it has the
    // focus; switched off here and for Apply.
    setAsDefaultButton->setAutoDefault(false);
    buttons->addWidget(setAsDefaultButton);
    applyButton = new QPushButton(tr("Apply"), this);
    applyButton->setObjectName(QStringLiteral("applyButton"));
    applyButton->setAutoDefault(false);
    buttons->addWidget(applyButton);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonBox = new QDialogButtonBox(Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->addWidget(buttonBox);
    outer->addLayout(buttons);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &UvoTreeProperties::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &UvoTreeProperties::reject);
}

void UvoTreeProperties::addPage(const QString &name, QWidget *page)
{
    if (!page)
        return;
    stackedWidget->addWidget(page);
    stackedWidget->setCurrentWidget(page);
    pages.append(page);
    auto *item = new QListWidgetItem(name);
    // Stored as QObject *, the type that pageOf(), showPage() and currentItemChanged() read back.
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<QObject *>(page)));
    tree->addItem(item);
}

void UvoTreeProperties::showPage(QWidget *page)
{
    if (!page)
        return;
    for (int row = 0; row < tree->count(); ++row) {
        QListWidgetItem *item = tree->item(row);
        // Changing the row runs currentItemChanged() before this call returns, so the page is
        // loaded by the time it gets the focus.
        if (item->data(Qt::UserRole).value<QObject *>() == page)
            tree->setCurrentRow(row);
    }
    // Needed when the row was current already, since no signal comes then. The stack may still
    // show another page, because addPage() brings the page it adds to the front.
    stackedWidget->setCurrentWidget(page);
    if (auto *p = qobject_cast<UvoPropertiesPage *>(page))
        p->setDefaultFocus();
}

void UvoTreeProperties::currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous)
{
    if (UvoPropertiesPage *left = pageOf(previous)) {
        // A value the page cannot take keeps the page in view.
        if (!left->acceptTyping()) {
            // Without the blocker, going back would enter this slot again with the roles swapped
            // and apply the refused entry's page, whose widgets were not loaded. The stack has not
            // been switched yet, so the old page is still in view.
            const QSignalBlocker blocker(tree);
            tree->setCurrentItem(previous);
            return;
        }
        // Applied before the entered page loads, so a value that both pages show is read after it
        // was written.
        left->update();
    }
    // The list can lose its current entry, for example when it is emptied; the page left has been
    // applied by then.
    if (!current)
        return;
    QWidget *entered = qobject_cast<QWidget *>(current->data(Qt::UserRole).value<QObject *>());
    if (entered)
        stackedWidget->setCurrentWidget(entered);
    if (UvoPropertiesPage *page = pageOf(current)) {
        page->updateWidgets();
        currentPage = page;
    }
}

void UvoTreeProperties::accept()
{
    // Returning without QDialog::accept() keeps the dialog open.
    if (currentPage && !currentPage->acceptTyping())
        return;
    if (currentPage)
        currentPage->update();
    QDialog::accept();
}

void UvoTreeProperties::updateDefaults()
{
    if (currentPage)
        currentPage->updateDefaults();
}
