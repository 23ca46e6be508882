#pragma once
// The pages of the first-run set-up wizard: an introduction and eleven
// questions answered by picking a picture. Each picture is a radio button
// registered as a wizard field; the program reads and sets the answers only
// through the field names.
#include <QWizardPage>

class QGridLayout;
class QRadioButton;

// The shared shape of a question page: the question above a grid of
// picture buttons, none checked.
class UvoWizardQuestionPage : public QWizardPage
{
    Q_OBJECT
public:
    struct Choice
    {
        const char *field;
        const char *picture; // resource name under ":/Wizard/Resources/"
        int row;
        int column;
    };
    UvoWizardQuestionPage(const QString &title, const QString &question, int iconSize,
                          std::initializer_list<Choice> choices);
    // The picture button registered under the field name (null when none).
    QRadioButton *button(const QString &field) const;
};

class UvoGWizardPageIntro : public QWizardPage
{
    Q_OBJECT
public:
    UvoGWizardPageIntro();
};

#define UVO_WIZARD_QUESTION(Name)                                                                            \
    class Name : public UvoWizardQuestionPage                                                               \
    {                                                                                                        \
        Q_OBJECT                                                                                             \
    public:                                                                                                  \
        Name();                                                                                              \
    };

UVO_WIZARD_QUESTION(UvoGWizardPageShading)
UVO_WIZARD_QUESTION(UvoGWizardPageDomainJoin)
UVO_WIZARD_QUESTION(UvoGWizardPageDomainSize)
UVO_WIZARD_QUESTION(UvoGWizardPageOutOfRange)
UVO_WIZARD_QUESTION(UvoGWizardPageVerticalAsymptotes)
UVO_WIZARD_QUESTION(UvoGWizardPageOtherAsymptotes)
UVO_WIZARD_QUESTION(UvoGWizardPageFeasibleRegion)
UVO_WIZARD_QUESTION(UvoAWizardPageArrows)
UVO_WIZARD_QUESTION(UvoAWizardPageGridEdge)
UVO_WIZARD_QUESTION(UvoAWizardPageOrigin)
UVO_WIZARD_QUESTION(UvoAWizardPageBrokenScales)

#undef UVO_WIZARD_QUESTION

// The twelve pages in the order the wizard shows them, newly built and
// without parent.
QList<QWizardPage *> makeSetupWizardPages();
