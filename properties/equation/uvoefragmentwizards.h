#pragma once
// The equation fragment wizards: small modal forms in which the user fills
// in the parts of one construct (bounds, a derivative at a point, an
// integral, a limit, an n-th root, a number in scientific notation, a sum or
// product). OK is the only button; closing the window or Escape rejects.
// The caller reads the boxes (through `ui` or by object name) only when
// exec() returns Accepted and builds the keystroke text itself. The
// integral, limit and root wizards paint their symbol behind their boxes.
#include <QDialog>

class QDialogButtonBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;

class UvoEBoundsWizard : public QDialog
{
    Q_OBJECT
public:
    explicit UvoEBoundsWizard(QWidget *parent = nullptr);

    struct Form
    {
        QLabel *label = nullptr, *label_2 = nullptr;
        QLineEdit *subject = nullptr, *upper = nullptr, *lower = nullptr;
        QDialogButtonBox *buttonBox = nullptr;
    } ui;

private:
    void setupUi();
};

class UvoEDerivativeAtPointWizard : public QDialog
{
    Q_OBJECT
public:
    explicit UvoEDerivativeAtPointWizard(QWidget *parent = nullptr);

    struct Form
    {
        QLabel *label = nullptr, *label_2 = nullptr;
        QFrame *line = nullptr, *line_2 = nullptr;
        QLineEdit *function = nullptr, *point = nullptr;
        QDialogButtonBox *buttonBox = nullptr;
    } ui;

private:
    void setupUi();
};

class UvoEIntegralWizard : public QDialog
{
    Q_OBJECT
public:
    explicit UvoEIntegralWizard(QWidget *parent = nullptr);

    struct Form
    {
        QFrame *frame = nullptr;
        QLineEdit *upper = nullptr, *lower = nullptr;
        QDialogButtonBox *buttonBox = nullptr;
    } ui;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setupUi();
};

class UvoELimitWizard : public QDialog
{
    Q_OBJECT
public:
    explicit UvoELimitWizard(QWidget *parent = nullptr);

    struct Form
    {
        QGroupBox *groupBox = nullptr;
        QLineEdit *variable = nullptr, *limit = nullptr;
        QDialogButtonBox *buttonBox = nullptr;
    } ui;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setupUi();
};

class UvoERootWizard : public QDialog
{
    Q_OBJECT
public:
    explicit UvoERootWizard(QWidget *parent = nullptr);

    struct Form
    {
        QGroupBox *groupBox = nullptr;
        QLineEdit *subject = nullptr, *root = nullptr;
        QDialogButtonBox *buttonBox = nullptr;
    } ui;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setupUi();
};

class UvoEScientificNotationWizard : public QDialog
{
    Q_OBJECT
public:
    explicit UvoEScientificNotationWizard(QWidget *parent = nullptr);

    struct Form
    {
        QLineEdit *mantissa = nullptr, *exponent = nullptr, *decimal = nullptr;
        QLabel *label = nullptr, *label_2 = nullptr;
        QDialogButtonBox *buttonBox = nullptr;
    } ui;

private:
    void setupUi();
};

class UvoESummationWizard : public QDialog
{
    Q_OBJECT
public:
    explicit UvoESummationWizard(QWidget *parent = nullptr);

    // Turns the form into the product wizard: a capital pi in place of the
    // sigma and the title "Product". Call it before exec().
    void setProduct();

    struct Form
    {
        QLineEdit *upper = nullptr, *lower = nullptr;
        QLabel *label = nullptr;
        QDialogButtonBox *buttonBox = nullptr;
    } ui;

private:
    void setupUi();
};
