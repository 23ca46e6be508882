#pragma once
// The wizards that collect a grid of entries: a column vector of up to seven
// entries, a matrix of up to seven rows and eight columns and a piecewise
// defined function of up to five pieces. Same pattern as the fragment
// wizards: OK only, Escape rejects, the caller reads the boxes after an
// accepted exec(). Every box starts empty.
#include <QDialog>
#include <QList>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

class UvoEColumnVectorWizard : public QDialog
{
    Q_OBJECT
public:
    static constexpr int Rows = 7;
    explicit UvoEColumnVectorWizard(QWidget *parent = nullptr);

    // The box of row r (0 at the top), "c00" to "c60"; null outside.
    QLineEdit *entry(int r) const;

    struct Form
    {
        QLabel *label = nullptr, *label_2 = nullptr;
        QList<QLineEdit *> cells;  // c00 .. c60, top to bottom
        QDialogButtonBox *buttonBox = nullptr;
    } ui;

private:
    void setupUi();
};

class UvoEMatrixWizard : public QDialog
{
    Q_OBJECT
public:
    static constexpr int Rows = 7;
    static constexpr int Columns = 8;
    explicit UvoEMatrixWizard(QWidget *parent = nullptr);

    // The box at row r and column c, named "c" + r + c; null outside.
    QLineEdit *entry(int r, int c) const;

    struct Form
    {
        QLabel *label = nullptr, *label_2 = nullptr;
        QList<QLineEdit *> cells;  // row by row: c00 .. c07, c10 .. c67
        QDialogButtonBox *buttonBox = nullptr;
    } ui;

private:
    void setupUi();
};

class UvoEPDFWizard : public QDialog
{
    Q_OBJECT
public:
    static constexpr int Pieces = 5;
    explicit UvoEPDFWizard(QWidget *parent = nullptr);

    // Piece i (0 at the top): its function "f1".."f5" and domain "f1_2".."f5_2".
    QLineEdit *function(int i) const;
    QLineEdit *domain(int i) const;

    struct Form
    {
        QLabel *label = nullptr, *label_2 = nullptr;
        QList<QLineEdit *> functions;  // f1 .. f5
        QList<QLineEdit *> domains;    // f1_2 .. f5_2
        QDialogButtonBox *buttonBox = nullptr;
    } ui;

private:
    void setupUi();
};
