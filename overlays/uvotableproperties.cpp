/*
 * Edits one table of values in place through a dialog, with a live sample. The table is looked up
 * by page and index at each use, and without one the page's default options fill the fields.
 * Fields are written to the table and then read back, so the widgets show what was stored, and a
 * repaint draws the sample from the same state. A copy taken on opening lets Cancel undo the
 * edits, while OK checks a hand-typed range before it stores anything and closes.
 */
#include "overlays/uvotableproperties.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "document/base/uvooptiontableofvalues.h"
#include "document/base/uvooverlaypage.h"
#include "foundation/numbertext.h"
#include "overlays/overlaydialogsupport.h"
#include "overlays/uvotableofvalueslist.h"
#include "properties/widgets/fieldchecks.h"
#include "properties/widgets/fieldtext.h"
#include "properties/widgets/fontcontrols.h"
#include "properties/widgets/uvocolorbutton.h"
#include "properties/widgets/uvostylecombos.h"

namespace {
const char *const SettingsGroup = "UvoG-TableOfValues";
// QSlider clamps to its range, so a background with alpha 0 is shown as 10 and takes 10 at the
// next write.
constexpr int LowestOpacity = 10;
constexpr int HighestOpacity = 255;
// The table's own bounds for decimal places.
constexpr int FewestDecimals = -10;
constexpr int MostDecimals = 10;
// Room between the frame's edge and the sample table.
constexpr int PreviewInset = 4;
} // namespace

// A null page gives index -1, which table() turns into null, so the dialog still opens and shows
// fallback values.
UvoTableProperties::UvoTableProperties(UvoOverlayPage *page, QWidget *parent)
    : UvoTableProperties(page, page ? page->selectedTableIndex() : -1, parent)
{
}

UvoTableProperties::UvoTableProperties(UvoOverlayPage *page, int index, QWidget *parent)
    : QDialog(parent), m_page(page), m_index(index)
{
    // The copy must be taken before any widget can write to the table, because reject() restores
    // from it. Without a table it stays null and there is nothing to restore.
    if (UvoTableOfValues *t = table())
        m_original = std::make_unique<UvoTableOfValues>(*t);
    build();
    updateWidgets();

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &UvoTableProperties::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &UvoTableProperties::reject);
    // The released signal comes from the user's action and not from setChecked, so filling the
    // widgets in showTable() does not start another update through these connections.
    for (QRadioButton *b : m_styles)
        connect(b, &QRadioButton::released, this, [this] { update(); });
    connect(m_automatic, &QCheckBox::released, this, [this] { update(); });
    connect(m_setAsDefault, &QPushButton::clicked, this, &UvoTableProperties::setAsDefault);
}

UvoTableProperties::~UvoTableProperties() = default;

// Object names are part of the wiring here: connectSlotsByName at the end matches slots named
// on_<object>_<signal> to them. Renaming a widget can therefore silently disconnect it, and the
// call has to stay after all children have been created and named.
void UvoTableProperties::build()
{
    setObjectName(QStringLiteral("UvoTableProperties"));
    setWindowTitle(tr("Table of Values Properties"));

    const auto lineEdit = [](QWidget *parent, const char *name) {
        auto *e = new QLineEdit(parent);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaximumWidth(35);
        return e;
    };
    const auto colorButton = [](QWidget *parent, const char *name) {
        auto *b = new UvoColorButton(parent);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };

    // Styles: one exclusive group of eight buttons, vertical then horizontal.
    auto *styleBox = new QGroupBox(tr("Style"), this);
    styleBox->setObjectName(QStringLiteral("groupBox_2"));
    const char *const names[8] = {"line", "tee", "ladder", "grid", "line_2", "tee_2", "ladder_2", "grid_2"};
    // QT_TR_NOOP only marks the texts for translation; tr() translates them where the widgets are
    // made.
    const char *const texts[4] = {QT_TR_NOOP("Line"), QT_TR_NOOP("Tee"), QT_TR_NOOP("Ladder"), QT_TR_NOOP("Grid")};
    auto *styleGrid = new QGridLayout(styleBox);
    styleGrid->addWidget(new QLabel(tr("Vertical"), styleBox), 0, 0);
    styleGrid->addWidget(new QLabel(tr("Horizontal"), styleBox), 1, 0);
    // The button's place in m_styles is the style number. Style 6, for example, takes text 6 % 4 =
    // 2, "Ladder", and goes to grid row 1, column 3, under the object name "ladder_2".
    for (int style = 0; style < 8; ++style) {
        m_styles[style] = new QRadioButton(tr(texts[style % 4]), styleBox);
        m_styles[style]->setObjectName(QString::fromLatin1(names[style]));
        styleGrid->addWidget(m_styles[style], style / 4, 1 + style % 4);
    }

    auto *entriesBox = new QGroupBox(tr("Entries"), this);
    entriesBox->setObjectName(QStringLiteral("groupBox_6"));
    m_automatic = new QCheckBox(tr("Automatic"), entriesBox);
    m_automatic->setObjectName(QStringLiteral("Automatic"));
    m_decimalPlace = lineEdit(entriesBox, "decimalPlace");
    m_decimalPlace->setAlignment(Qt::AlignCenter);
    m_startFrom = lineEdit(entriesBox, "startFrom");
    m_increment = lineEdit(entriesBox, "increment");
    m_count = lineEdit(entriesBox, "count");
    auto *entriesGrid = new QGridLayout(entriesBox);
    entriesGrid->addWidget(m_automatic, 0, 0, 1, 2);
    entriesGrid->addWidget(m_decimalPlace, 1, 0);
    entriesGrid->addWidget(new QLabel(tr("Decimal Places"), entriesBox), 1, 1);
    const struct
    {
        const char *text;
        QLineEdit *edit;
    } range[3] = {{QT_TR_NOOP("Start From"), m_startFrom},
                  {QT_TR_NOOP("Increment"), m_increment},
                  {QT_TR_NOOP("Count"), m_count}};
    // Columns 0 and 1 already hold the automatic box and the decimal places, so the range fields
    // go in columns 2 and 3.
    for (int row = 0; row < 3; ++row) {
        auto *label = new QLabel(tr(range[row].text), entriesBox);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        entriesGrid->addWidget(label, row, 2);
        entriesGrid->addWidget(range[row].edit, row, 3);
    }

    // The frame only reserves space and draws the border. paintEvent() paints the sample on the
    // dialog itself, using this frame's geometry, so no child widget should cover it.
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    m_frame->setMinimumHeight(90);

    auto *shadeBox = new QGroupBox(tr("Shading"), this);
    shadeBox->setObjectName(QStringLiteral("groupBox_3"));
    m_shadeColor = colorButton(shadeBox, "ShadeColor");
    m_shadeOpacity = new QSlider(Qt::Horizontal, shadeBox);
    m_shadeOpacity->setObjectName(QStringLiteral("ShadeOpacity"));
    m_shadeOpacity->setRange(LowestOpacity, HighestOpacity);
    auto *shadeRow = new QHBoxLayout(shadeBox);
    shadeRow->addWidget(m_shadeColor);
    shadeRow->addWidget(new QLabel(tr("Opacity"), shadeBox));
    shadeRow->addWidget(m_shadeOpacity);

    auto *penBox = new QGroupBox(tr("Pen"), this);
    penBox->setObjectName(QStringLiteral("groupBox_5"));
    m_penWidth = new UvoLineWidthCombo(penBox);
    m_penWidth->setObjectName(QStringLiteral("penWidth"));
    m_penWidth->setEditable(true);
    m_penColor = colorButton(penBox, "penColor");
    auto *penRow = new QHBoxLayout(penBox);
    penRow->addWidget(m_penWidth);
    penRow->addWidget(m_penColor);

    // The last three parameters are references to the member pointers, so one lambda creates both
    // font groups and leaves their widgets reachable for showTable() and writeFields().
    const auto fontBox = [&](const QString &title, const char *boxName, const char *nameName,
                             const char *sizeName, const char *colorName, QFontComboBox *&name,
                             UvoFontSizeCombo *&size, UvoColorButton *&color) {
        auto *box = new QGroupBox(title, this);
        box->setObjectName(QString::fromLatin1(boxName));
        name = new QFontComboBox(box);
        name->setObjectName(QString::fromLatin1(nameName));
        size = new UvoFontSizeCombo(box);
        size->setObjectName(QString::fromLatin1(sizeName));
        size->setEditable(true);
        color = colorButton(box, colorName);
        auto *row = new QHBoxLayout(box);
        row->addWidget(name, 1);
        row->addWidget(size);
        row->addWidget(color);
        return box;
    };
    QGroupBox *headingBox = fontBox(tr("Heading"), "groupBox", "FontName", "FontSize", "FontColor", m_fontName,
                                    m_fontSize, m_fontColor);
    QGroupBox *entryFontBox = fontBox(tr("Entries"), "groupBox_4", "FontName_2", "FontSize_2", "FontColor_2",
                                      m_fontName2, m_fontSize2, m_fontColor2);

    m_setColorFromFunction = new QCheckBox(tr("Set Color From Function"), this);
    m_setColorFromFunction->setObjectName(QStringLiteral("setColorFromFunction"));
    m_setAsDefault = newSetAsDefaultButton(this);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));

    auto *lookRow = new QHBoxLayout;
    lookRow->addWidget(shadeBox);
    lookRow->addWidget(penBox);
    auto *defaultsRow = new QHBoxLayout;
    defaultsRow->addWidget(m_setColorFromFunction);
    defaultsRow->addStretch();
    defaultsRow->addWidget(m_setAsDefault);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(styleBox);
    layout->addWidget(entriesBox);
    layout->addWidget(m_frame, 1);
    layout->addLayout(lookRow);
    layout->addWidget(headingBox);
    layout->addWidget(entryFontBox);
    layout->addLayout(defaultsRow);
    layout->addWidget(m_buttonBox);
    QMetaObject::connectSlotsByName(this);
}

// Looking the table up each time avoids holding a pointer that could dangle if the list replaced
// its tables. A missing page, list or entry gives null, and callers must handle it.
UvoTableOfValues *UvoTableProperties::table() const
{
    UvoTableOfValuesList *list = m_page ? m_page->tableList() : nullptr;
    return list ? list->table(m_index) : nullptr;
}

// The counterpart of writeFields(): a setting added to one needs adding to the other, or the write
// and read-back in update() will lose or ignore it.
void UvoTableProperties::showTable(const UvoTableOfValues &t)
{
    const UvoOptionTableOfValues &o = t.options;
    m_penColor->setColor(o.pen.color());
    m_penWidth->setEditText(o.pen.widthText());
    m_shadeColor->setColor(o.backgroundBrush.color());
    // The brush colour feeds two widgets: the button shows the colour and the slider its alpha.
    // writeFields() joins them again.
    m_shadeOpacity->setValue(o.backgroundBrush.color().alpha());
    checkOnlyButton(m_styles, o.style);
    m_automatic->setChecked(t.automatic);
    setTextKeepingCursor(m_decimalPlace, formatNumber(o.decimalPlaces, -1));
    setTextKeepingCursor(m_startFrom, t.start);
    setTextKeepingCursor(m_increment, t.increment);
    setTextKeepingCursor(m_count, formatNumber(t.count, -1));
    UvoFontControls{m_fontName, m_fontSize}.show(o.headerFont);
    m_fontColor->setColor(o.headerFontColor);
    UvoFontControls{m_fontName2, m_fontSize2}.show(o.font);
    m_fontColor2->setColor(o.fontColor);
    m_setColorFromFunction->setChecked(o.colorFromFunction);
    m_startFrom->setEnabled(!t.automatic);
    m_increment->setEnabled(!t.automatic);
    m_count->setEnabled(!t.automatic);
}

// Without a table, the fields show the page's default options, or those of a newly constructed
// table if the page has none.
void UvoTableProperties::updateWidgets()
{
    if (const UvoTableOfValues *t = table()) {
        showTable(*t);
        return;
    }
    UvoTableOfValues fallback;
    if (m_page && m_page->tableDefaults())
        fallback.options = *m_page->tableDefaults();
    showTable(fallback);
}

void UvoTableProperties::writeFields(UvoTableOfValues &t) const
{
    UvoOptionTableOfValues &o = t.options;
    o.pen.setWidthText(m_penWidth->currentText());
    o.pen.setColor(m_penColor->color());
    // The slider decides the opacity, so its value replaces whatever alpha the colour button
    // returns.
    QColor shade = m_shadeColor->color();
    shade.setAlpha(m_shadeOpacity->value());
    o.backgroundBrush.setColor(shade);
    o.style = checkedButton(m_styles, o.style);
    t.automatic = m_automatic->isChecked();
    // An unreadable number of decimals keeps the table's, and so does a
    // count that is not a whole number of rows the table can list (OK
    // refuses it with a message).
    o.decimalPlaces = readIntText(m_decimalPlace->text(), o.decimalPlaces, FewestDecimals, MostDecimals);
    // Both texts are stored as typed, since update() may run while one is half entered. The check
    // belongs to accept().
    t.start = m_startFrom->text();
    t.increment = m_increment->text();
    if (const int rows = countFromText(m_count->text(), UvoTableOfValues::maximumRows))
        t.count = rows;
    o.headerFont = UvoFontControls{m_fontName, m_fontSize}.read(o.headerFont);
    o.headerFontColor = m_fontColor->color();
    o.font = UvoFontControls{m_fontName2, m_fontSize2}.read(o.font);
    o.fontColor = m_fontColor2->color();
    o.colorFromFunction = m_setColorFromFunction->isChecked();
}

void UvoTableProperties::updateOptions()
{
    if (UvoTableOfValues *t = table())
        writeFields(*t);
}

// Hides QWidget::update(), which is not virtual, so a call through a QWidget pointer only
// schedules a repaint. The write must come before the read-back, or the widgets would be reset to
// the old values. The flag stops a nested call, made by a signal while the widgets are being
// filled, from writing half-filled fields to the table.
void UvoTableProperties::update()
{
    if (m_updating)
        return;
    m_updating = true;
    updateOptions();
    updateWidgets();
    m_updating = false;
    QWidget::update();
}

// The checks run before updateOptions(), so a refused text leaves the dialog open without storing
// the fields. The count is checked only once both value texts have passed.
void UvoTableProperties::accept()
{
    // A start and a step typed by hand are the numbers they say or are
    // refused here; an automatic table takes its own from the function.
    if (!m_automatic->isChecked()
        && (!acceptValueTexts(this, {{m_startFrom, tr("Start From")}, {m_increment, tr("Increment")}})
            || !acceptCountText(this, m_count, tr("Count"), UvoTableOfValues::maximumRows)))
        return;
    updateOptions();
    QDialog::accept();
}

// The whole table is assigned back, which also undoes edits already written by update(). Defaults
// stored by setAsDefault() are not part of that copy and stay.
void UvoTableProperties::reject()
{
    if (UvoTableOfValues *t = table(); t && m_original)
        *t = *m_original;
    QDialog::reject();
}

void UvoTableProperties::setAsDefault()
{
    updateOptions();
    if (!m_page)
        return;
    UvoOptionTableOfValues *defaults = m_page->tableDefaults();
    if (!defaults)
        return;
    // The fields have just been written to the table, so its options are current. Only options
    // become defaults; the start, increment and count stay with the table.
    if (const UvoTableOfValues *t = table()) {
        *defaults = t->options;
    } else {
        // With no table, the fields are written over a scratch one that begins with the present
        // defaults, so an unreadable number of decimals keeps the default's value.
        UvoTableOfValues shown;
        shown.options = *defaults;
        writeFields(shown);
        *defaults = shown.options;
    }
    defaults->writeSettings(QString::fromLatin1(SettingsGroup));
    m_page->beep();
}

void UvoTableProperties::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (!m_page)
        return;
    // This must live as long as the function does, because t may point to it until the sample has
    // been filled.
    UvoTableOfValues fallback;
    const UvoTableOfValues *t = table();
    if (!t) {
        if (m_page->tableDefaults())
            fallback.options = *m_page->tableDefaults();
        t = &fallback;
    }
    m_startFrom->setEnabled(!t->automatic);
    m_increment->setEnabled(!t->automatic);
    m_count->setEnabled(!t->automatic);

    // The sample table is kept between paints so its typeset cells and picture can be reused by
    // later draws.
    if (!m_preview)
        m_preview = std::make_unique<UvoTableOfValues>();
    UvoTableOfValues &sample = *m_preview;
    sample.start = t->start;
    sample.increment = t->increment;
    sample.options = t->options;
    sample.count = 3;
    sample.automatic = false;
    sample.fillPreviewSample();
    sample.functionIndex = 0;  // a table draws only while attached
    sample.selected = false;
    sample.valid = true;
    sample.screenScale = 1.0;

    // The sample is laid out once out of sight to learn its size, then
    // drawn inside the frame: a vertical table's anchor is the right edge
    // of its first column, which would put that column left of the frame.
    const QRect frame = m_frame->geometry();
    QPainter painter(this);
    sample.anchor = frame.topLeft();
    // The rectangle is cleared first so that, if the draw sets none, the null test below notices
    // and no old size is used.
    sample.screenRect = QRect();
    painter.save();
    painter.setClipRect(QRect(frame.topLeft(), QSize(0, 0)));
    sample.draw(&painter, nullptr, nullptr, 1.0, false, false);
    // Restoring removes the empty clip, which would otherwise hide the second draw too.
    painter.restore();
    if (sample.screenRect.isNull()) {
        m_previewRect = QRect();
        return;
    }
    const int inset = m_frame->frameWidth() + PreviewInset;
    // Moves the anchor by the gap between the wanted corner and the measured one. With the frame
    // at (10, 200), an inset of 5 and a measured corner of (-30, 200), the shift is (45, 5) and
    // the anchor goes from (10, 200) to (55, 205).
    sample.anchor += frame.topLeft() + QPoint(inset, inset) - sample.screenRect.topLeft();
    const int edge = m_frame->frameWidth();
    // The clip leaves out the frame's own border, so a sample too large for the space is cut off
    // inside it.
    painter.setClipRect(frame.adjusted(edge, edge, -edge, -edge));
    sample.draw(&painter, nullptr, nullptr, 1.0, false, false);
    m_previewRect = sample.screenRect;
}
