/*
 * Lays out a row of page pictures between two arrow buttons and passes the pictures' selection and
 * edit signals on as its own. The page list, scroll offset and selected index live in the
 * thumbnails widget; the strip writes them directly and keeps no copy.
 */
#include "document/uvofilmstrip.h"

#include "document/uvographicbase.h"
#include "document/uvographicthumbnails.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

// The width lies between minimumWidth and 30, so the left button is exactly 30 wide. The height
// may grow with the strip, as 16777215 is Qt's value for no limit.
QPushButton *arrowButton(QWidget *parent, const char *name, int minimumWidth, const QString &icon)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    button->setMinimumSize(minimumWidth, 0);
    button->setMaximumSize(30, 16777215);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(25, 25));
    button->setFlat(true);
    button->setBackgroundRole(QPalette::Window);
    button->setAutoFillBackground(true);
    QPalette pal = button->palette();
    // Each colour group gets the brush, or the white would be lost when the window is inactive or
    // the button disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setBrush(group, QPalette::Window, QBrush(Qt::white));
    button->setPalette(pal);
    return button;
}

} // namespace

UvoFilmStrip::UvoFilmStrip(QWidget *parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UvoFilmStrip"));
    resize(507, 35);
    QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    setMinimumSize(200, 16);
    setWindowTitle(tr("UvoFilmStrip"));
    setContextMenuPolicy(Qt::NoContextMenu);

    m_layout = new QHBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_layout->setSpacing(3);
    m_layout->setContentsMargins(1, 1, 1, 1);
    m_left = arrowButton(this, "left", 30, QStringLiteral(":/UvoFilmStrip/FilmStripLeft.png"));
    m_thumbs = new UvoGraphicThumbnails(this);
    m_thumbs->setObjectName(QStringLiteral("thumbs"));
    m_thumbs->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    m_right = arrowButton(this, "right", 20, QStringLiteral(":/UvoFilmStrip/FilmStripRight.png"));
    m_layout->addWidget(m_left);
    m_layout->addWidget(m_thumbs);
    m_layout->addWidget(m_right);

    // Connected to pressed, not clicked, so the strip moves as the mouse button goes down.
    connect(m_right, &QPushButton::pressed, m_thumbs, &UvoGraphicThumbnails::incStart);
    connect(m_left, &QPushButton::pressed, m_thumbs, &UvoGraphicThumbnails::decStart);
    connect(m_thumbs, &UvoGraphicThumbnails::selectionChanged, this, &UvoFilmStrip::changeSelection);
    connect(m_thumbs, &UvoGraphicThumbnails::editSelection, this, &UvoFilmStrip::editSelection);
}

void UvoFilmStrip::addGraphic(UvoGraphicBase *page)
{
    m_thumbs->pages.append(page);
    m_thumbs->scroll = 0;
    m_thumbs->selected = int(m_thumbs->pages.size()) - 1;
}

void UvoFilmStrip::clear()
{
    m_thumbs->pages.clear();
}

// A page not in the list leaves the earlier selection, which is scrolled to and announced again.
// With itemWidth 100, index 3 gives a scroll offset of 300.
void UvoFilmStrip::selectGraphic(UvoGraphicBase *page)
{
    if (!page)
        return;
    const int index = int(m_thumbs->pages.lastIndexOf(page));
    if (index >= 0)
        m_thumbs->selected = index;
    m_thumbs->scroll = double(m_thumbs->selected) * m_thumbs->itemWidth;
    if (m_thumbs->selected >= 0 && m_thumbs->selected < m_thumbs->pages.size())
        emit selectionChanged(m_thumbs->pages[m_thumbs->selected]);
}

// QWidget::update is not virtual, so a call through a QWidget pointer bypasses this version.
void UvoFilmStrip::update()
{
    QWidget::update();
    m_thumbs->update();
}
