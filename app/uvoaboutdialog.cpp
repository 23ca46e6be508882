/*
 * Builds the whole about box in its constructor; nothing is refreshed later. The icon column and
 * the column of product line, notice and contact group stand side by side, with the button row
 * below them. Texts and picture are filled in once the widgets are laid out, and the button is
 * then connected to accept(). The widget pointers are public members, so other code can read or
 * change the labels while the dialog exists.
 */
#include "app/uvoaboutdialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The name becomes the object name, by which findChild can look the label up. The parent owns the
// label, so callers never delete it.
QLabel *namedLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// An empty label used as spacing inside the contact group; the fixed height keeps it at 5 pixels
// however tall the dialog gets.
QLabel *gap(const char *name, QWidget *parent)
{
    QLabel *label = namedLabel(name, parent);
    label->setFixedHeight(5);
    return label;
}

} // namespace

// Widgets have the dialog or the contact group as parent and the layouts hang below outer, so Qt
// deletes them with the dialog and no destructor is needed.
UvoAboutDialog::UvoAboutDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("UvoAboutDialog"));
    resize(551, 543);

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_6"));
    outer->setSpacing(6);
    auto *top = new QHBoxLayout();
    top->setObjectName(QStringLiteral("horizontalLayout_6"));
    outer->addLayout(top);

    auto *left = new QVBoxLayout();
    left->setObjectName(QStringLiteral("verticalLayout_4"));
    left->setContentsMargins(0, 10, 0, 0);
    icon = namedLabel("icon", this);
    icon->setMinimumSize(32, 32);
    icon->setMaximumSize(48, 48);
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(icon);
    // Takes up the spare height below the icon, which therefore stays at the top.
    left->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    top->addLayout(left);

    auto *right = new QVBoxLayout();
    right->setObjectName(QStringLiteral("verticalLayout_3"));
    auto *productRow = new QHBoxLayout();
    product = namedLabel("product", this);
    QFont productFont(QStringLiteral("Arial"));
    productFont.setPointSize(17);
    productFont.setWeight(QFont::Bold);
    product->setFont(productFont);
    // QLabel draws its text in WindowText. Active and Inactive get the same green, or the name
    // would change colour when the window loses the focus.
    QPalette palette = product->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(20, 132, 3));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(20, 132, 3));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    product->setPalette(palette);
    productRow->addWidget(product);
    right->addLayout(productRow);
    notice = namedLabel("notice", this);
    notice->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    notice->setWordWrap(true);
    right->addWidget(notice);

    contact = new QGroupBox(QStringLiteral("Rederu"), this);
    contact->setObjectName(QStringLiteral("groupBox_2"));
    auto *contactLayout = new QVBoxLayout(contact);
    address1 = namedLabel("address1", contact);
    address2 = namedLabel("address2", contact);
    address3 = namedLabel("address3", contact);
    webLink = namedLabel("label", contact);
    email = namedLabel("email", contact);
    phone = namedLabel("phone", contact);
    fax = namedLabel("fax", contact);
    // With this set, a click on a link opens it outside the program instead of emitting
    // linkActivated.
    webLink->setOpenExternalLinks(true);
    email->setOpenExternalLinks(true);
    // The order of this list is the order on screen; the two gaps part the address lines, the
    // links and the numbers.
    for (QWidget *w : {static_cast<QWidget *>(address1), static_cast<QWidget *>(address2),
                       static_cast<QWidget *>(address3), static_cast<QWidget *>(gap("label_3", contact)),
                       static_cast<QWidget *>(webLink), static_cast<QWidget *>(email),
                       static_cast<QWidget *>(gap("label_4", contact)), static_cast<QWidget *>(phone),
                       static_cast<QWidget *>(fax)})
        contactLayout->addWidget(w);
    right->addWidget(contact);
    top->addLayout(right);

    auto *bottom = new QHBoxLayout();
    bottom->setObjectName(QStringLiteral("horizontalLayout_5"));
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    bottom->addWidget(ok);
    outer->addLayout(bottom);

    // The minor number is padded with zeros to three digits, so 5, 8 and 0 read V5.008.0. The
    // numbers are literals here and must be kept in step with runningMajor and runningMinor of the
    // update check.
    product->setText(tr("%1 - V%2.%3.%4")
                         .arg(QStringLiteral("Uvo Graph"))
                         .arg(5)
                         .arg(8, 3, 10, QLatin1Char('0'))
                         .arg(0));
    // The icon file is looked up in the current folder; without it the
    // label stays empty.
    const QPixmap picture(QStringLiteral("UvoGraph.ico"));
    // The picture is fitted into 32 by 32 with its proportions kept: one of 48 by 24 becomes 32 by
    // 16.
    if (!picture.isNull())
        icon->setPixmap(picture.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    notice->setText(QStringLiteral("  ") + tr("Copyright Rederu. All rights reserved."));
    // The maker's postal address, numbers and links are not given here.
    setWindowTitle(QStringLiteral("Uvo Graph ") + QString::number(5));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
