#pragma once
// The tree dialog of every property and preferences dialog: page names in
// a list on the left, the pages in a stack on the right. The page left is
// applied, the page entered is loaded, OK applies the current page. The
// dialog owns its pages and deletes them.
#include <QDialog>
#include <QVector>

class QDialogButtonBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class UvoPropertiesPage;

class UvoTreeProperties : public QDialog
{
    Q_OBJECT
public:
    explicit UvoTreeProperties(bool showSetAsDefault, QWidget *parent = nullptr);
    ~UvoTreeProperties() override;

    // Appends the page to the stack (which shows it) and a list entry named
    // `name`; the current entry does not change, nothing is loaded.
    void addPage(const QString &name, QWidget *page);
    // Makes the page's entry current (applying the page left and loading
    // this one), shows it and gives it the focus. Null is ignored.
    virtual void showPage(QWidget *page);
    // The current page's updateDefaults(); subclasses call it first in
    // setAsDefault().
    void updateDefaults();

    UvoPropertiesPage *current() const { return currentPage; }
    const QVector<QWidget *> &pageList() const { return pages; }

public slots:
    void accept() override;
    virtual void setAsDefault() = 0;

private slots:
    void currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);

protected:
    QListWidget *tree = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QPushButton *setAsDefaultButton = nullptr; // object name "setAsDefault"
    QPushButton *applyButton = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    UvoPropertiesPage *currentPage = nullptr;
    bool showSetAsDefault = false;
    QVector<QWidget *> pages;

private:
    void setupUi();
};
