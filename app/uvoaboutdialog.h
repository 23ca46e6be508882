#pragma once
// The about box: the program's icon, name and version, the maker's notice
// and contact details.
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

class UvoAboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UvoAboutDialog(QWidget *parent = nullptr);

    QLabel *icon = nullptr;
    QLabel *product = nullptr;
    QLabel *notice = nullptr;
    QGroupBox *contact = nullptr;
    QLabel *address1 = nullptr;
    QLabel *address2 = nullptr;
    QLabel *address3 = nullptr;
    QLabel *webLink = nullptr;
    QLabel *email = nullptr;
    QLabel *phone = nullptr;
    QLabel *fax = nullptr;
    QPushButton *ok = nullptr;
};
