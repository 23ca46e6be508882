#pragma once
// "Vectors": automatic recognition of vectors, commas for column vectors,
// how double capitals and lower-case vectors are shown, the arrow style and
// which lower-case letters count as vectors.
#include <QList>

#include "properties/equation/uvoeoptionspage.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;

class UvoEOptionsVectorPage : public UvoEOptionsPageBase
{
    Q_OBJECT
public:
    explicit UvoEOptionsVectorPage(UvoEOptions *options, QWidget *parent = nullptr);

    // The letter box "a".."z" (either case); null for anything else.
    QCheckBox *letterBox(QChar letter) const;

    struct Form
    {
        QCheckBox *autorecognition = nullptr, *detectColumnVectors = nullptr;
        QFrame *line = nullptr;
        QGroupBox *groupBox = nullptr, *groupBox_2 = nullptr, *groupBox_3 = nullptr,
                  *groupBox_4 = nullptr;
        QList<QRadioButton *> doubleCaps;   // DCIgnore, DCVectors, DCLineSegments, DCLines
        QList<QRadioButton *> display;      // LCBold, LCLineBelow, LCTildeBelow, LCArrow
        QList<QLabel *> pictures;           // label .. label_8
        QRadioButton *arrowTriangle = nullptr, *arrowLines = nullptr;
        QList<QRadioButton *> lowerCase;    // LCIgnore, LCBestGuess, LCSelectLetters
        QList<QCheckBox *> letters;         // a .. z
    } ui;

public slots:
    void updateWidgets() override;
    void updateOptions() override;

private:
    void setupUi();
};
