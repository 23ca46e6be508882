#pragma once
// The base of every page of a property or preferences dialog: a plain
// widget that edits one record handed to it by its owner. The dialog drives
// the four operations at fixed moments (see UvoTreeProperties).
#include <QWidget>

class UvoPropertiesPage : public QWidget
{
    Q_OBJECT
public:
    explicit UvoPropertiesPage(QWidget *parent = nullptr);

public slots:
    // Writes the page's widgets into the edited record. Hides QWidget's
    // repaint request of the same name: pages repaint with QWidget::update().
    virtual void update();
    // Prepares the record for saving as defaults; the base applies the page.
    virtual void updateDefaults();
    // Loads the widgets from the edited record.
    virtual void updateWidgets();
    // Puts the keyboard focus on the page's first field.
    virtual void setDefaultFocus();

public:
    // Whether the values typed on the page can be taken. A page that
    // refuses one says what may be typed and keeps it in view; its dialog
    // then neither closes nor leaves the page.
    virtual bool acceptTyping();
};
